#pragma once
// The playback store: what the playback handle and the playback model share under a handle
// or a slot number. Sessions and time downloads are handed out as shared pointers, so a record
// looked up stays valid while it is used even if its handle is stored again meanwhile.
//
// Play sessions and time downloads of finished transfers are dropped when their transfer ends
// (dropSession/dropTimeDownload) and when the handle is stored again.

#include <QMutex>

#include <atomic>
#include <map>
#include <memory>

#include "PlaybackRecords.h"

class CPlaybackCenter
{
public:
    static CPlaybackCenter *instance();

    // The record of a device; nothing stores one, so always -1.
    int32_t getDeviceRecord(int32_t deviceId, void *record) const;

    // Search results by slot: 0 stored; get: 0 copied out or -1; remove: 0 erased, -1 none.
    int32_t setSearchResult(int32_t key, const SearchResultRecord &record);
    int32_t getSearchResult(int32_t key, SearchResultRecord *out) const;
    int32_t removeSearchResult(int32_t key);
    // The lowest slot without results.
    int32_t firstFreeSearchSlot() const;

    int32_t setSession(int32_t handle, std::shared_ptr<PlaybackSession> session);
    std::shared_ptr<PlaybackSession> findSession(int32_t handle) const;
    void dropSession(int32_t handle);

    int32_t setTimeDownload(int32_t handle, const TimeDownloadRecord &record);
    std::shared_ptr<TimeDownloadRecord> findTimeDownload(int32_t handle) const;
    void dropTimeDownload(int32_t handle);

    // A fresh download handle; never a window number (those stay below 65536).
    int32_t nextDownloadHandle();

    // Empties every table (shut-down and tests).
    void clear();

private:
    CPlaybackCenter() = default;

    mutable QMutex m_resultMutex; // device records and search results
    std::map<int32_t, SearchResultRecord> m_results;
    mutable QMutex m_sessionMutex;
    std::map<int32_t, std::shared_ptr<PlaybackSession>> m_sessions;
    mutable QMutex m_timeMutex;
    std::map<int32_t, std::shared_ptr<TimeDownloadRecord>> m_times;
    std::atomic<int32_t> m_nextHandle{0x10000};
};
