#include "CDataCenter.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
CDataCenter *g_dataCenter = nullptr;
QMutex g_dataCenterMutex;
} // namespace

CDataCenter *CDataCenter::instance()
{
    QMutexLocker lock(&g_dataCenterMutex);
    if (!g_dataCenter)
        g_dataCenter = new CDataCenter;
    return g_dataCenter;
}

void CDataCenter::UnInstance()
{
    CDataCenter *center;
    {
        QMutexLocker lock(&g_dataCenterMutex);
        center = g_dataCenter;
        g_dataCenter = nullptr;
    }
    delete center;
}

void CDataCenter::saveDeviceRecord(int32_t)
{
}
