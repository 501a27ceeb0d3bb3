#include "CTalkFrame.h"

#include <algorithm>
#include <cstring>

#include "VispelG711.h"

namespace {

constexpr uint8_t kKindAlaw = 0xFA;
constexpr uint8_t kKindOther = 0xF0;

// Entry i: the A-law code of 16 * i, and the mu-law code of 8 * i + 4.
struct CodeTables
{
    uint8_t alaw[2048];
    uint8_t mulaw[4096];

    CodeTables()
    {
        for (int i = 0; i < 2048; ++i)
            alaw[i] = VispelG711::linearToAlaw(int16_t(16 * i));
        for (int i = 0; i < 4096; ++i)
            mulaw[i] = VispelG711::linearToMulaw(int16_t(8 * i + 4));
    }
};

const CodeTables &tables()
{
    static const CodeTables t;
    return t;
}

int16_t sampleAt(const uint8_t *pcm, int32_t index)
{
    return int16_t(uint16_t(pcm[2 * index]) | uint16_t(pcm[2 * index + 1]) << 8);
}

int32_t magnitude(int16_t s)
{
    return s == INT16_MIN ? 32767 : (s < 0 ? -int32_t(s) : int32_t(s));
}

template <typename CodeOf> int32_t encode(const uint8_t *pcm, int32_t length, uint8_t *out, CodeOf codeOf)
{
    if (!pcm || !out || length < 2)
        return 0;
    const int32_t count = length / 2;
    for (int32_t i = 0; i < count; ++i) {
        const int16_t s = sampleAt(pcm, i);
        const uint8_t code = codeOf(magnitude(s));
        out[i] = s < 0 ? uint8_t(code & 0x7F) : code;
    }
    return count;
}

void writeHeader(uint8_t *buffer, uint8_t kind, uint8_t codec, int32_t payload)
{
    buffer[0] = 0x00;
    buffer[1] = 0x00;
    buffer[2] = 0x01;
    buffer[3] = kind;
    buffer[4] = codec;
    buffer[5] = 2;
    buffer[6] = uint8_t(payload & 0xFF);
    buffer[7] = uint8_t((payload >> 8) & 0xFF);
}

} // namespace

int32_t CTalkFrame::encodeAlaw(const uint8_t *pcm, int32_t length, uint8_t *out)
{
    const CodeTables &t = tables();
    return encode(pcm, length, out, [&t](int32_t m) { return t.alaw[m >> 4]; });
}

int32_t CTalkFrame::encodeMulaw(const uint8_t *pcm, int32_t length, uint8_t *out)
{
    const CodeTables &t = tables();
    return encode(pcm, length, out, [&t](int32_t m) { return m < 4 ? uint8_t(0xFF) : t.mulaw[(m - 4) >> 3]; });
}

int32_t CTalkFrame::pack(int32_t audioType, int32_t pcmCodec, const uint8_t *pcm, int32_t length, uint8_t *buffer,
                         int32_t capacity)
{
    if (!buffer || capacity < HeaderSize)
        return 0;
    std::memset(buffer, 0, size_t(capacity));
    if (!pcm || length <= 0)
        return 0;
    const int32_t room = capacity - HeaderSize;
    uint8_t *payload = buffer + HeaderSize;
    int32_t written = 0;
    switch (audioType) {
    case AudioPcm:
    case AudioPcmAlt:
        written = std::min(length, room);
        for (int32_t i = 0; i < written; ++i)
            payload[i] = uint8_t(pcm[i] + 128);
        writeHeader(buffer, kKindOther, pcmCodec ? uint8_t(pcmCodec) : uint8_t(CodecPcm), written);
        break;
    case AudioAlaw:
        written = encodeAlaw(pcm, std::min(length, 2 * room), payload);
        writeHeader(buffer, kKindAlaw, CodecAlaw, written);
        break;
    case AudioMulaw:
        written = encodeMulaw(pcm, std::min(length, 2 * room), payload);
        writeHeader(buffer, kKindOther, CodecMulaw, written);
        break;
    default:
        return 0;
    }
    return written > 0 ? written + HeaderSize : 0;
}
