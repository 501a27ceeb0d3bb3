#pragma once
// The Wi-Fi record (DeviceConfig_Wifi, 452 bytes): the device's wireless client link, the access
// point it joins and its address on that link. The access-point search (DeviceConfig_WifiSearch) answers
// with up to 32 entries; a chosen entry hands its SSID, encryption, authentication and one
// more text over to the record when the page saves.

#include <QString>
#include <cstdint>
#include <optional>

struct NET_WIFI_CONFIG_INFO
{
    uint8_t dhcpOffered; // non-zero: the DHCP box is shown and saved
    uint8_t reserved1[66];
    uint8_t dhcpOn;
    uint8_t reserved68[100];
    uint8_t enable;
    char ssid[36];
    uint8_t reserved205[3];
    int32_t value208; // never shown; 0 once an access point is taken over
    char text212[32]; // never shown; taken over from the access point
    char encryption[32];
    char authMode[32];
    int32_t keyType; // 0 hexadecimal, 1 text; 1 unless the encryption is "WEP"
    char key[128];
    uint32_t ip; // network order
    uint32_t mask;
    uint32_t gateway;
};
static_assert(sizeof(NET_WIFI_CONFIG_INFO) == 452, "NET_WIFI_CONFIG_INFO is 452 bytes");

struct WIFI_ACCESS_POINT
{
    char ssid[36];
    int32_t level; // 0 to 5
    uint8_t unused40[4];
    char text44[32];
    char encryption[32];
    char authMode[32];
};
static_assert(sizeof(WIFI_ACCESS_POINT) == 140, "WIFI_ACCESS_POINT is 140 bytes");

struct WIFI_SEARCH_RESULT
{
    int32_t count;
    WIFI_ACCESS_POINT entries[32];
};
static_assert(sizeof(WIFI_SEARCH_RESULT) == 4484, "WIFI_SEARCH_RESULT is 4,484 bytes");

namespace NetWifi {

// The access points a search answer holds, never more than its 32 entries.
int accessPoints(const WIFI_SEARCH_RESULT &result);
QString levelText(int32_t level);
// Texts of a record or entry field, bounded by the field.
bool isWep(const char (&encryption)[32]);

struct Form
{
    bool enabled = false;
    QString ssid, key;
    int keyTypePosition = -1; // the key-type box; -1 keeps the record's key type
    QString ip, mask, gateway;
    bool dhcp = false;
};
// Writes the form (and a chosen access point) into the record; on a gateway outside the
// address's subnet returns the message and leaves the record as it was. An address editor
// whose text is no address keeps the field.
QString write(const Form &form, const std::optional<WIFI_ACCESS_POINT> &chosen, NET_WIFI_CONFIG_INFO &r);

} // namespace NetWifi
