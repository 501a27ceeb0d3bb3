#pragma once
// Client library of the devices of protocol value 3. Handles are never 0 or 1 (a log-in of 1
// or less has failed); a failure leaves its reason for DahuaLayer_GetLastError, a word with the
// top bit set and the reason below it. Live and played data is bare H.264 (Annex B).
// The calls are served over the Carrow framing by a client of this library's own
// (docs/vendor-layers.md).

#include <cstdint>

enum : uint32_t {
    DAHUALAYER_ERR_BASE = 0x80000000u,
    DAHUALAYER_ERR_NOT_SUPPORTED = DAHUALAYER_ERR_BASE | 3,
    DAHUALAYER_ERR_CONNECT = DAHUALAYER_ERR_BASE | 5,
    DAHUALAYER_ERR_PARAMETER = DAHUALAYER_ERR_BASE | 7,
    DAHUALAYER_ERR_NOT_INIT = DAHUALAYER_ERR_BASE | 8,
    DAHUALAYER_ERR_TIMEOUT = DAHUALAYER_ERR_BASE | 2,
    DAHUALAYER_ERR_NO_RIGHT = DAHUALAYER_ERR_BASE | 25,
    DAHUALAYER_ERR_PASSWORD = DAHUALAYER_ERR_BASE | 100,
    DAHUALAYER_ERR_USER_UNKNOWN = DAHUALAYER_ERR_BASE | 101,
    DAHUALAYER_ERR_USER_LOCKED = DAHUALAYER_ERR_BASE | 104,
    DAHUALAYER_ERR_BLACKLISTED = DAHUALAYER_ERR_BASE | 105,
    DAHUALAYER_ERR_OTHER = DAHUALAYER_ERR_BASE | 1000,
};

// Live stream kinds of DahuaLayer_RealPlayEx.
enum : int32_t {
    DAHUALAYER_PLAY_MAIN = 2,
    DAHUALAYER_PLAY_SUB = 3,
};

// Local time, six 32-bit values.
struct DahuaLayerTime
{
    int32_t year, month, day, hour, minute, second;
};
static_assert(sizeof(DahuaLayerTime) == 24, "DahuaLayerTime layout");

struct DahuaLayerDeviceInfo
{
    char serial[48];
    int32_t channels;
    int32_t alarmInputs;
    int32_t alarmOutputs;
    int32_t deviceType;
    int32_t reserved[4];
};
static_assert(sizeof(DahuaLayerDeviceInfo) == 80, "DahuaLayerDeviceInfo layout");

// Network settings: answer wait, connect wait, connect tries, pause between tries (ms).
struct DahuaLayerNetParam
{
    int32_t waitTimeMs;
    int32_t connectTimeMs;
    int32_t connectTries;
    int32_t subConnectSpaceMs;
    uint8_t reserved[32];
};
static_assert(sizeof(DahuaLayerNetParam) == 48, "DahuaLayerNetParam layout");

// One recording, 196 bytes.
struct DahuaLayerRecordFile
{
    uint32_t channel;       //   0
    char fileName[124];     //   4: the device's own name
    uint32_t frameCount;    // 128
    uint32_t size;          // 132: KiB
    DahuaLayerTime begin;   // 136
    DahuaLayerTime end;     // 160
    uint32_t driveNo;       // 184
    uint32_t startCluster;  // 188
    uint8_t recordFileType; // 192
    uint8_t important;      // 193
    uint8_t hint;           // 194
    uint8_t reserved;       // 195
};
static_assert(sizeof(DahuaLayerRecordFile) == 196, "DahuaLayerRecordFile layout");

// One answer of the local-network search, 156 bytes.
struct DahuaLayerSearchRecord
{
    char address[16];
    char mask[16];
    char gateway[16];
    char mac[40];
    char model[32];
    uint16_t tcpPort;
    uint16_t httpPort;
    uint8_t reserved[32];
};
static_assert(sizeof(DahuaLayerSearchRecord) == 156, "DahuaLayerSearchRecord layout");

using DahuaLayerDisconnectCallBack = void (*)(int32_t login, const char *address, int32_t port, void *user);
using DahuaLayerReconnectCallBack = void (*)(int32_t login, const char *address, int32_t port, void *user);
using DahuaLayerRealDataCallBack = void (*)(int32_t stream, int32_t dataType, const uint8_t *data, uint32_t length,
                                            void *user);
using DahuaLayerPosCallBack = void (*)(int32_t play, uint32_t total, uint32_t done, void *user);
using DahuaLayerDataCallBack = int32_t (*)(int32_t play, int32_t dataType, const uint8_t *data, uint32_t length,
                                           void *user);

// 1 on success, 0 on failure, unless a line says otherwise.
int32_t DahuaLayer_Init(DahuaLayerDisconnectCallBack disconnect, void *user);
void DahuaLayer_Cleanup();
void DahuaLayer_SetAutoReconnect(DahuaLayerReconnectCallBack callback, void *user); // kept; no reconnect is made
void DahuaLayer_SetConnectTime(int32_t waitMs, int32_t tries);
void DahuaLayer_SetNetworkParam(const DahuaLayerNetParam *param);
void DahuaLayer_SetSearchTarget(const char *address, uint16_t port); // where local-network searches go
uint32_t DahuaLayer_GetLastError();
int32_t DahuaLayer_Login(const char *address, uint16_t port, const char *user, const char *password,
                         DahuaLayerDeviceInfo *info, int32_t *error); // login id, 0 on failure
int32_t DahuaLayer_Logout(int32_t login);
int32_t DahuaLayer_SetupDeviceTime(int32_t login, const DahuaLayerTime *localTime);
int32_t DahuaLayer_RealPlayEx(int32_t login, int32_t channel, uintptr_t window, int32_t playType); // 0 on failure
int32_t DahuaLayer_SetRealDataCallBack(int32_t stream, DahuaLayerRealDataCallBack callback, void *user);
int32_t DahuaLayer_StopRealPlay(int32_t stream);
int32_t DahuaLayer_MakeKeyFrame(int32_t login, int32_t channel, int32_t subType);
int32_t DahuaLayer_PTZControl(int32_t login, int32_t channel, int32_t command, uint8_t param1, uint8_t param2,
                              uint8_t param3, int32_t stop, void *reserved);
int32_t DahuaLayer_PTZControlEx(int32_t login, int32_t channel, int32_t command, int32_t param1, int32_t param2,
                                int32_t param3, int32_t stop);
int32_t DahuaLayer_QueryRecordFile(int32_t login, int32_t channel, int32_t recordType, const DahuaLayerTime *begin,
                                   const DahuaLayerTime *end, const char *cardNumber, DahuaLayerRecordFile *buffer,
                                   int32_t bufferBytes, int32_t *found, int32_t waitMs, bool byTime);
int32_t DahuaLayer_PlayBackByTimeEx(int32_t login, int32_t channel, const DahuaLayerTime *begin,
                                    const DahuaLayerTime *end, uintptr_t window, DahuaLayerPosCallBack pos,
                                    void *posUser, DahuaLayerDataCallBack data, void *dataUser); // 0 on failure
int32_t DahuaLayer_DownloadByRecordFile(int32_t login, const DahuaLayerRecordFile *file, const char *savePath,
                                        DahuaLayerPosCallBack pos, void *user); // 0 on failure
int32_t DahuaLayer_PausePlayBack(int32_t play, int32_t pause);
int32_t DahuaLayer_StopPlayBack(int32_t play);
int32_t DahuaLayer_StopDownload(int32_t play);
int32_t DahuaLayer_SeekPlayBack(int32_t play, uint32_t seconds, uint32_t byteOffset);
int32_t DahuaLayer_SearchDevices(char *buffer, int32_t bufferBytes, int32_t *returned, int32_t waitMs,
                                 const char *localAddress);
int32_t DahuaLayer_StartListenEx(int32_t login);
int32_t DahuaLayer_StopListen(int32_t login);
int32_t DahuaLayer_RebootDev(int32_t login);
