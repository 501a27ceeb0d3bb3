#include "IcmpEcho.h"

#include <cstring>

namespace kv::icmp {

namespace {

uint16_t read16(const uint8_t *p)
{
    return uint16_t((p[0] << 8) | p[1]);
}

uint32_t read32Raw(const uint8_t *p)
{
    uint32_t v;
    std::memcpy(&v, p, 4); // keeps network byte order, like the address we compare with
    return v;
}

// Length of the IPv4 header that starts at p, or 0 when it is not a plausible one.
std::size_t ipHeaderLength(const uint8_t *p, std::size_t available)
{
    if (available < 20)
        return 0;
    if ((p[0] >> 4) != 4)
        return 0;
    const std::size_t len = std::size_t(p[0] & 0x0f) * 4;
    if (len < 20 || len > available)
        return 0;
    return len;
}

bool idAndSequenceMatch(const uint8_t *icmp, const EchoMatch &request)
{
    if (request.matchIdentifier && read16(icmp + 4) != request.identifier)
        return false;
    return read16(icmp + 6) == request.sequence;
}

} // namespace

uint16_t checksum(const uint8_t *data, std::size_t length)
{
    uint32_t sum = 0;
    std::size_t i = 0;
    for (; i + 1 < length; i += 2)
        sum += uint32_t((data[i] << 8) | data[i + 1]);
    if (i < length)
        sum += uint32_t(data[i] << 8);
    sum = (sum >> 16) + (sum & 0xffff);
    sum += sum >> 16;
    return uint16_t(~sum & 0xffff);
}

std::vector<uint8_t> buildEchoRequest(uint16_t identifier, uint16_t sequence)
{
    std::vector<uint8_t> packet(kHeaderSize + kPayloadSize, kPayloadByte);
    packet[0] = kEchoRequest;
    packet[1] = 0;
    packet[2] = packet[3] = 0;
    packet[4] = uint8_t(identifier >> 8);
    packet[5] = uint8_t(identifier);
    packet[6] = uint8_t(sequence >> 8);
    packet[7] = uint8_t(sequence);
    const uint16_t sum = checksum(packet.data(), packet.size());
    packet[2] = uint8_t(sum >> 8);
    packet[3] = uint8_t(sum);
    return packet;
}

bool answersRequest(const uint8_t *datagram, std::size_t length, uint32_t source, const EchoMatch &request,
                    bool withIpHeader)
{
    if (!datagram)
        return false;
    std::size_t offset = 0;
    if (withIpHeader) {
        offset = ipHeaderLength(datagram, length);
        if (offset == 0)
            return false;
    }
    if (length < offset + kHeaderSize)
        return false;
    const uint8_t *icmp = datagram + offset;
    if (icmp[0] == kEchoReply && icmp[1] == 0)
        return source == request.target && idAndSequenceMatch(icmp, request);
    if (icmp[0] == kTimeExceeded) {
        // Quoted: the original IPv4 header, then at least 8 bytes of our echo request.
        const uint8_t *quoted = icmp + kHeaderSize;
        const std::size_t quotedAvailable = length - offset - kHeaderSize;
        const std::size_t quotedIp = ipHeaderLength(quoted, quotedAvailable);
        if (quotedIp == 0 || quotedAvailable < quotedIp + kHeaderSize)
            return false;
        if (read32Raw(quoted + 16) != request.target)
            return false;
        const uint8_t *quotedIcmp = quoted + quotedIp;
        return quotedIcmp[0] == kEchoRequest && idAndSequenceMatch(quotedIcmp, request);
    }
    return false;
}

} // namespace kv::icmp
