#pragma once
// The device-control model: talk, reboot and clock (route 2).
// Its requests arrive on its own thread through the CProcessBase loop.

#include "CProcessBase.h"

class CDevControlMdl : public CProcessBase
{
    Q_OBJECT
public:
    explicit CDevControlMdl(CProcessBase *owner);
};
