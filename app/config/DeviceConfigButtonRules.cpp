#include "DeviceConfigButtonRules.h"

const int kConfigButtonIds[22] = {30, 17, 18, 20, 40, 19, 31, 23, 48, 22, 24, 25, 26, 27, 28, 29, 37, 38, 39, 33, 34, 35};

int configButtonGroup(int index)
{
    return index < 7 ? 3 : index < 13 ? 4 : index < 16 ? 5 : 6;
}

bool ConfigButtonContext::encodeAvailable() const
{
    return camera() || (bound() && (channel < analog || (cap(137) && digitalConnected)));
}

namespace {
bool videoDetect(const ConfigButtonContext &c)
{
    return c.cap(10) || c.cap(11) || c.cap(12) || c.cap(20);
}
bool deviceWide(const ConfigButtonContext &c) { return !c.bound() || c.camera(); }
bool channelWide(const ConfigButtonContext &c) { return c.bound() || c.camera(); }
bool digitalSide(const ConfigButtonContext &c)
{
    return (!c.bound() && c.digital > 0) || (c.bound() && c.channel >= c.analog);
}
} // namespace

std::optional<bool> configButtonShownAtBinding(int id, const ConfigButtonContext &c)
{
    const int ch = c.channel;
    switch (id) {
    case 17: case 22: case 27: case 30: case 31: case 33: case 34: case 35: return deviceWide(c);
    case 18: return c.camera() || (c.bound() && (c.cap(137) || ch < c.analog));
    case 19: return c.bound() && c.analog != 0 && c.cap(92);
    case 20: return c.camera();
    case 23: return !c.cap(31) && channelWide(c);
    case 48: return c.cap(31) && channelWide(c);
    case 24: return (c.cap(13) || c.cap(14)) && channelWide(c) && (ch < c.alarmInputs || (ch > c.alarmInputs && ch >= c.analog));
    case 25: return c.cap(13) && deviceWide(c) && c.alarmOutputs > 0;
    case 26: return channelWide(c) && (c.cap(28) || c.cap(168) || c.cap(171));
    case 28: case 29: return channelWide(c);
    case 37: case 38: case 39: return !c.camera();
    default: return std::nullopt; // 40
    }
}

std::optional<bool> configButtonShownOnAnswer(int id, const ConfigButtonContext &c)
{
    const int ch = c.channel;
    const bool usable = !c.unavailable && c.encodeAvailable();
    switch (id) {
    case 17: case 20: case 22: case 27: case 30: case 31: return std::nullopt;
    case 18: return usable;
    case 19: return c.bound() && c.analog != 0 && c.cap(92) && usable;
    case 23: return !c.cap(31) && channelWide(c) && videoDetect(c) && usable;
    case 48: return c.cap(31) && channelWide(c) && videoDetect(c) && usable;
    case 24: return (c.cap(13) || c.cap(14)) && channelWide(c) && (ch < c.alarmInputs || ch >= c.analog) && usable;
    case 25: return c.cap(13) && deviceWide(c) && c.alarmOutputs > 0 && usable;
    case 26: return channelWide(c) && (c.cap(28) || c.cap(168) || c.cap(171));
    case 28: return channelWide(c);
    case 29: return c.cap(2) && c.analog != 0 && c.bound() && !c.unavailable;
    case 33: case 34: case 35: return deviceWide(c) && !c.unavailable;
    case 37: return digitalSide(c) && !c.camera();
    case 38: return !c.bound() && !c.camera() && !c.unavailable;
    case 39: return digitalSide(c);
    case 40: return !c.unavailable;
    default: return std::nullopt;
    }
}
