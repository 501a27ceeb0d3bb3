#pragma once
// NET_CONFIG_INFO (commands 2 and 12, 3,016 bytes): the device's wired network settings. The
// TCP/IP page edits the addresses, the service ports, DHCP, high-speed download and the
// transmission policy; the RTSP page edits the RTSP switch and port in its own copy. IPv4
// addresses are stored in network order (the first octet at the lowest byte); every byte a
// page does not own goes back as the device sent it.

#include <QString>
#include <cstdint>

struct NET_CONFIG_INFO
{
    uint8_t dhcpOffered; // non-zero: the device offers DHCP
    uint8_t reserved1;
    uint8_t onvifPortPresent; // non-zero: the ONVIF port is shown and checked
    uint8_t reserved3[65];
    uint32_t ip;
    uint32_t mask;
    uint32_t gateway;
    int32_t httpPort;
    int32_t tcpPort;
    uint8_t reserved88[20];
    int32_t transPolicy; // position in the policy list
    uint8_t highSpeedDownload;
    char mac[35];
    uint8_t dhcpEnabled;
    uint8_t reserved149[167];
    uint32_t primaryDns;
    uint32_t secondaryDns;
    uint8_t reserved324[224];
    int32_t onvifPort;
    uint8_t reserved552[2052];
    uint8_t rtspEnabled;
    uint8_t reserved2605[71];
    int32_t rtspPort;
    uint8_t reserved2680[336];
};
static_assert(sizeof(NET_CONFIG_INFO) == 3016, "NET_CONFIG_INFO is 3,016 bytes");

namespace NetConfig {

// A record address as dotted text, and back; false (field untouched) for text that is no
// IPv4 address.
QString addressText(uint32_t field);
bool parseAddress(const QString &text, uint32_t &field);

// The transmission policy items a device kind offers (the fourth only for an IP camera).
int policyCount(int deviceKind);

// What the TCP/IP page shows and writes.
struct TcpIpForm
{
    bool dhcp = false;
    QString ip, mask, gateway, primaryDns, secondaryDns;
    QString tcpPort, httpPort, onvifPort;
    bool highSpeedDownload = false;
    int policy = -1; // list position; -1 keeps the record's value
};
TcpIpForm tcpIpForm(const NET_CONFIG_INFO &r);
// Writes the form into the record; on the first failed check returns its message and leaves
// the record as it was.
QString writeTcpIp(const TcpIpForm &form, NET_CONFIG_INFO &r);

// What the RTSP page shows and writes.
struct RtspForm
{
    bool enabled = false;
    QString port;
};
RtspForm rtspForm(const NET_CONFIG_INFO &r);
QString writeRtsp(const RtspForm &form, NET_CONFIG_INFO &r);

// The port rules of both pages on a record: empty when the TCP, HTTP, RTSP and (when present)
// ONVIF ports are free of the device's reserved ports and of one another, else the message.
QString portConflict(const NET_CONFIG_INFO &r);

} // namespace NetConfig
