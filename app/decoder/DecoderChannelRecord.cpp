/*
 * Works on a decoder's digital channel record as raw bytes, through fixed offsets. windowLabel
 * turns an output window into its text; sourceFor builds one source configuration from a device's
 * log-in, and setSingleSource copies such a configuration into a block. No state is kept between
 * calls. No record length is passed either, so the caller must supply a buffer that covers the
 * head and all 64 blocks.
 */
#include "DecoderChannelRecord.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

#include "zabrel_records.h"

namespace DecoderChannelRecord {
namespace {
// Goes through memcpy because a field's address in the byte buffer need not be aligned for an
// int32_t. The value is taken in the machine's own byte order.
int32_t readInt(const uint8_t *p)
{
    int32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void writeInt(uint8_t *p, int32_t v)
{
    std::memcpy(p, &v, sizeof v);
}

// strnlen stops at the end of the field, so a text that fills it without a terminator does not run
// into the next field.
QString readText(const uint8_t *p, int size)
{
    const auto *text = reinterpret_cast<const char *>(p);
    return QString::fromUtf8(text, int(strnlen(text, size_t(size))));
}

// Cuts the text at size - 1 bytes to keep room for the terminator: a 64-byte field takes at most
// 63. Bytes behind the terminator keep their old content.
void writeText(uint8_t *p, int size, const char *text)
{
    const size_t n = strnlen(text, size_t(size - 1));
    std::memcpy(p, text, n);
    p[n] = 0;
}

// Lends tr() the translation context CDecoderDisplayBox, as free functions have none of their own.
struct TrContext
{
    Q_DECLARE_TR_FUNCTIONS(CDecoderDisplayBox)
};
} // namespace

// Rounds up to the next layout: 5 channels give 8 windows, 9 give exactly 9, 10 give 16, and
// anything above 36 gives 64.
int windowCountFor(int d)
{
    if (d <= 1)
        return 1;
    if (d <= 4)
        return 4;
    if (d <= 8)
        return 8;
    if (d == 9)
        return 9;
    if (d <= 16)
        return 16;
    if (d <= 25)
        return 25;
    if (d <= 36)
        return 36;
    return 64;
}

int blockOffset(int block)
{
    return kHeadSize + kBlockSize * block;
}

QString sourceText(const QString &address, int channel)
{
    return QStringLiteral("%1:%2").arg(address).arg(channel + 1);
}

QString windowLabel(const uint8_t *record, int window, int analogCount)
{
    if (window < analogCount)
        return TrContext::tr("Analog Channel");
    // With 4 analog channels, window 6 is block 2, which starts at 296 + 2 * 19356 = 39008.
    const int block = window - analogCount;
    if (block < 0 || block >= kBlocks)
        return TrContext::tr("UnEnable");
    const uint8_t *b = record + blockOffset(block);
    const bool enabled = b[BlockEnabled] != 0;
    const int32_t mode = readInt(b + BlockLinkMode);
    const int32_t number = readInt(b + BlockSourceNumber);
    if (enabled && mode == 0) {
        // A number outside 1-32 points at no configuration.
        if (number < 1 || number > kSources)
            return TrContext::tr("Not Configured");
        // Source numbers count from 1, so number 3 is found 20 + 604 * 2 = 1228 bytes into the
        // block.
        const uint8_t *s = b + BlockSources + kSourceSize * (number - 1);
        const QString address = readText(s + SourceAddress, kAddressSize);
        if (address.isEmpty())
            return TrContext::tr("Not Configured");
        return sourceText(address, readInt(s + SourceChannel));
    }
    // Link mode 0 has returned above, so an enabled block that gets here has another mode.
    if (enabled && number != 0)
        return TrContext::tr("Tour Configured");
    return TrContext::tr("UnEnable");
}

std::vector<uint8_t> sourceFor(const Zabrel_DeviceInfo &device, int channel)
{
    std::vector<uint8_t> s(kSourceSize, 0);
    s[SourceEnabled] = 1;
    writeText(s.data() + SourceUser, kUserSize, device.UserName);
    writeText(s.data() + SourcePassword, kUserSize, device.Password);
    writeText(s.data() + SourceAddress, kAddressSize, device.Address);
    writeInt(s.data() + SourceProtocol, 0);
    writeInt(s.data() + SourcePort, int32_t(device.Port));
    writeInt(s.data() + SourceChannel, channel);
    writeText(s.data() + SourceName, kNameSize, "Auto");
    writeInt(s.data() + SourceDeviceType, device.DeviceType == 2 ? 0 : 1);
    writeInt(s.data() + SourceStream, 0);
    return s;
}

void setSingleSource(uint8_t *record, int block, const std::vector<uint8_t> &source)
{
    if (block < 0 || block >= kBlocks || int(source.size()) != kSourceSize)
        return;
    uint8_t *b = record + blockOffset(block);
    writeInt(b + BlockSourceNumber, 1);
    b[BlockEnabled] = 1;
    b[BlockTimeSync] = 1;
    // All 32 sources are zeroed first so that no earlier one survives; the new one takes the first
    // place, which is what source number 1 above refers to.
    std::fill(b + BlockSources, b + BlockSources + kSourceSize * kSources, uint8_t(0));
    std::copy(source.begin(), source.end(), b + BlockSources);
}
} // namespace DecoderChannelRecord
