#include "CConfigureHandle.h"

#include <cstring>
#include <vector>

#include "CAppThread.h"
#include "CClientCenter.h"
#include "CConfigureMdl.h"
#include "ConfigRecordCopies.h"
#include "DeviceConfigCommands.h"
#include "Obrin.h"
#include "ObrinRecords.h"

namespace {

constexpr int kRecordByte = LogicMessage::TextWord * 4;
constexpr int kTextRoom = LogicMessage::ByteSize - kRecordByte;
constexpr int32_t kDigitalChannels = 63;
constexpr int32_t kBatchMode = 2;

LogicMessage request(int32_t code, int32_t deviceId)
{
    LogicMessage msg;
    msg.setCode(code);
    msg.setKind(LogicKind_Request);
    msg.w[LogicMessage::W_DeviceId] = deviceId;
    return msg;
}

uintptr_t addressOf(const void *p)
{
    return reinterpret_cast<uintptr_t>(p);
}

bool fitsText(const char *text)
{
    return text && std::strlen(text) < size_t(kTextRoom);
}

intptr_t recordAddress(const LogicMessage &msg)
{
    return reinterpret_cast<intptr_t>(msg.bytes() + kRecordByte);
}

} // namespace

CConfigureHandle *CConfigureHandle::instance()
{
    static CConfigureHandle handle;
    return &handle;
}

void CConfigureHandle::GetDeviceConfig(int32_t deviceId, int32_t channel, int32_t command, void *buffer,
                                       int32_t length, int32_t extra)
{
    LogicMessage msg = request(LOT_Request_GetConfig, deviceId);
    msg.w[4] = channel;
    msg.w[5] = command;
    msg.w[6] = length;
    msg.w[7] = extra;
    msg.bufferAddress = addressOf(buffer);
    CAppThread::post(msg);
}

void CConfigureHandle::SetDeviceConfig(int32_t deviceId, int32_t channel, int32_t command, const void *record,
                                       int32_t length)
{
    LogicMessage msg = request(LOT_Request_SetConfig, deviceId);
    msg.w[4] = channel;
    msg.w[5] = command;
    msg.w[6] = length;
    // The model sends a copy taken now, so the caller's buffer is free once this returns.
    msg.bufferAddress = ConfigRecordCopies::keep(record, length);
    CAppThread::post(msg);
}

void CConfigureHandle::GetEncodeBitRate(int32_t deviceId, void *encode, int32_t channel, int32_t stream,
                                        const int32_t *table)
{
    LogicMessage msg = request(LOT_Request_GetEncodeBitRate, deviceId);
    msg.w[4] = channel;
    msg.w[5] = DeviceConfig_BitRateTable;
    msg.w[6] = stream;
    msg.bufferAddress = addressOf(encode);
    if (table)
        std::memcpy(msg.bytes() + kRecordByte, table, kBitRateWords * sizeof(int32_t));
    CAppThread::post(msg);
}

void CConfigureHandle::GetEncodeBitRateByFrame(int32_t deviceId, void *encode, int32_t channel,
                                               const void *videoFormat, int32_t stream)
{
    LogicMessage msg = request(LOT_Request_GetEncodeBitRateByFrame, deviceId);
    msg.w[4] = channel;
    msg.w[5] = DeviceConfig_BitRateAfterFrameChange;
    msg.w[6] = stream;
    msg.bufferAddress = addressOf(encode);
    if (videoFormat)
        std::memcpy(msg.bytes() + kRecordByte, videoFormat, sizeof(SDK_VIDEO_FORMAT));
    CAppThread::post(msg);
}

void CConfigureHandle::GetChannelName(int32_t deviceId, void *buffer)
{
    LogicMessage msg = request(LOT_Request_GetChannelNames, deviceId);
    msg.bufferAddress = addressOf(buffer);
    CAppThread::post(msg);
}

void CConfigureHandle::GetDecoderStatus(int32_t deviceId, void *buffer)
{
    LogicMessage msg = request(LOT_Request_GetDecoderStatus, deviceId);
    msg.bufferAddress = addressOf(buffer);
    CAppThread::post(msg);
}

void CConfigureHandle::GetOemDeviceStatusInfo(int32_t deviceId)
{
    LogicMessage msg = request(LOT_Request_GetOemStatus, deviceId);
    CAppThread::post(msg);
}

void CConfigureHandle::ConfigByFunction(bool set, int32_t deviceId, const int32_t (&selectors)[4], void *buffer,
                                        const char *text)
{
    LogicMessage msg = request(set ? LOT_Request_SetFunctionConfig : LOT_Request_GetFunctionConfig, deviceId);
    for (int i = 0; i < 4; ++i)
        msg.w[4 + i] = selectors[i];
    msg.bufferAddress = addressOf(buffer);
    if (text)
        msg.setText(kRecordByte, text, kTextRoom);
    CAppThread::post(msg);
}

void CConfigureHandle::SetFishEyeMode(int32_t deviceId, int32_t channel, int32_t mode)
{
    LogicMessage msg = request(LOT_Request_FishEyeMode, deviceId);
    msg.w[4] = channel;
    msg.w[5] = mode;
    CAppThread::post(msg);
}

void CConfigureHandle::DeviceLoggedOut(int32_t deviceId)
{
    LogicMessage msg = request(LOT_Request_ConfigFollowUp, deviceId);
    CAppThread::post(msg);
}

void CConfigureHandle::QueryDeviceLogInfo(int32_t deviceId, int32_t logType, int32_t subCode, int64_t begin,
                                          int64_t end)
{
    LogicMessage msg = request(LOT_Request_QueryDeviceLog, deviceId);
    msg.w[5] = logType;
    msg.w[6] = subCode;
    msg.beginTime = begin;
    msg.endTime = end;
    CAppThread::post(msg);
}

bool CConfigureHandle::StartDeviceUpgrade(int32_t deviceId, const char *path, int32_t option, int32_t mode)
{
    if (!fitsText(path))
        return false;
    LogicMessage msg = request(LOT_Request_StartUpgrade, deviceId);
    msg.w[4] = option;
    msg.w[5] = mode;
    msg.setText(kRecordByte, path, kTextRoom);
    CAppThread::post(msg);
    return true;
}

bool CConfigureHandle::StartDeviceBatchUpgrade(const char *path, int32_t option, const int32_t *deviceIds,
                                               int32_t count)
{
    if (!fitsText(path) || !deviceIds || count < 1)
        return false;
    int32_t first;
    {
        QMutexLocker lock(&m_batchMutex);
        m_batch.assign(deviceIds, deviceIds + count);
        first = m_batch.front();
        m_batch.pop_front();
        m_batchPath = QString::fromUtf8(path);
        m_batchOption = option;
    }
    return StartDeviceUpgrade(first, path, option, kBatchMode);
}

void CConfigureHandle::continueBatchUpgrade()
{
    int32_t next = 0;
    QByteArray path;
    int32_t option = 0;
    {
        QMutexLocker lock(&m_batchMutex);
        if (!m_batch.empty()) {
            next = m_batch.front();
            m_batch.pop_front();
            path = m_batchPath.toUtf8();
            option = m_batchOption;
        }
    }
    if (next != 0) {
        StartDeviceUpgrade(next, path.constData(), option, kBatchMode);
        return;
    }
    static const char kEmpty[] = "";
    CClientCenter::instance()->notifyClient(4, 10, -1, kBatchMode, 0, reinterpret_cast<intptr_t>(kEmpty), 0, -1);
}

int32_t CConfigureHandle::GetDeviceConfigV2(int32_t deviceId, int32_t command, void *buffer)
{
    if (!buffer || command != kDigitalChannels)
        return -1;
    CConfigureMdl::ensureSession(uint32_t(deviceId));
    std::vector<uint8_t> scratch(size_t(obrin::kRecords[obrin::General].size), 0);
    Obrin_GetGeneralConfigInfo(scratch.data(), long(deviceId));
    return Obrin_GetDigChannelInfo(buffer, long(deviceId));
}

int32_t CConfigureHandle::SetDeviceConfigV2(int32_t deviceId, int32_t command, void *buffer)
{
    if (!buffer || command != kDigitalChannels)
        return -1;
    CConfigureMdl::ensureSession(uint32_t(deviceId));
    return Obrin_SaveDigChannelInfo(buffer, long(deviceId));
}

void CConfigureHandle::onReply(const LogicMessage &, const LogicMessage &)
{
}

void CConfigureHandle::onNotify(const LogicMessage &msg)
{
    const int32_t *w = msg.w;
    const intptr_t buffer = intptr_t(msg.bufferAddress);
    CClientCenter *center = CClientCenter::instance();
    const int32_t device = msg.deviceId();
    switch (msg.code()) {
    case LOT_Notify_GetConfig:
        center->notifyClient(4, 0, device, w[4], w[5], buffer, w[6], w[7]);
        break;
    case LOT_Notify_SetConfig:
        center->notifyClient(4, 1, device, w[4], w[5], w[6], 0, 0);
        break;
    case LOT_Notify_EncodeValueTable:
        center->notifyClient(4, 2, device, w[4], w[5], recordAddress(msg), 0, w[6]);
        break;
    case LOT_Notify_BitRateTable:
        center->notifyClient(4, 3, device, w[4], w[5], recordAddress(msg), 0, w[6]);
        break;
    case LOT_Notify_ChannelNames:
        center->notifyClient(4, 4, device, 0, w[4], buffer, 0, 0);
        break;
    case LOT_Notify_DecoderStatus:
        center->notifyClient(4, 5, device, 0, w[4], buffer, 0, 0);
        break;
    case LOT_Notify_FishEyeCap:
        center->notifyClient(4, 6, device, w[6], w[4], 0, 0, w[5]);
        break;
    case LOT_Notify_FishEyeModeUnread:
        center->notifyClient(4, 11, device, w[4], 0, 0, 0, 0);
        break;
    case LOT_Notify_OemStatus:
        center->notifyClient(4, 7, device, -1, w[4], 0, 0, 0);
        break;
    case LOT_Notify_GetFunctionConfig:
        center->notifyClient(4, 8, device, w[4], w[5], 0, 0, w[6]);
        break;
    case LOT_Notify_SetFunctionConfig:
        center->notifyClient(4, 9, device, w[4], w[5], 0, 0, w[6]);
        break;
    case LOT_Notify_ConfigFollowUp:
        DeviceLoggedOut(device);
        break;
    case LOT_Notify_UpdateDeviceUpgradeProgress:
        continueBatchUpgrade(); // the pump hands over only the end of a batch step
        break;
    default:
        break;
    }
}
