#pragma once
// Client library of the devices of protocol value 2. Log-ins and live streams are numbered
// from 0; a failed log-in or stream open answers -1 and leaves its reason for
// HikLayer_GetLastError. Live data is bare H.264 (Annex B), data type HIKLAYER_DATA_STREAM.
// The calls are served over the Carrow framing by a client of this library's own
// (docs/vendor-layers.md).

#include <cstdint>

enum : uint32_t {
    HIKLAYER_ERR_NONE = 0,
    HIKLAYER_ERR_PASSWORD = 1, // wrong user name or password
    HIKLAYER_ERR_NO_RIGHT = 2,
    HIKLAYER_ERR_NOT_INIT = 3,
    HIKLAYER_ERR_CONNECT = 7, // the device could not be reached
    HIKLAYER_ERR_TIMEOUT = 10,
    HIKLAYER_ERR_PARAMETER = 17,
    HIKLAYER_ERR_USER_UNKNOWN = 47,
    HIKLAYER_ERR_OTHER = 99,
};

enum : uint32_t {
    HIKLAYER_DATA_STREAM = 2,
};

// What a log-in reports of the device.
struct HikLayerDeviceInfo
{
    char serial[48];
    int32_t channels; // analogue channels
    int32_t ipChannels;
    int32_t alarmInputs;
    int32_t alarmOutputs;
    int32_t startChannel; // number of the first channel (1)
    int32_t deviceType;
    int32_t reserved[10];
};
static_assert(sizeof(HikLayerDeviceInfo) == 112, "HikLayerDeviceInfo layout");

// A live stream request. Channels are numbered from startChannel.
struct HikLayerClientInfo
{
    int32_t channel;
    int32_t linkMode; // 0 main stream, 1 sub stream
    uintptr_t window; // not used: data goes to the callback
    int32_t reserved[4];
};
static_assert(sizeof(HikLayerClientInfo) == 32, "HikLayerClientInfo layout");

using HikLayerRealDataCallBack = void (*)(int32_t realHandle, uint32_t dataType, const uint8_t *data, uint32_t length,
                                          void *user);

// 1 on success, 0 on failure, unless a line says otherwise.
int32_t HikLayer_Init();
int32_t HikLayer_Cleanup();
uint32_t HikLayer_GetLastError();
int32_t HikLayer_Login(const char *address, uint16_t port, const char *user, const char *password,
                       HikLayerDeviceInfo *info); // log-in id (from 0) or -1
int32_t HikLayer_Logout(int32_t loginId);
int32_t HikLayer_RealPlay(int32_t loginId, const HikLayerClientInfo *info, HikLayerRealDataCallBack callback,
                          void *user, int32_t blocking); // stream handle (from 0) or -1
int32_t HikLayer_StopRealPlay(int32_t realHandle);
int32_t HikLayer_MakeKeyFrame(int32_t loginId, int32_t channel);
int32_t HikLayer_MakeKeyFrameSub(int32_t loginId, int32_t channel);
int32_t HikLayer_RebootDVR(int32_t loginId);
