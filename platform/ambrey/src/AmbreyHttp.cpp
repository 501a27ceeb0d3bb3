#include "AmbreyHttp.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <unistd.h>

#include <curl/curl.h>

#include "Ambrey.h"

namespace ambrey {

namespace {

// One easy handle per calling thread: its connection cache keeps devices' connections alive
// between the calls a thread makes, and no handle is ever shared between threads.
class ThreadHandle
{
public:
    ThreadHandle()
    {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        m_handle = curl_easy_init();
    }
    ~ThreadHandle()
    {
        if (m_handle)
            curl_easy_cleanup(m_handle);
    }
    ThreadHandle(const ThreadHandle &) = delete;
    ThreadHandle &operator=(const ThreadHandle &) = delete;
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
};

// Takes the answer's body, refusing it (and so ending the transfer) once it passes the bound.
std::size_t receive(char *data, std::size_t size, std::size_t count, void *user)
{
    auto *r = static_cast<Receiver *>(user);
    const std::size_t n = size * count;
    if (n > r->maxBody - std::min(r->maxBody, r->body->size()))
        return 0;
    r->body->append(data, n);
    return n;
}

curl_socket_t openGivenSocket(void *user, curlsocktype, curl_sockaddr *)
{
    const int fd = (*static_cast<const std::function<int()> *>(user))();
    return fd >= 0 ? fd : CURL_SOCKET_BAD;
}

int givenSocketIsConnected(void *, curl_socket_t, curlsocktype)
{
    return CURL_SOCKOPT_ALREADY_CONNECTED;
}

int closeGivenSocket(void *, curl_socket_t fd)
{
    return close(fd);
}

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
        if (digits.empty() || digits.size() > 5 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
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
    url.valid = !url.host.empty() && url.host.size() <= 253 &&
                std::all_of(url.host.begin(), url.host.end(), hostCharacter) &&
                std::all_of(url.path.begin(), url.path.end(), pathCharacter);
    return url;
}

namespace {

// One request and its answer on the thread's handle. `digest`: answer a Digest challenge with
// the login (curl then first sends the request without its body to fetch the challenge).
struct Exchange
{
    CURL *curl;
    const std::string &address;
    const std::string &body;
    curl_slist *headers;
    const HttpLimits &limits;
    const HttpLogin *login;

    HttpAnswer run(bool digest, bool *digestOffered) const
    {
        HttpAnswer answer;
        Receiver receiver{&answer.body, limits.maxBody};
        HeaderList connectToLoopback;
        connectToLoopback.add("::127.0.0.1:80");
        curl_easy_reset(curl);
        curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http");
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(std::max(1, limits.connectMs)));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(std::max(1, limits.connectMs)) + long(std::max(1, limits.answerMs)));
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBody));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
        if (digest) {
            curl_easy_setopt(curl, CURLOPT_HTTPAUTH, long(CURLAUTH_DIGEST));
            curl_easy_setopt(curl, CURLOPT_USERNAME, login->user.c_str());
            curl_easy_setopt(curl, CURLOPT_PASSWORD, login->password.c_str());
        }
        if (limits.connectedSocket) {
            curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, openGivenSocket);
            curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, &limits.connectedSocket);
            curl_easy_setopt(curl, CURLOPT_SOCKOPTFUNCTION, givenSocketIsConnected);
            curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, closeGivenSocket);
            curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connectToLoopback.get()); // never a name lookup
            curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
            curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
        }
        const CURLcode code = curl_easy_perform(curl);
        curl_off_t connectTime = 0;
        curl_off_t requestTime = 0;
        curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectTime);
        curl_easy_getinfo(curl, CURLINFO_PRETRANSFER_TIME_T, &requestTime);
        answer.error = errorOf(code, connectTime > 0 || requestTime > 0);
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
        // The handle keeps its connections, never the request's options or credentials.
        curl_easy_reset(curl);
        return answer;
    }
};

} // namespace

HttpAnswer httpPost(const Url &url, const std::string &body, const std::string &contentType, const HttpLimits &limits,
                    const HttpLogin *login)
{
    if (!url.valid)
        return HttpAnswer{AMBREY_ERR_INVALID_PARAM, 0, {}};
    thread_local ThreadHandle handle;
    if (!handle.get())
        return HttpAnswer{AMBREY_ERR_CONNECT, 0, {}};
    const std::string address = "http://" + url.host + ":" + std::to_string(url.port) + url.path;
    HeaderList headers;
    headers.add("Content-Type: " + contentType);
    headers.add("Expect:"); // the whole request goes at once, no 100-continue round
    const Exchange exchange{handle.get(), address, body, headers.get(), limits, login};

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
