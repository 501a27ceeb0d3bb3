#pragma once
// The words of the playback route: what CPlaybackHandle and CNetManager ask of CPlayBackMdl,
// and the notes the model sends back.

#include "LogicMessage.h"

// A search of a device channel's recordings (LOT_Request_SearchRecord), from CNetManager.
struct RecordSearchRequest
{
    enum Word : int {
        W_Channel = 4,
        W_RecordType = 6, // 0 any
        W_Tag = 7,        // the search's id; a new one drops the results kept
        W_DeviceId = LogicMessage::W_DeviceId,
        W_EventValue = 11, // 0; the second value of the event of a search that could not start
        W_Begin = 12,      // seconds since 1970, low 32 bits
        W_End = 13,
    };
    int32_t channel = 0;
    int32_t recordType = 0;
    int32_t tag = 0;
    int32_t deviceId = 0;
    int32_t eventValue = 0;
    int32_t begin = 0;
    int32_t end = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_RecordType] = recordType;
        m.w[W_Tag] = tag;
        m.w[W_DeviceId] = deviceId;
        m.w[W_EventValue] = eventValue;
        m.w[W_Begin] = begin;
        m.w[W_End] = end;
    }
    static RecordSearchRequest from(const LogicMessage &m)
    {
        return {m.w[W_Channel],    m.w[W_RecordType], m.w[W_Tag], m.w[W_DeviceId],
                m.w[W_EventValue], m.w[W_Begin],      m.w[W_End]};
    }
};

// A file found (LOT_Notify_RecordFound), raised as event (1, 12); the record follows the words.
struct RecordFoundNote
{
    enum Word : int {
        W_EventValue = 4, // 0; the event's third value
        W_DeviceId = LogicMessage::W_DeviceId,
    };
    int32_t eventValue = 0;
    int32_t deviceId = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_EventValue] = eventValue;
        m.w[W_DeviceId] = deviceId;
    }
    static RecordFoundNote from(const LogicMessage &m) { return {m.w[W_EventValue], m.w[W_DeviceId]}; }
};

// The start of a playback or download (LOT_Request_PlayRecord): the download folder is the
// first text, the name of a download by time the second.
struct PlaybackStart
{
    enum Word : int {
        W_Handle = 4, // the playback centre's record of the request
        W_Mode = 5,   // PlaybackMode
    };
    int32_t handle = 0;
    int32_t mode = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Handle] = handle;
        m.w[W_Mode] = mode;
    }
    static PlaybackStart from(const LogicMessage &m) { return {m.w[W_Handle], m.w[W_Mode]}; }
};

// The stop of a playback or download (LOT_Request_StopPlayRecord).
struct PlaybackStop
{
    enum Word : int {
        W_Handle = 4,
        W_Mode = 5,
        W_Channel = 7,
        W_FinalStop = 10, // 0: the next file of the list follows
        W_Window = 12,
        W_DeviceId = 13,
    };
    int32_t handle = 0;
    int32_t mode = 0;
    int32_t channel = 0;
    int32_t finalStop = 0;
    int32_t window = 0;
    int32_t deviceId = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Handle] = handle;
        m.w[W_Mode] = mode;
        m.w[W_Channel] = channel;
        m.w[W_FinalStop] = finalStop;
        m.w[W_Window] = window;
        m.w[W_DeviceId] = deviceId;
    }
    static PlaybackStop from(const LogicMessage &m)
    {
        return {m.w[W_Handle], m.w[W_Mode], m.w[W_Channel], m.w[W_FinalStop], m.w[W_Window], m.w[W_DeviceId]};
    }
};

// Pause or resume of a device file (LOT_Request_PausePlay).
struct PlaybackPause
{
    enum Word : int {
        W_Handle = 4,
        W_Mode = 5,    // read by the model; 0, a file
        W_Channel = 7, // -1
        W_Pause = 10,
        W_FromStep = 11, // the window was stepping frames
        W_Window = 12,
    };
    int32_t handle = 0;
    int32_t mode = 0;
    int32_t channel = 0;
    int32_t pause = 0;
    int32_t fromStep = 0;
    int32_t window = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Handle] = handle;
        m.w[W_Mode] = mode;
        m.w[W_Channel] = channel;
        m.w[W_Pause] = pause;
        m.w[W_FromStep] = fromStep;
        m.w[W_Window] = window;
    }
    static PlaybackPause from(const LogicMessage &m)
    {
        return {m.w[W_Handle], m.w[W_Mode], m.w[W_Channel], m.w[W_Pause], m.w[W_FromStep], m.w[W_Window]};
    }
};

// A jump in a device file (LOT_Request_SeekPlay).
struct PlaybackSeek
{
    enum Word : int {
        W_Handle = 4,
        W_Mode = 5,      // read by the model; 0, a file
        W_Channel = 7,   // -1
        W_Position = 11, // per mille of the first file
        W_Window = 12,
    };
    int32_t handle = 0;
    int32_t mode = 0;
    int32_t channel = 0;
    int32_t position = 0;
    int32_t window = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Handle] = handle;
        m.w[W_Mode] = mode;
        m.w[W_Channel] = channel;
        m.w[W_Position] = position;
        m.w[W_Window] = window;
    }
    static PlaybackSeek from(const LogicMessage &m)
    {
        return {m.w[W_Handle], m.w[W_Mode], m.w[W_Channel], m.w[W_Position], m.w[W_Window]};
    }
};

// A frame step or a speed change of a device file (LOT_Request_NextFrame, LOT_Request_PrevFrame,
// LOT_Request_PlayFaster, LOT_Request_PlaySlower).
struct PlaybackStep
{
    enum Word : int {
        W_Speed = 4, // the new speed of a speed change
        W_Mode = 5,  // read by the model; 0, a file
        W_Handle = 10,
        W_Window = 12,
    };
    int32_t speed = 0;
    int32_t mode = 0;
    int32_t handle = 0;
    int32_t window = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Speed] = speed;
        m.w[W_Mode] = mode;
        m.w[W_Handle] = handle;
        m.w[W_Window] = window;
    }
    static PlaybackStep from(const LogicMessage &m)
    {
        return {m.w[W_Speed], m.w[W_Mode], m.w[W_Handle], m.w[W_Window]};
    }
};

// Sound and the display region of a playback (LOT_Request_PlayOpenSound,
// LOT_Request_PlayCloseSound, LOT_Request_PlayDisplayRegion); the region's corners are
// the two texts.
struct PlaybackChannelRequest
{
    enum Word : int {
        W_Channel = 4,
        W_Value1 = 5, // the window's play kind when sound opens; the region's first reference
        W_Value2 = 6, // the region's second reference
        W_Enable = 7, // the region is shown
        W_DeviceId = LogicMessage::W_DeviceId,
        W_Mode = 11, // the session's mode the model looks for; 0
    };
    int32_t channel = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t enable = 0;
    int32_t deviceId = 0;
    int32_t mode = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_Value1] = value1;
        m.w[W_Value2] = value2;
        m.w[W_Enable] = enable;
        m.w[W_DeviceId] = deviceId;
        m.w[W_Mode] = mode;
    }
    static PlaybackChannelRequest from(const LogicMessage &m)
    {
        return {m.w[W_Channel], m.w[W_Value1], m.w[W_Value2], m.w[W_Enable], m.w[W_DeviceId], m.w[W_Mode]};
    }
};

// What a playback or download session reports (LOT_Notify_Playback); a download position
// carries the file name and the save path as the two texts.
struct PlaybackNote
{
    enum Word : int {
        W_Event = 4, // PlaybackEvent
        W_Mode = 5,
        W_Channel = 6, // download positions only
        W_Handle = 10,
        W_Value = 11,    // the position in per mille, or the event's value
        W_DeviceId = 12, // download positions only
    };
    int32_t event = 0;
    int32_t mode = 0;
    int32_t channel = 0;
    int32_t handle = 0;
    int32_t value = 0;
    int32_t deviceId = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Event] = event;
        m.w[W_Mode] = mode;
        m.w[W_Channel] = channel;
        m.w[W_Handle] = handle;
        m.w[W_Value] = value;
        m.w[W_DeviceId] = deviceId;
    }
    static PlaybackNote from(const LogicMessage &m)
    {
        return {m.w[W_Event], m.w[W_Mode], m.w[W_Channel], m.w[W_Handle], m.w[W_Value], m.w[W_DeviceId]};
    }
};
