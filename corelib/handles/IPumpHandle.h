#pragma once
// What the message pump hands replies and notifications to: the request handles (live view,
// playback, alarm, configuration, device control). A handle registers itself with
// CAppThread::setHandle() when it is created and removes itself before it is destroyed; both
// happen while the pump thread is stopped or before it starts.

#include "LogicMessage.h"

class IPumpHandle
{
public:
    virtual ~IPumpHandle() = default;
    // A reply and the request it answers (kept in the registry's request map).
    virtual void onReply(const LogicMessage &request, const LogicMessage &reply) = 0;
    virtual void onNotify(const LogicMessage &msg) = 0;
};

// The handles the pump knows, in the order the pump's destructor releases them.
enum class PumpHandleKind : int { Monitor = 0, Playback, Alarm, Configure, DevCtrl, Count };
