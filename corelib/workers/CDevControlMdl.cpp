#include "CDevControlMdl.h"

CDevControlMdl::CDevControlMdl(CProcessBase *owner)
    : CProcessBase(owner, false)
{
}

