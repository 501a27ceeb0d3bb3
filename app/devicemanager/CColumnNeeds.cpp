#include "CColumnNeeds.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

CColumnNeeds::CColumnNeeds(QTableView *table, int first, int last, QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_first(first)
    , m_last(qMin(last, first + 63))
    , m_floors(m_last - m_first + 1, 0)
{
    QAbstractItemModel *model = table->model();
    connect(model, &QAbstractItemModel::dataChanged, this, &CColumnNeeds::onDataChanged);
    connect(model, &QAbstractItemModel::rowsInserted, this, &CColumnNeeds::onRowsInserted);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CColumnNeeds::onRowsRemoved);
    connect(model, &QAbstractItemModel::layoutChanged, this, &CColumnNeeds::onReset);
    connect(model, &QAbstractItemModel::modelReset, this, &CColumnNeeds::onReset);
    connect(model, &QAbstractItemModel::rowsMoved, this, &CColumnNeeds::onReset);
    onReset();
}

void CColumnNeeds::setFloor(int column, int width)
{
    if (column >= m_first && column <= m_last)
        m_floors[column - m_first] = width;
}

void CColumnNeeds::onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (topLeft.parent().isValid())
        return;
    const int from = qMax(topLeft.column(), m_first), to = qMin(bottomRight.column(), m_last);
    if (from > to)
        return;
    quint64 bits = 0;
    for (int c = from; c <= to; ++c)
        bits |= quint64(1) << (c - m_first);
    for (int r = qMax(0, topLeft.row()); r <= bottomRight.row() && r < m_rows.size(); ++r)
        m_rows[r].dirty |= bits;
    m_anyDirty = true;
    emit changed();
}

void CColumnNeeds::onRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    Row fresh;
    fresh.widths.fill(0, m_last - m_first + 1);
    m_rows.insert(qBound(0, first, int(m_rows.size())), last - first + 1, fresh);
    m_anyDirty = true;
    emit changed();
}

void CColumnNeeds::onRowsRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || first >= m_rows.size())
        return;
    m_rows.remove(first, qMin(last, int(m_rows.size()) - 1) - first + 1);
    emit changed();
}

// The order or the whole content changed: every cell is measured again.
void CColumnNeeds::onReset()
{
    Row fresh;
    fresh.widths.fill(0, m_last - m_first + 1);
    m_rows = QList<Row>(m_table->model()->rowCount(), fresh);
    m_anyDirty = true;
    emit changed();
}

void CColumnNeeds::measure()
{
    if (!m_anyDirty)
        return;
    m_anyDirty = false;
    QAbstractItemModel *model = m_table->model();
    const int grid = m_table->showGrid() ? 1 : 0;
    for (int r = 0; r < m_rows.size(); ++r) {
        Row &row = m_rows[r];
        for (quint64 bits = row.dirty; bits; bits &= bits - 1) {
            const int i = __builtin_ctzll(bits);
            if (i > m_last - m_first)
                break;
            row.widths[i] = m_table->sizeHintForIndex(model->index(r, m_first + i)).width() + grid;
        }
        row.dirty = 0;
    }
}

int CColumnNeeds::headerNeed(int column) const
{
    if (column < m_first || column > m_last)
        return 0;
    return qMax(m_floors[column - m_first], m_table->horizontalHeader()->sectionSizeHint(column));
}

int CColumnNeeds::leastNeed(int column) const
{
    if (column < m_first || column > m_last)
        return 0;
    constexpr int kShownLetters = 2;
    QHeaderView *header = m_table->horizontalHeader();
    const QString text = m_table->model()->headerData(column, Qt::Horizontal).toString();
    const QFontMetrics metrics(header->font());
    const int whole = header->sectionSizeHint(column);
    const int shortened = whole - metrics.horizontalAdvance(text)
                          + metrics.horizontalAdvance(text.left(kShownLetters) + QChar(0x2026));
    return qMax(m_floors[column - m_first], qMin(whole, shortened));
}

int CColumnNeeds::need(int column)
{
    if (column < m_first || column > m_last)
        return 0;
    measure();
    const int i = column - m_first;
    int widest = m_floors[i];
    for (const Row &row : std::as_const(m_rows))
        widest = qMax(widest, row.widths[i]);
    return qMax(widest, m_table->horizontalHeader()->sectionSizeHint(column));
}
