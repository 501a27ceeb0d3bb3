#pragma once
// The registry's record of one video window: the handle the client registered, what the window
// shows and the state of its video. All records of a registry share one recursive window lock;
// every getter and setter holds it, and a read-modify by a handle holds it across (lock the
// registry's windowLock() around the pair).

#include <mutex>

#include <cstdint>

enum WndPlayState : int32_t {
    WndPlay_Idle = 0,
    WndPlay_Playing = 1,
    WndPlay_Paused = 2,
    WndPlay_Stepping = 4,
};

enum WndPlayKind : int32_t {
    WndKind_Idle = 0,
    WndKind_Live = 1,
    WndKind_DevicePlayback = 2,
    WndKind_FilePlayback = 3,
};

class CWndInfo
{
public:
    static constexpr int32_t NormalSpeed = 1024;

    CWndInfo(int32_t index, std::recursive_mutex *lock);

    uintptr_t Handle() const;
    void setHandle(uintptr_t handle);
    int32_t Index() const;
    int32_t PlayState() const;
    void setPlayState(int32_t state);
    int32_t PlayKind() const;
    void setPlayKind(int32_t kind);
    int32_t KeepPlaying() const;
    void setKeepPlaying(int32_t keep);
    int32_t Stream() const;
    void setStream(int32_t stream);
    bool Reconnect() const;
    void setReconnect(bool reconnect);
    int32_t DeviceID() const;
    void setDeviceID(int32_t id);
    int32_t Channel() const;
    void setChannel(int32_t channel);
    int32_t Speed() const;
    void setSpeed(int32_t speed);
    int32_t PlayHandle() const;
    void setPlayHandle(int32_t handle);
    bool ByTime() const;
    void setByTime(bool byTime);
    bool ManualRecording() const;
    void setManualRecording(bool recording);
    bool SoundOn() const;
    void setSoundOn(bool on);
    // Counts the live opens of the window (kept across reset), so that the late answer to a
    // close can tell whether the window has been opened again since.
    uint32_t OpenCount() const;
    void countOpen();

    // After the video of the window stops: clears everything but Handle, Index and Stream, and
    // sets Speed back to normal.
    void reset();

private:
    template <typename T> T get(const T &field) const;
    template <typename T> void set(T &field, T value);

    std::recursive_mutex *m_lock;
    uintptr_t m_handle = 0; // a registered frame sink's id; 0 until registered
    int32_t m_index;
    int32_t m_playState = WndPlay_Idle;
    int32_t m_playKind = WndKind_Idle;
    int32_t m_keepPlaying = 0;
    int32_t m_stream = 0;
    bool m_reconnect = false;
    int32_t m_deviceId = 0;
    int32_t m_channel = 0;
    int32_t m_speed = NormalSpeed;
    int32_t m_playHandle = 0;
    bool m_byTime = false;
    bool m_manualRecording = false;
    bool m_soundOn = false;
    uint32_t m_openCount = 0;
};
