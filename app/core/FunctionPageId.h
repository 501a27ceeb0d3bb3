#pragma once
// The function pages of the main window; the same numbers are tab ids and the values that the
// home page, the wizard, the alarm tip and other pages emit to ask for a page.

namespace FunctionPage {
enum FunctionPageId : int {
    Home = 0,
    Monitor = 1, // a request for the first free live page
    Monitor1 = 2,
    Monitor2 = 3,
    Monitor3 = 4,
    Monitor4 = 5,
    DeviceManager = 6,
    PlayBack = 7,
    RecordSettings = 8,
    Log = 9,
    TourConfig = 10,
    SystemConfig = 11,
    AlarmInfo = 12,
    DeviceConfig = 13,
    AlarmConfig = 14,
    UserManager = 15,
    DesktopAlarmTip = 41,
    Backup = 42,
    Decoder = 43,
    BatchUpgrade = 44,
    Thessor = 45,
    Map = 46,
};
} // namespace FunctionPage
using FunctionPageId = FunctionPage::FunctionPageId;

// The right a page needs (a UserRightBit), or -1 for none.
int functionPageRight(int id);
