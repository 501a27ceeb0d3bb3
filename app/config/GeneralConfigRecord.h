#pragma once
// GENERAL_CONFIG_INFO (DeviceConfig_General, 8,812 bytes): the device's general settings (time zone,
// clock, daylight saving, date and time formats, language, disk-full action, video standard,
// standby). The system page shows a SystemConfigForm made from the record and writes the form
// back; every byte the form does not own goes back as the device sent it.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <cstddef>
#include <cstdint>

// One point of the daylight-saving rule: a date (week 0, day of month) or the week-th
// weekday (1 first ... 5 last; day 0 Sunday ... 6 Saturday) of a month.
struct DSTRulePoint
{
    int32_t year;
    int32_t month;
    int32_t week;
    int32_t day;
    int32_t hour;
    int32_t minute;
};
static_assert(sizeof(DSTRulePoint) == 24, "DSTRulePoint is 24 bytes");

struct GENERAL_CONFIG_INFO
{
    uint8_t showTimeZone;
    uint8_t hideTimeZone;
    uint8_t reserved2[218];
    int32_t timeZoneBias; // minutes, UTC minus local time
    uint8_t reserved224[4];
    int32_t languageCount;
    char languageNames[128][64];
    int32_t videoStandardCount;
    char videoStandardNames[3][64];
    int32_t systemYear;
    int32_t systemMonth;
    int32_t systemDay;
    uint8_t reserved8632[4];
    int32_t systemHour;
    int32_t systemMinute;
    int32_t systemSecond;
    uint8_t reserved8648[8];
    int32_t diskFullAction; // 0 stop recording, 1 overwrite
    uint8_t reserved8660[72];
    int32_t standbyMinutes;
    int32_t videoStandard; // position in videoStandardNames
    int32_t language;      // position in the device language table
    int32_t dateFormat;    // 0 Y-M-D, 1 M-D-Y, 2 D-M-Y
    int32_t dateSeparator; // 0 ".", 1 "-", 2 "/"
    int32_t timeFormat;    // 0 24-hour, 1 12-hour
    int32_t dstEnable;
    uint8_t reserved8760[4];
    DSTRulePoint dstBegin;
    DSTRulePoint dstEnd;
};
static_assert(sizeof(GENERAL_CONFIG_INFO) == 8812, "GENERAL_CONFIG_INFO is 8,812 bytes");
static_assert(offsetof(GENERAL_CONFIG_INFO, timeZoneBias) == 220 && offsetof(GENERAL_CONFIG_INFO, languageNames) == 232
                  && offsetof(GENERAL_CONFIG_INFO, videoStandardCount) == 8424
                  && offsetof(GENERAL_CONFIG_INFO, systemYear) == 8620
                  && offsetof(GENERAL_CONFIG_INFO, systemHour) == 8636
                  && offsetof(GENERAL_CONFIG_INFO, diskFullAction) == 8656
                  && offsetof(GENERAL_CONFIG_INFO, standbyMinutes) == 8732
                  && offsetof(GENERAL_CONFIG_INFO, dstEnable) == 8756 && offsetof(GENERAL_CONFIG_INFO, dstBegin) == 8764
                  && offsetof(GENERAL_CONFIG_INFO, dstEnd) == 8788,
              "GENERAL_CONFIG_INFO offsets");

namespace SystemConfig {

struct TimeZone
{
    const char *text;
    int code; // hours * 100 + minutes, both with the sign of the offset
};
constexpr int kTimeZoneCount = 33;
extern const TimeZone kTimeZones[kTimeZoneCount];

// The device languages by their stored value.
constexpr int kLanguageCount = 32;
extern const char *const kLanguages[kLanguageCount];

// The time-zone code of a bias and back (bias -330 is code 530; bias 210 is code -330).
int timeZoneCode(int32_t bias);
int32_t timeZoneBias(int code);
// The position of a code in kTimeZones, or -1.
int timeZonePosition(int code);

struct Language
{
    QString name; // the table's name (the translation key)
    int value;    // its position in the table
};
// The languages the device lists that the table knows, in the device's order (the count is
// bounded by the array, each name by its field).
QList<Language> offeredLanguages(const GENERAL_CONFIG_INFO &r);
QStringList videoStandards(const GENERAL_CONFIG_INFO &r);

// What the page shows, and what it writes back. A position of -1 is a list without a
// selection, which keeps the record's value.
struct Form
{
    bool timeZoneShown = false;
    int timeZone = -1; // position in kTimeZones
    bool dst = false;
    QDate date;
    QTime time;
    bool clockEdited = false; // the device clock is written only when the operator set it
    int dateFormat = -1;
    int dateSeparator = -1;
    int timeFormat = -1;
    QList<Language> languages;
    int language = -1; // position in languages
    int diskFullAction = -1;
    QStringList videoStandards;
    int videoStandard = -1;
    QString standby;
};

Form formFromRecord(const GENERAL_CONFIG_INFO &r);
// Writes the form into the record; a hidden time-zone row writes no bias.
void writeForm(GENERAL_CONFIG_INFO &r, const Form &form);
// Both rule points take the device's year before the rule is edited.
void setRuleYears(GENERAL_CONFIG_INFO &r);

} // namespace SystemConfig
