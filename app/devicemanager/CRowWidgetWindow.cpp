#include "CRowWidgetWindow.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QScrollBar>
#include <QSet>
#include <QTableView>

CRowWidgetWindow::CRowWidgetWindow(QTableView *table, const QList<int> &columns, MakeRows make, QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_viewport(table->viewport())
    , m_columns(columns)
    , m_make(std::move(make))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &CRowWidgetWindow::update);
    QAbstractItemModel *model = table->model();
    // Inserted rows in view get their widgets before the insertion's other followers run on.
    connect(model, &QAbstractItemModel::rowsInserted, this, &CRowWidgetWindow::update);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CRowWidgetWindow::update);
    connect(model, &QAbstractItemModel::layoutChanged, this, &CRowWidgetWindow::update);
    connect(model, &QAbstractItemModel::modelReset, this, &CRowWidgetWindow::update);
    connect(model, &QAbstractItemModel::rowsMoved, this, &CRowWidgetWindow::update);
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, &CRowWidgetWindow::update);
    connect(table->verticalScrollBar(), &QScrollBar::rangeChanged, this, &CRowWidgetWindow::schedule);
    table->installEventFilter(this);
    m_viewport->installEventFilter(this);
}

bool CRowWidgetWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::Show)
        update();
    else if (watched == m_viewport && event->type() == QEvent::Resize)
        schedule();
    return QObject::eventFilter(watched, event);
}

QPair<int, int> CRowWidgetWindow::rowsInView() const
{
    const int rows = m_table->model()->rowCount();
    if (rows == 0)
        return {-1, -1};
    int top = m_table->rowAt(0);
    int bottom = m_table->rowAt(m_table->viewport()->height() - 1);
    if (top < 0)
        top = 0;
    if (bottom < 0)
        bottom = rows - 1;
    return {qMax(0, top - kSpareRows), qMin(rows - 1, bottom + kSpareRows)};
}

void CRowWidgetWindow::drop(int row)
{
    QAbstractItemModel *model = m_table->model();
    for (int column : std::as_const(m_columns)) {
        const QModelIndex cell = model->index(row, column);
        QWidget *w = m_table->indexWidget(cell);
        if (!w)
            continue;
        // The view deletes the widget later; its buttons leave their groups now, so that a
        // look-up by device id never finds a button that is going.
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (QButtonGroup *g = b->group())
                g->removeButton(b);
        w->hide();
        m_table->setIndexWidget(cell, nullptr);
    }
}

void CRowWidgetWindow::update()
{
    m_timer.stop();
    if (!m_table->isVisible())
        return;
    const QPair<int, int> window = rowsInView();
    QList<QPersistentModelIndex> kept;
    QSet<int> keptRows;
    for (const QPersistentModelIndex &p : std::as_const(m_rows)) {
        if (!p.isValid() || keptRows.contains(p.row()))
            continue; // the row went, and its widgets with it
        if (p.row() < window.first || p.row() > window.second) {
            drop(p.row());
        } else {
            kept << p;
            keptRows.insert(p.row());
        }
    }
    m_rows = kept;
    QList<int> missing;
    QAbstractItemModel *model = m_table->model();
    const int probe = m_columns.isEmpty() ? 0 : m_columns.last();
    for (int row = window.first; row >= 0 && row <= window.second; ++row) {
        if (!keptRows.contains(row))
            m_rows << QPersistentModelIndex(model->index(row, 0));
        if (!m_table->indexWidget(model->index(row, probe)))
            missing << row;
    }
    m_window = window;
    if (!missing.isEmpty())
        m_make(missing);
}
