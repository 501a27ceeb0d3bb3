#include "CMonitorMdl.h"

CMonitorMdl::CMonitorMdl(CProcessBase *owner)
    : CProcessBase(owner, false)
{
}

bool CMonitorMdl::isRecording(int32_t, int32_t) const
{
    return false;
}
