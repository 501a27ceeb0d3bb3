#include "CMonitorHandle.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>
#include <QThread>

#include <vector>

#include "CAlarmLinkProcess.h"
#include "CAppThread.h"
#include "CClientCenter.h"
#include "CConfigureHandle.h"
#include "CDataCenter.h"
#include "CDecodeChannelManager.h"
#include "CDevCtrlHandle.h"
#include "CDeviceLinkHandle.h"
#include "CDeviceRuntimeState.h"
#include "CIniFile.h"
#include "CTcpSocket.h"
#include "CWndInfo.h"
#include "DevControlMessages.h"
#include "KovalinLog.h"
#include "LiveViewMessages.h"
#include "LoginMessages.h"
#include "ProgramFolder.h"
#include "ZabrelClientError.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {

constexpr int kTextOffset = 56;

LogicMessage request(int32_t code, int32_t kind)
{
    LogicMessage msg;
    msg.setCode(code);
    msg.setKind(kind);
    return msg;
}

bool showsChannel(CWndInfo *wnd, int32_t deviceId, int32_t channel)
{
    return wnd && wnd->PlayKind() == WndKind_Live && wnd->DeviceID() == deviceId && wnd->Channel() == channel;
}

} // namespace

CMonitorHandle *CMonitorHandle::instance()
{
    static CMonitorHandle handle;
    return &handle;
}

void CMonitorHandle::setCaptureFolder(const QString &folder)
{
    CDataCenter::instance()->setLocalFolder(CDataCenter::CaptureFolder, folder);
}

QString CMonitorHandle::captureFolder() const
{
    const QString folder = CDataCenter::instance()->localFolder(CDataCenter::CaptureFolder);
    return folder.isEmpty() ? programFolder() + QStringLiteral("/Capture") : folder;
}

QString CMonitorHandle::defaultCaptureName() const
{
    return QStringLiteral("%1/%2.bmp")
        .arg(captureFolder(), QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")));
}

// ---- requests -----------------------------------------------------------------------------

void CMonitorHandle::StartPreview(int32_t deviceId, int32_t channel, int32_t window, int32_t stream,
                                  int32_t keepPlaying, int32_t, bool tour, bool stopFirst)
{
    CClientCenter *center = CClientCenter::instance();
    CWndInfo *wnd = center->wndByIndex(window);
    if (!wnd) {
        refuseOpen(deviceId, channel, window, stream);
        return;
    }
    if (stopFirst && wnd->PlayKind() == WndKind_Live)
        StopPreviewByWnd(window, 0);
    LogicMessage msg = request(LOT_Request_StartPreview, LogicKind_OneWay);
    LiveOpenRequest{channel, stream, keepPlaying, tour ? 1 : 0, deviceId, window}.packInto(msg);
    {
        QMutexLocker lock(&center->windowLock());
        msg.windowHandle = wnd->Handle();
        wnd->setDeviceID(deviceId);
        wnd->setChannel(channel);
        wnd->setStream(stream);
        wnd->setPlayState(WndPlay_Playing);
        wnd->setPlayKind(WndKind_Live);
        wnd->setKeepPlaying(keepPlaying);
        wnd->countOpen();
    }
    CAppThread::post(msg);
    // The device's channel names and fish-eye capability follow every open, event (4, 6).
    CConfigureHandle::instance()->GetChannelName(deviceId, nullptr);
}

void CMonitorHandle::refuseOpen(int32_t deviceId, int32_t channel, int32_t window, int32_t stream)
{
    qCWarning(lcKvLive) << "live video of device" << deviceId << "channel" << channel << "refused: window" << window
                        << "is not registered";
    if (!CAppThread::exists())
        return; // no pump, no client to tell
    // Through the notify map, so that the refusal reaches the client on the pump thread after
    // every event raised before it, like any failed open.
    LogicMessage note = request(LOT_Notify_VideoState, LogicKind_OneWay);
    VideoStateNote{ZabrelClient_WindowNotExist, stream, window, channel, deviceId}.packInto(note);
    CClientCenter::instance()->pushNotify(note);
}

void CMonitorHandle::StopPreviewByWnd(int32_t window, int32_t keep)
{
    CClientCenter *center = CClientCenter::instance();
    LogicMessage msg = request(LOT_Request_StopPreviewByWnd, LogicKind_Request);
    {
        QMutexLocker lock(&center->windowLock());
        CWndInfo *wnd = center->wndByIndex(window);
        if (!wnd || wnd->PlayKind() != WndKind_Live)
            return;
        LiveCloseRequest{wnd->Channel(),  window, wnd->ManualRecording() ? 1 : 0,
                         wnd->DeviceID(), keep,   int32_t(wnd->OpenCount())}
            .packInto(msg);
        msg.windowHandle = wnd->Handle();
        wnd->reset();
    }
    CAppThread::post(msg);
}

void CMonitorHandle::StopPreview(int32_t deviceId, int32_t channel)
{
    CClientCenter *center = CClientCenter::instance();
    bool shown = false;
    {
        QMutexLocker lock(&center->windowLock());
        shown = center->findLivePreviewWnd(deviceId, channel) != nullptr;
        if (shown) {
            std::lock_guard<std::mutex> pending(m_cameraCloseLock);
            for (CWndInfo *wnd = center->firstPreviewWnd(); wnd; wnd = center->nextPreviewWnd())
                if (showsChannel(wnd, deviceId, channel))
                    m_cameraClosesPending.emplace(std::make_pair(deviceId, channel),
                                                  ShownWindow{wnd->Index(), wnd->OpenCount()});
        }
    }
    if (!shown)
        return;
    LogicMessage msg = request(LOT_Request_StopPreview, LogicKind_Request);
    LiveChannelRequest{channel, deviceId}.packInto(msg);
    CAppThread::post(msg);
}

void CMonitorHandle::CloseDeviceVideo(int32_t deviceId, int32_t relogin)
{
    CClientCenter *center = CClientCenter::instance();
    {
        QMutexLocker lock(&center->windowLock());
        for (CWndInfo *wnd = center->firstPreviewWnd(); wnd; wnd = center->nextPreviewWnd())
            if (wnd->PlayKind() == WndKind_Live && wnd->DeviceID() == deviceId)
                wnd->reset();
    }
    LogicMessage msg = request(LOT_Request_StopDevicePreview, LogicKind_Request);
    LiveChannelRequest{relogin, deviceId}.packInto(msg);
    CAppThread::post(msg);
}

bool CMonitorHandle::OnDeviceRemoved(int32_t deviceId, int waitMs)
{
    if (!CAppThread::exists())
        return true; // no library running: nothing is shown or talked to
    const std::pair<int32_t, int32_t> close{LOT_Request_StopDevicePreview, deviceId};
    const std::pair<int32_t, int32_t> talk{LOT_Request_StopTalk, deviceId};
    {
        std::lock_guard<std::mutex> lock(m_removalLock);
        m_removalsPending.insert(close);
        m_removalsPending.insert(talk);
    }
    CloseDeviceVideo(deviceId, 0); // the facade logs the device out itself
    CDevCtrlHandle::instance()->StopTalk(deviceId);
    std::unique_lock<std::mutex> lock(m_removalLock);
    const bool answered = m_removalAnswered.wait_for(lock, std::chrono::milliseconds(waitMs), [&] {
        return m_removalsPending.count(close) == 0 && m_removalsPending.count(talk) == 0;
    });
    for (const auto &request : {close, talk}) {
        const auto left = m_removalsPending.find(request);
        if (left != m_removalsPending.end())
            m_removalsPending.erase(left);
    }
    return answered;
}

void CMonitorHandle::removalAnswered(int32_t code, int32_t deviceId)
{
    {
        std::lock_guard<std::mutex> lock(m_removalLock);
        const auto pending = m_removalsPending.find({code, deviceId});
        if (pending == m_removalsPending.end())
            return;
        m_removalsPending.erase(pending);
    }
    m_removalAnswered.notify_all();
}

bool CMonitorHandle::CaptureByWnd(int32_t window, const char *fileName)
{
    CClientCenter *center = CClientCenter::instance();
    LogicMessage msg = request(LOT_Request_Capture, LogicKind_Request);
    CaptureRequest capture;
    {
        QMutexLocker lock(&center->windowLock());
        CWndInfo *wnd = center->wndByIndex(window);
        if (!wnd || wnd->PlayState() != WndPlay_Playing)
            return false;
        capture.channel = wnd->Channel();
        capture.window = window;
        capture.keepPlaying = wnd->KeepPlaying();
        capture.deviceId = wnd->DeviceID();
    }
    const bool named = fileName && *fileName;
    capture.named = named ? 1 : 0;
    capture.packInto(msg);
    msg.setText(kTextOffset, named ? fileName : defaultCaptureName().toUtf8().constData(),
                LogicMessage::ByteSize - kTextOffset);
    CAppThread::post(msg);
    return true;
}

bool CMonitorHandle::CaptureByChannel(int32_t deviceId, int32_t channel, const char *fileName, int32_t tag)
{
    LogicMessage msg = request(LOT_Request_Capture, LogicKind_Request);
    CaptureRequest capture;
    capture.channel = channel;
    capture.window = -1;
    capture.deviceId = deviceId;
    capture.tag = tag;
    capture.packInto(msg);
    const bool named = fileName && *fileName;
    msg.setText(kTextOffset, named ? fileName : defaultCaptureName().toUtf8().constData(),
                LogicMessage::ByteSize - kTextOffset);
    CAppThread::post(msg);
    return true;
}

void CMonitorHandle::postSound(int32_t window, int32_t code, bool *posted)
{
    CClientCenter *center = CClientCenter::instance();
    LogicMessage msg = request(code, LogicKind_OneWay);
    {
        QMutexLocker lock(&center->windowLock());
        CWndInfo *wnd = center->wndByIndex(window);
        *posted = wnd && wnd->PlayState() == WndPlay_Playing;
        if (!*posted)
            return;
        LiveChannelRequest{wnd->Channel(), wnd->DeviceID()}.packInto(msg);
    }
    CAppThread::post(msg);
}

bool CMonitorHandle::OpenSound(int32_t window)
{
    bool posted = false;
    postSound(window, LOT_Request_OpenSound, &posted);
    return posted;
}

bool CMonitorHandle::CloseSound(int32_t window)
{
    bool posted = false;
    postSound(window, LOT_Request_CloseSound, &posted);
    return posted;
}

bool CMonitorHandle::GetVideoSize(int32_t window, int32_t *width, int32_t *height)
{
    CClientCenter *center = CClientCenter::instance();
    {
        QMutexLocker lock(&center->windowLock());
        CWndInfo *wnd = center->wndByIndex(window);
        if (!wnd || wnd->PlayState() == WndPlay_Idle)
            return false;
    }
    const auto channel = CDecodeChannelManager::instance()->channelOfWindow(window);
    return channel && channel->GetPictureSize(0, width, height);
}

void CMonitorHandle::StopAllPreview()
{
    for (int32_t n = 0; n < CClientCenter::PreviewWindowCount; ++n)
        StopPreviewByWnd(n, 0); // nothing for a window without live video
}

// ---- alarm-centre link and alarm upload ---------------------------------------------------

namespace {
QString applicationIni()
{
    return programFolder() + QStringLiteral("/config.ini");
}
} // namespace

int32_t CMonitorHandle::StartAlarmLink(int32_t firstWindow)
{
    StopAllPreview();
    const int32_t count = CIniFile(applicationIni()).value(QStringLiteral("AlarmGlobal/AlarmWndNum")).toInt();
    CClientCenter::instance()->notifyClient(ClientEvent_Media, MediaEvent_ViewMode, 0, 0, count, 0, 0, 0);
    CAlarmLinkProcess *link = CAlarmLinkProcess::instance();
    link->setFirstWindow(firstWindow);
    link->startLink();
    CClientCenter::instance()->setViewMode(CClientCenter::ViewMode_AlarmLink);
    return 1;
}

bool CMonitorHandle::StopAlarmLink()
{
    CAlarmLinkProcess *link = CAlarmLinkProcess::instance();
    link->stopLink();
    link->setFirstWindow(0);
    StopAllPreview();
    CClientCenter::instance()->setViewMode(CClientCenter::ViewMode_None);
    CClientCenter::instance()->notifyClient(ClientEvent_Media, MediaEvent_ViewMode, 0, 0, link->windowCount(), 0, 0, 0);
    return true;
}

bool CMonitorHandle::UploadAlarm(int32_t window, int32_t alarm)
{
    int32_t deviceId = 0, channel = 0;
    CClientCenter *center = CClientCenter::instance();
    {
        QMutexLocker lock(&center->windowLock());
        const CWndInfo *wnd = center->wndByIndex(window);
        if (!wnd || wnd->PlayState() == WndPlay_Idle)
            return false; // the window shows no device
        deviceId = wnd->DeviceID();
        channel = wnd->Channel();
    }
    const Zabrel_DeviceInfo *device = CDataCenter::instance()->getDeviceById(uint32_t(deviceId));
    if (!device)
        return false;
    const QString cloudId = QString::fromUtf8(device->CloudID, int(qstrnlen(device->CloudID, sizeof device->CloudID)));
    CIniFile ini(applicationIni());
    const QString address = ini.value(QStringLiteral("Upload/IP")).toString();
    const QString port = ini.value(QStringLiteral("Upload/Port")).toString();
    if (address.isEmpty() || port.isEmpty()) {
        CTcpSocket::prompt(CTcpSocket::tr("Please set ip or port !"));
        return false;
    }
    if (!QThread::currentThread()->eventDispatcher()) {
        qCWarning(lcKvAlarms) << "alarm upload: the calling thread has no event loop; nothing sent";
        return false;
    }
    auto *upload = new CTcpSocket(address, port, CTcpSocket::alarmMessage(cloudId, channel, alarm));
    upload->connectToServer(); // it sends, logs and deletes itself
    return true;
}

// ---- replies and notifications (pump thread) ----------------------------------------------

void CMonitorHandle::onClosed(const LogicMessage &req, bool byCamera)
{
    const LiveChannelRequest asked = LiveChannelRequest::from(req);
    const int32_t deviceId = asked.deviceId;
    const int32_t channel = asked.channel;
    CClientCenter *center = CClientCenter::instance();
    if (byCamera) {
        // The windows of the request, whether or not the channel is open again by now (in
        // another window, or in one of these, whose open count then tells it apart).
        std::vector<ShownWindow> shown;
        {
            std::lock_guard<std::mutex> pending(m_cameraCloseLock);
            const auto range = m_cameraClosesPending.equal_range(std::make_pair(deviceId, channel));
            for (auto it = range.first; it != range.second; ++it)
                shown.push_back(it->second);
            m_cameraClosesPending.erase(range.first, range.second);
        }
        std::vector<int32_t> windows;
        {
            QMutexLocker lock(&center->windowLock());
            for (const ShownWindow &s : shown) {
                CWndInfo *wnd = center->wndByIndex(s.window);
                if (showsChannel(wnd, deviceId, channel) && wnd->OpenCount() == s.openCount) {
                    windows.push_back(s.window);
                    wnd->reset();
                }
            }
        }
        for (int32_t window : windows) {
            center->notifyClient(ClientEvent_Media, MediaEvent_LiveClosed, deviceId, channel, window, 0, 0, 0);
            center->notifyClient(ClientEvent_LivePlay, LivePlayEvent_Closed, deviceId, channel, window, 0, 0, 0);
        }
        return;
    }
    CDeviceRuntimeState::ChannelState state;
    if (CDeviceRuntimeState::instance()->channelState(uint32_t(deviceId), channel, &state) && state.open != 0)
        return;
    const LiveCloseRequest close = LiveCloseRequest::from(req);
    const int32_t window = close.window;
    {
        QMutexLocker lock(&center->windowLock());
        CWndInfo *wnd = center->wndByIndex(window);
        // A window opened again since the close keeps its new record (its keep-playing
        // state above all), however late this reply comes.
        if (showsChannel(wnd, deviceId, channel) && int32_t(wnd->OpenCount()) == close.openCount)
            wnd->reset();
    }
    center->notifyClient(ClientEvent_LivePlay, LivePlayEvent_Closed, deviceId, channel, window, 0, 0, 0);
    center->notifyClient(ClientEvent_Media, MediaEvent_LiveClosed, deviceId, channel, window, 0, 0, 0);
}

void CMonitorHandle::onReply(const LogicMessage &req, const LogicMessage &reply)
{
    switch (req.code()) {
    case LOT_Request_StopPreviewByWnd:
        onClosed(req, false);
        break;
    case LOT_Request_StopPreview:
        onClosed(req, true);
        break;
    case LOT_Request_StartManualRecord:
    case LOT_Request_StopManualRecord:
        onSaveDataReply(req, reply);
        break;
    case LOT_Request_StopDevicePreview: {
        const LiveChannelRequest close = LiveChannelRequest::from(req); // the channel word: log in again
        if (reply.result() == 0 && close.channel) {
            LogicMessage notice = request(LOT_Request_LoginNotice, LogicKind_OneWay);
            DeviceLinkNotice{close.deviceId, 0}.packInto(notice);
            CAppThread::post(notice);
        }
        removalAnswered(req.code(), close.deviceId);
        break;
    }
    case LOT_Request_StopTalk:
        removalAnswered(req.code(), DevControlRequest::from(req).deviceId);
        break;
    case LOT_Request_Capture: {
        const CaptureRequest capture = CaptureRequest::from(req);
        const std::string name = req.text(kTextOffset, LogicMessage::ByteSize - kTextOffset);
        CClientCenter::instance()->notifyClient(ClientEvent_Media, MediaEvent_Captured, capture.deviceId,
                                                capture.channel, capture.window, intptr_t(name.c_str()), 0,
                                                capture.tag);
        break;
    }
    default:
        break;
    }
}

void CMonitorHandle::onNotify(const LogicMessage &msg)
{
    switch (msg.code()) {
    case LOT_Notify_VideoState:
        onVideoState(msg);
        break;
    case LOT_Notify_DeviceLink:
        onDeviceLink(msg);
        break;
    case LOT_Notify_RecordFileClosed:
        onRecordFileClosed(msg);
        break;
    case LOT_Notify_AlarmLink:
        if (CAlarmLinkProcess *link = CAlarmLinkProcess::existing())
            link->onLinkNotify(DeviceLinkNotice::from(msg).loginHandle);
        break;
    default:
        break;
    }
}

void CMonitorHandle::onVideoState(const LogicMessage &msg)
{
    const VideoStateNote state = VideoStateNote::from(msg);
    const int32_t result = state.result;
    const int32_t stream = state.stream;
    const int32_t window = state.window;
    const int32_t channel = state.channel;
    const int32_t deviceId = state.deviceId;
    CClientCenter *center = CClientCenter::instance();
    int32_t shownDevice = deviceId, shownChannel = channel;
    {
        QMutexLocker lock(&center->windowLock());
        // A window without a record (an open refused before it was posted) has nothing to
        // update; the client hears of the failure all the same.
        CWndInfo *wnd = center->wndByIndex(window);
        if (!wnd && result == 0)
            return; // nothing can show in a window that has no record
        if (wnd && result != 0) {
            if (showsChannel(wnd, deviceId, channel))
                wnd->reset();
        } else if (wnd) {
            wnd->setReconnect(false);
            wnd->setPlayState(WndPlay_Playing);
            wnd->setPlayKind(WndKind_Live);
            wnd->setDeviceID(deviceId);
            wnd->setChannel(channel);
            shownDevice = wnd->DeviceID();
            shownChannel = wnd->Channel();
        }
    }
    center->notifyClient(ClientEvent_LivePlay, LivePlayEvent_Opened, deviceId, channel, stream, 0, 0, result);
    if (result < 0)
        center->notifyClient(ClientEvent_Media, MediaEvent_LiveClosed, deviceId, channel, window, 0, 0, result);
    else
        center->notifyClient(ClientEvent_Media, MediaEvent_LiveOpened, shownDevice, shownChannel, window, 0, 0, result);
}

void CMonitorHandle::onDeviceLink(const LogicMessage &msg)
{
    const int32_t deviceId = msg.deviceId();
    const bool online = CDeviceRuntimeState::instance()->deviceStatus(uint32_t(deviceId)) == Online;
    const bool loggedIn = DeviceLinkNotice::from(msg).loginHandle != 0;
    if (!online && loggedIn && CDataCenter::instance()->getDeviceById(uint32_t(deviceId))) {
        // The windows that were to keep showing the device wait for its reconnection.
        CClientCenter *center = CClientCenter::instance();
        struct Lost
        {
            int32_t channel, window, stream;
        };
        std::vector<Lost> lost;
        {
            QMutexLocker lock(&center->windowLock());
            for (CWndInfo *wnd = center->firstPreviewWnd(); wnd; wnd = center->nextPreviewWnd()) {
                if (wnd->KeepPlaying() == 1 && wnd->DeviceID() == deviceId) {
                    wnd->setReconnect(true);
                    lost.push_back({wnd->Channel(), wnd->Index(), wnd->Stream()});
                }
            }
        }
        if (CDataCenter::instance()->clientType() == 0) {
            for (const Lost &l : lost) {
                center->notifyClient(ClientEvent_LivePlay, LivePlayEvent_LostWithDevice, deviceId, l.channel, l.window,
                                     0, 0, l.stream);
                center->notifyClient(ClientEvent_Media, MediaEvent_LiveClosed, deviceId, l.channel, l.window, 0, 0, 0);
            }
        }
    }
    CDeviceLinkHandle::onDeviceLink(msg);
    if (online && CDataCenter::instance()->clientType() == ZabrelClientType_Thessor)
        openPlannedChannels(deviceId);
}

void CMonitorHandle::openPlannedChannels(int32_t deviceId)
{
    CDataCenter *data = CDataCenter::instance();
    int32_t channels = 0;
    if (const Zabrel_DeviceInfo *device = data->getDeviceById(uint32_t(deviceId)))
        channels = int32_t(device->AnalogChan + device->DigitalChan);
    for (int32_t channel = 0; channel < channels; ++channel) {
        const int32_t slot = data->isInThessor(deviceId, channel);
        if (slot < 1)
            continue;
        StartPreview(deviceId, channel, slot - 1, data->thessorStreamType(deviceId, channel), 1, 1, false, true);
        qCDebug(lcKvRecording) << "Record Plan " << deviceId << channel << slot - 1;
    }
}
