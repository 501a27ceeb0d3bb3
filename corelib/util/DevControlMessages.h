#pragma once
// The words of the device-control route: what CDevCtrlHandle asks of CDevControlMdl, and the
// outcomes the model sends back.

#include "LogicMessage.h"

// Talk, reboot and clock requests, and the removal of a device the router fans out
// (LOT_Request_DevControlDeviceRemoved).
struct DevControlRequest
{
    enum Word : int {
        W_AudioType = 4, // start of talk: the audio type the device is asked for
        W_DeviceId = LogicMessage::W_DeviceId,
    };
    int32_t deviceId = 0;
    int32_t audioType = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_DeviceId] = deviceId;
        m.w[W_AudioType] = audioType;
    }
    static DevControlRequest from(const LogicMessage &m) { return {m.w[W_DeviceId], m.w[W_AudioType]}; }
};

// The outcome of a reboot or a clock setting (LOT_Notify_Reboot, LOT_Notify_SyncTime); the
// result word says 1 done, 0 not.
struct DevControlOutcome
{
    enum Word : int { W_DeviceId = LogicMessage::W_DeviceId };
    int32_t deviceId = 0;

    void packInto(LogicMessage &m) const { m.w[W_DeviceId] = deviceId; }
    static DevControlOutcome from(const LogicMessage &m) { return {m.w[W_DeviceId]}; }
};
