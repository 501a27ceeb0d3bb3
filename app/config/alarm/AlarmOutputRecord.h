#pragma once
// ALARM_OUT_CONFIG_INFO (DeviceConfig_AlarmOut, 528 bytes): the device's alarm outputs, each with its mode
// (automatic, manual, closed) and its state. The alarm output page shows at most eight; its
// rules live here, free of widgets.

#include <QList>
#include <algorithm>
#include <cstddef>
#include <cstdint>

struct ALARM_OUT_CONFIG_INFO
{
    struct Output
    {
        int32_t mode;   // 0 automatic, 1 manual, 2 closed
        int32_t status; // non-zero: the output is switched
    };
    uint8_t head[12];
    int32_t count; // outputs the record describes
    Output outputs[64];
};
static_assert(sizeof(ALARM_OUT_CONFIG_INFO) == 528, "ALARM_OUT_CONFIG_INFO is 528 bytes");
static_assert(offsetof(ALARM_OUT_CONFIG_INFO, outputs) == 16, "ALARM_OUT_CONFIG_INFO offsets");

namespace AlarmOutputs {

enum Mode : int { Auto = 0, Manual = 1, Closed = 2, ModeCount = 3 };
constexpr int kMaxShown = 8;

// The number of outputs the page shows, or 0 when the record's count lies outside 1 to 8 (the
// page then shows nothing and stays disabled).
int shownCount(const ALARM_OUT_CONFIG_INFO &r);
// The mode button an output's record mode checks, or -1 for a mode the page does not know
// (its buttons stay as they were).
int modeButton(int32_t mode);
// Writes the modes chosen for the shown outputs (modes[i] for output i, at most the shown
// count) and clears their states; every other byte stays as the device sent it.
void write(ALARM_OUT_CONFIG_INFO &r, const QList<int> &modes);

} // namespace AlarmOutputs
