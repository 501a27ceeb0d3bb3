// The exports of the cloud client library.

#include "cloudclient.h"

#include <cstring>
#include <string>

#include "CloudAnswerReader.h"
#include "CloudRequest.h"
#include "CloudText.h"
#include "CloudXmlBody.h"

using namespace cloudwire;
using cloudtext::fieldText;

namespace {
constexpr int kQuietRounds = 1;
constexpr int kStateListQuietRounds = 5;
constexpr size_t kMaxSerialLength = 31;
const char kSerialEnd[] = "**";

// Sends an XML request; 0 and the answer, or the request's error.
int32_t sendXml(int32_t command, const std::string &xml, CloudAnswer *answer)
{
    return CloudRequest::send(command, xml.data(), xml.size(), int32_t(xml.size()), kMaxRequestBytes, kQuietRounds,
                              answer);
}

// An XML request whose answer is a mapped result.
int32_t mappedRequest(int32_t command, const char *root, const CloudXmlBody::Fields &fields)
{
    CloudAnswer answer;
    const int32_t r = sendXml(command, CloudXmlBody::message(root, fields), &answer);
    return r != CloudRequest::Done ? r : CloudRequest::resultOf(answer);
}

bool allSet(std::initializer_list<const void *> arguments)
{
    for (const void *a : arguments) {
        if (!a)
            return false;
    }
    return true;
}
} // namespace

extern "C" {

PENDREL_API int32_t TernCloudClient_Init(const char *host, int32_t port, int32_t unused)
{
    return CloudRequest::init(host, port, unused);
}

PENDREL_API int32_t TernCloudClient_GetDeviceByUserName(CloudDeviceInfo *devices, const char *userName,
                                                        const char *password)
{
    if (!allSet({devices, userName, password}))
        return CloudRequest::InvalidArgument;
    CloudAnswer answer;
    const int32_t r = sendXml(CmdLogin,
                              CloudXmlBody::message("LoginMessage", {{"UserName", userName}, {"Password", password}}),
                              &answer);
    // A failed exchange keeps its own error (a time-out is no wrong password).
    if (r != CloudRequest::Done)
        return r;
    return CloudAnswerReader::deviceList(answer, devices);
}

PENDREL_API int32_t TernCloudClient_GetDevicesState(const char *const *serials, int32_t count, uint8_t *states, int32_t,
                                                    int32_t)
{
    if (count < 0 || (count > 0 && !allSet({serials, states})))
        return CloudRequest::InvalidArgument;
    // A count, then each serial and "**", while the message with one byte to spare fits.
    std::string body(4, '\0');
    writeU32(reinterpret_cast<unsigned char *>(&body[0]), uint32_t(count));
    for (int32_t i = 0; i < count; ++i) {
        if (!serials[i] || std::strlen(serials[i]) > kMaxSerialLength)
            continue;
        const std::string entry = std::string(serials[i]) + kSerialEnd;
        if (kRequestFixedBytes + body.size() + entry.size() + 1 > kMaxStateListBytes)
            break;
        body += entry;
    }
    CloudAnswer answer;
    const int32_t r = CloudRequest::send(CmdDevicesState, body.data(), body.size(), 0, kMaxStateListBytes,
                                         kStateListQuietRounds, &answer);
    if (r != CloudRequest::Done)
        return r;
    return CloudAnswerReader::deviceStates(answer, serials, count, states);
}

PENDREL_API int32_t TernCloudClient_GetDeviceState(const char *serial, int32_t, int32_t)
{
    if (!serial)
        return CloudRequest::InvalidArgument;
    CloudAnswer answer;
    const int32_t r = CloudRequest::send(CmdDeviceState, serial, std::strlen(serial), 0, kMaxRequestBytes, kQuietRounds,
                                         &answer);
    if (r != CloudRequest::Done)
        return r;
    return CloudAnswerReader::deviceState(answer);
}

PENDREL_API int32_t TernCloudClient_UserRegister(const char *userName, const char *password, const char *email)
{
    if (!allSet({userName, password, email}))
        return CloudRequest::InvalidArgument;
    return mappedRequest(CmdRegister, "RegisterMessage",
                         {{"UserName", userName}, {"Password", password}, {"Email", email}});
}

PENDREL_API int32_t TernCloudClient_UserCheckValid(const char *userName)
{
    if (!userName)
        return CloudRequest::InvalidArgument;
    return mappedRequest(CmdCheckUser, "CheckUserMessage", {{"UserName", userName}});
}

PENDREL_API int32_t TernCloudClient_ChangePsw(const char *userName, const char *oldPassword, const char *newPassword)
{
    if (!allSet({userName, oldPassword, newPassword}))
        return CloudRequest::InvalidArgument;
    return mappedRequest(CmdChangePassword, "ChangePswMessage",
                         {{"UserName", userName}, {"OldPassword", oldPassword}, {"NewPassword", newPassword}});
}

PENDREL_API int32_t TernCloudClient_RestorePsw(const char *userName, const char *newPassword)
{
    if (!allSet({userName, newPassword}))
        return CloudRequest::InvalidArgument;
    return mappedRequest(CmdRestorePassword, "RestorePswMessage",
                         {{"UserName", userName}, {"NewPassword", newPassword}});
}

PENDREL_API int32_t TernCloudClient_AddDevice(CloudNewDevice device, const char *userName, const char *password)
{
    if (!allSet({userName, password}))
        return CloudRequest::InvalidArgument;
    return mappedRequest(CmdAddDevice, "AddDeviceMessage",
                         {{"UserName", userName},
                          {"Password", password},
                          {"Devmac", fieldText(device.Devmac)},
                          {"Devname", fieldText(device.Devname)},
                          {"Devip", fieldText(device.Devip)},
                          {"devPort", fieldText(device.devPort)},
                          {"loginName", fieldText(device.loginName)},
                          {"loginPsw", fieldText(device.loginPsw)}});
}

PENDREL_API int32_t TernCloudClient_ChangeDevInfo(const CloudDeviceInfo *device, const char *userName,
                                                  const char *password)
{
    if (!allSet({device, userName, password}))
        return CloudRequest::InvalidArgument;
    return mappedRequest(CmdChangeDevice, "ChangeDeviceMessage",
                         {{"UserName", userName},
                          {"Password", password},
                          {"Devmac", fieldText(device->DeviceID)},
                          {"Devname", fieldText(device->Alias)},
                          {"loginName", fieldText(device->LoginName)},
                          {"loginPsw", fieldText(device->LoginPsw)}});
}

PENDREL_API int32_t TernCloudClient_DeleteDevice(const char *serial, const char *userName, const char *password)
{
    if (!allSet({serial, userName, password}))
        return CloudRequest::InvalidArgument;
    return mappedRequest(CmdDeleteDevice, "DeleteDeviceMessage",
                         {{"UserName", userName}, {"Password", password}, {"Devmac", serial}});
}

PENDREL_API int32_t TernCloudClient_CopyDeviceInfo(const char *serial, const char *sourceUser, const char *destUser,
                                                   const char *deviceName)
{
    if (!allSet({serial, sourceUser, destUser, deviceName}))
        return CloudRequest::InvalidArgument;
    return mappedRequest(
        CmdCopyDevice, "CopyDevInfoMessage",
        {{"SrcUser", sourceUser}, {"DestUser", destUser}, {"Devmac", serial}, {"DevName", deviceName}});
}

PENDREL_API int32_t TernCloudClient_TestUpdate(CloudProgramUpdateInfo *program, CloudPicUpdateInfo *pictures,
                                               int32_t count)
{
    if (!program || count < 0 || count > kCloudMaxPictures || (count > 0 && !pictures))
        return CloudRequest::InvalidArgument;
    CloudAnswer answer;
    const int32_t r = sendXml(CmdUpdate, CloudXmlBody::updateMessage(*program, pictures, count), &answer);
    if (r != CloudRequest::Done)
        return r;
    return CloudAnswerReader::update(answer, program, pictures, count);
}

} // extern "C"
