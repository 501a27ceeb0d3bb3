#include "CPendrelCloudClient.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "cloudclient.h"

// The facade's records and the cloud client library's are the same bytes.
static_assert(sizeof(CloudDeviceEntry) == sizeof(CloudDeviceInfo), "device entry layout");
static_assert(offsetof(CloudDeviceEntry, alias) == offsetof(CloudDeviceInfo, Alias)
                  && offsetof(CloudDeviceEntry, userName) == offsetof(CloudDeviceInfo, LoginName)
                  && offsetof(CloudDeviceEntry, password) == offsetof(CloudDeviceInfo, LoginPsw),
              "device entry layout");
static_assert(sizeof(CloudUpdateAnswer) == sizeof(CloudProgramUpdateInfo)
                  && offsetof(CloudUpdateAnswer, version) == offsetof(CloudProgramUpdateInfo, version)
                  && offsetof(CloudUpdateAnswer, downloadUrl) == offsetof(CloudProgramUpdateInfo, downloadPath)
                  && offsetof(CloudUpdateAnswer, updateText) == offsetof(CloudProgramUpdateInfo, tip),
              "update answer layout");
static_assert(sizeof(CloudPictureUpdate) == sizeof(CloudPicUpdateInfo)
                  && offsetof(CloudPictureUpdate, name) == offsetof(CloudPicUpdateInfo, name)
                  && offsetof(CloudPictureUpdate, time) == offsetof(CloudPicUpdateInfo, time)
                  && offsetof(CloudPictureUpdate, downloadUrl) == offsetof(CloudPicUpdateInfo, downloadPath),
              "picture update layout");

namespace {
template <typename To, typename From> To sameBytes(const From &from)
{
    static_assert(sizeof(To) == sizeof(From), "same size");
    To to;
    std::memcpy(static_cast<void *>(&to), &from, sizeof to);
    return to;
}
} // namespace

CPendrelCloudClient *CPendrelCloudClient::instance()
{
    static CPendrelCloudClient client;
    return &client;
}

int32_t CPendrelCloudClient::init(const char *server, int32_t port, int32_t timeoutMs)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const int32_t r = TernCloudClient_Init(server, port, timeoutMs);
    if (r == 1) {
        m_accountServer = Server{server, port, timeoutMs};
        m_hasAccountServer = true;
    }
    return r;
}

template <typename Request> int32_t CPendrelCloudClient::onAccountServer(Request request)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_hasAccountServer)
        TernCloudClient_Init(m_accountServer.host.c_str(), m_accountServer.port, m_accountServer.timeoutMs);
    return request();
}

int32_t CPendrelCloudClient::getDeviceByUserName(CloudDeviceEntry *buffer, int32_t room, const char *account,
                                                 const char *password)
{
    if (!buffer || room < 0)
        return -100;
    std::vector<CloudDeviceInfo> devices(kCloudMaxDevices);
    const int32_t found = onAccountServer([&] {
        return TernCloudClient_GetDeviceByUserName(devices.data(), account, password);
    });
    if (found < 0)
        return found;
    const int32_t copied = std::min(found, room);
    for (int32_t i = 0; i < copied; ++i)
        buffer[i] = sameBytes<CloudDeviceEntry>(devices[size_t(i)]);
    return copied;
}

int32_t CPendrelCloudClient::addDevice(CloudAddDeviceRecord record, const char *account, const char *password)
{
    CloudNewDevice device{};
    std::memcpy(device.Devmac, record.serial, sizeof record.serial);
    std::memcpy(device.Devname, record.name, sizeof record.name);
    std::memcpy(device.Devip, record.address, sizeof record.address);
    std::memcpy(device.devPort, record.port, sizeof record.port);
    std::memcpy(device.loginName, record.userName, sizeof record.userName);
    std::memcpy(device.loginPsw, record.password, sizeof record.password);
    return onAccountServer([&] { return TernCloudClient_AddDevice(device, account, password); });
}

int32_t CPendrelCloudClient::changeDevInfo(const CloudDeviceEntry *entry, const char *account, const char *password)
{
    if (!entry)
        return -100;
    const CloudDeviceInfo device = sameBytes<CloudDeviceInfo>(*entry);
    return onAccountServer([&] { return TernCloudClient_ChangeDevInfo(&device, account, password); });
}

int32_t CPendrelCloudClient::deleteDevice(const char *serial, const char *account, const char *password)
{
    return onAccountServer([&] { return TernCloudClient_DeleteDevice(serial, account, password); });
}

int32_t CPendrelCloudClient::testUpdate(const char *server, int32_t port, int32_t timeoutMs, CloudUpdateAnswer *answer,
                                        CloudPictureUpdate *pictures, int32_t count)
{
    if (!answer || count < 0 || count > kCloudMaxPictures || (count > 0 && !pictures))
        return -100;
    std::lock_guard<std::mutex> lock(m_lock);
    // A refused host would leave the earlier server in the record: the query is not sent.
    if (TernCloudClient_Init(server, port, timeoutMs) != 1)
        return -100;
    CloudProgramUpdateInfo program = sameBytes<CloudProgramUpdateInfo>(*answer);
    std::vector<CloudPicUpdateInfo> list(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        list[size_t(i)] = sameBytes<CloudPicUpdateInfo>(pictures[i]);
    const int32_t r = TernCloudClient_TestUpdate(&program, list.data(), count);
    if (r < 0)
        return r;
    *answer = sameBytes<CloudUpdateAnswer>(program);
    for (int32_t i = 0; i < count; ++i)
        pictures[i] = sameBytes<CloudPictureUpdate>(list[size_t(i)]);
    return r;
}
