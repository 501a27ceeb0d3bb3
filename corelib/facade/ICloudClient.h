#pragma once
// What the core library asks of the cloud account client. The facade reaches the cloud client
// only through this interface; the real client registers itself with
// CDataCenter::setCloudClient(), tests register a double. Results are the cloud client's own
// numbers (1 or more success, negative errors); mapSdkError turns them into ZabrelClientError.

#include <cstdint>

// One device bound to a cloud account, as the account's device list hands it out (180 bytes).
struct CloudDeviceEntry
{
    char deviceId[20];
    char alias[128];
    char userName[16];
    char password[16];
};
static_assert(sizeof(CloudDeviceEntry) == 180, "cloud device entry is 180 bytes");

// A device to bind to a cloud account (256 bytes, passed by value).
struct CloudAddDeviceRecord
{
    char serial[32];
    char name[64];
    char reserved[64];
    char address[32];
    char port[32]; // decimal text
    char userName[16];
    char password[16];
};
static_assert(sizeof(CloudAddDeviceRecord) == 256, "cloud add-device record is 256 bytes");

// The update service's answer about the program (1,188 bytes); in: the version.
struct CloudUpdateAnswer
{
    uint32_t updateFlag; // 1 a newer version exists
    char version[32];    // in: the program's version; out: the newest
    char downloadUrl[128];
    char updateText[1024];
};
static_assert(sizeof(CloudUpdateAnswer) == 1188, "cloud update answer is 1,188 bytes");

// One picture of the update query (1,124 bytes).
struct CloudPictureUpdate
{
    uint32_t updateFlag;
    char name[64];
    char time[32];
    char downloadUrl[1024];
};
static_assert(sizeof(CloudPictureUpdate) == 1124, "cloud picture update is 1,124 bytes");

class ICloudClient
{
public:
    virtual ~ICloudClient() = default;

    // Keeps the server's address, port and time-out for the following requests; 1, or -100
    // for a null address.
    virtual int32_t init(const char *server, int32_t port, int32_t timeoutMs) = 0;

    // Logs the account in and writes its bound devices into `buffer` (room for `room`
    // entries); the number of entries, or a negative error (-30 server unreachable).
    virtual int32_t getDeviceByUserName(CloudDeviceEntry *buffer, int32_t room, const char *account,
                                        const char *password) = 0;

    virtual int32_t addDevice(CloudAddDeviceRecord record, const char *account, const char *password) = 0;
    virtual int32_t changeDevInfo(const CloudDeviceEntry *entry, const char *account, const char *password) = 0;
    virtual int32_t deleteDevice(const char *serial, const char *account, const char *password) = 0;

    // Asks the update service at `server` (not the account's server given to init, which
    // stays the one of the account's requests) about the program and `count` pictures; 0 or
    // more and the answers in the records, a negative error with the records unchanged. A
    // client without the update service refuses.
    virtual int32_t testUpdate(const char *server, int32_t port, int32_t timeoutMs, CloudUpdateAnswer *answer,
                               CloudPictureUpdate *pictures, int32_t count)
    {
        (void)server;
        (void)port;
        (void)timeoutMs;
        (void)answer;
        (void)pictures;
        (void)count;
        return -100;
    }
};
