#pragma once
// The playback model: record search, playback and download (route 3).
// Its requests arrive on its own thread through the CProcessBase loop.

#include "CProcessBase.h"

class CPlayBackMdl : public CProcessBase
{
    Q_OBJECT
public:
    explicit CPlayBackMdl(CProcessBase *owner);
};
