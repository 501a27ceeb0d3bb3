#pragma once
// The cloud account client of the library: ICloudClient over the exports of the cloud client
// library. Zabrel_Client_Init registers it with the data facade.
//
// The cloud client library keeps one server record for the process, but the library talks to
// two services: the cloud account service (given to init at the cloud log-in) and the update
// service. So each request here names its server to the cloud client library right before it
// runs, under one lock: an update query never sends the account's later requests elsewhere.

#include <mutex>
#include <string>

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
    int32_t testUpdate(const char *server, int32_t port, int32_t timeoutMs, CloudUpdateAnswer *answer,
                       CloudPictureUpdate *pictures, int32_t count) override;

private:
    struct Server
    {
        std::string host;
        int32_t port = 0;
        int32_t timeoutMs = 0;
    };
    // Runs one request of the account against the account's server.
    template <typename Request> int32_t onAccountServer(Request request);

    std::mutex m_lock;
    bool m_hasAccountServer = false;
    Server m_accountServer;
};
