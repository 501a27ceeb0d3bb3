#pragma once
// Two records that hold five server entries, one per kind the device names itself: the alarm
// centre (NET_ALARM_CENTER_CONFIG_INFO, DeviceConfig_AlarmCenter, 1380 bytes) and active registration
// (NET_YELT_CONFIG_INFO, DeviceConfig_ActiveRegistration, 1720 bytes). A page lists the entries the device offers
// and edits one at a time; the kind names are the device's and are never written.

#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

struct NET_ALARM_CENTER_ENTRY
{
    uint8_t enable;
    char protocol[67]; // "NONE": not offered
    char serverAddress[68];
    int32_t serverPort;
    uint8_t reserved140[132];
    uint8_t alarmReport;
    uint8_t logReport;
    uint8_t reserved274[2];
};
static_assert(sizeof(NET_ALARM_CENTER_ENTRY) == 276 && offsetof(NET_ALARM_CENTER_ENTRY, serverPort) == 136
                  && offsetof(NET_ALARM_CENTER_ENTRY, alarmReport) == 272,
              "NET_ALARM_CENTER_ENTRY layout");

struct NET_ALARM_CENTER_CONFIG_INFO
{
    NET_ALARM_CENTER_ENTRY entries[5];
};
static_assert(sizeof(NET_ALARM_CENTER_CONFIG_INFO) == 1380, "NET_ALARM_CENTER_CONFIG_INFO is 1380 bytes");

struct NET_YELT_ENTRY
{
    uint8_t enable;
    char kind[67]; // "None": not offered
    int32_t updateInterval;
    uint8_t reserved72[64];
    char serverAddress[68];
    int32_t serverPort;
    char userName[64];
    char password[72];
};
static_assert(sizeof(NET_YELT_ENTRY) == 344 && offsetof(NET_YELT_ENTRY, serverAddress) == 136
                  && offsetof(NET_YELT_ENTRY, serverPort) == 204 && offsetof(NET_YELT_ENTRY, password) == 272,
              "NET_YELT_ENTRY layout");

struct NET_YELT_CONFIG_INFO
{
    NET_YELT_ENTRY entries[5];
};
static_assert(sizeof(NET_YELT_CONFIG_INFO) == 1720, "NET_YELT_CONFIG_INFO is 1720 bytes");

namespace ServerEntries {

constexpr int kEntryCount = 5;

// One item of a page's kind list: its text and the entry it edits.
struct Item
{
    QString text;
    int entry;
};

} // namespace ServerEntries

namespace AlarmCenter {

// The offered protocols in entry order (every entry not named "NONE").
QList<ServerEntries::Item> items(const NET_ALARM_CENTER_CONFIG_INFO &r);

struct Form
{
    bool enabled = false;
    QString address;
    QString port;
    bool alarmReport = false;
    bool logReport = false;
};
Form read(const NET_ALARM_CENTER_ENTRY &e);
// A port that is no number is stored as 0; the protocol name and reserved bytes stay.
void write(NET_ALARM_CENTER_ENTRY &e, const Form &f);

} // namespace AlarmCenter

namespace Yelt {

// The offered server kinds in entry order: "None" is left out and "NanRui" is listed as
// "IPServer".
QList<ServerEntries::Item> items(const NET_YELT_CONFIG_INFO &r);

struct Form
{
    bool enabled = false;
    QString address;
    QString port;
    QString updateInterval;
    QString userName;
    QString password;
};
Form read(const NET_YELT_ENTRY &e);
void write(NET_YELT_ENTRY &e, const Form &f);

} // namespace Yelt
