#pragma once
// The cells of a motion grid widget without the widget: the grid size in use, the cell states
// (36 x 36), the hit test of a point, the cell rectangles and the mouse gesture rules.
// Cell sizes are the integer parts of the widget size over the grid size; the last row and
// column take the remainder. A point on a dividing line belongs to the upper or left cell.

#include <QPoint>
#include <QRect>
#include <QSize>

class MotionGridModel
{
public:
    static constexpr int MaxCells = 36;

    // How a drag changes the cells: Toggle flips every cell its rectangle covers once per
    // gesture; Replace leaves exactly the rectangle selected.
    enum class DragMode { Toggle, Replace };

    explicit MotionGridModel(const QSize &size, DragMode mode = DragMode::Toggle);

    // Both counts 1 ... 36, else false and nothing changes.
    bool setGridSize(int rows, int columns);
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    int cellWidth() const { return m_cellWidth; }
    int cellHeight() const { return m_cellHeight; }
    QSize size() const { return m_size; }

    void setCell(int row, int column, bool selected);
    bool cell(int row, int column) const;
    void clearCells();
    // Selects every cell below the rows and columns in use.
    void selectAll();

    // The cell under a point (row in y, column in x), or (-1, -1).
    QPoint cellAt(const QPoint &pos) const;
    QRect cellRect(int row, int column) const;
    // The red outline of the single-rectangle grid: from the first selected cell (rows from the
    // top, then columns from the left), as wide as the selected cells of its row and as high as
    // the selected cells of its column; empty with no selection.
    QRect outline() const;

    // A gesture: press toggles the cell under the pointer; a move acts once the pointer has
    // gone more than a cell from the last position acted on. Each returns true when cells
    // changed.
    bool press(const QPoint &pos);
    bool move(const QPoint &pos);

private:
    static int lineAt(int pos, int extent, int count, int cellSize);

    QSize m_size;
    DragMode m_mode;
    int m_rows = 12;
    int m_columns = 16;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    bool m_cells[MaxCells][MaxCells] = {};
    bool m_changed[MaxCells][MaxCells] = {};
    QPoint m_pressed{-1, -1};
    QPoint m_last;
};
