#include "CMonitorMdl.h"

#include <QDebug>
#include <QThread>
#include <atomic>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CDecodeChannelManager.h"
#include "CDeviceRuntimeState.h"
#include "CRealSession.h"

namespace {

std::atomic<int> g_snapshotWaitMs {2000};
std::atomic<int> g_closedChannels {0};

// Command words are counted from 1 after code, kind, request id and result.
constexpr int word(int n) { return 3 + n; }

int32_t deviceOf(const RoutedMessage &m) { return m.msg.w[word(7)]; }
int32_t channelOf(const RoutedMessage &m) { return m.msg.w[word(1)]; }

} // namespace

CMonitorMdl::CMonitorMdl(CProcessBase *owner)
    : CProcessBase(owner, false)
{
}

CMonitorMdl::~CMonitorMdl()
{
    stopScheduleThread();
    stopAllRecord();
    // Sessions close their video as they are destroyed.
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    m_sessions.clear();
}

void CMonitorMdl::setSnapshotWaitMs(int ms)
{
    g_snapshotWaitMs = ms;
}

QString CMonitorMdl::sessionKey(uint32_t deviceId, int32_t channel)
{
    return QStringLiteral("%1:%2").arg(deviceId).arg(channel);
}

int CMonitorMdl::sessionCount() const
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    return int(m_sessions.size());
}

bool CMonitorMdl::sessionOpen(uint32_t deviceId, int32_t channel) const
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    const auto it = m_sessions.find(sessionKey(deviceId, channel));
    return it != m_sessions.end() && it->second->streamHandle() != 0;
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
    note.msg.w[word(1)] = result;
    note.msg.w[word(2)] = request.msg.w[word(2)];
    note.msg.w[word(3)] = request.msg.w[word(9)];
    note.msg.w[word(4)] = channelOf(request);
    note.msg.w[word(7)] = 0;
    note.msg.w[word(10)] = deviceOf(request);
    note.source = Route_Monitor;
    note.target = Route_Application;
    sendMessage(note);
}

void CMonitorMdl::startLoginDetour(const RoutedMessage &msg)
{
    RoutedMessage login = msg;
    login.msg.setCode(LOT_Request_LoginDevice);
    login.msg.setKind(LogicKind_Request);
    login.msg.w[LogicMessage::W_Session] = storeSession(msg);
    login.source = Route_Monitor;
    login.target = Route_LoginDevice;
    sendMessage(login);
}

// ---- open ---------------------------------------------------------------------------------

void CMonitorMdl::HandleOpenVideo(const RoutedMessage &msg)
{
    qDebug() << "CMonitorMdl::HandleOpenVideo() before";
    const uint32_t deviceId = uint32_t(deviceOf(msg));
    const int32_t channel = channelOf(msg);
    const int32_t stream = msg.msg.w[word(2)];
    const int32_t window = msg.msg.w[word(9)];
    CDataCenter *data = CDataCenter::instance();
    if (!data || !data->getDeviceById(deviceId)) {
        postVideoState(msg, -1); // an open that cannot start still reports its failure
        qDebug() << "CMonitorMdl::HandleOpenVideo() after";
        return;
    }
    const DeviceLinkStatus status = CDeviceRuntimeState::instance()->deviceStatus(deviceId);
    if (status == Idle) {
        startLoginDetour(msg); // the open runs again when the log-in answers
        qDebug() << "CMonitorMdl::HandleOpenVideo() after";
        return;
    }
    if (status != Online) {
        postVideoState(msg, -1);
        qDebug() << "CMonitorMdl::HandleOpenVideo() after";
        return;
    }

    const QString key = sessionKey(deviceId, channel);
    std::unique_lock<std::mutex> lock(m_sessionMutex);
    auto it = m_sessions.find(key);
    if (it == m_sessions.end())
        it = m_sessions.emplace(key, std::make_unique<CRealSession>(deviceId, channel, window)).first;
    CRealSession *session = it->second.get();
    if (session->streamHandle() != 0 && session->streamType() == stream && session->windowNumber() == window) {
        session->setDisplayWnd(msg.msg.windowHandle);
        postVideoState(msg, 0);
        qDebug() << "CMonitorMdl::HandleOpenVideo() Mid after";
        return;
    }
    if (session->windowNumber() != window) {
        // The session reports its own window number; a channel moved to another window gets a
        // session of that window, once the old one's files are finished.
        finishSessionFiles(*it->second);
        it->second = std::make_unique<CRealSession>(deviceId, channel, window);
        session = it->second.get();
    }
    session->setStreamType(stream);
    session->setDecodeOption(msg.msg.w[word(4)] != 0);
    qDebug() << "pRealsession->OpenVideo()";
    const bool opened = session->OpenVideo(msg.msg.windowHandle, window);
    if (opened)
        CDeviceRuntimeState::instance()->setChannelVideoState(deviceId, channel, 1, stream);
    postVideoState(msg, opened ? 0 : -1);
    lock.unlock();
    qDebug() << "CMonitorMdl::HandleOpenVideo() after";
}

// ---- close --------------------------------------------------------------------------------

int32_t CMonitorMdl::HandleCloseVideoByWndNo(const RoutedMessage &msg)
{
    qDebug() << "CMonitorMdl::HandleCloseVideoByWndNo() before";
    int32_t result = -1;
    const uint32_t deviceId = uint32_t(deviceOf(msg));
    const int32_t channel = channelOf(msg);
    CDataCenter *data = CDataCenter::instance();
    if (data && data->getDeviceById(deviceId)) {
        std::unique_ptr<CRealSession> closed;
        {
            std::lock_guard<std::mutex> lock(m_sessionMutex);
            const auto it = m_sessions.find(sessionKey(deviceId, channel));
            if (it != m_sessions.end()) {
                finishSessionFiles(*it->second);
                it->second->CloseVideo();
                closed = std::move(it->second);
                m_sessions.erase(it);
            }
        }
        if (closed) {
            closed.reset();
            CDeviceRuntimeState::instance()->setChannelVideoState(deviceId, channel, 0, 0);
            result = 0;
            reply(msg, 0);
        }
    }
    qDebug() << "CMonitorMdl::HandleCloseVideoByWndNo() after";
    return result;
}

int32_t CMonitorMdl::HandleCloseVideoByCamera(const RoutedMessage &msg)
{
    qDebug() << "CMonitorMdl::HandleCloseVideoByCamera() before";
    int32_t result = -1;
    const uint32_t deviceId = uint32_t(deviceOf(msg));
    const int32_t channel = channelOf(msg);
    CDataCenter *data = CDataCenter::instance();
    if (data && data->getDeviceById(deviceId)) {
        std::unique_ptr<CRealSession> removed;
        bool wasOpen = false;
        {
            std::lock_guard<std::mutex> lock(m_sessionMutex);
            const auto it = m_sessions.find(sessionKey(deviceId, channel));
            if (it != m_sessions.end()) {
                if (it->second->displayWindow() != -1) {
                    finishSessionFiles(*it->second);
                    it->second->CloseVideo();
                    wasOpen = true;
                }
                removed = std::move(it->second);
                m_sessions.erase(it);
            }
        }
        if (removed) {
            removed.reset();
            if (wasOpen)
                CDeviceRuntimeState::instance()->setChannelVideoState(deviceId, channel, 0, 0);
            result = 0;
            reply(msg, 0);
        }
    }
    qDebug() << "CMonitorMdl::HandleCloseVideoByCamera() after";
    return result;
}

std::vector<std::unique_ptr<CRealSession>> CMonitorMdl::takeOpenSessions(uint32_t deviceId)
{
    std::vector<std::unique_ptr<CRealSession>> taken;
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        if (it->second->deviceId() == deviceId && it->second->streamHandle() != 0) {
            finishSessionFiles(*it->second);
            it->second->CloseVideo();
            taken.push_back(std::move(it->second));
            it = m_sessions.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

int32_t CMonitorMdl::HandleCloseVideoByDevID(const RoutedMessage &msg)
{
    qDebug() << "CMonitorMdl::HandleCloseVideoByDevID() before";
    const uint32_t deviceId = uint32_t(deviceOf(msg));
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    for (const auto &session : takeOpenSessions(deviceId)) {
        qDebug() << "close channel " << ++g_closedChannels;
        CDeviceRuntimeState::instance()->setChannelVideoState(deviceId, session->channel(), 0, 0);
        CClientCenter *center = CClientCenter::instance();
        center->notifyClient(2, 1, int32_t(deviceId), session->channel(), session->windowNumber(), 0, 0, 0);
        center->notifyClient(3, 1, int32_t(deviceId), session->channel(), session->windowNumber(), 0, 0, 0);
    }
    reply(msg, 0);
    qDebug() << "CMonitorMdl::HandleCloseVideoByDevID() after";
    return 0;
}

void CMonitorMdl::HandleDeviceRemoved(const RoutedMessage &msg)
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    takeOpenSessions(uint32_t(msg.msg.deviceId()));
}

// ---- snapshot, sound, log-in -------------------------------------------------------------

int32_t CMonitorMdl::HandleCapture(const RoutedMessage &msg)
{
    const uint32_t deviceId = uint32_t(deviceOf(msg));
    const int32_t channel = channelOf(msg);
    if (CDeviceRuntimeState::instance()->deviceStatus(deviceId) != Online) {
        startLoginDetour(msg); // the snapshot is taken when the log-in answers
        return 0;
    }
    const QString key = sessionKey(deviceId, channel);
    const std::string path = msg.msg.text(56, LogicMessage::ByteSize - 56);
    int32_t result = -1;
    {
        std::unique_lock<std::mutex> lock(m_sessionMutex);
        auto it = m_sessions.find(key);
        if (it == m_sessions.end())
            it = m_sessions.emplace(key, std::make_unique<CRealSession>(deviceId, channel, CDecodeChannelManager::SparePort)).first;
        CRealSession *session = it->second.get();
        const bool wasOpen = session->streamHandle() != 0;
        if (!wasOpen) {
            session->OpenVideo(0, CDecodeChannelManager::SparePort);
            // Wait (bounded) for the first picture instead of a fixed pause.
            const auto spare = CDecodeChannelManager::instance()->channelOfWindow(CDecodeChannelManager::SparePort);
            int32_t w = 0, h = 0;
            for (int waited = 0; waited < g_snapshotWaitMs.load() && !(spare && spare->GetPictureSize(0, &w, &h)); waited += 20)
                QThread::msleep(20);
        }
        result = session->Capture(path.c_str()) ? 0 : -1;
        if (!wasOpen) {
            session->CloseVideo();
            std::unique_ptr<CRealSession> done = std::move(it->second);
            m_sessions.erase(it);
            lock.unlock();
            done.reset();
        }
    }
    if (result == 0 && msg.msg.w[word(4)] == 0)
        reply(msg, 0);
    return 0;
}

void CMonitorMdl::HandleSound(const RoutedMessage &msg, bool on)
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    const auto it = m_sessions.find(sessionKey(uint32_t(deviceOf(msg)), channelOf(msg)));
    if (it == m_sessions.end())
        return;
    on ? it->second->OpenSound() : it->second->CloseSound();
    postChannelNote(LOT_Notify_SoundSwitched, deviceOf(msg), channelOf(msg), on ? 1 : 0, -1);
}

void CMonitorMdl::HandleLoginReply(const RoutedMessage &reply, const RoutedMessage &stored)
{
    RoutedMessage note;
    note.msg.setCode(LOT_Notify_DeviceLink);
    note.msg.setKind(LogicKind_OneWay);
    note.msg.w[word(1)] = deviceOf(stored);
    note.source = Route_Monitor;
    note.target = Route_Application;
    sendMessage(note);

    // The log-in model answers 0 or 1 for a device already online and 100 for one it has just
    // logged in; what counts is that the device is online now.
    const int32_t result = reply.msg.result();
    const bool loggedIn = (result == 0 || result == 1 || result == 100)
                          && CDeviceRuntimeState::instance()->deviceStatus(uint32_t(deviceOf(stored))) == Online;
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
