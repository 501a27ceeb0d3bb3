// The update query export.

#include "zabrel_api_update.h"

#include "CApiGate.h"

#include <cstring>

#include "CDataCenter.h"
#include "CInstallSettings.h"
#include "CPendrelCloudClient.h"
#include "ICloudClient.h"

namespace {
constexpr int32_t kUpdatePort = 15010;
constexpr int32_t kUpdateTimeoutMs = 5000;
// The one picture the query names, with the time stamp of the pictures the program carries.
const char kPictureName[] = "1";
const char kPictureTime[] = "2015-06-23-15";
} // namespace

extern "C" KOVALIN_API int32_t Zabrel_Client_CheckBrimvale(UpdateQuery *query)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!query)
        return ZabrelClient_InvalidParam;
    // The query needs no initialised library: without a facade (or before Init has registered
    // the cloud client with it) it goes straight through the cloud client library.
    CDataCenter *facade = CDataCenter::existing();
    ICloudClient *cloud = facade ? facade->cloudClient() : nullptr;
    if (!cloud)
        cloud = CPendrelCloudClient::instance();
    const QByteArray server = CInstallSettings::instance().updateServer().toUtf8();

    CloudUpdateAnswer answer{};
    std::memcpy(answer.version, query->Version, ::strnlen(query->Version, sizeof query->Version));
    CloudPictureUpdate picture{};
    std::memcpy(picture.name, kPictureName, sizeof kPictureName);
    std::memcpy(picture.time, kPictureTime, sizeof kPictureTime);
    if (cloud->testUpdate(server.constData(), kUpdatePort, kUpdateTimeoutMs, &answer, &picture, 1) < 0)
        return ZabrelClient_Failure;

    std::memcpy(query->Version, answer.version, sizeof query->Version);
    std::memcpy(query->DownloadUrl, answer.downloadUrl, sizeof query->DownloadUrl);
    std::memcpy(query->UpdateText, answer.updateText, sizeof query->UpdateText);
    return answer.updateFlag == 1 ? ZabrelClient_Success : ZabrelClient_NotFound;
}
