#include "CarrowClient.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "CarrowAuth.h"

namespace carrow {

namespace {

thread_local int32_t t_lastError = CARROW_OK;

std::mutex g_instanceMutex;
CarrowClient *g_instance = nullptr;
thread_local CarrowClient *t_scoped = nullptr;

bool resolveIpv4(const std::string &address, in_addr &out)
{
    if (inet_pton(AF_INET, address.c_str(), &out) == 1)
        return true;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *res = nullptr;
    if (getaddrinfo(address.c_str(), nullptr, &hints, &res) != 0 || !res)
        return false;
    out = reinterpret_cast<sockaddr_in *>(res->ai_addr)->sin_addr;
    freeaddrinfo(res);
    return true;
}

int connectWithin(const sockaddr_in &target, int32_t waitMs)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    int r = ::connect(fd, reinterpret_cast<const sockaddr *>(&target), sizeof target);
    if (r != 0 && errno != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    if (r != 0) {
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, waitMs) != 1) {
            ::close(fd);
            return -1;
        }
        int err = 0;
        socklen_t len = sizeof err;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) {
            ::close(fd);
            return -1;
        }
    }
    return fd;
}

int32_t sendAllBefore(int fd, const std::vector<uint8_t> &data, int64_t deadline)
{
    size_t done = 0;
    while (done < data.size()) {
        ssize_t r = sendSome(fd, data.data() + done, data.size() - done);
        if (r < 0)
            return CARROW_ERR_LINK_LOST;
        done += static_cast<size_t>(r);
        if (done < data.size()) {
            int64_t left = deadline - Reactor::nowMs();
            if (left <= 0)
                return CARROW_ERR_TIMEOUT;
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, static_cast<int>(left));
        }
    }
    return CARROW_OK;
}

// Reads one whole frame before the deadline. Bytes after it stay in the parser.
int32_t readFrameBefore(int fd, FrameParser &parser, int64_t deadline, FrameParser::Frame &frame)
{
    uint8_t buf[4096];
    for (;;) {
        if (parser.next(frame))
            return CARROW_OK;
        if (parser.failed())
            return CARROW_ERR_PROTOCOL;
        int64_t left = deadline - Reactor::nowMs();
        if (left <= 0)
            return CARROW_ERR_TIMEOUT;
        pollfd p{fd, POLLIN, 0};
        int pr = ::poll(&p, 1, static_cast<int>(left));
        if (pr < 0 && errno == EINTR)
            continue;
        if (pr <= 0)
            return CARROW_ERR_TIMEOUT;
        ssize_t r = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (r == 0)
            return CARROW_ERR_LINK_LOST;
        if (r < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            return CARROW_ERR_LINK_LOST;
        }
        if (!parser.feed(buf, static_cast<size_t>(r)))
            return CARROW_ERR_PROTOCOL;
    }
}

void fillAnswer(const DeviceIdentity &id, uint32_t keepAliveMs, CarrowLoginAnswer &a)
{
    std::memset(&a, 0, sizeof a);
    copyText(a.deviceName, sizeof a.deviceName, fieldText(id.deviceName, sizeof id.deviceName).c_str());
    copyText(a.firmware, sizeof a.firmware, fieldText(id.firmware, sizeof id.firmware).c_str());
    copyText(a.hardware, sizeof a.hardware, fieldText(id.hardware, sizeof id.hardware).c_str());
    copyText(a.serial, sizeof a.serial, fieldText(id.serial, sizeof id.serial).c_str());
    copyText(a.infoText, sizeof a.infoText, fieldText(id.infoText, sizeof id.infoText).c_str());
    a.protocolVersion = kProtocolVersion;
    a.keepAliveMs = keepAliveMs;
    a.analogChannels = id.analogChannels;
    a.digitalChannels = id.digitalChannels;
    a.alarmInputs = id.alarmInputs;
    a.alarmOutputs = id.alarmOutputs;
    a.talkChannels = id.talkChannels;
    a.deviceType = id.deviceType;
}

const char *errorText(int32_t error)
{
    switch (error) {
    case CARROW_ERR_WRONG_PASSWORD:
        return "wrong password";
    case CARROW_ERR_UNKNOWN_USER:
        return "unknown user";
    case CARROW_ERR_USER_LOCKED:
        return "user locked";
    case CARROW_ERR_USER_BLACKLISTED:
        return "client black-listed";
    case CARROW_ERR_CONNECT:
        return "cannot connect";
    case CARROW_ERR_TIMEOUT:
        return "no answer";
    case CARROW_ERR_PROTOCOL:
        return "protocol error";
    case CARROW_ERR_LINK_LOST:
        return "link closed by the device";
    default:
        return "log-in failed";
    }
}

} // namespace

void setLastError(int32_t error)
{
    t_lastError = error;
}
int32_t lastError()
{
    return t_lastError;
}

CarrowClient *CarrowClient::instance()
{
    if (t_scoped)
        return t_scoped;
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    return g_instance;
}

bool CarrowClient::init(CarrowDisconnectCallBack cb, void *user)
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance)
        g_instance = new CarrowClient(cb, user);
    else {
        std::lock_guard<std::mutex> inner(g_instance->m_mutex);
        g_instance->m_disconnect = cb;
        g_instance->m_disconnectUser = user;
    }
    return true;
}

void CarrowClient::cleanup()
{
    CarrowClient *client;
    {
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        client = g_instance;
        g_instance = nullptr;
    }
    delete client;
}

CarrowClient *CarrowClient::create(CarrowDisconnectCallBack cb, void *user, int32_t firstHandle)
{
    auto *client = new CarrowClient(cb, user);
    client->m_nextHandle = std::max<int32_t>(1, firstHandle);
    return client;
}

void CarrowClient::destroy(CarrowClient *client)
{
    delete client;
}

CarrowClient::Scope::Scope(CarrowClient *client)
    : m_previous(t_scoped)
{
    t_scoped = client;
}

CarrowClient::Scope::~Scope()
{
    t_scoped = m_previous;
}

CarrowClient::CarrowClient(CarrowDisconnectCallBack cb, void *user)
    : m_disconnect(cb)
    , m_disconnectUser(user)
{
    raiseDescriptorLimit();
    unsigned n = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    for (unsigned i = 0; i < n; ++i) {
        auto reactor = std::make_unique<Reactor>();
        reactor->start();
        m_reactors.push_back(std::move(reactor));
    }
}

CarrowClient::~CarrowClient()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_upgrades = HandleTable<UpgradeEntry>(); // joins their threads
    }
    std::map<int32_t, std::shared_ptr<CarrowLink>> links;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        links = m_links;
    }
    for (auto &l : links)
        l.second->closeAndWait(CARROW_OK);
    for (auto &r : m_reactors)
        r->stop();
    m_reactors.clear();
}

Settings CarrowClient::settings()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_settings;
}

void CarrowClient::updateSettings(const std::function<void(Settings &)> &change)
{
    std::vector<std::shared_ptr<CarrowLink>> links;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Settings before = m_settings;
        change(m_settings);
        if (before.keepAliveMs == m_settings.keepAliveMs && before.keepAliveMisses == m_settings.keepAliveMisses)
            return;
        for (auto &l : m_links)
            links.push_back(l.second);
    }
    // New keep-alive times: every link checks at once and arms its next check from them.
    const int64_t now = Reactor::nowMs();
    for (auto &l : links)
        l->armKeepAlive(now);
}

void CarrowClient::setMessageCallBack(int slot, CarrowMessageCallBack cb, void *user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages[slot & 1] = MessageSlot{cb, user};
}

Reactor &CarrowClient::nextReactor()
{
    return *m_reactors[m_nextReactor++ % m_reactors.size()];
}

int32_t CarrowClient::newHandle()
{
    int32_t h = m_nextHandle++;
    if (h <= 0) { // wrapped: start again at 1 (handles live far shorter than 2^31 log-ins)
        m_nextHandle = 2;
        h = 1;
    }
    return h;
}

int32_t CarrowClient::login(const std::string &address, uint16_t port, const std::string &user,
                            const std::string &password, uint32_t purpose, CarrowLoginAnswer *answer)
{
    Settings s = settings();
    if (answer) {
        std::memset(answer, 0, sizeof *answer);
    }
    auto fail = [&](int32_t error) {
        if (answer)
            copyText(answer->errorText, sizeof answer->errorText, errorText(error));
        return error;
    };
    in_addr ip{};
    if (address.empty() || !resolveIpv4(address, ip))
        return fail(CARROW_ERR_CONNECT);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port ? port : uint16_t(CARROW_DEFAULT_PORT));
    target.sin_addr = ip;

    int fd = -1;
    for (int attempt = 0; attempt < std::max(1, s.connectTries) && fd < 0; ++attempt)
        fd = connectWithin(target, s.connectWaitMs);
    if (fd < 0)
        return fail(CARROW_ERR_CONNECT);

    FrameParser parser;
    FrameParser::Frame frame;
    int64_t deadline = Reactor::nowMs() + s.connectWaitMs;
    int32_t r = readFrameBefore(fd, parser, deadline, frame);
    HelloBody hello{};
    if (r == CARROW_OK
        && (frame.header.type != kHello || !readRecord(frame.body, hello) || hello.version != kProtocolVersion))
        r = CARROW_ERR_PROTOCOL;
    LoginRequest req{};
    if (r == CARROW_OK) {
        copyText(req.user, sizeof req.user, user.c_str());
        if (!randomBytes(req.clientNonce, sizeof req.clientNonce))
            r = CARROW_ERR_NOT_INITIALISED;
        loginProof(password, hello.nonce, req.clientNonce, req.user, req.proof);
        req.purpose = purpose;
    }
    if (r == CARROW_OK)
        r = sendAllBefore(fd, encodeFrame(kLogin, 0, 1, 0, &req, sizeof req), deadline);
    if (r == CARROW_OK)
        r = readFrameBefore(fd, parser, deadline, frame);
    if (r == CARROW_OK && (frame.header.type != kLogin || !(frame.header.flags & kFlagReply) || frame.header.seq != 1))
        r = CARROW_ERR_PROTOCOL;
    LoginReply reply{};
    if (r == CARROW_OK) {
        if (frame.header.status < 0)
            r = frame.header.status;
        else if (!readRecord(frame.body, reply))
            r = CARROW_ERR_PROTOCOL;
    }
    if (r == CARROW_OK) {
        uint8_t expected[kProofSize];
        deviceProof(password, hello.nonce, req.clientNonce, req.user, expected);
        if (!proofsEqual(expected, reply.deviceProof))
            r = CARROW_ERR_PROTOCOL; // the peer does not know the password: not our device
    }
    if (r != CARROW_OK) {
        ::close(fd);
        return fail(r);
    }
    if (answer)
        fillAnswer(reply.identity, hello.keepAliveMs, *answer);

    int32_t handle = newHandle();
    auto connection = std::make_shared<FrameConnection>(nextReactor(), fd);
    auto link = std::make_shared<CarrowLink>(handle, connection, *this);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_links[handle] = link;
    }
    if (!link->start(std::move(parser))) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_links.erase(handle);
        return fail(CARROW_ERR_LINK_LOST);
    }
    link->armKeepAlive(Reactor::nowMs() + std::max(1, s.keepAliveMs));
    return handle;
}

std::shared_ptr<CarrowLink> CarrowClient::link(int32_t login)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_links.find(login);
    return it == m_links.end() ? nullptr : it->second;
}

int32_t CarrowClient::logout(int32_t login)
{
    auto l = link(login);
    if (!l)
        return CARROW_ERR_INVALID_HANDLE;
    Settings s = settings();
    l->request(kLogout, nullptr, 0, std::min(s.defaultWaitMs, 1000));
    l->closeAndWait(CARROW_OK);
    return CARROW_OK;
}

int32_t CarrowClient::openStream(int32_t login, int32_t channel, int32_t streamType)
{
    auto l = link(login);
    if (!l)
        return CARROW_ERR_INVALID_HANDLE;
    ChannelStream req{channel, streamType};
    int32_t handle = 0;
    Reply reply = l->request(
        kStreamOpen, &req, sizeof req, settings().defaultWaitMs, nullptr, 0, [&](const Reply &answer) {
            StreamRef ref{};
            if (!readRecord(answer.body, ref) || ref.streamId == 0)
                return;
            handle = newHandle();
            std::lock_guard<std::mutex> lock(m_mutex);
            m_streams.add(handle, StreamEntry{login, ref.streamId, nullptr, nullptr, channel, streamType});
        });
    if (reply.status != CARROW_OK)
        return reply.status;
    return handle ? handle : CARROW_ERR_PROTOCOL;
}

int32_t CarrowClient::setStreamCallBack(int32_t stream, CarrowRealDataCallBack cb, void *user)
{
    std::shared_ptr<CarrowLink> l;
    bool first;
    ChannelStream which{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        StreamEntry *e = m_streams.find(stream);
        if (!e)
            return CARROW_ERR_INVALID_HANDLE;
        first = !e->cb && cb;
        e->cb = cb;
        e->user = user;
        which = ChannelStream{e->channel, e->streamType};
        auto li = m_links.find(e->login);
        if (li != m_links.end())
            l = li->second;
    }
    if (!l)
        return CARROW_OK;
    if (first) // what came before the callback was dropped: ask for a key frame to start on
        l->requestNoWait(kKeyFrame, &which, sizeof which);
    if (!cb) // clearing the callback: wait until a delivery in flight has returned
        l->reactor().runSync([] {});
    return CARROW_OK;
}

template <typename Entry>
std::shared_ptr<CarrowLink> CarrowClient::takeEntry(HandleTable<Entry> &table, int32_t handle, Entry &entry)
{
    std::shared_ptr<CarrowLink> l;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!table.take(handle, entry))
            return nullptr;
        auto li = m_links.find(entry.login);
        if (li != m_links.end())
            l = li->second;
    }
    // No delivery for this handle runs after the caller goes on.
    if (l)
        l->reactor().runSync([] {});
    return l;
}

int32_t CarrowClient::closeStream(int32_t stream)
{
    StreamEntry entry;
    auto l = takeEntry(m_streams, stream, entry);
    if (!entry.login)
        return CARROW_ERR_INVALID_HANDLE;
    if (!l)
        return CARROW_OK;
    StreamRef ref{entry.id};
    return l->requestOrSend(kStreamClose, &ref, sizeof ref, settings().defaultWaitMs).status;
}

int32_t CarrowClient::startTalk(int32_t login, CarrowTalkDataCallBack cb, void *user)
{
    auto l = link(login);
    if (!l)
        return CARROW_ERR_INVALID_HANDLE;
    int32_t handle = 0;
    Reply reply = l->request(kTalkStart, nullptr, 0, settings().defaultWaitMs, nullptr, 0, [&](const Reply &answer) {
        StreamRef ref{};
        if (!readRecord(answer.body, ref) || ref.streamId == 0)
            return;
        handle = newHandle();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_talks.add(handle, TalkEntry{login, ref.streamId, cb, user});
    });
    if (reply.status != CARROW_OK)
        return reply.status;
    return handle ? handle : CARROW_ERR_PROTOCOL;
}

int32_t CarrowClient::sendTalk(int32_t talk, const char *data, uint32_t length)
{
    if (!data || length == 0 || length > 4096)
        return CARROW_ERR_INVALID_PARAM;
    TalkEntry entry;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        TalkEntry *e = m_talks.find(talk);
        if (!e)
            return CARROW_ERR_INVALID_HANDLE;
        entry = *e;
    }
    auto l = link(entry.login);
    if (!l)
        return CARROW_ERR_LINK_LOST;
    TalkHead head{entry.id};
    return l->push(kTalkData, &head, sizeof head, data, length) ? CARROW_OK : CARROW_ERR_LINK_LOST;
}

int32_t CarrowClient::stopTalk(int32_t talk)
{
    TalkEntry entry;
    auto l = takeEntry(m_talks, talk, entry);
    if (!entry.login)
        return CARROW_ERR_INVALID_HANDLE;
    if (!l)
        return CARROW_OK;
    TalkHead head{entry.id};
    return l->requestOrSend(kTalkStop, &head, sizeof head, settings().defaultWaitMs).status;
}

int32_t CarrowClient::openPlay(int32_t login, const PlayOpenRequest &request, const char *savePath, PlayEntry callbacks,
                               std::string *deviceFileName)
{
    auto l = link(login);
    if (!l)
        return CARROW_ERR_INVALID_HANDLE;
    FILE *file = nullptr;
    if (savePath) {
        file = std::fopen(savePath, "wb");
        if (!file)
            return CARROW_ERR_INVALID_PARAM;
    }
    // The entry exists before the first data push is handled.
    int32_t handle = 0;
    Reply reply = l->request(kPlayOpen, &request, sizeof request, settings().defaultWaitMs, nullptr, 0,
                             [&](const Reply &answer) {
                                 PlayOpenReply open{};
                                 if (!readRecord(answer.body, open) || open.playId == 0)
                                     return;
                                 if (deviceFileName)
                                     *deviceFileName = fieldText(open.fileName, sizeof open.fileName);
                                 callbacks.login = login;
                                 callbacks.id = open.playId;
                                 callbacks.file = file;
                                 handle = newHandle();
                                 std::lock_guard<std::mutex> lock(m_mutex);
                                 m_plays.add(handle, callbacks);
                             });
    int32_t status = reply.status == CARROW_OK && !handle ? CARROW_ERR_PROTOCOL : reply.status;
    if (status != CARROW_OK) {
        if (file)
            std::fclose(file);
        return status;
    }
    return handle;
}

int32_t CarrowClient::controlPlay(int32_t play, int32_t action, int32_t value)
{
    PlayEntry entry;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        PlayEntry *e = m_plays.find(play);
        if (!e)
            return CARROW_ERR_INVALID_HANDLE;
        entry = *e;
    }
    auto l = link(entry.login);
    if (!l)
        return CARROW_ERR_LINK_LOST;
    PlayControlRequest req{entry.id, action, value};
    return l->request(kPlayControl, &req, sizeof req, settings().defaultWaitMs).status;
}

int32_t CarrowClient::closePlay(int32_t play)
{
    PlayEntry entry;
    auto l = takeEntry(m_plays, play, entry);
    if (!entry.login)
        return CARROW_ERR_INVALID_HANDLE;
    if (entry.file)
        std::fclose(entry.file);
    if (!l)
        return CARROW_OK;
    StreamRef ref{entry.id};
    return l->requestOrSend(kPlayClose, &ref, sizeof ref, settings().defaultWaitMs).status;
}

void CarrowClient::onPush(CarrowLink &link, FrameParser::Frame &frame)
{
    const int32_t login = link.login();
    switch (frame.header.type) {
    case kStreamData: {
        StreamDataHead head{};
        if (!readRecord(frame.body, head))
            return;
        int32_t handle = 0;
        StreamEntry entry;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            StreamEntry *e = m_streams.findByDeviceId(login, head.streamId, handle);
            if (!e)
                return;
            entry = *e;
        }
        if (entry.cb)
            entry.cb(handle, head.dataType, frame.body.data() + sizeof head,
                     static_cast<uint32_t>(frame.body.size() - sizeof head), entry.user);
        return;
    }
    case kPlayData:
    case kPlayPosition:
        onPlayPush(login, frame);
        return;
    case kUpgradeState: {
        UpgradeStatePush push{};
        if (!readRecord(frame.body, push))
            return;
        std::shared_ptr<CarrowUpgrade> upgrade;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            int32_t handle = 0;
            UpgradeEntry *e = m_upgrades.findByDeviceId(login, push.upgradeId, handle);
            if (e)
                upgrade = e->upgrade;
        }
        if (upgrade)
            upgrade->onState(push);
        return;
    }
    case kAlarm: {
        AlarmHead head{};
        if (!readRecord(frame.body, head))
            return;
        std::vector<char> data(frame.body.begin() + sizeof head, frame.body.end());
        if (head.messageType == CARROW_MSG_ALARM) {
            if (data.size() < sizeof(CarrowAlarmRecord))
                return; // a short alarm record is no alarm
            data.resize(sizeof(CarrowAlarmRecord));
            reinterpret_cast<CarrowAlarmRecord *>(data.data())->text[sizeof(CarrowAlarmRecord::text) - 1] = 0;
        } else {
            head.messageType = CARROW_MSG_OTHER;
            data.push_back('\0');
        }
        MessageSlot slots[2];
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            slots[0] = m_messages[0];
            slots[1] = m_messages[1];
        }
        uint32_t length = static_cast<uint32_t>(head.messageType == CARROW_MSG_ALARM ? data.size() : data.size() - 1);
        for (auto &slot : slots)
            if (slot.cb)
                slot.cb(login, data.data(), length, slot.user, head.messageType);
        return;
    }
    case kTalkData: {
        TalkHead head{};
        if (!readRecord(frame.body, head))
            return;
        int32_t handle = 0;
        TalkEntry entry;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            TalkEntry *e = m_talks.findByDeviceId(login, head.talkId, handle);
            if (!e)
                return;
            entry = *e;
        }
        const uint8_t *data = frame.body.data() + sizeof head;
        uint32_t length = static_cast<uint32_t>(frame.body.size() - sizeof head);
        uint8_t kind = length >= 4 ? data[3] : 0;
        if (entry.cb)
            entry.cb(handle, reinterpret_cast<const char *>(data), length, kind, entry.user);
        return;
    }
    default:
        return; // pushes we do not know are ignored
    }
}

int32_t CarrowClient::startUpgrade(int32_t login, const char *path, uint32_t kind, CarrowUpgradeCallBack cb, void *user)
{
    auto l = link(login);
    if (!l)
        return CARROW_ERR_INVALID_HANDLE;
    std::FILE *f = path ? std::fopen(path, "rb") : nullptr;
    if (!f)
        return CARROW_ERR_INVALID_PARAM;
    std::vector<uint8_t> image;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && image.size() <= 512u * 1024 * 1024)
        image.insert(image.end(), buf, buf + n);
    std::fclose(f);
    if (image.empty() || image.size() > 512u * 1024 * 1024)
        return CARROW_ERR_INVALID_PARAM;
    UpgradeStartRequest req{};
    req.kind = kind;
    req.size = static_cast<uint32_t>(image.size());
    std::string name = path;
    copyText(req.name, sizeof req.name, name.substr(name.rfind('/') + 1).c_str());
    int32_t waitMs = settings().defaultWaitMs;
    Reply reply = l->request(kUpgradeStart, &req, sizeof req, waitMs);
    StreamRef ref{};
    if (reply.status != CARROW_OK)
        return reply.status;
    if (!readRecord(reply.body, ref) || ref.streamId == 0)
        return CARROW_ERR_PROTOCOL;
    int32_t handle = newHandle();
    auto upgrade = std::make_shared<CarrowUpgrade>(handle, l, std::move(image), ref.streamId, cb, user, waitMs);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_upgrades.add(handle, UpgradeEntry{login, ref.streamId, upgrade});
    }
    upgrade->start();
    return handle;
}

int32_t CarrowClient::upgradeState(int32_t upgrade)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    UpgradeEntry *e = m_upgrades.find(upgrade);
    return e ? e->upgrade->state() : CARROW_ERR_INVALID_HANDLE;
}

bool CarrowClient::onClientThread() const
{
    for (const auto &r : m_reactors)
        if (r->inLoopThread())
            return true;
    return false;
}

int32_t CarrowClient::closeUpgrade(int32_t upgrade)
{
    UpgradeEntry entry;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_upgrades.take(upgrade, entry))
            return CARROW_ERR_INVALID_HANDLE;
    }
    entry.upgrade->stop();
    // Waiting for the sending thread on an I/O thread could hold up every link: let a
    // thread of its own wait.
    if (onClientThread())
        std::thread([u = std::move(entry.upgrade)]() mutable { u.reset(); }).detach();
    return CARROW_OK;
}

void CarrowClient::onPlayPush(int32_t login, FrameParser::Frame &frame)
{
    uint32_t playId = 0;
    if (frame.body.size() >= sizeof playId)
        std::memcpy(&playId, frame.body.data(), sizeof playId);
    int32_t handle = 0;
    PlayEntry entry;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        PlayEntry *e = m_plays.findByDeviceId(login, playId, handle);
        if (!e)
            return;
        entry = *e;
    }
    if (frame.header.type == kPlayPosition) {
        PlayPosition pos{};
        readRecord(frame.body, pos);
        if (entry.pos)
            entry.pos(handle, pos.total, pos.done, entry.posUser);
        return;
    }
    PlayDataHead head{};
    readRecord(frame.body, head);
    const uint8_t *data = frame.body.data() + sizeof head;
    size_t length = frame.body.size() - sizeof head;
    // The file is closed only on this thread's side of closePlay's barrier, or here.
    if (entry.file)
        std::fwrite(data, 1, length, entry.file);
    else if (entry.data)
        entry.data(handle, head.dataType, data, static_cast<uint32_t>(length), entry.dataUser);
}

void CarrowClient::dropHandlesOf(int32_t login)
{
    m_streams.dropLogin(login);
    m_talks.dropLogin(login);
    m_plays.dropLogin(login, [](PlayEntry &e) {
        if (e.file)
            std::fclose(e.file);
    });
}

void CarrowClient::onLinkClosed(CarrowLink &link, int32_t reason)
{
    const int32_t login = link.login();
    std::shared_ptr<CarrowLink> keep;
    CarrowDisconnectCallBack cb;
    void *user;
    std::vector<std::shared_ptr<CarrowUpgrade>> upgrades;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_upgrades.forLogin(login, [&](UpgradeEntry &e) { upgrades.push_back(e.upgrade); });
        auto it = m_links.find(login);
        if (it != m_links.end()) {
            keep = it->second;
            m_links.erase(it);
        }
        dropHandlesOf(login);
        cb = m_disconnect;
        user = m_disconnectUser;
    }
    // The link object must outlive this call, which runs inside it.
    if (keep)
        link.reactor().post([keep] {});
    for (auto &u : upgrades)
        u->onLinkLost();
    if (reason != CARROW_OK && cb)
        cb(login, reason, 0, user);
}

void CarrowClient::keepAliveSettings(int32_t *intervalMs, int32_t *misses)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    *intervalMs = m_settings.keepAliveMs;
    *misses = m_settings.keepAliveMisses;
}

} // namespace carrow
