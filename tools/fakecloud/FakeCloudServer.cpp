#include "FakeCloudServer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <string>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <tinyxml2.h>

#include "CloudChallengeTransform.h"

using namespace cloudwire;

namespace {
// How long the server waits for the rest of a message it has begun to read.
constexpr int kReadWaitMs = 5000;
// A binary body has no length: the server takes what arrives until this much quiet.
constexpr int kBinaryQuietMs = 50;
constexpr size_t kIssuedKept = 64;

std::string text(const tinyxml2::XMLElement *parent, const char *name)
{
    const tinyxml2::XMLElement *e = parent ? parent->FirstChildElement(name) : nullptr;
    return e && e->GetText() ? e->GetText() : "";
}

void addText(tinyxml2::XMLElement *parent, const char *name, const std::string &value)
{
    tinyxml2::XMLElement *e = parent->GetDocument()->NewElement(name);
    e->SetText(value.c_str());
    parent->InsertEndChild(e);
}

std::string printed(const tinyxml2::XMLDocument &doc)
{
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    return std::string(printer.CStr(), size_t(printer.CStrSize() - 1));
}

uint32_t randomWord()
{
    thread_local std::mt19937 engine{std::random_device{}()};
    return engine();
}
} // namespace

FakeCloudServer::~FakeCloudServer()
{
    stop();
}

bool FakeCloudServer::start(const std::string &address, uint16_t port)
{
    in_addr a{};
    if (::inet_pton(AF_INET, address.c_str(), &a) != 1 || (ntohl(a.s_addr) >> 24) != 127)
        return false;
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0)
        return false;
    const int one = 1;
    ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr = a;
    socklen_t size = sizeof at;
    if (::bind(m_listenFd, reinterpret_cast<sockaddr *>(&at), sizeof at) != 0 || ::listen(m_listenFd, 16) != 0
        || ::getsockname(m_listenFd, reinterpret_cast<sockaddr *>(&at), &size) != 0 || ::pipe(m_wake) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    m_port = ntohs(at.sin_port);
    m_address = address;
    m_thread = std::thread([this] { run(); });
    return true;
}

bool FakeCloudServer::startOnFreeLoopback(uint16_t port)
{
    std::random_device seed;
    std::mt19937 pick(seed());
    std::uniform_int_distribution<int> part(1, 254);
    for (int tries = 0; tries < 20; ++tries) {
        const std::string address = "127." + std::to_string(part(pick)) + '.' + std::to_string(part(pick)) + '.'
                                    + std::to_string(part(pick));
        if (start(address, port))
            return true;
    }
    return false;
}

void FakeCloudServer::stop()
{
    if (m_thread.joinable()) {
        const char byte = 0;
        (void)!::write(m_wake[1], &byte, 1);
        m_thread.join();
    }
    for (int *fd : {&m_listenFd, &m_wake[0], &m_wake[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

// ---------------------------------------------------------------------------------------------
// Configuration and observation

void FakeCloudServer::addAccount(const std::string &name, const std::string &password)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_accounts[name].password = password;
}

void FakeCloudServer::addDevice(const std::string &account, const FakeCloudDevice &device)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_accounts[account].devices.push_back(device);
}

std::optional<FakeCloudAccount> FakeCloudServer::account(const std::string &name) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    const auto it = m_accounts.find(name);
    if (it == m_accounts.end())
        return std::nullopt;
    return it->second;
}

void FakeCloudServer::setUpdate(const FakeCloudUpdate &update)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_update = update;
}

void FakeCloudServer::setBehaviour(Behaviour behaviour)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_behaviour = behaviour;
}

void FakeCloudServer::setRawAnswer(const std::string &bytes)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_rawAnswer = bytes;
}

void FakeCloudServer::setNextResult(int32_t result)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_nextResult = result;
}

std::vector<FakeCloudServer::Request> FakeCloudServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_requests;
}

int FakeCloudServer::handshakes() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_handshakes;
}

int FakeCloudServer::refusedChallenges() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_refused;
}

FakeCloudServer::Connection FakeCloudServer::connection(uint16_t clientPort) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    const auto it = m_connections.find(clientPort);
    return it == m_connections.end() ? Connection{} : it->second;
}

std::string FakeCloudServer::frame(int32_t kind, int32_t command, int32_t length, int32_t result,
                                   const std::string &body)
{
    CloudMessageHeader header;
    header.kind = kind;
    header.command = command;
    header.length = length;
    header.result = result;
    std::string out(kHeaderBytes, '\0');
    header.write(reinterpret_cast<unsigned char *>(&out[0]));
    return out + body;
}

// ---------------------------------------------------------------------------------------------
// Connections

int FakeCloudServer::waitReadable(int fd, int ms) const
{
    pollfd p[2] = {{fd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    int r;
    do {
        r = ::poll(p, 2, ms);
    } while (r < 0 && errno == EINTR);
    if (r < 0 || p[1].revents)
        return -1;
    return r == 0 ? 0 : 1;
}

void FakeCloudServer::run()
{
    for (;;) {
        const int ready = waitReadable(m_listenFd, -1);
        if (ready < 0)
            return;
        if (ready == 0)
            continue;
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        const int fd = ::accept4(m_listenFd, reinterpret_cast<sockaddr *>(&peer), &size, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        const uint16_t clientPort = ntohs(peer.sin_port);
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_connections[clientPort] = Connection{true, false, 0};
        }
        serve(fd, clientPort);
        // Closed first: a client that waits for more sees the end, not a quiet round.
        ::close(fd);
        settle(clientPort);
    }
}

bool FakeCloudServer::readExactly(int fd, unsigned char *out, size_t n)
{
    size_t got = 0;
    while (got < n) {
        if (waitReadable(fd, kReadWaitMs) <= 0)
            return false;
        const ssize_t r = ::recv(fd, out + got, n - got, 0);
        if (r <= 0)
            return false;
        got += size_t(r);
    }
    return true;
}

std::string FakeCloudServer::readRest(int fd, size_t limit)
{
    std::string rest;
    char chunk[1024];
    while (rest.size() < limit) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, kBinaryQuietMs) <= 0)
            break;
        const ssize_t r = ::recv(fd, chunk, std::min(sizeof chunk, limit - rest.size()), 0);
        if (r <= 0)
            break;
        rest.append(chunk, size_t(r));
    }
    return rest;
}

void FakeCloudServer::serve(int fd, uint16_t clientPort)
{
    unsigned char fixed[kRequestFixedBytes] = {};
    if (!readExactly(fd, fixed, kChallengeBytes))
        return;
    if (readU32(fixed) == uint32_t(kKindChallenge)) {
        answerHandshake(fd, clientPort, fixed);
        return;
    }
    if (!readExactly(fd, fixed + kChallengeBytes, kRequestFixedBytes - kChallengeBytes))
        return;
    answerRequest(fd, clientPort, fixed);
}

void FakeCloudServer::answerHandshake(int fd, uint16_t clientPort, const unsigned char *raw)
{
    Behaviour behaviour;
    CloudChallenge challenge = CloudChallenge::read(raw);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        ++m_handshakes;
        behaviour = m_behaviour;
    }
    if (behaviour == Behaviour::StallHandshake) {
        settle(clientPort);
        hold(fd);
        return;
    }
    // The family selector comes back as the client sent it; value, key and rounds are new.
    challenge.value = randomWord();
    for (uint8_t &b : challenge.key)
        b = uint8_t(randomWord());
    challenge.rounds = uint16_t(randomWord());
    challenge.reserved = 0;
    challenge.clientNumber = 0;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_issued.push_back(challenge);
        if (m_issued.size() > kIssuedKept)
            m_issued.pop_front();
    }
    if (behaviour == Behaviour::WrongChallengeKind)
        challenge.kind = uint32_t(kKindMessage);
    unsigned char out[kChallengeBytes];
    challenge.write(out);
    send(fd, clientPort, std::string(reinterpret_cast<char *>(out), sizeof out));
}

bool FakeCloudServer::acceptChallenge(int32_t command, const unsigned char *answered)
{
    const CloudChallenge given = CloudChallenge::read(answered);
    if (given.kind != uint32_t(kKindChallenge) || given.clientNumber > 99
        || given.family % kTransformFamilies != familyOf(command))
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    for (auto it = m_issued.begin(); it != m_issued.end(); ++it) {
        const CloudChallenge expected = answerChallenge(*it);
        if (expected.family == given.family && expected.rounds == given.rounds && expected.value == given.value
            && std::memcmp(expected.key, given.key, sizeof given.key) == 0) {
            m_issued.erase(it); // each challenge serves one request
            return true;
        }
    }
    return false;
}

void FakeCloudServer::answerRequest(int fd, uint16_t clientPort, const unsigned char *fixed)
{
    const CloudMessageHeader header = CloudMessageHeader::read(fixed, kHeaderBytes);
    std::string body;
    if (header.length > 0) {
        if (size_t(header.length) > kMaxStateListBytes)
            return;
        body.resize(size_t(header.length));
        if (!readExactly(fd, reinterpret_cast<unsigned char *>(&body[0]), body.size()))
            return;
    } else {
        body = readRest(fd, kMaxStateListBytes);
    }
    if (header.kind != kKindMessage || !acceptChallenge(header.command, fixed + kHeaderBytes)) {
        std::lock_guard<std::mutex> lock(m_lock);
        ++m_refused;
        return; // closed without an answer
    }
    Behaviour behaviour;
    std::optional<std::string> raw;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_requests.push_back(Request{header.command, body, kRequestFixedBytes + body.size()});
        behaviour = m_behaviour;
        raw.swap(m_rawAnswer);
    }
    if (behaviour == Behaviour::StallRequest) {
        settle(clientPort);
        hold(fd);
        return;
    }
    send(fd, clientPort, raw ? *raw : answerFor(header.command, body));
    if (behaviour == Behaviour::KeepOpen) {
        settle(clientPort);
        hold(fd);
    }
}

void FakeCloudServer::send(int fd, uint16_t clientPort, const std::string &bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += size_t(n);
        std::lock_guard<std::mutex> lock(m_lock);
        m_connections[clientPort].written += size_t(n);
    }
}

void FakeCloudServer::settle(uint16_t clientPort)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_connections[clientPort].settled = true;
}

void FakeCloudServer::hold(int fd)
{
    char chunk[256];
    while (waitReadable(fd, -1) > 0) {
        if (::recv(fd, chunk, sizeof chunk, 0) <= 0)
            return;
    }
}

// ---------------------------------------------------------------------------------------------
// Answers

std::string FakeCloudServer::answerFor(int32_t command, const std::string &body)
{
    switch (command) {
    case CmdLogin:
        return login(body);
    case CmdUpdate:
        return update(body);
    case CmdDeviceState:
        return deviceState(body);
    case CmdDevicesState:
        return devicesState(body);
    default:
        return mapped(command, body);
    }
}

std::string FakeCloudServer::login(const std::string &body)
{
    tinyxml2::XMLDocument request;
    request.Parse(body.data(), body.size());
    const tinyxml2::XMLElement *root = request.RootElement();
    std::lock_guard<std::mutex> lock(m_lock);
    const auto it = m_accounts.find(text(root, "UserName"));
    if (it == m_accounts.end())
        return frame(kKindMessage, CmdLogin + 1, 0, kLoginUnknownAccount, "");
    if (it->second.password != text(root, "Password"))
        return frame(kKindMessage, CmdLogin + 1, 0, kLoginWrongPassword, "");
    if (it->second.devices.empty())
        return frame(kKindMessage, CmdLogin + 1, 0, kLoginNoDevices, "");
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement *list = doc.NewElement("DeviceList");
    doc.InsertEndChild(list);
    for (const FakeCloudDevice &d : it->second.devices) {
        tinyxml2::XMLElement *e = doc.NewElement("Device");
        list->InsertEndChild(e);
        addText(e, "DeviceID", d.serial);
        addText(e, "Alias", d.name);
        addText(e, "LoginName", d.loginName);
        addText(e, "LoginPsw", d.loginPsw);
    }
    const std::string xml = printed(doc);
    return frame(kKindMessage, CmdLogin + 1, int32_t(xml.size()), 0, xml);
}

std::string FakeCloudServer::mapped(int32_t command, const std::string &body)
{
    tinyxml2::XMLDocument request;
    request.Parse(body.data(), body.size());
    const tinyxml2::XMLElement *root = request.RootElement();
    std::lock_guard<std::mutex> lock(m_lock);
    int32_t result = 1;
    const auto account = m_accounts.find(text(root, command == CmdCopyDevice ? "SrcUser" : "UserName"));
    const bool known = account != m_accounts.end();
    auto device = [&]() -> std::vector<FakeCloudDevice>::iterator {
        auto &list = account->second.devices;
        return std::find_if(list.begin(), list.end(),
                            [&](const FakeCloudDevice &d) { return d.serial == text(root, "Devmac"); });
    };
    const bool signedIn = known && account->second.password == text(root, "Password");
    switch (command) {
    case CmdRegister:
        if (known)
            result = -3;
        else
            m_accounts[text(root, "UserName")] = FakeCloudAccount{text(root, "Password"), text(root, "Email"), {}};
        break;
    case CmdCheckUser:
        result = known ? 1 : -1;
        break;
    case CmdChangePassword:
        if (!known)
            result = -1;
        else if (account->second.password != text(root, "OldPassword"))
            result = -2;
        else
            account->second.password = text(root, "NewPassword");
        break;
    case CmdRestorePassword:
        if (!known)
            result = -1;
        else
            account->second.password = text(root, "NewPassword");
        break;
    case CmdAddDevice:
        if (!signedIn)
            result = known ? -2 : -1;
        else if (device() != account->second.devices.end())
            result = -5;
        else
            account->second.devices.push_back(FakeCloudDevice{text(root, "Devmac"), text(root, "Devname"),
                                                              text(root, "Devip"), text(root, "devPort"),
                                                              text(root, "loginName"), text(root, "loginPsw")});
        break;
    case CmdChangeDevice:
    case CmdDeleteDevice:
        if (!signedIn) {
            result = known ? -2 : -1;
        } else if (device() == account->second.devices.end()) {
            result = -7;
        } else if (command == CmdDeleteDevice) {
            account->second.devices.erase(device());
        } else {
            auto d = device();
            d->name = text(root, "Devname");
            d->loginName = text(root, "loginName");
            d->loginPsw = text(root, "loginPsw");
        }
        break;
    case CmdCopyDevice: {
        const auto dest = m_accounts.find(text(root, "DestUser"));
        if (!known)
            result = -1;
        else if (dest == m_accounts.end())
            result = -9;
        else if (device() == account->second.devices.end())
            result = -7;
        else {
            FakeCloudDevice copy = *device();
            copy.name = text(root, "DevName");
            dest->second.devices.push_back(copy);
        }
        break;
    }
    default:
        result = -4;
        break;
    }
    if (m_nextResult) {
        result = *m_nextResult;
        m_nextResult.reset();
    }
    return frame(kKindMessage, command + 1, 0, result, "");
}

std::string FakeCloudServer::update(const std::string &body)
{
    tinyxml2::XMLDocument request;
    request.Parse(body.data(), body.size());
    const tinyxml2::XMLElement *top = request.FirstChildElement("UpdateMessage");
    const tinyxml2::XMLElement *app = top ? top->FirstChildElement("Brimvale") : nullptr;
    const tinyxml2::XMLElement *asked = top ? top->FirstChildElement("PicUpdate") : nullptr;
    std::lock_guard<std::mutex> lock(m_lock);

    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement *answer = doc.NewElement("UpdateMessage");
    doc.InsertEndChild(answer);
    tinyxml2::XMLElement *program = doc.NewElement("Brimvale");
    answer->InsertEndChild(program);
    const bool newer = !m_update.version.empty() && text(app, "AppVision") != m_update.version;
    addText(program, "AppSignUpdate", newer ? "1" : "0");
    if (newer) {
        addText(program, "AppVision", m_update.version);
        addText(program, "AppDownPath", m_update.downloadPath);
        addText(program, "BrimvaleTip", m_update.tip);
    }
    tinyxml2::XMLElement *pics = doc.NewElement("PicUpdate");
    answer->InsertEndChild(pics);
    int count = 0;
    for (const tinyxml2::XMLElement *p = asked ? asked->FirstChildElement("Pic") : nullptr; p;
         p = p->NextSiblingElement("Pic"), ++count) {
        tinyxml2::XMLElement *pic = doc.NewElement("Pic");
        pics->InsertEndChild(pic);
        const std::string name = text(p, "PicName");
        addText(pic, "PicName", name);
        const auto offer = std::find_if(m_update.pictures.begin(), m_update.pictures.end(),
                                        [&](const FakeCloudPicture &f) { return f.name == name; });
        const bool newerPicture = offer != m_update.pictures.end() && offer->time != text(p, "PicTime");
        addText(pic, "PicSignUpdate", newerPicture ? "1" : "0");
        if (newerPicture) {
            addText(pic, "PicTime", offer->time);
            addText(pic, "PicDownPath", offer->downloadPath);
        }
    }
    pics->SetAttribute("PicCount", count);
    const std::string xml = printed(doc);
    return frame(kKindMessage, CmdUpdate + 1, int32_t(xml.size()), 0, xml);
}

const FakeCloudDevice *FakeCloudServer::findDevice(const std::string &serial) const
{
    for (const auto &account : m_accounts) {
        for (const FakeCloudDevice &d : account.second.devices) {
            if (d.serial == serial)
                return &d;
        }
    }
    return nullptr;
}

std::string FakeCloudServer::deviceState(const std::string &body)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const FakeCloudDevice *d = findDevice(body);
    const std::string text = d ? body + "**" + d->state + "#" : std::string("unknown");
    return frame(kKindMessage, CmdDeviceState + 1, int32_t(text.size()), 0, text);
}

std::string FakeCloudServer::devicesState(const std::string &body)
{
    std::string entries;
    std::lock_guard<std::mutex> lock(m_lock);
    size_t at = 4; // after the count
    while (at < body.size()) {
        const size_t stars = body.find("**", at);
        if (stars == std::string::npos)
            break;
        if (const FakeCloudDevice *d = findDevice(body.substr(at, stars - at)))
            entries += d->serial + "**" + d->state + "#";
        at = stars + 2;
    }
    return frame(kKindAnswerList, CmdDevicesState + 1, int32_t(std::max<size_t>(entries.size(), 1)), 0, entries);
}
