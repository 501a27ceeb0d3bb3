#pragma once
// The read-only lists of the channel pages and the remote channel dialog: whole rows chosen one
// at a time, nothing edited in place, no row numbers at the side, the last column stretched,
// and the scroll bars named for the style sheet. Their cells are centred. The lists of disks
// take their column widths from here too.

#include <QList>
#include <QString>

class QStandardItem;
class QTableView;

namespace ConfigListTable {

void setUp(QTableView *table, bool headerClickable, bool sortIndicator);
// Gives each column its width from widths, no column narrower than its header's text in the
// shown language nor than the texts of the rows it holds (the rise taken from the columns with
// room to spare, the stretched last column's share of a shown table among them).
void fitColumns(QTableView *table, const QList<int> &widths);
// A centred cell that cannot be edited.
QStandardItem *cell(const QString &text);

} // namespace ConfigListTable
