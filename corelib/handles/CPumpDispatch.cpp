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
    case LOT_Request_StopPreviewByWnd:
    case LOT_Request_StopPreview:
    case LOT_Request_StopDevicePreview:
    case LOT_Request_StartManualRecord:
    case LOT_Request_StopManualRecord:
    case LOT_Request_Capture:
    case LOT_Request_StartTalk: // a device's removal waits for the end of its talk
    case LOT_Request_StopTalk:
        return toHandle(PumpHandleKind::Monitor);
    case LOT_Request_SearchRecord:
    case LOT_Request_PlayRecord:
    case LOT_Request_StopPlayRecord:
    case LOT_Request_PausePlay:
    case LOT_Request_SeekPlay:
        return toHandle(PumpHandleKind::Playback);
    default:
        return {}; // configuration, reboot and clock results come as notifications
    }
}

CPumpDispatch::Step CPumpDispatch::forNotify(int32_t code)
{
    switch (code) {
    case LOT_Notify_DeviceLink:
    case LOT_Notify_VideoState:
    case LOT_Notify_RecordFileClosed:
    case LOT_Notify_AlarmLink:
        return toHandle(PumpHandleKind::Monitor);
    case LOT_Notify_DeviceAlarm:
        return toHandle(PumpHandleKind::Alarm);
    case LOT_Notify_Playback:
        return toHandle(PumpHandleKind::Playback);
    case LOT_Notify_DeviceDataChanged:
        return {Target::DataCenter, PumpHandleKind::Count};
    case LOT_Notify_GetConfig:
    case LOT_Notify_SetConfig:
    case LOT_Notify_EncodeValueTable:
    case LOT_Notify_ChannelNames:
    case LOT_Notify_DecoderStatus:
    case LOT_Notify_FishEyeCap:
    case LOT_Notify_OemStatus:
    case LOT_Notify_GetFunctionConfig:
    case LOT_Notify_SetFunctionConfig:
    case LOT_Notify_BitRateTable:
    case LOT_Notify_ConfigFollowUp:
    case LOT_Notify_FishEyeModeUnread:
        return toHandle(PumpHandleKind::Configure);
    case LOT_Notify_Reboot:
    case LOT_Notify_SyncTime:
    case LOT_Notify_DevControl:
        return toHandle(PumpHandleKind::DevCtrl);
    case LOT_Notify_AlarmReport:
    case LOT_Notify_PtzDone:
    case LOT_Notify_SoundSwitched:
    case LOT_Notify_ColorChanged:
    case LOT_Notify_UpdateDeviceUpgradeProgress:
    case LOT_Notify_DeviceLogEntry:
    case LOT_Notify_DeviceLogEnd:
    case LOT_Notify_RecordFound:
        return {Target::Event, PumpHandleKind::Count};
    default:
        // LOT_Notify_RecordModel, LOT_Notify_Monitor, LOT_Notify_DecodeStatus,
        // LOT_Notify_Configure and unknown codes have no effect.
        return {};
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
