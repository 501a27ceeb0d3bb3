#pragma once
// Which tabs of a tab container the bound device offers: each tab stands for one byte of the
// device's capability record, set when the device has that function.

#include <QList>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "zabrel_configcommands.h"
#include "zabrel_configsizes.h"

namespace CapabilityTabs {

constexpr int kCapabilitySize = deviceConfigRecordSize(DeviceConfig_SystemFunction);

// Whether the byte offers its function; a byte below 0 stands for a function every device has.
// Without a record only those are offered.
constexpr bool offers(const uint8_t *capability, int byte)
{
    return byte < 0 || (capability && byte < kCapabilitySize && capability[byte] != 0);
}

// The tabs whose bytes offer them, in the order given.
template <class Tab> QList<Tab> offered(const uint8_t *capability, std::initializer_list<std::pair<int, Tab>> byteOfTab)
{
    QList<Tab> tabs;
    for (const auto &[byte, tab] : byteOfTab) {
        if (offers(capability, byte))
            tabs << tab;
    }
    return tabs;
}

} // namespace CapabilityTabs
