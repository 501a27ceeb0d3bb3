#pragma once
// The answer to one request: a zero-filled area of 102,400 bytes of which the first
// `received` hold what the server sent. The byte after the received ones is always zero, so
// the text after the header is a zero-terminated string.

#include <cstddef>
#include <memory>

#include "CloudMessageHeader.h"

class CloudAnswer
{
public:
    CloudAnswer()
        : m_area(new unsigned char[cloudwire::kAnswerAreaBytes]())
    {
    }

    unsigned char *area() { return m_area.get(); }
    const unsigned char *data() const { return m_area.get(); }
    // Room for the server's bytes: the area's last byte stays zero.
    static constexpr size_t room() { return cloudwire::kAnswerAreaBytes - 1; }
    size_t received() const { return m_received; }
    void setReceived(size_t n) { m_received = n; }

    cloudwire::CloudMessageHeader header() const { return cloudwire::CloudMessageHeader::read(data(), m_received); }
    // The bytes after the header (possibly none).
    const unsigned char *body() const { return data() + cloudwire::kHeaderBytes; }
    size_t bodySize() const { return m_received > cloudwire::kHeaderBytes ? m_received - cloudwire::kHeaderBytes : 0; }
    // The text after the header, up to its first zero byte.
    const char *text() const { return reinterpret_cast<const char *>(body()); }

private:
    std::unique_ptr<unsigned char[]> m_area;
    size_t m_received = 0;
};
