/*
 * Hosts the emulated devices and two extra endpoints, a TCP control port for text commands and a
 * UDP port for device search and address changes. start() loads the clips, brings up the devices
 * and opens both ports; it must succeed before run() hands control to the reactor. From then on
 * work arrives as reactor callbacks: control lines are turned into calls on one device, datagrams
 * are answered from the device list, and the tick is passed on to the devices. Address changes
 * take two datagrams, linked by the challenge kept in m_challenges.
 */
#include "EmuServer.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <sstream>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "CarrowAuth.h"

using namespace carrow;

namespace zvemu {

namespace {

// Opens a non-blocking IPv4 socket bound to address and port, listening if it is a stream socket.
// With port 0 the system picks one, so boundPort is read back from the socket. Returns -1 on
// failure and leaves boundPort alone.
int openSocket(int type, const std::string &address, int port, int &boundPort)
{
    int fd = ::socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int one = 1;
    // Lets the emulator bind a fixed port again soon after a previous run, while old connections
    // are still in TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, address.c_str(), &a.sin_addr) != 1
        || ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0
        || (type == SOCK_STREAM && ::listen(fd, 16) != 0)) {
        ::close(fd);
        return -1;
    }
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    boundPort = ntohs(a.sin_port);
    return fd;
}

std::string exeDir()
{
    char path[4096];
    // readlink doesn't terminate the text, so one byte is kept free for the zero added below.
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    path[n] = 0;
    std::string p(path);
    return p.substr(0, p.rfind('/'));
}

std::string dotted(const uint8_t (&a)[4])
{
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", a[0], a[1], a[2], a[3]);
    return text;
}

} // namespace

EmuServer::EmuServer(const EmuOptions &options)
    : m_options(options)
    , m_reactor(10)
{
}

EmuServer::~EmuServer()
{
    // Devices hold a reference to this server, so they go first, while the other members still
    // exist.
    m_devices.clear();
    for (auto &c : m_controlClients)
        ::close(c.first);
    if (m_controlFd >= 0)
        ::close(m_controlFd);
    if (m_searchFd >= 0)
        ::close(m_searchFd);
}

// Stops at the first step that fails, with the reason in error; whatever was opened by then is
// released by the destructor.
bool EmuServer::start(std::string &error)
{
    std::string dir = m_options.clipDir.empty() ? exeDir() + "/zvemu-clips" : m_options.clipDir;
    if (!m_main.load(dir + "/main_1920x1080.h264", 1920, 1080) || !m_sub.load(dir + "/sub_352x288.h264", 352, 288)
        || !m_fishMain.load(dir + "/fisheye_1920x1080.h264", 1920, 1080)
        || !m_fishSub.load(dir + "/fisheye_480x480.h264", 480, 480)) {
        error = "cannot load the clips in " + dir;
        return false;
    }
    for (int i = 0; i < m_options.devices; ++i) {
        // An explicit list wins. Otherwise the ports count up from the base: base 9000 gives
        // device 3 port 9003. Without a base, 0 is passed on.
        int port = !m_options.portList.empty() ? m_options.portList[static_cast<size_t>(i)]
                                               : (m_options.basePort ? m_options.basePort + i : 0);
        const std::string &address = m_options.addressList.empty() ? m_options.address
                                                                   : m_options.addressList[static_cast<size_t>(i)];
        auto d = std::make_unique<EmuDevice>(*this, i, address, port);
        if (!d->listen()) {
            error = "cannot listen for device " + std::to_string(i);
            return false;
        }
        // Devices are added in index order, so a device's position in the vector is its index,
        // which device() relies on.
        m_devices.push_back(std::move(d));
    }
    if (!openControl(error) || !openSearch(error))
        return false;
    m_reactor.setTick([this] { tick(); });
    return true;
}

std::string EmuServer::readyText() const
{
    std::ostringstream out;
    for (const auto &d : m_devices)
        out << "device " << d->index() << " " << d->address() << " " << d->port() << "\n";
    // The control and search ports are those really bound, so a caller that asked for port 0 can
    // learn them here.
    out << "ready control=" << m_controlPort << " search=" << m_searchPort << " devices=" << m_devices.size() << "\n";
    return out.str();
}

void EmuServer::run()
{
    m_reactor.run();
}

bool EmuServer::openControl(std::string &error)
{
    // The control port stays on the loopback address, whatever --address says.
    m_controlFd = openSocket(SOCK_STREAM, "127.0.0.1", m_options.controlPort, m_controlPort);
    if (m_controlFd < 0) {
        error = "cannot open the control port";
        return false;
    }
    m_reactor.add(m_controlFd, EPOLLIN, [this](uint32_t) { onControlAccept(); });
    return true;
}

bool EmuServer::openSearch(std::string &error)
{
    m_searchFd = openSocket(SOCK_DGRAM, m_options.address, m_options.searchPort, m_searchPort);
    if (m_searchFd < 0) {
        error = "cannot open the search port";
        return false;
    }
    m_reactor.add(m_searchFd, EPOLLIN, [this](uint32_t) { onSearch(); });
    return true;
}

void EmuServer::onControlAccept()
{
    // Takes the waiting connections until accept4 fails, which on this non-blocking socket is also
    // how an empty queue shows.
    for (;;) {
        int fd = ::accept4(m_controlFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        m_controlClients[fd] = ControlClient{fd, {}};
        // The callback keeps the descriptor and looks the client up by it, so it holds no
        // reference into the map.
        m_reactor.add(fd, EPOLLIN, [this, fd](uint32_t) { onControlData(fd); });
    }
}

void EmuServer::onControlData(int fd)
{
    char buf[4096];
    ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
    // Zero bytes means the peer closed. EAGAIN and EINTR are no errors here: the client stays and
    // is read again at the next event.
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        // The reactor has to forget the descriptor before it is closed, because the next accepted
        // connection may get the same number.
        m_reactor.remove(fd);
        ::close(fd);
        m_controlClients.erase(fd);
        return;
    }
    if (n < 0)
        return;
    ControlClient &c = m_controlClients[fd];
    c.input.append(buf, static_cast<size_t>(n));
    if (c.input.size() > 4 * 1024 * 1024)
        c.input.clear(); // no line is that long (the longest seeds a 102,404-byte record in hex)
    size_t eol;
    // One read may bring several lines or a part of one. With "kill 0\nsta" in the buffer, the
    // first line is carried out and "sta" waits for the rest.
    while ((eol = c.input.find('\n')) != std::string::npos) {
        std::string line = c.input.substr(0, eol);
        c.input.erase(0, eol + 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string answer = command(line) + "\n";
        sendSome(fd, reinterpret_cast<const uint8_t *>(answer.data()), answer.size());
        // The answer is sent before the reactor is told to stop. Lines after quit in the same
        // buffer are not carried out.
        if (line == "quit") {
            m_reactor.stop();
            return;
        }
    }
}

const EmuDevice &EmuServer::deviceAt(size_t i) const
{
    // at() throws std::out_of_range for an index past the last device.
    return *m_devices.at(i);
}

// The whole text must be a number of an existing device. Empty text, trailing characters or an
// index out of range give null, which command() reports as an unknown device.
EmuDevice *EmuServer::device(const std::string &indexText)
{
    char *end = nullptr;
    long i = std::strtol(indexText.c_str(), &end, 10);
    if (indexText.empty() || *end || i < 0 || i >= static_cast<long>(m_devices.size()))
        return nullptr;
    return m_devices[static_cast<size_t>(i)].get();
}

// Letter case is ignored, so a client may write the hex digits of the address either way.
EmuDevice *EmuServer::deviceByMac(const std::string &mac)
{
    for (auto &d : m_devices)
        if (strcasecmp(d->mac().c_str(), mac.c_str()) == 0)
            return d.get();
    return nullptr;
}

// Carries out one control line and returns its answer without the line end, starting with "ok" or
// "error". quit and stats come before the index is read because they concern the whole server; the
// verbs after that need a valid device.
std::string EmuServer::command(const std::string &line)
{
    std::istringstream in(line);
    std::string verb, index;
    in >> verb;
    if (verb == "quit")
        return "ok";
    if (verb == "stats") {
        size_t links = 0, online = 0;
        uint64_t logins = 0, failed = 0, frames = 0, skipped = 0;
        for (auto &d : m_devices) {
            links += d->links();
            online += d->online() ? 1 : 0;
            logins += d->logins();
            failed += d->failedLogins();
            frames += d->framesSent();
            skipped += d->framesSkipped();
        }
        std::ostringstream out;
        out << "ok devices=" << m_devices.size() << " online=" << online << " links=" << links << " logins=" << logins
            << " failed=" << failed << " frames=" << frames << " skipped=" << skipped;
        return out.str();
    }
    in >> index;
    EmuDevice *d = device(index);
    if (!d)
        return "error unknown device";
    if (verb == "kill") {
        d->kill();
        return "ok";
    }
    if (verb == "stall") {
        d->stall();
        return "ok";
    }
    if (verb == "resume")
        return d->resume() ? "ok" : "error cannot listen";
    if (verb == "restart")
        return d->restart() ? "ok" : "error cannot listen";
    if (verb == "reboot") {
        // Stays -1 if the line ends after the index, the same value that requestReboot() passes.
        int delay = -1;
        in >> delay;
        d->reboot(delay);
        return "ok";
    }
    if (verb == "garbage") {
        std::string kind;
        in >> kind;
        return d->garbage(kind) ? "ok" : "error unknown kind";
    }
    if (verb == "badhello") {
        std::string kind;
        in >> kind;
        // garbageBytes returns nothing for a kind it doesn't know, so it doubles as the check of
        // the name. "off" is stored as an empty kind.
        if (kind != "off" && garbageBytes(kind).empty())
            return "error unknown kind";
        d->setBadHello(kind == "off" ? std::string() : kind);
        return "ok";
    }
    if (verb == "shortrecord") {
        // shortrecord <device> <raw command> <channel> <bytes>|off
        int command = 0, channel = -1;
        std::string length;
        if (!(in >> command >> channel >> length))
            return "error shortrecord N CMD CH BYTES|off";
        if (length == "off") {
            d->setShortAnswer(command, channel, -1);
            return "ok";
        }
        char *end = nullptr;
        const long bytes = std::strtol(length.c_str(), &end, 10);
        // Negative lengths are refused here because -1 is what "off" passes to restore whole
        // answers.
        if (length.empty() || *end || bytes < 0 || bytes > 0xFFFFFF)
            return "error bad length";
        d->setShortAnswer(command, channel, int(bytes));
        return "ok";
    }
    if (verb == "alarm") {
        int channel = 0, code = 4, state = 1;
        in >> channel >> code;
        // Needed besides the initial value: a failed conversion, as in "alarm 0 4 x", stores 0 in
        // state, which would mean the end of an alarm.
        if (!(in >> state))
            state = 1; // without a state the alarm starts
        if (state != 0 && state != 1)
            return "error state is 0 (end) or 1 (start)";
        return "ok sent=" + std::to_string(d->raiseAlarm(channel, code, state));
    }
    if (verb == "serial") {
        std::string serial;
        in >> serial;
        d->setSerial(serial == "-" ? std::string() : serial);
        return "ok";
    }
    if (verb == "record") {
        // record <device> <raw command> <channel> <hex bytes>: stores a settings record as the
        // device's own (tests seed records that clients may only read).
        int command = 0, channel = -1;
        std::string hex;
        in >> command >> channel >> hex;
        if (hex.size() % 2 != 0)
            return "error odd hex";
        // All digits are converted before anything is stored, so bad input leaves the device's
        // record alone. Without hex digits an empty record is passed on.
        std::vector<uint8_t> bytes(hex.size() / 2);
        for (size_t i = 0; i < bytes.size(); ++i) {
            char *end = nullptr;
            const std::string pair = hex.substr(2 * i, 2);
            bytes[i] = uint8_t(std::strtoul(pair.c_str(), &end, 16));
            // Both characters must be used up: for "1g" strtoul stops after the 1, and the line is
            // refused.
            if (end != pair.c_str() + 2)
                return "error bad hex";
        }
        const int32_t result = d->storeConfig(command, channel, bytes.data(), bytes.size());
        return result == CARROW_OK ? std::string("ok") : "error " + std::to_string(result);
    }
    if (verb == "device")
        return "ok " + d->describe();
    if (verb == "counts") {
        int command = -1;
        in >> command;
        return "ok " + d->configCounts().describe(command);
    }
    if (verb == "talkframe") {
        unsigned long long number = 0;
        in >> number;
        const std::vector<uint8_t> *frame = d->talkFrame(number);
        if (!frame)
            return "error not kept";
        static const char digits[] = "0123456789abcdef";
        std::string hex = "ok ";
        for (uint8_t b : *frame) {
            // High half first, so byte 0xA7 is written as "a7".
            hex += digits[b >> 4];
            hex += digits[b & 0x0F];
        }
        return hex;
    }
    if (verb == "clock") {
        long long seconds = 0;
        // Without a number the clock is only read. With one it is set first, so the answer shows
        // the new time.
        if (in >> seconds)
            d->setClock(seconds);
        CarrowTime t = d->clock();
        char text[64];
        std::snprintf(text, sizeof text, "ok %04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                      t.second);
        return text;
    }
    return "error unknown command";
}

// Builds the bytes of one faulty transmission, or an empty vector for an unknown kind. Most kinds
// are a header with one wrong field. "truncated" announces 1000 body bytes but carries 100, and
// "short" is an alarm frame whose two-byte body does agree with its header.
std::vector<uint8_t> EmuServer::garbageBytes(const std::string &kind)
{
    auto header = [](uint32_t magic, uint16_t type, uint16_t flags, uint32_t length) {
        FrameHeader h{magic, type, flags, 0, 0, length};
        std::vector<uint8_t> b(sizeof h);
        std::memcpy(b.data(), &h, sizeof h);
        return b;
    };
    if (kind == "magic")
        return header(0xDEADBEEF, kStreamData, kFlagPush, 16);
    if (kind == "oversize")
        return header(kMagic, kStreamData, kFlagPush, 0xFFFFFFF0u);
    if (kind == "type")
        return header(kMagic, 0x7777, kFlagPush, 0);
    if (kind == "short") {
        auto b = header(kMagic, kAlarm, kFlagPush, 2);
        b.push_back(1);
        b.push_back(0);
        return b;
    }
    if (kind == "truncated") {
        auto b = header(kMagic, kStreamData, kFlagPush, 1000);
        b.resize(b.size() + 100, 0x55);
        return b;
    }
    if (kind == "random") {
        std::vector<uint8_t> b(64);
        randomBytes(b.data(), b.size());
        b[0] ^= 0x80; // never the magic by chance
        return b;
    }
    return {};
}

void EmuServer::onSearch()
{
    uint8_t buf[2048];
    // Handles the queued datagrams until recvfrom fails. A malformed one is skipped without an
    // answer, and the loop goes on to the next.
    for (;;) {
        sockaddr_in from{};
        socklen_t len = sizeof from;
        ssize_t n = ::recvfrom(m_searchFd, buf, sizeof buf, MSG_DONTWAIT, reinterpret_cast<sockaddr *>(&from), &len);
        if (n < 0)
            return;
        if (n < static_cast<ssize_t>(sizeof(FrameHeader)))
            continue;
        FrameHeader h;
        std::memcpy(&h, buf, sizeof h);
        // Replies are ignored, so the server never answers another answer. The announced length
        // must match the datagram exactly, since a frame can't continue in a second one.
        if (checkHeader(h) != CARROW_OK || (h.flags & kFlagReply) || sizeof h + h.length != static_cast<size_t>(n))
            continue;
        std::vector<uint8_t> body(buf + sizeof h, buf + n);
        // Type and sequence number are repeated from the request so that the sender can match the
        // reply.
        auto answer = [&](int32_t status, const void *data, size_t length) {
            auto frame = encodeFrame(h.type, kFlagReply, h.seq, status, data, length);
            ::sendto(m_searchFd, frame.data(), frame.size(), 0, reinterpret_cast<sockaddr *>(&from), len);
        };
        if (h.type == kSearch) {
            // One search brings a separate datagram per online device, all with the same sequence
            // number. Devices that are not listening stay silent, as if absent from the network.
            for (auto &d : m_devices) {
                if (!d->online())
                    continue;
                CarrowSearchEntry e = d->searchEntry();
                answer(CARROW_OK, &e, sizeof e);
            }
        } else if (h.type == kModifyChallenge) {
            ModifyChallengeRequest req{};
            readRecord(body, req);
            std::string mac = fieldText(req.mac, sizeof req.mac);
            EmuDevice *d = deviceByMac(mac);
            if (!d || !d->online())
                continue; // no such device on this network: no answer
            Challenge c{};
            randomBytes(c.nonce, sizeof c.nonce);
            // The challenge is valid for ten seconds. It is stored under the device's own spelling
            // of the address, so the later request finds it even if it differs in letter case. A
            // new challenge replaces the previous one for that device.
            c.expires = Reactor::nowMs() + 10000;
            m_challenges[d->mac()] = c;
            ModifyChallengeReply r{};
            std::memcpy(r.nonce, c.nonce, sizeof r.nonce);
            answer(CARROW_OK, &r, sizeof r);
        } else if (h.type == kModifyIp) {
            ModifyIpRequest req{};
            readRecord(body, req);
            std::string mac = fieldText(req.record.mac, sizeof req.record.mac);
            EmuDevice *d = deviceByMac(mac);
            if (!d)
                continue;
            auto it = m_challenges.find(d->mac());
            if (it == m_challenges.end() || it->second.expires < Reactor::nowMs()) {
                answer(CARROW_ERR_MODIFY_PASSWORD, nullptr, 0);
                continue;
            }
            // Copied first, because erasing the entry invalidates the iterator and the nonce is
            // needed for the proof.
            Challenge c = it->second;
            m_challenges.erase(it); // one try per challenge
            std::string user = fieldText(req.record.userName, sizeof req.record.userName);
            // An unknown user and a wrong proof get the same status, so the reply doesn't reveal
            // which names exist. The proof is computed over the record as received, which ties it
            // to the requested address and port as well as to the nonce.
            bool known = m_options.users.count(user) != 0;
            uint8_t expected[kProofSize];
            modifyProof(d->password(user), c.nonce, req.record, expected);
            if (!known || !proofsEqual(expected, req.proof)) {
                answer(CARROW_ERR_MODIFY_PASSWORD, nullptr, 0);
                continue;
            }
            // Answer from the old address first; then the device moves.
            int32_t status = CARROW_OK;
            std::string address = dotted(req.record.address);
            answer(status, nullptr, 0);
            d->moveTo(address, req.record.tcpPort);
        }
    }
}

void EmuServer::tick()
{
    // The time is read once, so all devices work with the same moment in a tick.
    int64_t now = Reactor::nowMs();
    for (auto &d : m_devices)
        d->tick(now);
}

} // namespace zvemu
