#pragma once
// The words of the configuration route: what CConfigureHandle (and the PTZ request) asks
// of CConfigureMdl, and the notes the model sends back. The device is in the device word
// (LogicMessage::W_DeviceId) of each.

#include "LogicMessage.h"

// A settings read or save (LOT_Request_GetConfig, LOT_Request_SetConfig): the caller's
// buffer, or the copy of the record to save, is the message's bufferAddress.
struct ConfigRequest
{
    enum Word : int {
        W_Channel = 4,
        W_Command = 5, // the settings group
        W_Length = 6,  // bytes of the buffer
        W_Extra = 7,   // a read's extra selector (the search kind of a device search)
    };
    int32_t channel = 0;
    int32_t command = 0;
    int32_t length = 0;
    int32_t extra = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_Command] = command;
        m.w[W_Length] = length;
        m.w[W_Extra] = extra;
    }
    static ConfigRequest from(const LogicMessage &m)
    {
        return {m.w[W_Channel], m.w[W_Command], m.w[W_Length], m.w[W_Extra]};
    }
};

// A bit-rate table read (LOT_Request_GetEncodeBitRate, LOT_Request_GetEncodeBitRateByFrame,
// and a settings read of those commands). The caller's table or video format follows
// the words from LogicMessage::TextWord on.
struct BitRateRequest
{
    enum Word : int {
        W_Channel = 4,
        W_Command = 5,
        W_Stream = 6,
    };
    int32_t channel = 0;
    int32_t command = 0;
    int32_t stream = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_Command] = command;
        m.w[W_Stream] = stream;
    }
    static BitRateRequest from(const LogicMessage &m) { return {m.w[W_Channel], m.w[W_Command], m.w[W_Stream]}; }
};

// A read or save by function (LOT_Request_GetFunctionConfig, LOT_Request_SetFunctionConfig):
// a text follows the words.
struct FunctionConfigRequest
{
    enum Word : int {
        W_Channel = 4,
        W_Function = 5,
        W_SubCode = 6, // a presence read reports it in place of the channel
        W_Size = 7,
    };
    int32_t channel = 0;
    int32_t function = 0;
    int32_t subCode = 0;
    int32_t size = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_Function] = function;
        m.w[W_SubCode] = subCode;
        m.w[W_Size] = size;
    }
    static FunctionConfigRequest from(const LogicMessage &m)
    {
        return {m.w[W_Channel], m.w[W_Function], m.w[W_SubCode], m.w[W_Size]};
    }
};

// A fish-eye mode to set (LOT_Request_FishEyeMode).
struct FishEyeModeRequest
{
    enum Word : int {
        W_Channel = 4,
        W_Mode = 5,
    };
    int32_t channel = 0;
    int32_t mode = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_Mode] = mode;
    }
    static FishEyeModeRequest from(const LogicMessage &m) { return {m.w[W_Channel], m.w[W_Mode]}; }
};

// A page of the device's log (LOT_Request_QueryDeviceLog); the span is in beginTime and
// endTime.
struct DeviceLogQuery
{
    enum Word : int {
        W_LogType = 5,
        W_Page = 6, // 0 the first page, 1 the previous, 2 the next
    };
    int32_t logType = 0;
    int32_t page = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_LogType] = logType;
        m.w[W_Page] = page;
    }
    static DeviceLogQuery from(const LogicMessage &m) { return {m.w[W_LogType], m.w[W_Page]}; }
};

// A device upgrade (LOT_Request_StartUpgrade); the file's path follows the words.
struct UpgradeRequest
{
    enum Word : int {
        W_Option = 4,
        W_Mode = 5, // the upgrade kind
    };
    int32_t option = 0;
    int32_t mode = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Option] = option;
        m.w[W_Mode] = mode;
    }
    static UpgradeRequest from(const LogicMessage &m) { return {m.w[W_Option], m.w[W_Mode]}; }
};

// A PTZ request (codes LOT_Request_PtzFirst to LOT_Request_PtzLast).
struct PtzMessage
{
    enum Word : int {
        W_Channel = 4,
        W_Command = 5,    // the PTZ command
        W_Value = 6,      // a move's speed; the tour of the tour commands
        W_TourPreset = 7, // the preset of a tour point
        W_Number = 11,    // the preset number; the stay time of a tour point
        W_Stop = 12,      // a move: non-zero stops it
    };
    int32_t channel = 0;
    int32_t command = 0;
    int32_t value = 0;
    int32_t tourPreset = 0;
    int32_t number = 0;
    int32_t stop = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_Command] = command;
        m.w[W_Value] = value;
        m.w[W_TourPreset] = tourPreset;
        m.w[W_Number] = number;
        m.w[W_Stop] = stop;
    }
    static PtzMessage from(const LogicMessage &m)
    {
        return {m.w[W_Channel], m.w[W_Command], m.w[W_Value], m.w[W_TourPreset], m.w[W_Number], m.w[W_Stop]};
    }
};

// A settings read is done (LOT_Notify_GetConfig), raised as event (4, 0); bufferAddress is
// the caller's buffer.
struct ConfigReadNote
{
    enum Word : int {
        W_Channel = 4,
        W_Command = 5,
        W_Length = 6, // the buffer's length; the extra selector of a device search; the stream of a bit-rate read
        W_Result = 7,
    };
    int32_t channel = 0;
    int32_t command = 0;
    int32_t length = 0;
    int32_t result = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_Command] = command;
        m.w[W_Length] = length;
        m.w[W_Result] = result;
    }
    static ConfigReadNote from(const LogicMessage &m)
    {
        return {m.w[W_Channel], m.w[W_Command], m.w[W_Length], m.w[W_Result]};
    }
};

// A settings save is done (LOT_Notify_SetConfig), raised as event (4, 1).
struct ConfigSavedNote
{
    enum Word : int {
        W_Channel = 4,
        W_Command = 5,
        W_Result = 6,
    };
    int32_t channel = 0;
    int32_t command = 0;
    int32_t result = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_Command] = command;
        m.w[W_Result] = result;
    }
    static ConfigSavedNote from(const LogicMessage &m) { return {m.w[W_Channel], m.w[W_Command], m.w[W_Result]}; }
};

// The bit-rate table of one stream after an encode read (LOT_Notify_EncodeValueTable),
// event (4, 2); the table follows the words.
struct EncodeRatesNote
{
    enum Word : int {
        W_Channel = 4,
        W_Command = 5,
        W_Stream = 6,
    };
    int32_t channel = 0;
    int32_t command = 0;
    int32_t stream = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_Command] = command;
        m.w[W_Stream] = stream;
    }
    static EncodeRatesNote from(const LogicMessage &m) { return {m.w[W_Channel], m.w[W_Command], m.w[W_Stream]}; }
};

// A bit-rate table read is done (LOT_Notify_BitRateTable), event (4, 3); the table follows
// the words.
struct BitRateTableNote
{
    enum Word : int {
        W_Channel = 4,
        W_Stream = 5,
        W_Result = 6,
    };
    int32_t channel = 0;
    int32_t stream = 0;
    int32_t result = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_Stream] = stream;
        m.w[W_Result] = result;
    }
    static BitRateTableNote from(const LogicMessage &m) { return {m.w[W_Channel], m.w[W_Stream], m.w[W_Result]}; }
};

// The result of a channel-name, decoder-state or status read (LOT_Notify_ChannelNames,
// LOT_Notify_DecoderStatus, LOT_Notify_OemStatus).
struct ConfigResultNote
{
    enum Word : int {
        W_Result = 4,
    };
    int32_t result = 0;

    void packInto(LogicMessage &m) const { m.w[W_Result] = result; }
    static ConfigResultNote from(const LogicMessage &m) { return {m.w[W_Result]}; }
};

// The fish-eye capability of a device (LOT_Notify_FishEyeCap), event (4, 6).
struct FishEyeCapNote
{
    enum Word : int {
        W_CapabilityResult = 4,
        W_FishEye = 5, // the device has a fish-eye lens
        W_Mode = 6,    // -1 when none
    };
    int32_t capabilityResult = 0;
    int32_t fishEye = 0;
    int32_t mode = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_CapabilityResult] = capabilityResult;
        m.w[W_FishEye] = fishEye;
        m.w[W_Mode] = mode;
    }
    static FishEyeCapNote from(const LogicMessage &m) { return {m.w[W_CapabilityResult], m.w[W_FishEye], m.w[W_Mode]}; }
};

// A fish-eye mode was not set: the record could not be read whole
// (LOT_Notify_FishEyeModeUnread), event (4, 11).
struct FishEyeUnreadNote
{
    enum Word : int {
        W_Channel = 4,
    };
    int32_t channel = 0;

    void packInto(LogicMessage &m) const { m.w[W_Channel] = channel; }
    static FishEyeUnreadNote from(const LogicMessage &m) { return {m.w[W_Channel]}; }
};

// A read or save by function is done (LOT_Notify_GetFunctionConfig,
// LOT_Notify_SetFunctionConfig), events (4, 8) and (4, 9).
struct FunctionConfigNote
{
    enum Word : int {
        W_Channel = 4,
        W_Function = 5,
        W_Result = 6,
    };
    int32_t channel = 0;
    int32_t function = 0;
    int32_t result = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Channel] = channel;
        m.w[W_Function] = function;
        m.w[W_Result] = result;
    }
    static FunctionConfigNote from(const LogicMessage &m) { return {m.w[W_Channel], m.w[W_Function], m.w[W_Result]}; }
};

// The progress of a device upgrade (LOT_Notify_UpdateDeviceUpgradeProgress), event (4, 10).
struct UpgradeProgressNote
{
    enum Word : int {
        W_Kind = 4,
        W_Percent = 5,
        W_Stage = 6, // 0 failed, 1 done, 2 started, 3 and 5 device phases, 4 sending, 6 installing
        W_Error = 7,
        W_Channel = 11, // the upgrade channel
    };
    int32_t kind = 0;
    int32_t percent = 0;
    int32_t stage = 0;
    int32_t error = 0;
    int32_t channel = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Kind] = kind;
        m.w[W_Percent] = percent;
        m.w[W_Stage] = stage;
        m.w[W_Error] = error;
        m.w[W_Channel] = channel;
    }
    static UpgradeProgressNote from(const LogicMessage &m)
    {
        return {m.w[W_Kind], m.w[W_Percent], m.w[W_Stage], m.w[W_Error], m.w[W_Channel]};
    }
};

// Entries of the device's log (LOT_Notify_DeviceLogEntry), event (1, 10); the entries follow
// the words.
struct DeviceLogEntryNote
{
    enum Word : int {
        W_Count = 4,
    };
    int32_t count = 0;

    void packInto(LogicMessage &m) const { m.w[W_Count] = count; }
    static DeviceLogEntryNote from(const LogicMessage &m) { return {m.w[W_Count]}; }
};

// The end of a page of the device's log (LOT_Notify_DeviceLogEnd), event (1, 11).
struct DeviceLogEndNote
{
    enum Word : int {
        W_Previous = 4, // a previous page is available
        W_Next = 5,     // a next page is available
    };
    int32_t previous = 0;
    int32_t next = 0;

    void packInto(LogicMessage &m) const
    {
        m.w[W_Previous] = previous;
        m.w[W_Next] = next;
    }
    static DeviceLogEndNote from(const LogicMessage &m) { return {m.w[W_Previous], m.w[W_Next]}; }
};
