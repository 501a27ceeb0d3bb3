#pragma once
// Chief header of the cloud client library: the records and the exports through which the
// core library reaches the cloud account service and the update service.
//
// Every export opens its own connections, blocks the calling thread for the exchange (at most
// 5 s of connecting and 5 s of silence per connection) and returns a 32-bit result. Texts are
// zero-terminated byte strings in the caller's 8-bit code page, copied into the messages as
// they are. Results common to every request: -30 the handshake failed; -3 no socket, -11 the
// host name could not be resolved, -9 no connection, -5 sending failed, -12 no answer;
// -100 a null argument or a request that does not fit into one message.
// docs/cloud-protocol.md tells the messages.

#include <cstddef>
#include <cstdint>

#if defined(PENDREL_BUILDING)
#define PENDREL_API __attribute__((visibility("default")))
#else
#define PENDREL_API
#endif

// One device bound to an account (180 bytes).
struct CloudDeviceInfo
{
    char DeviceID[20];  // the device's cloud serial
    char Alias[128];    // the device's name in the account
    char LoginName[16]; // device user
    char LoginPsw[16];  // device password
};
static_assert(sizeof(CloudDeviceInfo) == 180, "CloudDeviceInfo is 180 bytes");
static_assert(offsetof(CloudDeviceInfo, Alias) == 20 && offsetof(CloudDeviceInfo, LoginName) == 148
                  && offsetof(CloudDeviceInfo, LoginPsw) == 164,
              "CloudDeviceInfo layout");

// A device to bind to an account (256 bytes, passed by value).
struct CloudNewDevice
{
    char Devmac[32]; // cloud serial
    char Devname[128];
    char Devip[32];
    char devPort[32]; // the port as decimal text
    char loginName[16];
    char loginPsw[16];
};
static_assert(sizeof(CloudNewDevice) == 256, "CloudNewDevice is 256 bytes");
static_assert(offsetof(CloudNewDevice, Devip) == 160 && offsetof(CloudNewDevice, devPort) == 192
                  && offsetof(CloudNewDevice, loginName) == 224 && offsetof(CloudNewDevice, loginPsw) == 240,
              "CloudNewDevice layout");

// The update query about the program (1,188 bytes): in the version, out the answer.
struct CloudProgramUpdateInfo
{
    int32_t updateFlag; // out: 1 a newer program exists, 0 none
    char version[32];   // in: the caller's version; out: the newest version
    char downloadPath[128];
    char tip[1024]; // text for the operator, one line per item
};
static_assert(sizeof(CloudProgramUpdateInfo) == 1188, "CloudProgramUpdateInfo is 1,188 bytes");
static_assert(offsetof(CloudProgramUpdateInfo, version) == 4 && offsetof(CloudProgramUpdateInfo, downloadPath) == 36
                  && offsetof(CloudProgramUpdateInfo, tip) == 164,
              "CloudProgramUpdateInfo layout");

// The update query about one picture (1,124 bytes; arrays of up to 64).
struct CloudPicUpdateInfo
{
    int32_t updateFlag;
    char name[64];
    char time[32]; // in: the time stamp the caller holds; out: the newest
    char downloadPath[1024];
};
static_assert(sizeof(CloudPicUpdateInfo) == 1124, "CloudPicUpdateInfo is 1,124 bytes");
static_assert(offsetof(CloudPicUpdateInfo, name) == 4 && offsetof(CloudPicUpdateInfo, time) == 68
                  && offsetof(CloudPicUpdateInfo, downloadPath) == 100,
              "CloudPicUpdateInfo layout");

// Room of the device list.
constexpr int kCloudMaxDevices = 100;
// Room of the picture list.
constexpr int kCloudMaxPictures = 64;

extern "C" {
// Keeps the server's host (dotted IPv4 address or host name, at most 255 characters), port
// and a third value that is kept and not used. 1; -100 for a null or over-long host (the
// previous server stays).
PENDREL_API int32_t TernCloudClient_Init(const char *host, int32_t port, int32_t unused);

// Logs the account in and writes its bound devices into `devices` (room for 100). The number
// of devices (0-100); -21 unknown account, -22 wrong password; -1 an answer that is no device
// list; exchange errors.
PENDREL_API int32_t TernCloudClient_GetDeviceByUserName(CloudDeviceInfo *devices, const char *userName,
                                                        const char *password);

// Online state of `count` devices: one byte per serial (the server's state character, or
// 0xFF for a serial the answer does not name). 0; -1 an answer that is no state list.
PENDREL_API int32_t TernCloudClient_GetDevicesState(const char *const *serials, int32_t count, uint8_t *states,
                                                    int32_t unused1, int32_t unused2);

// 1 online, 0 offline, -1 no state in the answer.
PENDREL_API int32_t TernCloudClient_GetDeviceState(const char *serial, int32_t unused1, int32_t unused2);

// The following return the server's result mapped: 1 success, -21 to -31 refusals, -26 an
// unknown refusal, -6 an answer of another command.
PENDREL_API int32_t TernCloudClient_UserRegister(const char *userName, const char *password, const char *email);
PENDREL_API int32_t TernCloudClient_UserCheckValid(const char *userName);
PENDREL_API int32_t TernCloudClient_ChangePsw(const char *userName, const char *oldPassword, const char *newPassword);
PENDREL_API int32_t TernCloudClient_RestorePsw(const char *userName, const char *newPassword);
PENDREL_API int32_t TernCloudClient_AddDevice(CloudNewDevice device, const char *userName, const char *password);
PENDREL_API int32_t TernCloudClient_ChangeDevInfo(const CloudDeviceInfo *device, const char *userName,
                                                  const char *password);
PENDREL_API int32_t TernCloudClient_DeleteDevice(const char *serial, const char *userName, const char *password);
PENDREL_API int32_t TernCloudClient_CopyDeviceInfo(const char *serial, const char *sourceUser, const char *destUser,
                                                   const char *deviceName);

// Asks the update service about the program (`program`) and `count` pictures (0-64). 0 and
// the answer in the records; -6 an answer of another command; -1 an answer that is no XML
// text; exchange errors. On failure the records are unchanged.
PENDREL_API int32_t TernCloudClient_TestUpdate(CloudProgramUpdateInfo *program, CloudPicUpdateInfo *pictures,
                                               int32_t count);
}
