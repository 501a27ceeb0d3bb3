#pragma once
// The rules of the two log viewers, kept apart from their widgets: the operation kinds of the
// client log, when its page buttons are on, the device log's search filter, and the column
// widths both tables take on a resize.

#include <QDateTime>
#include <QList>
#include <QString>

namespace LogPageRules {

// The size of one page of the client log.
constexpr int kClientPageRows = 128;

// The text of an operation kind of the client log (translated in "CLogInfoClient"); empty for a
// code without a text.
QString clientKindText(int code);
// The kinds offered in the kind box, in order (0 "All" first); the tour kinds are not offered.
QList<int> clientKindCodes();

struct PageButtons
{
    bool previous = false;
    bool next = false;
    bool operator==(const PageButtons &o) const { return previous == o.previous && next == o.next; }
};

// The page buttons after a page of the client log: its page number (0 the first) and the
// number of entries found.
PageButtons clientPageButtons(int page, int count);

// What a device log search asked for. Begin and end are null until the first search, so no
// filter equals them before.
struct DeviceLogFilter
{
    QDateTime begin;
    QDateTime end;
    int type = 0;
    int device = 0;
    bool operator==(const DeviceLogFilter &o) const
    {
        return begin == o.begin && end == o.end && type == o.type && device == o.device;
    }
};

// Whether begin lies before end; a search with begin at or after end is refused.
bool validRange(const QDateTime &begin, const QDateTime &end);

// Widths of the columns after the first (which keeps 40) for a table of this width: the
// device log's four columns and the client log's six.
QList<int> deviceColumnWidths(int tableWidth);
QList<int> clientColumnWidths(int tableWidth);

} // namespace LogPageRules
