#pragma once
// The words of the live-view route: what CMonitorHandle asks of CMonitorMdl, and the notes
// the model and the decode channels send back.

#include "LogicMessage.h"

// Open a device channel in a preview window (LOT_Request_StartPreview); the window's frame sink
// is the message's windowHandle.
struct LiveOpenRequest
{
    enum Word : int {
        W_Channel = 4,
        W_Stream = 5, // 0 main, 1 sub
        W_KeepPlaying = 6,
        W_Tour = 7, // the open comes from a tour; the session's decode option
        W_DeviceId = LogicMessage::W_DeviceId,
        W_Window = 12,
    };
    int32_t channel = 0;
    int32_t stream = 0;
    int32_t keepPlaying = 0;
    int32_t tour = 0;
    int32_t deviceId = 0;
    int32_t window = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_Stream] = stream;
        m.w[W_KeepPlaying] = keepPlaying;
        m.w[W_Tour] = tour;
        m.w[W_DeviceId] = deviceId;
        m.w[W_Window] = window;
    }
    static LiveOpenRequest from(const LogicMessage &m)
    {
        return {m.w[W_Channel], m.w[W_Stream], m.w[W_KeepPlaying], m.w[W_Tour], m.w[W_DeviceId], m.w[W_Window]};
    }
};

// Close the live video of a preview window (LOT_Request_StopPreviewByWnd).
struct LiveCloseRequest
{
    enum Word : int {
        W_Channel = 4,
        W_Window = 5,
        W_ManualRecording = 6,
        W_DeviceId = LogicMessage::W_DeviceId,
        W_Keep = 13,
        W_OpenCount = 14, // the window's open count when it was closed: a later open is not undone by this reply
    };
    int32_t channel = 0;
    int32_t window = 0;
    int32_t manualRecording = 0;
    int32_t deviceId = 0;
    int32_t keep = 0;
    int32_t openCount = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_Window] = window;
        m.w[W_ManualRecording] = manualRecording;
        m.w[W_DeviceId] = deviceId;
        m.w[W_Keep] = keep;
        m.w[W_OpenCount] = openCount;
    }
    static LiveCloseRequest from(const LogicMessage &m)
    {
        return {m.w[W_Channel], m.w[W_Window], m.w[W_ManualRecording], m.w[W_DeviceId], m.w[W_Keep], m.w[W_OpenCount]};
    }
};

// A request about one live device channel: close it wherever it is shown
// (LOT_Request_StopPreview), sound (LOT_Request_OpenSound, LOT_Request_CloseSound), the
// recording requests; and the close of a whole device (LOT_Request_StopDevicePreview), whose
// channel word says whether the device logs in again.
struct LiveChannelRequest
{
    enum Word : int {
        W_Channel = 4,
        W_DeviceId = LogicMessage::W_DeviceId,
    };
    int32_t channel = 0;
    int32_t deviceId = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_DeviceId] = deviceId;
    }
    static LiveChannelRequest from(const LogicMessage &m) { return {m.w[W_Channel], m.w[W_DeviceId]}; }
};

// A snapshot (LOT_Request_Capture); the file's path is the text from LogicMessage::TextWord on.
struct CaptureRequest
{
    enum Word : int {
        W_Channel = 4,
        W_Window = 5, // -1 for a snapshot by channel
        W_KeepPlaying = 6,
        W_Named = 7, // the caller named the file: the model sends no reply
        W_DeviceId = LogicMessage::W_DeviceId,
        W_Tag = 11, // the caller's tag of a snapshot by channel
    };
    int32_t channel = 0;
    int32_t window = 0;
    int32_t keepPlaying = 0;
    int32_t named = 0;
    int32_t deviceId = 0;
    int32_t tag = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_Window] = window;
        m.w[W_KeepPlaying] = keepPlaying;
        m.w[W_Named] = named;
        m.w[W_DeviceId] = deviceId;
        m.w[W_Tag] = tag;
    }
    static CaptureRequest from(const LogicMessage &m)
    {
        return {m.w[W_Channel], m.w[W_Window], m.w[W_KeepPlaying], m.w[W_Named], m.w[W_DeviceId], m.w[W_Tag]};
    }
};

// A recording request of a live channel: plan recording (LOT_Request_StartPlanRecord), alarm
// recording (LOT_Request_StartAlarmRecord, LOT_Request_StopAlarmRecord); the folder is the
// first text. Raw saving names its window in LogicMessage::W_Session instead.
struct RecordRequest
{
    enum Word : int {
        W_Channel = 4,
        W_WindowOrKind = 5, // the window of a plan recording; the kind of an alarm recording (1 alarm, 2 motion)
        W_DeviceId = LogicMessage::W_DeviceId,
        W_Begin = 11, // seconds since 1970
        W_End = 12,   // 0: now
    };
    int32_t channel = 0;
    int32_t windowOrKind = 0;
    int32_t deviceId = 0;
    int32_t begin = 0;
    int32_t end = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_WindowOrKind] = windowOrKind;
        m.w[W_DeviceId] = deviceId;
        m.w[W_Begin] = begin;
        m.w[W_End] = end;
    }
    static RecordRequest from(const LogicMessage &m)
    {
        return {m.w[W_Channel], m.w[W_WindowOrKind], m.w[W_DeviceId], m.w[W_Begin], m.w[W_End]};
    }
};

// The outcome of an open (LOT_Notify_VideoState).
struct VideoStateNote
{
    enum Word : int {
        W_Result = 4, // 0 shown, below 0 failed
        W_Stream = 5,
        W_Window = 6,
        W_Channel = 7,
        W_DeviceId = 13,
    };
    int32_t result = 0;
    int32_t stream = 0;
    int32_t window = 0;
    int32_t channel = 0;
    int32_t deviceId = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Result] = result;
        m.w[W_Stream] = stream;
        m.w[W_Window] = window;
        m.w[W_Channel] = channel;
        m.w[W_DeviceId] = deviceId;
    }
    static VideoStateNote from(const LogicMessage &m)
    {
        return {m.w[W_Result], m.w[W_Stream], m.w[W_Window], m.w[W_Channel], m.w[W_DeviceId]};
    }
};

// A record file was closed (LOT_Notify_RecordFileClosed); its name is the first text, its
// folder the second.
struct RecordFileNote
{
    enum Word : int {
        W_Channel = 4,
        W_StillRecording = 5, // the window still records by hand
        W_Window = 6,
        W_Type = 7, // the record type of the file
        W_DeviceId = LogicMessage::W_DeviceId,
        W_Start = 11,
        W_Stop = 12,
    };
    int32_t channel = 0;
    int32_t stillRecording = 0;
    int32_t window = 0;
    int32_t type = 0;
    int32_t deviceId = 0;
    int32_t start = 0;
    int32_t stop = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_StillRecording] = stillRecording;
        m.w[W_Window] = window;
        m.w[W_Type] = type;
        m.w[W_DeviceId] = deviceId;
        m.w[W_Start] = start;
        m.w[W_Stop] = stop;
    }
    static RecordFileNote from(const LogicMessage &m)
    {
        return {m.w[W_Channel],  m.w[W_StillRecording], m.w[W_Window], m.w[W_Type],
                m.w[W_DeviceId], m.w[W_Start],          m.w[W_Stop]};
    }
};

// A picture colour to set (LOT_Request_SetColor). The four values do not fit the channel's
// words: saturation and hue ride in the session and request-id words of this one-way request.
struct ColorRequest
{
    enum Word : int {
        W_Hue = LogicMessage::W_RequestId,
        W_Channel = 4,
        W_Brightness = 5,
        W_Contrast = 6,
        W_DeviceId = LogicMessage::W_DeviceId,
        W_Saturation = LogicMessage::W_Session,
    };
    int32_t hue = 0;
    int32_t channel = 0;
    int32_t brightness = 0;
    int32_t contrast = 0;
    int32_t deviceId = 0;
    int32_t saturation = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Hue] = hue;
        m.w[W_Channel] = channel;
        m.w[W_Brightness] = brightness;
        m.w[W_Contrast] = contrast;
        m.w[W_DeviceId] = deviceId;
        m.w[W_Saturation] = saturation;
    }
    static ColorRequest from(const LogicMessage &m)
    {
        return {m.w[W_Hue], m.w[W_Channel], m.w[W_Brightness], m.w[W_Contrast], m.w[W_DeviceId], m.w[W_Saturation]};
    }
};

// The display region of a live window (LOT_Request_DisplayRegion); the corners are the two
// texts, the window's frame sink is windowHandle.
struct DisplayRegionRequest
{
    enum Word : int {
        W_Channel = 4,
        W_Reference1 = 5,
        W_Reference2 = 6,
        W_Enable = 7,
        W_DeviceId = LogicMessage::W_DeviceId,
    };
    int32_t channel = 0;
    int32_t reference1 = 0;
    int32_t reference2 = 0;
    int32_t enable = 0;
    int32_t deviceId = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_Reference1] = reference1;
        m.w[W_Reference2] = reference2;
        m.w[W_Enable] = enable;
        m.w[W_DeviceId] = deviceId;
    }
    static DisplayRegionRequest from(const LogicMessage &m)
    {
        return {m.w[W_Channel], m.w[W_Reference1], m.w[W_Reference2], m.w[W_Enable], m.w[W_DeviceId]};
    }
};

// Rendering on or off for preview windows first to end (LOT_Request_EnableRender).
struct RenderRequest
{
    enum Word : int {
        W_First = 4,
        W_End = 5, // -1: the first window alone
        W_Render = 6,
    };
    int32_t first = 0;
    int32_t end = 0;
    int32_t render = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_First] = first;
        m.w[W_End] = end;
        m.w[W_Render] = render;
    }
    static RenderRequest from(const LogicMessage &m) { return {m.w[W_First], m.w[W_End], m.w[W_Render]}; }
};

// A setting of every live session: the fluency level (LOT_Request_SetFluency, 1-7) or the
// OpenGL question (LOT_Request_QueryOpenGL, 0).
struct LiveSettingRequest
{
    enum Word : int {
        W_Value = 4,
    };
    int32_t value = 0;

    void packInto(LogicMessage &m) const { m.w[W_Value] = value; }
    static LiveSettingRequest from(const LogicMessage &m) { return {m.w[W_Value]}; }
};

// The live-view model's word that a log-in it asked for has answered (LOT_Notify_DeviceLink).
// It names the device in its first command word; the device-link readers take the device word
// (DeviceLinkNotice), which this note leaves 0.
struct LiveLinkNote
{
    enum Word : int {
        W_DeviceId = 4,
    };
    int32_t deviceId = 0;

    void packInto(LogicMessage &m) const { m.w[W_DeviceId] = deviceId; }
    static LiveLinkNote from(const LogicMessage &m) { return {m.w[W_DeviceId]}; }
};

// A decode channel's status changed (LOT_Notify_DecodeStatus).
struct DecodeStatusNote
{
    enum Word : int {
        W_Window = 4,
        W_Status = 10,
    };
    int32_t window = 0;
    int32_t status = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Window] = window;
        m.w[W_Status] = status;
    }
    static DecodeStatusNote from(const LogicMessage &m) { return {m.w[W_Window], m.w[W_Status]}; }
};
