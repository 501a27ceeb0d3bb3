#pragma once
// The IP filter record (DeviceConfig_IpFilter, 516 bytes): whether the device filters by address, and its
// black list of banned and white list of trusted IPv4 addresses, 64 entries each. An entry is
// an address word in network order; 0 marks an empty entry, wherever it lies.

#include <QList>
#include <QString>
#include <cstdint>

struct NET_IP_FILTER_CONFIG_INFO
{
    uint8_t enable;
    uint8_t reserved1[3];
    uint32_t banned[64];
    uint32_t trusted[64];
};
static_assert(sizeof(NET_IP_FILTER_CONFIG_INFO) == 516, "NET_IP_FILTER_CONFIG_INFO is 516 bytes");

namespace NetIpFilter {

constexpr int kEntries = 64;

// The used entries of a list in entry order.
QList<uint32_t> usedEntries(const uint32_t (&list)[kEntries]);
// The list becomes the rows from entry 0 on without gaps; rows after the 64th are not stored.
void storeRows(uint32_t (&list)[kEntries], const QList<uint32_t> &rows);

// Why an address typed for Add is refused, or empty; word gets the address (0 when the text
// does not parse). ownAddresses are this computer's IPv4 addresses as record words.
QString addRefusal(const QString &text, const NET_IP_FILTER_CONFIG_INFO &lists, const QList<uint32_t> &ownAddresses,
                   uint32_t &word);

} // namespace NetIpFilter
