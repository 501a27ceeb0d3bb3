#pragma once
// IPv4 address texts of device records.

#include <QByteArray>

namespace HostAddress {
// True for a dotted IPv4 address text.
bool isDottedIpv4(const QByteArray &text);
// Dotted text of the first IPv4 address of a host name; empty when it cannot be resolved.
QByteArray resolve(const QByteArray &name);
} // namespace HostAddress
