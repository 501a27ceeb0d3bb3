#include "CConfigureMdl.h"

CConfigureMdl::CConfigureMdl(CProcessBase *owner)
    : CProcessBase(owner, false)
{
}

