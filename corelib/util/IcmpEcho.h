#pragma once
// ICMP echo packets: building a request and deciding whether a received datagram answers it.
// Pure functions over byte buffers, so the matching rules can be tested without a network.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kv::icmp {

constexpr uint8_t kEchoReply = 0;
constexpr uint8_t kEchoRequest = 8;
constexpr uint8_t kTimeExceeded = 11;
constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kPayloadSize = 32;
constexpr uint8_t kPayloadByte = 0x45;

// Internet checksum (RFC 1071): 16-bit one's-complement sum, an odd last byte added as is,
// carries folded, complemented.
uint16_t checksum(const uint8_t *data, std::size_t length);

// A 40-byte echo request: type 8, code 0, checksum, identifier, sequence, 32 bytes of 0x45.
std::vector<uint8_t> buildEchoRequest(uint16_t identifier, uint16_t sequence);

// What a received datagram is to one request.
struct EchoMatch
{
    uint16_t identifier = 0;     // identifier sent (ignored when matchIdentifier is false)
    uint16_t sequence = 0;       // sequence number sent
    uint32_t target = 0;         // address the request went to, network byte order
    bool matchIdentifier = true; // datagram sockets: the kernel owns the identifier
};

// True when `datagram` (received from `source`, network byte order) answers the request:
// an echo reply from the target itself with the same identifier and sequence, or a
// time-exceeded message whose quoted request went to the target with the same identifier
// and sequence. `withIpHeader` says whether the datagram starts with its IPv4 header (raw
// sockets) or with the ICMP header (datagram sockets). Every length is checked before use.
bool answersRequest(const uint8_t *datagram, std::size_t length, uint32_t source, const EchoMatch &request,
                    bool withIpHeader);

} // namespace kv::icmp
