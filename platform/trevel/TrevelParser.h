#pragma once
// Incremental parser of the private frame format (see docs/record-files.md).

#include <cstdint>
#include <vector>

#include "Trevel.h"

class TrevelParser
{
public:
    explicit TrevelParser(uint32_t bufferSize);

    bool input(const uint8_t *data, uint32_t length);
    const TrevelFrameInfo *next();

    // Header length of the frame kind that starts at p (4 readable bytes), or 0 for no start code.
    static uint32_t headerLengthAt(const uint8_t *p);
    // Whether the `length` bytes at p start with a key frame's header.
    static bool startsKeyFrame(const uint8_t *p, uint32_t length);
    // Codec of an Annex B payload, judged by its first NAL unit header; fallback when unclear.
    static uint32_t sniffCodec(const uint8_t *payload, uint32_t length, uint32_t fallback);

private:
    void compact();
    const TrevelFrameInfo *emitUnusable(uint32_t length);
    const TrevelFrameInfo *emitFrame(uint32_t length);
    // Offset of the next start code at or after from, or -1.
    int64_t findStartCode(size_t from, size_t to) const;

    std::vector<uint8_t> m_buffer;
    size_t m_read = 0;     // first unparsed byte
    size_t m_consumed = 0; // bytes of the last frame handed out, dropped at the next call
    uint32_t m_bufferSize;
    uint32_t m_lastCodec = TrevelH264;
    TrevelFrameInfo m_info{};
};
