#pragma once
// Starts and stops a local alarm recording of one channel. The programs record through the
// client library; tests put a recorder in its place to see what was asked.

#include <cstdint>

class IAlarmRecorder
{
public:
    virtual ~IAlarmRecorder() = default;
    // begin and end are seconds since 1970; begin lies before the alarm by the pre-record time.
    virtual void start(long device, int channel, int type, int64_t begin, int64_t end) = 0;
    virtual void stop(long device, int channel, int type) = 0;
    // How many seconds of recent video every live channel keeps for these recordings.
    virtual void keepPreRecord(int seconds) {}

    // The library's recorder (through the client-library facade).
    static IAlarmRecorder &instance();
    // Replaces it; null puts the library's own back.
    static void setInstance(IAlarmRecorder *recorder);
};
