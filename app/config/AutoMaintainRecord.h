#pragma once
// AUTOMAINTAIN_CONFIG (DeviceConfig_AutoMaintain, 3,084 bytes): automatic reboot, deletion and upgrade
// settings (bytes 0-95), then the device's firmware and online-upgrade facts (UPGRADE_CONFIG,
// from byte 96, read only). A save sends the whole record; what the page does not write goes
// back as it was read. The rules of the maintenance page live here, free of widgets.

#include <QDateTime>
#include <QString>
#include <cstddef>
#include <cstdint>

struct AUTOMAINTAIN_CONFIG
{
    uint8_t maintainSupported; // with autoUpgradeSupported: the automatic-upgrade row is offered
    uint8_t pad1[3];
    int32_t autoRebootDay;  // 0 never, 1 every day, 2-8 Sunday to Saturday
    int32_t autoRebootHour; // 0-23
    int32_t autoDeleteDays; // 0 never, else delete files older than this many days
    uint8_t autoUpgradeSupported;
    uint8_t pad17[67];
    uint8_t autoUpgradeEnabled; // written only while its box is shown
    uint8_t pad85[11];
    // UPGRADE_CONFIG
    char hardwareName[64];
    int32_t buildYear, buildMonth, buildDay;
    uint8_t pad172[20];
    int32_t onlineCheckResult; // 1 or more: the device reached the upgrade service
    uint8_t onlineUpgradeSupported;
    uint8_t pad197[3];
    int32_t onlineVersionAvailable; // above 0: the device knows an online version
    char onlineVersionName[128];    // the version text begins after the underscore of the first "_V"
    char onlineVersionDate[16];     // "yyyy-mm-dd"
    uint8_t pad348[2736];
};
static_assert(sizeof(AUTOMAINTAIN_CONFIG) == 3084, "AUTOMAINTAIN_CONFIG is 3,084 bytes");
static_assert(offsetof(AUTOMAINTAIN_CONFIG, autoUpgradeEnabled) == 84
                  && offsetof(AUTOMAINTAIN_CONFIG, hardwareName) == 96
                  && offsetof(AUTOMAINTAIN_CONFIG, onlineCheckResult) == 192
                  && offsetof(AUTOMAINTAIN_CONFIG, onlineVersionName) == 204
                  && offsetof(AUTOMAINTAIN_CONFIG, onlineVersionDate) == 332,
              "AUTOMAINTAIN_CONFIG offsets");

namespace AutoMaintain {

// The online version block that an online upgrade sends: name and date, 144 bytes from 204.
constexpr int kOnlineBlockOffset = 204;
constexpr int kOnlineBlockSize = 144;
// The longest firmware path the library's upgrade request carries.
constexpr int kMaxUpgradePath = 256;
// A configuration file travels whole in one transfer record.
constexpr qint64 kMaxConfigFile = 65536;

// False for the one board whose firmware of 2014-09-26 cannot take a local upgrade.
bool localUpgradeOffered(const AUTOMAINTAIN_CONFIG &r);
bool onlineUpgradeOffered(const AUTOMAINTAIN_CONFIG &r);
bool autoUpgradeOffered(const AUTOMAINTAIN_CONFIG &r);

// What the online-upgrade row shows: the label text and whether its button is offered.
struct OnlineRow
{
    QString label;
    bool button = false;
};
OnlineRow onlineRow(const AUTOMAINTAIN_CONFIG &r);

// The days field after an edit: 1 to 255 (empty or not a number reads as 0 and becomes 1).
QString clampedDays(const QString &text);
// The days field after a load.
QString daysShown(const AUTOMAINTAIN_CONFIG &r);

// What the form holds when it is saved. A list without a current item (index -1) keeps the
// record's value.
struct Form
{
    int rebootDay = -1;
    int rebootHour = -1;
    int deleteCustom = -1; // 1 "DeleteCustom", 0 "DeleteNever"
    int days = 0;
    bool autoUpgradeShown = false;
    bool autoUpgradeChecked = false;
};
void write(AUTOMAINTAIN_CONFIG &r, const Form &form);

// The export file's name: "Cfg_" + the device's name + "_" + yyyyMMddhhmm + "_.cfg", reduced to
// one safe path component.
QString exportFileName(const char (&configName)[64], const QDateTime &at);

} // namespace AutoMaintain
