#pragma once
// The parts of a decoder's digital channel record (DeviceConfig_DigitalChannels) that the output
// box reads and writes: per digital channel a block with its enable flag, link mode, the number
// of the source in use and 32 remote source configurations. Pure functions over the record's
// bytes; texts are UTF-8 (the local code page) and zero-terminated.

#include <QString>

#include <cstdint>
#include <vector>

#include "zabrel_configcommands.h"

struct Zabrel_DeviceInfo;

namespace DecoderChannelRecord {
constexpr int kRecordSize = 1239336;
constexpr int kHeadSize = 296;
constexpr int kBlockSize = 19356;
constexpr int kBlocks = 64;
constexpr int kSourceSize = 604;
constexpr int kSources = 32;

// Offsets in a block and in a remote source configuration.
enum BlockField { BlockEnabled = 0, BlockLinkMode = 4, BlockSourceNumber = 12, BlockTimeSync = 16, BlockSources = 20 };
enum SourceField {
    SourceEnabled = 0,
    SourceUser = 1,
    SourcePassword = 65,
    SourceAddress = 129,
    SourceProtocol = 260,
    SourcePort = 264,
    SourceChannel = 268,
    SourceName = 276,
    SourceDeviceType = 340,
    SourceStream = 344,
};
constexpr int kUserSize = 64;
constexpr int kAddressSize = SourceProtocol - SourceAddress;
constexpr int kNameSize = SourceDeviceType - SourceName;

// The output windows shown for a decoder with this many analog and digital channels.
int windowCountFor(int channels);
int blockOffset(int block);
// The text of output window i (analog channels first, then digital channel blocks).
QString windowLabel(const uint8_t *record, int window, int analogCount);
// The source text of a window: address ":" channel from 1.
QString sourceText(const QString &address, int channel);
// A remote source configuration for channel of device (the device's own log-in).
std::vector<uint8_t> sourceFor(const Zabrel_DeviceInfo &device, int channel);
// Makes source the only configuration of block, in use, with the channel and its time sync on;
// the link mode stays.
void setSingleSource(uint8_t *record, int block, const std::vector<uint8_t> &source);
} // namespace DecoderChannelRecord
