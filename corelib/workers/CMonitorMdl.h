#pragma once
// The live-view model: live video, local recording, snapshots, sound and colour (route 1).
// Its requests arrive on its own thread through the CProcessBase loop.

#include "CProcessBase.h"

class CMonitorMdl : public CProcessBase
{
    Q_OBJECT
public:
    explicit CMonitorMdl(CProcessBase *owner);

    // True while a local recording of the device channel runs.
    bool isRecording(int32_t deviceId, int32_t channel) const;
};
