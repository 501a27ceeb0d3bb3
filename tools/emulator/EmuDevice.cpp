/*
 * Runs one emulated recorder on a listening socket: it accepts links, hands each to a session and
 * answers the sessions' requests for login, settings, log pages, file lists, PTZ, talk and alarms.
 * The reactor calls onAccept for new links, and tick sweeps closed sessions and ends a reboot.
 * Settings live in one map keyed by command and channel; getConfig looks there before it computes
 * or defaults an answer, so whatever setConfig or storeConfig keeps there wins. Clock, log and
 * media times go through the same UTC conversions, and the device clock is the host clock plus an
 * offset.
 */
#include "EmuDevice.h"
#include "EmuDefaultRecords.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "CarrowAuth.h"
#include "EmuDisks.h"
#include "EmuLighting.h"
#include "EmuServer.h"
#include "EmuSession.h"
#include "EmuUsers.h"
#include "ObrinRecords.h"
#include "ObrinTransferRecord.h"

using namespace carrow;

namespace zvemu {

namespace {

// Goes through UTC, so the host's time zone never shifts a device time. tm counts years from 1900
// and months from 0, hence the two corrections; the last field of the result is left 0.
CarrowTime brokenDown(int64_t seconds)
{
    time_t t = static_cast<time_t>(seconds);
    tm b{};
    gmtime_r(&t, &b);
    return CarrowTime{b.tm_year + 1900, b.tm_mon + 1, b.tm_mday, b.tm_wday, b.tm_hour, b.tm_min, b.tm_sec, 0};
}

// The inverse of brokenDown for whole seconds. The weekday and the last field are not read, so a
// caller may leave them 0, and timegm keeps the conversion in UTC.
int64_t secondsOf(const CarrowTime &c)
{
    tm b{};
    b.tm_year = c.year - 1900;
    b.tm_mon = c.month - 1;
    b.tm_mday = c.day;
    b.tm_hour = c.hour;
    b.tm_min = c.minute;
    b.tm_sec = c.second;
    return static_cast<int64_t>(timegm(&b));
}

// Takes year, month, day, hour, minute, second; the 0 placed after the day fills the weekday slot
// of CarrowTime, which secondsOf ignores.
int64_t secondsOf6(const int32_t (&v)[6])
{
    return secondsOf(CarrowTime{v[0], v[1], v[2], 0, v[3], v[4], v[5], 0});
}

// How many of the newest talk frames keepTalk holds; talkFrame can return only these.
const size_t kTalkKept = 64;
// The largest record a read answers: what fits one frame body with its head.
const uint32_t kLargestRecord = CARROW_MAX_BODY - 64;

} // namespace

// Derives the identity from the index alone, so a device has the same MAC and serial on each run.
// It does not open the socket: listen must be called for that.
EmuDevice::EmuDevice(EmuServer &server, int index, const std::string &address, int port)
    : m_server(server)
    , m_index(index)
    , m_address(address)
    , m_port(port)
{
    char mac[32];
    // The index fills the last three bytes, high byte first: index 258 is 0x000102 and gives
    // 02:5a:56:00:01:02. Two indexes get the same MAC only if their low 24 bits agree.
    std::snprintf(mac, sizeof mac, "02:5a:56:%02x:%02x:%02x", (index >> 16) & 0xFF, (index >> 8) & 0xFF, index & 0xFF);
    m_mac = mac;
    char serial[32];
    // The base plus the index in hexadecimal, padded to 14 digits: index 258 gives
    // zv000005a5600102.
    std::snprintf(serial, sizeof serial, "zv%014llx", 0x5a5600000ull + static_cast<unsigned long long>(index));
    m_serial = serial;
    // A small log history, one entry a minute over the last hours.
    static const char *const kTypes[] = {"SetTime", "SaveConfig", "LogIn", "EventStart", "Record"};
    int64_t now = std::time(nullptr);
    // Oldest first: entry 0 lies 200 minutes back and entry 199 one minute back. The position
    // equals the index in m_log, and log() carries on from there at 200.
    for (int i = 0; i < 200; ++i) {
        CarrowLogEntry e{};
        const char *type = kTypes[i % 5];
        copyText(e.type, sizeof e.type, type);
        copyText(e.user, sizeof e.user, "admin");
        char data[64];
        std::snprintf(data, sizeof data, "%s,entry %d", type, i);
        copyText(e.data, sizeof e.data, data);
        e.time = brokenDown(now - (200 - i) * 60);
        e.position = static_cast<uint32_t>(i);
        m_log.push_back(e);
    }
}

// The accept handler registered in listen captures this, so the socket must leave the reactor
// before the object goes.
EmuDevice::~EmuDevice()
{
    dropLinks();
    stopListening();
}

int EmuDevice::channels() const
{
    return m_server.options().channels;
}
// The decoders option maps a device index to its digital channel count; a device without an entry
// has none.
int EmuDevice::digitalChannels() const
{
    auto it = m_server.options().decoders.find(m_index);
    return it == m_server.options().decoders.end() ? 0 : it->second;
}
int EmuDevice::deviceType() const
{
    return digitalChannels() > 0 ? 3 : 0;
}

// Calling it while already listening changes nothing and succeeds, so resume and tick can call it
// without checking first. On failure the socket is closed and m_listenFd stays as it was, so a
// later call can try again.
bool EmuDevice::listen()
{
    if (m_listenFd >= 0)
        return true;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    int one = 1;
    // Lets a restart bind the same port at once, while connections of the earlier listener still
    // linger in TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(m_port));
    if (inet_pton(AF_INET, m_address.c_str(), &a.sin_addr) != 1
        || ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(fd, 512) != 0) {
        ::close(fd);
        return false;
    }
    // With port 0 the kernel picks a free port. Reading it back into m_port lets clients be told
    // the real one, and makes a later listen after kill or reboot ask for that same port.
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    m_port = ntohs(a.sin_port);
    m_listenFd = fd;
    m_server.reactor().add(fd, EPOLLIN, [this](uint32_t) { onAccept(); });
    return true;
}

// Harmless when not listening. The descriptor leaves the reactor before it is closed, since the
// kernel may hand the same number to the next socket opened.
void EmuDevice::stopListening()
{
    if (m_listenFd < 0)
        return;
    m_server.reactor().remove(m_listenFd);
    ::close(m_listenFd);
    m_listenFd = -1;
}

// Empties the member list first and closes from a copy: the copy keeps each session alive through
// its close, and the loop does not depend on m_sessions staying unchanged.
void EmuDevice::dropLinks()
{
    auto sessions = m_sessions;
    m_sessions.clear();
    for (auto &s : sessions)
        s->close();
}

void EmuDevice::onAccept()
{
    // One readiness event can stand for several waiting clients, so accept until the non-blocking
    // socket has no more to give.
    for (;;) {
        int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        int one = 1;
        // Turns off Nagle's algorithm, so small frames are not held back to be joined with later
        // ones.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto connection = std::make_shared<FrameConnection>(m_server.reactor(), fd, 8u * 1024 * 1024);
        auto session = std::make_shared<EmuSession>(*this, connection);
        // The session takes over the current bad-hello and stall settings at its start. One that
        // fails or closes right there is never listed, and the loop goes on to the next client.
        if (!session->start(m_badHello, m_stalled) || session->closed())
            continue;
        m_sessions.push_back(session);
    }
}

// Closed sessions stay in the list until the next tick, so they have to be left out of the count
// here.
size_t EmuDevice::links() const
{
    return static_cast<size_t>(std::count_if(m_sessions.begin(), m_sessions.end(),
                                             [](const std::shared_ptr<EmuSession> &s) { return !s->closed(); }));
}

// The time must be in milliseconds on the clock of Reactor::nowMs, because reboot sets m_rebootAt
// from it. Zero in m_rebootAt means that no reboot is pending.
void EmuDevice::tick(int64_t now)
{
    m_sessions.erase(std::remove_if(m_sessions.begin(), m_sessions.end(),
                                    [](const std::shared_ptr<EmuSession> &s) { return s->closed(); }),
                     m_sessions.end());
    if (m_rebootAt && now >= m_rebootAt) {
        m_rebootAt = 0;
        listen();
    }
    // Iterates over a copy, so a session's tick may lead to changes in m_sessions without
    // upsetting the loop.
    auto sessions = m_sessions;
    for (auto &s : sessions)
        s->tick(now);
}

// Clearing m_rebootAt matters: otherwise a reboot already under way would make tick listen again
// and bring a killed device back.
void EmuDevice::kill()
{
    m_rebootAt = 0;
    m_stalled = false;
    dropLinks();
    stopListening();
}

// Undoes both stall and kill: paused links run again, and listen reopens the socket if it was
// closed. The result tells whether the device is listening.
bool EmuDevice::resume()
{
    m_stalled = false;
    for (auto &s : m_sessions)
        s->setPaused(false);
    return listen();
}

// Links stay open but paused, and the listening socket still accepts; onAccept passes the flag on
// to sessions that start during the stall.
void EmuDevice::stall()
{
    m_stalled = true;
    for (auto &s : m_sessions)
        s->setPaused(true);
}

bool EmuDevice::restart()
{
    kill();
    return listen();
}

// A negative delay takes the server's rebootDelayMs. The device stops listening at once and tick
// opens it again when the delay is over.
void EmuDevice::reboot(int delayMs)
{
    if (delayMs < 0)
        delayMs = m_server.options().rebootDelayMs;
    // The answer to a reboot request goes out before the link drops: close on the next pass.
    auto sessions = m_sessions;
    // The posted task holds its own copy of the session pointers, which keeps them alive although
    // m_sessions is cleared right below.
    m_server.reactor().post([this, sessions] {
        for (auto &s : sessions)
            s->close();
    });
    m_sessions.clear();
    stopListening();
    // At least 1 ms is added, so a delay of 0 still puts the restart after the present moment.
    m_rebootAt = carrow::Reactor::nowMs() + std::max(1, delayMs);
}

// Returns false only when the server has no bytes for this kind; with no links open it still
// returns true.
bool EmuDevice::garbage(const std::string &kind)
{
    std::vector<uint8_t> bytes = EmuServer::garbageBytes(kind);
    if (bytes.empty())
        return false;
    for (auto &s : m_sessions) {
        s->sendRaw(bytes);
        if (kind == "truncated")
            s->close(); // the rest of the frame never comes
    }
    return true;
}

// Pushes the record to the logged-in sessions and returns how many those were. The log entry is
// written even when that is 0; state 0 logs EventStop, any other value EventStart.
int EmuDevice::raiseAlarm(int32_t channel, int32_t code, int32_t state)
{
    CarrowAlarmRecord r{};
    r.channel = channel;
    r.eventCode = code;
    r.status = state;
    r.time = clock();
    copyText(r.text, sizeof r.text, "alarm raised by control");
    std::vector<uint8_t> bytes(sizeof r);
    std::memcpy(bytes.data(), &r, sizeof r);
    int n = 0;
    for (auto &s : m_sessions) {
        if (s->loggedIn()) {
            s->pushAlarm(bytes, CARROW_MSG_ALARM);
            ++n;
        }
    }
    log(state != 0 ? "EventStart" : "EventStop", "MotionDetect," + std::to_string(channel));
    return n;
}

std::string EmuDevice::password(const std::string &user) const
{
    auto it = m_server.options().users.find(user);
    return it == m_server.options().users.end() ? std::string() : it->second;
}

// Recomputes the proof from the configured password, both nonces and the user field, and compares
// it with the client's. The password output is written only on success, and each call raises
// exactly one of the two login counters.
int32_t EmuDevice::checkLogin(const std::string &user, const uint8_t *deviceNonce, const uint8_t *clientNonce,
                              const char (&userField)[64], const uint8_t *proof, std::string &password)
{
    auto it = m_server.options().users.find(user);
    if (it == m_server.options().users.end()) {
        ++m_failedLogins;
        return CARROW_ERR_UNKNOWN_USER;
    }
    uint8_t expected[kProofSize];
    loginProof(it->second, deviceNonce, clientNonce, userField, expected);
    if (!proofsEqual(expected, proof)) {
        ++m_failedLogins;
        return CARROW_ERR_WRONG_PASSWORD;
    }
    password = it->second;
    ++m_logins;
    return CARROW_OK;
}

CarrowTime EmuDevice::toTime(int64_t seconds)
{
    return brokenDown(seconds);
}
int64_t EmuDevice::toSeconds(const CarrowTime &t)
{
    return secondsOf(t);
}

// Keeps the difference to the host clock rather than the time itself, so the device clock goes on
// running. Set to 1000 when the host is at 900, the offset is 100, and at host time 960 the device
// reads 1060.
void EmuDevice::setClock(int64_t seconds)
{
    m_clockOffset = seconds - static_cast<int64_t>(std::time(nullptr));
}

CarrowTime EmuDevice::clock() const
{
    return brokenDown(static_cast<int64_t>(std::time(nullptr)) + m_clockOffset);
}

// Limits how many bytes getConfig returns for this command and channel. A negative length removes
// the limit, while 0 is a real limit and makes the answer empty.
void EmuDevice::setShortAnswer(int32_t command, int32_t channel, int length)
{
    if (length < 0)
        m_shortAnswers.erase({command, channel});
    else
        m_shortAnswers[{command, channel}] = uint32_t(length);
}

// The order of the steps decides the answer: the device time comes from the clock, then some
// records are seeded on first read, then a stored record wins, then computed records follow, and
// last the defaults or zeros. Each answer is cut to maxLength.
int32_t EmuDevice::getConfig(int32_t command, int32_t channel, uint32_t maxLength, std::vector<uint8_t> &out)
{
    // The client's limit, the frame limit and a short answer set for the test all apply; the
    // smallest wins.
    maxLength = std::min<uint32_t>(maxLength, kLargestRecord);
    const auto cut = m_shortAnswers.find({command, channel});
    if (cut != m_shortAnswers.end())
        maxLength = std::min(maxLength, cut->second);
    m_counts.countRead(command);
    if (command == CARROW_CMD_DEVICE_TIME) {
        CarrowTime t = clock();
        out.assign(reinterpret_cast<uint8_t *>(&t), reinterpret_cast<uint8_t *>(&t) + sizeof t);
        out.resize(std::min<size_t>(out.size(), maxLength));
        return CARROW_OK;
    }
    // The default is stored, not just returned, so that later disk operations change the same
    // record that reads show.
    if (command == kDiskRecord && !m_config.count({command, channel}))
        m_config[{command, channel}] = defaultDiskRecord();
    if (command == kUserListRecord) {
        channel = -1; // one list per device, whatever channel is asked
        if (!m_config.count({command, channel}))
            m_config[{command, channel}] = defaultUserList(m_server.options().users);
    }
    const bool plate = m_server.options().plateCameras.count(m_index) != 0;
    const bool face = m_server.options().faceCameras.count(m_index) != 0;
    // Seeded only for a plate or face camera, as a zeroed record with the matching bytes set.
    // Other devices fall through to the ordinary defaults below.
    if (command == kCapabilityRecord && !m_config.count({command, channel}) && (plate || face)) {
        std::vector<uint8_t> &record = m_config[{command, channel}];
        record.assign(size_t(obrin::rawRecordSize(command)), 0);
        record[kPlateDetectionByte] = plate ? 1 : 0;
        record[kFaceDetectionByte] = face ? 1 : 0;
    }
    auto it = m_config.find({command, channel});
    if (it != m_config.end()) {
        out = it->second;
        out.resize(std::min<size_t>(out.size(), maxLength));
        return CARROW_OK;
    }
    // Computed at each read from the current lighting settings and the device clock, so changing
    // either changes the readings. The settings are looked up under channel -1.
    if (command == kLightingSensors) {
        auto settings = m_config.find({kLightingSettings, -1});
        out = lightingSensors(settings != m_config.end() ? settings->second : defaultLightingSettings(), clock());
        out.resize(std::min<size_t>(out.size(), maxLength));
        return CARROW_OK;
    }
    if (command == kLightingSettings) {
        out = defaultLightingSettings();
        out.resize(std::min<size_t>(out.size(), maxLength));
        return CARROW_OK;
    }
    if (command == kTransferRecord) {
        exportConfigFile(out);
        out.resize(std::min<size_t>(out.size(), maxLength));
        return CARROW_OK;
    }
    // For this command the channel argument carries the protocol to search with.
    if (command == kNetworkSearch) {
        out = networkSearchList(channel);
        out.resize(std::min<size_t>(out.size(), maxLength));
        return CARROW_OK;
    }
    // A record never written reads as a real device's defaults where there are any, else as
    // zeros, at its own size or the size the client asked for.
    const int32_t size = obrin::rawRecordSize(command);
    // A known record size caps the answer; otherwise the client's limit is the length. With a size
    // of 100 and a limit of 60, the default is built at 100 bytes and cut to 60 below, so its
    // fields keep their places.
    const size_t length = size > 0 ? std::min<uint32_t>(maxLength, uint32_t(size)) : maxLength;
    out = defaultRecord({m_index, channels(), digitalChannels(), m_mac, m_port, clock()}, command, channel,
                        size > 0 ? size_t(size) : length);
    if (out.empty())
        out.assign(length, 0);
    out.resize(length);
    return CARROW_OK;
}

// Commands with a meaning of their own are handled here; the rest go to storeConfig, which keeps
// the bytes as they came.
int32_t EmuDevice::setConfig(int32_t command, int32_t channel, const uint8_t *data, size_t length)
{
    m_counts.countWrite(command);
    if (command == CARROW_CMD_DEVICE_TIME) {
        // Year to second must be there (28 bytes); a shorter record would set a wrong clock.
        if (length < 28)
            return CARROW_ERR_INVALID_PARAM;
        // Zeroed first, so a 28-byte record leaves the remaining field at 0; the copy is bounded
        // by both the data and the struct.
        CarrowTime t{};
        std::memcpy(&t, data, std::min(length, sizeof t));
        if (t.year < 2000 || t.year > 2063 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31)
            return CARROW_ERR_INVALID_PARAM;
        setClock(secondsOf(t));
        log("SetTime", "client");
        return CARROW_OK;
    }
    if (command == kDiskRecord) {
        // The data is an operation on the stored record, not its replacement, so the default must
        // be in place before it is applied. The log entry is written whatever the result.
        std::vector<uint8_t> &stored = m_config[{command, channel}];
        if (stored.empty())
            stored = defaultDiskRecord();
        const int32_t result = applyDiskOperation(stored, data, length);
        log("SaveConfig", "cmd:" + std::to_string(command));
        return result;
    }
    if (command == kTransferRecord)
        return importConfigFile(data, length);
    if (command >= kFirstUserOperation && command <= kLastUserOperation) {
        log("SaveConfig", "cmd:" + std::to_string(command));
        // The list is kept under channel -1, the key getConfig reads, so the channel of the
        // request plays no part.
        std::vector<uint8_t> &list = m_config[{kUserListRecord, -1}];
        if (list.empty())
            list = defaultUserList(m_server.options().users);
        return applyUserOperation(list, command, data, length);
    }
    if (command == kLightingSensors)
        return CARROW_ERR_INVALID_PARAM; // read only
    return storeConfig(command, channel, data, length);
}

// Keeps a record without the handling of special commands in setConfig, apart from the device
// time. That one is sent back to setConfig, whose time branch always returns, so the two do not
// call each other endlessly.
int32_t EmuDevice::storeConfig(int32_t command, int32_t channel, const uint8_t *data, size_t length)
{
    if (command == CARROW_CMD_DEVICE_TIME)
        return setConfig(command, channel, data, length);
    // The typed settings records are kept at their own size only.
    const int32_t size = obrin::rawRecordSize(command);
    // A record with no known size is accepted at whatever length it arrives.
    if (size > 0 && length != size_t(size))
        return CARROW_ERR_INVALID_PARAM;
    m_config[{command, channel}] = std::vector<uint8_t>(data, data + length);
    log("SaveConfig", "cmd:" + std::to_string(command));
    return CARROW_OK;
}

// Wraps the imported text, or a short built-in one if nothing was imported, into the transfer
// record. The record is zeroed first, so the bytes after the text are 0, and text beyond kMaxData
// is cut.
void EmuDevice::exportConfigFile(std::vector<uint8_t> &out) const
{
    DEVICEIMPORTANDEXPORT_CONFIG r;
    std::memset(&r, 0, sizeof r);
    std::string file(m_configFile.begin(), m_configFile.end());
    if (file.empty())
        file = "[device]\nname=ZV-Device-" + std::to_string(m_index) + "\nserial=" + m_serial + "\n";
    r.dataLength = int32_t(std::min<size_t>(file.size(), DEVICEIMPORTANDEXPORT_CONFIG::kMaxData));
    std::memcpy(r.data, file.data(), size_t(r.dataLength));
    std::snprintf(r.configName, sizeof r.configName, "ZV-Device-%d", m_index);
    const uint8_t *bytes = reinterpret_cast<const uint8_t *>(&r);
    out.assign(bytes, bytes + sizeof r);
}

int32_t EmuDevice::importConfigFile(const uint8_t *data, size_t length)
{
    DEVICEIMPORTANDEXPORT_CONFIG r;
    // The size must match exactly, because the whole struct is copied from the data next.
    // dataLength comes from the client and is checked before it bounds the copy out of r.data.
    if (length != sizeof r)
        return CARROW_ERR_INVALID_PARAM;
    std::memcpy(&r, data, sizeof r);
    // An empty or overlong file is no configuration.
    if (r.dataLength <= 0 || r.dataLength > DEVICEIMPORTANDEXPORT_CONFIG::kMaxData)
        return CARROW_ERR_INVALID_PARAM;
    m_configFile.assign(r.data, r.data + r.dataLength);
    // A record stored under this key would be returned by getConfig before exportConfigFile is
    // reached, hiding the text just imported.
    m_config.erase({kTransferRecord, -1});
    log("SaveConfig", "import");
    return CARROW_OK;
}

// Replaces the channel's last state but carries its running count on; the count in the state
// passed in is ignored.
void EmuDevice::ptz(int32_t channel, const PtzState &state)
{
    PtzState &s = m_ptz[channel];
    uint32_t count = s.count + 1;
    s = state;
    s.count = count;
}

// m_talkFrames counts every frame received while m_talk holds the newest 64; talkFrame relies on
// both changing together.
void EmuDevice::keepTalk(const uint8_t *frame, size_t length)
{
    ++m_talkFrames;
    m_talk.emplace_back(frame, frame + length);
    if (m_talk.size() > kTalkKept)
        m_talk.erase(m_talk.begin());
}

// Frames are numbered from 1. After 70 frames with 64 kept, first is 7: number 7 is element 0 and
// number 70 element 63. With none kept, first exceeds m_talkFrames and every number gives null.
// The pointer is good only until the next keepTalk, which may move or drop frames.
const std::vector<uint8_t> *EmuDevice::talkFrame(uint64_t number) const
{
    const uint64_t first = m_talkFrames - m_talk.size() + 1;
    if (number < first || number > m_talkFrames)
        return nullptr;
    return &m_talk[size_t(number - first)];
}

// The position is the entry's index in m_log, which is what fillLog takes as its starting point.
void EmuDevice::log(const char *type, const std::string &data)
{
    CarrowLogEntry e{};
    copyText(e.type, sizeof e.type, type);
    copyText(e.user, sizeof e.user, "admin");
    copyText(e.data, sizeof e.data, data.c_str());
    e.time = clock();
    e.position = static_cast<uint32_t>(m_log.size());
    m_log.push_back(e);
}

// Answers one page of at most 128 entries, from the condition's position on. A year of 0 leaves
// that end of the range open, and both ends are inclusive. A client gets the next page by asking
// from one past the position of the last entry received.
void EmuDevice::fillLog(const CarrowLogCondition &c, std::vector<uint8_t> &out)
{
    int64_t begin = c.begin.year ? secondsOf(c.begin) : 0;
    int64_t end = c.end.year ? secondsOf(c.end) : INT64_MAX;
    std::vector<CarrowLogEntry> page;
    for (size_t i = c.position; i < m_log.size() && page.size() < 128; ++i) {
        int64_t t = secondsOf(m_log[i].time);
        if (t >= begin && t <= end)
            page.push_back(m_log[i]);
    }
    CountHead head{static_cast<uint32_t>(page.size())};
    out.resize(sizeof head + page.size() * sizeof(CarrowLogEntry));
    std::memcpy(out.data(), &head, sizeof head);
    if (!page.empty())
        std::memcpy(out.data() + sizeof head, page.data(), page.size() * sizeof(CarrowLogEntry));
}

void EmuDevice::findFiles(const CarrowFindCondition &c, uint32_t maxCount, std::vector<uint8_t> &out)
{
    // One file an hour on every channel, marked regular or motion in turn.
    std::vector<CarrowFileRecord> files;
    int64_t begin = secondsOf6(c.begin), end = secondsOf6(c.end);
    if (c.channel >= 0 && c.channel < channels() && end > begin) {
        // Starts at the full hour so that files fall on hour boundaries, while the first and last
        // are trimmed to the range. From 10:20 to 12:10 there are three: 10:20-11:00, 11:00-12:00
        // and 12:00-12:10.
        int64_t t = begin - begin % 3600;
        for (; t < end && files.size() < maxCount; t += 3600) {
            // Odd hours since 1970 are motion; as a day has 24 hours, these are also the odd hours
            // of the day, so 11:00 is motion and 12:00 regular.
            bool motion = (t / 3600) % 2 == 1;
            // Type 2 keeps motion files, type 3 regular ones, and types 1 and 4 match none.
            // Skipped hours do not count towards maxCount.
            if ((c.fileType == 2 && !motion) || (c.fileType == 3 && motion) || c.fileType == 1 || c.fileType == 4)
                continue;
            CarrowFileRecord f{};
            f.channel = c.channel;
            f.size = 65536;
            f.begin = brokenDown(std::max(t, begin));
            f.end = brokenDown(std::min(t + 3600, end));
            char name[108];
            std::snprintf(name, sizeof name, "/idea0/%04d-%02d-%02d/%03d/%02d.%02d.%02d-%02d.%02d.%02d%s.h264",
                          f.begin.year, f.begin.month, f.begin.day, c.channel + 1, f.begin.hour, f.begin.minute,
                          f.begin.second, f.end.hour, f.end.minute, f.end.second, motion ? "[M]" : "[R]");
            copyText(f.fileName, sizeof f.fileName, name);
            files.push_back(f);
        }
    }
    CountHead head{static_cast<uint32_t>(files.size())};
    out.resize(sizeof head + files.size() * sizeof(CarrowFileRecord));
    std::memcpy(out.data(), &head, sizeof head);
    if (!files.empty())
        std::memcpy(out.data() + sizeof head, files.data(), files.size() * sizeof(CarrowFileRecord));
}

std::vector<uint8_t> EmuDevice::networkSearchList(int32_t protocol) const
{
    // SDK_NetDevList: a count, then 256 entries of 400 bytes (name, address, mask and gateway
    // words, the TCP port at 240, the protocol kind at 256, the MAC text at 269).
    constexpr size_t kEntry = 400, kEntries = 256;
    // The size is fixed at 4 + 400 * 256 = 102404 bytes however many devices are found; unused
    // entries stay zero.
    std::vector<uint8_t> out(4 + kEntry * kEntries, 0);
    int32_t count = 0;
    // Any other protocol gets a list with a count of 0. The device never lists itself.
    const bool ownProtocol = protocol == 129 || protocol == 65536;
    for (size_t i = 0; ownProtocol && i < m_server.deviceCount() && size_t(count) < kEntries; ++i) {
        const EmuDevice &d = m_server.deviceAt(i);
        if (&d == this)
            continue;
        uint8_t *e = out.data() + 4 + kEntry * size_t(count);
        char name[64];
        std::snprintf(name, sizeof name, "ZV-Device-%d", d.index());
        copyText(reinterpret_cast<char *>(e), 64, name);
        inet_pton(AF_INET, d.address().c_str(), e + 64);
        e[68] = 255;
        e[72] = 127, e[75] = 1;
        const int32_t port = d.port();
        std::memcpy(e + 240, &port, 4);
        copyText(reinterpret_cast<char *>(e + 269), 131, d.mac().c_str());
        ++count;
    }
    std::memcpy(out.data(), &count, 4);
    return out;
}

// Uses the same name, mask and gateway as networkSearchList, so both kinds of search describe the
// device alike in these fields.
CarrowSearchEntry EmuDevice::searchEntry() const
{
    CarrowSearchEntry e{};
    char name[64];
    std::snprintf(name, sizeof name, "ZV-Device-%d", m_index);
    copyText(e.deviceName, sizeof e.deviceName, name);
    inet_pton(AF_INET, m_address.c_str(), e.address);
    e.mask[0] = 255;
    e.gateway[0] = 127;
    e.gateway[3] = 1;
    copyText(e.firmware, sizeof e.firmware, "V1.0.0.emulated");
    copyText(e.cloudName, sizeof e.cloudName, m_serial.empty() ? "" : "zvcloud");
    copyText(e.model, sizeof e.model, "ZV-EMU");
    e.httpPort = 80;
    e.tcpPort = m_port;
    e.sslPort = 8443;
    e.udpPort = m_port + 1;
    e.channelCount = channels();
    e.deviceType = 0;
    e.maxBitRate = 4096;
    copyText(e.mac, sizeof e.mac, m_mac.c_str());
    copyText(e.serial, sizeof e.serial, m_serial.c_str());
    return e;
}

int32_t EmuDevice::moveTo(const std::string &address, int port)
{
    in_addr a{};
    if (inet_pton(AF_INET, address.c_str(), &a) != 1 || (ntohl(a.s_addr) >> 24) != 127 || port <= 0 || port > 65535)
        return CARROW_ERR_INVALID_PARAM; // this emulator only lives on loopback
    std::string oldAddress = m_address;
    int oldPort = m_port;
    dropLinks();
    stopListening();
    m_address = address;
    m_port = port;
    // If the new address cannot be bound, the old address and port are put back and listened on
    // again before the error is returned.
    if (!listen()) {
        m_address = oldAddress;
        m_port = oldPort;
        listen();
        return CARROW_ERR_INVALID_PARAM;
    }
    log("SaveConfig", "NetCommon:" + address);
    return CARROW_OK;
}

// One line of state for the control side. The ptz0 values are command, value1, stop and count for
// channel 0, then the number of stored records; the command reads -1 if channel 0 never got one.
// talkbytes is the size of the newest talk frame.
std::string EmuDevice::describe() const
{
    char text[512];
    const PtzState *p = nullptr;
    auto it = m_ptz.find(0);
    if (it != m_ptz.end())
        p = &it->second;
    std::snprintf(text, sizeof text,
                  "device %d address=%s port=%d online=%d stalled=%d serial=%s mac=%s links=%zu logins=%u failed=%u "
                  "frames=%llu talk=%llu talkbytes=%zu ptz0=%d,%d,%d,%d,%d",
                  m_index, m_address.c_str(), m_port, online() ? 1 : 0, m_stalled ? 1 : 0,
                  m_serial.empty() ? "-" : m_serial.c_str(), m_mac.c_str(), links(), m_logins, m_failedLogins,
                  static_cast<unsigned long long>(m_framesSent), static_cast<unsigned long long>(m_talkFrames),
                  m_talk.empty() ? size_t(0) : m_talk.back().size(), p ? p->command : -1, p ? p->value1 : 0,
                  p ? p->stop : 0, p ? static_cast<int>(p->count) : 0, static_cast<int>(m_config.size()));
    return text;
}

} // namespace zvemu
