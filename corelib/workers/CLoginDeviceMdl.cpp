#include "CLoginDeviceMdl.h"

CLoginDeviceMdl::CLoginDeviceMdl(CProcessBase *owner)
    : CProcessBase(owner, false)
{
}

void CLoginDeviceMdl::StartCheckAllDevLinkStatus()
{
}

void CLoginDeviceMdl::enqueueReachable(int32_t)
{
}

void CLoginDeviceMdl::enqueueUnreachable(int32_t)
{
}

void CLoginDeviceMdl::relogin(int32_t)
{
}

void CLoginDeviceMdl::enableAutoModifyIP(bool)
{
}
