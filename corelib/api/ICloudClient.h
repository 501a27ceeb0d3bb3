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
};
