#pragma once
// Writes a 24-bit bottom-up Windows bitmap.

#include <cstdint>
#include <string>

namespace VispelBmpWriter {
// bgr: rows of width * 3 bytes (blue, green, red), top row first, stride bytes apart.
bool write(const std::string &path, const uint8_t *bgr, int32_t stride, int32_t width, int32_t height);
} // namespace VispelBmpWriter
