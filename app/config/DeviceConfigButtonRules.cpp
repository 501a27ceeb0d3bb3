/*
 * Decides for each panel button whether it is shown, in two passes over the same
 * ConfigButtonContext. The binding pass gives a first answer, and the pass after the capability
 * record has arrived replaces it or, with an empty result, leaves the button as it is. Both build
 * on the same few tests of how the device is bound. Nothing is stored here, so the caller has to
 * apply the results in that order.
 */
#include "DeviceConfigButtonRules.h"

// Group 3, 4, 5 and 6, one row each.
const int kConfigButtonIds[22] = {
    ConfigFunction_System,           ConfigFunction_Network,
    ConfigFunction_Encode,           ConfigFunction_CameraParam,
    ConfigFunction_VideoOverlay,     ConfigFunction_Ptz,
    ConfigFunction_Version,          ConfigFunction_VideoDetect,
    ConfigFunction_SmartAlert,       ConfigFunction_Exception,
    ConfigFunction_AlarmIn,          ConfigFunction_AlarmOut,
    ConfigFunction_IntelligentAlarm, ConfigFunction_Disk,
    ConfigFunction_RecordSchedule,   ConfigFunction_SnapshotSchedule,
    ConfigFunction_DigitalChannels,  ConfigFunction_ChannelMode,
    ConfigFunction_ChannelStatus,    ConfigFunction_DeviceUsers,
    ConfigFunction_ResumeDefault,    ConfigFunction_MaintenanceTools,
};

// The limits follow the rows of kConfigButtonIds, so an id inserted there means moving them too.
// Index 6 (Version) closes group 3, 7 (VideoDetect) opens group 4, 13 (Disk) group 5 and 16
// (DigitalChannels) group 6. An index outside the table is not rejected.
int configButtonGroup(int index)
{
    return index < 7 ? 3 : index < 13 ? 4 : index < 16 ? 5 : 6;
}

// A camera passes at once. Otherwise a channel must be bound: with analog 4, channels 0 to 3 pass,
// while channel 4 and up also need capability byte 137 and a connected digital state.
bool ConfigButtonContext::encodeAvailable() const
{
    return camera() || (bound() && (channel < analog || (cap(137) && digitalConnected)));
}

namespace {
bool videoDetect(const ConfigButtonContext &c)
{
    return c.cap(10) || c.cap(11) || c.cap(12) || c.cap(20);
}
// A camera meets both this test and channelWide; any other device meets exactly one of them,
// depending on whether a channel is bound.
bool deviceWide(const ConfigButtonContext &c)
{
    return !c.bound() || c.camera();
}
bool channelWide(const ConfigButtonContext &c)
{
    return c.bound() || c.camera();
}
// Digital channels are numbered after the analog ones: with analog 4, channel 3 fails and channel
// 4 passes. For the device as a whole, one digital channel is enough.
bool digitalSide(const ConfigButtonContext &c)
{
    return (!c.bound() && c.digital > 0) || (c.bound() && c.channel >= c.analog);
}
} // namespace

std::optional<bool> configButtonShownAtBinding(int id, const ConfigButtonContext &c)
{
    const int ch = c.channel;
    switch (id) {
    case ConfigFunction_Network:
    case ConfigFunction_Exception:
    case ConfigFunction_Disk:
    case ConfigFunction_System:
    case ConfigFunction_Version:
    case ConfigFunction_DeviceUsers:
    case ConfigFunction_ResumeDefault:
    case ConfigFunction_MaintenanceTools:
        return deviceWide(c);
    case ConfigFunction_Encode:
        // The connection state is not asked here, so a digital channel that is not connected can
        // show this button until the second pass.
        return c.camera() || (c.bound() && (c.cap(137) || ch < c.analog));
    case ConfigFunction_Ptz:
        return c.bound() && c.analog != 0 && c.cap(92);
    case ConfigFunction_CameraParam:
        return c.camera();
    case ConfigFunction_VideoDetect:
        // Byte 31 chooses between this button and SmartAlert, so one pass never shows both.
        // Without a capability record cap() is false, which favours this one.
        return !c.cap(31) && channelWide(c);
    case ConfigFunction_SmartAlert:
        return c.cap(31) && channelWide(c);
    case ConfigFunction_AlarmIn:
        return (c.cap(13) || c.cap(14)) && channelWide(c)
               && (ch < c.alarmInputs || (ch > c.alarmInputs && ch >= c.analog));
    case ConfigFunction_AlarmOut:
        return c.cap(13) && deviceWide(c) && c.alarmOutputs > 0;
    case ConfigFunction_IntelligentAlarm:
        return channelWide(c) && (c.cap(28) || c.cap(168) || c.cap(171));
    case ConfigFunction_RecordSchedule:
    case ConfigFunction_SnapshotSchedule:
        return channelWide(c);
    case ConfigFunction_DigitalChannels:
    case ConfigFunction_ChannelMode:
    case ConfigFunction_ChannelStatus:
        return !c.camera();
    default:
        return std::nullopt; // ConfigFunction_VideoOverlay
    }
}

std::optional<bool> configButtonShownOnAnswer(int id, const ConfigButtonContext &c)
{
    const int ch = c.channel;
    // For anything but a camera this is false while no channel is bound, because encodeAvailable
    // needs one.
    const bool usable = !c.unavailable && c.encodeAvailable();
    switch (id) {
    case ConfigFunction_Network:
    case ConfigFunction_CameraParam:
    case ConfigFunction_Exception:
    case ConfigFunction_Disk:
    case ConfigFunction_System:
    case ConfigFunction_Version:
        return std::nullopt;
    case ConfigFunction_Encode:
        return usable;
    case ConfigFunction_Ptz:
        return c.bound() && c.analog != 0 && c.cap(92) && usable;
    case ConfigFunction_VideoDetect:
        return !c.cap(31) && channelWide(c) && videoDetect(c) && usable;
    case ConfigFunction_SmartAlert:
        return c.cap(31) && channelWide(c) && videoDetect(c) && usable;
    case ConfigFunction_AlarmIn:
        return (c.cap(13) || c.cap(14)) && channelWide(c) && (ch < c.alarmInputs || ch >= c.analog) && usable;
    case ConfigFunction_AlarmOut:
        return c.cap(13) && deviceWide(c) && c.alarmOutputs > 0 && usable;
    case ConfigFunction_IntelligentAlarm:
        return channelWide(c) && (c.cap(28) || c.cap(168) || c.cap(171));
    case ConfigFunction_RecordSchedule:
        return channelWide(c);
    case ConfigFunction_SnapshotSchedule:
        // Stricter than at binding: even a camera needs a bound channel here, so the button can
        // disappear when the record arrives.
        return c.cap(2) && c.analog != 0 && c.bound() && !c.unavailable;
    case ConfigFunction_DeviceUsers:
    case ConfigFunction_ResumeDefault:
    case ConfigFunction_MaintenanceTools:
        return deviceWide(c) && !c.unavailable;
    case ConfigFunction_DigitalChannels:
        return digitalSide(c) && !c.camera();
    case ConfigFunction_ChannelMode:
        return !c.bound() && !c.camera() && !c.unavailable;
    case ConfigFunction_ChannelStatus:
        return digitalSide(c);
    case ConfigFunction_VideoOverlay:
        // Binding gives no verdict on this button, so this is the first one it gets.
        return !c.unavailable;
    default:
        return std::nullopt;
    }
}
