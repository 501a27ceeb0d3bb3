#include "FreezeTableWidget.h"

#include <QHeaderView>
#include <QScrollBar>

FreezeTableWidget::FreezeTableWidget(QWidget *parent, int, bool)
    : QTableView(parent)
{
}

FreezeTableWidget::~FreezeTableWidget()
{
    delete m_frozen;
}

void FreezeTableWidget::setTableModel(QAbstractItemModel *model, bool synchronise)
{
    setModel(model);
    if (!m_frozen)
        m_frozen = new QTableView(this);
    m_frozen->setModel(model);
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->verticalHeader()->hide();
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->setSelectionMode(QAbstractItemView::SingleSelection);
    m_frozen->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_frozen->setObjectName(QStringLiteral("TableFrozen"));
    m_frozen->setSelectionModel(selectionModel());
    viewport()->stackUnder(m_frozen);
    for (int col = 1; col < model->columnCount(); ++col)
        m_frozen->setColumnHidden(col, true);
    m_frozen->setColumnWidth(0, columnWidth(0));
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_frozen->show();
    verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    for (int row = 0; row < model->rowCount(); ++row)
        if (rowHeight(row) != verticalHeader()->defaultSectionSize())
            m_frozen->setRowHeight(row, rowHeight(row));
    updateFrozenTableGeometry();
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    m_frozen->setVerticalScrollMode(ScrollPerPixel);
    if (!synchronise)
        return;
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &FreezeTableWidget::updateSectionWidth);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &FreezeTableWidget::updateSectionHeight);
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, m_frozen,
            [this](int column) { m_frozen->sortByColumn(column, horizontalHeader()->sortIndicatorOrder()); });
    connect(model, &QAbstractItemModel::rowsInserted, this, &FreezeTableWidget::updateRowHeight);
}

void FreezeTableWidget::updateSectionWidth(int logicalIndex, int, int newSize)
{
    if (!m_frozen || logicalIndex != 0)
        return;
    m_frozen->setColumnWidth(0, newSize);
    updateFrozenTableGeometry();
}

void FreezeTableWidget::updateSectionHeight(int logicalIndex, int, int newSize)
{
    if (m_frozen)
        m_frozen->setRowHeight(logicalIndex, newSize);
}

void FreezeTableWidget::updateRowHeight(const QModelIndex &, int first, int last)
{
    if (!m_frozen)
        return;
    const int standard = verticalHeader()->defaultSectionSize();
    m_frozen->verticalHeader()->setDefaultSectionSize(standard);
    for (int row = first; row <= last; ++row)
        if (rowHeight(row) != standard)
            m_frozen->setRowHeight(row, rowHeight(row));
    updateFrozenTableGeometry();
}

void FreezeTableWidget::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    updateFrozenTableGeometry();
}

void FreezeTableWidget::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    updateFrozenTableGeometry();
}

void FreezeTableWidget::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (index.column() > 0)
        QTableView::scrollTo(index, hint);
}

QModelIndex FreezeTableWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(action, modifiers);
    if (m_frozen && action == MoveLeft && current.column() > 0) {
        const int x = visualRect(current).topLeft().x();
        const int frozenWidth = m_frozen->columnWidth(0);
        if (x < frozenWidth)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + x - frozenWidth);
    }
    return current;
}

void FreezeTableWidget::updateFrozenTableGeometry()
{
    if (!m_frozen)
        return;
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                          viewport()->height() + horizontalHeader()->height());
}
