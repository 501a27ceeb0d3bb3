#pragma once
// DIGIT_CHANNEL_CONFIG_INFO (DeviceConfig_DigitalChannels, 1,239,336 bytes): a recorder's digital channels, each
// switched on or off, linked to one remote configuration ("SingleLink") or to several in turn
// ("MulLink"), with its time synchronisation, decode priority and up to 32 remote
// configurations. The digital channel page edits it in place; its rules live here.

#include <QString>
#include <cstddef>
#include <cstdint>

#include "RemoteChannelRecords.h"

struct DigitalChannelEntry
{
    uint8_t enable;
    uint8_t reserved1[3];
    int32_t linkMode;      // 0 "SingleLink", 1 "MulLink"
    int32_t tourTime;      // seconds, 10 to 600 (MulLink)
    int32_t currentConfig; // SingleLink: 1-based slot in use, 0 none
    uint8_t timeSync;
    uint8_t reserved17[3];
    RemoteChannelEntry remotes[32]; // used slots first, without gaps
    uint8_t tail[8];
};
static_assert(sizeof(DigitalChannelEntry) == 19356, "DigitalChannelEntry is 19,356 bytes");

struct DIGIT_CHANNEL_CONFIG_INFO
{
    uint8_t syncLock;          // the time-sync box is never enabled
    uint8_t timeModeSupported; // the channels' time modes are shown and stored
    uint8_t timeListShown;     // the time-mode list replaces the time-sync box
    uint8_t decodeChoice;      // the decode list is shown
    int32_t channelCount;      // digital channels in use (at most 64)
    int32_t channelBase;       // the device's 0-based channel of digital channel 0
    uint32_t decodeOptions[7];
    uint32_t decodeValues[64];
    DigitalChannelEntry channels[64];
    int32_t timeModes[64];
};
static_assert(sizeof(DIGIT_CHANNEL_CONFIG_INFO) == 1239336, "DIGIT_CHANNEL_CONFIG_INFO is 1,239,336 bytes");
static_assert(offsetof(DIGIT_CHANNEL_CONFIG_INFO, decodeValues) == 40
                  && offsetof(DIGIT_CHANNEL_CONFIG_INFO, channels) == 296
                  && offsetof(DIGIT_CHANNEL_CONFIG_INFO, timeModes) == 1239080,
              "DIGIT_CHANNEL_CONFIG_INFO offsets");

namespace DigitalChannels {

constexpr int kMaxChannels = 64;
constexpr int kSlots = 32;
constexpr int kLockedDeviceType = 3;
constexpr int kZoneTime = 3;

// The channels the record uses: its count, at most 64, never below 0.
int channelCount(const DIGIT_CHANNEL_CONFIG_INFO &r);
// The used slots of a channel: those before the first free one.
int usedSlots(const DigitalChannelEntry &e);
// The label of a device type ("IPC", "DVR", ... in the page's context; other values as numbers).
QString deviceTypeLabel(int32_t type);
// The decode row a channel's value falls in (compared unsigned against the option values), or
// -1 when it lies above every option.
int decodeRow(const DIGIT_CHANNEL_CONFIG_INFO &r, uint32_t value);
// The tour time typed so far: a number above 600 shows as 600 at once (0: unchanged).
int tourTimeWhileTyping(const QString &text);
// The tour time when the edit is left: 10 to 600 (text that is no number counts as 0).
int tourTimeWhenLeft(const QString &text);
// Appends an entry at the channel's first free slot; false when all 32 are used.
bool appendSlot(DigitalChannelEntry &e, const RemoteChannelEntry &slot);
// Removes slot r of n used ones: the later ones move down and the freed slots are zeroed.
void removeSlot(DigitalChannelEntry &e, int r, int n);
// Copies channel 0's entry, decode value and time mode over channels 1 to N-1 ("All").
void copyFirstToAll(DIGIT_CHANNEL_CONFIG_INFO &r);

// Channel 0's part of the record that "All" copies over the others.
struct FirstChannel
{
    DigitalChannelEntry entry;
    uint32_t decodeValue;
    int32_t timeMode;
};
FirstChannel firstChannel(const DIGIT_CHANNEL_CONFIG_INFO &r);
// "All" copies channel 0 over the other channels only when the operator changed channel 0 (its
// widgets or its remote configurations) since the record came: an unchanged save must not
// replace every channel's cameras with channel 0's.
bool firstChanged(const DIGIT_CHANNEL_CONFIG_INFO &r, const FirstChannel &asSent);

} // namespace DigitalChannels
