#include "CRecordMdl.h"

CRecordMdl::CRecordMdl(CProcessBase *owner)
    : CProcessBase(owner, false)
{
}

void CRecordMdl::startThreads()
{
    if (!isRunning())
        startThread(QThread::InheritPriority);
}

bool CRecordMdl::stopRecordThread()
{
    return StopThread(-1) || StopThread(-1);
}

void CRecordMdl::run()
{
    while (!stopRequested()) {
        planPass();
        waitForWork(PlanPeriodMs);
    }
}

void CRecordMdl::planPass()
{
}
