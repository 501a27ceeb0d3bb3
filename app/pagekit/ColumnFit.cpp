#include "ColumnFit.h"

#include <QtGlobal>

namespace ColumnFit {

namespace {
// Takes `amount` from the widths above their floors (one floor a width), the one most above its
// floor first, half of what it has above at a time so that the columns' shares stay even; what
// the floors leave untaken stays.
void takeRoom(QList<int> &widths, const QList<int> &floors, int amount)
{
    while (amount > 0) {
        int roomiest = -1;
        for (int i = 0; i < widths.size(); ++i)
            if (widths[i] > floors[i] && (roomiest < 0 || widths[i] - floors[i] > widths[roomiest] - floors[roomiest]))
                roomiest = i;
        if (roomiest < 0)
            return;
        const int take = qMin(amount, qMax(1, (widths[roomiest] - floors[roomiest] + 1) / 2));
        widths[roomiest] -= take;
        amount -= take;
    }
}
} // namespace

QList<int> fitToHeaders(QList<int> widths, const QList<int> &needs)
{
    QList<int> floors;
    int deficit = 0;
    for (int i = 0; i < widths.size(); ++i) {
        const int need = i < needs.size() ? needs[i] : 0;
        floors << need;
        if (widths[i] < need) {
            deficit += need - widths[i];
            widths[i] = need;
        }
    }
    takeRoom(widths, floors, deficit);
    return widths;
}

QList<int> giveWay(QList<int> widths, const QList<int> &floors, int room)
{
    QList<int> least;
    int over = -room;
    for (int i = 0; i < widths.size(); ++i) {
        least << (i < floors.size() ? qMin(floors[i], widths[i]) : 0);
        over += widths[i];
    }
    takeRoom(widths, least, over);
    return widths;
}

} // namespace ColumnFit
