#pragma once
// The record handed to a connection's address change without log-in (588 bytes): the device
// as the local-network search found it, with the new address, mask, gateway and TCP port
// written in, then the credentials for the change and this computer's hardware address.

#include <cstddef>
#include <cstdint>

#include "zabrel_records.h"

struct IpChangeRequest
{
    Zabrel_LanDeviceInfo device;
    char userName[64];
    char password[64]; // in memory only; cleared by its owner after use
    char hostMac[32];  // at most 31 characters
    uint32_t last;     // 1
};

static_assert(sizeof(IpChangeRequest) == 588, "IpChangeRequest layout");
static_assert(offsetof(IpChangeRequest, userName) == 424, "IpChangeRequest layout");
static_assert(offsetof(IpChangeRequest, password) == 488, "IpChangeRequest layout");
static_assert(offsetof(IpChangeRequest, hostMac) == 552, "IpChangeRequest layout");
static_assert(offsetof(IpChangeRequest, last) == 584, "IpChangeRequest layout");
