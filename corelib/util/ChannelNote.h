#pragma once
// A short notification about one device channel that the pump raises as an event of class 3:
// a PTZ movement started (LOT_Notify_PtzDone), sound switched (LOT_Notify_SoundSwitched), a
// picture colour changed (LOT_Notify_ColorChanged). The device is in the device word.

#include "LogicMessage.h"

struct ChannelNote
{
    enum Word : int {
        W_Channel = 4,
        W_Value = 5,      // the PTZ command; sound on (1) or off (0); -1 for a colour
        W_Detail = 6,     // the PTZ result; -1 for sound
        W_EventData = 12, // the events' data value; the models leave it 0
    };
    int32_t channel = 0;
    int32_t value = 0;
    int32_t detail = 0;
    int32_t eventData = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_Value] = value;
        m.w[W_Detail] = detail;
        m.w[W_EventData] = eventData;
    }
    static ChannelNote from(const LogicMessage &m)
    {
        return {m.w[W_Channel], m.w[W_Value], m.w[W_Detail], m.w[W_EventData]};
    }
};
