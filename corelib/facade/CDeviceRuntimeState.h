#pragma once
// State of the devices that exists only while the library runs: connection status, the video
// state and recording flag of each channel, and one configuration block per device. Each map
// has its own lock, held only inside one operation.

#include <cstdint>

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QString>

#include "DeviceLinkStatus.h"

class CDeviceRuntimeState
{
public:
    // The process-wide object; the device log-in model empties it at every start of the library.
    static CDeviceRuntimeState *instance();

    static constexpr int kConfigBlockSize = 2304;

    struct ChannelState
    {
        int32_t open = 0;   // 1 while the channel's live video is open
        int32_t stream = 0; // the open stream, 0 when closed
    };

    static QString channelKey(uint32_t deviceId, int32_t channel);

    DeviceLinkStatus deviceStatus(uint32_t deviceId) const;
    void setDeviceStatus(uint32_t deviceId, DeviceLinkStatus status);
    void clearDeviceStatus(uint32_t deviceId);

    bool channelState(uint32_t deviceId, int32_t channel, ChannelState *out) const;
    void setChannelVideoState(uint32_t deviceId, int32_t channel, int32_t open, int32_t stream);
    // Every channel key of the device ("id:") gets the pair; other devices' keys stay.
    void setAllChannelStates(uint32_t deviceId, int32_t open, int32_t stream);

    uint8_t channelRecordingFlag(const QString &key) const;
    int setChannelRecordingFlag(const QString &key, uint8_t flag);

    // Replaces the device's block; a shorter block is padded with zeros, a longer one cut.
    int storeChannelConfig(uint32_t deviceId, const void *block, int length = kConfigBlockSize);
    QByteArray channelConfig(uint32_t deviceId) const;

    // Drops everything kept for a removed device.
    void purgeDevice(uint32_t deviceId);
    // Empties every map.
    void clear();

private:
    mutable QMutex m_statusMutex;
    QMap<uint32_t, DeviceLinkStatus> m_status;
    mutable QMutex m_channelMutex;
    QMap<QString, ChannelState> m_channels;
    mutable QMutex m_recordingMutex;
    QMap<QString, uint8_t> m_recording;
    mutable QMutex m_configMutex;
    QMap<uint32_t, QByteArray> m_configs;
};
