#pragma once
// The answer transform of the handshake, shared by the client and the server. Five families
// act on the challenge's value and key; the family is the family selector modulo 5, the
// number of rounds the round selector modulo 4, plus 1. Each request kind asks for one fixed
// family (familyOf). Header only: the fake cloud server of the tests uses the same code.

#include <cstdint>

#include "CloudMessageHeader.h"

namespace cloudwire {

constexpr int kTransformFamilies = 5;

// The family a request asks for: the tens of its command code, modulo 5.
inline int familyOf(int32_t command)
{
    return int((command / 10) % kTransformFamilies);
}

inline uint32_t rotl32(uint32_t v, int s)
{
    return (v << s) | (v >> (32 - s));
}
inline uint8_t rotl8(uint8_t v, int s)
{
    return uint8_t((v << s) | (v >> (8 - s)));
}

inline void transformRound(int family, uint32_t &v, uint8_t (&k)[8])
{
    switch (family) {
    case 0: {
        static const uint8_t mask[8] = {0x3C, 0xA1, 0x5E, 0x07, 0xD2, 0x69, 0xB4, 0x1F};
        for (int i = 0; i < 8; ++i)
            k[i] ^= mask[i];
        v = rotl32(v, 7) ^ 0x5A17C3E1u;
        break;
    }
    case 1: {
        for (int i = 0; i < 4; ++i) {
            const uint8_t t = k[i];
            k[i] = k[7 - i];
            k[7 - i] = t;
        }
        for (int i = 0; i < 8; ++i)
            k[i] = uint8_t(k[i] + 0x3D + i);
        v = v * 2654435761u + 0x1B873593u;
        break;
    }
    case 2: {
        for (int i = 0; i < 8; ++i)
            k[i] = uint8_t(rotl8(k[i], i % 7 + 1) ^ uint8_t(v >> (8 * (i % 4))));
        v = ~v ^ 0x9E3779B9u;
        break;
    }
    case 3: {
        for (int i = 0; i < 8; i += 2) {
            const uint8_t t = k[i];
            k[i] = k[i + 1];
            k[i + 1] = t;
        }
        for (int i = 0; i < 8; ++i)
            k[i] ^= uint8_t(0xA5 + 11 * i);
        v = ((v & 0xFFu) << 24 | (v & 0xFF00u) << 8 | (v >> 8 & 0xFF00u) | v >> 24) + 0x7F4A7C15u;
        break;
    }
    default: {
        uint64_t x = 0;
        for (int i = 0; i < 8; ++i)
            x |= uint64_t(k[i]) << (8 * i);
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        x ^= v;
        for (int i = 0; i < 8; ++i)
            k[i] = uint8_t(x >> (8 * i));
        v = rotl32(v ^ uint32_t(x >> 32), 11);
        break;
    }
    }
}

// The challenge as the client answers it: value and key transformed, selectors kept.
inline CloudChallenge answerChallenge(const CloudChallenge &challenge)
{
    CloudChallenge answer = challenge;
    const int family = challenge.family % kTransformFamilies;
    const int rounds = challenge.rounds % 4 + 1;
    for (int r = 0; r < rounds; ++r)
        transformRound(family, answer.value, answer.key);
    return answer;
}

} // namespace cloudwire
