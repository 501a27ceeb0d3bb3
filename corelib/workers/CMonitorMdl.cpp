/*
 * Serves live-view requests: opens and closes channel video, takes snapshots, switches sound and
 * reports results as messages. The handle methods pick a handler, which reaches a channel's
 * session through a SessionUse; that holds the slot's mutex and refreshes m_kept when it ends. A
 * request whose device must log in first is stored, and HandleLoginReply resumes it. Snapshots
 * pass through m_snapshots to a thread of their own. Where locks nest here, the slot's mutex comes
 * first, then m_sessionMutex or m_keptMutex, so a slot must not be locked under the table mutex.
 */
#include "CMonitorMdl.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <atomic>

#include <unistd.h>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CDecodeChannelManager.h"
#include "CDeviceRuntimeState.h"
#include "CRealSession.h"
#include "KovalinLog.h"
#include "LiveViewMessages.h"
#include "NewFile.h"
#include "PathUtils.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {

// Atomic because the setter's thread and the snapshot thread both use it; one value serves all
// CMonitorMdl objects.
std::atomic<int> g_snapshotWaitMs{2000};
std::atomic<int> g_closedChannels{0};

// Every request of this route names its device and channel in the same words.
int32_t deviceOf(const RoutedMessage &m)
{
    return LiveChannelRequest::from(m.msg).deviceId;
}
int32_t channelOf(const RoutedMessage &m)
{
    return LiveChannelRequest::from(m.msg).channel;
}

} // namespace

CMonitorMdl::CMonitorMdl(CProcessBase *owner)
    : CProcessBase(owner, false)
{
}

CMonitorMdl::~CMonitorMdl()
{
    // The threads end before the table is emptied: a snapshot still running may add a session, and
    // this call waits for it to finish.
    stopSnapshotThread();
    stopScheduleThread();
    stopAllRecord();
    // Sessions close their video as they are destroyed; the table is left first.
    std::map<QString, SlotPtr> sessions;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        sessions.swap(m_sessions);
    }
    sessions.clear();
}

void CMonitorMdl::setSnapshotWaitMs(int ms)
{
    g_snapshotWaitMs = ms;
}

// The colon keeps pairs apart: device 1, channel 23 gives "1:23", while device 12, channel 3 gives
// "12:3".
QString CMonitorMdl::sessionKey(uint32_t deviceId, int32_t channel)
{
    return QStringLiteral("%1:%2").arg(deviceId).arg(channel);
}

int CMonitorMdl::sessionCount() const
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    return int(m_sessions.size());
}

// Answers from the state published when the last use ended, so while an open is still running it
// reports the earlier state. A channel with no kept state counts as not open.
bool CMonitorMdl::sessionOpen(uint32_t deviceId, int32_t channel) const
{
    std::lock_guard<std::mutex> lock(m_keptMutex);
    const auto it = m_kept.find(sessionKey(deviceId, channel));
    return it != m_kept.end() && it->second.open;
}

// ---- the session table ----------------------------------------------------------------------

CMonitorMdl::SessionUse::SessionUse(CMonitorMdl *owner, QString key, SlotPtr slot)
    : m_owner(owner)
    , m_key(std::move(key))
    , m_slot(std::move(slot))
    , m_lock(m_slot->lock)
{
}

CMonitorMdl::SessionUse::SessionUse(CMonitorMdl *owner, QString key, SlotPtr slot, std::try_to_lock_t)
    : m_owner(owner)
    , m_key(std::move(key))
    , m_slot(std::move(slot))
    , m_lock(m_slot->lock, std::try_to_lock)
{
    // Without the lock the slot is dropped, so the use tests false and its destructor publishes
    // nothing about a session that another thread is using.
    if (!m_lock.owns_lock())
        m_slot.reset();
}

// The body runs before the members are destroyed, so the state is read with the slot still locked.
// m_lock is then destroyed before m_slot, which keeps the mutex alive until it is unlocked; the
// declaration order in the class matters for this. A moved-from use has no slot and publishes
// nothing.
CMonitorMdl::SessionUse::~SessionUse()
{
    if (m_owner && m_slot)
        m_owner->publishState(m_key, *m_slot, m_retiring);
}

void CMonitorMdl::publishState(const QString &key, SessionSlot &slot, bool forget)
{
    if (slot.retired && !forget)
        return; // a newer session of the key may own the kept state by now
    KeptState state;
    // The session is asked before m_keptMutex is taken, so readers of m_kept do not wait on a call
    // into a session.
    if (!forget && slot.session) {
        state.recording = slot.session->isRecording();
        state.open = slot.session->streamHandle() != 0;
    }
    std::lock_guard<std::mutex> lock(m_keptMutex);
    if (forget || !slot.session)
        m_kept.erase(key);
    else
        m_kept[key] = state;
}

// The returned pointer shares ownership, so a slot taken out of the table stays alive for threads
// still waiting on its mutex. The slot itself is not locked here.
CMonitorMdl::SlotPtr CMonitorMdl::findSlot(const QString &key, bool takeOut)
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    const auto it = m_sessions.find(key);
    if (it == m_sessions.end())
        return nullptr;
    SlotPtr slot = it->second;
    if (takeOut)
        m_sessions.erase(it);
    return slot;
}

CMonitorMdl::SessionUse CMonitorMdl::useSession(uint32_t deviceId, int32_t channel)
{
    const QString key = sessionKey(deviceId, channel);
    const SlotPtr slot = findSlot(key, false);
    if (!slot)
        return SessionUse();
    SessionUse use(this, key, slot);
    // Another thread may retire the slot between the lookup and the lock, so the flag counts only
    // when read under the lock.
    if (slot->retired)
        return SessionUse();
    return use;
}

CMonitorMdl::SessionUse CMonitorMdl::useSession(const RoutedMessage &msg)
{
    return useSession(uint32_t(deviceOf(msg)), channelOf(msg));
}

// `window` matters only for a session made here. One already in the table keeps its own window, so
// a caller that cares has to compare, as HandleOpenVideo does.
CMonitorMdl::SessionUse CMonitorMdl::useOrMakeSession(uint32_t deviceId, int32_t channel, int32_t window)
{
    const QString key = sessionKey(deviceId, channel);
    for (;;) {
        SlotPtr slot;
        {
            // The table mutex is released before the slot is locked. takeSnapshot takes the table
            // mutex while holding a slot, so nesting them the other way round here could deadlock.
            std::lock_guard<std::mutex> lock(m_sessionMutex);
            SlotPtr &entry = m_sessions[key];
            if (!entry) {
                entry = std::make_shared<SessionSlot>();
                entry->session = std::make_unique<CRealSession>(deviceId, channel, window);
            }
            slot = entry;
        }
        SessionUse use(this, key, slot);
        // A slot retired while this thread waited for it (a snapshot's own session) is out of
        // the table by now: the next round makes a new one.
        if (!slot->retired)
            return use;
    }
}

// The entry leaves the table first: from then on a request for the key makes a new session, and no
// second caller can take this slot out. Locking then waits for a use in progress. The result can
// still be empty, when a snapshot has closed its own session during that wait.
CMonitorMdl::SessionUse CMonitorMdl::retireSession(const QString &key)
{
    const SlotPtr slot = findSlot(key, true);
    if (!slot)
        return SessionUse();
    SessionUse use(this, key, slot);
    slot->retired = true;
    use.markRetiring();
    return use;
}

std::vector<std::pair<QString, CMonitorMdl::SlotPtr>> CMonitorMdl::allSlots() const
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    return {m_sessions.begin(), m_sessions.end()};
}

// ---- dispatch -----------------------------------------------------------------------------

int32_t CMonitorMdl::handleRequest(const RoutedMessage &msg)
{
    switch (msg.msg.code()) {
    case LOT_Request_StopPreviewByWnd:
        return HandleCloseVideoByWndNo(msg);
    case LOT_Request_StopPreview:
        return HandleCloseVideoByCamera(msg);
    case LOT_Request_StopDevicePreview:
        return HandleCloseVideoByDevID(msg);
    case LOT_Request_Capture:
        return HandleCapture(msg);
    default: {
        int32_t result = -1;
        // `result` counts only when the recording handler knew the code; an unknown request gives
        // -1.
        return handleRecordingRequest(msg, result) ? result : -1;
    }
    }
}

int32_t CMonitorMdl::handleNotify(const RoutedMessage &msg)
{
    switch (msg.msg.code()) {
    case LOT_Request_StartPreview:
        HandleOpenVideo(msg);
        break;
    case LOT_Request_MonitorDeviceRemoved:
        HandleDeviceRemoved(msg);
        break;
    case LOT_Request_OpenSound:
        HandleSound(msg, true);
        break;
    case LOT_Request_CloseSound:
        HandleSound(msg, false);
        break;
    default:
        handleRecordingNotify(msg);
        break;
    }
    return 0;
}

int32_t CMonitorMdl::handleReply(const RoutedMessage &reply, const RoutedMessage &)
{
    RoutedMessage stored;
    // Takes back the request that startLoginDetour stored under this number. Without one there is
    // nothing to resume.
    if (takeSession(reply.msg.w[LogicMessage::W_Session], stored) != 0)
        return -1;
    if (reply.msg.code() == LOT_Request_LoginDevice)
        HandleLoginReply(reply, stored);
    return 0;
}

void CMonitorMdl::reply(const RoutedMessage &request, int32_t result)
{
    RoutedMessage answer;
    makeReply(request, answer, result);
    sendMessage(answer);
}

void CMonitorMdl::postVideoState(const RoutedMessage &request, int32_t result)
{
    RoutedMessage note;
    note.msg.setCode(LOT_Notify_VideoState);
    note.msg.setKind(LogicKind_OneWay);
    const LiveOpenRequest open = LiveOpenRequest::from(request.msg);
    VideoStateNote{result, open.stream, open.window, open.channel, open.deviceId}.packInto(note.msg);
    note.source = Route_Monitor;
    note.target = Route_Application;
    sendMessage(note);
}

void CMonitorMdl::startLoginDetour(const RoutedMessage &msg)
{
    RoutedMessage login = msg;
    login.msg.setCode(LOT_Request_LoginDevice);
    login.msg.setKind(LogicKind_Request);
    // The original request is stored, not the copy, so its code still tells HandleLoginReply what
    // to resume. The number travels in this word and is looked up again when the reply arrives.
    login.msg.w[LogicMessage::W_Session] = storeSession(msg);
    login.source = Route_Monitor;
    login.target = Route_LoginDevice;
    sendMessage(login);
}

// ---- open ---------------------------------------------------------------------------------

void CMonitorMdl::HandleOpenVideo(const RoutedMessage &msg)
{
    qCDebug(lcKvLive) << "CMonitorMdl::HandleOpenVideo() before";
    const uint32_t deviceId = uint32_t(deviceOf(msg));
    const int32_t channel = channelOf(msg);
    const LiveOpenRequest open = LiveOpenRequest::from(msg.msg);
    const int32_t stream = open.stream;
    const int32_t window = open.window;
    CDataCenter *data = CDataCenter::instance();
    if (!data || !data->getDeviceById(deviceId)) {
        postVideoState(msg, -1); // an open that cannot start still reports its failure
        qCDebug(lcKvLive) << "CMonitorMdl::HandleOpenVideo() after";
        return;
    }
    // Idle leads to a log-in and Online goes on to the open; with any other status the request
    // fails at once and is not kept for later.
    const DeviceLinkStatus status = CDeviceRuntimeState::instance()->deviceStatus(deviceId);
    if (status == Idle) {
        startLoginDetour(msg); // the open runs again when the log-in answers
        qCDebug(lcKvLive) << "CMonitorMdl::HandleOpenVideo() after";
        return;
    }
    if (status != Online) {
        postVideoState(msg, -1);
        qCDebug(lcKvLive) << "CMonitorMdl::HandleOpenVideo() after";
        return;
    }

    // Only this session's mutex is held while the device is asked: the table, the schedule
    // pass over other sessions and every question from other threads go on meanwhile.
    SessionUse session = useOrMakeSession(deviceId, channel, window);
    // Suppose the session shows stream 0 in window 2. The same request again only sets the display
    // handle, a request for stream 1 in window 2 calls OpenVideo on this same session, and one for
    // window 3 replaces the session below.
    if (session->streamHandle() != 0 && session->streamType() == stream && session->windowNumber() == window) {
        session->setDisplayWnd(msg.msg.windowHandle);
        postVideoState(msg, 0);
        qCDebug(lcKvLive) << "CMonitorMdl::HandleOpenVideo() Mid after";
        return;
    }
    if (session->windowNumber() != window) {
        // The session reports its own window number; a channel moved to another window gets a
        // session of that window, once the old one's files are finished.
        finishSessionFiles(*session);
        // Only the session is replaced. The slot stays in the table and locked, so threads waiting
        // for it find the new session.
        session.slot().session = std::make_unique<CRealSession>(deviceId, channel, window);
    }
    session->setStreamType(stream);
    session->setDecodeOption(open.tour != 0);
    qCDebug(lcKvLive) << "pRealsession->OpenVideo()";
    const bool opened = session->OpenVideo(msg.msg.windowHandle, window);
    // After a failed open the channel's video state is not touched, and the session stays in the
    // table for the next request to use.
    if (opened)
        CDeviceRuntimeState::instance()->setChannelVideoState(deviceId, channel, 1, stream);
    postVideoState(msg, opened ? 0 : -1);
    qCDebug(lcKvLive) << "CMonitorMdl::HandleOpenVideo() after";
}

// ---- close --------------------------------------------------------------------------------

int32_t CMonitorMdl::HandleCloseVideoByWndNo(const RoutedMessage &msg)
{
    qCDebug(lcKvLive) << "CMonitorMdl::HandleCloseVideoByWndNo() before";
    int32_t result = -1;
    const uint32_t deviceId = uint32_t(deviceOf(msg));
    const int32_t channel = channelOf(msg);
    CDataCenter *data = CDataCenter::instance();
    if (data && data->getDeviceById(deviceId)) {
        bool closed = false;
        // The use lives only inside this block, so the slot is unlocked and the kept state
        // forgotten before the reply goes out. With no session for the channel the result stays -1
        // and no reply is sent from here.
        if (SessionUse session = retireSession(sessionKey(deviceId, channel))) {
            finishSessionFiles(*session);
            session->CloseVideo();
            session.slot().session.reset();
            closed = true;
        }
        if (closed) {
            CDeviceRuntimeState::instance()->setChannelVideoState(deviceId, channel, 0, 0);
            result = 0;
            reply(msg, 0);
        }
    }
    qCDebug(lcKvLive) << "CMonitorMdl::HandleCloseVideoByWndNo() after";
    return result;
}

int32_t CMonitorMdl::HandleCloseVideoByCamera(const RoutedMessage &msg)
{
    qCDebug(lcKvLive) << "CMonitorMdl::HandleCloseVideoByCamera() before";
    int32_t result = -1;
    const uint32_t deviceId = uint32_t(deviceOf(msg));
    const int32_t channel = channelOf(msg);
    CDataCenter *data = CDataCenter::instance();
    if (data && data->getDeviceById(deviceId)) {
        bool removed = false;
        bool wasOpen = false;
        if (SessionUse session = retireSession(sessionKey(deviceId, channel))) {
            // A session whose display window is -1 is removed and answered with 0 as well, but the
            // channel's video state is then left as it is.
            if (session->displayWindow() != -1) {
                finishSessionFiles(*session);
                session->CloseVideo();
                wasOpen = true;
            }
            session.slot().session.reset();
            removed = true;
        }
        if (removed) {
            if (wasOpen)
                CDeviceRuntimeState::instance()->setChannelVideoState(deviceId, channel, 0, 0);
            result = 0;
            reply(msg, 0);
        }
    }
    qCDebug(lcKvLive) << "CMonitorMdl::HandleCloseVideoByCamera() after";
    return result;
}

std::vector<CMonitorMdl::SessionUse> CMonitorMdl::takeOpenSessions(uint32_t deviceId)
{
    std::vector<SessionUse> taken;
    for (const auto &entry : allSlots()) {
        bool ofDevice = false;
        {
            // The device id is read under the slot's lock, so the pass waits for each busy
            // session, even one of another device. The block ends before retireSession, which
            // locks the same mutex again.
            std::lock_guard<std::mutex> lock(entry.second->lock);
            const CRealSession *s = entry.second->session.get();
            ofDevice = !entry.second->retired && s && s->deviceId() == deviceId && s->streamHandle() != 0;
        }
        if (!ofDevice)
            continue;
        SessionUse session = retireSession(entry.first);
        // The slot was unlocked between the check and the retiring, so another thread may have
        // closed the session or taken the entry out meanwhile.
        if (!session)
            continue;
        finishSessionFiles(*session);
        session->CloseVideo();
        // Moving the use keeps the slot locked and the session object alive, so the caller can
        // still read the channel and window number after the video is closed.
        taken.push_back(std::move(session));
    }
    return taken;
}

int32_t CMonitorMdl::HandleCloseVideoByDevID(const RoutedMessage &msg)
{
    qCDebug(lcKvLive) << "CMonitorMdl::HandleCloseVideoByDevID() before";
    const uint32_t deviceId = uint32_t(deviceOf(msg));
    // The returned uses live until the loop ends: the sessions stay locked during the
    // notifications and are released before the reply.
    for (const SessionUse &session : takeOpenSessions(deviceId)) {
        // qCDebug evaluates its arguments only while the category is enabled, so the count covers
        // just the closes that were logged.
        qCDebug(lcKvLive) << "close channel " << ++g_closedChannels;
        CDeviceRuntimeState::instance()->setChannelVideoState(deviceId, session->channel(), 0, 0);
        CClientCenter *center = CClientCenter::instance();
        center->notifyClient(ClientEvent_LivePlay, LivePlayEvent_Closed, int32_t(deviceId), session->channel(),
                             session->windowNumber(), 0, 0, 0);
        center->notifyClient(ClientEvent_Media, MediaEvent_LiveClosed, int32_t(deviceId), session->channel(),
                             session->windowNumber(), 0, 0, 0);
    }
    // Sent with 0 even when the device had no open session.
    reply(msg, 0);
    qCDebug(lcKvLive) << "CMonitorMdl::HandleCloseVideoByDevID() after";
    return 0;
}

void CMonitorMdl::HandleDeviceRemoved(const RoutedMessage &msg)
{
    // The returned uses are dropped at once, which unlocks the slots and forgets their kept state.
    // Unlike HandleCloseVideoByDevID, this sends no client events and no reply.
    takeOpenSessions(uint32_t(msg.msg.deviceId()));
}

// ---- snapshot, sound, log-in -------------------------------------------------------------

int32_t CMonitorMdl::HandleCapture(const RoutedMessage &msg)
{
    const uint32_t deviceId = uint32_t(deviceOf(msg));
    if (CDeviceRuntimeState::instance()->deviceStatus(deviceId) != Online) {
        startLoginDetour(msg); // the snapshot is taken when the log-in answers
        return 0;
    }
    {
        std::lock_guard<std::mutex> lock(m_snapshotMutex);
        // Once the stop flag is set nothing is queued and no thread is started, so none can appear
        // after stopSnapshotThread has joined.
        if (m_snapshotStop)
            return 0;
        // Returning 0 after this means the snapshot is queued, not that it was taken.
        m_snapshots.push_back(msg);
        // The thread starts with the first snapshot and is then kept; checking and starting under
        // the mutex prevents a second one.
        if (!m_snapshotThread.joinable())
            m_snapshotThread = std::thread([this] { snapshotLoop(); });
    }
    m_snapshotWake.notify_one();
    return 0;
}

void CMonitorMdl::snapshotLoop()
{
    for (;;) {
        RoutedMessage msg;
        {
            std::unique_lock<std::mutex> lock(m_snapshotMutex);
            // The condition is tested before sleeping, so a wake-up sent while the thread was busy
            // with a snapshot is not lost.
            m_snapshotWake.wait(lock, [this] { return m_snapshotStop || !m_snapshots.empty(); });
            // Stopping wins over snapshots still in the queue.
            if (m_snapshotStop)
                return;
            msg = m_snapshots.front();
            m_snapshots.pop_front();
        }
        takeSnapshot(msg);
    }
}

void CMonitorMdl::stopSnapshotThread()
{
    {
        std::lock_guard<std::mutex> lock(m_snapshotMutex);
        // Set under the mutex: otherwise the thread could test the old value and fall asleep just
        // after the wake-up, and the join would never return.
        m_snapshotStop = true;
        m_snapshots.clear();
    }
    m_snapshotWake.notify_all();
    if (m_snapshotThread.joinable())
        m_snapshotThread.join();
}

void CMonitorMdl::takeSnapshot(const RoutedMessage &msg)
{
    const uint32_t deviceId = uint32_t(deviceOf(msg));
    const int32_t channel = channelOf(msg);
    const QString key = sessionKey(deviceId, channel);
    std::string path = msg.msg.text(56, LogicMessage::ByteSize - 56);
    // A name of the caller's is written as given. The default one has steps of a millisecond:
    // a second snapshot in the same one gets that name numbered, never the first one's file,
    // and the answer names the file made.
    const bool named = CaptureRequest::from(msg.msg).named != 0;
    RoutedMessage answer = msg;
    if (!named) {
        const QFileInfo wanted(QString::fromStdString(path));
        makePath(wanted.path());
        path = QFile::encodeName(createNewFile(wanted.path(), wanted.fileName())).toStdString();
        answer.msg.setText(56, path.c_str(), LogicMessage::ByteSize - 56);
    }
    int32_t result = -1;
    // An empty path leaves the result at -1 without opening a session.
    if (!path.empty()) {
        SessionUse session = useOrMakeSession(deviceId, channel, CDecodeChannelManager::SparePort);
        // A session without a stream, such as one left by a failed open, also counts as not open,
        // so it too is removed after the snapshot.
        const bool wasOpen = session->streamHandle() != 0;
        if (!wasOpen) {
            session->OpenVideo(0, CDecodeChannelManager::SparePort);
            // Wait (bounded) for the first picture instead of a fixed pause.
            const auto spare = CDecodeChannelManager::instance()->channelOfWindow(CDecodeChannelManager::SparePort);
            int32_t w = 0, h = 0;
            // With the default of 2000 ms this makes at most 100 sleeps of 20 ms. Without a spare
            // channel the full time passes, and with a limit of 0 the capture is tried at once.
            for (int waited = 0; waited < g_snapshotWaitMs.load() && !(spare && spare->GetPictureSize(0, &w, &h));
                 waited += 20)
                QThread::msleep(20);
        }
        result = session->Capture(path.c_str()) ? 0 : -1;
        if (!wasOpen) {
            // The session was opened for the snapshot alone: it goes again, out of the table
            // before this thread lets go of it, so a request for the channel that waited
            // meanwhile makes a session of its own.
            {
                std::lock_guard<std::mutex> lock(m_sessionMutex);
                // A close may already have taken this slot out of the table, and another request
                // may have put a new one under the same key. Comparing the slots keeps that newer
                // entry in place.
                const auto it = m_sessions.find(key);
                if (it != m_sessions.end() && it->second.get() == &session.slot())
                    m_sessions.erase(it);
            }
            // Set while the slot is still locked, so a thread waiting in useOrMakeSession sees it
            // as soon as it gets the lock and goes round again.
            session.slot().retired = true;
            session.markRetiring();
            session->CloseVideo();
            session.slot().session.reset();
        }
    }
    // A file under a name the caller gave is left alone, even after a failure.
    if (result != 0 && !named && !path.empty())
        ::unlink(path.c_str()); // the empty file made for it
    // Only a successful snapshot under the default name is answered here; the answer carries the
    // path set above.
    if (result == 0 && !named)
        reply(answer, 0);
}

void CMonitorMdl::HandleSound(const RoutedMessage &msg, bool on)
{
    SessionUse session = useSession(msg);
    // Without a session there is nothing to switch, and no note is posted either.
    if (!session)
        return;
    on ? session->OpenSound() : session->CloseSound();
    postChannelNote(LOT_Notify_SoundSwitched, deviceOf(msg), channelOf(msg), on ? 1 : 0, -1);
}

void CMonitorMdl::HandleLoginReply(const RoutedMessage &reply, const RoutedMessage &stored)
{
    // This note goes out for each log-in reply taken up, whatever its result and whichever request
    // was waiting.
    RoutedMessage note;
    note.msg.setCode(LOT_Notify_DeviceLink);
    note.msg.setKind(LogicKind_OneWay);
    LiveLinkNote{deviceOf(stored)}.packInto(note.msg);
    note.source = Route_Monitor;
    note.target = Route_Application;
    sendMessage(note);

    // The log-in model answers 0 or 1 for a device already online and 100 for one it has just
    // logged in; what counts is that the device is online now.
    const int32_t result = reply.msg.result();
    // A result of 100 is not enough by itself: if the device has dropped out again by now, the
    // log-in counts as failed.
    const bool loggedIn = (result == 0 || result == 1 || result == 100)
                          && CDeviceRuntimeState::instance()->deviceStatus(uint32_t(deviceOf(stored))) == Online;
    // HandleCapture starts a log-in for a device that is not online, so calling it after a failed
    // one could repeat the detour without end. A snapshot whose log-in failed is dropped here.
    if (stored.msg.code() == LOT_Request_Capture && loggedIn) {
        HandleCapture(stored);
    } else if (stored.msg.code() == LOT_Request_StartPreview) {
        // The window was asked to show video: show it now that the device is logged in, or
        // report that it cannot be shown.
        if (loggedIn)
            HandleOpenVideo(stored);
        else
            postVideoState(stored, -1);
    }
}
