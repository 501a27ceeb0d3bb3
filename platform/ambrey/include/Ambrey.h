#pragma once
// Ambrey: our ONVIF client library (docs/onvif.md). SOAP over HTTP with WS-Security
// UsernameToken password digests, media profiles and stream URIs, live streams over RTSP
// (libavformat, RTP over TCP), PTZ, the device clock and reboot, events by PullPoint
// subscription and WS-Discovery probes sent to a configured address.
//
// Plain C interface with fixed-size records. Calls that talk to a device block the calling
// thread for at most the connect time-out plus the answer time-out. Streams and event pulls
// run on threads of their own; callbacks run there and must return quickly.
//
// "bool" results are int32_t, non-zero for success. Handles are positive int32_t, 0 or
// negative for failure. Ambrey_GetLastError() gives the error number of the calling thread.

#include <cstddef>
#include <cstdint>

extern "C" {

// ---- error numbers ----------------------------------------------------------------------
enum AmbreyError : int32_t {
    AMBREY_OK = 0,
    AMBREY_ERR_NOT_SUPPORTED = -10000,  // the device offers no such service or operation
    AMBREY_ERR_INVALID_PARAM = -10002,  // null pointer, size too small, bad value
    AMBREY_ERR_TIMEOUT = -10005,        // no answer within the time-out
    AMBREY_ERR_INVALID_HANDLE = -10006, // unknown login or stream handle
    AMBREY_ERR_PROTOCOL = -10012,       // the answer was no SOAP we understand
    AMBREY_ERR_CONNECT = -10013,        // TCP connect failed (after all tries)
    AMBREY_ERR_NO_RIGHT = -11300,       // the device refused the operation for this user
    AMBREY_ERR_WRONG_PASSWORD = -11301, // the device refused the user's credentials
};

// ---- records (cleared by the caller before use) ------------------------------------------
struct AmbreyStreamRequest
{                       // 136 bytes
    int32_t channel;    // 0-based video source
    int32_t streamType; // 0 main (first profile of the source), 1 sub (second)
    uint8_t reserved[128];
};
static_assert(sizeof(AmbreyStreamRequest) == 136, "AmbreyStreamRequest layout");

struct AmbreyDeviceInfo
{                          // 456 bytes
    char serial[64];       //   0
    char manufacturer[64]; //  64
    char model[64];        // 128
    char firmware[64];     // 192
    int32_t videoSources;  // 256: channel count
    int32_t deviceKind;    // 260: 0 camera, 3 recorder with channel groups
    char hardwareId[64];   // 264
    uint8_t reserved[128]; // 328
};
static_assert(sizeof(AmbreyDeviceInfo) == 456, "AmbreyDeviceInfo layout");
static_assert(offsetof(AmbreyDeviceInfo, deviceKind) == 260, "AmbreyDeviceInfo layout");

// Ambrey_GetConfig commands and their answers.
enum : int32_t {
    AMBREY_CFG_ALARM_CHANNELS = 0,  // AmbreyAlarmChannels (at least 4 bytes)
    AMBREY_CFG_CHANNEL_LAYOUT = 11, // AmbreyChannelLayout
    AMBREY_CFG_CHANNEL_GROUP = 46,  // Ambrey_GetConfigValue: 4-byte group index
};

struct AmbreyAlarmChannels
{ // 160 bytes
    uint8_t reserved0[24];
    int32_t alarmInputs;  //  24
    int32_t alarmOutputs; //  28
    uint8_t reserved32[128];
};
static_assert(sizeof(AmbreyAlarmChannels) == 160, "AmbreyAlarmChannels layout");

struct AmbreyChannelGroup
{ // 304 bytes
    int32_t reserved0;
    int32_t digital[6]; //   4
    uint8_t reserved28[128];
    int32_t analog[6]; // 156
    uint8_t reserved180[124];
};
static_assert(sizeof(AmbreyChannelGroup) == 304, "AmbreyChannelGroup layout");
static_assert(offsetof(AmbreyChannelGroup, analog) == 156, "AmbreyChannelGroup layout");

struct AmbreyChannelLayout
{ // 9,860 bytes
    AmbreyChannelGroup groups[32];
    uint8_t reserved[132];
};
static_assert(sizeof(AmbreyChannelLayout) == 9860, "AmbreyChannelLayout layout");

// PTZ commands of Ambrey_PTZControl.
enum : int32_t {
    AMBREY_PTZ_UP = 0,
    AMBREY_PTZ_DOWN,
    AMBREY_PTZ_LEFT,
    AMBREY_PTZ_RIGHT,
    AMBREY_PTZ_LEFT_UP,
    AMBREY_PTZ_RIGHT_UP,
    AMBREY_PTZ_LEFT_DOWN,
    AMBREY_PTZ_RIGHT_DOWN,
    AMBREY_PTZ_ZOOM_OUT = 8,
    AMBREY_PTZ_ZOOM_IN = 9,
    AMBREY_PTZ_FOCUS_FAR = 10,
    AMBREY_PTZ_FOCUS_NEAR = 11,
    AMBREY_PTZ_IRIS_OPEN = 12,
    AMBREY_PTZ_IRIS_CLOSE = 13,
    AMBREY_PTZ_SET_PRESET = 16,
    AMBREY_PTZ_CLEAR_PRESET = 17,
    AMBREY_PTZ_GOTO_PRESET = 18,
};

struct AmbreyPtzRecord
{ // 20 bytes
    int32_t command;
    int32_t value1; // speed 1-8 for moves, preset number for presets
    int32_t value2;
    int32_t reserved[2];
};
static_assert(sizeof(AmbreyPtzRecord) == 20, "AmbreyPtzRecord layout");

struct AmbreySearchEntry
{                    // 720 bytes, one answer of a WS-Discovery probe
    char serial[32]; //   0 (empty: the device gave none)
    uint8_t reserved32[96];
    int32_t kind;      // 128: 1 ONVIF
    char hardware[64]; // 132
    char name[64];     // 196
    char model[64];    // 260
    char address[16];  // 324
    char reserved340[16];
    char mask[16]; // 356
    char reserved372[16];
    char gateway[16]; // 388
    char reserved404[16];
    char mac[32];    // 420
    char xaddr[128]; // 452: the device service address
    int32_t port;    // 580: HTTP port of the device service
    int32_t value1;  // 584
    int32_t value2;  // 588
    uint8_t reserved592[128];
};
static_assert(sizeof(AmbreySearchEntry) == 720, "AmbreySearchEntry layout");
static_assert(offsetof(AmbreySearchEntry, address) == 324, "AmbreySearchEntry layout");
static_assert(offsetof(AmbreySearchEntry, mac) == 420, "AmbreySearchEntry layout");
static_assert(offsetof(AmbreySearchEntry, port) == 580, "AmbreySearchEntry layout");

// Ambrey_DeviceCommand commands.
enum : int32_t {
    AMBREY_CMD_REBOOT = 0,
    AMBREY_CMD_SET_TIME = 5, // data: AmbreyTimeRecord
};

struct AmbreyTimeRecord
{                                        // 60 bytes
    int32_t year, month, day, reserved3; // month 1-12, all UTC
    int32_t hour, minute, second;
    int32_t utcAheadMinutes; // minutes by which UTC is ahead of local time (-480 at UTC+8)
    int32_t reserved[7];
};
static_assert(sizeof(AmbreyTimeRecord) == 60, "AmbreyTimeRecord layout");

// Delivered beside every piece of stream data. The data itself is one whole frame in the
// private frame format (docs/record-files.md): an H.264 access unit behind its header.
struct AmbreyFrameInfo
{
    int32_t mediaKind; // word 1: 1 video
    int32_t codec;     // 1 H.264
    int32_t key;       // 1 for an access unit with an IDR picture
    int32_t width, height;
    int32_t reserved5[7];
    int32_t rateNumerator;   // word 13
    int32_t rateDenominator; // word 14 (0 when the rate is unknown)
    int64_t ptsMs;           // presentation time in the stream, milliseconds
};
static_assert(offsetof(AmbreyFrameInfo, rateNumerator) == 48, "AmbreyFrameInfo layout");

// One event pulled from a device's PullPoint subscription.
struct AmbreyEvent
{
    char topic[128]; // e.g. "tns1:VideoSource/MotionAlarm"
    char source[64]; // value of the first source item (a video source token)
    int32_t state;   // 1 for a true / active data item, else 0
    uint8_t reserved[60];
};

using AmbreyDisconnectCallBack = int32_t (*)(int32_t login, int32_t reason, int32_t reserved, void *user);
using AmbreyRealDataCallBack = void (*)(int32_t stream, const AmbreyFrameInfo *info, const uint8_t *data,
                                        uint32_t length, void *user);
using AmbreyEventCallBack = void (*)(int32_t login, const AmbreyEvent *event, void *user);

// ---- entries -----------------------------------------------------------------------------
int32_t Ambrey_Init();                                                            // entry 1
void Ambrey_Cleanup();                                                            // entry 2
int32_t Ambrey_GetLastError();                                                    // entry 3
void Ambrey_SetConnectTime(int32_t waitMs, int32_t tries);                        // entry 5
void Ambrey_SetDisconnectCallBack(AmbreyDisconnectCallBack callback, void *user); // entry 6
int32_t Ambrey_Login(const char *address, uint16_t port, const char *user, const char *password, int32_t reserved1,
                     int32_t reserved2, int32_t reserved3, int32_t *error); // entry 7
int32_t Ambrey_Logout(int32_t login);                                       // entry 8
int32_t Ambrey_StartAlarmListen(int32_t login);                             // entry 9
int32_t Ambrey_StopAlarmListen(int32_t login);                              // entry 10
void Ambrey_SetEventCallBack(AmbreyEventCallBack callback, void *user);     // entry 11
int32_t Ambrey_GetConfig(int32_t login, int32_t command, int32_t channel, void *buffer, int32_t size,
                         int32_t *returned); // entry 12
int32_t Ambrey_GetConfigValue(int32_t login, int32_t command, int32_t channel, void *buffer, int32_t size,
                              int32_t *returned); // entry 13
int32_t Ambrey_GetDeviceInfo(int32_t login, int32_t reserved, int32_t channel, void *buffer, int32_t size,
                             int32_t *returned);                                                 // entry 15
int32_t Ambrey_DeviceCommand(int32_t login, int32_t command, const void *data, int32_t size);    // entry 19
int32_t Ambrey_MakeKeyFrame(int32_t login, int32_t channel, int32_t streamType);                 // entry 22
int32_t Ambrey_PTZControl(int32_t login, int32_t channel, AmbreyPtzRecord record, int32_t stop); // entry 23
int32_t Ambrey_RealPlay(int32_t login, AmbreyStreamRequest request, AmbreyRealDataCallBack callback,
                        void *user);         // entry 24
int32_t Ambrey_StopRealPlay(int32_t stream); // entry 25
// The stream URI of a channel and stream type (for diagnostics); the text is cut to size.
int32_t Ambrey_GetStreamUri(int32_t login, int32_t channel, int32_t streamType, char *uri, int32_t size); // entry 26
// Where probes go: an IPv4 address (a multicast group or a single host) and UDP port.
void Ambrey_SetSearchTarget(const char *address, uint16_t port);                                // entry 39
int32_t Ambrey_SearchDevice(void *buffer, int32_t capacity, int32_t *found, int32_t timeoutMs); // entry 40

} // extern "C"
