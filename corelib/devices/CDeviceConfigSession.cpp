#include "CDeviceConfigSession.h"

#include <QMutex>

#include <cstring>
#include <map>

#include "CDeviceInfoManager.h"
#include "DeviceConfigCommands.h"
#include "DeviceRecordSource.h"
#include "ISocketInterFace.h"
#include "SdkErrorTranslation.h"
#include "ZabrelClientError.h"

namespace {

constexpr int32_t kChannelNameSize = 4096;
// Device commands of the raw requests.
constexpr int32_t kDeviceDdnsStatus = 266;
constexpr int32_t kDeviceDdnsApply = 229;
constexpr int32_t kDdnsApplyAt = 324;
constexpr int32_t kDdnsApplyLength = 1680;

int32_t translated(int32_t result)
{
    return translateSdkError(result, SdkKindMaker);
}

// The device's record and connection, for the raw requests.
ISocketInterFace *connectionOf(uint32_t deviceId, Zabrel_DeviceInfo &device)
{
    if (!deviceRecord(deviceId, &device))
        return nullptr;
    return ISocketInterFace::getConnection(int32_t(device.DeviceType), int32_t(device.Vendor));
}

} // namespace

void CDeviceConfigSession::storeOemStatus(uint32_t deviceId, const uint8_t *block, int length)
{
    CDeviceInfoManager::withDeviceLocked(deviceId, [&](Zabrel_DeviceInfo &d) {
        if (!d.SystemInfo)
            d.SystemInfo = new unsigned char[kOemStatusBytes]();
        std::memcpy(d.SystemInfo, block, size_t(qBound(0, length, kOemStatusBytes)));
        return true;
    });
}

QByteArray CDeviceConfigSession::oemStatus(uint32_t deviceId)
{
    QByteArray copy;
    CDeviceInfoManager::withDeviceLocked(deviceId, [&](Zabrel_DeviceInfo &d) {
        if (d.SystemInfo)
            copy = QByteArray(reinterpret_cast<const char *>(d.SystemInfo), kOemStatusBytes);
        return true;
    });
    return copy;
}

CDeviceConfigSession::CDeviceConfigSession(const QString &key, uint32_t deviceId)
    : CSessionBase(key, deviceId, -1, -1)
{
    m_context.deviceId = deviceId;
    Obrin_init(&deviceConfigGet, &deviceConfigSet, &m_context, long(deviceId));
}

CDeviceConfigSession::~CDeviceConfigSession()
{
    Obrin_UnInit(long(m_context.deviceId));
}

int32_t CDeviceConfigSession::getConfig(int32_t command, uint8_t *record, int32_t channel, int32_t extra)
{
    if (!record)
        return -1;
    const DeviceConfigGroup *group = deviceConfigGroup(command);
    if (!group || !group->get)
        return 0;
    const int32_t result = group->get(long(deviceId()), record, channel, extra);
    return result == kConfigGetSkipped ? result : translated(result);
}

int32_t CDeviceConfigSession::saveConfig(int32_t command, const uint8_t *record, int32_t channel)
{
    if (!record)
        return -1;
    const DeviceConfigGroup *group = deviceConfigGroup(command);
    if (!group || !group->save)
        return ZabrelClient_NotSupported;
    return translated(group->save(long(deviceId()), record, channel));
}

int32_t CDeviceConfigSession::GetSystemFunction(void *record)
{
    if (!record)
        return -1;
    return translated(Obrin_GetSystemFunction(record, long(deviceId())));
}

int32_t CDeviceConfigSession::GetChannelName(void *record)
{
    if (!record)
        return -1;
    std::memset(record, 0, kChannelNameSize);
    return translated(Obrin_GetChannelName(record, long(deviceId())));
}

int32_t CDeviceConfigSession::GetDecorderChannelState(void *record)
{
    if (!record)
        return -1;
    return translated(Obrin_GetDecorderChannelState(record, long(deviceId())));
}

int32_t CDeviceConfigSession::GetPlateCheckAlarmConfigInfo(void *record, int32_t channel)
{
    if (!record)
        return -1;
    return translated(Obrin_GetPlateCheckAlarmConfigInfo(record, channel, long(deviceId())));
}

int32_t CDeviceConfigSession::SavePlateCheckAlarmConfigInfo(void *record, int32_t channel)
{
    if (!record)
        return -1;
    return translated(Obrin_SavePlateCheckAlarmConfigInfo(record, channel, long(deviceId())));
}

int32_t CDeviceConfigSession::GetCodeStreamValue(void *encode, int32_t channel, int32_t stream, int32_t *table)
{
    if (!encode || !table)
        return -1;
    return Obrin_GetCodeStreamValue(encode, channel, stream, table, long(deviceId()));
}

int32_t CDeviceConfigSession::FrameChange(void *encode, int32_t channel, const SDK_VIDEO_FORMAT &format, int32_t stream,
                                          int32_t *table)
{
    if (!encode || !table)
        return -1;
    return Obrin_FrameChange(encode, channel, format, stream, table, long(deviceId()));
}

int32_t CDeviceConfigSession::getDdnsStatus(void *buffer, int32_t length)
{
    Zabrel_DeviceInfo device;
    ISocketInterFace *connection = buffer && length > 0 ? connectionOf(deviceId(), device) : nullptr;
    if (!connection)
        return 0;
    int32_t returned = 0;
    const int32_t r = connection->GetDevConfig(device.LoginID, int32_t(device.ID), kDeviceDdnsStatus, -1, buffer,
                                               length, &returned, false);
    // A short answer is a failed read: the page must not show or keep a zero tail.
    return r > 0 && returned >= length ? 1 : 0;
}

int32_t CDeviceConfigSession::applyDdns(const uint8_t *record, int32_t *rawOut)
{
    Zabrel_DeviceInfo device;
    ISocketInterFace *connection = record ? connectionOf(deviceId(), device) : nullptr;
    if (!connection)
        return ZabrelClient_NotSupported;
    const int32_t raw = connection->SetDevConfig(device.LoginID, int32_t(device.ID), kDeviceDdnsApply, -1,
                                                 record + kDdnsApplyAt, kDdnsApplyLength, true);
    if (rawOut)
        *rawOut = raw;
    return raw > 0 ? 1 : 0;
}

int32_t CDeviceConfigSession::rawWrite(const void *buffer, int32_t length, int32_t channel)
{
    Zabrel_DeviceInfo device;
    ISocketInterFace *connection = buffer && length > 0 ? connectionOf(deviceId(), device) : nullptr;
    if (!connection)
        return ZabrelClient_NotSupported;
    return connection->SetDevConfig(device.LoginID, int32_t(device.ID), DeviceConfig_RawWrite, channel, buffer, length,
                                    false);
}
