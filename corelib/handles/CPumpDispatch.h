#pragma once
// The pump's dispatch table: where a reply or a notification taken from the notify map goes,
// and the client events that the pump raises itself.

#include <cstdint>

#include "IPumpHandle.h"
#include "LogicMessage.h"

// One call of the event callback (without the user pointer).
struct ClientEvent
{
    int32_t eventClass = 0;
    int32_t code = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    intptr_t data = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
};

class CPumpDispatch
{
public:
    enum class Target { Drop, Handle, DataCenter, Event };

    struct Step
    {
        Target target = Target::Drop;
        PumpHandleKind handle = PumpHandleKind::Count;
    };

    // The handle a reply of this code goes to, or Drop.
    static Step forReply(int32_t code);
    // Where a notification goes. LOT_Notify_UpdateDeviceUpgradeProgress raises its event and,
    // for the upgrade follow-up, also goes to the configuration handle (see upgradeFollowUp()).
    static Step forNotify(int32_t code);
    // The event the pump raises for a notification; false when the code raises none itself.
    // Data pointers point into msg and are valid while msg lives.
    static bool eventFor(const LogicMessage &msg, ClientEvent &event);
    // LOT_Notify_UpdateDeviceUpgradeProgress of kind 2 at stage 0 or 1 also goes to the
    // configuration handle.
    static bool upgradeFollowUp(const LogicMessage &msg);
};
