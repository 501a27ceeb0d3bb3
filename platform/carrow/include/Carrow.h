#pragma once
// Carrow: the client side of our own device protocol (docs/device-protocol.md).
//
// Plain C interface with fixed-size records. The library runs its own I/O threads; no event
// loop is needed in the caller's thread. Callbacks run on those I/O threads and must return
// quickly (queue a record, feed a decoder); they may call Carrow functions, but a call that
// waits for a device answer from inside a callback of the same link fails with
// CARROW_ERR_BUSY instead of blocking.
//
// Carrow_Cleanup ends every link and thread; call it after every other call has returned.
//
// Conventions: "bool" results are int32_t, non-zero for success. Handles are positive int32_t,
// 0 or negative for failure. After any failure Carrow_GetLastError() gives the error number of
// the calling thread (CARROW_ERR_...). Texts are zero-terminated; texts that travel to and from
// devices are in the device's code page (GBK); the caller converts.

#include <cstddef>
#include <cstdint>

#ifdef __cplusplus
extern "C" {
#endif

// ---- error numbers ----------------------------------------------------------------------
enum CarrowError : int32_t {
    CARROW_OK = 0,
    CARROW_ERR_NOT_SUPPORTED = -10000,      // the device or library does not offer the call
    CARROW_ERR_NOT_INITIALISED = -10001,    // Carrow_Init not called, or cleaned up
    CARROW_ERR_INVALID_PARAM = -10002,      // null pointer, size too small, bad value
    CARROW_ERR_TIMEOUT = -10005,            // no answer within the time-out
    CARROW_ERR_INVALID_HANDLE = -10007,     // unknown login, stream, talk, play or upgrade handle
    CARROW_ERR_NO_COMMAND = -11000,         // the device knows no such configuration command
    CARROW_ERR_CONNECT = -11200,            // TCP connect failed (after all tries)
    CARROW_ERR_PROTOCOL = -11201,           // the peer broke the protocol; the link was closed
    CARROW_ERR_LINK_LOST = -11202,          // the link dropped while the call waited
    CARROW_ERR_NO_RIGHT = -11300,           // the user may not do this
    CARROW_ERR_WRONG_PASSWORD = -11301,     // log-in refused: wrong password
    CARROW_ERR_UNKNOWN_USER = -11302,       // log-in refused: no such user
    CARROW_ERR_USER_LOCKED = -11303,        // log-in refused: user locked after failed tries
    CARROW_ERR_USER_BLACKLISTED = -11304,   // log-in refused: this client is on the device's black list
    CARROW_ERR_OFFLINE = -11307,            // the device is not in service (rebooting, busy)
    CARROW_ERR_SAVED_NEEDS_REBOOT = -11400, // configuration saved; takes effect after a reboot
    CARROW_ERR_MODIFY_PASSWORD = -11404,    // address change without log-in: wrong password
    CARROW_ERR_BUSY = -11613,               // a waiting call was made from a callback of its own link
};

// ---- limits and defaults -----------------------------------------------------------------
enum : int32_t {
    CARROW_DEFAULT_PORT = 34567,        // device TCP port
    CARROW_DEFAULT_SEARCH_PORT = 34569, // device UDP port of the local-network search
    CARROW_SEARCH_ENTRY_SIZE = 400,
    CARROW_LOGIN_ANSWER_SIZE = 832,
    CARROW_DEVICE_LOG_SIZE = 20484,
    CARROW_MAX_BODY = 8 * 1024 * 1024, // largest frame body either side accepts
};

// Connection types of Carrow_Login (the address names the device's IPv4 address or host name).
enum : int32_t {
    CARROW_CONNECT_TCP = 0,
    CARROW_CONNECT_CLOUD = 2, // address is a cloud serial: not reachable here (CARROW_ERR_NOT_SUPPORTED)
    CARROW_CONNECT_CLOUD_RELAY = 6,
};

// Stream data types handed to CarrowRealDataCallBack and CarrowPlayDataCallBack: the data is
// always one whole frame in the private frame format (header + payload).
enum : int32_t {
    CARROW_DATA_FRAME = 0,
};

// Message types of CarrowMessageCallBack.
enum : int32_t {
    CARROW_MSG_ALARM = 1, // data is one CarrowAlarmRecord (172 bytes)
    CARROW_MSG_OTHER = 2, // device text message (zero-terminated text)
};

// Actions of Carrow_PlayBackControl.
enum : int32_t {
    CARROW_PLAY_PAUSE = 0,
    CARROW_PLAY_RESUME = 1,
    CARROW_PLAY_SEEK = 2, // value: seconds from the start of the played span
    CARROW_PLAY_FAST = 3, // value: level, 0 normal speed
    CARROW_PLAY_SLOW = 4, // value: level
    CARROW_PLAY_STEP = 5, // value: frames the paused device sends more (1-25)
};

// States reported by Carrow_GetUpgradeState (0 for an unknown handle).
enum : int32_t {
    CARROW_UPGRADE_DONE = 1,
    CARROW_UPGRADE_RUNNING = 2,
    CARROW_UPGRADE_FAILED = 3,
};

// Special records of Carrow_GetSpecialConfig.
enum : int32_t {
    CARROW_SPECIAL_SYSTEM_INFO = 1,
    CARROW_SPECIAL_ABILITY = 2,
    CARROW_SPECIAL_STORAGE = 7,
};

// ---- records -----------------------------------------------------------------------------
// Calendar time: year (four digits), month 1-12, day, weekday 0-6 (0 Sunday), hour, minute,
// second, daylight-saving flag.
struct CarrowTime
{
    int32_t year, month, day, weekday, hour, minute, second, isDst;
};
static_assert(sizeof(CarrowTime) == 32, "CarrowTime layout");

// Device answer to a log-in, 832 bytes. Texts are zero-terminated.
struct CarrowLoginAnswer
{
    char deviceName[64];      //   0
    char firmware[64];        //  64
    char hardware[64];        // 128
    uint32_t protocolVersion; // 192
    uint32_t keepAliveMs;     // 196: keep-alive interval the device expects
    uint8_t reserved200[24];  // 200
    char serial[64];          // 224
    int32_t analogChannels;   // 288
    int32_t talkChannels;     // 292
    int32_t alarmInputs;      // 296
    int32_t alarmOutputs;     // 300
    uint8_t reserved304[20];  // 304
    int32_t digitalChannels;  // 324
    int32_t reserved328;      // 328
    int32_t deviceType;       // 332
    char infoText[64];        // 336
    uint8_t reserved400[44];  // 400
    char errorText[128];      // 444: reason of a refused log-in
    uint8_t reserved572[260]; // 572
};
static_assert(sizeof(CarrowLoginAnswer) == 832, "CarrowLoginAnswer layout");

// Live stream request of Carrow_RealPlay.
struct CarrowClientInfo
{
    int32_t channel;    // 0-based
    int32_t streamType; // 0 main, 1 sub
    int32_t mode;       // 0 TCP
    int32_t reserved;
    void *window; // not used
};

// PTZ command record of Carrow_PTZControlRecord.
struct CarrowPtzRecord
{
    int32_t value1, value2, value3;
    int32_t stop;
};
static_assert(sizeof(CarrowPtzRecord) == 16, "CarrowPtzRecord layout");

// Alarm message, 172 bytes (message type CARROW_MSG_ALARM).
struct CarrowAlarmRecord
{
    int32_t channel;   //  0
    int32_t eventCode; //  4: 1-3 external, 4 motion, 5 video loss, 6 masking, 11 disk error,
                       //     12 disk full, 25 video analysis, 34 further alarm
    int32_t status;    //  8: 1 started, 0 stopped
    CarrowTime time;   // 12
    char text[128];    // 44
};
static_assert(sizeof(CarrowAlarmRecord) == 172, "CarrowAlarmRecord layout");

// Condition of record search, play and download by time.
struct CarrowFindCondition
{
    int32_t channel;
    int32_t fileType; // 0 all, 1 alarm, 2 motion, 3 regular, 4 manual
    int32_t begin[6]; // year, month, day, hour, minute, second (local time)
    int32_t end[6];
    int32_t reserved[2];
    char fileName[128]; // filled by Carrow_DownloadByTime with the name it writes
};
static_assert(sizeof(CarrowFindCondition) == 192, "CarrowFindCondition layout");

// One recording on the device, 188 bytes.
struct CarrowFileRecord
{
    int32_t channel;    //   0
    uint32_t size;      //   4: KiB
    char fileName[108]; //   8: carries a marker "[R]" regular, "[M]" motion, "[A]" alarm, "[H]" manual
    CarrowTime begin;   // 116
    CarrowTime end;     // 148
    uint32_t diskNo;    // 180
    uint32_t reserved;  // 184
};
static_assert(sizeof(CarrowFileRecord) == 188, "CarrowFileRecord layout");

// Device log search condition, 72 bytes.
struct CarrowLogCondition
{
    uint32_t logType;  // 0 all, else one group
    uint32_t position; // index of the first entry to read
    CarrowTime begin;
    CarrowTime end;
};
static_assert(sizeof(CarrowLogCondition) == 72, "CarrowLogCondition layout");

struct CarrowLogEntry
{
    char type[24];     //   0
    char user[32];     //  24
    char data[68];     //  56
    CarrowTime time;   // 124
    uint32_t position; // 156
};
static_assert(sizeof(CarrowLogEntry) == 160, "CarrowLogEntry layout");

// What Carrow_QueryDeviceLog writes: a count and up to 128 entries (20,484 bytes).
struct CarrowLogBuffer
{
    uint32_t count;
    CarrowLogEntry entries[128];
};
static_assert(sizeof(CarrowLogBuffer) == CARROW_DEVICE_LOG_SIZE, "CarrowLogBuffer layout");

// One answer of the local-network search, 400 bytes. Addresses are IPv4 in network order
// (first byte of the dotted text first).
struct CarrowSearchEntry
{
    char deviceName[64];  //   0
    uint8_t address[4];   //  64
    uint8_t mask[4];      //  68
    uint8_t gateway[4];   //  72
    char firmware[32];    //  76
    char cloudName[64];   // 108: empty when the device has no cloud service
    char model[64];       // 172
    int32_t httpPort;     // 236
    int32_t tcpPort;      // 240
    int32_t sslPort;      // 244
    int32_t udpPort;      // 248
    int32_t channelCount; // 252
    int32_t reserved256;  // 256
    int32_t deviceType;   // 260
    int32_t maxBitRate;   // 264
    uint8_t dhcp;         // 268
    char mac[32];         // 269: "00:11:22:33:44:55"
    char serial[32];      // 301
    uint8_t reserved333[67];
};
static_assert(sizeof(CarrowSearchEntry) == CARROW_SEARCH_ENTRY_SIZE, "CarrowSearchEntry layout");
static_assert(offsetof(CarrowSearchEntry, mac) == 269, "CarrowSearchEntry mac");
static_assert(offsetof(CarrowSearchEntry, serial) == 301, "CarrowSearchEntry serial");

// Address change without log-in (Carrow_ConfigWithoutLogin, command CARROW_CMD_MODIFY_IP),
// 400 bytes. The device is picked by its MAC; the password never leaves this computer: the
// library proves it to the device by challenge and response.
struct CarrowModifyIpRecord
{
    char deviceName[64];  //   0
    uint8_t address[4];   //  64: new address, network order
    uint8_t mask[4];      //  68
    uint8_t gateway[4];   //  72
    int32_t httpPort;     //  76
    int32_t tcpPort;      //  80: new TCP port
    int32_t sslPort;      //  84
    int32_t udpPort;      //  88
    int32_t channelCount; //  92
    int32_t reserved96;   //  96
    int32_t deviceType;   // 100
    int32_t reserved104;  // 104
    uint8_t dhcp;         // 108
    char mac[32];         // 109: the device to change
    char userName[64];    // 141
    char password[64];    // 205
    char hostMac[32];     // 269: hardware address of this computer's interface
    uint8_t reserved301[3];
    int32_t flags; // 304
    uint8_t reserved308[92];
};
static_assert(sizeof(CarrowModifyIpRecord) == 400, "CarrowModifyIpRecord layout");
static_assert(offsetof(CarrowModifyIpRecord, password) == 205, "CarrowModifyIpRecord password");
static_assert(offsetof(CarrowModifyIpRecord, flags) == 304, "CarrowModifyIpRecord flags");

enum : int32_t {
    CARROW_CMD_MODIFY_IP = 20,    // command of Carrow_ConfigWithoutLogin
    CARROW_CMD_DEVICE_TIME = 244, // configuration command: device clock, a CarrowTime (32 bytes;
                                  // year to second, at least 28, must be given)
};

// ---- callbacks (all run on Carrow's threads) ------------------------------------------------
// The link of a login dropped (keep-alive lost, peer closed, protocol error, reboot).
typedef void (*CarrowDisconnectCallBack)(int32_t login, int32_t reason, int32_t reserved, void *user);
// Alarm or other device message; the data is valid during the call. Returns non-zero.
typedef int32_t (*CarrowMessageCallBack)(int32_t login, const char *data, uint32_t length, void *user, int32_t type);
// One whole frame of a live stream; valid during the call.
typedef void (*CarrowRealDataCallBack)(int32_t stream, int32_t dataType, const uint8_t *data, uint32_t length,
                                       void *user);
// One answer of Carrow_SearchDeviceEx; valid during the call.
typedef void (*CarrowSearchCallBack)(const CarrowSearchEntry *entry, void *user);
// Audio from the device during talk; data is one talk frame (8-byte header + payload).
typedef void (*CarrowTalkDataCallBack)(int32_t talk, const char *data, uint32_t length, uint8_t type, void *user);
// Progress of a playback or download: done of total (bytes); done = -1 when finished.
typedef void (*CarrowPositionCallBack)(int32_t play, uint32_t total, uint32_t done, void *user);
// Data of a playback: one whole frame; returns non-zero when taken.
typedef int32_t (*CarrowPlayDataCallBack)(int32_t play, int32_t dataType, const uint8_t *data, uint32_t length,
                                          void *user);
// Progress of a firmware upgrade: sent of total bytes.
typedef void (*CarrowUpgradeCallBack)(int32_t login, int32_t upgrade, int32_t total, int32_t sent, void *user);

// ---- setup --------------------------------------------------------------------------------
int32_t Carrow_Init(CarrowDisconnectCallBack cb, void *user);
void Carrow_Cleanup(void);
int32_t Carrow_GetLastError(void);
// Time-out of one TCP connect attempt and the number of attempts of a log-in.
int32_t Carrow_SetConnectTime(int32_t waitMs, int32_t tries);
int32_t Carrow_SetMessageCallBack(CarrowMessageCallBack cb, void *user);
// A second message listener, called after the first for every message.
int32_t Carrow_SetMessageCallBackEx(CarrowMessageCallBack cb, void *user);
// Keep-alive: a probe when nothing was sent for intervalMs; the link counts as lost when no
// frame came from the device for intervalMs * misses and through `misses` probes in a row
// (so within about intervalMs * (misses + 1)). Defaults 5,000 ms and 3.
int32_t Carrow_SetKeepAlive(int32_t intervalMs, int32_t misses);
// Time-out of calls that take none of their own (stream open/close, PTZ, talk, log-out, ...).
// Default 5,000 ms.
int32_t Carrow_SetDefaultWaitTime(int32_t waitMs);
// Where the local-network search and the address change without log-in are sent
// (IPv4 text and UDP port). Nothing is sent until a target is set.
int32_t Carrow_SetSearchTarget(const char *address, uint16_t port);

// ---- log-in -------------------------------------------------------------------------------
int32_t Carrow_Login(const char *address, uint16_t port, const char *user, const char *password,
                     CarrowLoginAnswer *answer, int32_t *error, int32_t connectType);
// Log-in for a firmware upgrade (a separate link).
int32_t Carrow_LoginForUpgrade(const char *address, uint16_t port, const char *user, const char *password,
                               CarrowLoginAnswer *answer, int32_t flag, int32_t *error);
int32_t Carrow_Logout(int32_t login);

// ---- live ---------------------------------------------------------------------------------
int32_t Carrow_RealPlay(int32_t login, const CarrowClientInfo *info);
// Frames that arrive before the callback is set are dropped; setting it asks the device for a
// key frame so that the stream can be decoded at once. Clearing it (null) waits until a call in
// flight has returned; so does Carrow_StopRealPlay, after which no call for the stream comes.
int32_t Carrow_SetRealDataCallBack(int32_t stream, CarrowRealDataCallBack cb, void *user);
int32_t Carrow_StopRealPlay(int32_t stream, int32_t reserved);
int32_t Carrow_MakeKeyFrame(int32_t login, int32_t channel, int32_t streamType);

// ---- configuration ------------------------------------------------------------------------
// Read: above 0 success (the record is in the buffer, its length in *outLength), else an error.
int32_t Carrow_GetDevConfig(int32_t login, int32_t command, int32_t channel, void *buffer, uint32_t size,
                            uint32_t *outLength, int32_t waitMs);
// Write: above 0 success (CARROW_ERR_SAVED_NEEDS_REBOOT when it takes effect after a reboot).
int32_t Carrow_SetDevConfig(int32_t login, int32_t command, int32_t channel, const void *buffer, uint32_t size,
                            int32_t waitMs);
int32_t Carrow_GetSpecialConfig(int32_t login, void *buffer, uint32_t size, int32_t kind, int32_t waitMs);
int32_t Carrow_ConfigWithoutLogin(int32_t command, int32_t channel, void *record, uint32_t size, int32_t waitMs);
int32_t Carrow_QueryDeviceLog(int32_t login, const CarrowLogCondition *condition, void *buffer, uint32_t size,
                              int32_t waitMs);

// ---- PTZ ----------------------------------------------------------------------------------
int32_t Carrow_PTZControl(int32_t login, int32_t channel, int32_t command, int32_t stop, int32_t speed);
int32_t Carrow_PTZControlEx(int32_t login, int32_t channel, int32_t command, int32_t value1, int32_t value2,
                            int32_t value3, int32_t stop);
int32_t Carrow_PTZControlRecord(int32_t login, int32_t channel, const CarrowPtzRecord *record);

// ---- talk ---------------------------------------------------------------------------------
int32_t Carrow_StartTalk(int32_t login, CarrowTalkDataCallBack cb, void *user);
int32_t Carrow_SendTalkData(int32_t talk, const char *data, uint32_t length);
int32_t Carrow_StopTalk(int32_t talk);

// ---- recordings ---------------------------------------------------------------------------
// Up to size / 188 records into buffer; *found gets the number. Above 0 success.
int32_t Carrow_FindFile(int32_t login, const CarrowFindCondition *condition, CarrowFileRecord *buffer, uint32_t size,
                        int32_t *found, int32_t waitMs);
int32_t Carrow_PlayBackByName(int32_t login, const CarrowFileRecord *file, CarrowPositionCallBack pos,
                              CarrowPlayDataCallBack data, void *user);
int32_t Carrow_PlayBackByTime(int32_t login, const CarrowFindCondition *condition, CarrowPlayDataCallBack data,
                              void *dataUser, CarrowPositionCallBack pos, void *posUser);
int32_t Carrow_PlayBackControl(int32_t play, int32_t action, int32_t value, int32_t reserved);
int32_t Carrow_StopPlayBack(int32_t play);
int32_t Carrow_DownloadByName(int32_t login, const CarrowFileRecord *file, const char *savePath,
                              CarrowPositionCallBack pos, void *user, int32_t reserved);
int32_t Carrow_DownloadByTime(int32_t login, CarrowFindCondition *condition, const char *savePath, int32_t flag,
                              CarrowPositionCallBack pos, void *user, int32_t reserved);
int32_t Carrow_StopDownload(int32_t play);

// ---- local-network search -----------------------------------------------------------------
// Collects answers for waitMs into buffer (whole 400-byte entries); *bytes gets the bytes written.
int32_t Carrow_SearchDevice(char *buffer, uint32_t size, uint32_t *bytes, int32_t waitMs);
// Calls cb for every answer until waitMs has passed; returns after that.
int32_t Carrow_SearchDeviceEx(CarrowSearchCallBack cb, void *user, int32_t waitMs);

// ---- device -------------------------------------------------------------------------------
int32_t Carrow_StartAlarmListen(int32_t login);
int32_t Carrow_StopAlarmListen(int32_t login);
int32_t Carrow_Reboot(int32_t login, int32_t reserved, int32_t waitMs);

// ---- firmware upgrade ---------------------------------------------------------------------
// Sends the file on a log-in made with Carrow_LoginForUpgrade. The callback gets (total, sent)
// bytes while the file goes out, then (-1, percent) while the device installs it, then
// (total, -1) when it has; the state becomes CARROW_UPGRADE_DONE (or _FAILED, with sent the
// error) before the last call. Close the handle with Carrow_CloseUpgrade, also from the callback.
int32_t Carrow_Upgrade(int32_t login, const char *file, int32_t reserved, CarrowUpgradeCallBack cb, void *user);
int32_t Carrow_UpgradeEx(int32_t login, const char *file, int32_t reserved, CarrowUpgradeCallBack cb, void *user);
int32_t Carrow_GetUpgradeState(int32_t upgrade);
int32_t Carrow_CloseUpgrade(int32_t upgrade);

#ifdef __cplusplus
}
#endif
