#include "DigitalChannelRecord.h"

#include <QCoreApplication>
#include <cstring>

namespace DigitalChannels {

int channelCount(const DIGIT_CHANNEL_CONFIG_INFO &r)
{
    return qBound(0, int(r.channelCount), kMaxChannels);
}

int usedSlots(const DigitalChannelEntry &e)
{
    int n = 0;
    while (n < kSlots && e.remotes[n].address[0] != '\0')
        ++n;
    return n;
}

QString deviceTypeLabel(int32_t type)
{
    static const char *const kLabels[] = {
        QT_TRANSLATE_NOOP("CDigitalChannelConfig", "IPC"), QT_TRANSLATE_NOOP("CDigitalChannelConfig", "DVR"),
        QT_TRANSLATE_NOOP("CDigitalChannelConfig", "HVR"), QT_TRANSLATE_NOOP("CDigitalChannelConfig", "IPC"),
        QT_TRANSLATE_NOOP("CDigitalChannelConfig", "NVR"), QT_TRANSLATE_NOOP("CDigitalChannelConfig", "IPC"),
    };
    if (type < 0 || type >= 6)
        return QString::number(type);
    return QCoreApplication::translate("CDigitalChannelConfig", kLabels[type]);
}

int decodeRow(const DIGIT_CHANNEL_CONFIG_INFO &r, uint32_t value)
{
    if (value <= r.decodeOptions[0])
        return 0;
    for (int j = 1; j < 7; ++j)
        if (r.decodeOptions[j - 1] < value && value <= r.decodeOptions[j])
            return j;
    return -1;
}

int tourTimeWhileTyping(const QString &text)
{
    return text.toInt() > 600 ? 600 : 0;
}

int tourTimeWhenLeft(const QString &text)
{
    const int value = text.toInt();
    return value >= 601 ? 600 : value <= 9 ? 10 : value;
}

bool appendSlot(DigitalChannelEntry &e, const RemoteChannelEntry &slot)
{
    const int n = usedSlots(e);
    if (n >= kSlots)
        return false;
    e.remotes[n] = slot;
    return true;
}

void removeSlot(DigitalChannelEntry &e, int r, int n)
{
    n = qMin(n, kSlots);
    if (r < 0 || r >= n)
        return;
    std::memmove(&e.remotes[r], &e.remotes[r + 1], size_t(n - 1 - r) * sizeof(RemoteChannelEntry));
    std::memset(&e.remotes[n - 1], 0, size_t(kSlots - n + 1) * sizeof(RemoteChannelEntry));
}

void copyFirstToAll(DIGIT_CHANNEL_CONFIG_INFO &r)
{
    for (int i = 1; i < channelCount(r); ++i) {
        r.channels[i] = r.channels[0];
        r.decodeValues[i] = r.decodeValues[0];
        r.timeModes[i] = r.timeModes[0];
    }
}

FirstChannel firstChannel(const DIGIT_CHANNEL_CONFIG_INFO &r)
{
    FirstChannel f;
    std::memcpy(&f.entry, &r.channels[0], sizeof f.entry);
    f.decodeValue = r.decodeValues[0];
    f.timeMode = r.timeModes[0];
    return f;
}

bool firstChanged(const DIGIT_CHANNEL_CONFIG_INFO &r, const FirstChannel &asSent)
{
    return std::memcmp(&r.channels[0], &asSent.entry, sizeof asSent.entry) != 0
           || r.decodeValues[0] != asSent.decodeValue || r.timeModes[0] != asSent.timeMode;
}

} // namespace DigitalChannels
