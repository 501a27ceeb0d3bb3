#pragma once
// Private frame headers for callers that write their own frames in the record format.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "KovalinExport.h"

// Frame description read by AddPrivateHead and AddPrivateHead1. The payload pointer is
// pointer-sized, so every field after it sits 8 bytes further than in the 32-bit record.
struct Zabrel_FrameInfo
{
    int32_t frameType; // not read
    int32_t reserved0;
    const uint8_t *payload; // the frame's payload
    int32_t length;         // not read (the length is an argument)
    int32_t year;           // four digits
    int32_t month;          // 1 to 12
    int32_t day;
    int32_t hour;
    int32_t minute;
    int32_t second;
    int32_t reserved1[2];
    int32_t frameRate;
    uint16_t width; // pixels
    uint16_t height;
    int32_t reserved2;
};
static_assert(offsetof(Zabrel_FrameInfo, payload) == 8, "Zabrel_FrameInfo layout");
static_assert(offsetof(Zabrel_FrameInfo, year) == 20, "Zabrel_FrameInfo layout");
static_assert(offsetof(Zabrel_FrameInfo, second) == 40, "Zabrel_FrameInfo layout");
static_assert(offsetof(Zabrel_FrameInfo, frameRate) == 52, "Zabrel_FrameInfo layout");
static_assert(offsetof(Zabrel_FrameInfo, width) == 56, "Zabrel_FrameInfo layout");
static_assert(offsetof(Zabrel_FrameInfo, height) == 58, "Zabrel_FrameInfo layout");
static_assert(sizeof(Zabrel_FrameInfo) == 64, "Zabrel_FrameInfo size");

// Frame kinds: 0 key frame (16-byte header), 1 other video frame (8 bytes), 2 audio (8 bytes);
// other kinds write no header.
extern "C" {
// Writes the header and length payload bytes to file. -2 for a null file (or record), else 1.
KOVALIN_API int32_t AddPrivateHead(const Zabrel_FrameInfo *frame, int32_t kind, int32_t length, FILE *file);
// The same into buffer, which must hold header and payload. -2 for a null buffer (or record), else 1.
KOVALIN_API int32_t AddPrivateHead1(const Zabrel_FrameInfo *frame, uint8_t *buffer, int32_t kind, int32_t length);
}
