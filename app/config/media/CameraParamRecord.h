#pragma once
// CAMERA_PARAM_INFO (DeviceConfig_CameraParam, 23,288 bytes, one channel): a camera's exposure, day and night
// switching, scene and picture switches. The camera image page's rules (the manual exposure
// list, the exposure window, the day/night and fish-eye choices) live here, free of widgets.

#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

struct CAMERA_PARAM_INFO
{
    uint8_t reserved0[2];
    uint8_t clearFogSupported;
    uint8_t reserved3;
    uint8_t fisheyeLens;
    uint8_t reserved5[3];
    int32_t wideDynamicLevel;
    int32_t wideDynamicOn;
    int32_t videoProfile;
    uint8_t reserved20[36];
    int32_t dayNightLevel; // 0-5, the intelligent light modes' adjustment
    uint8_t reserved60[16904 - 60];
    int32_t scene;        // 0 auto, 1 indoor, 2 outdoor
    int32_t dayNightMode; // 0-5 (CameraParams::dayNightModes)
    int32_t aeReference;
    int32_t autoIris;
    int32_t backlight;
    int32_t exposureMode;  // 0 automatic, k: the k-th manual exposure time
    int32_t exposureLower; // microseconds, 100 to 80,000
    int32_t exposureUpper;
    int32_t agcLevel;
    int32_t agcOn;
    int32_t flip;
    int32_t mirror;
    int32_t antiFlicker;
    uint32_t slowShutter;  // 0 none, 2 low, 4 middle, 6 strong
    int32_t ircut;         // 0 synchronous switch, 1 automatic switch
    int32_t dncThreshold;  // 10-50
    int32_t aeSensitivity; // 1-10
    int32_t dayNtLevel;
    int32_t nightNtLevel;
    int32_t irSwap;
    uint8_t reserved16984[22280 - 16984];
    int32_t manualCount;
    uint32_t manualTimes[35]; // microseconds
    uint8_t reserved22424;
    uint8_t smartAlertMode; // the "Smart alert" day/night mode is offered
    uint8_t reserved22426[30];
    uint8_t clearFogOn;
    uint8_t reserved22457[3];
    int32_t clearFogLevel;
    uint8_t reserved22464[23224 - 22464];
    int32_t fisheyeMount; // 0 ceiling, 1 table, 2 wall
    int32_t fisheyeScene;
    uint8_t reserved23232[56];
};
static_assert(sizeof(CAMERA_PARAM_INFO) == 23288, "CAMERA_PARAM_INFO is 23,288 bytes");
static_assert(offsetof(CAMERA_PARAM_INFO, dayNightLevel) == 56 && offsetof(CAMERA_PARAM_INFO, scene) == 16904
                  && offsetof(CAMERA_PARAM_INFO, irSwap) == 16980 && offsetof(CAMERA_PARAM_INFO, manualTimes) == 22284
                  && offsetof(CAMERA_PARAM_INFO, smartAlertMode) == 22425
                  && offsetof(CAMERA_PARAM_INFO, clearFogLevel) == 22460
                  && offsetof(CAMERA_PARAM_INFO, fisheyeScene) == 23228,
              "CAMERA_PARAM_INFO offsets");

namespace CameraParams {

constexpr int kMaxManualTimes = 35;
constexpr int32_t kExposureMin = 100;
constexpr int32_t kExposureMax = 80000;

// Sorts the manual exposure times longest first, in place, and returns how many there are (the
// count bounded to the room the record has).
int sortManualTimes(CAMERA_PARAM_INFO &r);
// "1/" and the whole part of 1,000,000 / time: the item after "HandOper".
QString manualTimeText(uint32_t micros);

// The two texts of the exposure window ("0" and "80.0" for an unset window).
QString exposureLowerText(const CAMERA_PARAM_INFO &r);
QString exposureUpperText(const CAMERA_PARAM_INFO &r);
// An exposure text in milliseconds as microseconds (a text that is no number gives 0), and
// whether it lies within the window the camera takes.
int32_t exposureMicros(const QString &text);
bool exposureInRange(int32_t micros);

struct Choice
{
    const char *text;
    int32_t value;
};
// The day/night modes a camera offers: with the intelligent light modes (capability byte 31
// or 182) those replace full colour and black and white; "Smart alert" when the record has it.
QList<Choice> dayNightModes(bool intelligentLight, bool smartAlert);
// True when a day/night mode shows the adjustment level instead of the switching threshold.
bool showsAdjustment(int32_t mode);
// The display scenes of a fish-eye mount.
QList<Choice> fisheyeScenes(int32_t mount);

// Slow shutter: the list position of a record value, and the value of a position.
inline int slowShutterIndex(uint32_t value)
{
    return int(value >> 1);
}
inline uint32_t slowShutterValue(int index)
{
    return uint32_t(index) * 2;
}

} // namespace CameraParams
