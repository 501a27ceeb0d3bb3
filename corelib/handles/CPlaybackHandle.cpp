/*
 * Drives playback per window and tracks downloads by handle. A window's state sits in its CWndInfo
 * under the window lock, the session sits in CPlaybackCenter, and the play handle kept in the
 * window links the two. Device playback is steered by posted messages whose outcome comes back
 * through onReply and onNotify, while local files act directly on the window's decode channel. The
 * end of a file arrives in Slot_FileEnd for local files and in onProgress for device files, and
 * either one starts the next file or stops. State must be stored before a request is posted,
 * because replies are matched against it.
 */
#include "CPlaybackHandle.h"

#include <QDateTime>
#include <QMutexLocker>

#include <chrono>
#include <cstring>

#include "CAppThread.h"
#include "CClientCenter.h"
#include "CDecodeChannelManager.h"
#include "CPlaybackCenter.h"
#include "CPlaybackSession.h"
#include "CPumpDispatch.h"
#include "CStorageManager.h"
#include "CWndInfo.h"
#include "IPlaybackListener.h"
#include "PathUtils.h"
#include "PlaybackErrorText.h"
#include "PlaybackMessages.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {

// TextWord counts 32-bit words, so times 4 gives the byte offset. The two text fields lie back to
// back, 256 bytes each; DisplayRegion reuses their starts for its two corner points.
constexpr int kFirstText = LogicMessage::TextWord * 4;
constexpr int kSecondText = kFirstText + 256;
constexpr int kTextRoom = 256;

// Atomic, so instance() and existing() can read it without the mutex; the mutex only serialises
// creation and deletion.
std::atomic<CPlaybackHandle *> g_instance{nullptr};
std::mutex g_instanceMutex;

LogicMessage request(int32_t code, int32_t kind = LogicKind_Request)
{
    LogicMessage msg;
    msg.setCode(code);
    msg.setKind(kind);
    return msg;
}

CWndInfo *playWnd(int32_t window)
{
    return CClientCenter::instance()->playWndByIndex(window);
}

std::shared_ptr<CDecodeChannel> channelOf(int32_t window)
{
    return CDecodeChannelManager::instance()->channelOfWindow(window);
}

// A snapshot of what a play window shows, taken under the window lock.
struct WndView
{
    bool exists = false;
    int32_t kind = 0;
    int32_t state = 0;
    int32_t handle = 0;
    int32_t deviceId = 0;
    int32_t channel = 0;
    int32_t speed = CWndInfo::NormalSpeed;
    uintptr_t native = 0;
};

// Pause and changeSpeed call this while they already hold the window lock, so that lock has to be
// a recursive one. A missing window gives the defaults with exists false, and callers test that
// instead of a pointer.
WndView viewOf(int32_t window)
{
    WndView v;
    QMutexLocker lock(&CClientCenter::instance()->windowLock());
    CWndInfo *wnd = playWnd(window);
    if (!wnd)
        return v;
    v.exists = true;
    v.kind = wnd->PlayKind();
    v.state = wnd->PlayState();
    v.handle = wnd->PlayHandle();
    v.deviceId = wnd->DeviceID();
    v.channel = wnd->Channel();
    v.speed = wnd->Speed();
    v.native = wnd->Handle();
    return v;
}

// A window that shows anything other than a device or file playback counts as not playing, so stop
// and the playback controls leave it alone.
bool playing(const WndView &v)
{
    return v.exists && (v.kind == WndKind_DevicePlayback || v.kind == WndKind_FilePlayback);
}

void resetWnd(int32_t window)
{
    QMutexLocker lock(&CClientCenter::instance()->windowLock());
    if (CWndInfo *wnd = playWnd(window))
        wnd->reset();
}

// The begin time that a local motion recording's name carries: "yyyyMMddhhmmss" after the
// last separator, as local time; 0 when the name has none.
int64_t beginOfName(const QByteArray &path)
{
    // The later of the two separators wins: for "a/b\name" the indexes are 1 and 3, and the text
    // after 3 is read. With neither separator both searches give -1, so slash + 1 is 0 and reading
    // starts at the first character.
    const int slash = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    const QString stamp = QString::fromUtf8(path.mid(slash + 1, 14));
    const QDateTime when = QDateTime::fromString(stamp, QStringLiteral("yyyyMMddhhmmss"));
    return when.isValid() ? when.toSecsSinceEpoch() : 0;
}

} // namespace

CPlaybackHandle *CPlaybackHandle::instance()
{
    CPlaybackHandle *handle = g_instance.load();
    if (handle)
        return handle;
    // Two threads can both have seen null above, so the pointer is tested again under the mutex
    // and only the first of them creates the handle.
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance.load())
        g_instance = new CPlaybackHandle;
    return g_instance.load();
}

CPlaybackHandle *CPlaybackHandle::existing()
{
    return g_instance.load();
}

// The pointer is cleared before the destructor runs, so existing() already returns null during
// teardown. The mutex stays held until the destructor ends, so nothing the destructor calls or
// waits for may call instance().
void CPlaybackHandle::UnInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    delete g_instance.exchange(nullptr);
}

CPlaybackHandle::CPlaybackHandle()
{
    // File ends are handled on the handle's own thread, queued from the player's thread.
    m_receiver = new QObject;
    m_receiver->moveToThread(&m_thread);
    // The receiver is the connection's context object, and its thread decides where the lambda
    // runs. It has to be moved to m_thread for file ends to be handled there.
    connect(
        this, &CPlaybackHandle::Sig_FileEnd, m_receiver, [this](int window) { Slot_FileEnd(window); },
        Qt::QueuedConnection);
    m_thread.setObjectName(QStringLiteral("PlaybackHandle"));
    m_thread.start();
    m_positionThread = std::thread([this] { positionLoop(); });
}

// Both threads are ended before any window is stopped, so no position pass or file end can run
// alongside the final stops. The receiver is deleted only after its thread has finished, and file
// ends still queued for it are dropped with it.
CPlaybackHandle::~CPlaybackHandle()
{
    {
        // The flag is set under the mutex that positionLoop holds while it tests the flag and goes
        // to sleep. Otherwise the wake could fall between the test and the sleep, and the join
        // would last until the period runs out.
        std::lock_guard<std::mutex> lock(m_positionMutex);
        m_stop = true;
    }
    m_positionWake.notify_all();
    if (m_positionThread.joinable())
        m_positionThread.join();
    m_thread.quit();
    m_thread.wait();
    delete m_receiver;
    // The list is copied so that StopPlayback, which notifies the client, runs without
    // m_localMutex held.
    std::vector<int32_t> local;
    {
        QMutexLocker lock(&m_localMutex);
        local = m_localWindows;
    }
    for (int32_t window : local)
        StopPlayback(window);
}

void CPlaybackHandle::addPlaying(int32_t window)
{
    QMutexLocker lock(&m_playingMutex);
    m_playing.insert(window);
}

void CPlaybackHandle::removePlaying(int32_t window)
{
    QMutexLocker lock(&m_playingMutex);
    m_playing.erase(window);
}

// Start and end of a playback share one event code. The stopped argument tells them apart, 0 for
// started and 1 for stopped, and device is 1 for a device playback and 0 for a local file.
void CPlaybackHandle::raisePlayState(int32_t deviceId, int32_t channel, int32_t stopped, int32_t window, int32_t device)
{
    CClientCenter::instance()->notifyClient(ClientEvent_Media, MediaEvent_PlaybackStarted, deviceId, channel, stopped,
                                            0, window, device);
}

// ---- playback of a file list ----------------------------------------------------------------

bool CPlaybackHandle::PlayDeviceFiles(const std::shared_ptr<PlaybackSession> &session)
{
    // Has to come before setSession. The stop looks up the window's old session by handle, and a
    // new session stored under the same handle would lend it the wrong channel and device.
    StopPlayback(session->window);
    // Covers an empty list as well, since index 0 is not below a count of 0. The window's former
    // playback has already been stopped by then.
    if (session->currentIndex.load() >= session->fileCount())
        return false;
    CPlaybackCenter::instance()->setSession(session->handle, session);
    {
        // The window gets its handle and kind before the start request is posted. onStartFailed
        // and onProgress compare the handle in the window with the one in the message and would
        // ignore a window not yet marked.
        QMutexLocker lock(&CClientCenter::instance()->windowLock());
        CWndInfo *wnd = playWnd(session->window);
        if (!wnd)
            return false;
        wnd->setDeviceID(session->deviceId);
        wnd->setChannel(session->channel);
        wnd->setPlayHandle(session->handle);
        wnd->setPlayKind(WndKind_DevicePlayback);
        wnd->setPlayState(WndPlay_Playing);
    }
    addPlaying(session->window);
    LogicMessage msg = request(LOT_Request_PlayRecord);
    PlaybackStart{session->handle, PlaybackMode_File}.packInto(msg);
    CAppThread::post(msg);
    raisePlayState(session->deviceId, session->channel, 0, session->window, 1);
    return true;
}

// With stopFirst this begins a new playback: it waits for the old one to stop, stores the session
// and seeks to the requested start time. Without it, Slot_FileEnd continues a session that is
// already stored, and the file plays from its beginning.
bool CPlaybackHandle::PlayLocalFiles(const std::shared_ptr<PlaybackSession> &session, bool stopFirst)
{
    const int32_t window = session->window;
    if (session->files.empty() || !playWnd(window))
        return false;
    if (stopFirst) {
        // Permits left by earlier stops and replies would satisfy the wait below at once, before
        // this stop has taken effect. An idle window or a local playback releases its permit
        // inside StopPlayback, so only a device playback really waits.
        drainSemaphore(m_stopDone);
        StopPlayback(window);
        // A device playback's stop is acknowledged by the model's reply; the wait is bounded so
        // a model that never answers cannot hold the caller.
        m_stopDone.tryAcquire(1, StopWaitMs);
        CPlaybackCenter::instance()->setSession(session->handle, session);
    } else {
        StopPlayback(window);
    }
    const int32_t index = session->currentIndex.load();
    if (index < 0 || index >= session->fileCount())
        return false;
    const RecordFileRow &file = session->files[size_t(index)];
    std::shared_ptr<CDecodeChannel> channel = channelOf(window);
    if (!channel || !channel->openFile(0, session->provider, file.path.constData())) {
        raiseLocalFileFailed(session, file.path);
        return false;
    }
    if (stopFirst) {
        const int64_t start = session->startTime;
        // The requested time counts only when it lies strictly inside the first file. With a file
        // from 1000 to 2000 and a start of 1300, the fraction is 300 / 1000 = 0.3 of the file.
        if (index == 0 && start > 0 && start > int64_t(file.startTime) && start < int64_t(file.endTime)) {
            channel->SetPlayPos(0, float(double(start - file.startTime) / double(file.endTime - file.startTime)));
        } else if (file.type == RecordFile_Motion) {
            // For a motion recording whose row does not contain the start time, the begin time is
            // taken from the file name and storage is asked for the span recorded around it. A
            // span of 1000 to 1400 and a start of 1100 give 0.25. The test spanEnd > spanBegin
            // also keeps the division from having a zero divisor.
            int64_t spanBegin = 0, spanEnd = 0;
            const int64_t begin = beginOfName(file.path);
            if (begin > 0
                && CStorageManager::instance()->findRecordSpan(session->deviceId, session->channel, begin, spanBegin,
                                                               spanEnd)
                && spanBegin < start && spanEnd > spanBegin)
                channel->SetPlayPos(0, float(double(start - spanBegin) / double(spanEnd - spanBegin)));
        }
    }
    const WndView view = viewOf(window);
    channel->setWnd(view.native);
    // The file is already open here, so a failed start has to close it again before the failure is
    // reported.
    if (!channel->StartPreview(0)) {
        channel->closeFile(0);
        raiseLocalFileFailed(session, file.path);
        return false;
    }
    channel->SetFileEndCallBack(0, &CPlaybackHandle::onFileEnd, this);
    {
        // The window is marked as playing only now, after open and start have both worked, so a
        // failed file leaves it as the stop above left it. It is looked up again because it may
        // have gone while the lock was free.
        QMutexLocker lock(&CClientCenter::instance()->windowLock());
        if (CWndInfo *wnd = playWnd(window)) {
            wnd->setSoundOn(true);
            wnd->setPlayKind(WndKind_FilePlayback);
            wnd->setPlayHandle(session->handle);
            wnd->setPlayState(WndPlay_Playing);
            wnd->setDeviceID(session->deviceId);
            wnd->setChannel(session->channel);
        }
    }
    {
        QMutexLocker lock(&m_localMutex);
        // A window is listed once however many files play in it, so the destructor stops it once.
        if (std::find(m_localWindows.begin(), m_localWindows.end(), window) == m_localWindows.end())
            m_localWindows.push_back(window);
    }
    addPlaying(window);
    raisePlayState(session->deviceId, session->channel, 0, window, 0);
    return true;
}

void CPlaybackHandle::raiseLocalFileFailed(const std::shared_ptr<PlaybackSession> &session, const QByteArray &path)
{
    // A file the player cannot open (missing, empty, a cut header, not a video) ends the
    // playback as a failed start does: stopped, and the client told which file.
    raisePlayState(session->deviceId, session->channel, 1, session->window, 0);
    // The path travels as a bare address in an integer argument. It points into the session's file
    // row, so the session must stay alive during the call.
    CClientCenter::instance()->notifyClient(ClientEvent_MessageText, MessageTextEvent_PlaybackError, session->window, 0,
                                            LocalFileFailed, reinterpret_cast<intptr_t>(path.constData()), 0, 0);
}

// Called by the player, so it only emits the signal and leaves the work to the handle's thread:
// the handler closes the very channel that is reporting. The user value is the this pointer given
// to SetFileEndCallBack, and the port is used as the window number from here on.
void CPlaybackHandle::onFileEnd(int32_t port, void *user)
{
    if (user)
        emit static_cast<CPlaybackHandle *>(user)->Sig_FileEnd(port);
}

void CPlaybackHandle::Slot_FileEnd(int window)
{
    const WndView view = viewOf(window);
    // A file end can be handled after its window was stopped or removed. A missing window or a
    // kind of 0 yields no session, and then no next file is started.
    std::shared_ptr<PlaybackSession> session = view.exists && view.kind != 0
                                                   ? CPlaybackCenter::instance()->findSession(view.handle)
                                                   : nullptr;
    if (session) {
        // Position -1 with time 0 tells the caller that a file has ended; it is sent for every
        // file of the list, not just the last.
        if (session->callback)
            session->callback(window, -1, 0, session->user);
        // Holds the index after the increment. With three files, the end of file 1 gives 2 and
        // starts the last one; the end of file 2 gives 3 and stops the playback.
        const int32_t next = ++session->currentIndex;
        if (next >= session->fileCount()) {
            StopPlayback(window);
        } else {
            // Taken from the snapshot made before the stop, because StopPlayback resets the
            // window.
            const int32_t speed = view.speed;
            StopPlayback(window);
            PlayLocalFiles(session, false);
            // The newly opened file starts at normal speed, so the old speed is reached again by
            // repeating the steps. 8192 takes three doublings from 1024 (2048, 4096, 8192) and 256
            // takes two halvings. Going through Fast and Slow changes the decode channel along
            // with the window's number.
            const int steps = speed == 2048 ? 1 : speed == 4096 ? 2 : speed == 8192 ? 3 : 0;
            const int slows = speed == 512 ? 1 : speed == 256 ? 2 : speed == 128 ? 3 : 0;
            for (int i = 0; i < steps; ++i)
                Fast(window);
            for (int i = 0; i < slows; ++i)
                Slow(window);
        }
    }
    QMutexLocker lock(&m_localMutex);
    m_localWindows.erase(std::remove(m_localWindows.begin(), m_localWindows.end(), window), m_localWindows.end());
}

// A local file is shut down here and releases m_stopDone itself. A device playback only has its
// stop posted, and the permit follows from onReply once the model has answered.
void CPlaybackHandle::StopPlayback(int32_t window)
{
    const WndView view = viewOf(window);
    if (!playing(view)) {
        // Nothing needs stopping, but PlayLocalFiles may be about to wait for this permit and
        // would otherwise sit out the full 5000 ms.
        m_stopDone.release();
        return;
    }
    std::shared_ptr<CDecodeChannel> channel = channelOf(window);
    if (view.kind == WndKind_DevicePlayback) {
        if (channel)
            removePlaying(window);
        StopDeviceFile(view.handle, true);
        // Uses the snapshot, since StopDeviceFile has already reset the window.
        raisePlayState(view.deviceId, view.channel, 1, window, 1);
        return;
    }
    if (channel) {
        channel->CloseSound(0);
        channel->StopPreview(0, 0);
        channel->closeFile(0);
        removePlaying(window);
    }
    resetWnd(window);
    raisePlayState(view.deviceId, view.channel, 1, window, 0);
    m_stopDone.release();
}

// A final stop ends the playback and resets the window. Any other stop is the change from one file
// of the list to the next, where the window keeps its handle and kind and a new start follows
// directly.
void CPlaybackHandle::StopDeviceFile(int32_t handle, bool finalStop)
{
    std::shared_ptr<PlaybackSession> session = CPlaybackCenter::instance()->findSession(handle);
    if (!session)
        return;
    const WndView view = viewOf(session->window);
    // The window may have moved on to another playback since this handle was in use; stopping then
    // would reset the wrong one.
    if (!view.exists || view.handle != handle)
        return;
    LogicMessage stop = request(LOT_Request_StopPlayRecord);
    PlaybackStop{handle, PlaybackMode_File, session->channel, finalStop ? 1 : 0, session->window, session->deviceId}
        .packInto(stop);
    CAppThread::post(stop);
    if (!finalStop) {
        // The start message carries only the handle and the mode, not a file, so the session has
        // to point at the next file before that message is posted.
        ++session->currentIndex;
        {
            QMutexLocker lock(&CClientCenter::instance()->windowLock());
            // The next device file begins at normal speed; unlike Slot_FileEnd, this path does not
            // restore the former one.
            if (CWndInfo *wnd = playWnd(session->window))
                wnd->setSpeed(CWndInfo::NormalSpeed);
        }
        LogicMessage next = request(LOT_Request_PlayRecord);
        PlaybackStart{handle, PlaybackMode_File}.packInto(next);
        CAppThread::post(next);
    } else {
        resetWnd(session->window);
    }
}

// ---- controls -------------------------------------------------------------------------------

bool CPlaybackHandle::Pause(int32_t window)
{
    // Works as a toggle: playing becomes paused, while paused or stepping becomes playing. A
    // window without a playback is no error and gives true.
    CClientCenter *center = CClientCenter::instance();
    WndView view;
    bool pause = false;
    bool fromStep = false;
    {
        // The lock spans both the reading of the state and the change of it, so two callers cannot
        // toggle a device playback from the same old state. Speed drops to normal whichever way
        // the toggle goes.
        QMutexLocker lock(&center->windowLock());
        view = viewOf(window);
        if (!playing(view))
            return true;
        CWndInfo *wnd = playWnd(window);
        wnd->setSpeed(CWndInfo::NormalSpeed);
        pause = view.state == WndPlay_Playing;
        fromStep = view.state == WndPlay_Stepping;
        if (view.kind == WndKind_DevicePlayback)
            wnd->setPlayState(pause ? WndPlay_Paused : WndPlay_Playing);
    }
    if (view.kind == WndKind_DevicePlayback) {
        LogicMessage msg = request(LOT_Request_PausePlay);
        PlaybackPause{view.handle, PlaybackMode_File, -1, pause ? 1 : 0, fromStep ? 1 : 0, window}.packInto(msg);
        CAppThread::post(msg);
        return true;
    }
    std::shared_ptr<CDecodeChannel> channel = channelOf(window);
    if (!channel)
        return true;
    if (fromStep)
        channel->Pause(0, false); // back to normal play
    else
        channel->Pause(0, pause);
    {
        // For a local file the state follows the call to the channel, which is made without the
        // window lock; the window is therefore looked up anew. The client event below is raised
        // for local files only, as the device branch has already returned.
        QMutexLocker lock(&center->windowLock());
        if (CWndInfo *wnd = playWnd(window))
            wnd->setPlayState(pause ? WndPlay_Paused : WndPlay_Playing);
    }
    center->notifyClient(ClientEvent_Media, MediaEvent_PlaybackPaused, view.deviceId, view.channel, pause ? 1 : 0, 0, 0,
                         0);
    return true;
}

bool CPlaybackHandle::Seek(int32_t window, int32_t position)
{
    const WndView view = viewOf(window);
    if (!playing(view))
        return true;
    if (view.kind == WndKind_DevicePlayback) {
        LogicMessage msg = request(LOT_Request_SeekPlay);
        PlaybackSeek{view.handle, PlaybackMode_File, -1, position, window}.packInto(msg);
        CAppThread::post(msg);
    } else if (std::shared_ptr<CDecodeChannel> channel = channelOf(window)) {
        // Positions are in thousandths of the whole, the scale positionPass reports in: 250
        // becomes 0.25 for the channel. A device playback receives the number unscaled.
        channel->SetPlayPos(0, float(position) / 1000.f);
    }
    return true;
}

bool CPlaybackHandle::NextFrame(int32_t window)
{
    return stepFrame(window, true);
}

bool CPlaybackHandle::PrevFrame(int32_t window)
{
    return stepFrame(window, false);
}

// One frame forward or back: a device playback asks the worker, a local file its decode channel.
bool CPlaybackHandle::stepFrame(int32_t window, bool forward)
{
    const WndView view = viewOf(window);
    if (!playing(view))
        return true;
    // Marks the window as stepping, which Pause later reads to resume normal play rather than to
    // pause. A device playback is marked before its request is posted, a local file only if the
    // channel really moved by a frame.
    auto stepping = [window] {
        QMutexLocker lock(&CClientCenter::instance()->windowLock());
        if (CWndInfo *wnd = playWnd(window))
            wnd->setPlayState(WndPlay_Stepping);
    };
    if (view.kind == WndKind_DevicePlayback) {
        stepping();
        LogicMessage msg = request(forward ? LOT_Request_NextFrame : LOT_Request_PrevFrame);
        PlaybackStep{0, PlaybackMode_File, view.handle, window}.packInto(msg);
        CAppThread::post(msg);
    } else if (std::shared_ptr<CDecodeChannel> channel = channelOf(window)) {
        if (forward ? channel->NextFrame(0) : channel->PrevFrame(0))
            stepping();
    }
    return true;
}

bool CPlaybackHandle::Fast(int32_t window)
{
    return changeSpeed(window, true);
}

bool CPlaybackHandle::Slow(int32_t window)
{
    return changeSpeed(window, false);
}

// Each call doubles or halves the speed between 128 and 8192, so 4096 becomes 8192 and one more
// faster step is refused with false. A paused window is refused too, and a decode channel is
// required even for a device playback, because the channel changes speed together with the model.
bool CPlaybackHandle::changeSpeed(int32_t window, bool faster)
{
    std::shared_ptr<CDecodeChannel> channel = channelOf(window);
    int32_t speed = 0;
    WndView view;
    {
        QMutexLocker lock(&CClientCenter::instance()->windowLock());
        view = viewOf(window);
        if (!playing(view) || view.state == WndPlay_Paused || !channel)
            return false;
        if ((faster && view.speed >= MaxSpeed) || (!faster && view.speed <= MinSpeed))
            return false;
        speed = faster ? view.speed * 2 : view.speed / 2;
        // No null test is needed: the view was read under this same lock and showed that the
        // window exists.
        playWnd(window)->setSpeed(speed);
    }
    const bool device = view.kind == WndKind_DevicePlayback;
    if (device) {
        LogicMessage msg = request(faster ? LOT_Request_PlayFaster : LOT_Request_PlaySlower);
        PlaybackStep{speed, PlaybackMode_File, view.handle, window}.packInto(msg);
        CAppThread::post(msg);
    }
    if (faster)
        channel->Fast(0);
    else
        channel->Slow(0);
    CClientCenter::instance()->notifyClient(ClientEvent_Media, MediaEvent_PlaybackSpeed, view.deviceId, view.channel,
                                            speed, 0, 0, device ? 1 : 0);
    return true;
}

void CPlaybackHandle::postSound(int32_t window, int32_t code)
{
    const WndView view = viewOf(window);
    LogicMessage msg = request(code, LogicKind_OneWay);
    PlaybackChannelRequest sound;
    sound.channel = view.channel;
    sound.deviceId = view.deviceId;
    // The open request also carries the window's play kind; the close request leaves that value at
    // its default.
    if (code == LOT_Request_PlayOpenSound)
        sound.value1 = view.kind;
    sound.packInto(msg);
    CAppThread::post(msg);
}

bool CPlaybackHandle::OpenSound(int32_t window)
{
    const WndView view = viewOf(window);
    // Sound can be switched only while the window is in the playing state, so a paused or stepping
    // window gives false. Whatever is not a file playback goes to the model by device and channel.
    if (!view.exists || view.state != WndPlay_Playing)
        return false;
    if (view.kind == WndKind_FilePlayback) {
        std::shared_ptr<CDecodeChannel> channel = channelOf(window);
        return channel && channel->OpenSound(0);
    }
    postSound(window, LOT_Request_PlayOpenSound);
    return true;
}

bool CPlaybackHandle::CloseSound(int32_t window)
{
    const WndView view = viewOf(window);
    if (!view.exists || view.state != WndPlay_Playing)
        return false;
    if (view.kind == WndKind_FilePlayback) {
        std::shared_ptr<CDecodeChannel> channel = channelOf(window);
        return channel && channel->CloseSound(0);
    }
    postSound(window, LOT_Request_PlayCloseSound);
    return true;
}

bool CPlaybackHandle::DisplayRegion(int32_t window, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                    int32_t ref1, int32_t ref2, bool enable)
{
    const WndView view = viewOf(window);
    // Only the existence of the window is checked, so a region can also be set while no playback
    // runs; the request then goes to the model with the native window handle.
    if (!view.exists)
        return false;
    if (view.kind == WndKind_FilePlayback) {
        std::shared_ptr<CDecodeChannel> channel = channelOf(window);
        if (!channel)
            return false;
        channel->SetDisplayRegion(0, QPoint(left, top), QPoint(right, bottom), ref1, ref2, enable);
        return true;
    }
    LogicMessage msg = request(LOT_Request_PlayDisplayRegion, LogicKind_OneWay);
    PlaybackChannelRequest{view.channel, ref1, ref2, enable ? 1 : 0, view.deviceId, 0}.packInto(msg);
    msg.windowHandle = view.native;
    // The corners are written as raw 32-bit pairs into the text fields: left and top at bytes 0
    // and 4 of the first, right and bottom at bytes 0 and 4 of the second. The receiver has to
    // read the same layout.
    const int32_t topLeft[2] = {left, top};
    const int32_t bottomRight[2] = {right, bottom};
    std::memcpy(msg.bytes() + kFirstText, topLeft, sizeof topLeft);
    std::memcpy(msg.bytes() + kSecondText, bottomRight, sizeof bottomRight);
    CAppThread::post(msg);
    return true;
}

bool CPlaybackHandle::GetVideoSize(int32_t window, int32_t *width, int32_t *height)
{
    const WndView view = viewOf(window);
    if (!view.exists || view.state == WndPlay_Idle)
        return false;
    // Without a decode channel the result is still true and width and height keep the caller's
    // values, so callers should set them beforehand.
    std::shared_ptr<CDecodeChannel> channel = channelOf(window);
    if (channel)
        channel->GetPictureSize(0, width, height);
    return true;
}

int32_t CPlaybackHandle::GetPlaybackStatus(int32_t window)
{
    const WndView view = viewOf(window);
    return view.exists ? view.state : 0;
}

// ---- downloads ------------------------------------------------------------------------------

int32_t CPlaybackHandle::StartDownloadFile(const std::shared_ptr<PlaybackSession> &session, const QByteArray &folder)
{
    // The fresh handle replaces the one in the caller's session, and the session is stored before
    // the start is posted. onProgress drops notifications whose handle it cannot find in the
    // store.
    session->handle = CPlaybackCenter::instance()->nextDownloadHandle();
    CPlaybackCenter::instance()->setSession(session->handle, session);
    LogicMessage msg = request(LOT_Request_PlayRecord);
    PlaybackStart{session->handle, PlaybackMode_DownloadFile}.packInto(msg);
    msg.setText(kFirstText, folder.constData(), kTextRoom);
    CAppThread::post(msg);
    return session->handle;
}

int32_t CPlaybackHandle::DownloadByTime(const TimeDownloadRecord &record, const QByteArray &folder,
                                        const QByteArray &fileName)
{
    // Works on a copy, so the caller's record keeps its own handle and the new one is known only
    // from the return value.
    TimeDownloadRecord stored = record;
    stored.handle = CPlaybackCenter::instance()->nextDownloadHandle();
    CPlaybackCenter::instance()->setTimeDownload(stored.handle, stored);
    LogicMessage msg = request(LOT_Request_PlayRecord);
    PlaybackStart{stored.handle, PlaybackMode_DownloadTime}.packInto(msg);
    msg.setText(kFirstText, folder.constData(), kTextRoom);
    msg.setText(kSecondText, fileName.constData(), kTextRoom);
    CAppThread::post(msg);
    return stored.handle;
}

bool CPlaybackHandle::StopDownloadFile(int32_t handle)
{
    // Only posts the stop, so true does not mean the download has ended. The stored session stays
    // until onReply sees the answer, and progress that arrives before then is still passed on.
    LogicMessage msg = request(LOT_Request_StopPlayRecord);
    PlaybackStop stop;
    stop.handle = handle;
    stop.mode = PlaybackMode_DownloadFile;
    stop.packInto(msg);
    CAppThread::post(msg);
    return true;
}

bool CPlaybackHandle::StopTimeDownload(int32_t handle)
{
    LogicMessage msg = request(LOT_Request_StopPlayRecord);
    PlaybackStop stop;
    stop.handle = handle;
    stop.mode = PlaybackMode_DownloadTime;
    stop.packInto(msg);
    CAppThread::post(msg);
    return true;
}

bool CPlaybackHandle::ConvertToAvi(const QString &source, const QString &target)
{
    // The UTF-8 copies are temporaries that last until the call returns, which keeps both pointers
    // valid for its duration.
    return CDecodeChannelManager::instance()->convertToAvi(source.toUtf8().constData(), target.toUtf8().constData(), 2,
                                                           nullptr, nullptr);
}

// ---- pump -----------------------------------------------------------------------------------

void CPlaybackHandle::onReply(const LogicMessage &req, const LogicMessage &reply)
{
    if (reply.code() == LOT_Request_SearchRecord && reply.result() < 0) {
        // A search the model could not start ends with one (1, 12) carrying the result.
        ClientEvent e;
        if (CPumpDispatch::eventFor(reply, e))
            CClientCenter::instance()->notifyClient(e.eventClass, e.code, e.value1, e.value2, e.value3, e.data,
                                                    e.value4, e.value5);
    }
    // Any nonzero result counts as a failed start, whereas a search above fails only below zero.
    if (reply.code() == LOT_Request_PlayRecord && reply.result() != 0)
        onStartFailed(req, reply);
    if (reply.code() == LOT_Request_StopPlayRecord) {
        // A finished download's records are no longer needed once the model has stopped it.
        const PlaybackStop stop = PlaybackStop::from(req);
        if (stop.mode == PlaybackMode_DownloadFile)
            CPlaybackCenter::instance()->dropSession(stop.handle);
        else if (stop.mode == PlaybackMode_DownloadTime)
            CPlaybackCenter::instance()->dropTimeDownload(stop.handle);
    }
    // Every reply adds a permit, whatever its request was, which is why PlayLocalFiles drains the
    // semaphore before its own stop.
    m_stopDone.release();
}

void CPlaybackHandle::onStartFailed(const LogicMessage &req, const LogicMessage &reply)
{
    // A playback that did not start leaves its window idle again, so the window does not look
    // as if it played; the reason reaches the client as a message text.
    const PlaybackStart start = PlaybackStart::from(req);
    const int32_t handle = start.handle;
    if (start.mode == PlaybackMode_File) {
        if (std::shared_ptr<PlaybackSession> session = CPlaybackCenter::instance()->findSession(handle)) {
            const WndView view = viewOf(session->window);
            // Only the window that still shows this very playback is reset. If the user has
            // started something else there meanwhile, the late failure must not disturb it, and
            // just the message text goes out.
            if (playing(view) && view.kind == WndKind_DevicePlayback && view.handle == handle) {
                removePlaying(session->window);
                resetWnd(session->window);
                raisePlayState(view.deviceId, view.channel, 1, session->window, 1);
            }
        }
    }
    // Kept in a named variable because the event passes its address; a temporary would be gone
    // before the call.
    const QByteArray text = playbackErrorText(reply).toUtf8();
    CClientCenter::instance()->notifyClient(ClientEvent_MessageText, MessageTextEvent_PlaybackError, handle, start.mode,
                                            reply.result(), reinterpret_cast<intptr_t>(text.constData()), 0, 0);
}

void CPlaybackHandle::onNotify(const LogicMessage &msg)
{
    if (msg.code() != LOT_Notify_Playback)
        return;
    const int32_t event = PlaybackNote::from(msg).event;
    if (event == PlaybackEvent_PlayPosition || event == PlaybackEvent_DownloadPosition)
        onProgress(msg);
}

void CPlaybackHandle::onProgress(const LogicMessage &msg)
{
    const PlaybackNote note = PlaybackNote::from(msg);
    const int32_t type = note.mode;
    const int32_t handle = note.handle;
    const int32_t progress = note.value;
    const int32_t deviceId = note.deviceId;
    const int32_t channel = note.channel;
    CClientCenter *center = CClientCenter::instance();
    CPlaybackCenter *store = CPlaybackCenter::instance();
    // Type 3 is a download by time and type 2 a download of a file, each with its own store.
    // Without a stored entry the notification is a late one and is dropped.
    if (type == 3 || type == 2) {
        if (type == 3 ? !store->findTimeDownload(handle) : !store->findSession(handle))
            return;
        // Progress runs to 1000, which means complete. The model is then told to stop, and its
        // reply makes onReply drop the stored entry.
        if (type == 2 && progress == 1000)
            StopDownloadFile(handle);
        // The file name and, 256 bytes further, the save path (each cut to 255 bytes).
        char texts[2 * kTextRoom] = {};
        const std::string fileName = msg.text(kFirstText, kTextRoom);
        const std::string savePath = msg.text(kSecondText, kTextRoom);
        // The zero-filled buffer supplies the terminators: at most bytes 0 to 254 and 256 to 510
        // are written, so 255 and 511 stay zero. The address handed to the client is that of a
        // local array and is good only during the call.
        std::memcpy(texts, fileName.data(), std::min<size_t>(fileName.size(), kTextRoom - 1));
        std::memcpy(texts + kTextRoom, savePath.data(), std::min<size_t>(savePath.size(), kTextRoom - 1));
        center->notifyClient(ClientEvent_Media, type == 3 ? MediaEvent_DownloadTimePos : MediaEvent_DownloadFilePos,
                             deviceId, channel, handle, reinterpret_cast<intptr_t>(texts), 0, progress);
        if (type == 3 && progress == 1000)
            StopTimeDownload(handle);
    } else if (type == 0) {
        std::shared_ptr<PlaybackSession> session = store->findSession(handle);
        if (!session || progress != 1000)
            return;
        const WndView view = viewOf(session->window);
        // The window may already belong to another playback, whose files must not be advanced by
        // this one's end.
        if (view.handle != handle)
            return;
        // With three files and index 1, 2 >= 3 is false and the next file starts; at index 2 the
        // stop is final.
        StopDeviceFile(handle, session->currentIndex.load() + 1 >= session->fileCount());
    }
}

// ---- position loop --------------------------------------------------------------------------

void CPlaybackHandle::positionPass()
{
    std::vector<int32_t> windows;
    {
        // The set is copied because StopPlayback, called further down, takes m_playingMutex again
        // through removePlaying and would block if it were still held.
        QMutexLocker lock(&m_playingMutex);
        windows.assign(m_playing.begin(), m_playing.end());
    }
    for (int32_t window : windows) {
        std::shared_ptr<CDecodeChannel> channel = channelOf(window);
        // The lookup uses the window number although sessions are stored by handle, so a
        // playback's callback is found only where its handle equals its window number.
        std::shared_ptr<PlaybackSession> session = CPlaybackCenter::instance()->findSession(window);
        const WndView view = viewOf(window);
        if (!channel || !session || !session->callback || !view.exists || session->files.empty())
            continue;
        // A window can be idle and still in the set, for example after onProgress has stopped the
        // last device file. The callback then hears -1 instead of a position.
        if (view.state == WndPlay_Idle) {
            session->callback(window, -1, 0, session->user);
            continue;
        }
        const int64_t time = channel->GetFrameTime(0);
        if (view.kind == WndKind_FilePlayback) {
            const int32_t position = int32_t(channel->GetPlayPos(0) * 1000);
            session->callback(window, position, time, session->user);
            const RecordFileRow &only = session->files.front();
            // A lone motion recording is stopped once the frame time reaches the end in its row,
            // without waiting for the end of the file.
            if (session->fileCount() == 1 && only.type == RecordFile_Motion && time >= int64_t(only.endTime))
                StopPlayback(window);
        } else {
            const RecordFileRow &first = session->files.front();
            const int64_t span = int64_t(first.endTime) - int64_t(first.startTime);
            // Multiplying before dividing keeps the thousandths: for a file from 1000 to 1500 and
            // a frame at 1100, 100 * 1000 / 500 is 200, while 100 / 500 would already be 0. A file
            // without length reports 0.
            const int32_t position = span > 0 ? int32_t((time - int64_t(first.startTime)) * 1000 / span) : 0;
            session->callback(window, position, time, session->user);
        }
    }
}

void CPlaybackHandle::positionLoop()
{
    std::unique_lock<std::mutex> lock(m_positionMutex);
    while (!m_stop.load()) {
        // The mutex is free during the pass, so the destructor can set the stop flag while
        // callbacks run. The period is counted from the end of a pass, and the first pass runs at
        // once.
        lock.unlock();
        positionPass();
        lock.lock();
        // The predicate ignores spurious wakes and ends the wait early when the handle is being
        // destroyed.
        m_positionWake.wait_for(lock, std::chrono::milliseconds(PositionPeriodMs), [this] { return m_stop.load(); });
    }
}
