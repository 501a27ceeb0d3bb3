/*
 * Guards the state of one video window with a lock it shares with the other records. Nearly all
 * access goes through the get and set templates, which lock for a single field; changes that
 * belong together need the caller to hold the same lock around them, which works because it is
 * recursive.
 */
#include "CWndInfo.h"

#include <QMutexLocker>

// The lock is borrowed, not owned, so it must outlive the record.
CWndInfo::CWndInfo(int32_t index, std::recursive_mutex *lock)
    : m_lock(lock)
    , m_index(index)
{
}

// Takes a reference so that the field is read only once the lock is held, and returns a copy made
// before the lock is released.
template <typename T> T CWndInfo::get(const T &field) const
{
    QMutexLocker lock(m_lock);
    return field;
}

// T is deduced from both arguments, so the value must have exactly the field's type.
template <typename T> void CWndInfo::set(T &field, T value)
{
    QMutexLocker lock(m_lock);
    field = value;
}

uintptr_t CWndInfo::Handle() const
{
    return get(m_handle);
}
void CWndInfo::setHandle(uintptr_t handle)
{
    set(m_handle, handle);
}
int32_t CWndInfo::Index() const
{
    // Needs no lock, since the index is set in the constructor and not changed afterwards.
    return m_index;
}
int32_t CWndInfo::PlayState() const
{
    return get(m_playState);
}
void CWndInfo::setPlayState(int32_t state)
{
    set(m_playState, state);
}
int32_t CWndInfo::PlayKind() const
{
    return get(m_playKind);
}
void CWndInfo::setPlayKind(int32_t kind)
{
    set(m_playKind, kind);
}
int32_t CWndInfo::KeepPlaying() const
{
    return get(m_keepPlaying);
}
void CWndInfo::setKeepPlaying(int32_t keep)
{
    set(m_keepPlaying, keep);
}
int32_t CWndInfo::Stream() const
{
    return get(m_stream);
}
void CWndInfo::setStream(int32_t stream)
{
    set(m_stream, stream);
}
bool CWndInfo::Reconnect() const
{
    return get(m_reconnect);
}
void CWndInfo::setReconnect(bool reconnect)
{
    set(m_reconnect, reconnect);
}
int32_t CWndInfo::DeviceID() const
{
    return get(m_deviceId);
}
void CWndInfo::setDeviceID(int32_t id)
{
    set(m_deviceId, id);
}
int32_t CWndInfo::Channel() const
{
    return get(m_channel);
}
void CWndInfo::setChannel(int32_t channel)
{
    set(m_channel, channel);
}
int32_t CWndInfo::Speed() const
{
    return get(m_speed);
}
void CWndInfo::setSpeed(int32_t speed)
{
    set(m_speed, speed);
}
int32_t CWndInfo::PlayHandle() const
{
    return get(m_playHandle);
}
void CWndInfo::setPlayHandle(int32_t handle)
{
    set(m_playHandle, handle);
}
bool CWndInfo::ByTime() const
{
    return get(m_byTime);
}
void CWndInfo::setByTime(bool byTime)
{
    set(m_byTime, byTime);
}
bool CWndInfo::ManualRecording() const
{
    return get(m_manualRecording);
}
void CWndInfo::setManualRecording(bool recording)
{
    set(m_manualRecording, recording);
}
bool CWndInfo::SoundOn() const
{
    return get(m_soundOn);
}
void CWndInfo::setSoundOn(bool on)
{
    set(m_soundOn, on);
}

uint32_t CWndInfo::OpenCount() const
{
    return get(m_openCount);
}

void CWndInfo::countOpen()
{
    // One hold covers the read and the write, so concurrent opens are not lost.
    QMutexLocker lock(m_lock);
    ++m_openCount;
}

void CWndInfo::reset()
{
    // One hold for all fields, so no getter sees a window half cleared.
    QMutexLocker lock(m_lock);
    m_playState = WndPlay_Idle;
    m_playKind = WndKind_Idle;
    m_keepPlaying = 0;
    m_reconnect = false;
    m_deviceId = 0;
    m_channel = 0;
    m_speed = NormalSpeed;
    m_playHandle = 0;
    m_byTime = false;
    m_manualRecording = false;
    m_soundOn = false;
}
