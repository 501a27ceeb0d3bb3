#pragma once
// Framing of our device protocol (docs/device-protocol.md): a 20-byte header, then the body.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Carrow.h"

namespace carrow {

constexpr uint32_t kMagic = 0x31575243; // bytes "CRW1"
constexpr uint32_t kProtocolVersion = 1;
constexpr size_t kNonceSize = 32;
constexpr size_t kClientNonceSize = 16;
constexpr size_t kProofSize = 32;

enum FrameFlag : uint16_t {
    kFlagReply = 0x0001,
    kFlagPush = 0x0002,
};

enum MsgType : uint16_t {
    kHello = 1,
    kLogin = 2,
    kLogout = 3,
    kKeepAlive = 4,
    kStreamOpen = 10,
    kStreamClose = 11,
    kStreamData = 12,
    kKeyFrame = 13,
    kConfigGet = 20,
    kConfigSet = 21,
    kSpecialGet = 22,
    kDeviceLog = 23,
    kPtz = 30,
    kTalkStart = 40,
    kTalkData = 41,
    kTalkStop = 42,
    kAlarmListen = 50,
    kAlarm = 51,
    kReboot = 60,
    kFindFile = 70,
    kPlayOpen = 71,
    kPlayControl = 72,
    kPlayClose = 73,
    kPlayData = 74,
    kPlayPosition = 75,
    kUpgradeStart = 80,
    kUpgradeData = 81,
    kUpgradeState = 82,
    kSearch = 100,
    kModifyChallenge = 101,
    kModifyIp = 102,
};

#pragma pack(push, 1)
struct FrameHeader
{
    uint32_t magic;
    uint16_t type;
    uint16_t flags;
    uint32_t seq;
    int32_t status;
    uint32_t length;
};
#pragma pack(pop)
static_assert(sizeof(FrameHeader) == 20, "FrameHeader layout");

// Bodies. Every body is a fixed record, optionally followed by bytes (noted).
struct HelloBody
{
    uint32_t version;
    uint32_t keepAliveMs;
    uint8_t nonce[kNonceSize];
};
static_assert(sizeof(HelloBody) == 40, "HelloBody layout");

struct LoginRequest
{
    char user[64];
    uint8_t clientNonce[kClientNonceSize];
    uint8_t proof[kProofSize];
    int32_t connectType;
    uint32_t purpose; // 0 ordinary, 1 upgrade
};
static_assert(sizeof(LoginRequest) == 120, "LoginRequest layout");

struct DeviceIdentity
{
    char deviceName[64];
    char firmware[64];
    char hardware[64];
    char serial[64];
    char infoText[64];
    int32_t analogChannels;
    int32_t digitalChannels;
    int32_t alarmInputs;
    int32_t alarmOutputs;
    int32_t talkChannels;
    int32_t deviceType;
};
static_assert(sizeof(DeviceIdentity) == 344, "DeviceIdentity layout");

struct LoginReply
{
    DeviceIdentity identity;
    uint8_t deviceProof[kProofSize];
};
static_assert(sizeof(LoginReply) == 376, "LoginReply layout");

struct ChannelStream
{
    int32_t channel;
    int32_t streamType;
};

struct StreamRef
{
    uint32_t streamId;
};

// Stream data: StreamDataHead, then one whole frame in the private frame format.
struct StreamDataHead
{
    uint32_t streamId;
    int32_t dataType;
};

struct ConfigGetRequest
{
    int32_t command;
    int32_t channel;
    uint32_t maxLength;
};

// Config set: ConfigSetHead, then the record bytes.
struct ConfigSetHead
{
    int32_t command;
    int32_t channel;
};

struct SpecialGetRequest
{
    int32_t kind;
    uint32_t maxLength;
};

struct PtzRequest
{
    int32_t channel;
    int32_t form; // 0 basic (value1 = speed), 1 extended, 2 record
    int32_t command;
    int32_t value1, value2, value3;
    int32_t stop;
};
static_assert(sizeof(PtzRequest) == 28, "PtzRequest layout");

// Talk data: TalkHead, then one talk frame.
struct TalkHead
{
    uint32_t talkId;
};

struct AlarmListenRequest
{
    uint32_t on;
};

// Alarm push: AlarmHead, then the message bytes (a CarrowAlarmRecord for CARROW_MSG_ALARM).
struct AlarmHead
{
    int32_t messageType;
};

struct FindFileRequest
{
    CarrowFindCondition condition;
    uint32_t maxCount;
};

// Find file reply: count, then count CarrowFileRecord.
struct CountHead
{
    uint32_t count;
};

// Playback and download: by file or by time span.
enum PlayMode : uint32_t {
    kPlayFile = 0,
    kPlaySpan = 1,
    kDownloadFile = 2,
    kDownloadSpan = 3,
};

struct PlayOpenRequest
{
    uint32_t mode;
    int32_t channel;
    CarrowFileRecord file;         // modes kPlayFile, kDownloadFile
    CarrowFindCondition condition; // modes kPlaySpan, kDownloadSpan
};
static_assert(sizeof(PlayOpenRequest) == 388, "PlayOpenRequest layout");

struct PlayOpenReply
{
    uint32_t playId;
    uint32_t total;     // units of the position pushes
    char fileName[128]; // the name of the recording on the device
};

struct PlayControlRequest
{
    uint32_t playId;
    int32_t action;
    int32_t value;
};

// Play data: PlayDataHead, then one whole frame in the private frame format.
struct PlayDataHead
{
    uint32_t playId;
    int32_t dataType;
};

// done = kPlayFinished marks the end of the data.
struct PlayPosition
{
    uint32_t playId;
    uint32_t total;
    uint32_t done;
};
constexpr uint32_t kPlayFinished = 0xFFFFFFFFu;

// Firmware upgrade: start, then the file in acknowledged chunks, then state pushes while the
// device installs it.
constexpr uint32_t kUpgradeChunk = 64 * 1024;

struct UpgradeStartRequest
{
    uint32_t kind; // 0 firmware, 1 the second upgrade kind
    uint32_t size;
    char name[128];
};

// Upgrade data: UpgradeDataHead, then at most kUpgradeChunk bytes.
struct UpgradeDataHead
{
    uint32_t upgradeId;
    uint32_t offset;
};

// State push: CARROW_UPGRADE_RUNNING with progress 0-100 while installing, then
// CARROW_UPGRADE_DONE or CARROW_UPGRADE_FAILED.
struct UpgradeStatePush
{
    uint32_t upgradeId;
    int32_t state;
    int32_t progress;
};

struct ModifyChallengeRequest
{
    char mac[32];
};

struct ModifyChallengeReply
{
    uint8_t nonce[kNonceSize];
};

// The change record travels with its password field cleared; the proof shows the password.
struct ModifyIpRequest
{
    CarrowModifyIpRecord record;
    uint8_t proof[kProofSize];
};

// The size of body a frame of this type must have: [minimum, maximum]. Types unknown to the
// protocol give false.
bool bodyLimits(uint16_t type, bool reply, size_t &minSize, size_t &maxSize);

// One encoded frame (header + body).
std::vector<uint8_t> encodeFrame(uint16_t type, uint16_t flags, uint32_t seq, int32_t status, const void *body,
                                 size_t length, const void *tail = nullptr, size_t tailLength = 0);

// Checks a header on its own: magic, known type, body length within the type's limits.
// Returns CARROW_OK or CARROW_ERR_PROTOCOL.
int32_t checkHeader(const FrameHeader &h);

// Copies a text into a fixed field: cut to the field, always zero-terminated.
void copyText(char *field, size_t fieldSize, const char *text);
// A text field read from the wire: at most fieldSize characters, never past the field.
std::string fieldText(const char *field, size_t fieldSize);

// Reads a fixed record from the front of a body; false when the body is too short.
template <typename T> bool readRecord(const std::vector<uint8_t> &body, T &out, size_t offset = 0)
{
    if (offset > body.size() || body.size() - offset < sizeof(T))
        return false;
    std::memcpy(&out, body.data() + offset, sizeof(T));
    return true;
}

// Incremental frame reader: feed bytes, take whole frames. A bad header puts it into the
// failed state for good.
class FrameParser
{
public:
    struct Frame
    {
        FrameHeader header;
        std::vector<uint8_t> body;
    };

    // Appends bytes; returns false when the stream is broken (bad header).
    bool feed(const uint8_t *data, size_t length);
    // Takes the next complete frame; false when none is complete.
    bool next(Frame &frame);
    bool failed() const { return m_failed; }
    size_t buffered() const { return m_buffer.size() - m_offset; }

private:
    bool checkFront();

    std::vector<uint8_t> m_buffer;
    size_t m_offset = 0;
    bool m_failed = false;
};

} // namespace carrow
