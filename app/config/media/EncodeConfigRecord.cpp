#include "EncodeConfigRecord.h"

#include <QCoreApplication>

namespace EncodeRules {

namespace {
constexpr uint32_t kAll = 0xFFFFFFFFu;

// PAL pixel counts; NTSC differs for codes 0-4 and 10 only.
constexpr CaptureSize kPal[kSizes] = {
    {"D1", 405504, 0x1B},     {"HD1", 202752, 0x1A},   {"BCIF", 202752, 0x1C},    {"CIF", 101376, 0x18},
    {"QCIF", 25344, 0x10},    {"VGA", 307200, 0x60},   {"QVGA", 76800, 0x40},     {"SVCD", 230400, 0x80},
    {"QQVGA", 20480, 0x100},  {"ND1", 46080, 0x200},   {"960H", 534528, 0x1B},    {"720P", 921600, 0x1B},
    {"960P", 1228800, 0x1B},  {"UXGA", 1920000, 0x1B}, {"1080P", 2073600, 0x81B}, {"WUXGA", 2304000, 0x81B},
    {"2.5M", 2635776, 0x81B}, {"3M", 3145728, 0x81B},  {"5M", 5271552, 0x1B},     {"1080N", 1019520, 0xC19},
    {"4M", 3939840, 0x81B},   {"6M", 6291456, kAll},   {"8M", 7990272, kAll},     {"12M", 12000000, kAll},
    {"4K", 8847360, kAll},    {"720N", 460800, 0x18},  {"WSVGA", 589824, kAll},   {"NHD", 230400, kAll},
    {"3M_N", 1572864, kAll},  {"4M_N", 1969920, kAll}, {"5M_N", 2635776, kAll},   {"4K_N", 4423680, kAll},
};

CaptureSize ntscRow(int code)
{
    CaptureSize row = kPal[code];
    switch (code) {
    case 0:
        row.pixels = 337920;
        break;
    case 1:
    case 2:
        row.pixels = 168960;
        break;
    case 3:
        row.pixels = 84480;
        break;
    case 4:
        row.pixels = 21120;
        break;
    case 10:
        row.pixels = 445440;
        break;
    default:
        break;
    }
    return row;
}

struct NtscTable
{
    CaptureSize rows[kSizes];
    NtscTable()
    {
        for (int i = 0; i < kSizes; ++i)
            rows[i] = ntscRow(i);
    }
};

bool validSize(int32_t size)
{
    return size >= 0 && size < kSizes;
}
} // namespace

const CaptureSize *captureSizes(int32_t standard)
{
    static const NtscTable ntsc;
    return standard == 0 ? kPal : ntsc.rows;
}

uint32_t pixels(const CaptureSize *table, int32_t size)
{
    return validSize(size) ? table[size].pixels : 0;
}

const char *compressionName(int code)
{
    static const char *const names[kCompressions] = {
        QT_TRANSLATE_NOOP("CEncodeMediaConfig", "DIVX MPEG4"), QT_TRANSLATE_NOOP("CEncodeMediaConfig", "MS MPEG4"),
        QT_TRANSLATE_NOOP("CEncodeMediaConfig", "MPEG2"),      QT_TRANSLATE_NOOP("CEncodeMediaConfig", "MPEG1"),
        QT_TRANSLATE_NOOP("CEncodeMediaConfig", "H.263"),      QT_TRANSLATE_NOOP("CEncodeMediaConfig", "MJPG"),
        QT_TRANSLATE_NOOP("CEncodeMediaConfig", "FCC MPEG4"),  QT_TRANSLATE_NOOP("CEncodeMediaConfig", "H.264"),
        QT_TRANSLATE_NOOP("CEncodeMediaConfig", "H.265")};
    return code >= 0 && code < kCompressions ? names[code] : "";
}

EntryPlace entryPlace(const ENCODE_CONFIG_INFO &r, int channel)
{
    EntryPlace p;
    if (channel < 0 || channel >= kChannels)
        return p;
    if (channel + 1 <= r.analogCount || r.digitalCount == 0) {
        p.valid = true;
        p.row = channel;
        return p;
    }
    const int64_t d = int64_t(channel) - r.analogCount;
    if (d < 0 || d >= kChannels)
        return p;
    p.valid = true;
    p.digital = true;
    p.row = int(d);
    p.column = r.digital[channel][channel].streams[0].videoOn == 1 ? channel : 0;
    return p;
}

EncodeChannelEntry *entry(ENCODE_CONFIG_INFO &r, const EntryPlace &p)
{
    if (!p.valid)
        return nullptr;
    return p.digital ? &r.digital[p.row][p.column] : &r.analog[p.row];
}

int32_t standardOf(const ENCODE_CONFIG_INFO &r, int channel)
{
    if (r.analogCount < 1 && channel >= 0 && channel < kChannels)
        return r.channelStandards[channel].standard;
    return r.videoStandard;
}

BitRateList bitRateList(const int32_t *rates, int32_t reference)
{
    BitRateList list;
    if (!rates)
        return list;
    for (int i = 0; i < 6 && rates[i] > 0; ++i) {
        list.texts << QString::number(rates[i]);
        if (list.current < 0 && rates[i] >= reference)
            list.current = i;
    }
    if (list.current < 0 && list.texts.size() == 6)
        list.current = 5;
    return list;
}

int fpsIndex(int32_t fps, int32_t ceiling)
{
    if (ceiling <= 0)
        return -1;
    return fps < ceiling ? fps - 1 : ceiling - 1;
}

Fit fitToBudget(const CaptureSize *table, int32_t videoStandard, int32_t size, int32_t fps, int32_t budget)
{
    Fit fit{size, fps};
    const uint32_t p = pixels(table, size);
    if (budget <= 0 || p == 0)
        return fit;
    if (uint32_t(budget) < p)
        return {-1, -1};
    fit.fps = int32_t(uint32_t(budget) / p);
    const int32_t cap = videoStandard == 0 ? 25 : 30;
    if (fit.fps > cap)
        fit.fps = cap;
    uint32_t best = p;
    for (int code = 0; code < kSizes; ++code) {
        const uint32_t q = table[code].pixels;
        if (q <= uint32_t(budget) && q > best) {
            best = q;
            fit.size = code;
        }
    }
    return fit;
}

namespace {
// Pixels per second of a stream block while its video is on.
uint32_t load(const CaptureSize *table, const EncodeStreamBlock &b)
{
    return b.videoOn ? pixels(table, b.captureSize) * uint32_t(b.fps) : 0;
}

uint32_t unsignedMin(int32_t a, uint32_t b)
{
    return uint32_t(a) < b ? uint32_t(a) : b;
}
} // namespace

ExtraPlan planExtraStream(const ENCODE_CONFIG_INFO &r, int channel, const EntryPlace &place, const CaptureSize *table)
{
    ExtraPlan plan;
    if (!place.valid)
        return plan;
    const EncodeChannelEntry &e = place.digital ? r.digital[place.row][place.column] : r.analog[place.row];
    const EncodeStreamBlock &main = e.streams[0];
    const EncodeStreamBlock &extra = e.streams[1];
    const int analog = r.analogCount < 0 ? 0 : std::min(r.analogCount, kChannels);

    // What the device's other channels leave over (wrapping like the device's 32-bit counter).
    uint32_t remaining = r.totalPower;
    for (int i = 0; i < analog; ++i)
        if (i != channel)
            remaining -= load(table, r.analog[i].streams[0]) + load(table, r.analog[i].streams[1]);
    plan.budget = int32_t(remaining);
    if (r.channelLimit[channel] != 0)
        plan.budget = int32_t(unsignedMin(plan.budget, r.channelLimit[channel]));

    // The largest extra size the device allows under the main size bounds the extra stream.
    const uint32_t deviceMask = validSize(main.captureSize) ? r.extraMasks[place.row][main.captureSize] : 0;
    plan.extraSize = extra.captureSize;
    int largest = -1;
    for (int code = 0; code < kSizes; ++code)
        if ((deviceMask >> code & 1u) && (largest < 0 || table[code].pixels > table[largest].pixels))
            largest = code;
    if (largest >= 0 && table[largest].pixels < pixels(table, extra.captureSize))
        plan.extraSize = largest;
    plan.extraMask = deviceMask;
    if (validSize(main.captureSize) && main.captureSize != 18)
        plan.extraMask &= table[main.captureSize].extraMask;

    const uint32_t mainLoad = load(table, main);
    plan.mainCeiling = fitToBudget(table, r.videoStandard, main.captureSize, main.fps, plan.budget).fps;
    int32_t extraBudget = int32_t(uint32_t(plan.budget) - mainLoad);
    if (r.share != 0 && analog > 0) {
        uint32_t extras = 0;
        if (r.countExtraInShare)
            for (int i = 0; i < analog; ++i)
                extras += load(table, r.analog[i].streams[1]);
        const uint32_t share = (r.totalPower - extras) / uint32_t(analog);
        extraBudget = int32_t(unsignedMin(extraBudget, share));
    }
    plan.fitted = fitToBudget(table, r.videoStandard, plan.extraSize, extra.fps, extraBudget);
    return plan;
}

QList<int> offeredExtraSizes(const ExtraPlan &plan, const CaptureSize *table)
{
    QList<int> codes;
    const uint32_t limit = pixels(table, plan.fitted.size);
    for (int code = 0; code < kSizes; ++code)
        if (table[code].pixels <= limit && (plan.extraMask >> code & 1u))
            codes << code;
    return codes;
}

QStringList smartItems(int compression, bool secondForm)
{
    const bool h265 = compression == kH265;
    if (secondForm)
        return h265 ? QStringList{"Close", "H265+", "H265++"} : QStringList{"Close", "H264+", "H265x"};
    return h265 ? QStringList{"Close", "H265+"} : QStringList{"Close", "H264+"};
}

int smartIndex(uint8_t plus, int32_t second)
{
    return plus == 1 ? 1 : second == 1 ? 2 : 0;
}

void setSmart(uint8_t &plus, int32_t &second, int index)
{
    if (index < 0)
        return; // no choice shown: the record keeps the device's modes
    plus = index == 1 ? 1 : 0;
    second = index >= 2 ? 1 : 0;
}

QList<ProfileItem> offeredProfiles(int32_t bits)
{
    QList<ProfileItem> items;
    if (bits <= 0 || bits > 7)
        return items;
    const ProfileItem all[3] = {{"baseline", 51}, {"main profile", 41}, {"high profile", 40}};
    for (int i = 0; i < 3; ++i)
        if (bits >> i & 1)
            items << all[i];
    return items;
}

QList<ProfileItem> perChannelProfiles()
{
    return offeredProfiles(7);
}

} // namespace EncodeRules
