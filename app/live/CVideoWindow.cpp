/*
 * Builds a grid layout from a placement table and switches between the whole page and one
 * maximised cell. Cells are added first, then the shown count is set, and updateLayout rebuilds
 * the layout from both. Maximising changes only visibility and stretch, so the positions survive
 * and restoring needs no rebuild.
 */
#include "CVideoWindow.h"

#include <cmath>

#include <QGridLayout>

#include "live/CVideoWidget.h"

CVideoWindow::CVideoWindow(QWidget *parent)
    : QFrame(parent)
{
}

void CVideoWindow::addCell(CVideoWidget *cell)
{
    // A cell's position in this list is its layout index, so a duplicate would be placed twice.
    if (cell && !m_cells.contains(cell))
        m_cells.append(cell);
}

void CVideoWindow::SetShowWndNum(int n)
{
    // Clamped because buildLayout indexes m_cells up to this count.
    const int shown = qMin(n, cellCount());
    if (shown != m_shown)
        m_mode = shown == 1 ? Single : Normal;
    m_shown = shown;
}

void CVideoWindow::updateLayout()
{
    buildLayout(true);
}

QRect CVideoWindow::placement(int n, int i)
{
    // QRect(x = column, y = row, width = column span, height = row span)
    switch (n) {
    // Cells 1 to 4 fill the top row and cell 0 spans all four columns below them.
    case 5:
        return i == 0 ? QRect(0, 1, 4, 1) : QRect(i - 1, 0, 1, 1);
    case 6:
        if (i == 0)
            return QRect(0, 0, 2, 2);
        if (i <= 2)
            return QRect(2, i - 1, 1, 1);
        return QRect(i - 3, 2, 1, 1);
    // A 3x3 cell in a 4x4 grid: cells 1 to 3 go down the right column, 4 to 7 along the bottom
    // row.
    case 8:
        if (i == 0)
            return QRect(0, 0, 3, 3);
        if (i <= 3)
            return QRect(3, i - 1, 1, 1);
        return QRect(i - 4, 3, 1, 1);
    case 13: {
        if (i == 0)
            return QRect(1, 1, 2, 2);
        if (i <= 4)
            return QRect(i - 1, 0, 1, 1);
        static const QPoint middle[] = {{0, 1}, {3, 1}, {0, 2}, {3, 2}};
        if (i <= 8)
            return QRect(middle[i - 5], QSize(1, 1));
        return QRect(i - 9, 3, 1, 1);
    }
    // Two 3x3 cells side by side over three rows of six: cell 9 gives 7 % 6 = 1 and 3 + 7 / 6 = 4,
    // so column 1, row 4.
    case 20:
        if (i <= 1)
            return QRect(i * 3, 0, 3, 3);
        return QRect((i - 2) % 6, 3 + (i - 2) / 6, 1, 1);
    default: {
        // For n = 9 the side is 3 and cell 5 lands in column 2, row 1. The lower bound of 1
        // prevents a division by zero when n is 0.
        const int side = qMax(1, int(std::sqrt(double(n))));
        return QRect(i % side, i / side, 1, 1);
    }
    }
}

void CVideoWindow::buildLayout(bool withParent)
{
    const bool wasVisible = isVisible();
    if (wasVisible)
        hide();
    // The old layout must go first, as a widget accepts only one; deleting it leaves the cells
    // alive.
    delete m_layout;
    m_layout = withParent ? new QGridLayout(this) : new QGridLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    for (int i = 0; i < m_shown; ++i) {
        const QRect p = placement(m_shown, i);
        m_layout->addWidget(m_cells[i], p.y(), p.x(), p.height(), p.width());
    }
    setStretches(true);
    for (int i = 0; i < cellCount(); ++i)
        m_cells[i]->setVisible(i < m_shown);
    if (wasVisible)
        show();
}

void CVideoWindow::setStretches(bool on)
{
    // Rows and columns share the page equally; while one cell is maximised the empty rows and
    // columns must take no room, so their stretch goes.
    int rows = 0, columns = 0;
    for (int i = 0; i < m_shown; ++i) {
        const QRect p = placement(m_shown, i);
        rows = qMax(rows, p.y() + p.height());
        columns = qMax(columns, p.x() + p.width());
    }
    for (int r = 0; r < rows; ++r)
        m_layout->setRowStretch(r, on ? 1 : 0);
    for (int c = 0; c < columns; ++c)
        m_layout->setColumnStretch(c, on ? 1 : 0);
}

void CVideoWindow::changeShowMode(void *handle)
{
    if (m_mode == Single)
        return;
    hide();
    if (m_mode == Normal) {
        // Relies on the caller having checked the handle, since an unknown one would hide every
        // cell.
        for (CVideoWidget *cell : std::as_const(m_cells))
            cell->setVisible(cell->handle() == handle);
        setStretches(false);
        m_mode = Maximised;
    } else {
        for (int i = 0; i < cellCount(); ++i)
            m_cells[i]->setVisible(i < m_shown);
        setStretches(true);
        m_mode = Normal;
    }
    show();
}
