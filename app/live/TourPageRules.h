#pragma once
// The tours page without widgets: where tiles and the Add button stand in the page's grid, the
// caption of a tile and the lines that picture a tour's window split.

#include <QLine>
#include <QString>
#include <QVector>

namespace TourPageRules {

constexpr int TilesPerRow = 6;

// A place in a grid layout.
struct GridSlot
{
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    bool operator==(const GridSlot &o) const
    {
        return row == o.row && column == o.column && rowSpan == o.rowSpan && columnSpan == o.columnSpan;
    }
};

// The i-th tile (from 0): two grid rows in one column, six tiles to a row.
GridSlot tileSlot(int i);
// The Add button after n tiles: the lower row of the next tile's place.
GridSlot addButtonSlot(int n);

// "Lobby--Stay 20 S" (texts in the context "CTourNodeWidget").
QString tileCaption(const QString &name, int staySeconds);

// The white lines over the grey area of a w x h picture of a tour with `count` windows; none
// for a count without a picture of its own (1 among them).
QVector<QLine> splitLines(int count, int w, int h);

} // namespace TourPageRules
