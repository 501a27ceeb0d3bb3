#include "CConfigureHandle.h"

#include <cstring>
#include <vector>

#include "CAppThread.h"
#include "CClientCenter.h"
#include "CConfigureMdl.h"
#include "ConfigRecordCopies.h"
#include "ConfigureMessages.h"
#include "DeviceConfigCommands.h"
#include "Obrin.h"
#include "ObrinRecords.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {

constexpr int kRecordByte = LogicMessage::TextWord * 4;
constexpr int kTextRoom = LogicMessage::ByteSize - kRecordByte;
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

void CConfigureHandle::GetDeviceConfig(int32_t deviceId, int32_t channel, int32_t command, void *buffer, int32_t length,
                                       int32_t extra)
{
    LogicMessage msg = request(LOT_Request_GetConfig, deviceId);
    ConfigRequest{channel, command, length, extra}.packInto(msg);
    msg.bufferAddress = addressOf(buffer);
    CAppThread::post(msg);
}

void CConfigureHandle::SetDeviceConfig(int32_t deviceId, int32_t channel, int32_t command, const void *record,
                                       int32_t length)
{
    LogicMessage msg = request(LOT_Request_SetConfig, deviceId);
    ConfigRequest{channel, command, length, 0}.packInto(msg);
    // The model sends a copy taken now, so the caller's buffer is free once this returns.
    msg.bufferAddress = ConfigRecordCopies::keep(record, length);
    CAppThread::post(msg);
}

void CConfigureHandle::GetEncodeBitRate(int32_t deviceId, void *encode, int32_t channel, int32_t stream,
                                        const int32_t *table)
{
    LogicMessage msg = request(LOT_Request_GetEncodeBitRate, deviceId);
    BitRateRequest{channel, DeviceConfig_BitRateTable, stream}.packInto(msg);
    msg.bufferAddress = addressOf(encode);
    if (table)
        std::memcpy(msg.bytes() + kRecordByte, table, kBitRateWords * sizeof(int32_t));
    CAppThread::post(msg);
}

void CConfigureHandle::GetEncodeBitRateByFrame(int32_t deviceId, void *encode, int32_t channel, const void *videoFormat,
                                               int32_t stream)
{
    LogicMessage msg = request(LOT_Request_GetEncodeBitRateByFrame, deviceId);
    BitRateRequest{channel, DeviceConfig_BitRateAfterFrameChange, stream}.packInto(msg);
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
    FunctionConfigRequest{selectors[0], selectors[1], selectors[2], selectors[3]}.packInto(msg);
    msg.bufferAddress = addressOf(buffer);
    if (text)
        msg.setText(kRecordByte, text, kTextRoom);
    CAppThread::post(msg);
}

void CConfigureHandle::SetFishEyeMode(int32_t deviceId, int32_t channel, int32_t mode)
{
    LogicMessage msg = request(LOT_Request_FishEyeMode, deviceId);
    FishEyeModeRequest{channel, mode}.packInto(msg);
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
    DeviceLogQuery{logType, subCode}.packInto(msg);
    msg.beginTime = begin;
    msg.endTime = end;
    CAppThread::post(msg);
}

bool CConfigureHandle::StartDeviceUpgrade(int32_t deviceId, const char *path, int32_t option, int32_t mode)
{
    if (!fitsText(path))
        return false;
    LogicMessage msg = request(LOT_Request_StartUpgrade, deviceId);
    UpgradeRequest{option, mode}.packInto(msg);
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
    CClientCenter::instance()->notifyClient(ClientEvent_Configure, ConfigureEvent_Upgrade, -1, kBatchMode, 0,
                                            reinterpret_cast<intptr_t>(kEmpty), 0, -1);
}

int32_t CConfigureHandle::GetDeviceConfigV2(int32_t deviceId, int32_t command, void *buffer)
{
    if (!buffer || command != DeviceConfig_DigitalChannels)
        return -1;
    CConfigureMdl::ensureSession(uint32_t(deviceId));
    std::vector<uint8_t> scratch(size_t(obrin::kRecords[obrin::General].size), 0);
    Obrin_GetGeneralConfigInfo(scratch.data(), long(deviceId));
    return Obrin_GetDigChannelInfo(buffer, long(deviceId));
}

int32_t CConfigureHandle::SetDeviceConfigV2(int32_t deviceId, int32_t command, void *buffer)
{
    if (!buffer || command != DeviceConfig_DigitalChannels)
        return -1;
    CConfigureMdl::ensureSession(uint32_t(deviceId));
    return Obrin_SaveDigChannelInfo(buffer, long(deviceId));
}

void CConfigureHandle::onReply(const LogicMessage &, const LogicMessage &)
{
}

void CConfigureHandle::onNotify(const LogicMessage &msg)
{
    const intptr_t buffer = intptr_t(msg.bufferAddress);
    CClientCenter *center = CClientCenter::instance();
    const int32_t device = msg.deviceId();
    switch (msg.code()) {
    case LOT_Notify_GetConfig: {
        const ConfigReadNote n = ConfigReadNote::from(msg);
        center->notifyClient(ClientEvent_Configure, ConfigureEvent_Read, device, n.channel, n.command, buffer, n.length,
                             n.result);
        break;
    }
    case LOT_Notify_SetConfig: {
        const ConfigSavedNote n = ConfigSavedNote::from(msg);
        center->notifyClient(ClientEvent_Configure, ConfigureEvent_Saved, device, n.channel, n.command, n.result, 0, 0);
        break;
    }
    case LOT_Notify_EncodeValueTable: {
        const EncodeRatesNote n = EncodeRatesNote::from(msg);
        center->notifyClient(ClientEvent_Configure, ConfigureEvent_EncodeBitRates, device, n.channel, n.command,
                             recordAddress(msg), 0, n.stream);
        break;
    }
    case LOT_Notify_BitRateTable: {
        const BitRateTableNote n = BitRateTableNote::from(msg);
        center->notifyClient(ClientEvent_Configure, ConfigureEvent_BitRateTable, device, n.channel, n.stream,
                             recordAddress(msg), 0, n.result);
        break;
    }
    case LOT_Notify_ChannelNames:
        center->notifyClient(ClientEvent_Configure, ConfigureEvent_ChannelNames, device, 0,
                             ConfigResultNote::from(msg).result, buffer, 0, 0);
        break;
    case LOT_Notify_DecoderStatus:
        center->notifyClient(ClientEvent_Configure, ConfigureEvent_DecoderStatus, device, 0,
                             ConfigResultNote::from(msg).result, buffer, 0, 0);
        break;
    case LOT_Notify_FishEyeCap: {
        const FishEyeCapNote n = FishEyeCapNote::from(msg);
        center->notifyClient(ClientEvent_Configure, ConfigureEvent_FishEye, device, n.mode, n.capabilityResult, 0, 0,
                             n.fishEye);
        break;
    }
    case LOT_Notify_FishEyeModeUnread:
        center->notifyClient(ClientEvent_Configure, ConfigureEvent_FishEyeModeUnread, device,
                             FishEyeUnreadNote::from(msg).channel, 0, 0, 0, 0);
        break;
    case LOT_Notify_OemStatus:
        center->notifyClient(ClientEvent_Configure, ConfigureEvent_StatusRecord, device, -1,
                             ConfigResultNote::from(msg).result, 0, 0, 0);
        break;
    case LOT_Notify_GetFunctionConfig:
    case LOT_Notify_SetFunctionConfig: {
        const FunctionConfigNote n = FunctionConfigNote::from(msg);
        const int32_t code = msg.code() == LOT_Notify_GetFunctionConfig ? ConfigureEvent_FunctionRead
                                                                        : ConfigureEvent_FunctionSaved;
        center->notifyClient(ClientEvent_Configure, code, device, n.channel, n.function, 0, 0, n.result);
        break;
    }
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
