#pragma once
// The address a device connection dials: a dotted IPv4 address as it is, a host name looked
// up (first IPv4 address found).

#include <QByteArray>

bool isDottedIpv4(const QByteArray &text);
// The dotted text of the first IPv4 address of a host name; empty when nothing is found.
QByteArray resolveHost(const QByteArray &name);
// The address itself when it is dotted, else its lookup (empty when nothing is found).
QByteArray dialAddress(const QByteArray &address);
