#pragma once
// The device log-in model: logs devices in, keeps them online and changes their addresses (route 7).
// Its requests arrive on its own thread through the CProcessBase loop.

#include "CProcessBase.h"

class CLoginDeviceMdl : public CProcessBase
{
    Q_OBJECT
public:
    explicit CLoginDeviceMdl(CProcessBase *owner);

    // One pass over all devices: probe each and queue it for log-in.
    void StartCheckAllDevLinkStatus();
    // Queue a device for log-in: answering devices first, then those that did not answer.
    void enqueueReachable(int32_t deviceId);
    void enqueueUnreachable(int32_t deviceId);
    // Log the device out with its stored handle, then queue it as answering.
    void relogin(int32_t deviceId);
    // Automatic adjustment of device addresses on or off.
    void enableAutoModifyIP(bool enable);
};
