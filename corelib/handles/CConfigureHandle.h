#pragma once
// The configuration request handle: turns the configuration, PTZ and upgrade exports into
// requests for the configuration model, and the model's notifications into client events of
// class 4 (on the pump thread). A settings read fills the caller's buffer on the model's thread
// before its event, so the buffer must stay valid until then; a settings save carries a copy of
// the caller's record taken at the call (ConfigRecordCopies). It also runs a firmware-upgrade
// batch, one device after the other.

#include <QMutex>
#include <QString>

#include <cstdint>
#include <deque>

#include "IPumpHandle.h"

class CConfigureHandle : public IPumpHandle
{
public:
    static CConfigureHandle *instance();

    void GetDeviceConfig(int32_t deviceId, int32_t channel, int32_t command, void *buffer, int32_t length,
                         int32_t extra);
    void SetDeviceConfig(int32_t deviceId, int32_t channel, int32_t command, const void *record, int32_t length);
    // The bit-rate table of a stream, from the caller's encode record; the caller's table
    // (its word 7) and the video format travel by value.
    void GetEncodeBitRate(int32_t deviceId, void *encode, int32_t channel, int32_t stream, const int32_t *table);
    void GetEncodeBitRateByFrame(int32_t deviceId, void *encode, int32_t channel, const void *videoFormat,
                                 int32_t stream);
    void GetChannelName(int32_t deviceId, void *buffer);
    void GetDecoderStatus(int32_t deviceId, void *buffer);
    void GetOemDeviceStatusInfo(int32_t deviceId);
    // Selectors: channel, function, value, extra.
    void ConfigByFunction(bool set, int32_t deviceId, const int32_t (&selectors)[4], void *buffer, const char *text);
    void SetFishEyeMode(int32_t deviceId, int32_t channel, int32_t mode);
    void DeviceLoggedOut(int32_t deviceId);
    void QueryDeviceLogInfo(int32_t deviceId, int32_t logType, int32_t subCode, int64_t begin, int64_t end);
    // False (nothing sent) when the path does not fit a request.
    bool StartDeviceUpgrade(int32_t deviceId, const char *path, int32_t option, int32_t mode);
    bool StartDeviceBatchUpgrade(const char *path, int32_t option, const int32_t *deviceIds, int32_t count);
    void continueBatchUpgrade();

    // Synchronous digital-channel settings (command 63) through the configuration library.
    int32_t GetDeviceConfigV2(int32_t deviceId, int32_t command, void *buffer);
    int32_t SetDeviceConfigV2(int32_t deviceId, int32_t command, void *buffer);

    void onReply(const LogicMessage &request, const LogicMessage &reply) override;
    void onNotify(const LogicMessage &msg) override;

private:
    CConfigureHandle() = default;

    QMutex m_batchMutex;
    std::deque<int32_t> m_batch;
    QString m_batchPath;
    int32_t m_batchOption = 0;
};
