#pragma once
// A source's send time carried inside an H.264 access unit, for measuring the latency from the
// sender to the frame sink: one SEI message "user data unregistered" (payload type 5) right
// after the access unit delimiter, with our UUID and the sender's monotonic clock in
// microseconds. The clock is CLOCK_MONOTONIC, which every process of the machine shares. The
// time is spread over ten bytes of seven bits each with the top bit set, so the payload never
// holds two zero bytes in a row and needs no emulation prevention. Decoders that do not know
// the UUID ignore the message; the device emulator writes it when asked (--stamp-frames).

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

namespace VispelSourceStamp {

constexpr std::array<uint8_t, 16> kUuid = {0x5a, 0x56, 0x53, 0x54, 0x41, 0x4d, 0x50, 0x31,
                                           0x8c, 0x2e, 0x4b, 0x71, 0xa3, 0x19, 0xd6, 0x0f};
constexpr int kTimeBytes = 10;
constexpr int kPayloadBytes = int(kUuid.size()) + kTimeBytes;

inline int64_t monotonicNowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The SEI NAL unit (with its start code) that carries timeUs.
inline std::vector<uint8_t> seiUnit(int64_t timeUs)
{
    // Start code, NAL type 6, payload type 5 (unregistered user data), payload size, the UUID,
    // the time in seven-bit groups and the rbsp trailing bits, written into a unit of its size.
    constexpr size_t kHeader = 7;
    std::vector<uint8_t> nal(kHeader + size_t(kPayloadBytes) + 1);
    const uint8_t header[kHeader] = {0, 0, 0, 1, 0x06, 0x05, uint8_t(kPayloadBytes)};
    std::copy(std::begin(header), std::end(header), nal.begin());
    std::copy(kUuid.begin(), kUuid.end(), nal.begin() + kHeader);
    const uint64_t t = uint64_t(timeUs);
    size_t at = kHeader + kUuid.size();
    for (int i = kTimeBytes - 1; i >= 0; --i)
        nal[at++] = uint8_t(0x80 | ((t >> (7 * i)) & 0x7f));
    nal[at] = 0x80;
    return nal;
}

// The access unit with the stamp inserted after its delimiter (or in front, without one).
inline std::vector<uint8_t> stamped(const std::vector<uint8_t> &unit, int64_t timeUs)
{
    size_t at = 0;
    // An Annex B access unit delimiter: start code, NAL type 9, one byte of payload.
    for (size_t start : {size_t(3), size_t(4)})
        if (unit.size() >= start + 2 && unit[start - 1] == 1 && (unit[start] & 0x1f) == 9)
            at = start + 2;
    const std::vector<uint8_t> sei = seiUnit(timeUs);
    std::vector<uint8_t> out;
    out.reserve(unit.size() + sei.size());
    out.insert(out.end(), unit.begin(), unit.begin() + long(at));
    out.insert(out.end(), sei.begin(), sei.end());
    out.insert(out.end(), unit.begin() + long(at), unit.end());
    return out;
}

// The time of a user-data payload as a decoder exports it (UUID first); 0 when it is not ours.
inline int64_t parse(const uint8_t *payload, size_t length)
{
    if (!payload || length < size_t(kPayloadBytes) || std::memcmp(payload, kUuid.data(), kUuid.size()) != 0)
        return 0;
    uint64_t t = 0;
    for (int i = 0; i < kTimeBytes; ++i)
        t = (t << 7) | (payload[kUuid.size() + size_t(i)] & 0x7f);
    return int64_t(t);
}

} // namespace VispelSourceStamp
