#include "CPumpDispatch.h"

#include "ChannelNote.h"
#include "ConfigureMessages.h"
#include "LoginMessages.h"
#include "PlaybackMessages.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {
constexpr int RecordByte = LogicMessage::TextWord * 4;

intptr_t recordAddress(const LogicMessage &msg)
{
    return reinterpret_cast<intptr_t>(msg.bytes() + RecordByte);
}

CPumpDispatch::Step toHandle(PumpHandleKind kind)
{
    return {CPumpDispatch::Target::Handle, kind};
}
} // namespace

CPumpDispatch::Step CPumpDispatch::forReply(int32_t code)
{
    switch (code) {
    case 152:
    case 153:
    case 154:
    case 157:
    case 158:
    case 168:
    case 352:
    case 353:
        return toHandle(PumpHandleKind::Monitor);
    case 402:
    case 403:
    case 404:
    case 406:
    case 407:
        return toHandle(PumpHandleKind::Playback);
    default:
        return {}; // configuration, reboot and clock results come as notifications
    }
}

CPumpDispatch::Step CPumpDispatch::forNotify(int32_t code)
{
    switch (code) {
    case 1:
    case 3:
    case 10:
    case 35:
        return toHandle(PumpHandleKind::Monitor);
    case 2:
        return toHandle(PumpHandleKind::Alarm);
    case 7:
        return toHandle(PumpHandleKind::Playback);
    case 8:
        return {Target::DataCenter, PumpHandleKind::Count};
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 34:
    case 36:
        return toHandle(PumpHandleKind::Configure);
    case 26:
    case 27:
    case 28:
        return toHandle(PumpHandleKind::DevCtrl);
    case 5:
    case 29:
    case 30:
    case 31:
    case 32:
    case 276:
    case 277:
    case 402:
        return {Target::Event, PumpHandleKind::Count};
    default:
        return {}; // 12, 13, 14 and unknown codes have no effect
    }
}

bool CPumpDispatch::upgradeFollowUp(const LogicMessage &msg)
{
    if (msg.code() != LOT_Notify_UpdateDeviceUpgradeProgress)
        return false;
    const UpgradeProgressNote n = UpgradeProgressNote::from(msg);
    return n.kind == 2 && (n.stage == 0 || n.stage == 1);
}

bool CPumpDispatch::eventFor(const LogicMessage &msg, ClientEvent &e)
{
    e = ClientEvent();
    switch (msg.code()) {
    case LOT_Notify_AlarmReport: {
        const AlarmReport a = AlarmReport::from(msg);
        e = {ClientEvent_Alarm, a.type, a.deviceId, a.channel, a.time, a.status, 0, 0};
        return true;
    }
    case LOT_Notify_PtzDone:
    case LOT_Notify_SoundSwitched: {
        const ChannelNote n = ChannelNote::from(msg);
        int32_t code = MediaEvent_PtzStarted;
        if (msg.code() == LOT_Notify_SoundSwitched)
            code = MediaEvent_SoundSwitched;
        e = {ClientEvent_Media, code, msg.deviceId(), n.channel, n.value, n.eventData, 0, 0};
        return true;
    }
    case LOT_Notify_ColorChanged: {
        const ChannelNote n = ChannelNote::from(msg);
        e = {ClientEvent_Media, MediaEvent_ColorChanged, msg.deviceId(), n.channel, n.value, 0, 0, 0};
        return true;
    }
    case LOT_Notify_UpdateDeviceUpgradeProgress: {
        const UpgradeProgressNote n = UpgradeProgressNote::from(msg);
        e = {ClientEvent_Configure,
             ConfigureEvent_Upgrade,
             msg.deviceId(),
             n.kind,
             n.percent,
             n.stage,
             n.error,
             n.channel};
        return true;
    }
    case LOT_Notify_DeviceLogEntry:
        e = {ClientEvent_Device,
             DeviceEvent_LogEntry,
             msg.deviceId(),
             0,
             DeviceLogEntryNote::from(msg).count,
             recordAddress(msg),
             0,
             0};
        return true;
    case LOT_Notify_DeviceLogEnd: {
        const DeviceLogEndNote n = DeviceLogEndNote::from(msg);
        e = {ClientEvent_Device, DeviceEvent_LogPageEnd, msg.deviceId(), n.previous, n.next, recordAddress(msg), 0, 0};
        return true;
    }
    case LOT_Notify_RecordFound:
        // A search that could not start comes as the reply to the search itself.
        if (msg.result() < 0)
            e = {ClientEvent_Device,
                 DeviceEvent_RecordFound,
                 msg.deviceId(),
                 RecordSearchRequest::from(msg).eventValue,
                 msg.result(),
                 0,
                 0,
                 0};
        else
            e = {ClientEvent_Device,
                 DeviceEvent_RecordFound,
                 msg.deviceId(),
                 0,
                 RecordFoundNote::from(msg).eventValue,
                 recordAddress(msg),
                 0,
                 0};
        return true;
    default:
        return false;
    }
}
