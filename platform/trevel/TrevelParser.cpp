#include "TrevelParser.h"

#include <cstring>

namespace {

uint32_t le32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t le16(const uint8_t *p)
{
    return uint16_t(p[0] | p[1] << 8);
}

constexpr uint32_t kKeyHeader = 16;
constexpr uint32_t kShortHeader = 8;

} // namespace

TrevelParser::TrevelParser(uint32_t bufferSize)
    : m_bufferSize(bufferSize)
{
    m_buffer.reserve(bufferSize < (1u << 20) ? bufferSize : (1u << 20));
}

uint32_t TrevelParser::headerLengthAt(const uint8_t *p)
{
    if (p[0] != 0 || p[1] != 0 || p[2] != 1)
        return 0;
    switch (p[3]) {
    case 0xFC:
        return kKeyHeader;
    case 0xFD:
    case 0xFA:
    case 0xF9:
        return kShortHeader;
    default:
        return 0;
    }
}

bool TrevelParser::startsKeyFrame(const uint8_t *p, uint32_t length)
{
    return p && length >= 4 && headerLengthAt(p) == kKeyHeader;
}

uint32_t TrevelParser::sniffCodec(const uint8_t *payload, uint32_t length, uint32_t fallback)
{
    const uint32_t limit = length < 64 ? length : 64;
    for (uint32_t i = 0; i + 4 < limit; ++i) {
        if (payload[i] != 0 || payload[i + 1] != 0 || payload[i + 2] != 1)
            continue;
        const uint8_t b = payload[i + 3];
        const uint8_t b2 = payload[i + 4];
        // H.265 parameter sets (VPS, SPS, PPS) carry layer 0 / temporal id 1 in the second byte.
        if ((b == 0x40 || b == 0x42 || b == 0x44) && b2 == 0x01)
            return TrevelH265;
        if ((b & 0x1F) == 7 || (b & 0x1F) == 5)
            return TrevelH264;
        return fallback;
    }
    return fallback;
}

bool TrevelParser::input(const uint8_t *data, uint32_t length)
{
    compact();
    if (!data || length == 0)
        return true;
    if (m_buffer.size() - m_read + length > size_t(m_bufferSize) * 2)
        return false;
    m_buffer.insert(m_buffer.end(), data, data + length);
    return true;
}

void TrevelParser::compact()
{
    m_read += m_consumed;
    m_consumed = 0;
    if (m_read == 0)
        return;
    if (m_read >= m_buffer.size()) {
        m_buffer.clear();
        m_read = 0;
    } else if (m_read > 65536 && m_read * 2 > m_buffer.size()) {
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + long(m_read));
        m_read = 0;
    }
}

int64_t TrevelParser::findStartCode(size_t from, size_t to) const
{
    const uint8_t *base = m_buffer.data();
    size_t i = from;
    while (i + 4 <= to) {
        const void *hit = std::memchr(base + i + 2, 1, to - i - 2 - 1);
        if (!hit)
            return -1;
        const size_t one = size_t(static_cast<const uint8_t *>(hit) - base);
        if (one + 1 >= to)
            return -1;
        if (base[one - 1] == 0 && base[one - 2] == 0 && headerLengthAt(base + one - 2))
            return int64_t(one - 2);
        i = one - 1;
    }
    return -1;
}

const TrevelFrameInfo *TrevelParser::emitFrame(uint32_t length)
{
    m_info.frame = m_buffer.data() + m_read;
    m_info.length = length;
    m_info.sequence++;
    m_consumed = length;
    return &m_info;
}

const TrevelFrameInfo *TrevelParser::emitUnusable(uint32_t length)
{
    const uint32_t sequence = m_info.sequence;
    m_info = TrevelFrameInfo{};
    m_info.sequence = sequence;
    m_info.frameType = TrevelOther;
    m_info.usable = 0;
    return emitFrame(length);
}

const TrevelFrameInfo *TrevelParser::next()
{
    compact();
    const size_t avail = m_buffer.size() - m_read;
    if (avail < 4)
        return nullptr;
    const uint8_t *p = m_buffer.data() + m_read;
    const uint32_t headerLength = headerLengthAt(p);
    if (headerLength == 0) {
        // Bytes that belong to no frame: hand them out as one unusable run up to the next start
        // code, keeping a possible partial start code at the end.
        const int64_t at = findStartCode(m_read, m_buffer.size());
        const size_t run = at >= 0 ? size_t(at) - m_read : avail - 3;
        return emitUnusable(uint32_t(run));
    }
    if (avail < headerLength)
        return nullptr;

    uint32_t payload = 0;
    const uint32_t sequence = m_info.sequence;
    m_info = TrevelFrameInfo{};
    m_info.sequence = sequence;
    m_info.headerLength = headerLength;
    m_info.usable = 1;
    switch (p[3]) {
    case 0xFC: {
        payload = le32(p + 12);
        m_info.frameType = TrevelVideo;
        m_info.videoFrameType = 0;
        m_info.width = ((uint32_t((p[4] >> 4) & 3) << 8) | p[6]) * 8;
        m_info.height = ((uint32_t((p[4] >> 6) & 3) << 8) | p[7]) * 8;
        m_info.frameRate = p[5] & 31;
        m_info.timeWord = le32(p + 8);
        if (m_info.width == 0 || m_info.height == 0)
            return emitUnusable(4);
        break;
    }
    case 0xFD:
        payload = le32(p + 4);
        m_info.frameType = TrevelVideo;
        m_info.videoFrameType = 1;
        break;
    case 0xFA:
        payload = le16(p + 6);
        m_info.frameType = TrevelAudio;
        m_info.bitsPerSample = 16;
        m_info.samplesPerSecond = 8000;
        break;
    default: // 0xF9 info packet
        payload = le16(p + 6);
        m_info.frameType = TrevelOther;
        break;
    }
    if (payload == 0 || uint64_t(payload) + headerLength > m_bufferSize)
        return emitUnusable(4); // oversized or empty: resynchronise after this start code
    const uint32_t length = headerLength + payload;
    if (avail < length)
        return nullptr; // torn: wait for the rest
    if (m_info.frameType == TrevelVideo) {
        // A start code of ours never occurs inside an Annex B payload (its NAL header byte would
        // have the forbidden bit set), so one found there means this frame was cut short.
        const int64_t cut = findStartCode(m_read + headerLength, m_read + length);
        if (cut >= 0)
            return emitUnusable(uint32_t(size_t(cut) - m_read));
        const uint8_t *body = p + headerLength;
        if (m_info.videoFrameType == 0) {
            m_info.codec = (p[4] & 0x0F) == TrevelH265 ? TrevelH265 : sniffCodec(body, payload, TrevelH264);
            m_lastCodec = m_info.codec;
        } else {
            m_info.codec = m_lastCodec;
        }
    }
    m_info.payloadLength = payload;
    return emitFrame(length);
}
