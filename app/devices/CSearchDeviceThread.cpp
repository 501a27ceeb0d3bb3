#include "CSearchDeviceThread.h"

#include "core/CGlobalLogic.h"
#include "devices/CModelManager.h"

CSearchDeviceThread::CSearchDeviceThread(QObject *parent)
    : QThread(parent)
{
    // Emitted on the search thread; the search model is emptied in turn with the results.
    CModelManager *models = CModelManager::Instance();
    connect(
        this, &CSearchDeviceThread::searchStarted, models, [models] { models->queueStartSearch(); },
        Qt::DirectConnection);
}

CSearchDeviceThread::~CSearchDeviceThread()
{
    // The library bounds the search by its time-out; the margin covers a loaded machine. The
    // thread may hold library locks, so it is waited for and never terminated. Waited for even
    // when it no longer reports running: it may still be emitting its finished signal.
    if (!wait(m_timeoutMs + 10000))
        wait();
}

bool CSearchDeviceThread::restart(int timeoutMs, bool ipv6)
{
    if (isRunning())
        return false;
    m_timeoutMs = timeoutMs;
    m_ipv6 = ipv6 ? 1 : 0;
    start(QThread::InheritPriority);
    return true;
}

void CSearchDeviceThread::run()
{
    emit searchStateChanged(true);
    emit searchStarted();
    CGlobalLogic::Instance()->searchDevice(m_timeoutMs, m_includeAdded, m_ipv6);
    emit searchStateChanged(false);
    emit searchEnded();
}
