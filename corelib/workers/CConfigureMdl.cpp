/*
 * Serves routed requests for device settings, PTZ, firmware upgrades and device logs.
 * handleRequest() passes each one through dispatch() to a handler, which talks to the device
 * through its CDeviceConfigSession or its ISocketInterFace; the handler's return value becomes the
 * reply, while data and progress go out separately as one-way notes. A tour run on a logged-out
 * device is put aside until the log-in model answers, and HandleLoginReply() then finishes it.
 * Upgrade progress comes in on the device library's thread and reaches the model only through
 * g_upgradeUsers. Log paging keeps its position between requests, so a search has to come before
 * paging.
 */
#include "CConfigureMdl.h"

#include <QDebug>
#include <QThread>

#include <cstring>
#include <ctime>
#include <set>
#include <shared_mutex>

#include "CDataCenter.h"
#include "CDeviceConfigSession.h"
#include "CDeviceInfoManager.h"
#include "CDeviceLogParser.h"
#include "CDeviceRuntimeState.h"
#include "CLoginDeviceMdl.h"
#include "ChannelNote.h"
#include "ConfigRecordCopies.h"
#include "ConfigureMessages.h"
#include "DeviceConfigCommands.h"
#include "ILoginDeviceStore.h"
#include "ISocketInterFace.h"
#include "KovalinLog.h"
#include "ThreadCheckerHandOver.h"
#include "ZabrelClientError.h"
#include "zabrel_vendor.h"

namespace {

// Byte offset of the message's text words, at four bytes a word; rate tables, video formats, log
// records and the upgrade path travel by value from here on.
constexpr int kRecordByte = LogicMessage::TextWord * 4;
// What is left from there to the end of the message, and so the longest upgrade path that is read.
constexpr int kTextRoom = LogicMessage::ByteSize - kRecordByte;

constexpr int32_t kFishEyeCommand = 224;
// Counted in 32-bit words: 16 of them make the 64 bytes that are read from and written to the
// device.
constexpr int32_t kFishEyeRecordWords = 16;
constexpr int32_t kOemStatusCommand = 275;
constexpr int32_t kOemStatusSize = 232;
// Positions in the block that GetSystemFunction() fills. A non-zero byte here leads to the OEM
// status being read, and one at the next position to the fish-eye mode being read.
constexpr int32_t kOemCapabilityByte = 172;
constexpr int32_t kFishEyeCapabilityByte = 154;

uint32_t deviceOf(const RoutedMessage &m)
{
    return uint32_t(m.msg.deviceId());
}
// Every request of this route names its channel in the same word.
int32_t channelOf(const RoutedMessage &m)
{
    return m.msg.w[LogicMessage::W_Channel];
}
// The message carries the buffer as a number, so the memory must outlive the request; 0 comes out
// as null, which the handlers test for.
uint8_t *bufferOf(const RoutedMessage &m)
{
    return reinterpret_cast<uint8_t *>(m.msg.bufferAddress);
}

std::function<void(int)> &pauseFunction()
{
    static std::function<void(int)> pause = [](int ms) { QThread::msleep(ulong(ms)); };
    return pause;
}

bool deviceRecord(uint32_t deviceId, Zabrel_DeviceInfo &device)
{
    return CLoginDeviceMdl::defaultStore()->device(deviceId, &device);
}

ISocketInterFace *connectionOf(const Zabrel_DeviceInfo &device)
{
    return ISocketInterFace::getConnection(int32_t(device.DeviceType), int32_t(device.Vendor));
}

// A device that is logged in and has a connection; null otherwise.
ISocketInterFace *loggedInConnection(uint32_t deviceId, Zabrel_DeviceInfo &device)
{
    if (!deviceRecord(deviceId, device) || device.LoginID < 1)
        return nullptr;
    return connectionOf(device);
}

// The key for one channel's presets and tours in CDataCenter: device 12, channel 3 gives "12:3".
QString mirrorKey(uint32_t deviceId, int32_t channel)
{
    return QStringLiteral("%1:%2").arg(deviceId).arg(channel);
}

PtzPresetRecord presetRecord(int32_t channel, int32_t presetNo)
{
    PtzPresetRecord r{};
    r.Lead = uint8_t(channel);
    r.PresetNo = uint8_t(presetNo);
    return r;
}

// Local time of this machine. struct tm counts years from 1900 and months from 0, so 124 and 0
// become 2024 and 1.
CarrowTime calendarOf(int64_t seconds)
{
    const time_t t = time_t(seconds);
    struct tm local
    {
    };
    localtime_r(&t, &local);
    CarrowTime c{};
    c.year = local.tm_year + 1900;
    c.month = local.tm_mon + 1;
    c.day = local.tm_mday;
    c.hour = local.tm_hour;
    c.minute = local.tm_min;
    c.second = local.tm_sec;
    return c;
}

// The reverse of calendarOf(), with the fields read as local time; fetchLogPage() stores its
// result and sendCachedPage() turns it back.
int64_t secondsOf(const CarrowTime &c)
{
    struct tm local
    {
    };
    local.tm_year = c.year - 1900;
    local.tm_mon = c.month - 1;
    local.tm_mday = c.day;
    local.tm_hour = c.hour;
    local.tm_min = c.minute;
    local.tm_sec = c.second;
    // Lets mktime() find out whether summer time applied on that date; a fixed 0 would move summer
    // entries by an hour where clocks change.
    local.tm_isdst = -1;
    return int64_t(mktime(&local));
}

void setCalendar(Zabrel_LogInfo &r, const CarrowTime &c)
{
    r.Year = uint32_t(c.year);
    r.Month = uint32_t(c.month);
    r.Day = uint32_t(c.day);
    r.Hour = uint32_t(c.hour);
    r.Minute = uint32_t(c.minute);
    r.Second = uint32_t(c.second);
}

// A bounded copy of a fixed text field of a device's log entry.
template <size_t N> std::string fieldText(const char (&field)[N])
{
    // A field filled to its last byte has no closing zero, so the length is capped at N instead of
    // running on into the next field.
    return std::string(field, strnlen(field, N));
}

} // namespace

namespace {
// Guards g_running and is also held while ensureSession() uses the model, so the destructor, which
// takes the same lock, waits for that call.
std::mutex g_runningMutex;
CConfigureMdl *g_running = nullptr; // the model the synchronous calls reach
} // namespace

namespace {
// The models a firmware upgrade's progress callback may reach (the model is the callback's user
// data, called on the device library's I/O thread): a callback runs under the shared lock and only
// for a model still here, and a model leaves under the exclusive lock, so that a callback in
// flight ends before the model (and the owner it posts to) goes.
std::shared_mutex g_upgradeUsersLock;
std::set<const CConfigureMdl *> g_upgradeUsers;
} // namespace

CConfigureMdl::CConfigureMdl(CProcessBase *owner)
    : CProcessBase(owner, false)
{
    {
        std::unique_lock<std::shared_mutex> users(g_upgradeUsersLock);
        g_upgradeUsers.insert(this);
    }
    // The model built last is the one the synchronous calls reach; the destructor clears the
    // pointer only if it still names the model that is going.
    std::lock_guard<std::mutex> lock(g_runningMutex);
    g_running = this;
}

bool CConfigureMdl::ensureSession(uint32_t deviceId)
{
    bool known = false;
    // The callback is used only as a test of existence: `known` becomes true when it runs, and
    // nothing in the record is changed.
    CDeviceInfoManager::withDeviceLocked(deviceId, [&](Zabrel_DeviceInfo &) {
        known = true;
        return false;
    });
    if (!known)
        return false;
    std::lock_guard<std::mutex> lock(g_runningMutex);
    return g_running && g_running->getSession(deviceId);
}

// Leaves the upgrade users first, which waits for a progress callback in flight, then stops being
// reachable for ensureSession(), and only then drops the sessions.
CConfigureMdl::~CConfigureMdl()
{
    {
        std::unique_lock<std::shared_mutex> users(g_upgradeUsersLock);
        g_upgradeUsers.erase(this);
    }
    {
        std::lock_guard<std::mutex> lock(g_runningMutex);
        if (g_running == this)
            g_running = nullptr;
    }
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    m_sessions.clear();
}

void CConfigureMdl::setPauseFunction(std::function<void(int)> pause)
{
    // An empty function brings back the real sleep, so pauseFunction() does not hold an empty one
    // that would throw when called.
    pauseFunction() = pause ? std::move(pause) : [](int ms) { QThread::msleep(ulong(ms)); };
}

// ---- sessions -----------------------------------------------------------------------------

CDeviceConfigSession *CConfigureMdl::getSession(uint32_t deviceId)
{
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        for (const auto &entry : m_sessions)
            if (entry.second->deviceId() == deviceId)
                return entry.second.get();
    }
    // The session is built outside the lock. Another thread may add one for the same device
    // meanwhile, so the slot is tested again below; the one stored first wins and the spare is
    // destroyed.
    const QString key = CDeviceConfigSession::keyOf(deviceId);
    auto session = std::make_unique<CDeviceConfigSession>(key, deviceId);
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    auto &slot = m_sessions[key];
    if (!slot)
        slot = std::move(session);
    // The map keeps ownership: the pointer holds until removeSession() for that device or the end
    // of the model.
    return slot.get();
}

void CConfigureMdl::removeSession(uint32_t deviceId)
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    m_sessions.erase(CDeviceConfigSession::keyOf(deviceId));
}

int CConfigureMdl::sessionCount() const
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    return int(m_sessions.size());
}

// ---- dispatch -----------------------------------------------------------------------------

int32_t CConfigureMdl::handleRequest(const RoutedMessage &msg)
{
    // Set by a handler that has put the request aside; the reply then comes later from
    // HandleLoginReply(), and one sent here as well would answer the request twice.
    bool answered = false;
    const int32_t result = dispatch(msg, &answered);
    if (!answered)
        reply(msg, result);
    return 0; // the reply has gone (or waits for the log-in detour)
}

// The return value is what the requester gets as the result. A code or log page that is not known
// gives -1.
int32_t CConfigureMdl::dispatch(const RoutedMessage &msg, bool *answered)
{
    switch (msg.msg.code()) {
    case LOT_Request_PtzAddPreset:
    case LOT_Request_PtzDeletePreset:
    case LOT_Request_PtzGotoPreset:
        return HandlePreset(msg);
    case LOT_Request_PtzAddTourPoint:
    case LOT_Request_PtzDeleteTourPoint:
        return HandleTourPoint(msg);
    case LOT_Request_PtzClearTour:
        return HandleClearTour(msg);
    case LOT_Request_PtzMove:
    case LOT_Request_PtzLens:
        return HandlePtzMove(msg);
    case LOT_Request_PtzTourRun:
        return HandleTourRun(msg, false, answered);
    // All three read requests share a handler, which tells bit-rate questions from record reads by
    // the command in the message and not by the request code.
    case LOT_Request_GetConfig:
    case LOT_Request_GetEncodeBitRate:
    case LOT_Request_GetEncodeBitRateByFrame:
        return HandleGetConfig(msg);
    case LOT_Request_SetConfig:
        return HandleSetConfig(msg);
    case LOT_Request_GetChannelNames:
        return HandleGetChannelName(msg);
    case LOT_Request_GetDecoderStatus:
        return HandleGetDecoderStatus(msg);
    case LOT_Request_GetOemStatus:
        return HandleGetOemStatus(msg);
    case LOT_Request_GetFunctionConfig:
        return HandleConfigByFunction(msg, false);
    case LOT_Request_SetFunctionConfig:
        return HandleConfigByFunction(msg, true);
    case LOT_Request_StartUpgrade:
        return HandleStartUpgrade(msg);
    case LOT_Request_FishEyeMode:
        return HandleSetFishEyeMode(msg);
    case LOT_Request_ConfigFollowUp:
        // Drops the cached session, so the next request for the device builds a new one.
        removeSession(deviceOf(msg));
        return 1;
    case LOT_Request_QueryDeviceLog:
        // Page 0 starts a new search, 1 goes back a page and 2 goes forward.
        switch (DeviceLogQuery::from(msg.msg).page) {
        case 0:
            return HandleQueryLog(msg);
        case 1:
            return HandlePrevLogPage(msg);
        case 2:
            return HandleNextLogPage(msg);
        default:
            return -1;
        }
    default:
        return -1;
    }
}

int32_t CConfigureMdl::handleNotify(const RoutedMessage &)
{
    return -1;
}

// Of the replies that arrive, only the one to the log-in request sent by HandleTourRun() has work
// waiting for it.
int32_t CConfigureMdl::handleReply(const RoutedMessage &reply, const RoutedMessage &request)
{
    if (request.msg.code() == LOT_Request_LoginDevice)
        HandleLoginReply(reply);
    return 0;
}

void CConfigureMdl::reply(const RoutedMessage &request, int32_t result)
{
    // One-way messages pass through the same handlers but have nobody waiting for a result.
    if (request.msg.kind() != LogicKind_Request)
        return;
    RoutedMessage answer;
    makeReply(request, answer, result);
    sendMessage(answer);
}

// Taken by value, since kind, source and target are overwritten on the copy. Being one-way, a note
// brings no reply back to this model.
void CConfigureMdl::sendNote(RoutedMessage note)
{
    note.msg.setKind(LogicKind_OneWay);
    note.source = Route_Router;
    note.target = Route_Application;
    sendMessage(note);
}

namespace {

// Starts a note with its code and device; the caller packs the remaining words before it goes to
// sendNote().
RoutedMessage note(int32_t code, uint32_t deviceId)
{
    RoutedMessage n;
    n.msg.setCode(code);
    n.msg.w[LogicMessage::W_DeviceId] = int32_t(deviceId);
    return n;
}

} // namespace

// ---- settings get and save ----------------------------------------------------------------

int32_t CConfigureMdl::HandleGetConfig(const RoutedMessage &msg)
{
    uint8_t *buffer = bufferOf(msg);
    if (!buffer)
        return -1;
    const uint32_t deviceId = deviceOf(msg);
    CDeviceConfigSession *session = getSession(deviceId);
    if (!session)
        return 0;
    const ConfigRequest asked = ConfigRequest::from(msg.msg);
    const int32_t command = asked.command;
    // Answered completely by HandleBitRate(), notes included, so the notes further down are not
    // sent for these two commands.
    if (command == DeviceConfig_BitRateTable || command == DeviceConfig_BitRateAfterFrameChange)
        return HandleBitRate(msg, session);

    const int32_t channel = asked.channel;
    const int32_t length = asked.length;
    const int32_t extra = asked.extra;
    int32_t result = 0;
    bool copied = false;
    // The device's record as read; kept past the answer, which frees the caller to release its
    // buffer, for the rate tables an encode read is followed by.
    std::vector<uint8_t> record;
    const DeviceConfigGroup *group = deviceConfigGroup(command);
    // DDNS status is read straight into the caller's buffer, and a group with a `get` function
    // goes through `record`. Any other command reads nothing and keeps result 0, but its note
    // still goes out.
    if (command == DeviceConfig_DdnsStatus) {
        result = session->getDdnsStatus(buffer, length);
    } else if (group && group->get) {
        // With a record of 100 bytes and a buffer of 60, a FillWhole group is refused, while the
        // other groups deliver the first 60 bytes.
        if (group->fill == DeviceConfigGroup::FillWhole && length < group->size) {
            // The whole record does not fit the caller's buffer: refused, nothing written.
            result = -1;
        } else {
            record.assign(size_t(group->size), 0);
            result = session->getConfig(command, record.data(), channel, extra);
            // A skipped read counts as result 0 and leaves the caller's buffer as it was.
            if (result == kConfigGetSkipped) {
                result = 0;
            } else {
                // The smaller of buffer and record, and never below 0: a negative length would
                // turn into a huge size_t in the memcpy. The copy is made after a failed read too,
                // which is why the rate tables below also ask for result > 0.
                const int32_t n = group->fill == DeviceConfigGroup::FillWhole
                                      ? group->size
                                      : std::max(0, std::min(length, group->size));
                std::memcpy(buffer, record.data(), size_t(n));
                copied = true;
            }
        }
    }

    RoutedMessage got = note(LOT_Notify_GetConfig, deviceId);
    // The third value is normally the length that was asked for; a remote search gets its extra
    // value back instead.
    ConfigReadNote{channel, command, command == DeviceConfig_RemoteSearch ? extra : length, result}.packInto(got.msg);
    got.msg.bufferAddress = msg.msg.bufferAddress;
    handedOver(buffer); // the page reads it when the note arrives through Qt's event queue
    sendNote(got);

    // The rate tables follow a read that succeeded; a failed read's record has none.
    if (command == DeviceConfig_Encode && copied && result > 0) {
        // One note for each of streams 0 and 1. The tables are members, so each is cleared before
        // use or it would carry values from an earlier read.
        for (int32_t stream = 0; stream < 2; ++stream) {
            int32_t *table = m_streamTables[stream];
            std::memset(table, 0, sizeof m_streamTables[stream]);
            table[7] = 1;
            session->GetCodeStreamValue(record.data(), channel, stream, table);
            RoutedMessage rates = note(LOT_Notify_EncodeValueTable, deviceId);
            EncodeRatesNote{channel, command, stream}.packInto(rates.msg);
            std::memcpy(rates.msg.bytes() + kRecordByte, table, sizeof m_streamTables[stream]);
            sendNote(rates);
        }
    }
    return result;
}

int32_t CConfigureMdl::HandleBitRate(const RoutedMessage &msg, CDeviceConfigSession *session)
{
    const uint32_t deviceId = deviceOf(msg);
    const BitRateRequest asked = BitRateRequest::from(msg.msg);
    const int32_t channel = asked.channel;
    const int32_t command = asked.command;
    const int32_t stream = asked.stream;
    // The caller's table (for 52) or video format (for 53) travels by value after the words.
    const char *passed = msg.msg.bytes() + kRecordByte;
    int32_t table[kBitRateWords] = {};
    int32_t result;
    if (command == DeviceConfig_BitRateTable) {
        // Copied out with memcpy because the bytes in the message need not be aligned for the
        // type; the video format below is handled the same way.
        int32_t callerTable[kBitRateWords];
        std::memcpy(callerTable, passed, sizeof callerTable);
        // Word 7 is the only part of the caller's table that is passed on, and only for stream 1;
        // the rest of the table starts at zero.
        if (stream == 1 && callerTable[7] == 1)
            table[7] = 1;
        result = session->GetCodeStreamValue(bufferOf(msg), channel, stream, table);
    } else {
        SDK_VIDEO_FORMAT format;
        std::memcpy(&format, passed, sizeof format);
        result = session->FrameChange(bufferOf(msg), channel, format, stream, table);
    }
    // Written after the call, so the table goes out with 1 in this word whatever the call put
    // there.
    table[6] = 1;

    RoutedMessage rates = note(LOT_Notify_BitRateTable, deviceId);
    BitRateTableNote{channel, stream, result}.packInto(rates.msg);
    std::memcpy(rates.msg.bytes() + kRecordByte, table, sizeof table);
    sendNote(rates);

    // This command also reports on the caller's buffer, so it gets the note of an ordinary read on
    // top, with the stream where that note has the length.
    if (command == DeviceConfig_BitRateAfterFrameChange) {
        RoutedMessage got = note(LOT_Notify_GetConfig, deviceId);
        ConfigReadNote{channel, command, stream, result}.packInto(got.msg);
        got.msg.bufferAddress = msg.msg.bufferAddress;
        sendNote(got);
    }
    return result;
}

int32_t CConfigureMdl::HandleSetConfig(const RoutedMessage &msg)
{
    // The record the export copied at its call; freed when the save is done.
    const std::unique_ptr<uint8_t[]> copy = ConfigRecordCopies::take(msg.msg.bufferAddress);
    // Points into the memory that `copy` keeps alive; each return below frees it, so the pointer
    // must not be stored past this call.
    const uint8_t *buffer = bufferOf(msg);
    if (!buffer)
        return -1;
    const uint32_t deviceId = deviceOf(msg);
    CDeviceConfigSession *session = getSession(deviceId);
    if (!session)
        return ZabrelClient_NotSupported;
    const ConfigRequest asked = ConfigRequest::from(msg.msg);
    const int32_t channel = asked.channel;
    const int32_t command = asked.command;
    const int32_t length = asked.length;
    int32_t result = ZabrelClient_NotSupported;
    const int32_t size = deviceConfigRecordSize(command);
    // Handled ahead of the size checks, because a raw write carries its own length. The next test
    // turns away commands up to DeviceConfig_VersionInfo, those above DeviceConfig_RawWrite except
    // DeviceConfig_Lighting, and those without a record size.
    if (command == DeviceConfig_RawWrite) {
        result = session->rawWrite(buffer, length, channel);
    } else if (command <= DeviceConfig_VersionInfo
               || (command > DeviceConfig_RawWrite && command != DeviceConfig_Lighting) || size == 0) {
        result = ZabrelClient_NotSupported;
    } else if (length < size) {
        // A save reads the group's whole record: a shorter buffer is refused, nothing is sent.
        result = -1;
    } else if (command == DeviceConfig_DdnsApply) {
        int32_t raw = 0;
        result = session->applyDdns(buffer, &raw);
        if (result != ZabrelClient_NotSupported) {
            // The wait depends on the device's raw answer: 3 s for these four codes, 8 s for any
            // other, none when DDNS is not supported. It blocks this thread and comes before the
            // note, so the application hears of the save only when it is over.
            const bool refused = raw == -601 || raw == -908 || raw == -909 || raw == -910;
            pauseFunction()(refused ? 3000 : 8000);
        }
    } else {
        result = session->saveConfig(command, buffer, channel);
    }

    // Sent for refused saves as well; the result in it tells them apart.
    RoutedMessage saved = note(LOT_Notify_SetConfig, deviceId);
    ConfigSavedNote{channel, command, result}.packInto(saved.msg);
    sendNote(saved);
    return result;
}

// ---- PTZ ----------------------------------------------------------------------------------

namespace {

// Holds the device's record next to the connection, since PTZControl() needs the LoginID from the
// one and is called on the other.
struct PtzCall
{
    Zabrel_DeviceInfo device;
    ISocketInterFace *connection = nullptr;
};

// The device of a PTZ request, logged in and with a connection.
bool ptzTarget(const RoutedMessage &msg, PtzCall &call)
{
    call.connection = loggedInConnection(deviceOf(msg), call.device);
    return call.connection != nullptr;
}

// The PTZ command is taken from the message and not derived from the request code, so the two have
// to agree when the request is made. True from the connection becomes 0, false becomes -1.
int32_t ptzControl(const PtzCall &call, const RoutedMessage &msg, PTZParam param)
{
    const int32_t command = PtzMessage::from(msg.msg).command;
    const bool done = call.connection->PTZControl(call.device.LoginID, command, channelOf(msg), &param);
    return done ? 0 : -1;
}

PTZParam ptzParam(int32_t v1, int32_t v2, int32_t v3, bool stop = false)
{
    PTZParam p;
    p.value1 = v1;
    p.value2 = v2;
    p.value3 = v3;
    p.stop = stop ? 1 : 0;
    return p;
}

} // namespace

// Adds, deletes or goes to a preset. The local copy in CDataCenter changes only after the
// connection has accepted the command, so a refused request leaves it as it was; going to a preset
// does not touch it.
int32_t CConfigureMdl::HandlePreset(const RoutedMessage &msg)
{
    PtzCall call;
    if (!ptzTarget(msg, call))
        return -1;
    const int32_t presetNo = PtzMessage::from(msg.msg).number;
    if (ptzControl(call, msg, ptzParam(presetNo, 2, 3)) != 0)
        return -1;
    CDataCenter *data = CDataCenter::instance();
    const QString key = mirrorKey(deviceOf(msg), channelOf(msg));
    const PtzPresetRecord preset = presetRecord(channelOf(msg), presetNo);
    if (msg.msg.code() == LOT_Request_PtzAddPreset) {
        data->setPtzPreset(key, preset);
    } else if (msg.msg.code() == LOT_Request_PtzDeletePreset) {
        data->removePtzPreset(key, preset);
        // Tours hold their own copies of a preset, so removing it from the preset list alone would
        // leave tour points to a preset that is gone.
        data->removePresetFromTours(key, preset);
    }
    return 0;
}

int32_t CConfigureMdl::HandleTourPoint(const RoutedMessage &msg)
{
    PtzCall call;
    if (!ptzTarget(msg, call))
        return -1;
    const PtzMessage ptz = PtzMessage::from(msg.msg);
    const int32_t tour = ptz.value;
    const int32_t presetNo = ptz.tourPreset;
    const bool add = msg.msg.code() == LOT_Request_PtzAddTourPoint;
    // The third value is the request's number when a point is added and a fixed 3 when one is
    // removed.
    const PTZParam param = ptzParam(tour, presetNo, add ? ptz.number : 3);
    if (ptzControl(call, msg, param) != 0)
        return -1;
    CDataCenter *data = CDataCenter::instance();
    const QString key = mirrorKey(deviceOf(msg), channelOf(msg));
    PtzPresetTourItem item{};
    item.TourNo = uint8_t(tour);
    // A preset known locally goes into the tour point as a whole record; for an unknown one only
    // its number is filled in and the rest stays zero.
    if (const PtzPresetRecord *known = data->findPtzPreset(key, uint8_t(presetNo)))
        item.Preset = *known;
    else
        item.Preset.PresetNo = uint8_t(presetNo);
    if (add)
        data->ptzTourAddPoint(key, item);
    else
        data->ptzTourRemovePoint(key, item);
    return 0;
}

int32_t CConfigureMdl::HandleClearTour(const RoutedMessage &msg)
{
    PtzCall call;
    if (!ptzTarget(msg, call))
        return -1;
    const int32_t tour = PtzMessage::from(msg.msg).value;
    if (ptzControl(call, msg, ptzParam(tour, 2, 3)) != 0)
        return -1;
    // Reached only when the device has accepted the command, as with presets and tour points.
    CDataCenter::instance()->ptzTourClear(mirrorKey(deviceOf(msg), channelOf(msg)), tour);
    return 0;
}

int32_t CConfigureMdl::HandlePtzMove(const RoutedMessage &msg)
{
    PtzCall call;
    if (!ptzTarget(msg, call))
        return -1;
    const PtzMessage ptz = PtzMessage::from(msg.msg);
    const int32_t speed = ptz.value;
    const bool stop = ptz.stop != 0;
    const bool move = msg.msg.code() == LOT_Request_PtzMove;
    // The lens speed goes in the first value too: a connection that reads only the first value
    // of commands 0-13 would otherwise always drive the lens at speed 0.
    const int32_t result = ptzControl(call, msg, ptzParam(speed, speed, 0, stop));
    // Only the start of a movement is announced. Stops and lens commands tell their result through
    // the reply alone.
    if (move && !stop) {
        RoutedMessage done = note(LOT_Notify_PtzDone, deviceOf(msg));
        ChannelNote{channelOf(msg), ptz.command, result, 0}.packInto(done.msg);
        sendNote(done);
    }
    return result;
}

// Starts a tour, logging the device in first if it is idle. The request is then stored, and a copy
// of it goes to the log-in model as a log-in request; HandleLoginReply() calls back here with
// `rerun` set.
int32_t CConfigureMdl::HandleTourRun(const RoutedMessage &msg, bool rerun, bool *answered)
{
    Zabrel_DeviceInfo device;
    if (!deviceRecord(deviceOf(msg), device))
        return -1;
    if (CDeviceRuntimeState::instance()->deviceStatus(deviceOf(msg)) == Idle) {
        // A rerun after the log-in that still finds the device logged out gives up.
        if (rerun)
            return -1;
        RoutedMessage login = msg;
        login.msg.setCode(LOT_Request_LoginDevice);
        login.msg.setKind(LogicKind_Request);
        // The number under which the original request is kept. It comes back in the log-in reply
        // and is the only link between the two.
        login.msg.w[LogicMessage::W_Session] = storeSession(msg);
        login.source = Route_Configure;
        login.target = Route_LoginDevice;
        sendMessage(login);
        *answered = true;
        return 0;
    }
    ISocketInterFace *connection = connectionOf(device);
    if (!connection)
        return -1;
    const PtzMessage ptz = PtzMessage::from(msg.msg);
    PTZParam param = ptzParam(ptz.value, 1, 3);
    return connection->PTZControl(device.LoginID, ptz.command, channelOf(msg), &param) ? 0 : -1;
}

void CConfigureMdl::HandleLoginReply(const RoutedMessage &loginReply)
{
    RoutedMessage stored;
    // Without a stored request under this number there is nobody to answer, so the reply is
    // dropped.
    if (takeSession(loginReply.msg.w[LogicMessage::W_Session], stored) != 0)
        return;
    // The log-in model answers 0 or 1 for a device already online and 100 for one it has just
    // logged in.
    const int32_t loginResult = loginReply.msg.result();
    int32_t result = -1;
    if (loginResult == 0 || loginResult == 1 || loginResult == 100) {
        bool answered = false;
        // With `rerun` set, HandleTourRun() does not ask for another log-in, so `answered` stays
        // false and the reply below is the one answer to the stored request.
        result = HandleTourRun(stored, true, &answered);
    }
    reply(stored, result);
}

// ---- channel names, fish-eye, decoder state, status, plate functions -----------------------

int32_t CConfigureMdl::HandleGetChannelName(const RoutedMessage &msg)
{
    // Without a buffer (the request that follows an open of live video) the names are not
    // read, but the fish-eye capability is still reported.
    uint8_t *buffer = bufferOf(msg);
    const uint32_t deviceId = deviceOf(msg);
    CDeviceConfigSession *session = getSession(deviceId);
    if (!session)
        return -1;
    Zabrel_DeviceInfo device;
    if (!deviceRecord(deviceId, device))
        return 0;
    int32_t result = 0;
    // Both a buffer and a vendor that takes config requests are needed; otherwise no names note is
    // sent and the result stays 0.
    if (buffer && vendorTakesConfig(device.Vendor)) {
        result = session->GetChannelName(buffer);
        RoutedMessage names = note(LOT_Notify_ChannelNames, deviceId);
        ConfigResultNote{result}.packInto(names.msg);
        names.msg.bufferAddress = msg.msg.bufferAddress;
        sendNote(names);
    }
    // Zeroed first, so bytes that a failed read leaves untouched count as no fish-eye support, and
    // the mode is reported as -1.
    uint8_t capability[kSystemFunctionSize] = {};
    const int32_t capabilityResult = session->GetSystemFunction(capability);
    const int32_t fishEye = capability[kFishEyeCapabilityByte];
    const int32_t mode = fishEye ? readFishEyeMode(deviceId) : -1;
    RoutedMessage cap = note(LOT_Notify_FishEyeCap, deviceId);
    FishEyeCapNote{capabilityResult, fishEye, mode}.packInto(cap.msg);
    sendNote(cap);
    return result;
}

namespace {

// The fish-eye record of a logged-in device of our protocol; false when there is none or the
// device's answer was shorter than the record (its zero tail must never be written back).
bool readFishEyeRecord(uint32_t deviceId, Zabrel_DeviceInfo &device, ISocketInterFace *&connection,
                       int32_t (&record)[kFishEyeRecordWords], int32_t *result)
{
    // The connection is set even when the read fails later on. HandleSetFishEyeMode() relies on
    // that to tell a device that answered badly from one that is not logged in.
    connection = loggedInConnection(deviceId, device);
    if (!connection || !vendorIsTern(device.Vendor))
        return false;
    std::memset(record, 0, sizeof record);
    int32_t returned = 0;
    *result = connection->GetDevConfig(device.LoginID, int32_t(device.ID), kFishEyeCommand, -1, record,
                                       int32_t(sizeof record), &returned, false);
    // A positive result is not enough: with 60 of the 64 bytes returned, the last word would still
    // be the zero written above.
    return *result > 0 && returned >= int32_t(sizeof record);
}

} // namespace

// Gives -1 when the record could not be read. A non-zero first word means mode 4, whatever the
// second holds; otherwise the second word decides, for example 10 gives mode 1 and 6 gives mode 2.
int32_t CConfigureMdl::readFishEyeMode(uint32_t deviceId)
{
    Zabrel_DeviceInfo device;
    ISocketInterFace *connection = nullptr;
    int32_t record[kFishEyeRecordWords];
    int32_t result = 0;
    if (!readFishEyeRecord(deviceId, device, connection, record, &result))
        return -1;
    if (record[0] != 0)
        return 4;
    switch (record[1]) {
    case 10:
        return 1;
    case 6:
        return 2;
    case 0:
        return 3;
    default:
        return 0; // 9 and any other value
    }
}

int32_t CConfigureMdl::HandleSetFishEyeMode(const RoutedMessage &msg)
{
    Zabrel_DeviceInfo device;
    ISocketInterFace *connection = nullptr;
    int32_t record[kFishEyeRecordWords];
    int32_t readResult = 0;
    // Nothing is sent unless the whole record was read; a device of ours that answered short
    // (or not at all) is reported, so the operator learns that the mode did not change.
    if (!readFishEyeRecord(deviceOf(msg), device, connection, record, &readResult)) {
        if (connection && vendorIsTern(device.Vendor)) {
            RoutedMessage unread = note(LOT_Notify_FishEyeModeUnread, deviceOf(msg));
            FishEyeUnreadNote{channelOf(msg)}.packInto(unread.msg);
            sendNote(unread);
        }
        return 0;
    }
    // Only word 1 changes and the other 15 go back as they were read, which is why a complete read
    // is required above. Mode 0 writes 2 or 9 depending on word 0. A mode outside 0 to 4 sends the
    // record back unchanged.
    switch (FishEyeModeRequest::from(msg.msg).mode) {
    case 0:
        record[1] = record[0] == 2 ? 2 : 9;
        break;
    case 1:
        record[1] = 10;
        break;
    case 2:
        record[1] = 6;
        break;
    case 3:
        record[1] = 0;
        break;
    case 4:
        record[1] = 3;
        break;
    default:
        break;
    }
    const int32_t r = connection->SetDevConfig(device.LoginID, int32_t(device.ID), kFishEyeCommand, -1, record,
                                               int32_t(sizeof record), false);
    return r < 1 ? -1 : 0;
}

int32_t CConfigureMdl::HandleGetDecoderStatus(const RoutedMessage &msg)
{
    uint8_t *buffer = bufferOf(msg);
    // Without a buffer there is nowhere to put the state: the answer is 0 and no note goes out.
    if (!buffer)
        return 0;
    const uint32_t deviceId = deviceOf(msg);
    CDeviceConfigSession *session = getSession(deviceId);
    if (!session)
        return -1;
    Zabrel_DeviceInfo device;
    if (!deviceRecord(deviceId, device) || !vendorIsTern(device.Vendor))
        return 0;
    RoutedMessage state = note(LOT_Notify_DecoderStatus, deviceId);
    ConfigResultNote{session->GetDecorderChannelState(buffer)}.packInto(state.msg);
    state.msg.bufferAddress = msg.msg.bufferAddress;
    sendNote(state);
    return 0;
}

int32_t CConfigureMdl::HandleGetOemStatus(const RoutedMessage &msg)
{
    const uint32_t deviceId = deviceOf(msg);
    CDeviceConfigSession *session = getSession(deviceId);
    if (!session)
        return -1;
    Zabrel_DeviceInfo device;
    if (!deviceRecord(deviceId, device) || !vendorIsTern(device.Vendor))
        return 0;
    int32_t result = 0;
    uint8_t capability[kSystemFunctionSize] = {};
    ISocketInterFace *connection = connectionOf(device);
    // The capability read must succeed and its byte be set before the status is asked for.
    // Otherwise the result stays 0, and the note below still reports that.
    if (session->GetSystemFunction(capability) == 1 && capability[kOemCapabilityByte] != 0 && connection) {
        uint8_t block[kOemStatusSize] = {};
        int32_t returned = 0;
        result = connection->GetDevConfig(device.LoginID, int32_t(deviceId), kOemStatusCommand, -1, block,
                                          kOemStatusSize, &returned, false);
        if (result > 0) {
            CDeviceConfigSession::storeOemStatus(deviceId, block, kOemStatusSize);
            // The version text begins at byte 168 of the 232-byte block, which leaves it 64 bytes;
            // strnlen() keeps to them if the closing zero is absent.
            const char *version = reinterpret_cast<const char *>(block) + 168;
            qCDebug(lcKvConfig) << "CDeviceConfigSession DeviceStatusInfo --->>> Version:"
                                << QByteArray(version, int(strnlen(version, kOemStatusSize - 168)));
        }
        // The device's own positive result is reduced to 1, so the note carries just 1 or 0.
        result = result > 0 ? 1 : 0;
    }
    RoutedMessage status = note(LOT_Notify_OemStatus, deviceId);
    ConfigResultNote{result}.packInto(status.msg);
    sendNote(status);
    return 0;
}

// Function 12 reads or saves the plate settings through the caller's buffer. The reply is 1 once
// session and device are found; how the function itself went is told only in the note.
int32_t CConfigureMdl::HandleConfigByFunction(const RoutedMessage &msg, bool set)
{
    const uint32_t deviceId = deviceOf(msg);
    CDeviceConfigSession *session = getSession(deviceId);
    if (!session)
        return -1;
    Zabrel_DeviceInfo device;
    if (!deviceRecord(deviceId, device))
        return 0;
    constexpr int32_t kPlateFunction = 12;
    constexpr int32_t kPresenceFunction = 7;
    const FunctionConfigRequest asked = FunctionConfigRequest::from(msg.msg);
    const int32_t function = asked.function;
    int32_t channel = asked.channel;
    int32_t result = 0;
    if (function == kPlateFunction && bufferOf(msg)) {
        result = set ? session->SavePlateCheckAlarmConfigInfo(bufferOf(msg), channel)
                     : session->GetPlateCheckAlarmConfigInfo(bufferOf(msg), channel);
    } else if (!set && function == kPresenceFunction) {
        // Nothing is asked of the device: the note simply reports 1, with the request's sub-code
        // in the place of the channel.
        result = 1;
        channel = asked.subCode;
    }
    RoutedMessage done = note(set ? LOT_Notify_SetFunctionConfig : LOT_Notify_GetFunctionConfig, deviceId);
    FunctionConfigNote{channel, function, result}.packInto(done.msg);
    sendNote(done);
    return 1;
}

// ---- firmware upgrade ---------------------------------------------------------------------

void CConfigureMdl::reportUpgrade(uint32_t deviceId, int32_t channel, int32_t percent, int32_t stage, int32_t error)
{
    RoutedMessage progress = note(LOT_Notify_UpdateDeviceUpgradeProgress, deviceId);
    // The kind is the one of the latest upgrade request. It is atomic because this runs both on
    // the model's thread and, through onUpgradeProgress(), on the device library's.
    UpgradeProgressNote{m_upgradeKind.load(), percent, stage, error, channel}.packInto(progress.msg);
    sendNote(progress);
}

// Replies 0 whatever happens; success and failure are told by the progress notes. An unknown
// device reports stage 0 with error 0, a logged-out device or a refused upgrade log-in stage 0
// with error -1.
int32_t CConfigureMdl::HandleStartUpgrade(const RoutedMessage &msg)
{
    const uint32_t deviceId = deviceOf(msg);
    const int32_t kind = UpgradeRequest::from(msg.msg).mode;
    m_upgradeKind = kind;
    Zabrel_DeviceInfo device;
    if (!deviceRecord(deviceId, device)) {
        reportUpgrade(deviceId, -1, 0, 0, 0);
        return 0;
    }
    if (device.LoginID < 1) {
        reportUpgrade(deviceId, -1, 0, 0, -1);
        return 0;
    }
    CarrowLoginAnswer answer{};
    int32_t error = 0;
    // The upgrade runs on a log-in of its own, made with the stored address and account, next to
    // the LoginID the device already has.
    const int32_t login = Carrow_LoginForUpgrade(device.Address, uint16_t(device.Port), device.UserName,
                                                 device.Password, &answer, 1, &error);
    if (login <= 0) {
        reportUpgrade(deviceId, -1, 0, 0, -1);
        return 0;
    }
    // Stored before the upgrade starts: onUpgradeProgress() finds the device by this handle and
    // would drop the first calls if it were not there yet.
    CDeviceInfoManager::withDeviceLocked(deviceId, [login](Zabrel_DeviceInfo &record) {
        record.UpgradeHandle = uint32_t(login);
        return true;
    });
    const std::string path = msg.msg.text(kRecordByte, kTextRoom);
    // Stays 0 for a kind other than 0, 1 or 2, which is then reported like a failed start.
    int32_t started = 0;
    if (kind == 1)
        started = Carrow_UpgradeEx(login, path.c_str(), 0, &CConfigureMdl::onUpgradeProgress, this);
    else if (kind == 0 || kind == 2)
        started = Carrow_Upgrade(login, path.c_str(), 0, &CConfigureMdl::onUpgradeProgress, this);
    if (started > 0)
        reportUpgrade(deviceId, -1, 0, 2, 0);
    else
        reportUpgrade(deviceId, -1, 0, 0, Carrow_GetLastError());
    return 0;
}

void CConfigureMdl::closeUpgradeChannel()
{
    // Reads and clears the number in one step, so of two callers at once only one closes the
    // channel. 0 and the mark -1 close nothing.
    const int32_t channel = m_upgradeChannel.exchange(0);
    if (channel >= 1)
        Carrow_CloseUpgrade(channel);
}

// Turns the library's raw progress into notes of percent, stage and error. The shared lock is held
// to the end, which keeps the model alive while it reports; `user` is only compared with the set
// until it is found there, since it may point to a model that has gone.
void CConfigureMdl::onUpgradeProgress(int32_t login, int32_t channel, int32_t total, int32_t sent, void *user)
{
    auto *self = static_cast<CConfigureMdl *>(user);
    std::shared_lock<std::shared_mutex> users(g_upgradeUsersLock);
    if (!self || login < 1 || !g_upgradeUsers.count(self))
        return;
    const Zabrel_DeviceInfo *record = CDataCenter::instance()->deviceByUpgradeHandle(uint32_t(login));
    if (!record)
        return;
    const uint32_t deviceId = record->ID;
    const int32_t status = Carrow_GetUpgradeState(channel);
    qCDebug(lcKvConfig, "Upgrade  nStatus:%d   lUpgradechannel:%d  nTotalSize:%d  nSendSize:%d", status, channel, total,
            sent);
    auto report = [&](int32_t percent, int32_t stage, int32_t error) {
        self->reportUpgrade(deviceId, channel, percent, stage, error);
    };
    auto fail = [&](int32_t error) {
        report(0, 0, error);
        self->closeUpgradeChannel();
        qCDebug(lcKvConfig, "Upgrade Failed :%d", sent);
    };
    switch (status) {
    case CARROW_UPGRADE_DONE:
        report(100, 1, 0);
        // Stored first because closeUpgradeChannel() closes the channel it finds in this member.
        self->m_upgradeChannel = channel;
        self->closeUpgradeChannel();
        break;
    case CARROW_UPGRADE_FAILED:
        // With -2 the note has error 0 and the channel is left alone. Otherwise `sent` is passed
        // on as the error code, but only when `total` is 0.
        if (sent == -2)
            report(0, 0, 0);
        else if (total != 0)
            fail(0);
        else
            fail(sent);
        break;
    case CARROW_UPGRADE_RUNNING:
        // Here negative numbers are marks and not sizes: -1 or -2 in `sent` select stage 6 or 0,
        // and -1 or -2 in `total` select stage 5 or 3 with `sent` as the percentage. They are
        // tested first, so the division below sees only a positive total.
        if (sent == -1) {
            report(100, 6, 0);
        } else if (sent == -2) {
            report(0, 0, 0);
        } else if (total == -1) {
            report(sent, 5, 0);
        } else if (total == -2) {
            report(sent, 3, 0);
        } else if (total == 0) {
            fail(sent);
        } else if (total > 0) {
            int32_t expected = 0;
            // Puts the mark -1 in only where 0 stood, so a real channel number is not overwritten;
            // the mark goes away once everything is sent.
            self->m_upgradeChannel.compare_exchange_strong(expected, -1);
            if (sent >= total)
                self->m_upgradeChannel = 0;
            // Multiplied in 64 bits: 30,000,000 bytes times 100 is beyond a 32-bit int. With a
            // total of 60,000,000 this gives 50.
            report(int32_t(int64_t(sent) * 100 / total), 4, 0);
        }
        break;
    default:
        break;
    }
}

// ---- device log ---------------------------------------------------------------------------

void CConfigureMdl::sendLogEnd(uint32_t deviceId, int previous, int next)
{
    RoutedMessage end = note(LOT_Notify_DeviceLogEnd, deviceId);
    // Each value is 1 or 0 and tells whether there is a page to go to before and after the one
    // just sent.
    DeviceLogEndNote{previous, next}.packInto(end.msg);
    sendNote(end);
}

// Asks the device for one page from m_logCondition.position on, sends each entry as a note and
// keeps a short form of it for paging back. A result other than 1 is returned before anything is
// stored, so the pages already held stay as they were.
int32_t CConfigureMdl::fetchLogPage(uint32_t deviceId, int page)
{
    Zabrel_DeviceInfo device;
    ISocketInterFace *connection = loggedInConnection(deviceId, device);
    if (!connection)
        return -1;
    std::vector<uint8_t> raw(sizeof(CarrowLogBuffer), 0);
    const int32_t result = connection->QueryDeviceLog(device.LoginID, &m_logCondition, raw.data(), int32_t(raw.size()));
    if (result != 1)
        return result;
    const auto *buffer = reinterpret_cast<const CarrowLogBuffer *>(raw.data());
    // The device's count is capped at a page, since it bounds the loop over buffer->entries.
    const int count = int(std::min<uint32_t>(buffer->count, LogPageSize));
    std::vector<LogPageEntry> &entries = m_logPages[page];
    entries.assign(size_t(count), LogPageEntry());
    for (int i = 0; i < count; ++i) {
        const CarrowLogEntry &e = buffer->entries[i];
        Zabrel_LogInfo record{};
        // The temporary strings live until the call ends, so parse() may read from the pointers
        // but must not keep them.
        CDeviceLogParser::parse(fieldText(e.type).c_str(), fieldText(e.data).c_str(), record);
        // Time and device id are set after parsing, so they come from the entry and the request
        // whatever parse() wrote.
        setCalendar(record, e.time);
        record.DeviceID = deviceId;
        RoutedMessage entry = note(LOT_Notify_DeviceLogEntry, deviceId);
        // Each note carries the size of the whole page, so the receiver can tell from any one of
        // them how many belong together.
        DeviceLogEntryNote{count}.packInto(entry.msg);
        std::memcpy(entry.msg.bytes() + kRecordByte, &record, sizeof record);
        sendNote(entry);
        LogPageEntry &kept = entries[size_t(i)];
        kept.subType = record.SubLogType;
        kept.index = record.Status;
        // Copies the full field of the record, so the fields of LogPageEntry must be at least as
        // large.
        std::memcpy(kept.deviceName, record.DeviceName, sizeof record.DeviceName);
        std::memcpy(kept.info, record.Info, sizeof record.Info);
        kept.time = secondsOf(e.time);
    }
    // A full page may have more behind it, so the next query starts one past its last entry:
    // position 120 leads to 121. A shorter page leaves the position alone.
    if (count >= LogPageSize)
        m_logCondition.position = buffer->entries[LogPageSize - 1].position + 1;
    return 1;
}

void CConfigureMdl::sendCachedPage(uint32_t deviceId, int page)
{
    const std::vector<LogPageEntry> &entries = m_logPages[page];
    for (const LogPageEntry &kept : entries) {
        Zabrel_LogInfo record{};
        record.SubLogType = kept.subType;
        record.Status = kept.index;
        record.DeviceID = deviceId;
        // One byte less than the field, whose last byte is still zero from the initialisation; the
        // text is therefore closed even if the kept one filled its field.
        std::memcpy(record.DeviceName, kept.deviceName, sizeof record.DeviceName - 1);
        std::memcpy(record.Info, kept.info, sizeof record.Info - 1);
        setCalendar(record, calendarOf(kept.time));
        RoutedMessage entry = note(LOT_Notify_DeviceLogEntry, deviceId);
        DeviceLogEntryNote{int32_t(entries.size())}.packInto(entry.msg);
        std::memcpy(entry.msg.bytes() + kRecordByte, &record, sizeof record);
        sendNote(entry);
    }
}

// Starts a new search. Paging is reset before anything can fail, so after a failed search the
// next-page request gives -1 and the previous-page request 0, and no entries of an older search
// turn up.
int32_t CConfigureMdl::HandleQueryLog(const RoutedMessage &msg)
{
    m_logPages.clear();
    m_pagesFetched = 0;
    m_currentPage = -1;
    m_lastPage = -1;
    const uint32_t deviceId = deviceOf(msg);
    Zabrel_DeviceInfo device;
    if (!loggedInConnection(deviceId, device))
        return -1;
    std::memset(&m_logCondition, 0, sizeof m_logCondition);
    m_logCondition.logType = uint32_t(DeviceLogQuery::from(msg.msg).logType);
    m_logCondition.begin = calendarOf(msg.msg.beginTime);
    m_logCondition.end = calendarOf(msg.msg.endTime);
    const int32_t result = fetchLogPage(deviceId, 0);
    if (result != 1)
        return result;
    m_pagesFetched = 1;
    m_currentPage = 0;
    const size_t count = m_logPages[0].size();
    if (count == 0) {
        // With nothing found, a single note without a record goes out, so the application still
        // hears that the search is over.
        RoutedMessage empty = note(LOT_Notify_DeviceLogEntry, deviceId);
        sendNote(empty);
    }
    // A full page is taken as a sign that more may follow, and paging forward is offered. A
    // shorter first page sends no end note at all.
    if (count >= size_t(LogPageSize))
        sendLogEnd(deviceId, 0, 1);
    return 1;
}

int32_t CConfigureMdl::HandleNextLogPage(const RoutedMessage &msg)
{
    const uint32_t deviceId = deviceOf(msg);
    if (m_currentPage < 0)
        return -1; // no search yet
    // True when the page shown is the newest one fetched, so going forward means asking the
    // device; otherwise the page is already held and is sent from memory further down.
    if (m_pagesFetched == m_currentPage + 1) {
        if (m_lastPage >= 0)
            return 0; // the device has no further page
        const int32_t result = fetchLogPage(deviceId, m_pagesFetched);
        // Neither counter has moved yet, so after a failed read the user stays on the same page
        // and can ask again.
        if (result != 1)
            return result;
        const size_t count = m_logPages[m_pagesFetched].size();
        ++m_pagesFetched;
        ++m_currentPage;
        if (count < size_t(LogPageSize)) {
            // Holds the number of pages and not the index of the last one: if page 2 comes back
            // short, this is 3 while m_currentPage is 2, which is why the test further down adds
            // 1.
            m_lastPage = m_pagesFetched;
            sendLogEnd(deviceId, 1, 0);
        } else {
            sendLogEnd(deviceId, 1, 1);
        }
        return 1;
    }
    // Reached after paging back; the device is not asked and its query position does not move.
    ++m_currentPage;
    sendCachedPage(deviceId, m_currentPage);
    if (m_lastPage == m_currentPage + 1)
        sendLogEnd(deviceId, 1, 0);
    else
        sendLogEnd(deviceId, 1, 1);
    return 1;
}

// Works from the kept pages alone, so it does not need the device to be logged in. On the first
// page, or before any search, it gives 0 and sends nothing.
int32_t CConfigureMdl::HandlePrevLogPage(const RoutedMessage &msg)
{
    if (m_currentPage < 1)
        return 0;
    const uint32_t deviceId = deviceOf(msg);
    sendCachedPage(deviceId, m_currentPage - 1);
    --m_currentPage;
    // There is always a next page here, the one just left; going from page 1 to page 0 sends 0 and
    // 1.
    sendLogEnd(deviceId, m_currentPage > 0 ? 1 : 0, 1);
    return 1;
}
