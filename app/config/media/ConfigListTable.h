#pragma once
// The read-only lists of the channel pages and the remote channel dialog: whole rows chosen one
// at a time, nothing edited in place, no row numbers at the side, the last column stretched,
// and the scroll bars named for the style sheet. Their cells are centred.

#include <QString>

class QStandardItem;
class QTableView;

namespace ConfigListTable {

void setUp(QTableView *table, bool headerClickable, bool sortIndicator);
// A centred cell that cannot be edited.
QStandardItem *cell(const QString &text);

} // namespace ConfigListTable
