#include "CPumpDispatch.h"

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
    case 152: case 153: case 154: case 157: case 158: case 168: case 352: case 353:
        return toHandle(PumpHandleKind::Monitor);
    case 402: case 403: case 404: case 406: case 407:
        return toHandle(PumpHandleKind::Playback);
    default:
        return {}; // configuration, reboot and clock results come as notifications
    }
}

CPumpDispatch::Step CPumpDispatch::forNotify(int32_t code)
{
    switch (code) {
    case 1: case 3: case 10: case 35:
        return toHandle(PumpHandleKind::Monitor);
    case 2:
        return toHandle(PumpHandleKind::Alarm);
    case 7:
        return toHandle(PumpHandleKind::Playback);
    case 8:
        return {Target::DataCenter, PumpHandleKind::Count};
    case 16: case 17: case 18: case 19: case 20: case 21: case 22: case 23: case 24: case 25: case 34: case 36:
        return toHandle(PumpHandleKind::Configure);
    case 26: case 27: case 28:
        return toHandle(PumpHandleKind::DevCtrl);
    case 5: case 29: case 30: case 31: case 32: case 276: case 277: case 402:
        return {Target::Event, PumpHandleKind::Count};
    default:
        return {}; // 12, 13, 14 and unknown codes have no effect
    }
}

bool CPumpDispatch::upgradeFollowUp(const LogicMessage &msg)
{
    return msg.code() == LOT_Notify_UpdateDeviceUpgradeProgress && msg.w[4] == 2 && (msg.w[6] == 0 || msg.w[6] == 1);
}

bool CPumpDispatch::eventFor(const LogicMessage &msg, ClientEvent &e)
{
    const int32_t *w = msg.w;
    e = ClientEvent();
    switch (msg.code()) {
    case LOT_Notify_AlarmReport:
        e = {8, w[5], w[10], w[4], w[11], w[12], 0, 0};
        return true;
    case LOT_Notify_PtzDone:
        e = {3, 18, w[10], w[4], w[5], w[12], 0, 0};
        return true;
    case LOT_Notify_SoundSwitched:
        e = {3, 19, w[10], w[4], w[5], w[12], 0, 0};
        return true;
    case LOT_Notify_ColorChanged:
        e = {3, 20, w[10], w[4], w[5], 0, 0, 0};
        return true;
    case LOT_Notify_UpdateDeviceUpgradeProgress:
        e = {4, 10, w[10], w[4], w[5], w[6], w[7], w[11]};
        return true;
    case LOT_Notify_DeviceLogEntry:
        e = {1, 10, w[10], 0, w[4], recordAddress(msg), 0, 0};
        return true;
    case LOT_Notify_DeviceLogEnd:
        e = {1, 11, w[10], w[4], w[5], recordAddress(msg), 0, 0};
        return true;
    case LOT_Notify_RecordFound:
        if (msg.result() < 0)
            e = {1, 12, w[10], w[11], msg.result(), 0, 0, 0};
        else
            e = {1, 12, w[10], 0, w[4], recordAddress(msg), 0, 0};
        return true;
    default:
        return false;
    }
}
