#pragma once
// The widgets both log viewers are built from: the date-time editors, the buttons, the
// centred read-only table and the row of page buttons.

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QDateTime;
class QDateTimeEdit;
class QHBoxLayout;
class QStandardItemModel;
class QTableView;
class QToolButton;
class QWidget;

namespace LogViewParts {

QDateTimeEdit *makeTimeEdit(QWidget *parent, const QDateTime &start);
QToolButton *makeButton(QWidget *parent, const QString &objectName, const QString &text, QSize size);
// No editing, single whole rows, no vertical header, the last column stretched.
QTableView *makeTable(QWidget *parent, QStandardItemModel *model, const QList<int> &widths);
// Filler, previous, next, filler.
QHBoxLayout *pageRow(QWidget *parent, QToolButton *previous, QToolButton *next);
// One row of centred cells.
void appendRow(QStandardItemModel *model, const QStringList &cells);
// Widths of the columns from the second on.
void setColumnWidths(QTableView *table, const QList<int> &widths);

} // namespace LogViewParts
