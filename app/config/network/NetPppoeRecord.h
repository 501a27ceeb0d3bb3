#pragma once
// The PPPoE record (DeviceConfig_Pppoe, 212 bytes) and the UPnP record (DeviceConfig_Upnp, 16 bytes). The
// PPPoE page edits the dial-up switch, account and the address the device holds on that link;
// the UPnP page only switches the port mapping and shows the ports the device maps.

#include <QString>
#include <cstdint>

struct NET_PPPOE_CONFIG_INFO
{
    uint8_t enable;
    uint8_t reserved1[75];
    char userName[64]; // read up to the field's end: a full field has no terminator
    char password[64];
    uint8_t reserved204[4];
    uint32_t address; // network order
};
static_assert(sizeof(NET_PPPOE_CONFIG_INFO) == 212, "NET_PPPOE_CONFIG_INFO is 212 bytes");

struct NET_UPNP_CONFIG_INFO
{
    uint8_t enable;
    uint8_t portsValid; // the ports are shown only when this and enable are set
    uint8_t reserved2[2];
    int32_t httpPort;
    int32_t tcpPort;
    int32_t mobilePort;
};
static_assert(sizeof(NET_UPNP_CONFIG_INFO) == 16, "NET_UPNP_CONFIG_INFO is 16 bytes");

namespace NetPppoe {

struct Form
{
    bool enabled = false;
    QString userName, password, address;
};
Form form(const NET_PPPOE_CONFIG_INFO &r);
// No check refuses a save; an address that does not parse is stored as 0.0.0.0.
void write(const Form &form, NET_PPPOE_CONFIG_INFO &r);

// The three port texts the UPnP page shows: the device's ports, or 0 unless it maps them.
QStringList upnpPorts(const NET_UPNP_CONFIG_INFO &r);

} // namespace NetPppoe
