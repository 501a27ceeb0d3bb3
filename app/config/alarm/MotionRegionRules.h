#pragma once
// Moving a motion region between its record (MotionRegionMask with the device's row and column
// counts) and the cells of a grid. Only the first 32 rows and columns have bits; a grid wider
// than 32 columns shows its extra columns clear and writes nothing for them.

#include "MotionRegionMask.h"

class MotionGridModel;

namespace MotionRegionRules {

// Takes a region as the page hands it in: with a mask, rows must be 1 ... 32 (else false and
// nothing changes), the first rows of the mask are copied and the rest cleared; without a mask
// the region is cleared. Both counts are taken when the call is accepted.
bool load(MotionRegionMask &region, int &rows, int &columns, int newRows, int newColumns, const MotionRegionMask *mask);
// The grid at the dialog's showing: its size (kept when refused) and every cell of the counts
// from the region's bits.
void show(const MotionRegionMask &region, int rows, int columns, MotionGridModel &grid);
// OK: the rows below the count take the selected cells of their columns as bits.
void take(MotionRegionMask &region, int rows, int columns, const MotionGridModel &grid);

} // namespace MotionRegionRules
