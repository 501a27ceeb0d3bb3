#pragma once
// WS-Discovery: one Probe for network video transmitters, sent by UDP to a configured address
// (a multicast group, or a single device), and the ProbeMatches that answer it.

#include <cstdint>
#include <string>
#include <vector>

#include "Ambrey.h"

namespace ambrey {

// Gathers distinct answers to one probe until the time-out or `capacity` answers.
std::vector<AmbreySearchEntry> probeDevices(const std::string &target, uint16_t port, int timeoutMs, int capacity);

// The entry of one ProbeMatch answer to the probe with message id `messageId`; false for an
// answer to another probe or one without a usable IPv4 device address.
bool parseProbeMatch(const std::string &xml, const std::string &messageId, AmbreySearchEntry *entry);

} // namespace ambrey
