#include "CDeviceRuntimeState.h"

#include <QMutexLocker>

namespace {

template <typename Map> void eraseKeysWithPrefix(Map &map, const QString &prefix)
{
    for (auto it = map.begin(); it != map.end();)
        it = it.key().startsWith(prefix) ? map.erase(it) : std::next(it);
}

} // namespace

CDeviceRuntimeState *CDeviceRuntimeState::instance()
{
    static CDeviceRuntimeState object;
    return &object;
}

QString CDeviceRuntimeState::channelKey(uint32_t deviceId, int32_t channel)
{
    return QStringLiteral("%1:%2").arg(deviceId).arg(channel);
}

DeviceLinkStatus CDeviceRuntimeState::deviceStatus(uint32_t deviceId) const
{
    QMutexLocker lock(&m_statusMutex);
    return m_status.value(deviceId, Idle);
}

void CDeviceRuntimeState::setDeviceStatus(uint32_t deviceId, DeviceLinkStatus status)
{
    QMutexLocker lock(&m_statusMutex);
    m_status.insert(deviceId, status);
}

void CDeviceRuntimeState::clearDeviceStatus(uint32_t deviceId)
{
    QMutexLocker lock(&m_statusMutex);
    m_status.remove(deviceId);
}

bool CDeviceRuntimeState::channelState(uint32_t deviceId, int32_t channel, ChannelState *out) const
{
    QMutexLocker lock(&m_channelMutex);
    auto it = m_channels.constFind(channelKey(deviceId, channel));
    if (it == m_channels.constEnd())
        return false;
    if (out)
        *out = it.value();
    return true;
}

void CDeviceRuntimeState::setChannelVideoState(uint32_t deviceId, int32_t channel, int32_t open, int32_t stream)
{
    QMutexLocker lock(&m_channelMutex);
    m_channels.insert(channelKey(deviceId, channel), ChannelState{open, stream});
}

void CDeviceRuntimeState::setAllChannelStates(uint32_t deviceId, int32_t open, int32_t stream)
{
    const QString prefix = QString::number(deviceId) + QLatin1Char(':');
    QMutexLocker lock(&m_channelMutex);
    for (auto it = m_channels.begin(); it != m_channels.end(); ++it)
        if (it.key().startsWith(prefix))
            it.value() = ChannelState{open, stream};
}

uint8_t CDeviceRuntimeState::channelRecordingFlag(const QString &key) const
{
    QMutexLocker lock(&m_recordingMutex);
    return m_recording.value(key, 0);
}

int CDeviceRuntimeState::setChannelRecordingFlag(const QString &key, uint8_t flag)
{
    QMutexLocker lock(&m_recordingMutex);
    m_recording.insert(key, flag);
    return 0;
}

int CDeviceRuntimeState::storeChannelConfig(uint32_t deviceId, const void *block, int length)
{
    QByteArray copy(kConfigBlockSize, '\0');
    if (block && length > 0)
        memcpy(copy.data(), block, size_t(qMin(length, kConfigBlockSize)));
    QMutexLocker lock(&m_configMutex);
    m_configs.insert(deviceId, copy);
    return 0;
}

QByteArray CDeviceRuntimeState::channelConfig(uint32_t deviceId) const
{
    QMutexLocker lock(&m_configMutex);
    return m_configs.value(deviceId);
}

void CDeviceRuntimeState::purgeDevice(uint32_t deviceId)
{
    clearDeviceStatus(deviceId);
    {
        QMutexLocker lock(&m_configMutex);
        m_configs.remove(deviceId);
    }
    const QString prefix = QString::number(deviceId) + QLatin1Char(':');
    {
        QMutexLocker lock(&m_channelMutex);
        eraseKeysWithPrefix(m_channels, prefix);
    }
    QMutexLocker lock(&m_recordingMutex);
    eraseKeysWithPrefix(m_recording, prefix);
}

void CDeviceRuntimeState::clear()
{
    {
        QMutexLocker lock(&m_statusMutex);
        m_status.clear();
    }
    {
        QMutexLocker lock(&m_channelMutex);
        m_channels.clear();
    }
    {
        QMutexLocker lock(&m_recordingMutex);
        m_recording.clear();
    }
    QMutexLocker lock(&m_configMutex);
    m_configs.clear();
}
