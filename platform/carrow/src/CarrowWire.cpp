#include "CarrowWire.h"

#include <algorithm>

namespace carrow {

namespace {

struct Limits
{
    uint16_t type;
    size_t requestMin, requestMax;
    size_t replyMin, replyMax;
};

constexpr size_t kMaxBody = CARROW_MAX_BODY;
constexpr size_t kMaxFindRecords = 4096;
constexpr size_t kMaxTalkFrame = 4096;
constexpr size_t kMaxAlarmData = 1024;

// Requests (and pushes) on the left, replies on the right.
const Limits kLimits[] = {
    {kHello, sizeof(HelloBody), sizeof(HelloBody), sizeof(HelloBody), sizeof(HelloBody)},
    {kLogin, sizeof(LoginRequest), sizeof(LoginRequest), 0, sizeof(LoginReply)},
    {kLogout, 0, 0, 0, 0},
    {kKeepAlive, 0, 0, 0, 0},
    {kStreamOpen, sizeof(ChannelStream), sizeof(ChannelStream), 0, sizeof(StreamRef)},
    {kStreamClose, sizeof(StreamRef), sizeof(StreamRef), 0, 0},
    {kStreamData, sizeof(StreamDataHead) + 8, kMaxBody, 0, 0},
    {kKeyFrame, sizeof(ChannelStream), sizeof(ChannelStream), 0, 0},
    {kConfigGet, sizeof(ConfigGetRequest), sizeof(ConfigGetRequest), 0, kMaxBody},
    {kConfigSet, sizeof(ConfigSetHead), kMaxBody, 0, 0},
    {kSpecialGet, sizeof(SpecialGetRequest), sizeof(SpecialGetRequest), 0, kMaxBody},
    {kDeviceLog, sizeof(CarrowLogCondition), sizeof(CarrowLogCondition), 0, sizeof(CarrowLogBuffer)},
    {kPtz, sizeof(PtzRequest), sizeof(PtzRequest), 0, 0},
    {kTalkStart, 0, 0, 0, sizeof(StreamRef)},
    {kTalkData, sizeof(TalkHead), sizeof(TalkHead) + kMaxTalkFrame, 0, 0},
    {kTalkStop, sizeof(TalkHead), sizeof(TalkHead), 0, 0},
    {kAlarmListen, sizeof(AlarmListenRequest), sizeof(AlarmListenRequest), 0, 0},
    {kAlarm, sizeof(AlarmHead), sizeof(AlarmHead) + kMaxAlarmData, 0, 0},
    {kReboot, 0, 0, 0, 0},
    {kFindFile, sizeof(FindFileRequest), sizeof(FindFileRequest), 0,
     sizeof(CountHead) + kMaxFindRecords * sizeof(CarrowFileRecord)},
    {kPlayOpen, sizeof(PlayOpenRequest), sizeof(PlayOpenRequest), 0, sizeof(PlayOpenReply)},
    {kPlayControl, sizeof(PlayControlRequest), sizeof(PlayControlRequest), 0, 0},
    {kPlayClose, sizeof(StreamRef), sizeof(StreamRef), 0, 0},
    {kPlayData, sizeof(PlayDataHead) + 8, kMaxBody, 0, 0},
    {kPlayPosition, sizeof(PlayPosition), sizeof(PlayPosition), 0, 0},
    {kUpgradeStart, sizeof(UpgradeStartRequest), sizeof(UpgradeStartRequest), 0, sizeof(StreamRef)},
    {kUpgradeData, sizeof(UpgradeDataHead), sizeof(UpgradeDataHead) + kUpgradeChunk, 0, 0},
    {kUpgradeState, sizeof(UpgradeStatePush), sizeof(UpgradeStatePush), 0, 0},
    {kSearch, 0, 0, 0, sizeof(CarrowSearchEntry)},
    {kModifyChallenge, sizeof(ModifyChallengeRequest), sizeof(ModifyChallengeRequest), 0, sizeof(ModifyChallengeReply)},
    {kModifyIp, sizeof(ModifyIpRequest), sizeof(ModifyIpRequest), 0, 0},
};

} // namespace

bool bodyLimits(uint16_t type, bool reply, size_t &minSize, size_t &maxSize)
{
    for (const Limits &l : kLimits) {
        if (l.type == type) {
            minSize = reply ? l.replyMin : l.requestMin;
            maxSize = reply ? l.replyMax : l.requestMax;
            return true;
        }
    }
    return false;
}

std::vector<uint8_t> encodeFrame(uint16_t type, uint16_t flags, uint32_t seq, int32_t status, const void *body,
                                 size_t length, const void *tail, size_t tailLength)
{
    FrameHeader h{kMagic, type, flags, seq, status, static_cast<uint32_t>(length + tailLength)};
    std::vector<uint8_t> out(sizeof h + length + tailLength);
    std::memcpy(out.data(), &h, sizeof h);
    if (length)
        std::memcpy(out.data() + sizeof h, body, length);
    if (tailLength)
        std::memcpy(out.data() + sizeof h + length, tail, tailLength);
    return out;
}

int32_t checkHeader(const FrameHeader &h)
{
    if (h.magic != kMagic)
        return CARROW_ERR_PROTOCOL;
    size_t minSize = 0, maxSize = 0;
    if (!bodyLimits(h.type, (h.flags & kFlagReply) != 0, minSize, maxSize))
        return CARROW_ERR_PROTOCOL;
    if (h.length > kMaxBody || h.length > maxSize || h.length < minSize)
        return CARROW_ERR_PROTOCOL;
    return CARROW_OK;
}

void copyText(char *field, size_t fieldSize, const char *text)
{
    if (!field || fieldSize == 0)
        return;
    std::memset(field, 0, fieldSize);
    if (!text)
        return;
    size_t n = strnlen(text, fieldSize - 1);
    // Never cut a UTF-8 sequence in half: step back over continuation bytes.
    if (n == fieldSize - 1 && text[n] != '\0') {
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    }
    std::memcpy(field, text, n);
}

std::string fieldText(const char *field, size_t fieldSize)
{
    return std::string(field, strnlen(field, fieldSize));
}

bool FrameParser::feed(const uint8_t *data, size_t length)
{
    if (m_failed)
        return false;
    if (m_offset > 0 && m_offset == m_buffer.size()) {
        m_buffer.clear();
        m_offset = 0;
    } else if (m_offset > 65536 && m_offset * 2 > m_buffer.size()) {
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_offset));
        m_offset = 0;
    }
    m_buffer.insert(m_buffer.end(), data, data + length);
    return checkFront();
}

bool FrameParser::checkFront()
{
    if (buffered() < sizeof(FrameHeader))
        return true;
    FrameHeader h;
    std::memcpy(&h, m_buffer.data() + m_offset, sizeof h);
    if (checkHeader(h) != CARROW_OK)
        m_failed = true;
    return !m_failed;
}

bool FrameParser::next(Frame &frame)
{
    if (m_failed || buffered() < sizeof(FrameHeader))
        return false;
    FrameHeader h;
    std::memcpy(&h, m_buffer.data() + m_offset, sizeof h);
    if (checkHeader(h) != CARROW_OK) {
        m_failed = true;
        return false;
    }
    if (buffered() - sizeof h < h.length)
        return false;
    frame.header = h;
    const uint8_t *body = m_buffer.data() + m_offset + sizeof h;
    frame.body.assign(body, body + h.length);
    m_offset += sizeof h + h.length;
    checkFront();
    return true;
}

} // namespace carrow
