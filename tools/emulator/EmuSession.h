#pragma once
// One client link of an emulated device: log-in, then requests, stream pushes and alarms.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FrameConnection.h"

namespace zvemu {

class EmuDevice;

class EmuSession : public std::enable_shared_from_this<EmuSession>
{
public:
    EmuSession(EmuDevice &device, std::shared_ptr<carrow::FrameConnection> connection);

    // Sends the greeting (or the device's broken greeting) and starts reading; a stalled
    // device keeps even its greeting until it resumes.
    bool start(const std::string &badHello, bool paused);
    void tick(int64_t now);
    void close();
    void setPaused(bool paused);
    void sendRaw(const std::vector<uint8_t> &bytes);
    void pushAlarm(const std::vector<uint8_t> &record, int32_t messageType);

    bool loggedIn() const { return m_loggedIn; }
    bool closed() const { return m_connection->closed(); }
    size_t streamCount() const { return m_streams.size(); }

private:
    struct Stream
    {
        int32_t channel = 0;
        int32_t type = 0;
        size_t cursor = 0;
        int64_t next = 0;
        bool needKey = true;
        bool behind = false; // a frame was skipped: the jump to the next key frame skips more
    };

    struct Play
    {
        bool download = false;
        int64_t begin = 0;  // recording time of the first frame, seconds since 1970
        uint32_t total = 0; // frames
        uint32_t done = 0;
        bool paused = false;
        uint32_t steps = 0; // frames still to send while paused
        int rateShift = 0;  // speed 2^rateShift (negative: slower)
        int64_t next = 0;
        bool finished = false;
    };

    struct Upgrade
    {
        uint32_t id = 0;
        uint32_t size = 0;
        uint32_t received = 0;
        bool failing = false; // the image asks the device to fail (starts with "FAIL")
        int progress = -1;    // -1 while receiving
        int64_t next = 0;
    };

    void onFrame(carrow::FrameParser::Frame &frame);
    void handleUpgrade(const carrow::FrameParser::Frame &frame);
    void tickUpgrade(int64_t now);
    void handlePlay(const carrow::FrameParser::Frame &frame);
    void tickPlays(int64_t now);
    bool sendPlayFrame(uint32_t id, Play &p);
    void onClosed(int32_t reason);
    void reply(const carrow::FrameHeader &request, int32_t status, const void *body = nullptr, size_t length = 0);
    void handleLogin(const carrow::FrameParser::Frame &frame);
    void handleRequest(const carrow::FrameParser::Frame &frame);
    void sendStreamFrame(uint32_t id, Stream &s, int64_t now);

    EmuDevice &m_device;
    std::shared_ptr<carrow::FrameConnection> m_connection;
    uint8_t m_nonce[carrow::kNonceSize] = {};
    bool m_loggedIn = false;
    bool m_alarmListen = false;
    bool m_paused = false;
    std::string m_user;
    std::map<uint32_t, Stream> m_streams;
    uint32_t m_nextStream = 1;
    uint32_t m_talkId = 0;
    std::map<uint32_t, Play> m_plays;
    Upgrade m_upgrade;
};

} // namespace zvemu
