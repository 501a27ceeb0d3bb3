#pragma once
// What the device-control and configuration sessions share: the key under which their worker
// keeps them, and the device, channel and stream they serve (-1 for "the whole device").

#include <QString>

#include <cstdint>

class CSessionBase
{
public:
    CSessionBase(const QString &key, uint32_t deviceId, int32_t channel, int32_t stream)
        : m_key(key)
        , m_deviceId(deviceId)
        , m_channel(channel)
        , m_stream(stream)
    {
    }
    CSessionBase(const CSessionBase &) = delete;
    CSessionBase &operator=(const CSessionBase &) = delete;

    const QString &key() const { return m_key; }
    uint32_t deviceId() const { return m_deviceId; }
    int32_t channel() const { return m_channel; }
    int32_t stream() const { return m_stream; }

protected:
    ~CSessionBase() = default;

private:
    const QString m_key;
    const uint32_t m_deviceId;
    const int32_t m_channel;
    const int32_t m_stream;
};
