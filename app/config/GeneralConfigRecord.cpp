/*
 * Translates the general settings record into the form a page shows and writes the form back into
 * the record. Values that the record holds as numbers become positions in lists, some fixed here
 * and some offered by the device. writeForm changes the record in place and skips several fields
 * when nothing valid is chosen, so it should be given the record that was read, not an empty one.
 * The time zone and language tables below are shared by both directions.
 */
#include "GeneralConfigRecord.h"

#include <QCoreApplication>

#include "pagekit/ConfigFieldRules.h"

namespace SystemConfig {

// A code is the signed offset written as hours times 100 plus minutes, so 545 means 5 hours 45
// minutes and not 545 minutes. The index in this table is what Form::timeZone holds, and each
// label must agree with the code beside it.
const TimeZone kTimeZones[kTimeZoneCount] = {
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC-12:00]"), -1200},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC-11:00]"), -1100},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC-10:00]"), -1000},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC-09:00]"), -900},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC-08:00]"), -800},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC-07:00]"), -700},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC-06:00]"), -600},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC-05:00]"), -500},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC-04:00]"), -400},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC-03:30]"), -330},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC-03:00]"), -300},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC-02:00]"), -200},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC-01:00]"), -100},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+00:00]"), 0},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+01:00]"), 100},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+02:00]"), 200},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+03:00]"), 300},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+03:30]"), 330},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+04:00]"), 400},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+04:30]"), 430},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+05:00]"), 500},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+05:30]"), 530},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+05:45]"), 545},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+06:00]"), 600},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+06:30]"), 630},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+07:00]"), 700},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+08:00]"), 800},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+09:00]"), 900},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+09:30]"), 930},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+10:00]"), 1000},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+11:00]"), 1100},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+12:00]"), 1200},
    {QT_TRANSLATE_NOOP("CSystemConfig", "[UTC+13:00]"), 1300},
};

// The index of a name is the language number kept in the record, so a name inserted in the middle
// would renumber all those after it. The spelling is also compared with the names the device
// sends, so a corrected spelling would no longer match.
const char *const kLanguages[kLanguageCount] = {
    QT_TRANSLATE_NOOP("CSystemConfig", "English"),     QT_TRANSLATE_NOOP("CSystemConfig", "SimpChinese"),
    QT_TRANSLATE_NOOP("CSystemConfig", "TradChinese"), QT_TRANSLATE_NOOP("CSystemConfig", "Italian"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Spanish"),     QT_TRANSLATE_NOOP("CSystemConfig", "Japanese"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Russian"),     QT_TRANSLATE_NOOP("CSystemConfig", "French"),
    QT_TRANSLATE_NOOP("CSystemConfig", "German"),      QT_TRANSLATE_NOOP("CSystemConfig", "Portugal"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Turkey"),      QT_TRANSLATE_NOOP("CSystemConfig", "Poland"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Romanian"),    QT_TRANSLATE_NOOP("CSystemConfig", "Hungarian"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Finnish"),     QT_TRANSLATE_NOOP("CSystemConfig", "Estonian"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Korean"),      QT_TRANSLATE_NOOP("CSystemConfig", "Farsi"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Dansk"),       QT_TRANSLATE_NOOP("CSystemConfig", "Thai"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Greek"),       QT_TRANSLATE_NOOP("CSystemConfig", "Vietnamese"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Ukrainian"),   QT_TRANSLATE_NOOP("CSystemConfig", "Brazilian"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Hebrew"),      QT_TRANSLATE_NOOP("CSystemConfig", "Indonesian"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Arabic"),      QT_TRANSLATE_NOOP("CSystemConfig", "Swedish"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Czech"),       QT_TRANSLATE_NOOP("CSystemConfig", "Bulgarian"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Slovakia"),    QT_TRANSLATE_NOOP("CSystemConfig", "Dutch"),
};

// The bias is in minutes with the sign reversed, positive to the west. A bias of -345 gives t =
// 345, then 5 * 100 + 45 = 545; a bias of 210 gives t = -210, then -300 - 30 = -330. Negating in
// 64 bits avoids overflow for the smallest int32_t.
int timeZoneCode(int32_t bias)
{
    const int64_t t = -int64_t(bias); // C++ division truncates and the remainder keeps t's sign
    return int(t / 60 * 100 + t % 60);
}

// The inverse of timeZoneCode: 545 gives v = -545, then -5 * 60 - 45 = -345. The truncating
// division keeps hours and minutes on the same sign, which half-hour zones west of UTC depend on.
int32_t timeZoneBias(int code)
{
    const int64_t v = -int64_t(code);
    return int32_t(v / 100 * 60 + v % 100);
}

int timeZonePosition(int code)
{
    for (int i = 0; i < kTimeZoneCount; ++i)
        if (kTimeZones[i].code == code)
            return i;
    // An offset missing from the table, such as 1400, has no position; writeForm then leaves the
    // record's bias alone.
    return -1;
}

QList<Language> offeredLanguages(const GENERAL_CONFIG_INFO &r)
{
    QList<Language> list;
    // The count comes from the record, so it is limited before it is used as an index into the
    // names.
    const int count = qBound(0, int(r.languageCount), 128);
    for (int i = 0; i < count; ++i) {
        const QString name = ConfigField::text(r.languageNames[i]);
        for (int v = 0; v < kLanguageCount; ++v) {
            if (name == QLatin1String(kLanguages[v])) {
                // The table index is kept with the name because unknown names are dropped, so a
                // list position says nothing about the language number. A device offering English
                // and German gives positions 0 and 1 with values 0 and 8.
                list.append({name, v});
                break;
            }
        }
    }
    return list;
}

QStringList videoStandards(const GENERAL_CONFIG_INFO &r)
{
    QStringList list;
    // At most three names are read, whatever count the record claims; a negative count gives an
    // empty list.
    const int count = qBound(0, int(r.videoStandardCount), 3);
    for (int i = 0; i < count; ++i)
        list.append(ConfigField::text(r.videoStandardNames[i]));
    return list;
}

Form formFromRecord(const GENERAL_CONFIG_INFO &r)
{
    Form f;
    // Both flags must agree: the zone is shown only when showing is on and hiding is off.
    f.timeZoneShown = r.showTimeZone != 0 && r.hideTimeZone == 0;
    f.timeZone = timeZonePosition(timeZoneCode(r.timeZoneBias));
    f.dst = r.dstEnable != 0;
    f.date = QDate(r.systemYear, r.systemMonth, r.systemDay);
    f.time = QTime(r.systemHour, r.systemMinute, r.systemSecond);
    f.dateFormat = ConfigField::position(r.dateFormat, 0, 3);
    f.dateSeparator = ConfigField::position(r.dateSeparator, 0, 3);
    f.timeFormat = ConfigField::position(r.timeFormat, 0, 2);
    f.languages = offeredLanguages(r);
    // The stored language number is looked up among the offered ones, and the loop ends at the
    // first match, so a name offered twice selects its first entry. A language the device does not
    // offer leaves nothing selected.
    for (int i = 0; i < f.languages.size() && f.language < 0; ++i)
        if (f.languages[i].value == r.language)
            f.language = i;
    f.diskFullAction = ConfigField::position(r.diskFullAction, 0, 2);
    f.videoStandards = videoStandards(r);
    // The range is the number of standards the device offers, so the list has to be filled first.
    f.videoStandard = ConfigField::position(r.videoStandard, 0, int(f.videoStandards.size()));
    f.standby = QString::number(r.standbyMinutes);
    return f;
}

void writeForm(GENERAL_CONFIG_INFO &r, const Form &f)
{
    // A hidden zone is not written, so the bias of a device that does not show it stays as it was
    // read.
    if (f.timeZoneShown && f.timeZone >= 0 && f.timeZone < kTimeZoneCount)
        r.timeZoneBias = timeZoneBias(kTimeZones[f.timeZone].code);
    r.dstEnable = f.dst ? 1 : 0;
    // The clock is written only after an edit. Otherwise the record keeps the time it was read
    // with, as the form's copy would be no newer.
    if (f.clockEdited && f.date.isValid() && f.time.isValid()) {
        r.systemYear = f.date.year();
        r.systemMonth = f.date.month();
        r.systemDay = f.date.day();
        r.systemHour = f.time.hour();
        r.systemMinute = f.time.minute();
        r.systemSecond = f.time.second();
    }
    ConfigField::setFromPosition(r.dateFormat, f.dateFormat, 0);
    ConfigField::setFromPosition(r.dateSeparator, f.dateSeparator, 0);
    ConfigField::setFromPosition(r.timeFormat, f.timeFormat, 0);
    // The value stored is the language number and not the list position, as the two differ once a
    // name was skipped.
    if (f.language >= 0 && f.language < f.languages.size())
        r.language = f.languages[f.language].value;
    ConfigField::setFromPosition(r.diskFullAction, f.diskFullAction, 0);
    if (f.videoStandard < f.videoStandards.size())
        ConfigField::setFromPosition(r.videoStandard, f.videoStandard, 0);
    bool ok = false;
    const int standby = f.standby.toInt(&ok);
    // Text that is no whole number, including an empty field, stores 0; numbers are clamped, so 90
    // becomes 60 and -5 becomes 0.
    r.standbyMinutes = ok ? qBound(0, standby, 60) : 0;
}

// Gives both rule points the year of the record's clock. An edited year is picked up only if
// writeForm has run before.
void setRuleYears(GENERAL_CONFIG_INFO &r)
{
    r.dstBegin.year = r.systemYear;
    r.dstEnd.year = r.systemYear;
}

} // namespace SystemConfig
