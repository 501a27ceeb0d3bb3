#pragma once
// The tabs of the network function page, in the order they are added: each service's title and
// the byte of the capability record that offers it (TCP/IP is always offered).

#include <QList>
#include <cstdint>

namespace NetworkTabs {

enum Row {
    TcpIp,
    Ipv6,
    Das,
    Cloud,
    Email,
    Ftp,
    Ddns,
    Pppoe,
    Rtsp,
    IpFilter,
    Ntp,
    Mobile3G,
    AlarmCenter,
    Yelt,
    Mobile,
    Upnp,
    Wifi,
    DomainServer,
    Vossek,
    KeyBoard,
    LocalSdkPlatform,
    Phone,
    PhoneMultiMsg,
    Spvmn,
    Vpn,
    Pms,
    RowCount
};

struct Tab
{
    const char *title;  // translated in the context "CNetworkConfig"
    int capabilityByte; // -1: always offered
};

const Tab &tab(Row row);
// The rows a capability record offers, in tab order; TCP/IP first, also without a record.
QList<Row> offered(const uint8_t *capability);

} // namespace NetworkTabs
