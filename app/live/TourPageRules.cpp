/*
 * Computes grid places, captions and split lines purely from its arguments, apart from the
 * translated words. Tiles take two grid rows each, which leaves the Add button the lower half of
 * the next free place.
 */
#include "TourPageRules.h"

#include <QCoreApplication>

namespace TourPageRules {

// Tile 7 stands in the second row of tiles: grid row 2, column 1.
GridSlot tileSlot(int i)
{
    return GridSlot{(i / TilesPerRow) * 2, i % TilesPerRow, 2, 1};
}

// After 6 tiles the button wraps to row 3, column 0.
GridSlot addButtonSlot(int n)
{
    return GridSlot{(n / TilesPerRow) * 2 + 1, n % TilesPerRow, 1, 1};
}

QString tileCaption(const QString &name, int staySeconds)
{
    // One call fills all places at once, so a "%2" inside the name stays as typed.
    return QStringLiteral("%1--%2 %3 %4")
        .arg(name, QCoreApplication::translate("CTourNodeWidget", "Stay"), QString::number(staySeconds),
             QCoreApplication::translate("CTourNodeWidget", "S"));
}

QVector<QLine> splitLines(int count, int w, int h)
{
    QVector<QLine> lines;
    int k = 0;
    switch (count) {
    case 4:
        k = 2;
        break;
    case 9:
        k = 3;
        break;
    case 16:
        k = 4;
        break;
    case 25:
        k = 5;
        break;
    case 36:
        k = 6;
        break;
    case 64:
        k = 8;
        break;
    case 6:
        // One large window over 2 x 2 cells of a 3 x 3 grid, top left.
        lines << QLine(2 * w / 3, h / 3, w, h / 3) << QLine(0, 2 * h / 3, w, 2 * h / 3)
              << QLine(w / 3, 2 * h / 3, w / 3, h) << QLine(2 * w / 3, 0, 2 * w / 3, h);
        return lines;
    case 8:
        // One large window over 3 x 3 cells of a 4 x 4 grid, top left.
        lines << QLine(3 * w / 4, h / 4, w, h / 4) << QLine(3 * w / 4, 2 * h / 4, w, 2 * h / 4)
              << QLine(0, 3 * h / 4, w, 3 * h / 4) << QLine(w / 4, 3 * h / 4, w / 4, h)
              << QLine(2 * w / 4, 3 * h / 4, 2 * w / 4, h) << QLine(3 * w / 4, 0, 3 * w / 4, h);
        return lines;
    default:
        return lines;
    }
    // Multiplying before dividing spreads the rounding: a height of 100 in 3 parts gives 33, 66
    // and 100. The last line falls on the picture's edge.
    for (int i = 0; i < k; ++i)
        lines << QLine(0, (i + 1) * h / k, w, (i + 1) * h / k);
    for (int j = 0; j < k; ++j)
        lines << QLine((j + 1) * w / k, 0, (j + 1) * w / k, h);
    return lines;
}

} // namespace TourPageRules
