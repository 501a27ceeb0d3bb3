#pragma once
// The device's dial-up link over a mobile network (NET_3G_CONFIG_INFO, DeviceConfig_MobileDialUp, 464 bytes)
// and its service for mobile monitoring clients (NET_MOBILE_CONFIG_INFO, DeviceConfig_MobileMonitor, 208
// bytes). Each page shows a form made from its record and writes the form back; bytes the
// form does not own go back as the device sent them.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

struct NET_3G_CONFIG_INFO
{
    uint8_t enable;
    uint8_t reserved1[3];
    int32_t type; // position in the network type list
    char accessPoint[64];
    char dialNumber[64];
    char userName[64];
    char password[64];
    uint8_t address[4]; // network order
    uint8_t reserved268[196];
};
static_assert(sizeof(NET_3G_CONFIG_INFO) == 464, "NET_3G_CONFIG_INFO is 464 bytes");
static_assert(offsetof(NET_3G_CONFIG_INFO, password) == 200 && offsetof(NET_3G_CONFIG_INFO, address) == 264,
              "NET_3G_CONFIG_INFO offsets");

struct NET_MOBILE_CONFIG_INFO
{
    uint8_t enable;
    uint8_t reserved1[71];
    int32_t port;
    uint8_t reserved76[132];
};
static_assert(sizeof(NET_MOBILE_CONFIG_INFO) == 208 && offsetof(NET_MOBILE_CONFIG_INFO, port) == 72,
              "NET_MOBILE_CONFIG_INFO layout");

namespace MobileNet {

// The wireless network types by their stored value (context "CNet3GConfig").
QStringList typeTexts();

struct Form
{
    bool enabled = false;
    int type = -1; // list position; -1 shows no item
    QString accessPoint;
    QString dialNumber;
    QString userName;
    QString password;
    QString address;
};
Form read(const NET_3G_CONFIG_INFO &r);
// A type without a selection keeps the device's value; an address that is no IPv4 address
// is stored as 0.0.0.0.
void write(NET_3G_CONFIG_INFO &r, const Form &f);

} // namespace MobileNet

namespace MobileMonitor {

struct Form
{
    bool enabled = false;
    QString port;
};
Form read(const NET_MOBILE_CONFIG_INFO &r);
// A port that is no number (an empty editor) is stored as 0.
void write(NET_MOBILE_CONFIG_INFO &r, const Form &f);

} // namespace MobileMonitor
