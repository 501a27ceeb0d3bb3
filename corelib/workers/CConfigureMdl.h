#pragma once
// The configuration model: device settings records, PTZ, channel names, upgrade and device log (route 4).
// Its requests arrive on its own thread through the CProcessBase loop.

#include "CProcessBase.h"

class CConfigureMdl : public CProcessBase
{
    Q_OBJECT
public:
    explicit CConfigureMdl(CProcessBase *owner);
};
