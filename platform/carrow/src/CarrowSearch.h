#pragma once
// The datagram side of our device protocol: local-network search and the address change
// without log-in, both sent to the configured search target only.

#include <functional>

#include "CarrowClient.h"

namespace carrow {

// Sends one search and hands every valid answer to found until waitMs has passed or found
// returns false.
int32_t searchDevices(const Settings &settings, int32_t waitMs,
                      const std::function<bool(const CarrowSearchEntry &)> &found);

// Changes a device's address: challenge for the MAC, then the record with its password
// replaced by a proof. CARROW_OK or an error number.
int32_t modifyIpWithoutLogin(const Settings &settings, const CarrowModifyIpRecord &record, int32_t waitMs);

} // namespace carrow
