#pragma once
// One transfer of recordings stored on a device, for one device channel: a playback of a
// device file in a play window (mode 0), a download of a device file into the download folder
// (mode 2) or a download of a time span (mode 3). It starts the transfer on the device's
// connection, feeds played data to the decode channel of the window, turns the connection's
// position callback into per-mille reports to its listener and keeps a watchdog that reports a
// download whose position callbacks have stopped for 30 seconds.
//
// Every operation runs on the playback model's thread; onProgress and onPlayData run on the
// device library's threads, the watchdog on its own. Members those threads share are single
// atomic words. See docs/playback.md.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "PlaybackRecords.h"

class Clock;
class IPlaybackListener;
struct Zabrel_DeviceInfo;

enum PlaybackMode : int32_t {
    PlaybackMode_File = 0,
    PlaybackMode_DownloadFile = 2,
    PlaybackMode_DownloadTime = 3,
};

class CPlaybackSession
{
public:
    static constexpr uint32_t StallSeconds = 30;
    static constexpr int32_t FinishedAbove = 950; // per mille at which a stalled download counts as done
    static constexpr int WatchdogPeriodMs = 500;

    explicit CPlaybackSession(IPlaybackListener *listener);
    ~CPlaybackSession();

    // Playback (download false) or download of the request's current entry. Stream handle on
    // success, 0 on failure, -1 when the device is unknown.
    int32_t DownLoadByRecordFile(bool download, const PlaybackSession &request, const std::string &folder);
    int32_t DownLoadByTime(const TimeDownloadRecord &request, const std::string &folder, const std::string &name);
    // Moves the running playback to a per-mille position of the first entry; always false.
    bool StartByFile(int32_t position, const PlaybackSession &request);
    bool Pause();
    bool Stop();
    bool StopDownload();
    // 0 normal, 1 one step slower, 2 one step faster.
    bool SetSpeed(int32_t step);
    bool NextFrame();
    bool PrevFrame();
    void DisplayRegion(uintptr_t window, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t ref1,
                       int32_t ref2, bool enable);
    bool OpenSound();
    bool CloseSound();

    static void onProgress(int32_t stream, uint32_t total, uint32_t done, void *user);
    static int32_t onPlayData(int32_t stream, int32_t dataType, const uint8_t *data, uint32_t length, void *user);

    void startWorker();
    void stopWorker();

    // One pass of the watchdog at the given time (seconds since 1970); the thread's body calls it.
    void watchdogPass(uint32_t now);
    // The clock of the position callback and the watchdog (its wall seconds) and of the local
    // time that stamps download file names; null restores the system clock.
    static void setClock(const Clock *clock);
    // device name + "_" + (channel + 1) + "_" + stamp + ".h264", the name reduced to one safe
    // path component.
    static std::string downloadFileName(const char *deviceName, int32_t channel, const std::tm &when);

    int32_t mode() const { return m_mode.load(); }
    int32_t handleId() const { return m_handleId.load(); }
    int32_t streamHandle() const { return m_stream.load(); }
    bool running() const { return m_stream.load() != 0; }
    bool isDownload() const { return m_download.load(); }
    int32_t deviceId() const { return m_deviceId.load(); }
    int32_t channel() const { return m_channel.load(); }
    int32_t window() const { return m_window.load(); }
    bool paused() const { return m_paused.load(); }
    int32_t speedDirection() const { return m_speedDirection; }
    int32_t speedLevel() const { return m_speedLevel; }
    std::string fileName() const;
    std::string savePath() const;
    int32_t downloadState() const { return m_downloadState.load(); }
    void setDownloadState(int32_t state) { m_downloadState = state; }

private:
    void reset();
    void feedStep();
    void handleProgress(uint32_t total, uint32_t done);
    int32_t handleData(int32_t dataType, const uint8_t *data, uint32_t length);
    void watchdogLoop();
    void setTexts(const std::string &fileName, const std::string &savePath);
    // The session's device record, copied under the device lock; empty when it is gone.
    std::optional<Zabrel_DeviceInfo> device() const;

    std::atomic<int32_t> m_mode{0};
    IPlaybackListener *const m_listener;
    std::atomic<int32_t> m_handleId{0};
    std::atomic<int32_t> m_stream{0};
    std::atomic<bool> m_download{false};
    std::atomic<int32_t> m_deviceId{0};
    std::atomic<int32_t> m_channel{0};
    std::atomic<int32_t> m_window{-1};
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_sourcePaused{false}; // the device was told to pause
    std::atomic<uint32_t> m_total{0};
    std::atomic<uint32_t> m_done{0};
    mutable std::mutex m_textMutex; // the two texts, read by the listener on other threads
    std::string m_fileName;
    std::string m_savePath;
    std::atomic<int32_t> m_downloadState{0};
    int32_t m_speedDirection = 0;
    int32_t m_speedLevel = 0;
    std::thread m_watchdog;
    std::atomic<bool> m_watchdogStop{false};
    std::mutex m_watchdogMutex;
    std::condition_variable m_watchdogWake;
    std::atomic<uint32_t> m_lastProgress{0};
};
