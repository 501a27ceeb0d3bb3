#pragma once
// Turning the maker's local-network search answers into search results.

#include <QByteArray>

struct CarrowSearchEntry;
struct Zabrel_LanDeviceInfo;

namespace TernSearchEntry {

// Brand value of a result: 8 for the device name "Marlo", else 0.
constexpr int32_t kBrandMarlo = 8;

// The serial made from a MAC text for an answer without one: the MAC without colons read as a
// hexadecimal number, plus 5, as 12 lower-case digits, then the short MD5 hex of that text.
// Empty when the MAC is not a hexadecimal number.
QByteArray serialFromMac(const char *mac, std::size_t macField);

// Fills `out` (left as the caller set it where the answer has nothing) from one answer.
// `withTexts` also copies the firmware, cloud name and model texts. `brand` goes to the kind
// word. An answer without a serial gets the one made from its MAC.
void toLanDeviceInfo(const CarrowSearchEntry &entry, Zabrel_LanDeviceInfo *out, int32_t brand, bool withTexts);

} // namespace TernSearchEntry
