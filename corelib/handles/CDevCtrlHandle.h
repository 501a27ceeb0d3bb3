#pragma once
// The device-control request handle: turns the talk, reboot and clock exports into requests
// for the device-control model, and the model's reboot and clock notifications into client
// events (on the pump thread). It keeps no state.

#include <cstdint>

#include "IPumpHandle.h"

class CDevCtrlHandle : public IPumpHandle
{
public:
    static CDevCtrlHandle *instance();

    void StartTalk(int32_t deviceId);
    void StopTalk(int32_t deviceId);
    void RebootDevice(int32_t deviceId);
    void SycDeviceTime(int32_t deviceId);

    void onReply(const LogicMessage &request, const LogicMessage &reply) override;
    // 26 reboot -> event (1, 7), 27 clock -> event (1, 9): device id, 0, the result.
    void onNotify(const LogicMessage &msg) override;

private:
    CDevCtrlHandle() = default;
};
