#include "CPlayBackMdl.h"

CPlayBackMdl::CPlayBackMdl(CProcessBase *owner)
    : CProcessBase(owner, false)
{
}

