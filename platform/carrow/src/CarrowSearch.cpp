#include "CarrowSearch.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "CarrowAuth.h"

namespace carrow {

namespace {

class UdpExchange
{
public:
    explicit UdpExchange(const Settings &s)
    {
        if (s.searchAddress.empty() || inet_pton(AF_INET, s.searchAddress.c_str(), &m_target.sin_addr) != 1)
            return;
        m_target.sin_family = AF_INET;
        m_target.sin_port = htons(s.searchPort);
        m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0)
            return;
        // Only an explicit broadcast target is sent as a broadcast.
        if (m_target.sin_addr.s_addr == htonl(INADDR_BROADCAST)) {
            int one = 1;
            setsockopt(m_fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof one);
        }
        randomBytes(reinterpret_cast<uint8_t *>(&m_seq), sizeof m_seq);
        m_seq |= 1;
    }
    ~UdpExchange()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ready() const { return m_fd >= 0; }

    uint32_t send(uint16_t type, const void *body, size_t length)
    {
        ++m_seq;
        auto frame = encodeFrame(type, 0, m_seq, 0, body, length);
        ::sendto(m_fd, frame.data(), frame.size(), 0, reinterpret_cast<const sockaddr *>(&m_target), sizeof m_target);
        return m_seq;
    }

    // Next answer of the given type and sequence number before the deadline.
    bool receive(uint16_t type, uint32_t seq, int64_t deadline, FrameHeader &header, std::vector<uint8_t> &body)
    {
        uint8_t buf[2048];
        for (;;) {
            int64_t left = deadline - Reactor::nowMs();
            if (left <= 0)
                return false;
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left)) <= 0)
                continue;
            ssize_t r = ::recv(m_fd, buf, sizeof buf, MSG_DONTWAIT);
            if (r < static_cast<ssize_t>(sizeof(FrameHeader)))
                continue;
            std::memcpy(&header, buf, sizeof header);
            if (checkHeader(header) != CARROW_OK || !(header.flags & kFlagReply) || header.type != type
                || header.seq != seq || sizeof header + header.length != static_cast<size_t>(r))
                continue; // not an answer of ours
            body.assign(buf + sizeof header, buf + r);
            return true;
        }
    }

private:
    int m_fd = -1;
    sockaddr_in m_target{};
    uint32_t m_seq = 0;
};

} // namespace

int32_t searchDevices(const Settings &settings, int32_t waitMs,
                      const std::function<bool(const CarrowSearchEntry &)> &found)
{
    UdpExchange udp(settings);
    if (!udp.ready())
        return CARROW_ERR_INVALID_PARAM;
    int64_t deadline = Reactor::nowMs() + std::max(1, waitMs);
    uint32_t seq = udp.send(kSearch, nullptr, 0);
    FrameHeader h;
    std::vector<uint8_t> body;
    while (udp.receive(kSearch, seq, deadline, h, body)) {
        CarrowSearchEntry entry;
        if (h.status != CARROW_OK || !readRecord(body, entry))
            continue;
        // Texts from the wire are terminated within their fields.
        entry.deviceName[sizeof entry.deviceName - 1] = 0;
        entry.firmware[sizeof entry.firmware - 1] = 0;
        entry.cloudName[sizeof entry.cloudName - 1] = 0;
        entry.model[sizeof entry.model - 1] = 0;
        entry.mac[sizeof entry.mac - 1] = 0;
        entry.serial[sizeof entry.serial - 1] = 0;
        if (!found(entry))
            break;
    }
    return CARROW_OK;
}

int32_t modifyIpWithoutLogin(const Settings &settings, const CarrowModifyIpRecord &record, int32_t waitMs)
{
    UdpExchange udp(settings);
    if (!udp.ready())
        return CARROW_ERR_INVALID_PARAM;
    int64_t deadline = Reactor::nowMs() + std::max(1, waitMs);
    ModifyChallengeRequest challenge{};
    copyText(challenge.mac, sizeof challenge.mac, fieldText(record.mac, sizeof record.mac).c_str());
    uint32_t seq = udp.send(kModifyChallenge, &challenge, sizeof challenge);
    FrameHeader h;
    std::vector<uint8_t> body;
    if (!udp.receive(kModifyChallenge, seq, deadline, h, body))
        return CARROW_ERR_TIMEOUT;
    ModifyChallengeReply nonce{};
    if (h.status != CARROW_OK)
        return h.status < 0 ? h.status : CARROW_ERR_PROTOCOL;
    if (!readRecord(body, nonce))
        return CARROW_ERR_PROTOCOL;

    ModifyIpRequest req{};
    req.record = record;
    std::string password = fieldText(record.password, sizeof record.password);
    std::memset(req.record.password, 0, sizeof req.record.password);
    modifyProof(password, nonce.nonce, req.record, req.proof);
    seq = udp.send(kModifyIp, &req, sizeof req);
    if (!udp.receive(kModifyIp, seq, deadline, h, body))
        return CARROW_ERR_TIMEOUT;
    return h.status;
}

} // namespace carrow
