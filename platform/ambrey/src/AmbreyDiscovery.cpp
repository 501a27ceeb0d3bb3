#include "AmbreyDiscovery.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/rand.h>

#include "AmbreyHttp.h"
#include "AmbreySoap.h"

namespace ambrey {

namespace {

std::string newUuid()
{
    unsigned char b[16];
    RAND_bytes(b, sizeof b);
    b[6] = uint8_t((b[6] & 0x0f) | 0x40);
    b[8] = uint8_t((b[8] & 0x3f) | 0x80);
    char text[40];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                  b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

template <std::size_t N> void copyText(char (&field)[N], const std::string &text)
{
    const std::size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

std::string percentDecoded(const std::string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(uint8_t(text[i + 1]))
            && std::isxdigit(uint8_t(text[i + 2]))) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The value of the scope "onvif://www.onvif.org/<kind>/<value>", empty when absent.
std::string scopeValue(const std::string &scopes, const std::string &kind)
{
    const std::string prefix = "onvif://www.onvif.org/" + kind + "/";
    std::size_t at = 0;
    while (at < scopes.size()) {
        const std::size_t start = scopes.find_first_not_of(" \t\r\n", at);
        if (start == std::string::npos)
            break;
        const std::size_t end = scopes.find_first_of(" \t\r\n", start);
        const std::string scope = scopes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (scope.compare(0, prefix.size(), prefix) == 0)
            return percentDecoded(scope.substr(prefix.size()));
        at = end == std::string::npos ? scopes.size() : end;
    }
    return {};
}

std::string probeMessage(const std::string &messageId)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\" "
           "xmlns:a=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\" "
           "xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\" "
           "xmlns:dn=\"http://www.onvif.org/ver10/network/wsdl\"><s:Header>"
           "<a:Action s:mustUnderstand=\"1\">http://schemas.xmlsoap.org/ws/2005/04/discovery/Probe</a:Action>"
           "<a:MessageID>"
           + messageId
           + "</a:MessageID>"
             "<a:ReplyTo><a:Address>http://schemas.xmlsoap.org/ws/2004/08/addressing/role/anonymous</a:Address>"
             "</a:ReplyTo><a:To s:mustUnderstand=\"1\">urn:schemas-xmlsoap-org:ws:2005:04:discovery</a:To>"
             "</s:Header><s:Body><d:Probe><d:Types>dn:NetworkVideoTransmitter</d:Types></d:Probe></s:Body>"
             "</s:Envelope>";
}

} // namespace

bool parseProbeMatch(const std::string &xml, const std::string &messageId, AmbreySearchEntry *entry)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        return false;
    const tinyxml2::XMLElement *root = document.RootElement();
    if (textAt(root, {"Header", "RelatesTo"}) != messageId)
        return false; // an answer to somebody else's probe
    const tinyxml2::XMLElement *match = descendant(child(root, "Body"), "ProbeMatch");
    if (!match)
        return false;
    // The first device service address with an IPv4 host.
    const std::string xaddrs = textOf(child(match, "XAddrs"));
    Url url;
    std::string xaddr;
    std::size_t at = 0;
    while (at < xaddrs.size() && !url.valid) {
        const std::size_t start = xaddrs.find_first_not_of(" \t\r\n", at);
        if (start == std::string::npos)
            break;
        const std::size_t end = xaddrs.find_first_of(" \t\r\n", start);
        xaddr = xaddrs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const Url candidate = parseUrl(xaddr);
        in_addr a{};
        if (candidate.valid && inet_pton(AF_INET, candidate.host.c_str(), &a) == 1)
            url = candidate;
        at = end == std::string::npos ? xaddrs.size() : end;
    }
    if (!url.valid)
        return false;
    std::memset(entry, 0, sizeof *entry);
    const std::string scopes = textOf(child(match, "Scopes"));
    entry->kind = 1;
    copyText(entry->address, url.host);
    entry->port = url.port;
    copyText(entry->xaddr, xaddr);
    copyText(entry->name, scopeValue(scopes, "name"));
    copyText(entry->hardware, scopeValue(scopes, "hardware"));
    copyText(entry->model, scopeValue(scopes, "hardware"));
    copyText(entry->mac, scopeValue(scopes, "MAC"));
    copyText(entry->serial, scopeValue(scopes, "serial"));
    return true;
}

std::vector<AmbreySearchEntry> probeDevices(const std::string &target, uint16_t port, int timeoutMs, int capacity)
{
    std::vector<AmbreySearchEntry> found;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    if (capacity <= 0 || inet_pton(AF_INET, target.c_str(), &to.sin_addr) != 1)
        return found;
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return found;
    const unsigned char ttl = 1;
    setsockopt(fd, IPPROTO_IP, IP_MULTICAST_TTL, &ttl, sizeof ttl);
    const std::string messageId = "urn:uuid:" + newUuid();
    const std::string probe = probeMessage(messageId);
    if (sendto(fd, probe.data(), probe.size(), 0, reinterpret_cast<const sockaddr *>(&to), sizeof to) < 0) {
        close(fd);
        return found;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
    std::vector<char> buffer(65536);
    while (int(found.size()) < capacity) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            break;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, int(left)) != 1)
            break;
        const ssize_t n = recv(fd, buffer.data(), buffer.size(), 0);
        if (n <= 0)
            continue;
        AmbreySearchEntry entry;
        if (!parseProbeMatch(std::string(buffer.data(), std::size_t(n)), messageId, &entry))
            continue;
        bool seen = false;
        for (const AmbreySearchEntry &e : found)
            seen = seen || std::strcmp(e.xaddr, entry.xaddr) == 0;
        if (!seen)
            found.push_back(entry);
    }
    close(fd);
    return found;
}

} // namespace ambrey
