#include "ConfigListTable.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItem>
#include <QTableView>

namespace ConfigListTable {

void setUp(QTableView *table, bool headerClickable, bool sortIndicator)
{
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionsClickable(headerClickable);
    table->horizontalHeader()->setSortIndicatorShown(sortIndicator);
    table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
}

QStandardItem *cell(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(false);
    return item;
}

} // namespace ConfigListTable
