#include "CloudRequest.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <random>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "CloudChallengeTransform.h"
#include "CloudPosixNetwork.h"

using namespace cloudwire;

namespace {
std::mutex s_serverLock;
CloudServer s_server;
std::atomic<ICloudNetwork *> s_network{nullptr};

// An answer code that no request asks for but that is mapped like the others.
constexpr int32_t kAlsoMappedAnswer = 5151;

ICloudNetwork *network()
{
    ICloudNetwork *n = s_network.load();
    return n ? n : CloudPosixNetwork::instance();
}

uint32_t randomNumber(uint32_t below)
{
    thread_local std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<uint32_t>(0, below - 1)(engine);
}

// Closes the socket when the exchange leaves.
class SocketGuard
{
public:
    explicit SocketGuard(int fd)
        : m_fd(fd)
    {
    }
    ~SocketGuard()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SocketGuard(const SocketGuard &) = delete;
    SocketGuard &operator=(const SocketGuard &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

int32_t connectTo(ICloudNetwork *net, int fd, const in_addr &address, uint16_t port)
{
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0)
        return CloudRequest::NoConnection;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr = address;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0 && errno != EINPROGRESS)
        return CloudRequest::NoConnection;
    if (net->waitWritable(fd, CloudRequest::kConnectWaitMs) <= 0)
        return CloudRequest::NoConnection;
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
        return CloudRequest::NoConnection;
    return CloudRequest::Done;
}

int32_t sendAll(ICloudNetwork *net, int fd, const unsigned char *message, size_t length)
{
    size_t sent = 0;
    while (sent < length) {
        const ssize_t n = ::send(fd, message + sent, length - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        // A full send buffer is waited for, with the same bound as the connection.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (net->waitWritable(fd, CloudRequest::kConnectWaitMs) > 0)
                continue;
            return CloudRequest::SendFailed;
        }
        if (n <= 0)
            return CloudRequest::SendFailed;
        sent += size_t(n);
    }
    return CloudRequest::Done;
}

// Reads in rounds of at most one second until the server closes, goes quiet for
// `quietRounds` after sending something, or the area is nearly full.
int32_t readAnswer(ICloudNetwork *net, int fd, CloudAnswer *answer, int quietRounds)
{
    char *area = reinterpret_cast<char *>(answer->area());
    size_t got = 0;
    int quiet = 0;
    while (CloudAnswer::room() - got >= CloudRequest::kMinRoom) {
        const int ready = net->waitReadable(fd, CloudRequest::kRoundMs);
        if (ready > 0) {
            const ssize_t n = net->receive(fd, area + got, CloudAnswer::room() - got);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                continue;
            if (n <= 0)
                break; // the server closed: the answer is complete
            got += size_t(n);
            quiet = 0;
            continue;
        }
        if (ready < 0 && got > 0)
            break;
        ++quiet;
        if (got > 0 && quiet >= quietRounds)
            break;
        if (ready < 0 || quiet >= CloudRequest::kSilentRounds) {
            answer->setReceived(got);
            return CloudRequest::NoAnswer;
        }
    }
    answer->setReceived(got);
    return CloudRequest::Done;
}
} // namespace

int32_t CloudRequest::init(const char *host, int32_t port, int32_t unused)
{
    if (!host || std::strlen(host) > kMaxHostLength)
        return InvalidArgument;
    std::lock_guard<std::mutex> lock(s_serverLock);
    s_server.host = host;
    s_server.port = uint16_t(port & 0xFFFF);
    s_server.unused = unused;
    return 1;
}

CloudServer CloudRequest::server()
{
    std::lock_guard<std::mutex> lock(s_serverLock);
    return s_server;
}

void CloudRequest::setNetwork(ICloudNetwork *n)
{
    s_network.store(n);
}

int32_t CloudRequest::exchange(const CloudServer &server, const unsigned char *message, size_t length,
                               CloudAnswer *answer, int quietRounds)
{
    ICloudNetwork *net = network();
    SocketGuard socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.fd() < 0)
        return NoSocket;
    in_addr address{};
    if (::inet_pton(AF_INET, server.host.c_str(), &address) != 1 && !net->resolve(server.host, &address))
        return NoAddress;
    int32_t r = connectTo(net, socket.fd(), address, server.port);
    if (r == Done)
        r = sendAll(net, socket.fd(), message, length);
    if (r == Done)
        r = readAnswer(net, socket.fd(), answer, quietRounds);
    return r;
}

int32_t CloudRequest::handshake(const CloudServer &server, int32_t command, CloudChallenge *challenge)
{
    CloudChallenge ask;
    // The family selector names the request's family; the rest of it is random.
    ask.family = uint16_t(familyOf(command) + kTransformFamilies * randomNumber(0xFFFF / kTransformFamilies));
    unsigned char message[kChallengeBytes] = {};
    ask.write(message);
    CloudAnswer answer;
    if (exchange(server, message, sizeof message, &answer, 1) != Done || answer.received() < kChallengeBytes)
        return HandshakeFailed;
    const CloudChallenge given = CloudChallenge::read(answer.data());
    if (given.kind != uint32_t(kKindChallenge))
        return HandshakeFailed;
    *challenge = answerChallenge(given);
    challenge->clientNumber = randomNumber(100);
    return Done;
}

int32_t CloudRequest::send(int32_t command, const char *body, size_t bodyLength, int32_t lengthField, size_t maxMessage,
                           int quietRounds, CloudAnswer *answer)
{
    const size_t total = kRequestFixedBytes + bodyLength;
    if (total > maxMessage)
        return InvalidArgument;
    const CloudServer target = server();
    CloudChallenge challenge;
    if (handshake(target, command, &challenge) != Done)
        return HandshakeFailed;
    std::vector<unsigned char> message(total);
    CloudMessageHeader header;
    header.kind = kKindMessage;
    header.command = command;
    header.length = lengthField;
    header.write(message.data());
    challenge.write(message.data() + kHeaderBytes);
    if (bodyLength)
        std::memcpy(message.data() + kRequestFixedBytes, body, bodyLength);
    return exchange(target, message.data(), message.size(), answer, quietRounds);
}

int32_t CloudRequest::resultOf(const CloudAnswer &answer)
{
    const CloudMessageHeader header = answer.header();
    switch (header.command) {
    case CmdRegister + 1:
    case CmdChangePassword + 1:
    case CmdAddDevice + 1:
    case CmdChangeDevice + 1:
    case CmdDeleteDevice + 1:
    case CmdRestorePassword + 1:
    case CmdCheckUser + 1:
    case CmdCopyDevice + 1:
    case kAlsoMappedAnswer:
        break;
    default:
        return -6;
    }
    switch (header.result) {
    case 1:
        return 1;
    case -1:
        return -21;
    case -2:
        return -22;
    case -3:
        return -23;
    case -5:
        return -25;
    case -7:
        return -27;
    case -8:
        return -28;
    case -9:
        return -21;
    case -10:
        return -29;
    case -101:
        return -31;
    default:
        return -26;
    }
}
