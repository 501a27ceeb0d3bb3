#pragma once
// What the record plans start and stop: the scheduled recording of a video window (main
// program) and of a device channel (record-plan program). The live-view side registers its
// implementation with the record-settings cache; without one the plan checks decide and do
// nothing.

#include <cstdint>

#include <QByteArray>

class IRecordControl
{
public:
    virtual ~IRecordControl() = default;
    // `folder` is in the local 8-bit code page.
    virtual void startWindowRecord(uint32_t window, const QByteArray &folder) = 0;
    virtual void stopWindowRecord(uint32_t window) = 0;
    virtual void startChannelRecord(int32_t deviceId, int32_t channel, const QByteArray &folder) = 0;
    virtual void stopChannelRecord(int32_t deviceId, int32_t channel) = 0;
};
