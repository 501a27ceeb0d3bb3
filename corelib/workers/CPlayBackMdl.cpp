/*
 * Turns playback requests, taken from the model's queue on its own thread, into work on sessions
 * kept in a map by device, channel and mode. A start or stop first resolves the handle it carries
 * through CPlaybackCenter, then uses the device and channel found to reach the session. The base
 * loop sends a reply only for a non-zero result, so a handler that ends with 0 has to call reply()
 * itself. Search results and session events come in through callbacks and leave as one-way
 * messages to the application. m_sessionMutex guards the map, which owns the sessions.
 */
#include "CPlayBackMdl.h"

#include <QDateTime>
#include <QMutexLocker>

#include <cstring>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CPlaybackCenter.h"
#include "CPlaybackSession.h"
#include "ISocketInterFace.h"
#include "PlaybackMessages.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"
#include "zabrel_records.h"

namespace {

// Command words are counted from 1 after code, kind, request id and result.
constexpr int kFirstText = LogicMessage::TextWord * 4;
// The second text begins where the 256 bytes of the first end; sender and handler must agree on
// both offsets.
constexpr int kSecondText = kFirstText + 256;
constexpr int kTextRoom = 256;
constexpr int32_t kRecordsPerRound = 512;

// Reads the device's clock fields as local time of this machine. Fields that form no valid date or
// time, such as month 0, give 0.
int64_t localSeconds(const DeviceTime &t)
{
    const QDateTime when(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second), Qt::LocalTime);
    return when.isValid() ? when.toSecsSinceEpoch() : 0;
}

// The id is tested before the cast: -1 would otherwise become 4294967295 and be looked up as a
// device.
const Zabrel_DeviceInfo *deviceById(int32_t id)
{
    return id > 0 ? CDataCenter::instance()->getDeviceById(uint32_t(id)) : nullptr;
}

// Gives an empty name when the request has no current entry, so an event can still be raised with
// it.
QByteArray currentName(const PlaybackSession &request)
{
    RecordFileEntry entry;
    return request.currentEntry(entry) ? QByteArray(entry.fileName) : QByteArray();
}

// The text travels as a bare address inside an integer. It is valid only while the caller's
// QByteArray lives, so a receiver that needs it after the call must copy it.
void raise(int32_t code, int32_t deviceId, int32_t channel, int32_t value, const QByteArray &text)
{
    CClientCenter::instance()->notifyClient(ClientEvent_Media, code, deviceId, channel, value,
                                            reinterpret_cast<intptr_t>(text.constData()), 0, 0);
}

} // namespace

// The false marks a model that is no router: processOne hands its messages to the handlers by
// kind.
CPlayBackMdl::CPlayBackMdl(CProcessBase *owner)
    : CProcessBase(owner, false)
{
}

CPlayBackMdl::~CPlayBackMdl()
{
    // A search still running on a connection's thread (a slow device) calls back into this
    // model: cut off before anything of it goes.
    ISocketInterFace::forgetRecordSearchesEverywhere(this);
    // Done here, not left to the members' destructors: m_sessionMutex is declared after m_sessions
    // and so would be gone before the sessions are.
    clearSessions();
}

// The separators keep the numbers apart: device 1, channel 23, mode 1 gives "1:23:1", while device
// 12, channel 3, mode 1 gives "12:3:1".
QString CPlayBackMdl::sessionKey(int32_t deviceId, int32_t channel, int32_t mode)
{
    return QStringLiteral("%1:%2:%3").arg(deviceId).arg(channel).arg(mode);
}

// The lock covers the lookup only. The pointer is borrowed from the map and must not be used once
// removeSession or clearSessions has taken the key out.
CPlaybackSession *CPlayBackMdl::findSession(const QString &key) const
{
    QMutexLocker lock(&m_sessionMutex);
    auto it = m_sessions.find(key);
    return it == m_sessions.end() ? nullptr : it->second.get();
}

// Takes ownership of the session; one already stored under the key is destroyed by the reset.
// sessionFor calls this only after its lookup found nothing.
void CPlayBackMdl::addSession(const QString &key, CPlaybackSession *session)
{
    QMutexLocker lock(&m_sessionMutex);
    m_sessions[key].reset(session);
}

void CPlayBackMdl::removeSession(const QString &key)
{
    std::unique_ptr<CPlaybackSession> gone;
    {
        QMutexLocker lock(&m_sessionMutex);
        auto it = m_sessions.find(key);
        if (it == m_sessions.end())
            return;
        // Moved out first, because erasing an entry that still owned the session would run its
        // destructor with the mutex held.
        gone = std::move(it->second);
        m_sessions.erase(it);
    }
    // Deleted outside the lock: its destructor waits for the watchdog, which may be reporting.
}

// The swap empties the map in one step, so other threads find no session from then on while the
// slower stopping runs without the lock. The sessions are destroyed when the local map goes out of
// scope.
void CPlayBackMdl::clearSessions()
{
    std::map<QString, std::unique_ptr<CPlaybackSession>> all;
    {
        QMutexLocker lock(&m_sessionMutex);
        all.swap(m_sessions);
    }
    for (auto &entry : all) {
        if (entry.second->running()) {
            // Both stops are called because the loop does not look at which kind of transfer the
            // session is running.
            entry.second->Stop();
            entry.second->StopDownload();
        }
    }
}

int CPlayBackMdl::sessionCount() const
{
    QMutexLocker lock(&m_sessionMutex);
    return int(m_sessions.size());
}

// May hand back a session that is still running, so callers have to check running() before they
// start something on it.
CPlaybackSession *CPlayBackMdl::sessionFor(int32_t deviceId, int32_t channel, int32_t mode)
{
    const QString key = sessionKey(deviceId, channel, mode);
    CPlaybackSession *session = findSession(key);
    if (!session) {
        session = new CPlaybackSession(this);
        addSession(key, session);
    }
    return session;
}

// Sends the success answer that processOne leaves out. The answer has the reply kind, so
// sendMessage makes no pending entry for it.
void CPlayBackMdl::reply(const RoutedMessage &request, int32_t result)
{
    if (request.msg.kind() != LogicKind_Request)
        return;
    RoutedMessage answer;
    makeReply(request, answer, result);
    sendMessage(answer);
}

// ---- dispatch -------------------------------------------------------------------------------

int32_t CPlayBackMdl::handleRequest(const RoutedMessage &msg)
{
    // A non-zero value returned from here becomes the result of a reply that processOne posts; on
    // 0 it posts nothing.
    switch (msg.msg.code()) {
    case LOT_Request_SearchRecord:
        return HandleSearch(msg);
    case LOT_Request_PlayRecord:
        return HandleStart(msg);
    case LOT_Request_StopPlayRecord:
        return HandleStop(msg);
    case LOT_Request_PausePlay:
    case LOT_Request_SeekPlay:
    case LOT_Request_PlayFaster:
    case LOT_Request_PlaySlower:
    case LOT_Request_NextFrame:
    case LOT_Request_PrevFrame:
        return HandleControl(msg);
    case LOT_Request_PlayDisplayRegion:
    case LOT_Request_PlayOpenSound:
    case LOT_Request_PlayCloseSound:
        // These three codes share the code of the one-way path; the -1 that follows makes the base
        // answer the request with that result.
        handleNotify(msg);
        return -1;
    default:
        return -1;
    }
}

int32_t CPlayBackMdl::handleNotify(const RoutedMessage &msg)
{
    const PlaybackChannelRequest asked = PlaybackChannelRequest::from(msg.msg);
    const int32_t code = msg.msg.code();
    if (code != LOT_Request_PlayDisplayRegion && code != LOT_Request_PlayOpenSound
        && code != LOT_Request_PlayCloseSound)
        return 0;
    // Held until the method returns, unlike in findSession, so removeSession on another thread
    // cannot delete the session while it is being used.
    QMutexLocker lock(&m_sessionMutex);
    auto it = m_sessions.find(sessionKey(asked.deviceId, asked.channel, asked.mode));
    if (it == m_sessions.end())
        return 0;
    CPlaybackSession *session = it->second.get();
    if (code == LOT_Request_PlayOpenSound) {
        session->OpenSound();
    } else if (code == LOT_Request_PlayCloseSound) {
        session->CloseSound();
    } else {
        // The four numbers lie as raw bytes at the start of the two text areas: 8 bytes, two
        // 32-bit values, in each.
        int32_t points[4] = {};
        std::memcpy(points, msg.msg.bytes() + kFirstText, 8);
        std::memcpy(points + 2, msg.msg.bytes() + kSecondText, 8);
        session->DisplayRegion(msg.msg.windowHandle, points[0], points[1], points[2], points[3], asked.value1,
                               asked.value2, asked.enable != 0);
    }
    return 0;
}

// What this model sends is one-way or itself a reply, so it has no request waiting for an answer.
int32_t CPlayBackMdl::handleReply(const RoutedMessage &, const RoutedMessage &)
{
    return -1;
}

// ---- record search --------------------------------------------------------------------------

int32_t CPlayBackMdl::HandleSearch(const RoutedMessage &msg)
{
    const RecordSearchRequest search = RecordSearchRequest::from(msg.msg);
    const int32_t queryId = search.tag;
    CPlaybackCenter *store = CPlaybackCenter::instance();
    // Results of searches with the same tag are kept together; a new tag drops the old ones. Two
    // searches tagged 7 both stay in the store, and one tagged 8 then clears them. The stored tag
    // starts at -1, so a first search with tag 7 clears too.
    if (queryId != m_queryId.load()) {
        // The removal happens in the loop condition, from key 0 upwards, and ends at the first key
        // for which the store does not return 0.
        for (int32_t key = 0; store->removeSearchResult(key) == 0; ++key) {
        }
        m_queryId = queryId;
    }
    Zabrel_DeviceInfo device; // a copy under the device lock: the log-in model may change it now
    if (search.deviceId < 1 || !CDataCenter::instance()->copyDeviceById(uint32_t(search.deviceId), &device)
        || device.LoginID < 1)
        return -1;
    ISocketInterFace *socket = ISocketInterFace::getConnection(int32_t(device.DeviceType), int32_t(device.Vendor));
    if (!socket)
        return -1;
    RecordSearchQuery query;
    query.login = device.LoginID;
    query.channel = search.channel;
    query.begin = uint32_t(search.begin);
    query.end = uint32_t(search.end);
    query.recordType = search.recordType;
    // The connection fetches its rounds of this size and asks for the next round after a full one.
    query.perPass = kRecordsPerRound;
    // The callback gets this model as its user pointer and may come on another thread after the
    // call has returned, which is why the destructor has the searches forgotten first.
    const int32_t answer = socket->QueryRecordFile(query, &CPlayBackMdl::onRecordFileFound, this);
    return answer;
}

// Static so that it can be passed as a plain callback; the user pointer leads back to the model.
void CPlayBackMdl::onRecordFileFound(int32_t login, const DeviceRecordFile *records, int32_t count, void *user)
{
    if (user)
        static_cast<CPlayBackMdl *>(user)->onRecordQueryResult(login, records, count);
}

void CPlayBackMdl::fillRecordInfo(Zabrel_RecordInfo &info, int32_t deviceId, const DeviceRecordFile &record)
{
    // Clearing the record first gives fields not set below a defined value and leaves a zero byte
    // after the copied file name.
    std::memset(&info, 0, sizeof info);
    info.DeviceID = uint32_t(deviceId);
    info.Channel = uint32_t(record.channel);
    info.OnDevice = 1;
    info.RecordType = uint32_t(record.recordType);
    info.Unused20 = uint32_t(record.end.extra);
    info.FileSizeKiB = uint32_t(record.fileSize);
    info.Provider = uint32_t(record.extra);
    // The device's name may fill its array without a terminator, so the read is bounded. The copy
    // stops one byte short of the target, which keeps the last byte zero.
    const size_t n = strnlen(record.fileName, sizeof record.fileName);
    std::memcpy(info.FileName, record.fileName, std::min(n, sizeof info.FileName - 1));
    info.StartTime = localSeconds(record.begin);
    info.EndTime = localSeconds(record.end);
}

// The record is copied in as raw bytes after the packed words, so the receiver must read it with
// the same Zabrel_RecordInfo layout.
void CPlayBackMdl::postRecordFound(int32_t deviceId, const Zabrel_RecordInfo &info)
{
    RoutedMessage note;
    note.msg.setCode(LOT_Notify_RecordFound);
    note.msg.setKind(LogicKind_OneWay);
    RecordFoundNote{0, deviceId}.packInto(note.msg);
    std::memcpy(note.msg.bytes() + kFirstText, &info, sizeof info);
    note.source = Route_Playback;
    note.target = Route_Application;
    sendMessage(note);
}

void CPlayBackMdl::onRecordQueryResult(int32_t login, const DeviceRecordFile *records, int32_t count)
{
    const Zabrel_DeviceInfo *device = CDataCenter::instance()->deviceByLoginHandle(login);
    // Without a known device for this login the results cannot be assigned, so they are dropped
    // without a notification.
    if (!device || int32_t(device->ID) < 1)
        return;
    const int32_t deviceId = int32_t(device->ID);
    Zabrel_RecordInfo info;
    // An empty result still posts one notification, with a zeroed record; the device id is then
    // found only in the note's own words.
    if (count <= 0 || !records) {
        std::memset(&info, 0, sizeof info);
        postRecordFound(deviceId, info);
        return;
    }
    CPlaybackCenter *store = CPlaybackCenter::instance();
    SearchResultRecord result;
    result.count = result.count2 = count;
    result.deviceId = deviceId;
    // The records are copied because the array belongs to the caller. The shared vector lets
    // copies of the result use the same list.
    result.files = std::make_shared<std::vector<DeviceRecordFile>>(records, records + count);
    // Stored before the first notification goes out, so a receiver that looks into the store at
    // once finds the list. Each call takes a slot of its own: calls with 512 and 88 records fill
    // two slots and post 600 notifications.
    store->setSearchResult(store->firstFreeSearchSlot(), result);
    for (int32_t i = 0; i < count; ++i) {
        fillRecordInfo(info, deviceId, records[i]);
        postRecordFound(deviceId, info);
    }
}

// ---- start ----------------------------------------------------------------------------------

int32_t CPlayBackMdl::HandleStart(const RoutedMessage &msg)
{
    // The mode picks the kind of handle: file playback and file download name a playback request,
    // a download by time names a time download record.
    const int32_t mode = PlaybackStart::from(msg.msg).mode;
    int32_t result;
    if (mode == PlaybackMode_File || mode == PlaybackMode_DownloadFile)
        result = HandleStartByFile(msg, mode);
    else if (mode == PlaybackMode_DownloadTime)
        result = HandleStartByTime(msg);
    else
        result = 0;
    // Refusals such as 2 or 5 are answered by the base loop; only the 0 needs an answer from here.
    if (result == 0)
        reply(msg, 0);
    return result;
}

int32_t CPlayBackMdl::HandleStartByFile(const RoutedMessage &msg, int32_t mode)
{
    const int32_t handle = PlaybackStart::from(msg.msg).handle;
    // The shared pointer keeps the request alive through this method even if the store lets go of
    // it meanwhile.
    std::shared_ptr<PlaybackSession> request = CPlaybackCenter::instance()->findSession(handle);
    if (!request)
        return 0;
    if (!deviceById(request->deviceId))
        return 5;
    const QByteArray name = currentName(*request);
    // A channel downloads either by file or by time, not both at once; HandleStartByTime makes the
    // opposite check. The refusal is both an event with value -1 and the result 2.
    if (mode == PlaybackMode_DownloadFile) {
        CPlaybackSession *byTime = findSession(sessionKey(request->deviceId, request->channel,
                                                          PlaybackMode_DownloadTime));
        // A session stays in the map after its transfer has ended, until it is removed, so finding
        // one does not yet mean that the channel is busy.
        if (byTime && byTime->running()) {
            raise(MediaEvent_DownloadFileState, request->deviceId, request->channel, -1, name);
            return 2;
        }
    }
    const QString key = sessionKey(request->deviceId, request->channel, mode);
    CPlaybackSession *session = findSession(key);
    if (session && session->running()) {
        if (mode == PlaybackMode_File)
            return 2;
        // A running file download refuses a new start only while its state is 4 and the request's
        // index points into its file list. After position 1000 the state is 5, so the next file
        // can start on the same session.
        const int32_t index = request->currentIndex.load();
        if (session->downloadState() == 4 && index >= 0 && index < request->fileCount()) {
            raise(MediaEvent_DownloadFileState, request->deviceId, request->channel, -1, name);
            return 2;
        }
    }
    if (!session)
        session = sessionFor(request->deviceId, request->channel, mode);
    // Only a download uses the folder; playback passes an empty string to the same method.
    const std::string folder = msg.msg.text(kFirstText, kTextRoom);
    const int32_t stream = session->DownLoadByRecordFile(mode == PlaybackMode_DownloadFile, *request,
                                                         mode == PlaybackMode_DownloadFile ? folder : std::string());
    // The stream number itself is not sent back: any value but 0 becomes result 0, and 0 becomes
    // -1.
    return stream != 0 ? 0 : -1;
}

int32_t CPlayBackMdl::HandleStartByTime(const RoutedMessage &msg)
{
    std::shared_ptr<TimeDownloadRecord> request = CPlaybackCenter::instance()->findTimeDownload(
        PlaybackStart::from(msg.msg).handle);
    if (!request)
        return 0;
    if (!deviceById(request->deviceId))
        return 5;
    // Read before the checks because the refusal events below carry this name.
    const std::string name = msg.msg.text(kSecondText, kTextRoom);
    const QByteArray nameText(name.c_str());
    CPlaybackSession *byFile = findSession(sessionKey(request->deviceId, request->channel, PlaybackMode_DownloadFile));
    if (byFile && byFile->running()) {
        raise(MediaEvent_DownloadTimeState, request->deviceId, request->channel, -1, nameText);
        return 2;
    }
    // Unlike a file download, a running download by time is refused whatever its download state
    // is.
    CPlaybackSession *session = sessionFor(request->deviceId, request->channel, PlaybackMode_DownloadTime);
    if (session->running()) {
        raise(MediaEvent_DownloadTimeState, request->deviceId, request->channel, -1, nameText);
        return 2;
    }
    const int32_t stream = session->DownLoadByTime(*request, msg.msg.text(kFirstText, kTextRoom), name);
    return stream != 0 ? 0 : -1;
}

// ---- stop -----------------------------------------------------------------------------------

int32_t CPlayBackMdl::HandleStop(const RoutedMessage &msg)
{
    const PlaybackStop stop = PlaybackStop::from(msg.msg);
    const int32_t mode = stop.mode;
    // Stays -1 unless a session is found and removed, so stopping something already stopped is
    // answered with -1.
    int32_t result = -1;
    if (mode == PlaybackMode_File || mode == PlaybackMode_DownloadFile) {
        std::shared_ptr<PlaybackSession> request = CPlaybackCenter::instance()->findSession(stop.handle);
        if (request) {
            // A download takes device and channel from the stored request, playback from the stop
            // message. The latter must equal what the start used for its key, or no session is
            // found.
            const int32_t deviceId = mode == PlaybackMode_DownloadFile ? request->deviceId : stop.deviceId;
            const int32_t channel = mode == PlaybackMode_DownloadFile ? request->channel : stop.channel;
            const QString key = sessionKey(deviceId, channel, mode);
            CPlaybackSession *session = deviceById(deviceId) ? findSession(key) : nullptr;
            if (session) {
                // The event with value -2 is raised only for a confirmed stop, but the session is
                // removed either way; the pointer is dead after that.
                const bool confirmed = session->Stop();
                if (mode == PlaybackMode_DownloadFile && confirmed)
                    raise(MediaEvent_DownloadFileState, deviceId, channel, -2, currentName(*request));
                removeSession(key);
                result = 0;
            }
        }
    } else {
        // Each mode other than the two file modes ends up here and is looked up as a download by
        // time.
        std::shared_ptr<TimeDownloadRecord> request = CPlaybackCenter::instance()->findTimeDownload(stop.handle);
        if (request) {
            const QString key = sessionKey(request->deviceId, request->channel, PlaybackMode_DownloadTime);
            if (CPlaybackSession *session = findSession(key)) {
                session->StopDownload();
                removeSession(key);
                result = 0;
            }
        }
    }
    if (result == 0)
        reply(msg, 0);
    return result;
}

// ---- controls -------------------------------------------------------------------------------

CPlaybackSession *CPlayBackMdl::controlSession(int32_t handle, int32_t mode) const
{
    // The handle is not part of the session key. It leads to the request, whose device and channel
    // form the key with the mode: a request for device 12, channel 3 and mode 1 finds "12:3:1".
    std::shared_ptr<PlaybackSession> request = CPlaybackCenter::instance()->findSession(handle);
    if (!request)
        return nullptr;
    return findSession(sessionKey(request->deviceId, request->channel, mode));
}

int32_t CPlayBackMdl::HandleControl(const RoutedMessage &msg)
{
    const int32_t code = msg.msg.code();
    // A pause and a seek name their handle where the frame steps and speed changes name their speed.
    const bool pauseOrSeek = code == LOT_Request_PausePlay || code == LOT_Request_SeekPlay;
    const int32_t handle = pauseOrSeek ? PlaybackSeek::from(msg.msg).handle : PlaybackStep::from(msg.msg).handle;
    // The mode is read through PlaybackSeek for the speed and frame codes as well, so both message
    // layouts must keep it in the same word.
    CPlaybackSession *session = controlSession(handle, PlaybackSeek::from(msg.msg).mode);
    if (!session)
        return -1;
    switch (code) {
    case LOT_Request_PausePlay: {
        // Pause is the one control that ends with 0, so it is also the one that sends its own
        // reply.
        const int32_t result = session->Pause() ? 0 : 1;
        if (result == 0)
            reply(msg, 0);
        return result;
    }
    case LOT_Request_SeekPlay: {
        const PlaybackSeek seek = PlaybackSeek::from(msg.msg);
        std::shared_ptr<PlaybackSession> request = CPlaybackCenter::instance()->findSession(seek.handle);
        // A seek starts the file again at the wanted position on the same session, which needs the
        // request for its file data.
        if (request)
            session->StartByFile(seek.position, *request);
        return -1;
    }
    case LOT_Request_PlayFaster:
        // The argument is a direction, 2 for faster and 1 for slower. The -1 or 1 returned is
        // non-zero, so the base loop sends the reply.
        return session->SetSpeed(2) ? -1 : 1;
    case LOT_Request_PlaySlower:
        return session->SetSpeed(1) ? -1 : 1;
    case LOT_Request_NextFrame:
        return session->NextFrame() ? -1 : 1;
    case LOT_Request_PrevFrame:
        return session->PrevFrame() ? -1 : 1;
    default:
        return -1;
    }
}

// ---- listener -------------------------------------------------------------------------------

int32_t CPlayBackMdl::onPlaybackEvent(int32_t event, CPlaybackSession *session, int32_t value)
{
    // Called by the session, possibly from another thread than the model's; it only fills a
    // message and queues it, so the session does not wait for the application.
    if (!session)
        return 0;
    RoutedMessage note;
    note.msg.setCode(LOT_Notify_Playback);
    note.msg.setKind(LogicKind_OneWay);
    PlaybackNote played;
    played.event = event;
    played.mode = session->mode();
    played.handle = session->handleId();
    played.value = value;
    // Only a download position carries device, channel, file name and folder; for other events
    // these stay as PlaybackNote and the message set them up.
    if (event == PlaybackEvent_DownloadPosition) {
        played.channel = session->channel();
        played.deviceId = session->deviceId();
        note.msg.setText(kFirstText, session->fileName().c_str(), kTextRoom);
        note.msg.setText(kSecondText, session->savePath().c_str(), kTextRoom);
        // The state is set before the message goes out, so a client that reacts to position 1000
        // by starting the next file already finds 5 and not 4. A value of 430 sets 4; a negative
        // one leaves the state alone.
        if (value == 1000)
            session->setDownloadState(5);
        else if (value >= 0 && value < 1000)
            session->setDownloadState(4);
    }
    played.packInto(note.msg);
    note.source = Route_Playback;
    note.target = Route_Application;
    sendMessage(note);
    return 0;
}
