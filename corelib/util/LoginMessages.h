#pragma once
// The words of the device log-in route: the link and alarm notifications of CLoginDeviceMdl,
// the log-in notice the device-link handle sends back, and the alarm report the alarm handle
// makes for the pump.

#include "LogicMessage.h"

// A device's link changed (LOT_Notify_DeviceLink), the alarm-centre link lost its log-in
// (LOT_Notify_AlarmLink, device 0), or the device-link handle tells the model a handle is lost
// (LOT_Request_LoginNotice). loginHandle 0: the device is not logged in.
struct DeviceLinkNotice
{
    enum Word : int {
        W_DeviceId = LogicMessage::W_DeviceId,
        W_LoginHandle = 11,
    };
    int32_t deviceId = 0;
    int32_t loginHandle = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_DeviceId] = deviceId;
        m.w[W_LoginHandle] = loginHandle;
    }
    static DeviceLinkNotice from(const LogicMessage &m) { return {m.w[W_DeviceId], m.w[W_LoginHandle]}; }
};

// An alarm a device reported (LOT_Notify_DeviceAlarm), to the alarm handle.
struct DeviceAlarmNotice
{
    enum Word : int {
        W_Channel = 4,
        W_Type = 5,
        W_Status = 6, // 1 started, 0 stopped
        W_DeviceId = LogicMessage::W_DeviceId,
        W_Time = 11, // seconds since 1970, 0 when the device sent no valid time
    };
    int32_t channel = 0;
    int32_t type = 0;
    int32_t status = 0;
    int32_t deviceId = 0;
    int32_t time = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_Type] = type;
        m.w[W_Status] = status;
        m.w[W_DeviceId] = deviceId;
        m.w[W_Time] = time;
    }
    static DeviceAlarmNotice from(const LogicMessage &m)
    {
        return {m.w[W_Channel], m.w[W_Type], m.w[W_Status], m.w[W_DeviceId], m.w[W_Time]};
    }
};

// The alarm handle's report of an alarm (LOT_Notify_AlarmReport), which the pump raises as
// event (8, type, device, channel, time, status).
struct AlarmReport
{
    enum Word : int {
        W_Channel = 4,
        W_Type = 5,
        W_DeviceId = LogicMessage::W_DeviceId,
        W_Time = 11,
        W_Status = 12,
    };
    int32_t channel = 0;
    int32_t type = 0;
    int32_t deviceId = 0;
    int32_t time = 0;
    int32_t status = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_Type] = type;
        m.w[W_DeviceId] = deviceId;
        m.w[W_Time] = time;
        m.w[W_Status] = status;
    }
    static AlarmReport from(const LogicMessage &m)
    {
        return {m.w[W_Channel], m.w[W_Type], m.w[W_DeviceId], m.w[W_Time], m.w[W_Status]};
    }
};
