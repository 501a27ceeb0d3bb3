#pragma once
// The IPv6 record (DeviceConfig_Ipv6, 168 bytes): the device's IPv6 address and default gateway as
// texts and the prefix length. A save is refused unless both texts are IPv6 addresses and the
// gateway lies inside the address's prefix.

#include <QString>
#include <cstdint>

struct NET_IPV6_CONFIG_INFO
{
    uint8_t reserved0[33];
    char address[64];
    char gateway[67];
    int32_t prefixLength;
};
static_assert(sizeof(NET_IPV6_CONFIG_INFO) == 168, "NET_IPV6_CONFIG_INFO is 168 bytes");

namespace NetIpv6 {

struct Form
{
    QString address, prefixLength, gateway;
};
Form form(const NET_IPV6_CONFIG_INFO &r);
// Writes the form into the record; on the first failed check returns its message and leaves
// the record as it was.
QString write(const Form &form, NET_IPV6_CONFIG_INFO &r);

} // namespace NetIpv6
