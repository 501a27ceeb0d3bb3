/*
 * Maps a page id to the number of the user right it needs, through one switch without state. The
 * caller has to treat -1 as "no right needed", not as a right number.
 */
#include "FunctionPageId.h"

namespace {
// UserRightBit values.
constexpr int kRightMonitor = 0, kRightPlayback = 1, kRightDeviceConfig = 3, kRightDeviceManager = 4,
              kRightClientLog = 5, kRightAlarmConfig = 6, kRightEmap = 7, kRightRecord = 9;
} // namespace

int functionPageRight(int id)
{
    switch (id) {
    // The request for a free live page needs the same right as the four live pages themselves.
    case FunctionPage::Monitor:
    case FunctionPage::Monitor1:
    case FunctionPage::Monitor2:
    case FunctionPage::Monitor3:
    case FunctionPage::Monitor4:
        return kRightMonitor;
    case FunctionPage::DeviceManager:
        return kRightDeviceManager;
    case FunctionPage::PlayBack:
        return kRightPlayback;
    case FunctionPage::RecordSettings:
        return kRightRecord;
    case FunctionPage::Log:
        return kRightClientLog;
    case FunctionPage::SystemConfig:
        return kRightClientLog; // the log page's right
    case FunctionPage::DeviceConfig:
        return kRightDeviceConfig;
    case FunctionPage::AlarmConfig:
        return kRightAlarmConfig;
    case FunctionPage::Map:
        return kRightEmap;
    // Upgrading firmware changes the devices' configuration: it needs that right.
    case FunctionPage::BatchUpgrade:
        return kRightDeviceConfig;
    // Pages without a case, such as Home or UserManager, and unknown ids all end here.
    default:
        return -1;
    }
}
