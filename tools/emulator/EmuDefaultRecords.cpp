#include "EmuDefaultRecords.h"

#include <cstring>

#include "ObrinRecords.h"

namespace zvemu {

namespace {

void put32(std::vector<uint8_t> &r, size_t at, int32_t v)
{
    if (at + 4 <= r.size())
        std::memcpy(r.data() + at, &v, 4);
}

void put8(std::vector<uint8_t> &r, size_t at, uint8_t v)
{
    if (at < r.size())
        r[at] = v;
}

void putText(std::vector<uint8_t> &r, size_t at, size_t field, const std::string &text)
{
    for (size_t i = 0; i < field && at + i < r.size(); ++i)
        r[at + i] = i < text.size() && i + 1 < field ? uint8_t(text[i]) : 0;
}

// An IPv4 address in network order, as the records keep it.
void putAddress(std::vector<uint8_t> &r, size_t at, int a, int b, int c, int d)
{
    const uint8_t bytes[4] = {uint8_t(a), uint8_t(b), uint8_t(c), uint8_t(d)};
    if (at + 4 <= r.size())
        std::memcpy(r.data() + at, bytes, 4);
}

// The common network record (3,016 bytes): a recorder on 192.168.1.(100 + index).
void network(std::vector<uint8_t> &r, const DefaultRecordSource &d)
{
    put8(r, 0, 1);   // DHCP offered
    put8(r, 2, 1);   // ONVIF port offered
    putAddress(r, 68, 192, 168, 1, 100 + d.index % 100);
    putAddress(r, 72, 255, 255, 255, 0);
    putAddress(r, 76, 192, 168, 1, 1);
    put32(r, 80, 80);      // HTTP
    put32(r, 84, d.port);  // TCP, the port clients log in on
    put32(r, 108, 0);      // transmission policy: quality first
    putText(r, 113, 35, d.mac);
    putAddress(r, 316, 192, 168, 1, 1);
    putAddress(r, 320, 8, 8, 8, 8);
    put32(r, 548, 8899);   // ONVIF
    put8(r, 2604, 1);      // RTSP on
    put32(r, 2676, 554);
}

// The general record (8,812 bytes): the device clock, PAL, English, year-month-day with "-",
// 24 hours, overwrite when the disk is full, UTC+8.
void general(std::vector<uint8_t> &r, const DefaultRecordSource &d)
{
    put8(r, 0, 1);
    put32(r, 220, -480);
    put32(r, 228, 2);
    putText(r, 232, 64, "English");
    putText(r, 296, 64, "SimpChinese");
    put32(r, 8424, 2);
    putText(r, 8428, 64, "PAL");
    putText(r, 8492, 64, "NTSC");
    put32(r, 8620, d.clock.year);
    put32(r, 8624, d.clock.month);
    put32(r, 8628, d.clock.day);
    put32(r, 8636, d.clock.hour);
    put32(r, 8640, d.clock.minute);
    put32(r, 8644, d.clock.second);
    put32(r, 8656, 1);
    put32(r, 8732, 10);
    put32(r, 8736, 0);
    put32(r, 8740, 0);
    put32(r, 8744, 0);
    put32(r, 8748, 1);
    put32(r, 8752, 0);
}

// An alarm linkage block (2,552 bytes at at): record the channel for 10 s, alarm outputs for
// 10 s, every day all day.
void linkage(std::vector<uint8_t> &r, size_t at, int channel)
{
    if (channel >= 0 && channel < 128)
        put8(r, at + size_t(channel), 1);
    put32(r, at + 128, 10);  // record delay
    put32(r, at + 644, 1);   // interval
    put32(r, at + 648, 10);  // alarm output delay
    const size_t week = at + 1164;
    for (int day = 0; day < 7; ++day) {
        const size_t section = week + size_t(day) * 6 * 28;
        put32(r, section, 1);
        put32(r, section + 16, 24); // 00:00:00 to 24:00:00
    }
    put8(r, at + 2340, 1);   // record
    put8(r, at + 2352, 1);   // log
}

// The head of a detection record: what the device supports, its channels and alarm outputs.
void detectionHead(std::vector<uint8_t> &r, const DefaultRecordSource &d)
{
    for (size_t i = 0; i < 6; ++i)
        put8(r, i, 1);
    put32(r, 8, d.channels);
    put32(r, 12, 0);
    put32(r, 16, 1);
}

} // namespace

std::vector<uint8_t> defaultRecord(const DefaultRecordSource &d, int32_t command, int32_t channel, size_t size)
{
    using namespace obrin;
    const int32_t own = rawRecordSize(command);
    std::vector<uint8_t> r(size > 0 ? size : size_t(own > 0 ? own : 0), 0);
    const int32_t record = command - RecordBase;
    const int ch = channel < 0 ? 0 : channel;
    switch (record) {
    case NetCommon:
        network(r, d);
        return r;
    case General:
        general(r, d);
        return r;
    case MotionAlarm: // 2,720 bytes: an 18 x 22 grid, all of it watched
        detectionHead(r, d);
        put32(r, 20, 18);
        put32(r, 24, 22);
        put8(r, 28, 1);
        put32(r, 32, 3);
        for (size_t row = 0; row < 18; ++row)
            put32(r, 36 + 4 * row, (1 << 22) - 1);
        linkage(r, 164, ch);
        put8(r, 2716, 1);
        return r;
    case ShelterAlarm: // 2,580 bytes
        detectionHead(r, d);
        put8(r, 20, 1);
        put32(r, 24, 3);
        linkage(r, 28, ch);
        return r;
    case VideoLossAlarm: // 2,576 bytes
        detectionHead(r, d);
        put8(r, 20, 1);
        linkage(r, 24, ch);
        return r;
    case BlurCheck: // 2,584 bytes: checked every 5 s at level 3
        detectionHead(r, d);
        put8(r, 20, 1);
        put32(r, 24, 3);
        put32(r, 28, 5);
        linkage(r, 32, ch);
        return r;
    case AlarmOut: // 528 bytes: one output, automatic
        put32(r, 12, 1);
        return r;
    case AlarmIn: // 166,432 bytes: a local input per channel, normally open, armed, linked to it
        for (size_t i : {0, 5, 9, 10})
            put8(r, i, 1);
        put32(r, 12, d.channels);
        put32(r, 16, 0);
        put32(r, 20, d.channels);
        put32(r, 24, 1);
        put8(r, 163868, 1);
        put32(r, 163872, 1);
        linkage(r, 163876, ch);
        return r;
    case RecordPlan: // 1,372 bytes: 5 s before, files of 60 minutes, recording all week
        put8(r, 0, 1);
        put32(r, 8, 5);
        put32(r, 16, 60);
        for (int day = 0; day < 7; ++day) {
            const size_t section = 24 + size_t(day) * 6 * 28;
            put32(r, section, 1);
            put32(r, section + 16, 24);
        }
        return r;
    case Camera: // 23,288 bytes: automatic exposure between 0.1 and 40 ms, three manual times
        put32(r, 16912, 50);
        put32(r, 16928, 100);
        put32(r, 16932, 40000);
        put32(r, 16936, 50);
        put32(r, 16940, 1);
        put32(r, 16960, 1);
        put32(r, 16964, 30);
        put32(r, 16968, 5);
        put32(r, 22280, 3);
        put32(r, 22284, 40000);
        put32(r, 22288, 20000);
        put32(r, 22292, 10000);
        return r;
    default:
        break;
    }
    if (command == NetServiceBase + 45) { // IPv6, 168 bytes: a link-local address
        putText(r, 33, 64, "fe80::5a:56ff:fe00:" + std::to_string(d.index + 1));
        putText(r, 97, 67, "fe80::1");
        put32(r, 164, 64);
        return r;
    }
    return {};
}

} // namespace zvemu
