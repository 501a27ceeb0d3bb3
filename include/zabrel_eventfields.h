#pragma once
// The values of a client event by name. ZabrelClientCallback hands an event on as five numbers
// and a data word whose meaning depends on the class and the code (zabrel_events.h); a family of
// codes that share a layout is unpacked here once, into a small record with named fields, so
// that a reader never maps p1...p5 to meanings itself. Unpacking copies numbers only: what data
// points at stays the library's until the callback returns.

#include <cstdint>

#include "zabrel_events.h"

// The values of one event in the order of the callback's parameters.
struct ClientEventValues
{
    int32_t p1 = 0;
    int32_t p2 = 0;
    int32_t p3 = 0;
    intptr_t data = 0;
    int32_t p4 = 0;
    int32_t p5 = 0;
};

// Class 1, device: the device and what happened to it (all codes but DeviceEvent_LogPageEnd,
// whose second and third values are the page buttons' states).
struct DeviceEventFields
{
    int32_t device = 0;
    int32_t channel = 0; // of a manual record, a record search
    int32_t result = 0;  // the log-in status, a result, the entry count of a log entry
    intptr_t data = 0;   // a log entry, a found record (Zabrel_LogInfo, Zabrel_RecordInfo)

    static constexpr DeviceEventFields of(const ClientEventValues &v) { return {v.p1, v.p2, v.p3, v.data}; }
};

// Class 2, live play. An open names the stream asked for and its result; a close and a loss
// name the window, and a loss the stream the window played.
struct LivePlayEventFields
{
    int32_t device = 0;
    int32_t channel = 0;
    int32_t window = -1;
    int32_t stream = -1;
    int32_t result = 0; // of LivePlayEvent_Opened: negative when the open failed

    static constexpr LivePlayEventFields of(int32_t code, const ClientEventValues &v)
    {
        LivePlayEventFields f;
        f.device = v.p1;
        f.channel = v.p2;
        if (code == LivePlayEvent_Opened) {
            f.stream = v.p3;
            f.result = v.p5;
        } else {
            f.window = v.p3;
            if (code == LivePlayEvent_LostWithDevice)
                f.stream = v.p5;
        }
        return f;
    }
};

// Class 3, a channel shown in a window: MediaEvent_LiveOpened and _LiveClosed, _Captured,
// _RecordStarted and _RecordStopped, _PlaybackOpened and _PlaybackClosed.
struct MediaWindowFields
{
    int32_t device = 0;
    int32_t channel = 0;
    int32_t window = 0; // of a capture not taken from a window: negative
    int32_t tag = 0;    // of a live open or close, its result; of a capture, who asked for it
    intptr_t data = 0;  // a capture's file path; of a record start or stop, a flag

    static constexpr MediaWindowFields of(const ClientEventValues &v) { return {v.p1, v.p2, v.p3, v.p5, v.data}; }

    // The window's channel in one word, as the live and playback pages key their cells: the
    // channel in the top byte over the device's low 24 bits.
    constexpr long key() const { return long((uint32_t(channel) << 24) | (uint32_t(device) & 0xffffffu)); }
};

// Class 3, a download's progress (MediaEvent_DownloadFilePos, _DownloadTimePos) or state
// (MediaEvent_DownloadFileState, _DownloadTimeState).
struct DownloadEventFields
{
    int32_t device = 0;
    int32_t channel = 0;
    int32_t download = 0; // of a progress: the download's handle
    int32_t state = 0;    // of a state
    int32_t progress = 0; // of a progress: per mille
    intptr_t data = 0;    // the file names (a progress: two texts 256 bytes apart)

    static constexpr DownloadEventFields of(int32_t code, const ClientEventValues &v)
    {
        DownloadEventFields f;
        f.device = v.p1;
        f.channel = v.p2;
        f.data = v.data;
        if (code == MediaEvent_DownloadFilePos || code == MediaEvent_DownloadTimePos) {
            f.download = v.p3;
            f.progress = v.p5;
        } else {
            f.state = v.p3;
        }
        return f;
    }
};

// Class 3, a playback's state: MediaEvent_PlaybackStarted (state: 1 stopped, 0 playing) and
// MediaEvent_PlaybackPaused (state: 1 paused).
struct PlaybackStateFields
{
    int32_t device = 0;
    int32_t channel = 0;
    int32_t state = 0;
    int32_t window = 0;     // of a start
    int32_t fromDevice = 0; // 1 a device's record, 0 a local file

    static constexpr PlaybackStateFields of(const ClientEventValues &v) { return {v.p1, v.p2, v.p3, v.p4, v.p5}; }
};

// Class 3, a value of a channel: MediaEvent_PtzStarted, _SoundSwitched (1 on, 0 off),
// _ColorChanged, _PlaybackSpeed (the speed) and _ViewMode (the window count).
struct ChannelValueFields
{
    int32_t device = 0;
    int32_t channel = 0;
    int32_t value = 0;

    static constexpr ChannelValueFields of(const ClientEventValues &v) { return {v.p1, v.p2, v.p3}; }
};

// Class 4, a settings record: ConfigureEvent_Read, _Saved, _EncodeBitRates, _BitRateTable,
// _ChannelNames, _DecoderStatus, _FunctionRead and _FunctionSaved.
struct DeviceConfigFields
{
    int32_t device = 0;
    int32_t channel = 0;
    int32_t command = 0; // the settings command; of a function read or save, the function
    int32_t stream = 0;  // of the bit-rate tables
    intptr_t buffer = 0; // the requester's buffer or the library's record
    int32_t length = 0;  // of a read
    int32_t result = 0;  // of channel names and decoder states: the count

    static constexpr DeviceConfigFields of(int32_t code, const ClientEventValues &v)
    {
        DeviceConfigFields f;
        f.device = v.p1;
        f.channel = v.p2;
        f.buffer = v.data;
        switch (code) {
        case ConfigureEvent_Saved:
            f.command = v.p3;
            f.result = int32_t(v.data);
            f.buffer = 0;
            break;
        case ConfigureEvent_EncodeBitRates:
            f.command = v.p3;
            f.stream = v.p5;
            break;
        case ConfigureEvent_BitRateTable:
            f.stream = v.p3;
            f.result = v.p5;
            break;
        case ConfigureEvent_ChannelNames:
        case ConfigureEvent_DecoderStatus:
            f.result = v.p3;
            break;
        default: // read, function read and save
            f.command = v.p3;
            f.length = v.p4;
            f.result = v.p5;
            break;
        }
        return f;
    }
};

// Class 4, ConfigureEvent_Upgrade: a step of a device's upgrade, or of a batch (kind 2).
struct UpgradeEventFields
{
    int32_t device = 0; // -1 at the end of a batch
    int32_t kind = 0;
    int32_t percent = 0;
    int32_t stage = 0;
    int32_t error = 0;
    int32_t channel = 0;

    static constexpr UpgradeEventFields of(const ClientEventValues &v)
    {
        return {v.p1, v.p2, v.p3, int32_t(v.data), v.p4, v.p5};
    }
};

// Class 8, an alarm of the type given by the code.
struct AlarmEventFields
{
    int32_t device = 0;
    int32_t channel = 0;
    uint32_t time = 0;   // seconds since 1970, local time
    uint32_t status = 0; // the alarm's status word (AlarmState: 0, it ended)

    static constexpr AlarmEventFields of(const ClientEventValues &v)
    {
        return {v.p1, v.p2, uint32_t(v.p3), uint32_t(v.data)};
    }
};
