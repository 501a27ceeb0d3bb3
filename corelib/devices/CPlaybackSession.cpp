#include "CPlaybackSession.h"

#include <QDebug>
#include <QFile>
#include <QString>

#include <chrono>
#include <cstring>

#include <unistd.h>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CDecodeChannelManager.h"
#include "ClockSlot.h"
#include "IPlaybackListener.h"
#include "ISocketInterFace.h"
#include "KovalinLog.h"
#include "NewFile.h"
#include "PathUtils.h"
#include "ProgramFolder.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {

ClockSlot g_clock;

std::tm localNow()
{
    const std::time_t now = g_clock.get().wallSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

constexpr size_t kTextRoom = 255; // the session's texts hold 256 bytes with the terminator

std::string cut(const std::string &text)
{
    if (text.size() <= kTextRoom)
        return text;
    size_t n = kTextRoom;
    while (n > 0 && (uint8_t(text[n]) & 0xC0) == 0x80)
        --n; // never split a UTF-8 character
    return text.substr(0, n);
}

ISocketInterFace *connectionOf(const std::optional<Zabrel_DeviceInfo> &device)
{
    return device ? ISocketInterFace::getConnection(int32_t(device->DeviceType), int32_t(device->Vendor)) : nullptr;
}

std::optional<Zabrel_DeviceInfo> copyOfDevice(int32_t id)
{
    Zabrel_DeviceInfo device;
    if (!CDataCenter::instance()->copyDeviceById(uint32_t(id), &device))
        return std::nullopt;
    return device;
}

// The file a download writes, made new in the download folder: the stamped name when it is
// free, else that name numbered (two downloads of one channel may start in one second). The
// connection writes into the file it is given, so it never writes over another download or the
// operator's own file. Empty when the name would leave the folder or no file could be made.
std::string newDownloadFile(const std::string &folder, const std::string &name)
{
    makePath(folder.c_str());
    const QString inside = QString::fromStdString(folder);
    if (!isPathInside(inside, inside + QLatin1Char('/') + QString::fromStdString(name)))
        return std::string();
    return QFile::encodeName(createNewFile(inside, QString::fromStdString(name))).toStdString();
}

std::shared_ptr<CDecodeChannel> channelOf(int32_t window)
{
    return window < 0 ? nullptr : CDecodeChannelManager::instance()->channelOfWindow(window);
}

} // namespace

CPlaybackSession::CPlaybackSession(IPlaybackListener *listener)
    : m_listener(listener)
{
    reset();
    startWorker();
}

CPlaybackSession::~CPlaybackSession()
{
    stopWorker();
    if (running())
        Stop();
}

void CPlaybackSession::setClock(const Clock *clock)
{
    g_clock.set(clock);
}

std::string CPlaybackSession::downloadFileName(const char *deviceName, int32_t channel, const std::tm &when)
{
    // The stamp's fields have no leading zeros: 5 August 2018, 07:03:09 gives 201885739.
    const QString stamp = QStringLiteral("%1%2%3%4%5%6")
                              .arg(when.tm_year + 1900)
                              .arg(when.tm_mon + 1)
                              .arg(when.tm_mday)
                              .arg(when.tm_hour)
                              .arg(when.tm_min)
                              .arg(when.tm_sec);
    const QString name = safePathComponent(QString::fromUtf8(deviceName ? deviceName : ""), 120);
    return QStringLiteral("%1_%2_%3.h264").arg(name).arg(channel + 1).arg(stamp).toStdString();
}

std::string CPlaybackSession::fileName() const
{
    std::lock_guard<std::mutex> lock(m_textMutex);
    return m_fileName;
}

std::string CPlaybackSession::savePath() const
{
    std::lock_guard<std::mutex> lock(m_textMutex);
    return m_savePath;
}

void CPlaybackSession::setTexts(const std::string &fileName, const std::string &savePath)
{
    std::lock_guard<std::mutex> lock(m_textMutex);
    m_fileName = cut(fileName);
    m_savePath = cut(savePath);
}

std::optional<Zabrel_DeviceInfo> CPlaybackSession::device() const
{
    return copyOfDevice(m_deviceId.load());
}

void CPlaybackSession::reset()
{
    m_mode = 0;
    m_handleId = 0;
    m_stream = 0;
    m_download = false;
    m_deviceId = 0;
    m_channel = 0;
    m_window = -1;
    m_paused = false;
    m_sourcePaused = false;
    m_total = 0;
    m_done = 0;
    m_lastProgress = 0;
}

// ---- starts ---------------------------------------------------------------------------------

int32_t CPlaybackSession::DownLoadByRecordFile(bool download, const PlaybackSession &request, const std::string &folder)
{
    const std::optional<Zabrel_DeviceInfo> dev = copyOfDevice(request.deviceId);
    if (!download) {
        m_download = false;
        m_mode = PlaybackMode_File;
    }
    if (!dev)
        return -1;
    ISocketInterFace *socket = connectionOf(dev);
    RecordFileEntry entry;
    const bool hasEntry = request.currentEntry(entry);
    const int32_t index = request.currentIndex.load();

    if (download) {
        if (!socket)
            return 0;
        if (running())
            return 0;
        m_download = true;
        m_mode = PlaybackMode_DownloadFile;
        m_deviceId = request.deviceId;
        m_channel = request.channel;
        m_handleId = request.handle;
        if (!hasEntry) {
            setTexts(std::string(), folder);
            return 0;
        }
        qCDebug(lcKvPlayback) << "pInterFace->DownLoadByRecordFile" << dev->LoginID;
        const std::string path = newDownloadFile(folder, downloadFileName(dev->Name, request.channel, localNow()));
        setTexts(entry.fileName, path);
        if (path.empty())
            return 0;
        const int32_t stream = socket->DownLoadByRecordFile(dev->LoginID, request.channel, &entry, path.c_str(),
                                                            &CPlaybackSession::onProgress, this);
        if (stream != 0) {
            m_stream = stream;
            startWorker();
        } else {
            ::unlink(path.c_str()); // the empty file made for it
        }
        return stream;
    }

    m_deviceId = request.deviceId;
    m_channel = request.channel;
    m_handleId = request.handle;
    setTexts(hasEntry ? entry.fileName : std::string(), folder);
    if (!socket)
        return 0;
    std::shared_ptr<CDecodeChannel> channel = channelOf(request.window);
    if (!channel)
        return 0;
    channel->setWnd(request.nativeWindow);
    if (!channel->open(0, int32_t(dev->Vendor), false) || !channel->StartPreview(0))
        return 0;
    if (!hasEntry)
        return 0;
    m_window = request.window;
    const int32_t stream = socket->PlaybackByRecordFile(dev->LoginID, request.channel, &entry,
                                                        &CPlaybackSession::onProgress, &CPlaybackSession::onPlayData,
                                                        this);
    if (stream == 0) {
        channel->StopPreview(0, 0);
        channel->close(0);
        reset();
        return 0;
    }
    const int64_t seek = request.startTime;
    if (index == 0 && seek > 0 && seek > int64_t(entry.begin) && seek < int64_t(entry.end)) {
        if (!socket->SeekPlayback(stream, int32_t(seek - int64_t(entry.begin)))) {
            m_stream = stream;
            Stop();
            return 0;
        }
    }
    m_stream = stream;
    CClientCenter::instance()->notifyClient(ClientEvent_Media, MediaEvent_PlaybackOpened, m_deviceId, m_channel,
                                            m_window, 0, 0, 0);
    startWorker();
    return stream;
}

int32_t CPlaybackSession::DownLoadByTime(const TimeDownloadRecord &request, const std::string &folder,
                                         const std::string &name)
{
    m_download = true;
    const std::optional<Zabrel_DeviceInfo> dev = copyOfDevice(request.deviceId);
    if (!dev)
        return -1;
    m_deviceId = request.deviceId;
    m_channel = request.channel;
    m_handleId = request.handle;
    m_mode = PlaybackMode_DownloadTime;
    ISocketInterFace *socket = connectionOf(dev);
    if (!socket)
        return 0;
    // Our connections write a download into the file they are given, so the file is named here,
    // inside the download folder, like a download by file; the device's own name for the span
    // comes back in the name buffer.
    const std::string path = newDownloadFile(folder, downloadFileName(dev->Name, request.channel, localNow()));
    setTexts(name, path);
    if (path.empty())
        return 0;
    char deviceName[256] = {};
    const int32_t stream = socket->DownLoadByTime(dev->LoginID, request.channel, request.begin, request.end, deviceName,
                                                  path.c_str(), &CPlaybackSession::onProgress, this);
    if (stream != 0) {
        m_stream = stream;
        startWorker();
    } else {
        ::unlink(path.c_str()); // the empty file made for it
    }
    return stream;
}

// ---- controls -------------------------------------------------------------------------------

bool CPlaybackSession::StartByFile(int32_t position, const PlaybackSession &request)
{
    if (!running())
        return false;
    m_mode = PlaybackMode_File;
    m_deviceId = request.deviceId;
    m_channel = request.channel;
    m_handleId = request.handle;
    ISocketInterFace *socket = connectionOf(device());
    if (!socket || request.files.empty())
        return false;
    if (std::shared_ptr<CDecodeChannel> channel = channelOf(request.window)) {
        channel->ResetBuffer(0);
        channel->ResetSourceBuffer(0);
    }
    const RecordFileRow &first = request.files.front();
    const int64_t span = int64_t(first.endTime) - int64_t(first.startTime);
    socket->SeekPlayback(m_stream, int32_t(span * position / 1000));
    return false;
}

bool CPlaybackSession::Pause()
{
    ISocketInterFace *socket = connectionOf(device());
    if (!socket || !running())
        return false;
    const bool wanted = !m_paused.load();
    bool ok = socket->PausePlayback(m_stream, wanted);
    if (ok) {
        m_paused = wanted;
        m_sourcePaused = wanted;
    }
    if (ok && !m_download) {
        if (std::shared_ptr<CDecodeChannel> channel = channelOf(m_window)) {
            ok = channel->Pause(0, wanted);
            if (ok) {
                m_speedDirection = 0;
                m_speedLevel = 0;
            }
        }
    }
    return ok;
}

bool CPlaybackSession::Stop()
{
    bool ok = true;
    const std::optional<Zabrel_DeviceInfo> dev = device();
    ISocketInterFace *socket = connectionOf(dev);
    if (dev && socket && running()) {
        if (!m_download) {
            ok = socket->StopPlayback(m_stream);
            if (std::shared_ptr<CDecodeChannel> channel = channelOf(m_window)) {
                stopWorker();
                channel->StopPreview(0, 0);
                channel->close(0);
            }
            if (ok)
                CClientCenter::instance()->notifyClient(ClientEvent_Media, MediaEvent_PlaybackClosed, m_deviceId,
                                                        m_channel, m_window, 0, 0, 0);
        } else {
            ok = socket->StopDownload(m_stream);
        }
    }
    reset();
    return ok;
}

bool CPlaybackSession::StopDownload()
{
    ISocketInterFace *socket = connectionOf(device());
    if (!socket || !running())
        return true;
    const bool ok = socket->StopDownload(m_stream);
    if (ok)
        m_stream = 0;
    return ok;
}

bool CPlaybackSession::SetSpeed(int32_t step)
{
    ISocketInterFace *socket = connectionOf(device());
    if (!socket || !running())
        return false;
    constexpr int32_t MaxLevel = 3;
    bool fast = true;
    switch (step) {
    case 0:
        m_speedDirection = 0;
        m_speedLevel = 0;
        break;
    case 2: // faster
        if (m_speedDirection == 1) {
            fast = false;
            if (--m_speedLevel <= 0) {
                m_speedLevel = 0;
                m_speedDirection = 0;
            }
        } else {
            if (m_speedLevel + 1 > MaxLevel && m_speedDirection == 2)
                return false;
            m_speedLevel = m_speedDirection == 2 ? m_speedLevel + 1 : 1;
            m_speedDirection = 2;
        }
        break;
    case 1: // slower
        if (m_speedDirection == 2) {
            if (--m_speedLevel <= 0) {
                m_speedLevel = 0;
                m_speedDirection = 0;
            }
        } else {
            fast = false;
            if (m_speedLevel + 1 > MaxLevel && m_speedDirection == 1)
                return false;
            m_speedLevel = m_speedDirection == 1 ? m_speedLevel + 1 : 1;
            m_speedDirection = 1;
        }
        break;
    default:
        return false;
    }
    const int32_t answer = fast ? socket->FastPlayback(m_stream, m_channel, m_speedLevel)
                                : socket->SlowPlayback(m_stream, m_channel, m_speedLevel);
    return answer != 0;
}

bool CPlaybackSession::NextFrame()
{
    std::shared_ptr<CDecodeChannel> channel = channelOf(m_window);
    if (!channel || !channel->isOpened())
        return false;
    m_paused = true;
    m_speedDirection = 0;
    m_speedLevel = 0;
    if (!channel->NextFrame(0))
        return false;
    feedStep();
    return true;
}

// A device paused at the source sends nothing to step through: it is asked for one frame more,
// or, where it cannot do that, to send again while the window stays paused.
void CPlaybackSession::feedStep()
{
    ISocketInterFace *socket = connectionOf(device());
    if (m_download || !m_sourcePaused || !socket)
        return;
    if (socket->StepPlayback(m_stream))
        return;
    if (socket->PausePlayback(m_stream, false))
        m_sourcePaused = false;
}

bool CPlaybackSession::PrevFrame()
{
    std::shared_ptr<CDecodeChannel> channel = channelOf(m_window);
    if (!channel || !channel->isOpened())
        return false;
    m_paused = true;
    m_speedDirection = 0;
    m_speedLevel = 0;
    return channel->PrevFrame(0);
}

void CPlaybackSession::DisplayRegion(uintptr_t window, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                     int32_t ref1, int32_t ref2, bool enable)
{
    std::shared_ptr<CDecodeChannel> channel = channelOf(m_window);
    if (channel && channel->isOpened())
        channel->SetDisplayRegion(int32_t(window), QPoint(left, top), QPoint(right, bottom), ref1, ref2, enable);
}

bool CPlaybackSession::OpenSound()
{
    std::shared_ptr<CDecodeChannel> channel = channelOf(m_window);
    return channel && channel->isOpened() && channel->OpenSound(0);
}

bool CPlaybackSession::CloseSound()
{
    std::shared_ptr<CDecodeChannel> channel = channelOf(m_window);
    return channel && channel->isOpened() && channel->CloseSound(0);
}

// ---- callbacks ------------------------------------------------------------------------------

void CPlaybackSession::onProgress(int32_t, uint32_t total, uint32_t done, void *user)
{
    if (user)
        static_cast<CPlaybackSession *>(user)->handleProgress(total, done);
}

int32_t CPlaybackSession::onPlayData(int32_t, int32_t dataType, const uint8_t *data, uint32_t length, void *user)
{
    return user ? static_cast<CPlaybackSession *>(user)->handleData(dataType, data, length) : 0;
}

void CPlaybackSession::handleProgress(uint32_t total, uint32_t done)
{
    if (!m_listener || total == 0)
        return;
    m_lastProgress = uint32_t(g_clock.get().wallSeconds());
    m_total = total;
    m_done = done;
    int32_t value;
    if (done == 0xFFFFFFFFu) {
        value = 1000;
        m_done = total;
        m_lastProgress = 0;
    } else {
        value = int32_t(uint64_t(done) * 1000 / total);
    }
    m_listener->onPlaybackEvent(m_download ? PlaybackEvent_DownloadPosition : PlaybackEvent_PlayPosition, this, value);
}

int32_t CPlaybackSession::handleData(int32_t dataType, const uint8_t *data, uint32_t length)
{
    if (m_download)
        return 0;
    std::shared_ptr<CDecodeChannel> channel = channelOf(m_window);
    if (!channel || !channel->isOpened())
        return 0;
    return channel->InputData(0, data, length, dataType, 0, 0, 0) ? 1 : 0;
}

// ---- watchdog -------------------------------------------------------------------------------

void CPlaybackSession::watchdogPass(uint32_t now)
{
    if (!running() || !m_listener)
        return;
    const uint32_t last = m_lastProgress.load();
    const uint32_t total = m_total.load();
    if (last == 0 || now < last || now - last < StallSeconds || total == 0 || !m_download)
        return;
    const uint64_t perMille = uint64_t(m_done.load()) * 1000 / total;
    if (perMille > uint64_t(FinishedAbove))
        m_listener->onPlaybackEvent(PlaybackEvent_DownloadPosition, this, 1000);
    else
        m_listener->onPlaybackEvent(PlaybackEvent_DownloadStalled, this, 0);
}

void CPlaybackSession::watchdogLoop()
{
    std::unique_lock<std::mutex> lock(m_watchdogMutex);
    while (!m_watchdogStop.load()) {
        lock.unlock();
        watchdogPass(uint32_t(g_clock.get().wallSeconds()));
        lock.lock();
        m_watchdogWake.wait_for(lock, std::chrono::milliseconds(WatchdogPeriodMs),
                                [this] { return m_watchdogStop.load(); });
    }
}

void CPlaybackSession::startWorker()
{
    if (m_watchdog.joinable())
        return;
    m_watchdogStop = false;
    m_watchdog = std::thread([this] { watchdogLoop(); });
}

void CPlaybackSession::stopWorker()
{
    {
        std::lock_guard<std::mutex> lock(m_watchdogMutex);
        m_watchdogStop = true;
    }
    m_watchdogWake.notify_all();
    if (m_watchdog.joinable())
        m_watchdog.join();
}
