#pragma once
// The playback and download handle: plays lists of record files in the play windows (device
// files through the playback model, local files straight on the window's decode channel, the
// next file started when one ends), controls speed, pause, frames, seek, sound and zoom, starts
// and stops downloads, reports the position of every running playback once a second to the
// caller's position callback and turns the model's progress notifications into client events.
//
// Threads: the exports' callers, the pump (replies, notification 7), the position thread, and
// the handle's own thread, on which file ends are handled (queued from the player's thread).

#include <QMutex>
#include <QObject>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "IPumpHandle.h"
#include "PlaybackRecords.h"

class CWndInfo;

class CPlaybackHandle : public QObject, public IPumpHandle
{
    Q_OBJECT
public:
    static constexpr int32_t MaxSpeed = 8192;
    static constexpr int32_t MinSpeed = 128;
    // Bound of the wait for a stop before a new local playback starts.
    static constexpr int StopWaitMs = 5000;
    static constexpr int PositionPeriodMs = 1000;
    // The result of event (7, 2) for a local file that cannot be played.
    static constexpr int32_t LocalFileFailed = -1;

    static CPlaybackHandle *instance();
    // The handle if it exists; never creates it.
    static CPlaybackHandle *existing();
    static void UnInstance();

    bool PlayDeviceFiles(const std::shared_ptr<PlaybackSession> &session);
    // False, after event (3, 15) stopped and (7, 2) (window, mode 0, LocalFileFailed, the
    // file's path), when the current file cannot be opened or played.
    bool PlayLocalFiles(const std::shared_ptr<PlaybackSession> &session, bool stopFirst);
    void StopPlayback(int32_t window);
    void StopDeviceFile(int32_t handle, bool finalStop);
    bool Pause(int32_t window);
    bool Seek(int32_t window, int32_t position);
    bool NextFrame(int32_t window);
    bool PrevFrame(int32_t window);
    bool Fast(int32_t window);
    bool Slow(int32_t window);
    bool OpenSound(int32_t window);
    bool CloseSound(int32_t window);
    bool DisplayRegion(int32_t window, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t ref1,
                       int32_t ref2, bool enable);
    bool GetVideoSize(int32_t window, int32_t *width, int32_t *height);
    int32_t GetPlaybackStatus(int32_t window);

    // Download of the session's first file; the session gets a fresh handle, which is returned.
    int32_t StartDownloadFile(const std::shared_ptr<PlaybackSession> &session, const QByteArray &folder);
    int32_t DownloadByTime(const TimeDownloadRecord &record, const QByteArray &folder, const QByteArray &fileName);
    bool StopDownloadFile(int32_t handle);
    bool StopTimeDownload(int32_t handle);
    bool ConvertToAvi(const QString &source, const QString &target);

    void onReply(const LogicMessage &request, const LogicMessage &reply) override;
    void onNotify(const LogicMessage &msg) override;

    // One pass of the position loop (the thread's body calls it every second).
    void positionPass();

signals:
    void Sig_FileEnd(int window);

private:
    void Slot_FileEnd(int window);
    bool stepFrame(int32_t window, bool forward);

private:
    CPlaybackHandle();
    ~CPlaybackHandle() override;

    static void onFileEnd(int32_t port, void *user);
    void positionLoop();
    void addPlaying(int32_t window);
    void removePlaying(int32_t window);
    bool changeSpeed(int32_t window, bool faster);
    void postSound(int32_t window, int32_t code);
    void raisePlayState(int32_t deviceId, int32_t channel, int32_t stopped, int32_t window, int32_t device);
    void raiseLocalFileFailed(const std::shared_ptr<PlaybackSession> &session, const QByteArray &path);
    void onProgress(const LogicMessage &msg);
    void onStartFailed(const LogicMessage &request, const LogicMessage &reply);

    QSemaphore m_stopDone{0};
    QThread m_thread;              // runs Slot_FileEnd
    QObject *m_receiver = nullptr; // lives in m_thread
    std::thread m_positionThread;
    std::atomic<bool> m_stop{false};
    std::mutex m_positionMutex;
    std::condition_variable m_positionWake;
    QMutex m_localMutex;
    std::vector<int32_t> m_localWindows;
    mutable QMutex m_playingMutex;
    std::set<int32_t> m_playing;
};
