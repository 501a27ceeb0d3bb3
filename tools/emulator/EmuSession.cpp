/*
 * Serves one client connection of an emulated device, from the greeting through log-in to live
 * video, playback, talk, alarms and firmware upgrade. Frames from the connection enter at onFrame,
 * which lets nothing but a log-in through until one has succeeded and then hands each request to
 * handleRequest. Requests mostly just answer and record state such as open streams, plays and the
 * upgrade. The periodic tick turns that state into outgoing video and progress messages, so the
 * pacing lives there. Stream, play, talk and upgrade ids come from one counter, so an id is not
 * shared between these kinds within a session.
 */
#include "EmuSession.h"

#include <algorithm>
#include <cstring>

#include "CarrowAuth.h"
#include "EmuDevice.h"
#include "EmuServer.h"
#include "VispelSourceStamp.h"

using namespace carrow;

namespace zvemu {

namespace {

constexpr int kFps = 25;
// 1000 / 25 gives 40 ms between frames at normal speed.
constexpr int kFrameMs = 1000 / kFps;

// Packs a date and time into 32 bits: second in bits 0-5, minute 6-11, hour 12-16, day 17-21,
// month 22-25, and years since 2000 in 26-31. 2024-03-05 10:20:30 becomes 30 | 20<<6 | 10<<12 |
// 5<<17 | 3<<22 | 24<<26. Six bits of year reach 2063; after that the field wraps to 0.
uint32_t timeWord(const CarrowTime &t)
{
    return static_cast<uint32_t>(t.second & 63) | static_cast<uint32_t>(t.minute & 63) << 6
           | static_cast<uint32_t>(t.hour & 31) << 12 | static_cast<uint32_t>(t.day & 31) << 17
           | static_cast<uint32_t>(t.month & 15) << 22 | static_cast<uint32_t>((t.year - 2000) & 63) << 26;
}

// One frame in the private frame format: 16-byte header for key frames, 8 bytes otherwise.
std::vector<uint8_t> privateFrame(const EmuClip::Unit &unit, int width, int height, const CarrowTime &now)
{
    std::vector<uint8_t> out;
    uint32_t length = static_cast<uint32_t>(unit.bytes.size());
    if (unit.key) {
        // Sizes travel in units of 8 pixels with ten bits each: the low eight in bytes 6 and 7,
        // the top two in bits 4-5 (width) and 6-7 (height) of byte 4. For 2560x1440, w is 320 and
        // h is 180, so byte 4 is 0x12, byte 6 is 0x40 and byte 7 is 0xB4. A remainder below 8
        // pixels is lost.
        uint32_t w = static_cast<uint32_t>(width / 8), h = static_cast<uint32_t>(height / 8);
        uint8_t head[16] = {0, 0, 1, 0xFC};
        head[4] = static_cast<uint8_t>(2 | ((w >> 8) & 3) << 4 | ((h >> 8) & 3) << 6);
        head[5] = kFps;
        head[6] = static_cast<uint8_t>(w & 0xFF);
        head[7] = static_cast<uint8_t>(h & 0xFF);
        uint32_t tw = timeWord(now);
        std::memcpy(head + 8, &tw, 4);
        // The payload length sits at offset 12 here but at offset 4 in the short header, so a
        // reader must look at the fourth byte (0xFC or 0xFD) first. Both numbers are copied in the
        // byte order of the host.
        std::memcpy(head + 12, &length, 4);
        out.assign(head, head + 16);
    } else {
        uint8_t head[8] = {0, 0, 1, 0xFD};
        std::memcpy(head + 4, &length, 4);
        out.assign(head, head + 8);
    }
    out.insert(out.end(), unit.bytes.begin(), unit.bytes.end());
    return out;
}

// The lens record that precedes every key frame of the fish-eye stream: an info packet of
// type 4 holding the fish-eye kind (2) and the lens of the clip's circle (centre, radius,
// 180 degrees, no rotation), 40 bytes.
std::vector<uint8_t> fisheyeInfo(int width, int height)
{
    uint8_t body[40] = {};
    body[1] = 2;
    // Five 16-bit values from body offset 2 on; the bytes after them stay zero. A 1280x960 clip
    // gives centre 640,480 and radius 480, half of the shorter side.
    const int16_t lens[5] = {int16_t(width / 2), int16_t(height / 2), int16_t(std::min(width, height) / 2), 180, 0};
    std::memcpy(body + 2, lens, sizeof lens);
    // The eight-byte packet header carries the body length in its last two bytes, low byte first,
    // so the whole packet is 48 bytes long.
    std::vector<uint8_t> out{0, 0, 1, 0xF9, 4, 0, uint8_t(sizeof body), 0};
    out.insert(out.end(), body, body + sizeof body);
    return out;
}

} // namespace

// Only stores its arguments; the device is held by reference and must outlive the session. The
// callbacks are hooked up in start() because shared_from_this() needs a shared_ptr that already
// owns the object.
EmuSession::EmuSession(EmuDevice &device, std::shared_ptr<FrameConnection> connection)
    : m_device(device)
    , m_connection(std::move(connection))
{
}

// Attaches the session to its connection and greets the client. Returns false only if attaching
// fails. The object must already be owned by a shared_ptr.
bool EmuSession::start(const std::string &badHello, bool paused)
{
    // The callbacks hold a weak pointer because the session itself owns the connection; a shared
    // one stored there would keep both alive in a cycle. Once the session is gone, lock() yields
    // null and the event is dropped.
    std::weak_ptr<EmuSession> weak = shared_from_this();
    bool ok = m_connection->attach(
        [weak](FrameParser::Frame &f) {
            if (auto self = weak.lock())
                self->onFrame(f);
        },
        [weak](int32_t reason) {
            if (auto self = weak.lock())
                self->onClosed(reason);
        });
    if (!ok)
        return false;
    if (paused)
        setPaused(true);
    // A bad greeting replaces the real one: no nonce is drawn or sent. The "truncated" kind also
    // closes the link, so the client sees the stream end in the middle of a frame.
    if (!badHello.empty()) {
        sendRaw(EmuServer::garbageBytes(badHello));
        if (badHello == "truncated")
            m_connection->close(CARROW_OK);
        return true;
    }
    // The nonce is kept as well as sent, since handleLogin needs the same bytes to check the
    // client's proof and to compute the device's own.
    randomBytes(m_nonce, sizeof m_nonce);
    HelloBody hello{};
    hello.version = kProtocolVersion;
    hello.keepAliveMs = static_cast<uint32_t>(m_device.server().options().keepAliveMs);
    std::memcpy(hello.nonce, m_nonce, sizeof m_nonce);
    m_connection->send(encodeFrame(kHello, kFlagPush, 0, 0, &hello, sizeof hello));
    return true;
}

void EmuSession::close()
{
    m_connection->close(CARROW_OK);
}

void EmuSession::setPaused(bool paused)
{
    // The flag makes onFrame and tick return at once, so a paused session neither answers nor
    // sends timed data, whatever the connection still delivers.
    m_paused = paused;
    m_connection->setPaused(paused);
}

void EmuSession::sendRaw(const std::vector<uint8_t> &bytes)
{
    m_connection->send(bytes);
}

void EmuSession::onClosed(int32_t)
{
    // The device forgets closed sessions on its next tick.
}

// Repeats the type and sequence number of the request, which is how the client pairs an answer
// with its question. Pushed frames use sequence 0 instead.
void EmuSession::reply(const FrameHeader &request, int32_t status, const void *body, size_t length)
{
    m_connection->send(encodeFrame(request.type, kFlagReply, request.seq, status, body, length));
}

void EmuSession::pushAlarm(const std::vector<uint8_t> &record, int32_t messageType)
{
    // Alarms go only to a logged-in client that has switched them on with kAlarmListen.
    if (!m_loggedIn || !m_alarmListen)
        return;
    AlarmHead head{messageType};
    m_connection->send(encodeFrame(kAlarm, kFlagPush, 0, 0, &head, sizeof head, record.data(), record.size()));
}

void EmuSession::onFrame(FrameParser::Frame &frame)
{
    if (m_paused)
        return;
    // Must come before the log-in check: otherwise an answer arriving ahead of the log-in would
    // close the link.
    if (frame.header.flags & kFlagReply)
        return; // answers to our keep-alive probes need nothing
    if (!m_loggedIn) {
        if (frame.header.type == kLogin)
            handleLogin(frame);
        else
            m_connection->close(CARROW_OK); // only a log-in may come first
        return;
    }
    handleRequest(frame);
}

// Checks the client's proof, then answers with the device identity and a proof of the device's
// own. A refused log-in leaves the link open, so the client may try again.
void EmuSession::handleLogin(const FrameParser::Frame &frame)
{
    LoginRequest req{};
    readRecord(frame.body, req); // the size was checked by the parser
    std::string user = fieldText(req.user, sizeof req.user);
    std::string password;
    int32_t status = m_device.checkLogin(user, m_nonce, req.clientNonce, req.user, req.proof, password);
    if (status != CARROW_OK) {
        reply(frame.header, status);
        return;
    }
    LoginReply answer{};
    DeviceIdentity &id = answer.identity;
    char name[64];
    std::snprintf(name, sizeof name, "ZV-Device-%d", m_device.index());
    copyText(id.deviceName, sizeof id.deviceName, name);
    copyText(id.firmware, sizeof id.firmware, "V1.0.0.emulated");
    copyText(id.hardware, sizeof id.hardware, "ZV-EMU");
    copyText(id.serial, sizeof id.serial, m_device.serial().c_str());
    copyText(id.infoText, sizeof id.infoText, "emulated device");
    id.analogChannels = m_device.channels();
    id.digitalChannels = m_device.digitalChannels();
    id.alarmInputs = 4;
    id.alarmOutputs = 1;
    id.talkChannels = 1;
    id.deviceType = m_device.deviceType();
    // Built from the same password and the two nonces, so the client can tell that the device
    // knows the password too.
    deviceProof(password, m_nonce, req.clientNonce, req.user, answer.deviceProof);
    m_loggedIn = true;
    m_user = user;
    reply(frame.header, CARROW_OK, &answer, sizeof answer);
    m_device.log("LogIn", user + ",2");
}

// Carries out one request of a logged-in client. Each case copies the fixed head of the body into
// a zeroed record and answers with the request's own header. Talk data is the exception: it gets
// no reply, only the echoed audio as a push.
void EmuSession::handleRequest(const FrameParser::Frame &frame)
{
    const FrameHeader &h = frame.header;
    const std::vector<uint8_t> &body = frame.body;
    switch (h.type) {
    case kKeepAlive:
        reply(h, CARROW_OK);
        return;
    case kLogout:
        // The link stays open after a log-out; clearing the flag sends the next request back
        // through the log-in gate.
        reply(h, CARROW_OK);
        m_device.log("LogOut", m_user);
        m_loggedIn = false;
        return;
    case kStreamOpen: {
        ChannelStream req{};
        readRecord(body, req);
        if (req.channel < 0 || req.channel >= m_device.channels() || req.streamType < 0 || req.streamType > 1) {
            reply(h, CARROW_ERR_INVALID_PARAM);
            return;
        }
        uint32_t id = m_nextStream++;
        Stream s;
        s.channel = req.channel;
        s.type = req.streamType;
        // Zero means "not started": the next tick sets it to the current time, so the first frame
        // follows the reply that tells the client the stream id.
        s.next = 0;
        m_streams[id] = s;
        StreamRef ref{id};
        reply(h, CARROW_OK, &ref, sizeof ref);
        return;
    }
    case kStreamClose: {
        StreamRef ref{};
        readRecord(body, ref);
        reply(h, m_streams.erase(ref.streamId) ? CARROW_OK : CARROW_ERR_INVALID_HANDLE);
        return;
    }
    case kKeyFrame: {
        ChannelStream req{};
        readRecord(body, req);
        // Only marks the matching streams; sendStreamFrame does the jump when their next frame is
        // due. The answer is OK even if no stream matches.
        for (auto &s : m_streams)
            if (s.second.channel == req.channel && s.second.type == req.streamType)
                s.second.needKey = true;
        reply(h, CARROW_OK);
        return;
    }
    case kConfigGet: {
        ConfigGetRequest req{};
        readRecord(body, req);
        std::vector<uint8_t> out;
        int32_t status = m_device.getConfig(req.command, req.channel, req.maxLength, out);
        // On failure the length is forced to 0, so whatever is already in out is not sent.
        reply(h, status, out.data(), status == CARROW_OK ? out.size() : 0);
        return;
    }
    case kConfigSet: {
        ConfigSetHead head{};
        readRecord(body, head);
        // What follows the head is the configuration itself. The subtraction is unsigned and
        // relies on the body being at least as long as the head.
        reply(h, m_device.setConfig(head.command, head.channel, body.data() + sizeof head, body.size() - sizeof head));
        return;
    }
    case kSpecialGet: {
        SpecialGetRequest req{};
        readRecord(body, req);
        std::vector<uint8_t> out;
        // Special queries share getConfig by using negative command numbers: kind 3 becomes
        // command -1003, with channel -1.
        int32_t status = m_device.getConfig(-1000 - req.kind, -1, req.maxLength, out);
        reply(h, status, out.data(), status == CARROW_OK ? out.size() : 0);
        return;
    }
    case kDeviceLog: {
        CarrowLogCondition c{};
        readRecord(body, c);
        std::vector<uint8_t> out;
        m_device.fillLog(c, out);
        reply(h, CARROW_OK, out.data(), out.size());
        return;
    }
    case kPtz: {
        PtzRequest req{};
        readRecord(body, req);
        if (req.channel < 0 || req.channel >= m_device.channels()) {
            reply(h, CARROW_ERR_INVALID_PARAM);
            return;
        }
        PtzState st;
        st.command = req.command;
        st.value1 = req.value1;
        st.value2 = req.value2;
        st.value3 = req.value3;
        st.stop = req.stop;
        m_device.ptz(req.channel, st);
        reply(h, CARROW_OK);
        return;
    }
    case kTalkStart: {
        if (m_talkId) {
            reply(h, CARROW_ERR_OFFLINE); // one talk per link
            return;
        }
        // Zero stands for "no talk", so the shared counter must not hand out 0.
        m_talkId = m_nextStream++;
        StreamRef ref{m_talkId};
        reply(h, CARROW_OK, &ref, sizeof ref);
        return;
    }
    case kTalkData: {
        TalkHead head{};
        readRecord(body, head);
        // The second test matters when no talk is open: an id of 0 in the request would otherwise
        // match the empty m_talkId. Data for another id is dropped without an answer.
        if (head.talkId != m_talkId || !m_talkId)
            return;
        const uint8_t *frameData = body.data() + sizeof head;
        size_t length = body.size() - sizeof head;
        m_device.keepTalk(frameData, length);
        // The device's speaker answers with the same audio: a loop-back talk.
        m_connection->send(encodeFrame(kTalkData, kFlagPush, 0, 0, &head, sizeof head, frameData, length));
        return;
    }
    case kTalkStop: {
        TalkHead head{};
        readRecord(body, head);
        bool ok = head.talkId == m_talkId && m_talkId;
        if (ok)
            m_talkId = 0;
        reply(h, ok ? CARROW_OK : CARROW_ERR_INVALID_HANDLE);
        return;
    }
    case kAlarmListen: {
        AlarmListenRequest req{};
        readRecord(body, req);
        m_alarmListen = req.on != 0;
        reply(h, CARROW_OK);
        return;
    }
    case kReboot:
        // Answered and logged before the reboot is requested, so the reply is queued while the
        // link still exists.
        reply(h, CARROW_OK);
        m_device.log("Reboot", m_user);
        m_device.requestReboot();
        return;
    case kPlayOpen:
    case kPlayControl:
    case kPlayClose:
        handlePlay(frame);
        return;
    case kUpgradeStart:
    case kUpgradeData:
        handleUpgrade(frame);
        return;
    case kFindFile: {
        FindFileRequest req{};
        readRecord(body, req);
        std::vector<uint8_t> out;
        // Caps the result at 4096 entries whatever the client asks for; a request for 10000 is
        // treated as 4096.
        m_device.findFiles(req.condition, std::min<uint32_t>(req.maxCount, 4096), out);
        reply(h, CARROW_OK, out.data(), out.size());
        return;
    }
    default:
        reply(h, CARROW_ERR_NOT_SUPPORTED);
        return;
    }
}

// Sends the unit at the stream's cursor in the looping clip and moves on by one, whether or not
// the connection took it. The clip must hold at least one unit, because its size is used as a
// divisor.
void EmuSession::sendStreamFrame(uint32_t id, Stream &s, int64_t now)
{
    const bool fisheye = s.channel == m_device.server().options().fisheyeChannel;
    const EmuClip &clip = fisheye ? m_device.server().fisheyeClip(s.type) : m_device.server().clip(s.type);
    const auto &units = clip.units();
    if (s.needKey) {
        // Start (or restart) on the next key frame of the loop.
        size_t i = s.cursor % units.size();
        size_t skipped = 0;
        // Looks at one lap at most, so it ends even if the clip has no key frame. With 50 units
        // and keys at 0 and 25, a cursor at 30 walks 20 units and wraps to 0.
        for (size_t n = 0; n < units.size() && !units[i].key; ++n, ++skipped)
            i = (i + 1) % units.size();
        s.cursor = i;
        // Only frames passed over because the client lagged count as skipped; a fresh start or a
        // requested key frame does not.
        if (s.behind)
            m_device.countSkipped(skipped);
    }
    const EmuClip::Unit &clipUnit = units[s.cursor % units.size()];
    // Declared outside the if because the reference below may point to it until the frame is
    // built. The stamp goes into this copy, as the clip is shared by all sessions.
    EmuClip::Unit stampedUnit;
    if (m_device.server().options().stampFrames) {
        stampedUnit.bytes = VispelSourceStamp::stamped(clipUnit.bytes, VispelSourceStamp::monotonicNowUs());
        stampedUnit.key = clipUnit.key;
    }
    const EmuClip::Unit &unit = m_device.server().options().stampFrames ? stampedUnit : clipUnit;
    // Personality 0 wraps the unit in the private header with the device's clock; other
    // personalities send the bare unit.
    std::vector<uint8_t> frame = m_device.server().options().personality != 0
                                     ? unit.bytes
                                     : privateFrame(unit, clip.width(), clip.height(), m_device.clock());
    if (fisheye && unit.key && m_device.server().options().personality == 0) {
        const std::vector<uint8_t> info = fisheyeInfo(clip.width(), clip.height());
        // The lens record goes in front of the key frame within the same message, so a client
        // cannot receive one without the other.
        frame.insert(frame.begin(), info.begin(), info.end());
    }
    StreamDataHead head{id, CARROW_DATA_FRAME};
    // The final true lets the connection refuse the frame, which shows as a false result.
    bool sent = m_connection->send(encodeFrame(kStreamData, kFlagPush, 0, 0, &head, sizeof head, frame.data(),
                                               frame.size()),
                                   true);
    if (sent) {
        s.needKey = false;
        s.behind = false;
        m_device.countFrame();
    } else {
        // Later frames build on the lost one, so sending resumes at a key frame. If unit 10 is
        // refused and the next key is 25, one skip is counted here and 14 more (units 11 to 24) on
        // the next call, 15 in all.
        s.needKey = true; // the client is behind: skip to the next key frame
        s.behind = true;
        m_device.countSkipped(1);
    }
    s.cursor = (s.cursor + 1) % units.size();
    (void)now;
}

// Opens, steers or closes a recording. The handler sends no video itself; tickPlays picks up the
// changed Play on the next tick.
void EmuSession::handlePlay(const FrameParser::Frame &frame)
{
    const FrameHeader &h = frame.header;
    if (h.type == kPlayOpen) {
        PlayOpenRequest req{};
        readRecord(frame.body, req);
        // By-file requests take their span from the file record, the others from the search
        // condition, whose six numbers per end run from year to second.
        bool byFile = req.mode == kPlayFile || req.mode == kDownloadFile;
        int64_t begin, end;
        if (byFile) {
            begin = EmuDevice::toSeconds(req.file.begin);
            end = EmuDevice::toSeconds(req.file.end);
        } else {
            const CarrowFindCondition &c = req.condition;
            begin = EmuDevice::toSeconds(CarrowTime{c.begin[0], c.begin[1], c.begin[2], 0, c.begin[3], c.begin[4],
                                                    c.begin[5], 0});
            end = EmuDevice::toSeconds(CarrowTime{c.end[0], c.end[1], c.end[2], 0, c.end[3], c.end[4], c.end[5], 0});
        }
        // Refusing an empty or reversed span keeps the frame total above zero.
        if (req.mode > kDownloadSpan || req.channel < 0 || req.channel >= m_device.channels() || end <= begin) {
            reply(h, CARROW_ERR_INVALID_PARAM);
            return;
        }
        Play p;
        p.download = req.mode == kDownloadFile || req.mode == kDownloadSpan;
        p.begin = begin;
        // A download carries at most ten seconds of video, a playback at most an hour.
        int64_t seconds = std::min<int64_t>(end - begin, p.download ? 10 : 3600);
        // A 60-second download is cut to 10 seconds, or 250 frames; a two-hour playback to 3600
        // seconds, or 90000 frames.
        p.total = static_cast<uint32_t>(seconds * kFps);
        uint32_t id = m_nextStream++;
        m_plays[id] = p;
        PlayOpenReply r{};
        r.playId = id;
        r.total = p.total;
        if (byFile) {
            copyText(r.fileName, sizeof r.fileName, fieldText(req.file.fileName, sizeof req.file.fileName).c_str());
        } else {
            CarrowTime t = EmuDevice::toTime(begin);
            char name[128];
            // Channels count from 1 in the name: channel 0 from 2024-03-05 10:20:30 gives
            // ch01_20240305102030.h264.
            std::snprintf(name, sizeof name, "ch%02d_%04d%02d%02d%02d%02d%02d.h264", req.channel + 1, t.year, t.month,
                          t.day, t.hour, t.minute, t.second);
            copyText(r.fileName, sizeof r.fileName, name);
        }
        reply(h, CARROW_OK, &r, sizeof r);
        return;
    }
    if (h.type == kPlayControl) {
        PlayControlRequest req{};
        readRecord(frame.body, req);
        auto it = m_plays.find(req.playId);
        if (it == m_plays.end()) {
            reply(h, CARROW_ERR_INVALID_HANDLE);
            return;
        }
        Play &p = it->second;
        switch (req.action) {
        case CARROW_PLAY_PAUSE:
            p.paused = true;
            break;
        case CARROW_PLAY_RESUME:
            p.paused = false;
            // Steps not yet sent are dropped; left in place, they would run off at the next pause.
            p.steps = 0;
            break;
        case CARROW_PLAY_STEP:
            // Stepping needs a paused playback and 1 to 25 frames at a time. Requests add up until
            // tickPlays sends them.
            if (!p.paused || req.value < 1 || req.value > 25) {
                reply(h, CARROW_ERR_INVALID_PARAM);
                return;
            }
            p.steps += uint32_t(req.value);
            break;
        case CARROW_PLAY_SEEK:
            // The value is in seconds from the start of the recording: 12 moves to frame 300. The
            // product is formed in 64 bits so that a large value cannot overflow before it is
            // clamped.
            p.done = static_cast<uint32_t>(std::clamp<int64_t>(int64_t(req.value) * kFps, 0, p.total));
            // Lets a playback that already ran to its end send frames again.
            p.finished = false;
            break;
        case CARROW_PLAY_FAST:
            // Fast and slow write the same field, so the later one wins, and a value of 0 in
            // either restores normal speed.
            p.rateShift = std::clamp(req.value, 0, 4);
            break;
        case CARROW_PLAY_SLOW:
            p.rateShift = -std::clamp(req.value, 0, 4);
            break;
        default:
            reply(h, CARROW_ERR_INVALID_PARAM);
            return;
        }
        reply(h, CARROW_OK);
        return;
    }
    // Only kPlayClose gets here; the play id arrives in the streamId field.
    StreamRef ref{};
    readRecord(frame.body, ref);
    reply(h, m_plays.erase(ref.streamId) ? CARROW_OK : CARROW_ERR_INVALID_HANDLE);
}

// Sends the next frame of a recording and returns false if the connection refused it. In that case
// p.done stays put and the same frame is tried again later, so unlike live video a recording loses
// no frames.
bool EmuSession::sendPlayFrame(uint32_t id, Play &p)
{
    const EmuClip &clip = m_device.server().clip(m_device.server().options().recordMain ? 0 : 1);
    const EmuClip::Unit &unit = clip.units()[p.done % clip.units().size()];
    // The header time follows the recording, not the clock: frame 60 is stamped two seconds after
    // p.begin.
    std::vector<uint8_t> frame = m_device.server().options().personality != 0
                                     ? unit.bytes
                                     : privateFrame(unit, clip.width(), clip.height(),
                                                    EmuDevice::toTime(p.begin + p.done / kFps));
    PlayDataHead head{id, CARROW_DATA_FRAME};
    if (!m_connection->send(encodeFrame(kPlayData, kFlagPush, 0, 0, &head, sizeof head, frame.data(), frame.size()),
                            true))
        return false;
    ++p.done;
    // Reports the position once per second of video, at frames 25, 50 and so on.
    if (p.done % kFps == 0 || p.done == p.total) {
        PlayPosition pos{id, p.total, p.done};
        m_connection->send(encodeFrame(kPlayPosition, kFlagPush, 0, 0, &pos, sizeof pos));
    }
    if (p.done == p.total) {
        // The end marker takes the place of the frame count and follows the last ordinary
        // position. The entry stays in m_plays until the client closes it, so a seek can still
        // revive it.
        PlayPosition end{id, p.total, kPlayFinished};
        m_connection->send(encodeFrame(kPlayPosition, kFlagPush, 0, 0, &end, sizeof end));
        p.finished = true;
    }
    return true;
}

// Advances each unfinished play in one of three ways: by requested steps while paused, as fast as
// the buffer allows for a download, or by the clock for a playback.
void EmuSession::tickPlays(int64_t now)
{
    for (auto &entry : m_plays) {
        Play &p = entry.second;
        if (p.finished)
            continue;
        if (p.paused) {
            // A paused playback sends only the frames a step asked for.
            for (; p.steps > 0 && !p.finished; --p.steps)
                if (!sendPlayFrame(entry.first, p))
                    break;
            continue;
        }
        if (p.download) {
            // As fast as the client takes it.
            for (int n = 0; n < 50 && !p.finished && m_connection->buffered() < (1u << 20); ++n)
                if (!sendPlayFrame(entry.first, p))
                    break;
            continue;
        }
        // The speed is a power of two: a shift of 2 gives 40 >> 2 = 10 ms, a shift of -2 gives 40
        // << 2 = 160 ms. The largest shift, 4, gives 2 ms.
        int64_t interval = p.rateShift >= 0 ? kFrameMs >> p.rateShift : int64_t(kFrameMs) << -p.rateShift;
        if (interval < 1)
            interval = 1;
        if (p.next == 0)
            p.next = now;
        // At most 16 frames per tick. A normal-speed playback that is 1000 ms late sends 16, which
        // covers 640 ms, and the line after the loop then restarts the schedule from now. Only the
        // timing slips, since p.done does not jump.
        for (int n = 0; n < 16 && p.next <= now && !p.finished; ++n) {
            if (!sendPlayFrame(entry.first, p))
                break;
            p.next += interval;
        }
        if (p.next <= now)
            p.next = now + interval;
    }
}

// Takes the image in order, piece by piece. An id of 0 means no upgrade; a negative progress means
// data is still arriving, and 0 or more means installation is running in tickUpgrade.
void EmuSession::handleUpgrade(const FrameParser::Frame &frame)
{
    const FrameHeader &h = frame.header;
    if (h.type == kUpgradeStart) {
        UpgradeStartRequest req{};
        readRecord(frame.body, req);
        if (m_upgrade.id || req.size == 0) {
            reply(h, m_upgrade.id ? CARROW_ERR_OFFLINE : CARROW_ERR_INVALID_PARAM);
            return;
        }
        m_upgrade = Upgrade();
        m_upgrade.id = m_nextStream++;
        m_upgrade.size = req.size;
        StreamRef ref{m_upgrade.id};
        reply(h, CARROW_OK, &ref, sizeof ref);
        m_device.log("Upgrade", fieldText(req.name, sizeof req.name));
        return;
    }
    UpgradeDataHead head{};
    readRecord(frame.body, head);
    size_t length = frame.body.size() - sizeof head;
    // Pieces must follow each other without gap, repeat or overrun: with 600 of 1000 bytes
    // received, only offset 600 and at most 400 bytes pass. The subtraction cannot wrap because
    // received never exceeds size. A refused piece changes nothing.
    if (head.upgradeId != m_upgrade.id || !m_upgrade.id || m_upgrade.progress >= 0 || head.offset != m_upgrade.received
        || length > m_upgrade.size - m_upgrade.received) {
        reply(h, CARROW_ERR_INVALID_PARAM);
        return;
    }
    // An image that begins with "FAIL" makes the installation fail halfway, which lets a client's
    // error handling be exercised. The first piece must hold all four letters.
    if (head.offset == 0 && length >= 4 && std::memcmp(frame.body.data() + sizeof head, "FAIL", 4) == 0)
        m_upgrade.failing = true;
    m_upgrade.received += static_cast<uint32_t>(length);
    if (m_upgrade.received == m_upgrade.size)
        m_upgrade.progress = 0; // installation starts
    reply(h, CARROW_OK);
}

// Plays out the installation, one push at least 20 ms after the last. A good image reports 0, 25,
// 50, 75 and 100 as running, then done with 100; a failing one reports 0 and 25, then failed.
void EmuSession::tickUpgrade(int64_t now)
{
    Upgrade &u = m_upgrade;
    if (!u.id || u.progress < 0 || now < u.next)
        return;
    u.next = now + 20;
    UpgradeStatePush push{u.id, CARROW_UPGRADE_RUNNING, u.progress};
    if (u.failing && u.progress >= 50) {
        push.state = CARROW_UPGRADE_FAILED;
        // In the failed state the progress field carries an error code instead of a percentage.
        push.progress = CARROW_ERR_NOT_SUPPORTED;
    } else if (u.progress > 100) {
        push.state = CARROW_UPGRADE_DONE;
        push.progress = 100;
    }
    m_connection->send(encodeFrame(kUpgradeState, kFlagPush, 0, 0, &push, sizeof push));
    u.progress += 25;
    if (push.state == CARROW_UPGRADE_RUNNING)
        return;
    // Clearing the record on either outcome lets another upgrade start. The push above already
    // holds its own copy of the id.
    u = Upgrade();
    if (push.state == CARROW_UPGRADE_DONE)
        m_device.requestReboot(); // the new firmware starts
}

// Periodic work of the session, called with the current time in milliseconds. Recordings and the
// upgrade come first, then the idle check, then live streams, so a link closed as idle gets no
// more live frames.
void EmuSession::tick(int64_t now)
{
    if (m_paused || closed())
        return;
    tickPlays(now);
    tickUpgrade(now);
    // Counts received data only: a client that just watches must still send something, such as a
    // keep-alive, within the timeout.
    if (now - m_connection->lastReceiveMs() > m_device.server().options().idleTimeoutMs) {
        m_connection->close(CARROW_OK);
        return;
    }
    for (auto &entry : m_streams) {
        Stream &s = entry.second;
        if (s.next == 0)
            s.next = now;
        // Catch up at most a few frames after a slow tick; never burst a whole backlog.
        int sentNow = 0;
        // A stream 200 ms late sends three frames, is then still 80 ms behind, and gets its next
        // slot 40 ms from now. The cursor does not jump, so the clip merely runs later.
        while (s.next <= now && sentNow < 3) {
            sendStreamFrame(entry.first, s, now);
            s.next += kFrameMs;
            ++sentNow;
        }
        if (s.next <= now)
            s.next = now + kFrameMs;
    }
}

} // namespace zvemu
