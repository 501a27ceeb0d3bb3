#pragma once
// A small blocking HTTP/1.1 client: one POST per connection, bounded waits throughout.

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

// "http://host[:port][/path]"; anything else is not valid.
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
};

HttpAnswer httpPost(const Url &url, const std::string &body, const std::string &contentType, const HttpLimits &limits);

// A TCP connection to host:port within the limits' connect time and tries; -1 on failure.
int connectTcp(const std::string &host, uint16_t port, const HttpLimits &limits);

} // namespace ambrey
