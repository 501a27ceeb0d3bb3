#pragma once
// ENCODE_CONFIG_INFO (DeviceConfig_Encode, 3,917,088 bytes): the encoding of every channel of a device
// (an analog entry per channel, a grid of digital entries) with the device's encoding
// capabilities and encode power. The stream encode page edits one channel's entry; the rules
// that choose the entry, build its lists and keep the extra stream within the device's encode
// power live here, free of widgets.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

// One stream's settings; the first 28 bytes are the head a bit-rate query carries.
struct EncodeStreamBlock
{
    int32_t compression; // code 0-8 (EncodeRules::compressionName)
    int32_t captureSize; // code 0-31 (EncodeRules::captureSizes)
    int32_t control;     // 0 CBR, 1 VBR
    int32_t quality;     // 1 "Worst" to 6 "Best"
    int32_t fps;
    int32_t bitRate; // kbit/s
    int32_t iFrame;  // 1-12
    uint8_t reserved28[12];
    uint8_t videoOn;
    uint8_t audioOn;
    uint8_t reserved42[90];
};
static_assert(sizeof(EncodeStreamBlock) == 132, "EncodeStreamBlock is 132 bytes");
static_assert(offsetof(EncodeStreamBlock, videoOn) == 40, "EncodeStreamBlock offsets");

// Main stream, extra stream and a third block the page leaves alone.
struct EncodeChannelEntry
{
    EncodeStreamBlock streams[3];
};
static_assert(sizeof(EncodeChannelEntry) == 396, "EncodeChannelEntry is 396 bytes");

struct ENCODE_CONFIG_INFO
{
    struct ChannelStandard
    {
        int32_t standard; // 0 PAL, other NTSC; used when the device has no analog channel
        uint8_t rest[9928];
    };
    struct Profile
    {
        int32_t index; // list index + 1
        int32_t code;  // 51 baseline, 41 main profile, 40 high profile
        uint8_t rest[16];
    };
    struct SmartPlus
    {
        uint8_t mainPlus;
        uint8_t extraPlus;
        uint8_t reserved[2];
        int32_t mainSecond;
        int32_t extraSecond;
    };

    uint8_t head[6];
    uint8_t profilePerChannel; // an IP camera offers the three profiles per channel
    uint8_t countExtraInShare; // extra streams count in the per-channel share
    uint8_t reserved8[2];
    uint8_t h265[2]; // both 1 while H.265 is the compression
    uint8_t reserved12;
    uint8_t smartFirstForm;  // one smart choice for the main stream
    uint8_t smartSecondForm; // smart choices for both streams (tested first)
    uint8_t reserved15;
    int32_t analogCount;
    int32_t digitalCount;
    int32_t reserved24;
    int32_t mainFpsCeiling;
    int32_t extraFpsCeiling;
    uint8_t reserved36[1252644 - 36];
    uint32_t totalPower;       // pixels per second
    int32_t share;             // non-zero: a per-channel share is in force
    uint32_t channelLimit[64]; // 0 = no limit
    uint8_t reserved1252908[1254352 - 1252908];
    uint32_t extraMasks[64][32]; // [channel row][main size]: bit k = extra size k allowed
    uint8_t reserved1262544[12];
    ChannelStandard channelStandards[64];
    uint8_t reserved1898204[2258640 - 1898204];
    EncodeChannelEntry digital[64][64];
    EncodeChannelEntry analog[64];
    uint8_t reserved3906000[116];
    int32_t videoStandard; // 0 PAL (25 fps), other NTSC (30 fps)
    uint8_t reserved3906120[3914352 - 3906120];
    Profile profiles[64];
    int32_t offeredProfiles; // bits: 1 baseline, 2 main profile, 4 high profile
    int32_t chosenProfile;   // index into the offered list
    uint8_t reserved3915896[16];
    uint8_t smartOn[64];     // first form, per channel
    SmartPlus smartPlus[64]; // second form, per channel
    uint8_t reserved3916744[16];
    int32_t mainSizes[32]; // non-zero = offered, by size code
    int32_t extraSizes[32];
    int32_t mainCompressions[9];
    int32_t extraCompressions[9];
};
static_assert(sizeof(ENCODE_CONFIG_INFO) == 3917088, "ENCODE_CONFIG_INFO is 3,917,088 bytes");
static_assert(offsetof(ENCODE_CONFIG_INFO, totalPower) == 1252644 && offsetof(ENCODE_CONFIG_INFO, extraMasks) == 1254352
                  && offsetof(ENCODE_CONFIG_INFO, channelStandards) == 1262556
                  && offsetof(ENCODE_CONFIG_INFO, digital) == 2258640 && offsetof(ENCODE_CONFIG_INFO, analog) == 3880656
                  && offsetof(ENCODE_CONFIG_INFO, videoStandard) == 3906116
                  && offsetof(ENCODE_CONFIG_INFO, profiles) == 3914352
                  && offsetof(ENCODE_CONFIG_INFO, smartOn) == 3915912
                  && offsetof(ENCODE_CONFIG_INFO, smartPlus) == 3915976
                  && offsetof(ENCODE_CONFIG_INFO, mainSizes) == 3916760
                  && offsetof(ENCODE_CONFIG_INFO, extraCompressions) == 3917052,
              "ENCODE_CONFIG_INFO offsets");

namespace EncodeRules {

constexpr int kSizes = 32;
constexpr int kCompressions = 9;
constexpr int kH265 = 8;
constexpr int kChannels = 64;
constexpr int kQueryWords = 32;

struct CaptureSize
{
    const char *name;
    uint32_t pixels;
    uint32_t extraMask; // extra sizes allowed under this main size; all bits where it has none
};
// The capture-size table of a video standard (0 PAL, other NTSC), indexed by size code.
const CaptureSize *captureSizes(int32_t standard);
uint32_t pixels(const CaptureSize *table, int32_t size);
const char *compressionName(int code);

// Where the channel's entry lies: analog[channel], or digital[row][column]; none for a channel
// the record holds no entry for. The mask row of the encode-power step is the analog channel or
// the digital row.
struct EntryPlace
{
    bool valid = false;
    bool digital = false;
    int row = 0;
    int column = 0;
};
EntryPlace entryPlace(const ENCODE_CONFIG_INFO &r, int channel);
EncodeChannelEntry *entry(ENCODE_CONFIG_INFO &r, const EntryPlace &p);
// The channel's standard: its own for a device without analog channels, else the device's.
int32_t standardOf(const ENCODE_CONFIG_INFO &r, int channel);

// A bit-rate answer as list texts (at most six, up to the first value of 0 or less) and the
// item to select: the first at least reference, else the sixth (-1 with fewer than six).
struct BitRateList
{
    QStringList texts;
    int current = -1;
};
BitRateList bitRateList(const int32_t *rates, int32_t reference);

// Frame-rate list size 1..ceiling and the item a stored frame rate selects.
int fpsIndex(int32_t fps, int32_t ceiling);

// The best fit of a stream into a budget of pixels per second.
struct Fit
{
    int32_t size;
    int32_t fps;
};
Fit fitToBudget(const CaptureSize *table, int32_t videoStandard, int32_t size, int32_t fps, int32_t budget);

// What the encode-power step decides for the channel's extra stream, from the record as it is.
struct ExtraPlan
{
    int32_t budget = 0;
    int32_t mainCeiling = 0; // frame rates the main list offers
    int32_t extraSize = 0;   // the extra size after the largest-allowed cut
    uint32_t extraMask = 0;  // extra sizes allowed under the main size
    Fit fitted{0, 0};        // the extra stream fitted into what is left
};
ExtraPlan planExtraStream(const ENCODE_CONFIG_INFO &r, int channel, const EntryPlace &place, const CaptureSize *table);
// The extra sizes the plan offers (pixels at most the fitted size's, allowed by the mask).
QList<int> offeredExtraSizes(const ExtraPlan &plan, const CaptureSize *table);

// Items of the smart-encoding lists for a main compression (second or first form).
QStringList smartItems(int compression, bool secondForm);
// The smart list index a channel's record gives, and what an index writes.
int smartIndex(uint8_t plus, int32_t second);
void setSmart(uint8_t &plus, int32_t &second, int index);

// The profile items offered by an offered-profile value (bits), with the codes they stand for;
// empty for 0 and for values above 7.
struct ProfileItem
{
    const char *name;
    int32_t code;
};
QList<ProfileItem> offeredProfiles(int32_t bits);
QList<ProfileItem> perChannelProfiles();

} // namespace EncodeRules
