#include "ColumnFit.h"

#include <QtGlobal>

namespace ColumnFit {

QList<int> fitToHeaders(QList<int> widths, const QList<int> &needs)
{
    auto need = [&](int i) { return i < needs.size() ? needs[i] : 0; };
    int deficit = 0;
    for (int i = 0; i < widths.size(); ++i) {
        if (widths[i] < need(i)) {
            deficit += need(i) - widths[i];
            widths[i] = need(i);
        }
    }
    while (deficit > 0) {
        int roomiest = -1;
        for (int i = 0; i < widths.size(); ++i)
            if (widths[i] > need(i) && (roomiest < 0 || widths[i] - need(i) > widths[roomiest] - need(roomiest)))
                roomiest = i;
        if (roomiest < 0)
            break;
        const int take = qMin(deficit, qMax(1, (widths[roomiest] - need(roomiest) + 1) / 2));
        widths[roomiest] -= take;
        deficit -= take;
    }
    return widths;
}

QList<int> giveWay(QList<int> widths, const QList<int> &floors, int room)
{
    auto floor = [&](int i) { return i < floors.size() ? qMin(floors[i], widths[i]) : 0; };
    int over = -room;
    for (int w : std::as_const(widths))
        over += w;
    while (over > 0) {
        int roomiest = -1;
        for (int i = 0; i < widths.size(); ++i)
            if (widths[i] > floor(i) && (roomiest < 0 || widths[i] - floor(i) > widths[roomiest] - floor(roomiest)))
                roomiest = i;
        if (roomiest < 0)
            break;
        // Half of what it has above its floor at a time keeps the columns' shares even.
        const int take = qMin(over, qMax(1, (widths[roomiest] - floor(roomiest) + 1) / 2));
        widths[roomiest] -= take;
        over -= take;
    }
    return widths;
}

} // namespace ColumnFit
