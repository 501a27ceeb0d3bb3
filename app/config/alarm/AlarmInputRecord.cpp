/*
 * Maps a channel number to the alarm entry to edit: sources works out what the channel carries,
 * and entry turns that result and a list index into a pointer into the record itself.
 */
#include "AlarmInputRecord.h"

namespace AlarmInputs {

Sources sources(const ALARM_IN_CONFIG_INFO &r, int channel, int previousIpcIndex)
{
    Sources s;
    // With 4 analog channels, channel 6 uses ipc[2].
    s.ipcIndex = channel >= r.analogChannels ? channel - r.analogChannels : previousIpcIndex;
    s.local = r.localInputs != 0 && channel < r.localInputs;
    s.ipc = r.ipChannels != 0 && channel >= r.analogChannels && s.ipcIndex >= 0 && s.ipcIndex < 64;
    return s;
}

AlarmInputEntry *entry(ALARM_IN_CONFIG_INFO &r, const Sources &s, int sourceIndex)
{
    if (s.local && sourceIndex == 0)
        return &r.local;
    return s.ipc ? &r.ipc[s.ipcIndex] : nullptr;
}

} // namespace AlarmInputs
