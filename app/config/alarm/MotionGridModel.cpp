/*
 * Keeps which cells are selected and converts between pixels and cells. press starts a gesture: it
 * toggles the cell hit and resets the state that move relies on, so it must come first. move then
 * applies the rectangle between the pressed cell and the current one, according to the drag mode.
 * Cells live in a fixed array of which the current rows and columns use the upper left part.
 */
#include "MotionGridModel.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

MotionGridModel::MotionGridModel(const QSize &size, DragMode mode)
    : m_size(size)
    , m_mode(mode)
{
    m_cellWidth = m_size.width() / m_columns;
    m_cellHeight = m_size.height() / m_rows;
}

bool MotionGridModel::setGridSize(int rows, int columns)
{
    // A refused size leaves the old grid in force, and 0 never reaches the divisions below. An
    // accepted one keeps the cell states.
    if (rows < 1 || rows > MaxCells || columns < 1 || columns > MaxCells)
        return false;
    m_rows = rows;
    m_columns = columns;
    m_cellWidth = m_size.width() / columns;
    m_cellHeight = m_size.height() / rows;
    return true;
}

void MotionGridModel::setCell(int row, int column, bool selected)
{
    // The limit is the array, not the current grid, so cells can be set before the grid size is.
    if (row >= 0 && row < MaxCells && column >= 0 && column < MaxCells)
        m_cells[row][column] = selected;
}

bool MotionGridModel::cell(int row, int column) const
{
    return row >= 0 && row < MaxCells && column >= 0 && column < MaxCells && m_cells[row][column];
}

void MotionGridModel::clearCells()
{
    std::memset(m_cells, 0, sizeof m_cells);
}

void MotionGridModel::selectAll()
{
    for (int i = 0; i < m_rows; ++i)
        for (int j = 0; j < m_columns; ++j)
            m_cells[i][j] = true;
}

// Both ends of a line count as inside and the first match wins, so a shared border belongs to the
// lower index. The last line runs to the full extent and takes up the division's remainder. For
// 711 pixels and 22 columns a cell is 32 wide: 32 gives column 0, 33 gives 1 and 710 gives 21.
// Positions outside give -1.
int MotionGridModel::lineAt(int pos, int extent, int count, int cellSize)
{
    for (int i = 0; i < count; ++i) {
        const int upper = i == count - 1 ? extent : (i + 1) * cellSize;
        if (cellSize * i <= pos && pos <= upper)
            return i;
    }
    return -1;
}

QPoint MotionGridModel::cellAt(const QPoint &pos) const
{
    const int row = lineAt(pos.y(), m_size.height(), m_rows, m_cellHeight);
    const int column = lineAt(pos.x(), m_size.width(), m_columns, m_cellWidth);
    if (row < 0 || column < 0)
        return {-1, -1};
    // The point holds the column in x and the row in y, the reverse of the (row, column) order
    // used elsewhere.
    return {column, row};
}

QRect MotionGridModel::cellRect(int row, int column) const
{
    const int x = column * m_cellWidth;
    const int y = row * m_cellHeight;
    // The last column also gets the remainder, to match lineAt: with 711 pixels and 22 columns it
    // starts at 672 and is 39 wide, not 32.
    const int w = column == m_columns - 1 ? m_size.width() - x : m_cellWidth;
    const int h = row == m_rows - 1 ? m_size.height() - y : m_cellHeight;
    return {x, y, w, h};
}

// Starts at the first selected cell in row order and adds up the selected widths in its row and
// heights in its column. This frames a selection that is one filled rectangle: columns 3 to 5 of
// 32 pixels give x 96 and width 96.
QRect MotionGridModel::outline() const
{
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_columns; ++j) {
            if (!m_cells[i][j])
                continue;
            int width = 0;
            for (int c = 0; c < m_columns; ++c)
                width += m_cells[i][c] ? cellRect(i, c).width() : 0;
            int height = 0;
            for (int r = 0; r < m_rows; ++r)
                height += m_cells[r][j] ? cellRect(r, j).height() : 0;
            return {cellRect(i, j).topLeft(), QSize(width, height)};
        }
    }
    return {};
}

bool MotionGridModel::press(const QPoint &pos)
{
    m_last = pos;
    // Marks left from the last gesture would keep its cells from toggling in this one.
    std::memset(m_changed, 0, sizeof m_changed);
    const QPoint hit = cellAt(pos);
    m_pressed = hit;
    if (hit.x() < 0)
        return false;
    m_cells[hit.y()][hit.x()] = !m_cells[hit.y()][hit.x()];
    m_changed[hit.y()][hit.x()] = true;
    return true;
}

bool MotionGridModel::move(const QPoint &pos)
{
    // Measured from the last position handled, not from the press: with cells 32 wide a sideways
    // shift of 32 is ignored and 33 counts.
    if (std::abs(pos.x() - m_last.x()) <= m_cellWidth && std::abs(pos.y() - m_last.y()) <= m_cellHeight)
        return false;
    m_last = pos;
    const QPoint hit = cellAt(pos);
    // A drag that began outside the grid, or is outside it now, changes nothing.
    if (hit.x() < 0 || m_pressed.x() < 0)
        return false;
    const int top = std::min(hit.y(), m_pressed.y()), bottom = std::max(hit.y(), m_pressed.y());
    const int left = std::min(hit.x(), m_pressed.x()), right = std::max(hit.x(), m_pressed.x());
    // Starting from an empty grid lets the rectangle shrink as well as grow during the drag.
    if (m_mode == DragMode::Replace)
        clearCells();
    for (int i = top; i <= bottom; ++i) {
        for (int j = left; j <= right; ++j) {
            if (m_mode == DragMode::Replace) {
                m_cells[i][j] = true;
            } else if (!m_changed[i][j]) {
                // press has already marked its own cell, so the drag doesn't toggle it back. Cells
                // the rectangle no longer covers keep their toggled state.
                m_cells[i][j] = !m_cells[i][j];
                m_changed[i][j] = true;
            }
        }
    }
    return true;
}
