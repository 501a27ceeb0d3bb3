#include "AmbreyHttp.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>

#include <curl/curl.h>

#include "Ambrey.h"

namespace ambrey {

namespace {

// The connections a calling thread keeps alive between its exchanges. Each exchange takes a
// fresh easy handle on this share, so nothing of one answer's parsing state (its header list,
// a half-read header block) can meet the next answer; only the connection cache, which curl
// empties of a connection whose answer was not clean, lives on. Never shared between threads.
class ThreadConnections
{
public:
    ThreadConnections()
    {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        m_share = curl_share_init();
        if (m_share)
            curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    }
    ~ThreadConnections()
    {
        if (m_share)
            curl_share_cleanup(m_share); // every easy handle on it is gone by now
    }
    ThreadConnections(const ThreadConnections &) = delete;
    ThreadConnections &operator=(const ThreadConnections &) = delete;
    CURLSH *get() const { return m_share; }

private:
    CURLSH *m_share = nullptr;
};

// The easy handle of one exchange.
class EasyHandle
{
public:
    explicit EasyHandle(CURLSH *share)
        : m_handle(curl_easy_init())
    {
        if (m_handle && share)
            curl_easy_setopt(m_handle, CURLOPT_SHARE, share);
    }
    ~EasyHandle()
    {
        if (m_handle)
            curl_easy_cleanup(m_handle);
    }
    EasyHandle(const EasyHandle &) = delete;
    EasyHandle &operator=(const EasyHandle &) = delete;
    CURL *get() const { return m_handle; }

private:
    CURL *m_handle = nullptr;
};

class HeaderList
{
public:
    ~HeaderList() { curl_slist_free_all(m_list); }
    void add(const std::string &line) { m_list = curl_slist_append(m_list, line.c_str()); }
    curl_slist *get() const { return m_list; }

private:
    curl_slist *m_list = nullptr;
};

struct Receiver
{
    std::string *body;
    std::size_t maxBody;
    bool bodySeen = false;
};

// Takes the answer's body, refusing it (and so ending the transfer) once it passes the bound.
std::size_t receive(char *data, std::size_t size, std::size_t count, void *user)
{
    auto *r = static_cast<Receiver *>(user);
    const std::size_t n = size * count;
    if (n > r->maxBody - std::min(r->maxBody, r->body->size()))
        return 0;
    r->bodySeen = true;
    r->body->append(data, n);
    return n;
}

// Checks each line of the answer's header blocks as curl hands it over and ends the transfer at
// the first line that is not plainly well formed: a folded line (one that begins with a space
// or a tab), a field without a name and a colon, a control character. Every block (a 401
// challenge, an interim 1xx, the answer) begins with a status line and ends with an empty one;
// fields after a chunked body are its trailer.
struct HeaderCheck
{
    const Receiver *receiver;
    bool expectStatus = true;
    bool refused = false;

    static bool tokenCharacter(unsigned char c)
    {
        return std::isalnum(c) || (c > 0x20 && c < 0x7f && std::strchr("!#$%&'*+-.^_`|~", c));
    }

    bool wellFormed(std::string_view line)
    {
        if (line.empty() || line.back() != '\n')
            return false;
        line.remove_suffix(1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty()) {
            const bool blockHadStatus = !expectStatus;
            expectStatus = true;
            return blockHadStatus || receiver->bodySeen; // the end of a header block or of a trailer
        }
        if (expectStatus && (line.substr(0, 5) == "HTTP/" || !receiver->bodySeen)) {
            expectStatus = false;
            return line.substr(0, 5) == "HTTP/" && std::none_of(line.begin(), line.end(), [](char c) {
                       return static_cast<unsigned char>(c) < 0x20;
                   });
        }
        const std::size_t colon = line.find(':');
        if (colon == 0 || colon == std::string_view::npos)
            return false; // a folded line begins with a blank, which is no token character
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = line.substr(colon + 1);
        return std::all_of(name.begin(), name.end(),
                           [](char c) { return tokenCharacter(static_cast<unsigned char>(c)); })
               && std::none_of(value.begin(), value.end(), [](char c) {
                      const auto u = static_cast<unsigned char>(c);
                      return (u < 0x20 && c != '\t') || u == 0x7f;
                  });
    }

    static std::size_t take(char *data, std::size_t size, std::size_t count, void *user)
    {
        auto *self = static_cast<HeaderCheck *>(user);
        const std::size_t n = size * count;
        if (self->refused || !self->wellFormed(std::string_view(data, n))) {
            self->refused = true;
            return 0; // ends the transfer
        }
        return n;
    }
};

bool hostCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
}

bool pathCharacter(char c)
{
    return static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7f && c != '#';
}

int32_t errorOf(CURLcode code, bool connected)
{
    switch (code) {
    case CURLE_OK:
        return 0;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
        return AMBREY_ERR_CONNECT;
    case CURLE_OPERATION_TIMEDOUT:
        return connected ? AMBREY_ERR_TIMEOUT : AMBREY_ERR_CONNECT;
    case CURLE_URL_MALFORMAT:
        return AMBREY_ERR_INVALID_PARAM;
    default:
        // Malformed status lines, headers or chunks, a body past the bound, a cut answer.
        return AMBREY_ERR_PROTOCOL;
    }
}

} // namespace

Url parseUrl(const std::string &text)
{
    Url url;
    const std::string scheme = "http://";
    if (text.compare(0, scheme.size(), scheme) != 0)
        return url;
    const std::size_t hostAt = scheme.size();
    const std::size_t slash = text.find('/', hostAt);
    const std::string authority = text.substr(hostAt, slash == std::string::npos ? std::string::npos : slash - hostAt);
    url.path = slash == std::string::npos ? "/" : text.substr(slash);
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string::npos) {
        url.host = authority.substr(0, colon);
        const std::string digits = authority.substr(colon + 1);
        if (digits.empty() || digits.size() > 5
            || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return url;
        const long port = std::strtol(digits.c_str(), nullptr, 10);
        if (port <= 0 || port > 65535)
            return url;
        url.port = uint16_t(port);
    } else {
        url.host = authority;
    }
    // No user information, no IPv6 literal, nothing that could make the address mean more
    // than a host, a port and a path.
    url.valid = !url.host.empty() && url.host.size() <= 253
                && std::all_of(url.host.begin(), url.host.end(), hostCharacter)
                && std::all_of(url.path.begin(), url.path.end(), pathCharacter);
    return url;
}

namespace {

// One request and its answer on an easy handle of its own. `digest`: answer a Digest challenge
// with the login (curl then first sends the request without its body to fetch the challenge).
struct Exchange
{
    CURLSH *connections;
    const std::string &address;
    const std::string &body;
    curl_slist *headers;
    const HttpLimits &limits;
    const HttpLogin *login;

    HttpAnswer run(bool digest, bool *digestOffered) const
    {
        HttpAnswer answer;
        const EasyHandle handle(connections);
        CURL *const curl = handle.get();
        if (!curl)
            return HttpAnswer{AMBREY_ERR_CONNECT, 0, {}};
        Receiver receiver{&answer.body, limits.maxBody};
        HeaderCheck headerCheck{&receiver};
        HeaderList connectToLoopback;
        connectToLoopback.add("::127.0.0.1:" + std::to_string(limits.loopbackPort));
        curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http");
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(std::max(1, limits.connectMs)));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                         long(std::max(1, limits.connectMs)) + long(std::max(1, limits.answerMs)));
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBody));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, HeaderCheck::take);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &headerCheck);
        if (digest) {
            curl_easy_setopt(curl, CURLOPT_HTTPAUTH, long(CURLAUTH_DIGEST));
            curl_easy_setopt(curl, CURLOPT_USERNAME, login->user.c_str());
            curl_easy_setopt(curl, CURLOPT_PASSWORD, login->password.c_str());
        }
        if (limits.loopbackPort)
            curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connectToLoopback.get());
        const CURLcode code = curl_easy_perform(curl);
        curl_off_t connectTime = 0;
        curl_off_t requestTime = 0;
        curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectTime);
        curl_easy_getinfo(curl, CURLINFO_PRETRANSFER_TIME_T, &requestTime);
        answer.error = headerCheck.refused ? AMBREY_ERR_PROTOCOL : errorOf(code, connectTime > 0 || requestTime > 0);
        if (answer.error == 0) {
            long status = 0;
            long offered = 0;
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
            curl_easy_getinfo(curl, CURLINFO_HTTPAUTH_AVAIL, &offered);
            answer.status = int(status);
            *digestOffered = (offered & CURLAUTH_DIGEST) != 0;
        } else {
            answer.body.clear();
        }
        return answer;
    }
};

} // namespace

HttpAnswer httpPost(const Url &url, const std::string &body, const std::string &contentType, const HttpLimits &limits,
                    const HttpLogin *login)
{
    if (!url.valid)
        return HttpAnswer{AMBREY_ERR_INVALID_PARAM, 0, {}};
    thread_local ThreadConnections connections;
    const std::string address = "http://" + url.host + ":" + std::to_string(url.port) + url.path;
    HeaderList headers;
    headers.add("Content-Type: " + contentType);
    headers.add("Expect:"); // the whole request goes at once, no 100-continue round
    const Exchange exchange{connections.get(), address, body, headers.get(), limits, login};

    HttpAnswer answer;
    bool digestOffered = false;
    for (int attempt = 0; attempt < std::max(1, limits.tries); ++attempt) {
        answer = exchange.run(false, &digestOffered);
        if (answer.error != AMBREY_ERR_CONNECT)
            break;
    }
    // A device that wants HTTP Digest (besides or instead of the WS-Security token) says so
    // with its 401; a Basic challenge is never answered.
    if (answer.error == 0 && answer.status == 401 && digestOffered && login)
        answer = exchange.run(true, &digestOffered);
    return answer;
}

} // namespace ambrey
