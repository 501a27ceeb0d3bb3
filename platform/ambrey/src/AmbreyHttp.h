#pragma once
// The HTTP transport of the ONVIF client: blocking HTTP/1.1 POSTs on libcurl with bounded waits,
// a bound on the answer, keep-alive connections per calling thread and HTTP Digest
// authentication when a device asks for it.

#include <cstdint>
#include <string>

namespace ambrey {

struct Url
{
    std::string host;
    uint16_t port = 80;
    std::string path = "/";
    bool valid = false;
};

// "http://host[:port][/path]" with a plain host name or IPv4 address; anything else is not valid.
Url parseUrl(const std::string &text);

struct HttpAnswer
{
    int32_t error = 0; // 0, AMBREY_ERR_CONNECT or AMBREY_ERR_TIMEOUT or AMBREY_ERR_PROTOCOL
    int status = 0;
    std::string body;
};

struct HttpLimits
{
    int connectMs = 5000;
    int tries = 1;
    int answerMs = 8000;
    std::size_t maxBody = 4 * 1024 * 1024;
    // Nonzero: every connection goes to 127.0.0.1 at this port, whatever host and port the
    // address names (tests and fuzzing: no name is looked up, nothing leaves the machine).
    uint16_t loopbackPort = 0;
};

// User name and password for HTTP Digest, offered only when the device answers 401 with a
// Digest challenge. Basic authentication is never used.
struct HttpLogin
{
    std::string user;
    std::string password;
};

HttpAnswer httpPost(const Url &url, const std::string &body, const std::string &contentType, const HttpLimits &limits,
                    const HttpLogin *login = nullptr);

} // namespace ambrey
