#pragma once
// The binary frame of the cloud messages: the 16-byte header that starts every message and
// the 28-byte challenge of the handshake. All integers are little-endian on the wire. Header
// only: the fake cloud server of the tests speaks the same frame.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace cloudwire {

constexpr int32_t kKindAnswerList = 101; // the answer of the state list
constexpr int32_t kKindMessage = 102;    // a request or a single answer
constexpr int32_t kKindChallenge = 103;  // the handshake challenge

constexpr size_t kHeaderBytes = 16;
constexpr size_t kChallengeBytes = 28;
constexpr size_t kRequestFixedBytes = kHeaderBytes + kChallengeBytes; // 44
constexpr size_t kMaxRequestBytes = 1024;
constexpr size_t kMaxStateListBytes = 8192;
constexpr size_t kAnswerAreaBytes = 102400;

// Command codes of the requests; an answer carries the request's code + 1.
enum Command : int32_t {
    CmdDeviceState = 5020,
    CmdLogin = 5030,
    CmdRegister = 5050,
    CmdChangePassword = 5060,
    CmdAddDevice = 5070,
    CmdChangeDevice = 5090,
    CmdDeleteDevice = 5100,
    CmdUpdate = 5110,
    CmdRestorePassword = 5120,
    CmdCheckUser = 5130,
    CmdCopyDevice = 5140,
    CmdDevicesState = 5160,
};

// Header results of the device-list answer; any other result means that a device list follows.
constexpr int32_t kLoginUnknownAccount = 1;
constexpr int32_t kLoginWrongPassword = 2;
constexpr int32_t kLoginNoDevices = 3;

inline uint32_t readU32(const unsigned char *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline void writeU32(unsigned char *p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}
inline uint16_t readU16(const unsigned char *p)
{
    return uint16_t(p[0] | p[1] << 8);
}
inline void writeU16(unsigned char *p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

// Four 32-bit fields: kind, command code, length of the text that follows (0 for a binary
// body), result (0 in requests).
struct CloudMessageHeader
{
    int32_t kind = 0;
    int32_t command = 0;
    int32_t length = 0;
    int32_t result = 0;

    void write(unsigned char *out) const
    {
        writeU32(out, uint32_t(kind));
        writeU32(out + 4, uint32_t(command));
        writeU32(out + 8, uint32_t(length));
        writeU32(out + 12, uint32_t(result));
    }
    // Reads a header from the first bytes of a buffer; bytes beyond `size` read as zero.
    static CloudMessageHeader read(const unsigned char *in, size_t size)
    {
        unsigned char raw[kHeaderBytes] = {};
        std::memcpy(raw, in, size < kHeaderBytes ? size : kHeaderBytes);
        CloudMessageHeader h;
        h.kind = int32_t(readU32(raw));
        h.command = int32_t(readU32(raw + 4));
        h.length = int32_t(readU32(raw + 8));
        h.result = int32_t(readU32(raw + 12));
        return h;
    }
};

// The handshake challenge (28 bytes on the wire):
//   0 kind (103)            4 value (changed by the transform)
//   8 key, 8 bytes (changed by the transform)
//  16 family selector      18 round selector        20 reserved (zero)
//  24 client number (0-99, written by the client into its answer)
struct CloudChallenge
{
    uint32_t kind = kKindChallenge;
    uint32_t value = 0;
    uint8_t key[8] = {};
    uint16_t family = 0;
    uint16_t rounds = 0;
    uint32_t reserved = 0;
    uint32_t clientNumber = 0;

    void write(unsigned char *out) const
    {
        writeU32(out, kind);
        writeU32(out + 4, value);
        std::memcpy(out + 8, key, sizeof key);
        writeU16(out + 16, family);
        writeU16(out + 18, rounds);
        writeU32(out + 20, reserved);
        writeU32(out + 24, clientNumber);
    }
    static CloudChallenge read(const unsigned char *in)
    {
        CloudChallenge c;
        c.kind = readU32(in);
        c.value = readU32(in + 4);
        std::memcpy(c.key, in + 8, sizeof c.key);
        c.family = readU16(in + 16);
        c.rounds = readU16(in + 18);
        c.reserved = readU32(in + 20);
        c.clientNumber = readU32(in + 24);
        return c;
    }
};

} // namespace cloudwire
