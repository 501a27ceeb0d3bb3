#pragma once
// The cloud account client of the library: ICloudClient over the exports of the cloud client
// library. Zabrel_Client_Init registers it with the data facade. It keeps no state; the
// server record is the cloud client library's own.

#include "ICloudClient.h"

class CPendrelCloudClient : public ICloudClient
{
public:
    static CPendrelCloudClient *instance();

    int32_t init(const char *server, int32_t port, int32_t timeoutMs) override;
    int32_t getDeviceByUserName(CloudDeviceEntry *buffer, int32_t room, const char *account,
                                const char *password) override;
    int32_t addDevice(CloudAddDeviceRecord record, const char *account, const char *password) override;
    int32_t changeDevInfo(const CloudDeviceEntry *entry, const char *account, const char *password) override;
    int32_t deleteDevice(const char *serial, const char *account, const char *password) override;
    int32_t testUpdate(CloudUpdateAnswer *answer, CloudPictureUpdate *pictures, int32_t count) override;
};
