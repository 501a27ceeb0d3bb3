#pragma once
// The rules of the record-plan channel list ("Device Set" tab), without widgets: the record of
// a new channel, the checks before one is added, the store writes that keep positions 1-36
// equal to the list, the drag data between the device tree and the list, and the grid size.

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

#include "zabrel_client.h"

namespace ThessorChannelRules {

constexpr int kMaxChannels = 36;
constexpr int kItemWidth = 170;
constexpr int kItemHeight = 140;
constexpr int kGap = 20;
// The drag format between the device tree and the list; a channel of -1 is the whole device.
inline const char *dragFormat()
{
    return "recordChannel_id";
}

// The store record of a channel added at list position (from 1).
ThessorDeviceInfo channelRecord(const Zabrel_DeviceInfo &device, int channel, int position, const QString &channelName);

// The toast of the first reason a channel cannot be added (context "CThessorDeviceSetWidget"),
// or empty. present: the list holds that device's channel already.
QString checkAdd(const Zabrel_DeviceInfo &device, int entries, bool present);

// What rewriting the positions stores after a change of the list: an entry whose ID is not its
// position gets it, positions without an entry get the empty record. IDs in list are updated.
QList<ThessorDeviceInfo> positionWrites(QList<ThessorDeviceInfo> *list);
ThessorDeviceInfo emptyRecord(int position);

QByteArray dragData(long device, int channel);
// False for data that is not two decimal numbers joined by "_".
bool parseDragData(const QByteArray &data, long *device, int *channel);

// Six columns on a tab wider than the desktop less 300 pixels, else four.
int columnsFor(int tabWidth, int desktopWidth);
// Of columns, as many as a room of that width shows side by side (one at the least), so that
// no entry lies beyond the list's right edge.
int columnsWithin(int columns, int room);
// The size of the grid of entries: items of 170 x 140, gaps of 20, margins of 20.
QSize contentSize(int entries, int columns);

} // namespace ThessorChannelRules
