#include "CRealSession.h"

#include <QDebug>
#include <QMutexLocker>
#include <cstring>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CDecodeChannelManager.h"
#include "CWndInfo.h"
#include "ISocketInterFace.h"
#include "KovalinLog.h"
#include "LiveViewRequests.h"
#include "PathUtils.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"
#include "zabrel_records.h"
#include "zabrel_vendor.h"

int32_t CRealSession::fluency()
{
    // The user's level is read at log-in; before the first log-in the default level applies.
    const int32_t level = CDataCenter::instance()->fluencyLevel();
    return level >= 1 && level <= 7 ? level : 4;
}

CRealSession::CRealSession(uint32_t deviceId, int32_t channel, int32_t window)
    : m_deviceId(deviceId)
    , m_channel(channel)
    , m_window(window)
{
}

CRealSession::~CRealSession()
{
    if (m_stream.load())
        CloseVideo();
}

void CRealSession::shutChannel(bool closeParser)
{
    const auto channel = CDecodeChannelManager::instance()->channelOfWindow(m_displayWindow.load());
    if (!channel)
        return;
    channel->SetDisplayRegion(0, QPoint(0, 0), QPoint(0, 0), 0, 0, false);
    channel->StopPreview(0, 0);
    channel->close(0);
    if (closeParser)
        channel->CloseFrameParser(0);
}

bool CRealSession::OpenVideo(uintptr_t windowHandle, int32_t window)
{
    m_displayWindow = window;
    CDataCenter *data = CDataCenter::instance();
    Zabrel_DeviceInfo device;
    if (!data || !data->copyDeviceById(m_deviceId, &device))
        return false;
    ISocketInterFace *socket = ISocketInterFace::getConnection(int32_t(device.DeviceType), int32_t(device.Vendor));
    if (!socket || !CDecodeChannelManager::instance()->channelOfWindow(window))
        return false;
    return startStream(socket, device.LoginID, m_channel, int32_t(device.Vendor), windowHandle);
}

bool CRealSession::OpenAlarmVideo(int32_t window, int32_t channel, int32_t login, int32_t streamType)
{
    m_displayWindow = window;
    CClientCenter *center = CClientCenter::instance();
    uintptr_t windowHandle = 0;
    {
        QMutexLocker lock(&center->windowLock());
        CWndInfo *wnd = center->wndByIndex(window);
        if (!wnd) {
            // The alarm link tries again at its own pace; a sleep here would only hold its thread.
            qCWarning(lcKvAlarms) << "alarm video of channel" << channel << "refused: window" << window
                                  << "is not registered";
            return false;
        }
        windowHandle = wnd->Handle();
    }
    liveViewRequests().StopPreviewByWnd(window, 0); // nothing unless it shows live video
    // Alarm video always comes over the maker's connection, whatever the device.
    ISocketInterFace *socket = ISocketInterFace::getConnection(0, Vendor_Tern);
    if (!socket || !CDecodeChannelManager::instance()->channelOfWindow(window))
        return false;
    m_streamType = streamType;
    if (!startStream(socket, login, channel, 0, windowHandle))
        return false;
    m_channel = channel;
    if (CDataCenter::instance()->clientType() != 1)
        m_login = login;
    return true;
}

bool CRealSession::startStream(ISocketInterFace *socket, int32_t login, int32_t channelNumber, int32_t vendor,
                               uintptr_t windowHandle)
{
    if (CDataCenter::instance()->clientType() == 1)
        return openRecordPlan(socket, login, channelNumber);
    const auto channel = CDecodeChannelManager::instance()->channelOfWindow(m_displayWindow.load());
    if (!channel)
        return false;
    channel->setWnd(windowHandle);
    channel->setDecodeMode(m_decodeOption);
    const bool opened = channel->open(0, vendor, true);
    qCDebug(lcKvLive) << "pChannel->open() result = " << opened;
    if (!opened)
        return false;
    const bool previewing = channel->StartPreview(0);
    qCDebug(lcKvLive) << "pChannel->StartPreview() result = " << previewing;
    if (!previewing)
        return false;
    if (const int32_t old = m_stream.exchange(0)) {
        // The earlier stream is stopped before the new one starts; its handle is dropped so that
        // a failed start below never leaves the session looking open.
        socket->DisconnectChanel(old, login, channelNumber);
    }
    channel->SetFluency(0, fluency());
    const int32_t stream = socket->ConnectChanel(login, channelNumber, m_streamType,
                                                 reinterpret_cast<void *>(windowHandle), &CRealSession::streamCallback,
                                                 this);
    qCDebug(lcKvLive) << "pSocket->ConnectChanel() result = " << stream;
    if (stream > 0) {
        m_stream = stream;
        return true;
    }
    channel->SetDisplayRegion(0, QPoint(0, 0), QPoint(0, 0), 0, 0, false);
    channel->StopPreview(0, 0);
    channel->close(0);
    return false;
}

bool CRealSession::openRecordPlan(ISocketInterFace *socket, int32_t login, int32_t channelNumber)
{
    const int32_t window = m_displayWindow.load();
    auto channel = CDecodeChannelManager::instance()->channelOfWindow(window);
    if (const int32_t old = m_stream.exchange(0)) {
        socket->DisconnectChanel(old, login, channelNumber);
        channel->CloseFrameParser(0);
    }
    channel->OpenFrameParser(0);
    const int32_t stream = socket->ConnectChanel(login, channelNumber, m_streamType, nullptr,
                                                 &CRealSession::streamCallback, this);
    qCDebug(lcKvLive) << "pSocket->ConnectChanel() result = " << stream;
    if (stream > 0) {
        m_stream = stream;
        return true;
    }
    channel->SetDisplayRegion(0, QPoint(0, 0), QPoint(0, 0), 0, 0, false);
    channel.reset();
    CDecodeChannelManager::instance()->releaseChannel(window);
    return false;
}

int32_t CRealSession::CloseVideo()
{
    int32_t result = 0;
    CDataCenter *data = CDataCenter::instance();
    Zabrel_DeviceInfo device;
    const bool known = data && data->copyDeviceById(m_deviceId, &device);
    const int32_t stream = m_stream.exchange(0);
    if (known) {
        if (ISocketInterFace *socket = ISocketInterFace::getConnection(int32_t(device.DeviceType),
                                                                       int32_t(device.Vendor))) {
            if (stream && !socket->DisconnectChanel(stream, device.LoginID, m_channel))
                result = -100;
        }
    }
    closeDisplay();
    return result;
}

void CRealSession::CloseAlarmVideo(int32_t login, int32_t window)
{
    m_displayWindow = window;
    if (const int32_t stream = m_stream.exchange(0)) {
        if (ISocketInterFace *socket = ISocketInterFace::getConnection(0, Vendor_Tern))
            socket->DisconnectChanel(stream, login, m_channel);
    }
    closeDisplay();
}

void CRealSession::closeDisplay()
{
    shutChannel(true);
    m_blocks[SessionRecord_RawSave].flag = false;
    m_streamType = 0;
    m_displayWindow = -1;
    m_decodeOption = false;
}

void CRealSession::setDisplayWnd(uintptr_t windowHandle)
{
    const auto channel = CDecodeChannelManager::instance()->channelOfWindow(m_displayWindow.load());
    if (channel && channel->isOpened()) {
        channel->setWnd(windowHandle);
        // The player keeps drawing into the window it plays in: hand it the new one.
        channel->StartPreview(0);
    }
}

bool CRealSession::SetColor(int32_t brightness, int32_t contrast, int32_t saturation, int32_t hue)
{
    const auto channel = CDecodeChannelManager::instance()->channelOfWindow(m_displayWindow.load());
    return channel && channel->isOpened() && channel->SetColor(0, brightness, contrast, saturation, hue);
}

bool CRealSession::Capture(const char *path)
{
    const auto channel = CDecodeChannelManager::instance()->channelOfWindow(m_displayWindow.load());
    if (!channel || !path)
        return false;
    const char *slash = std::strrchr(path, '/');
    const char *backslash = std::strrchr(path, '\\');
    const char *cut = slash > backslash ? slash : backslash;
    if (cut && cut != path)
        makePath(QString::fromUtf8(path, int(cut - path)));
    return channel->Capture(0, path);
}

bool CRealSession::OpenSound()
{
    const auto channel = CDecodeChannelManager::instance()->channelOfWindow(m_displayWindow.load());
    return channel && channel->OpenSound(0);
}

bool CRealSession::CloseSound()
{
    const auto channel = CDecodeChannelManager::instance()->channelOfWindow(m_displayWindow.load());
    return channel && channel->CloseSound(0);
}

bool CRealSession::SetRenderStatus(bool render)
{
    const auto channel = CDecodeChannelManager::instance()->channelOfWindow(m_displayWindow.load());
    return channel && channel->SetRenderStatus(render);
}

int32_t CRealSession::SetFluencyLevel(int32_t level)
{
    const auto channel = CDecodeChannelManager::instance()->channelOfWindow(m_displayWindow.load());
    return channel ? (channel->SetFluency(0, level) ? 1 : 0) : 0;
}

bool CRealSession::DisplayRegion(uintptr_t, QPoint topLeft, QPoint bottomRight, int32_t a, int32_t b, bool enable)
{
    const auto channel = CDecodeChannelManager::instance()->channelOfWindow(m_displayWindow.load());
    if (!channel)
        return false;
    channel->SetDisplayRegion(0, topLeft, bottomRight, a, b, enable);
    return true;
}

void CRealSession::streamCallback(int32_t stream, int32_t dataType, const uint8_t *data, uint32_t length, void *user)
{
    if (user)
        static_cast<CRealSession *>(user)->onStreamData(stream, dataType, data, length);
}

void CRealSession::onStreamData(int32_t, int32_t dataType, const uint8_t *data, uint32_t length)
{
    const auto channel = CDecodeChannelManager::instance()->channelOfWindow(m_displayWindow.load());
    if (!channel)
        return;
    channel->InputData(0, data, length, dataType, 0, 0, 0);
    int32_t width = 0, height = 0;
    if (channel->GetPictureSize(0, &width, &height) && (width != m_lastWidth || height != m_lastHeight)) {
        m_lastWidth = width;
        m_lastHeight = height;
        CClientCenter::instance()->notifyClient(ClientEvent_Media, MediaEvent_Resolution, m_window, width, height, 0, 0,
                                                0);
    }
}
