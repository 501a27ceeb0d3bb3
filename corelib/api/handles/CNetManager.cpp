#include "CNetManager.h"

#include "CAppThread.h"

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
    msg.w[4] = query.channel;
    msg.w[5] = 0;
    msg.w[6] = query.recordType;
    msg.w[7] = tag;
    msg.w[10] = query.deviceId;
    msg.w[11] = 0;
    msg.w[12] = int32_t(query.begin);
    msg.w[13] = int32_t(query.end);
    CAppThread::post(msg);
    return 0;
}
