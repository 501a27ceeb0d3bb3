#include "ConfigListTable.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItem>
#include <QTableView>
#include <numeric>

#include "ColumnFit.h"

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

void fitColumns(QTableView *table, const QList<int> &widths)
{
    QHeaderView *header = table->horizontalHeader();
    header->ensurePolished();
    // A shown table's stretched last column offers the rest of the view to the others.
    QList<int> shares = widths;
    if (header->stretchLastSection() && table->isVisible() && !shares.isEmpty()) {
        const int others = std::accumulate(shares.begin(), shares.end() - 1, 0);
        shares.last() = qMax(shares.last(), table->viewport()->width() - others);
    }
    QList<int> needs;
    for (int c = 0; c < widths.size(); ++c)
        needs << qMax(header->sectionSizeHint(c), static_cast<const QAbstractItemView *>(table)->sizeHintForColumn(c));
    const QList<int> fitted = ColumnFit::fitToHeaders(shares, needs);
    for (int c = 0; c < fitted.size(); ++c)
        table->setColumnWidth(c, fitted[c]);
}

QStandardItem *cell(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(false);
    return item;
}

} // namespace ConfigListTable
