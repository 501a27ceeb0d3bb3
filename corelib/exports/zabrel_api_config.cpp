/*
 * Passes configuration, upgrade, log and PTZ calls from the exported interface on to the library's
 * objects. Behind the gate, configuration requests go to the configuration handle, PTZ commands
 * are posted to the application thread, and the OEM status block is copied straight from the
 * configuration session. Many exports answer Success once a request is handed on, so that value
 * does not tell how the device answered.
 */
#include "zabrel_api_config.h"

#include "CApiGate.h"

#include <cstring>

#include "CAppThread.h"
#include "CClientCenter.h"
#include "CConfigureHandle.h"
#include "CDataCenter.h"
#include "CDeviceConfigSession.h"
#include "CWndInfo.h"
#include "DeviceConfigCommands.h"
#include "PtzRequest.h"

namespace {
CConfigureHandle *handle()
{
    return CConfigureHandle::instance();
}
constexpr int32_t kWifiSearchSize = 4484;
} // namespace

int32_t Zabrel_Client_GetDeviceConfig(int32_t deviceId, int32_t channel, int32_t command, void *buffer, int32_t length,
                                      int32_t flag)
{
    // The macro leaves an object that lives until the function returns; this is what makes
    // shut-down wait for the call.
    KV_API_ENTER(ZabrelClient_Failure);
    handle()->GetDeviceConfig(deviceId, channel, command, buffer, length, flag);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_SetDeviceConfig(int32_t deviceId, int32_t channel, int32_t command, const void *buffer,
                                      int32_t length)
{
    KV_API_ENTER(ZabrelClient_Failure);
    handle()->SetDeviceConfig(deviceId, channel, command, buffer, length);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_GetDeviceConfig_V2(int32_t deviceId, int32_t, int32_t command, void *buffer, int32_t, int32_t)
{
    KV_API_ENTER(ZabrelClient_Failure);
    // Unlike the first form, this one passes the handle's own result back. Channel and length are
    // not handed on, so the buffer must be large enough for the command's record.
    return handle()->GetDeviceConfigV2(deviceId, command, buffer);
}

int32_t Zabrel_Client_SetDeviceConfig_V2(int32_t deviceId, int32_t, int32_t command, void *buffer, int32_t)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return handle()->SetDeviceConfigV2(deviceId, command, buffer);
}

int32_t Zabrel_Client_GetDeviceEncodeConfigBitRateValue(int32_t deviceId, int32_t, void *encode, int32_t channel,
                                                        int32_t stream, const int32_t *table)
{
    KV_API_ENTER(ZabrelClient_Failure);
    handle()->GetEncodeBitRate(deviceId, encode, channel, stream, table);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(int32_t deviceId, int32_t, void *encode,
                                                                      int32_t channel, const void *videoFormat,
                                                                      int32_t stream, int32_t)
{
    KV_API_ENTER(ZabrelClient_Failure);
    // The video format takes the place of the value table that the call before passes on.
    handle()->GetEncodeBitRateByFrame(deviceId, encode, channel, videoFormat, stream);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_SearchWifiDevices(int32_t deviceId, int32_t channel, void *buffer)
{
    KV_API_ENTER(ZabrelClient_Failure);
    // A Wi-Fi search runs as a configuration read with a fixed command. The size is fixed too, so
    // the buffer must hold 4484 bytes.
    handle()->GetDeviceConfig(deviceId, channel, DeviceConfig_WifiSearch, buffer, kWifiSearchSize, 0);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_GetChannelName(int32_t deviceId, void *buffer)
{
    KV_API_ENTER(ZabrelClient_Failure);
    handle()->GetChannelName(deviceId, buffer);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_GetDecoderStatus(int32_t deviceId, void *buffer)
{
    KV_API_ENTER(ZabrelClient_Failure);
    handle()->GetDecoderStatus(deviceId, buffer);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_GetOemDeviceStatusInfo(int32_t deviceId)
{
    KV_API_ENTER(ZabrelClient_Failure);
    handle()->GetOemDeviceStatusInfo(deviceId);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_GetOemDeviceStatusBlock(int32_t deviceId, void *buffer, int32_t length)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (!buffer || length < 1)
        return ZabrelClient_InvalidParam;
    const QByteArray block = CDeviceConfigSession::oemStatus(uint32_t(deviceId));
    // Copies no more than either side holds: a 100-byte block gives 64 for a length of 64 and 100
    // for a length of 256. An empty block gives 0 and leaves the buffer as it was.
    const int32_t n = qMin(length, int32_t(block.size()));
    std::memcpy(buffer, block.constData(), size_t(n));
    return n;
}

int32_t Zabrel_Client_GetDeviceConfigByFunction(int32_t deviceId, int32_t channel, int32_t function, void *buffer,
                                                int32_t subCode, int32_t size, const char *text)
{
    KV_API_ENTER(ZabrelClient_Failure);
    // False selects reading. The braced values are all int32_t in the order channel, function,
    // sub-code, size, which is not the order of this export's parameters; a swap would still
    // compile.
    handle()->ConfigByFunction(false, deviceId, {channel, function, subCode, size}, buffer, text);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_SetDeviceConfigByFunction(int32_t deviceId, int32_t channel, int32_t function, void *buffer,
                                                int32_t subCode, int32_t size, const char *text)
{
    KV_API_ENTER(ZabrelClient_Failure);
    // True selects writing; the values are ordered as in the read above.
    handle()->ConfigByFunction(true, deviceId, {channel, function, subCode, size}, buffer, text);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_SetFishEyeMode(int32_t deviceId, int32_t channel, int32_t mode)
{
    KV_API_ENTER(ZabrelClient_Failure);
    if (mode < 0 || mode > 4)
        return ZabrelClient_InvalidParam; // the device's fish-eye record knows modes 0 to 4 only
    handle()->SetFishEyeMode(deviceId, channel, mode);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_SendPTZCommand(int32_t window, int32_t command, int32_t speed, int32_t value)
{
    KV_API_ENTER(ZabrelClient_Failure);
    // Nothing is sent for a negative index, an unknown window or one that does not play live
    // video, yet the answer is Success in these cases too.
    if (window < 0)
        return ZabrelClient_Success;
    const CWndInfo *wnd = CClientCenter::instance()->wndByIndex(window);
    if (!wnd || wnd->PlayKind() != WndKind_Live)
        return ZabrelClient_Success;
    // A command for which ptzRequest gives no message is dropped.
    if (auto msg = ptzRequest(wnd->DeviceID(), wnd->Channel(), command, speed, value))
        CAppThread::post(*msg);
    return ZabrelClient_Success;
}

int32_t Zabrel_Client_StartDeviceUpgrade(int32_t deviceId, const char *path, int32_t option, int32_t mode)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return handle()->StartDeviceUpgrade(deviceId, path, option, mode) ? ZabrelClient_Success : ZabrelClient_NotDone;
}

int32_t Zabrel_Client_StartDeviceBatchUpgrade(const char *path, int32_t option, const int32_t *deviceIds, int32_t count)
{
    KV_API_ENTER(ZabrelClient_Failure);
    // deviceIds must point to count ids; one answer covers the whole batch.
    return handle()->StartDeviceBatchUpgrade(path, option, deviceIds, count) ? ZabrelClient_Success
                                                                             : ZabrelClient_NotDone;
}

int32_t Zabrel_Client_GetAlarmArmConfig(int32_t, int32_t, int32_t, int32_t)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return ZabrelClient_NotDone;
}

int32_t Zabrel_Client_SetAlarmArmConfig(int32_t, int32_t, int32_t, int32_t)
{
    KV_API_ENTER(ZabrelClient_Failure);
    return ZabrelClient_NotDone;
}

int32_t Zabrel_Client_QueryDeviceLogInfo(QString deviceName, int32_t logType, int32_t subCode, int32_t, int64_t begin,
                                         int64_t end)
{
    KV_API_ENTER(ZabrelClient_Failure);
    // The log query wants an id, so the name is looked up first; an unknown name sends no query
    // and still gives SuccessZero.
    const Zabrel_DeviceInfo *device = CDataCenter::instance()->findDeviceByName(deviceName.toUtf8());
    if (device)
        handle()->QueryDeviceLogInfo(int32_t(device->ID), logType, subCode, begin, end);
    return ZabrelClient_SuccessZero;
}
