#pragma once
// One talk frame: the computer's microphone audio as the maker's devices take it during
// two-way talk. An 8-byte header (00 00 01, frame kind, codec, 2, payload length little-endian)
// and the payload, packed by the session's audio type:
//
//   0, 1  the captured bytes, each increased by 128 (kind 0xF0)
//   2     G.711 A-law, one code per 16-bit sample (kind 0xFA, codec 14)
//   4     G.711 mu-law, one code per sample (kind 0xF0, codec 10)
//   other nothing (frame length 0)
//
// The A-law frame has the header of an audio frame of the private record format.

#include <cstdint>

class CTalkFrame
{
public:
    static constexpr int32_t BufferSize = 4096;
    static constexpr int32_t HeaderSize = 8;
    static constexpr int32_t MaxPayload = BufferSize - HeaderSize;

    enum AudioType : int32_t {
        AudioPcm = 0,
        AudioPcmAlt = 1,
        AudioAlaw = 2,
        AudioNone = 3,
        AudioMulaw = 4,
    };

    enum Codec : uint8_t {
        CodecPcm = 7,
        CodecMulaw = 10,
        CodecAlaw = 14,
    };

    // Little-endian signed 16-bit samples (length / 2 of them; an odd last byte is ignored) to
    // one code each; the number of codes written.
    //
    // A sample's code is that of its magnitude (-32,768 counts as -32,767) with the sign bit
    // cleared for a negative sample: the standard code for zero and positive samples, and for
    // negative ones but at a few segment boundaries.
    static int32_t encodeAlaw(const uint8_t *pcm, int32_t length, uint8_t *out);
    static int32_t encodeMulaw(const uint8_t *pcm, int32_t length, uint8_t *out);

    // Clears buffer (capacity bytes, at least HeaderSize) and packs the captured bytes into it
    // as one frame. pcmCodec is the codec byte of frames of types 0 and 1 (0: PCM). Returns the
    // frame length: header plus payload, cut to the buffer; 0 when the type packs nothing.
    static int32_t pack(int32_t audioType, int32_t pcmCodec, const uint8_t *pcm, int32_t length, uint8_t *buffer,
                        int32_t capacity);
};
