/*
 * Builds and checks the entries of a list of at most 36 record channels and turns list changes
 * into store writes. The functions keep no state; positionWrites edits the caller's list in place.
 * dragData and parseDragData must agree on one text form, and columnsWithin measures through
 * contentSize.
 */
#include "ThessorChannelRules.h"

#include <cstring>

#include <QCoreApplication>

#include "devices/DeviceInputRules.h"

namespace ThessorChannelRules {

using DeviceInputRules::copyToField;
using DeviceInputRules::fieldText;

ThessorDeviceInfo channelRecord(const Zabrel_DeviceInfo &d, int channel, int position, const QString &channelName)
{
    ThessorDeviceInfo r;
    // Gives the fields not set below a defined value of zero.
    std::memset(&r, 0, sizeof r);
    r.ID = position;
    r.DeviceID = int32_t(d.ID);
    copyToField(r.Name, fieldText(d.Name));
    copyToField(r.Address, fieldText(d.Address));
    copyToField(r.UserName, fieldText(d.UserName));
    copyToField(r.Password, fieldText(d.Password));
    copyToField(r.MAC, fieldText(d.MAC));
    copyToField(r.CloudID, fieldText(d.CloudID));
    r.Port = int32_t(d.Port);
    r.RecordChannel = channel;
    copyToField(r.ChannelName, channelName);
    r.StreamType = 0;
    r.DeviceType = int32_t(d.DeviceType);
    r.LoginType = int32_t(d.LoginType);
    r.VendorType = int32_t(d.Vendor);
    r.RecordLen = 10;
    r.AlarmRecordLen = 60;
    return r;
}

QString checkAdd(const Zabrel_DeviceInfo &device, int entries, bool present)
{
    const char *ctx = "CThessorDeviceSetWidget";
    // The first failing test supplies the text, so a device without a login is reported even when
    // the list is full.
    if (device.LoginID < 1)
        return QCoreApplication::translate(ctx, "Device is  not login,.And can not add.");
    if (entries >= kMaxChannels)
        return QCoreApplication::translate(ctx, "Max record plan channel number.");
    if (present)
        return QCoreApplication::translate(ctx, "This device's id has added.");
    return QString();
}

ThessorDeviceInfo emptyRecord(int position)
{
    ThessorDeviceInfo r;
    std::memset(&r, 0, sizeof r);
    r.ID = position;
    r.DeviceID = -1;
    r.RecordChannel = -1;
    return r;
}

QList<ThessorDeviceInfo> positionWrites(QList<ThessorDeviceInfo> *list)
{
    QList<ThessorDeviceInfo> writes;
    for (int p = 1; p <= kMaxChannels; ++p) {
        // Positions count from 1, list indexes from 0. After the first of three entries is
        // removed, IDs 2 and 3 become 1 and 2 and are written, and positions 3 to 36 get the empty
        // record.
        if (p - 1 < list->size()) {
            ThessorDeviceInfo &entry = (*list)[p - 1];
            if (entry.ID != p) {
                entry.ID = p;
                writes << entry;
            }
        } else {
            writes << emptyRecord(p);
        }
    }
    return writes;
}

QByteArray dragData(long device, int channel)
{
    return QStringLiteral("%1_%2").arg(device).arg(channel).toUtf8();
}

bool parseDragData(const QByteArray &data, long *device, int *channel)
{
    const QList<QByteArray> parts = data.split('_');
    // "5_-1" splits into two parts and passes as device 5, channel -1. The outputs are written
    // only once both numbers have parsed.
    if (parts.size() != 2)
        return false;
    bool okDevice = false, okChannel = false;
    const long d = parts[0].toLong(&okDevice);
    const int c = parts[1].toInt(&okChannel);
    if (!okDevice || !okChannel)
        return false;
    *device = d;
    *channel = c;
    return true;
}

int columnsFor(int tabWidth, int desktopWidth)
{
    return tabWidth > desktopWidth - 300 ? 6 : 4;
}

int columnsWithin(int columns, int room)
{
    int fit = columns;
    // Six columns need 1160 pixels and five need 970, so a room of 1000 gives five.
    while (fit > 1 && contentSize(0, fit).width() > room)
        --fit;
    return fit;
}

QSize contentSize(int entries, int columns)
{
    // Rounds up, so 7 entries in 4 columns take 2 rows; columns must be at least 1.
    const int rows = (entries + columns - 1) / columns;
    return QSize(columns * kItemWidth + (columns - 1) * kGap + 2 * kGap,
                 rows * kItemHeight + (rows - 1) * kGap + 2 * kGap);
}

} // namespace ThessorChannelRules
