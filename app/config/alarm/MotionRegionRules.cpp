/*
 * Converts a motion region between row bit masks and grid cells: load fills the stored region,
 * show paints it into the grid, and take reads the edited cells back.
 */
#include "MotionRegionRules.h"

#include <algorithm>
#include <cstring>

#include "MotionGridModel.h"

namespace MotionRegionRules {

bool load(MotionRegionMask &region, int &rows, int &columns, int newRows, int newColumns, const MotionRegionMask *mask)
{
    if (mask && (newRows < 1 || newRows > MotionRegionMask::MaxRows))
        return false;
    // Cleared only after the check, so a refused call leaves the old region.
    std::memset(&region, 0, sizeof region);
    if (mask)
        std::memcpy(region.rows, mask->rows, size_t(newRows) * sizeof(uint32_t));
    rows = newRows;
    columns = newColumns;
    return true;
}

void show(const MotionRegionMask &region, int rows, int columns, MotionGridModel &grid)
{
    grid.setGridSize(rows, columns);
    const int lastRow = std::min(rows, int(MotionRegionMask::MaxRows));
    for (int i = 0; i < lastRow; ++i)
        for (int j = 0; j < columns; ++j)
            grid.setCell(i, j, j < MotionRegionMask::MaxColumns && (region.rows[i] >> j) & 1u);
}

void take(MotionRegionMask &region, int rows, int columns, const MotionGridModel &grid)
{
    const int lastRow = std::min(rows, int(MotionRegionMask::MaxRows));
    const int lastColumn = std::min(columns, int(MotionRegionMask::MaxColumns));
    for (int i = 0; i < lastRow; ++i) {
        uint32_t bits = 0;
        for (int j = 0; j < lastColumn; ++j)
            if (grid.cell(i, j))
                bits |= 1u << j;
        // The whole word is replaced: selected cells 0 and 3 give 0x9, and bits past the column
        // count become 0.
        region.rows[i] = bits;
    }
}

} // namespace MotionRegionRules
