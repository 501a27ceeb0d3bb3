#pragma once
// The NTP record (DeviceConfig_Ntp, 216 bytes): clock synchronisation with a time server, its
// address and port, the device's time zone (a position in the zone list) and the interval
// between two synchronisations in minutes.

#include <QString>
#include <QStringList>
#include <cstdint>

struct NET_NTP_CONFIG_INFO
{
    uint8_t enable;
    uint8_t reserved1[3];
    char server[64];
    uint8_t reserved68[4];
    int32_t port;
    uint8_t reserved76[132];
    int32_t intervalMinutes;
    int32_t timeZone; // position in NetNtp::zoneNames()
};
static_assert(sizeof(NET_NTP_CONFIG_INFO) == 216, "NET_NTP_CONFIG_INFO is 216 bytes");

namespace NetNtp {

// The 33 zones in stored order, translated: GMT+00:00 to GMT+13:00, then GMT-01:00 to
// GMT-12:00 (with GMT-03:30).
QStringList zoneNames();

struct Form
{
    bool enabled = false;
    QString server; // as the address editor shows it ("..." when it cannot)
    QString port, interval;
    int zone = -1; // list position; -1 keeps the record's zone
};
Form form(const NET_NTP_CONFIG_INFO &r);
// shownServer is the text the fill gave the address editor: while the editor still shows it,
// the device's own text (a host name the editor cannot show) is kept.
void write(const Form &form, const QString &shownServer, NET_NTP_CONFIG_INFO &r);

} // namespace NetNtp
