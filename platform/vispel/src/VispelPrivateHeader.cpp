/*
 * Frames video payloads for a byte stream with a small start-code header, and packs calendar time
 * into the 32-bit word that key headers carry. append takes its header and size from buildVideo,
 * while timeWord and secondsOf are two ends of one bit layout, so a change to either must be
 * matched in the other.
 */
#include "VispelPrivateHeader.h"

#include <ctime>

namespace VispelPrivateHeader {

// out needs room for 16 bytes; a non-key header fills 8 and drops the size, rate and time.
uint32_t buildVideo(uint8_t *out, bool key, uint32_t width, uint32_t height, uint32_t fps, uint32_t timeWord,
                    uint32_t length)
{
    auto put32 = [](uint8_t *p, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            p[i] = uint8_t(v >> (8 * i));
    };
    out[0] = 0;
    out[1] = 0;
    out[2] = 1;
    if (!key) {
        out[3] = 0xFD;
        put32(out + 4, length);
        return 8;
    }
    const uint32_t w8 = width / 8;
    const uint32_t h8 = height / 8;
    out[3] = 0xFC;
    // Sizes are kept in units of 8 pixels, 10 bits each: width 2560 gives 320 (0x140), so 1 goes
    // into bits 4-5 here and 0x40 into out[6].
    out[4] = uint8_t(0x02 | ((w8 >> 8) & 3) << 4 | ((h8 >> 8) & 3) << 6);
    out[5] = uint8_t(fps & 31);
    out[6] = uint8_t(w8);
    out[7] = uint8_t(h8);
    put32(out + 8, timeWord);
    put32(out + 12, length);
    return 16;
}

void append(std::vector<uint8_t> *out, bool key, uint32_t width, uint32_t height, uint32_t fps, uint32_t timeWord,
            const uint8_t *payload, uint32_t length)
{
    uint8_t header[16];
    const uint32_t n = buildVideo(header, key, width, height, fps, timeWord, length);
    out->insert(out->end(), header, header + n);
    out->insert(out->end(), payload, payload + length);
}

uint32_t timeWord(int year, int month, int day, int hour, int minute, int second)
{
    return uint32_t(second & 63) | uint32_t(minute & 63) << 6 | uint32_t(hour & 31) << 12 | uint32_t(day & 31) << 17
           | uint32_t(month & 15) << 22 | uint32_t((year - 2000) & 63) << 26;
}

int64_t secondsOf(uint32_t word)
{
    if (word == 0)
        return 0;
    std::tm t{};
    t.tm_sec = int(word & 63);
    t.tm_min = int((word >> 6) & 63);
    t.tm_hour = int((word >> 12) & 31);
    t.tm_mday = int((word >> 17) & 31);
    t.tm_mon = int((word >> 22) & 15) - 1;
    t.tm_year = int((word >> 26) & 63) + 100;
    // The fields are local time; -1 lets mktime work out daylight saving for that date.
    t.tm_isdst = -1;
    const std::time_t s = std::mktime(&t);
    return s < 0 ? 0 : int64_t(s);
}

} // namespace VispelPrivateHeader
