#pragma once
// The message that carries every request, reply and notification inside the core library.
//
// A LogicMessage is 143 32-bit words (572 bytes), zero-filled before use and copied by value at
// every hop. Values that are pointers or native handles on this platform (the address of a
// caller's buffer, a window handle) do not fit a word: they travel in the pointer-sized fields
// after the words. Times that need more than 32 bits travel in the two 64-bit fields. The
// message never leaves the process, so only the word block has a fixed layout.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Kind word (word 1).
enum LogicMessageKind : int32_t {
    LogicKind_Request = 0, // a reply is expected
    LogicKind_Reply = 1,
    LogicKind_OneWay = 2, // notifications, and requests that expect no reply
};

// Source and target of a RoutedMessage.
enum ModelRoute : int32_t {
    Route_Router = 0,
    Route_Monitor = 1,
    Route_DevControl = 2,
    Route_Playback = 3,
    Route_Configure = 4,
    Route_None = 5,        // treated like the router
    Route_Application = 6, // the router's reply callback into the registry's notify map
    Route_LoginDevice = 7,
};

// The codes of word 0. Requests are grouped by range; the range picks the target model
// (routeForCode). Each range is named by its LOT_Request_*First and LOT_Request_*Last markers;
// a code between two ranges belongs to the router itself.
enum LogicMessageCode : int32_t {
    // Notifications (kind 2), from the worker models to the pump.
    LOT_Notify_DeviceLink = 1,
    LOT_Notify_DeviceAlarm = 2,
    LOT_Notify_VideoState = 3,
    LOT_Notify_AlarmReport = 5,
    LOT_Notify_Playback = 7,
    LOT_Notify_DeviceDataChanged = 8,
    LOT_Notify_Configure = 9,
    LOT_Notify_RecordFileClosed = 10,
    LOT_Notify_RecordModel = 12,
    LOT_Notify_Monitor = 13,
    LOT_Notify_DecodeStatus = 14,
    LOT_Notify_GetConfig = 16,
    LOT_Notify_SetConfig = 17,
    LOT_Notify_EncodeValueTable = 18,
    LOT_Notify_ChannelNames = 19,
    LOT_Notify_DecoderStatus = 20,
    LOT_Notify_FishEyeCap = 21,
    LOT_Notify_OemStatus = 22,
    LOT_Notify_GetFunctionConfig = 23,
    LOT_Notify_SetFunctionConfig = 24,
    LOT_Notify_BitRateTable = 25,
    LOT_Notify_Reboot = 26,
    LOT_Notify_SyncTime = 27,
    LOT_Notify_DevControl = 28,
    LOT_Notify_PtzDone = 29,
    LOT_Notify_SoundSwitched = 30,
    LOT_Notify_ColorChanged = 31,
    LOT_Notify_UpdateDeviceUpgradeProgress = 32,
    LOT_Notify_ConfigFollowUp = 34,
    LOT_Notify_AlarmLink = 35,
    LOT_Notify_FishEyeModeUnread = 36,

    // A device was removed (device id in word 10); the router fans it out as
    // LOT_Request_MonitorDeviceRemoved and LOT_Request_DevControlDeviceRemoved.
    LOT_Request_DeviceRemoved = 101,

    // Live view, 152-199.
    LOT_Request_StopPreviewByWnd = 152,
    LOT_Request_LiveFirst = LOT_Request_StopPreviewByWnd,
    LOT_Request_LiveLast = 199,
    LOT_Request_StopPreview = 153,
    LOT_Request_StopDevicePreview = 154,
    LOT_Request_StartManualRecord = 157,
    LOT_Request_StopManualRecord = 158,
    LOT_Request_StartPlanRecord = 159,
    LOT_Request_StopPlanRecord = 160,
    LOT_Request_StopAllRecord = 161,
    LOT_Request_StartAlarmRecord = 162,
    LOT_Request_StopAlarmRecord = 163,
    LOT_Request_StartPreview = 166,
    LOT_Request_Capture = 168,
    LOT_Request_OpenSound = 169,
    LOT_Request_CloseSound = 170,
    LOT_Request_SetColor = 171,
    LOT_Request_DisplayRegion = 175,
    LOT_Request_EnableRender = 176,
    LOT_Request_SetFluency = 177,
    LOT_Request_QueryOpenGL = 178,
    LOT_Request_MonitorDeviceRemoved = 179,

    // Device log-in, 202-249.
    LOT_Request_LoginDevice = 202,
    LOT_Request_LoginFirst = LOT_Request_LoginDevice,
    LOT_Request_LoginLast = 249,
    LOT_Request_LoginNotice = 204,
    LOT_Request_GetAutoAddress = 209,
    LOT_Request_ModifyDeviceIP = 210,

    // Configuration and PTZ, 252-349.
    LOT_Request_ConfigureFirst = 252,
    LOT_Request_ConfigureLast = 349,
    // PTZ: presets, tours and moves (PtzRequest picks one by the PTZ command, CConfigureMdl runs it).
    LOT_Request_PtzAddPreset = 253,
    LOT_Request_PtzDeletePreset = 254,
    LOT_Request_PtzGotoPreset = 255,
    LOT_Request_PtzAddTourPoint = 257,
    LOT_Request_PtzDeleteTourPoint = 258,
    LOT_Request_PtzClearTour = 259,
    LOT_Request_PtzMove = 260, // pan and tilt, PTZ commands 0-7
    LOT_Request_PtzLens = 261, // zoom, focus and iris, PTZ commands 8-13
    LOT_Request_PtzTourRun = 262,
    LOT_Request_PtzFirst = LOT_Request_PtzAddPreset,
    LOT_Request_PtzLast = LOT_Request_PtzTourRun,
    LOT_Request_GetConfig = 263,
    LOT_Request_SetConfig = 264,
    LOT_Request_GetEncodeBitRate = 265,
    LOT_Request_GetEncodeBitRateByFrame = 266,
    LOT_Request_GetChannelNames = 267,
    LOT_Request_GetDecoderStatus = 268,
    LOT_Request_GetOemStatus = 269,
    LOT_Request_GetFunctionConfig = 270,
    LOT_Request_SetFunctionConfig = 271,
    LOT_Request_StartUpgrade = 272,
    LOT_Request_FishEyeMode = 273,
    LOT_Request_ConfigFollowUp = 274,
    LOT_Request_QueryDeviceLog = 276,
    LOT_Notify_DeviceLogEntry = LOT_Request_QueryDeviceLog, // the configuration model's answers to it and their end
    LOT_Notify_DeviceLogEnd = 277,

    // Device control, 352-399.
    LOT_Request_StartTalk = 352,
    LOT_Request_DevControlFirst = LOT_Request_StartTalk,
    LOT_Request_DevControlLast = 399,
    LOT_Request_StopTalk = 353,
    LOT_Request_DevControlDeviceRemoved = 354,
    LOT_Request_Reboot = 355,
    LOT_Request_SyncTime = 356,

    // Playback and download, 402-499.
    LOT_Request_SearchRecord = 402,
    LOT_Request_PlaybackFirst = LOT_Request_SearchRecord,
    LOT_Request_PlaybackLast = 499,
    LOT_Notify_RecordFound = LOT_Request_SearchRecord, // one per file found, and a closing one
    LOT_Request_PlayRecord = 403,
    LOT_Request_StopPlayRecord = 404,
    LOT_Request_PausePlay = 406,
    LOT_Request_SeekPlay = 407,
    LOT_Request_PlayFaster = 408,
    LOT_Request_PlaySlower = 409,
    LOT_Request_NextFrame = 410,
    LOT_Request_PrevFrame = 411,
    LOT_Request_PlayDisplayRegion = 412,
    LOT_Request_PlayOpenSound = 413,
    LOT_Request_PlayCloseSound = 414,
};

struct LogicMessage
{
    static constexpr int WordCount = 143;
    static constexpr int TextWord = 14; // texts and records are copied in from this word on

    // Named words.
    enum Word : int {
        W_Code = 0,
        W_Kind = 1,
        W_RequestId = 2,
        W_Result = 3,
        W_Channel = 4,
        W_Stream = 5,
        W_DeviceId = 10,
        W_Window = 12,
        W_Session = 142, // key under which a model parked the message that caused this request
    };

    int32_t w[WordCount];
    // Pointer-sized values beside the words: a caller's buffer (where the word layout keeps its
    // address in word 8) and a native window handle (a registered frame sink's id).
    uintptr_t bufferAddress;
    uintptr_t windowHandle;
    // 64-bit times, seconds since 1970, for the messages that carry a time span.
    int64_t beginTime;
    int64_t endTime;

    LogicMessage() { clear(); }

    void clear() { std::memset(static_cast<void *>(this), 0, sizeof(*this)); }

    int32_t code() const { return w[W_Code]; }
    int32_t kind() const { return w[W_Kind]; }
    int32_t requestId() const { return w[W_RequestId]; }
    int32_t result() const { return w[W_Result]; }
    int32_t deviceId() const { return w[W_DeviceId]; }
    void setCode(int32_t c) { w[W_Code] = c; }
    void setKind(int32_t k) { w[W_Kind] = k; }
    void setRequestId(int32_t id) { w[W_RequestId] = id; }
    void setResult(int32_t r) { w[W_Result] = r; }

    // The words as bytes (texts sit at byte 56 = word 14, and at byte 312 = word 78).
    char *bytes() { return reinterpret_cast<char *>(w); }
    const char *bytes() const { return reinterpret_cast<const char *>(w); }
    static constexpr int ByteSize = WordCount * 4;

    // Copies a zero-terminated text to the byte offset, cut to room bytes (room includes the
    // terminator; a cut never splits a UTF-8 character) and never past the word block.
    void setText(int byteOffset, const char *text, int room);
    // The text at the byte offset, read at most room bytes far and never past the word block.
    std::string text(int byteOffset, int room) const;
};

static_assert(sizeof(LogicMessage::w) == 572, "the word block of a message is 572 bytes");
static_assert(offsetof(LogicMessage, w) == 0, "words first");
static_assert(offsetof(LogicMessage, bufferAddress) >= 572, "pointer fields follow the words");
static_assert(sizeof(LogicMessage::bufferAddress) == sizeof(void *), "pointer-sized");
static_assert(sizeof(LogicMessage::windowHandle) == sizeof(void *), "pointer-sized");
static_assert(sizeof(LogicMessage::beginTime) == 8 && sizeof(LogicMessage::endTime) == 8, "64-bit times");

// A message with its source and target model: the word block plus two route words (580 bytes
// of words), followed by the message's pointer-sized fields.
struct RoutedMessage
{
    LogicMessage msg;
    int32_t source = Route_Application;
    int32_t target = Route_Router;
};

static_assert(offsetof(RoutedMessage, msg) == 0, "message first");
static_assert(sizeof(LogicMessage::w) + sizeof(RoutedMessage::source) + sizeof(RoutedMessage::target) == 580,
              "145 words");

// The target model of a request of the interface, by its code.
ModelRoute routeForCode(int32_t code);
