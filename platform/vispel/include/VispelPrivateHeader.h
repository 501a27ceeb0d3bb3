#pragma once
// Builds private frame headers (layout in docs/record-files.md).

#include <cstdint>
#include <vector>

namespace VispelPrivateHeader {
// Writes a video frame header (16 bytes for a key frame, else 8) into out; returns its length.
uint32_t buildVideo(uint8_t *out, bool key, uint32_t width, uint32_t height, uint32_t fps, uint32_t timeWord,
                    uint32_t length);
// Appends a video frame (16-byte key-frame header or 8-byte header) and its payload.
void append(std::vector<uint8_t> *out, bool key, uint32_t width, uint32_t height, uint32_t fps, uint32_t timeWord,
            const uint8_t *payload, uint32_t length);
// Packs a local time into the header's time word.
uint32_t timeWord(int year, int month, int day, int hour, int minute, int second);
// Seconds since 1970 of a time word read as local time (0 for a zero word).
int64_t secondsOf(uint32_t timeWord);
} // namespace VispelPrivateHeader
