#pragma once
// NET_VPN_CONFIG_INFO (DeviceConfig_Vpn, 212 bytes): the device's VPN client. Its first byte, set by
// the device only, says how the server is given: by name and port (non-zero) or by an IPv4
// address (0); a save writes the fields of that mode only.

#include <QString>
#include <cstddef>
#include <cstdint>

struct NET_VPN_CONFIG_INFO
{
    uint8_t serverNameMode;
    uint8_t reserved1[3];
    uint8_t enable;
    uint8_t reserved5[3];
    uint8_t serverAddress[4]; // network order
    char userName[64];
    char password[64];
    uint8_t address[4]; // network order; shown, never written
    char serverName[64];
    int32_t serverPort;
};
static_assert(sizeof(NET_VPN_CONFIG_INFO) == 212 && offsetof(NET_VPN_CONFIG_INFO, password) == 76
                  && offsetof(NET_VPN_CONFIG_INFO, serverName) == 144
                  && offsetof(NET_VPN_CONFIG_INFO, serverPort) == 208,
              "NET_VPN_CONFIG_INFO layout");

namespace Vpn {

struct Form
{
    bool serverNameMode = false; // from the record; a save never writes it
    bool enabled = false;
    QString userName;
    QString password;
    QString serverName; // server-name mode; empty in IP mode
    QString port;       // server-name mode; empty in IP mode
    QString serverAddress;
    QString address; // display only
};
Form read(const NET_VPN_CONFIG_INFO &r);
// Writes user name, password and enable, then the server by the record's own mode: name and
// port, or the address (0.0.0.0 when the text is no IPv4 address).
void write(NET_VPN_CONFIG_INFO &r, const Form &f);

} // namespace Vpn
