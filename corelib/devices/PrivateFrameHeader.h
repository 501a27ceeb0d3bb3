#pragma once
// The private frame header in front of every frame of the maker's streams and raw record files.

#include <cstdint>

struct Zabrel_FrameInfo;

namespace PrivateFrameHeader {
constexpr uint32_t kKeyLength = 16;
constexpr uint32_t kShortLength = 8;

// Writes the header of a frame of kind 0 (key), 1 (other video) or 2 (audio) into out (room for
// 16 bytes); returns its length, 0 for other kinds.
uint32_t build(const Zabrel_FrameInfo &frame, int32_t kind, uint32_t payloadLength, uint8_t *out);
} // namespace PrivateFrameHeader
