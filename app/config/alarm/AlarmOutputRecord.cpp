/*
 * Limits what is shown and written of the alarm output record to a plausible count and known
 * modes.
 */
#include "AlarmOutputRecord.h"

namespace AlarmOutputs {

int shownCount(const ALARM_OUT_CONFIG_INFO &r)
{
    return r.count >= 1 && r.count <= kMaxShown ? r.count : 0;
}

int modeButton(int32_t mode)
{
    return mode >= Auto && mode < ModeCount ? mode : -1;
}

void write(ALARM_OUT_CONFIG_INFO &r, const QList<int> &modes)
{
    // An implausible count makes this 0, so nothing is written.
    const int n = std::min<int>(shownCount(r), int(modes.size()));
    for (int i = 0; i < n; ++i) {
        r.outputs[i].mode = modes[i];
        r.outputs[i].status = 0;
    }
}

} // namespace AlarmOutputs
