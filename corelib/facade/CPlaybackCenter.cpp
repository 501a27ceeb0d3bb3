#include "CPlaybackCenter.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>

RecordFileEntry recordEntryOf(const RecordFileRow &row)
{
    RecordFileEntry entry;
    entry.deviceId = row.deviceId;
    entry.local = 0;
    entry.recordType = row.type;
    entry.channel = uint8_t(row.channel);
    entry.begin = row.startTime;
    entry.end = row.endTime;
    const size_t n = std::min<size_t>(size_t(row.path.size()), sizeof entry.fileName - 1);
    std::memcpy(entry.fileName, row.path.constData(), n);
    entry.fileSize = row.fileSizeKiB;
    return entry;
}

bool PlaybackSession::currentEntry(RecordFileEntry &entry) const
{
    const int32_t index = currentIndex.load();
    if (index < 0 || index >= fileCount())
        return false;
    entry = recordEntryOf(files[size_t(index)]);
    return true;
}

CPlaybackCenter *CPlaybackCenter::instance()
{
    static CPlaybackCenter center;
    return &center;
}

int32_t CPlaybackCenter::getDeviceRecord(int32_t, void *) const
{
    return -1;
}

int32_t CPlaybackCenter::setSearchResult(int32_t key, const SearchResultRecord &record)
{
    QMutexLocker lock(&m_resultMutex);
    m_results[key] = record;
    return 0;
}

int32_t CPlaybackCenter::getSearchResult(int32_t key, SearchResultRecord *out) const
{
    QMutexLocker lock(&m_resultMutex);
    auto it = m_results.find(key);
    if (it == m_results.end())
        return -1;
    if (out)
        *out = it->second;
    return 0;
}

int32_t CPlaybackCenter::removeSearchResult(int32_t key)
{
    QMutexLocker lock(&m_resultMutex);
    return m_results.erase(key) ? 0 : -1;
}

int32_t CPlaybackCenter::firstFreeSearchSlot() const
{
    QMutexLocker lock(&m_resultMutex);
    int32_t key = 0;
    while (m_results.count(key))
        ++key;
    return key;
}

int32_t CPlaybackCenter::setSession(int32_t handle, std::shared_ptr<PlaybackSession> session)
{
    QMutexLocker lock(&m_sessionMutex);
    m_sessions[handle] = std::move(session);
    return 0;
}

std::shared_ptr<PlaybackSession> CPlaybackCenter::findSession(int32_t handle) const
{
    QMutexLocker lock(&m_sessionMutex);
    auto it = m_sessions.find(handle);
    return it == m_sessions.end() ? nullptr : it->second;
}

void CPlaybackCenter::dropSession(int32_t handle)
{
    QMutexLocker lock(&m_sessionMutex);
    m_sessions.erase(handle);
}

int32_t CPlaybackCenter::setTimeDownload(int32_t handle, const TimeDownloadRecord &record)
{
    QMutexLocker lock(&m_timeMutex);
    m_times[handle] = std::make_shared<TimeDownloadRecord>(record);
    return 0;
}

std::shared_ptr<TimeDownloadRecord> CPlaybackCenter::findTimeDownload(int32_t handle) const
{
    QMutexLocker lock(&m_timeMutex);
    auto it = m_times.find(handle);
    return it == m_times.end() ? nullptr : it->second;
}

void CPlaybackCenter::dropTimeDownload(int32_t handle)
{
    QMutexLocker lock(&m_timeMutex);
    m_times.erase(handle);
}

int32_t CPlaybackCenter::nextDownloadHandle()
{
    return ++m_nextHandle;
}

void CPlaybackCenter::clear()
{
    {
        QMutexLocker lock(&m_resultMutex);
        m_results.clear();
    }
    {
        QMutexLocker lock(&m_sessionMutex);
        m_sessions.clear();
    }
    QMutexLocker lock(&m_timeMutex);
    m_times.clear();
}
