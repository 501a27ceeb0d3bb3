/*
 * Packs a record query into one search request and posts it without waiting for an answer. The 0
 * returned therefore says nothing about the search itself: a negative result arrives later as a
 * reply, which CPlaybackHandle::onReply handles.
 */
#include "CNetManager.h"

#include "CAppThread.h"
#include "PlaybackMessages.h"

CNetManager *CNetManager::instance()
{
    static CNetManager manager;
    return &manager;
}

void CNetManager::setCallbacks(uintptr_t first, uintptr_t second)
{
    if (first)
        m_first = first;
    if (second)
        m_second = second;
}

int32_t CNetManager::QueryDeviceRecord(const DeviceRecordQuery &query, int32_t tag)
{
    LogicMessage msg;
    msg.setCode(LOT_Request_SearchRecord);
    msg.setKind(LogicKind_Request);
    RecordSearchRequest search;
    search.channel = query.channel;
    search.recordType = query.recordType;
    search.tag = tag;
    search.deviceId = query.deviceId;
    search.begin = int32_t(query.begin);
    search.end = int32_t(query.end);
    search.packInto(msg);
    CAppThread::post(msg);
    return 0;
}
