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
    put8(r, 0, 1); // DHCP offered
    put8(r, 2, 1); // ONVIF port offered
    putAddress(r, 68, 192, 168, 1, 100 + d.index % 100);
    putAddress(r, 72, 255, 255, 255, 0);
    putAddress(r, 76, 192, 168, 1, 1);
    put32(r, 80, 80);     // HTTP
    put32(r, 84, d.port); // TCP, the port clients log in on
    put32(r, 108, 0);     // transmission policy: quality first
    putText(r, 113, 35, d.mac);
    putAddress(r, 316, 192, 168, 1, 1);
    putAddress(r, 320, 8, 8, 8, 8);
    put32(r, 548, 8899); // ONVIF
    put8(r, 2604, 1);    // RTSP on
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
    put32(r, at + 128, 10); // record delay
    put32(r, at + 644, 1);  // interval
    put32(r, at + 648, 10); // alarm output delay
    const size_t week = at + 1164;
    for (int day = 0; day < 7; ++day) {
        const size_t section = week + size_t(day) * 6 * 28;
        put32(r, section, 1);
        put32(r, section + 16, 24); // 00:00:00 to 24:00:00
    }
    put8(r, at + 2340, 1); // record
    put8(r, at + 2344, 1); // PTZ links (none) are in force
    put8(r, at + 2352, 1); // log
}

// One stream of an encode entry (132 bytes at at): H.264 at a capture size code, variable
// bit rate, quality "Good", I-frame every 2 s, video on, audio off.
void stream(std::vector<uint8_t> &r, size_t at, int32_t size, int32_t fps, int32_t bitRate)
{
    put32(r, at, 7); // H.264
    put32(r, at + 4, size);
    put32(r, at + 8, 1); // VBR
    put32(r, at + 12, 4);
    put32(r, at + 16, fps);
    put32(r, at + 20, bitRate);
    put32(r, at + 24, 2);
    put8(r, at + 40, 1);
}

// The encode record (3,917,088 bytes): an analog entry per channel with a 1080P main stream at
// 25 fps, 4,096 kbit/s and a D1 extra stream at 25 fps, 512 kbit/s (both in the device's bit-rate lists) (PAL); the
// device offers 1080P, 720P and D1 for the main stream, D1 and CIF for the extra one, H.264 for both, and an encode
// power just enough for every channel's two streams.
void encode(std::vector<uint8_t> &r, const DefaultRecordSource &d)
{
    constexpr int32_t k1080P = 14, k720P = 11, kD1 = 0, kCif = 3;
    constexpr uint32_t k1080PPixels = 2073600, kD1Pixels = 405504;
    const int channels = d.channels < 0 ? 0 : d.channels > 64 ? 64 : d.channels;
    put32(r, 16, channels); // analog channels
    put32(r, 20, 0);        // digital channels
    put32(r, 28, 25);       // main stream frame-rate ceiling
    put32(r, 32, 25);       // extra stream
    put32(r, 1252644, int32_t(uint32_t(channels) * (k1080PPixels + kD1Pixels) * 25u));
    for (int ch = 0; ch < channels; ++ch) {
        const size_t masks = 1254352 + size_t(ch) * 32 * 4;
        put32(r, masks + 4 * k1080P, 0x81B); // D1, HD1, CIF, QCIF, 720P under 1080P
        put32(r, masks + 4 * k720P, 0x1B);
        put32(r, masks + 4 * kD1, 0x1B);
        const size_t entry = 3880656 + size_t(ch) * 396;
        stream(r, entry, k1080P, 25, 4096);
        stream(r, entry + 132, kD1, 25, 512);
    }
    put32(r, 3906116, 0); // PAL
    for (int32_t size : {k1080P, k720P, kD1})
        put32(r, 3916760 + 4 * size_t(size), 1);
    for (int32_t size : {kD1, kCif})
        put32(r, 3916888 + 4 * size_t(size), 1);
    put32(r, 3917016 + 4 * 7, 1);
    put32(r, 3917052 + 4 * 7, 1);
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

// A time section of a week (7 days of six 28-byte sections from at): section 0 of every day
// all day, the others off.
void allWeek(std::vector<uint8_t> &r, size_t at)
{
    for (int day = 0; day < 7; ++day) {
        const size_t section = at + size_t(day) * 6 * 28;
        put32(r, section, 1);
        put32(r, section + 16, 24); // 00:00:00 to 24:00:00
    }
}

// The network service records (device command NetServiceBase + sub-type) of a recorder as it
// leaves the factory: the outside services off, their usual servers and ports filled in,
// accounts and passwords empty; UPnP and the mobile service on. Empty for a sub-type with no
// plain default.
std::vector<uint8_t> netService(const DefaultRecordSource &d, int32_t subType, std::vector<uint8_t> r)
{
    constexpr int32_t kMobilePort = 9000;
    switch (subType) {
    case obrin::NetDdnsTypes: // the dynamic DNS service types (324 bytes): three by name
        put32(r, 0, 3);
        putText(r, 4, 64, "Oray");
        putText(r, 68, 64, "DynDNS");
        putText(r, 132, 64, "NO-IP");
        return r;
    case obrin::NetDdnsServers: // their server entries (five of 336 bytes): no host name registered yet
        return {};
    case obrin::NetEmail: // e-mail (716 bytes): off; an SMTP server on port 25, no account or recipient
        putText(r, 4, 64, "smtp.example.com");
        put32(r, 72, 25);
        putText(r, 209, 64, "recorder@example.com");
        putText(r, 593, 64, "Alarm Message");
        return r;
    case obrin::NetFtp: // FTP (472 bytes): off; port 21, anonymous, files of up to 128 MB into the root
        putText(r, 4, 64, "ftp.example.com");
        put32(r, 72, 21);
        put8(r, 204, 1);
        putText(r, 208, 260, "/");
        put32(r, 468, 128);
        return r;
    case obrin::NetPppoe: // PPPoE (212 bytes): off, no account, no address on the link
        return {};
    case obrin::NetNtp: // NTP (216 bytes): off; the gateway's time service on 123 every hour, the device's
                        // zone GMT+08:00
        putText(r, 4, 64, "192.168.1.1");
        put32(r, 72, 123);
        put32(r, 208, 60);
        put32(r, 212, 13);
        return r;
    case obrin::NetActiveRegistration: // active registration (five entries of 344 bytes): one server kind offered, off
        putText(r, 1, 67, "NanRui");
        put32(r, 68, 10);
        putText(r, 136, 68, "0.0.0.0");
        put32(r, 204, 6000);
        for (size_t e = 1; e < 5; ++e)
            putText(r, e * 344 + 1, 67, "None");
        return r;
    case obrin::NetMobileDialUp: // the mobile network link (464 bytes): off, any network type, the usual dial number
        put32(r, 4, 0);
        putText(r, 72, 64, "*99#");
        return r;
    case obrin::NetMobileMonitor: // the mobile monitoring service (208 bytes): on its port
        put8(r, 0, 1);
        put32(r, 72, kMobilePort);
        return r;
    case obrin::NetUpnp: // UPnP (16 bytes): on, mapping the HTTP, TCP and mobile ports
        put8(r, 0, 1);
        put8(r, 1, 1);
        put32(r, 4, 80);
        put32(r, 8, d.port);
        put32(r, 12, kMobilePort);
        return r;
    case obrin::NetWifi: // Wi-Fi (452 bytes): off, no access point joined, DHCP offered and on, a text key
        put8(r, 0, 1);
        put8(r, 67, 1);
        put32(r, 308, 1);
        putAddress(r, 444, 255, 255, 255, 0);
        return r;
    case obrin::NetAlarmCenter: // the alarm centre (five entries of 276 bytes): the general protocol offered, off,
                                // alarms reported
        putText(r, 1, 67, "GENERAL");
        putText(r, 68, 68, "0.0.0.0");
        put32(r, 136, 15002);
        put8(r, 272, 1);
        for (size_t e = 1; e < 5; ++e)
            putText(r, e * 276 + 1, 67, "NONE");
        return r;
    case obrin::NetAlarmPhone: // alarm messages to phones (56 bytes): off, sent three times
        put32(r, 52, 3);
        return r;
    case obrin::NetMultimediaMessage: // MMS (140 bytes): off, the usual gateway and MMS centre ports
        put32(r, 92, 80);
        put32(r, 136, 80);
        return r;
    case obrin::NetAutoRegistration: // DAS (264 bytes): off, the server's usual port, the device's serial number
        putText(r, 1, 64, "0.0.0.0");
        put32(r, 68, 7000);
        putText(r, 200, 64, "ZV" + std::to_string(100000 + d.index));
        return r;
    case obrin::NetPlatformAccess: // platform access (144 bytes): off, any operator, the platform's usual port
        put32(r, 140, 8000);
        return r;
    case obrin::NetSurveillancePlatform: // the Vossek platform (140 bytes): off, main and extra server on the usual
                                         // port
        putText(r, 1, 67, "0.0.0.0");
        put32(r, 68, 9000);
        putText(r, 72, 64, "0.0.0.0");
        put32(r, 136, 9000);
        return r;
    case obrin::NetCloudService: // the cloud connection (84 bytes): on, an MTU of 1,280 bytes
        put8(r, 0, 1);
        put32(r, 4, 1280);
        return r;
    case obrin::NetVpn: // the VPN client (212 bytes): off, the server given by name, on the PPTP port
        put8(r, 0, 1);
        put32(r, 208, 1723);
        return r;
    case obrin::NetPushMessageServer: // push messages (232 bytes): on, the push server on its port, no phone subscribed
        put8(r, 4, 1);
        putText(r, 5, 67, "push.example.com");
        put32(r, 72, 80);
        return r;
    case obrin::NetDomainServer: // the domain server (228 bytes): off, on its usual port
        putText(r, 8, 64, "0.0.0.0");
        put32(r, 72, 15000);
        return r;
    case obrin::NetPeerToPeer: // peer-to-peer (392 bytes): on, the device's identifier
        put32(r, 0, 1);
        putText(r, 72, 320, "ZVEMU" + std::to_string(100000 + d.index) + "AAAA");
        return r;
    case obrin::NetKeyboard: { // the network keyboard (2,104 bytes): off, TCP on 8099, PELCO-D at address 1
        static const char *const transfers[] = {"TCP", "UDP"};
        static const char *const keyboards[] = {"PELCOD", "PELCOP"};
        putText(r, 1, 7, "TCP");
        put32(r, 8, 8099);
        putText(r, 12, 32, "PELCOD");
        put32(r, 44, 1);
        put32(r, 48, 2);
        for (size_t i = 0; i < 2; ++i)
            putText(r, 52 + 32 * i, 32, transfers[i]);
        put32(r, 1076, 2);
        for (size_t i = 0; i < 2; ++i)
            putText(r, 1080 + 32 * i, 32, keyboards[i]);
        return r;
    }
    default:
        return {};
    }
}

// The PTZ record (17,172 bytes): every channel's PTZ on its own address, PELCO-D at 9,600 bit/s,
// 8 data bits, 1 stop bit, no parity; the device offers three protocols.
void ptz(std::vector<uint8_t> &r, const DefaultRecordSource &d)
{
    static const char *const protocols[] = {"NONE", "PELCOD", "PELCOP"};
    const int channels = d.channels < 0 ? 0 : d.channels > 64 ? 64 : d.channels;
    for (int ch = 0; ch < channels; ++ch) {
        const size_t entry = 3084 + size_t(ch) * 60;
        putText(r, entry, 32, "PELCOD");
        put32(r, entry + 32, ch + 1);
        put32(r, entry + 44, 8);
        put32(r, entry + 48, 1);
        put32(r, entry + 52, 0);
        put32(r, entry + 56, 9600);
    }
    put32(r, 6924, 3);
    for (size_t i = 0; i < 3; ++i)
        putText(r, 6928 + 32 * i, 32, protocols[i]);
}

// The exception events (12,828 bytes): all five conditions offered with e-mail and buzzer
// actions (no phone report); no disk, disk error and IP conflict on with a screen tip and the buzzer,
// network abort on with a screen tip, low space (below 10 % free) off.
void exceptions(std::vector<uint8_t> &r)
{
    constexpr size_t kMessage = 2345, kEmail = 2346, kBuzzer = 2348, kLog = 2352;
    for (size_t i : {1, 2, 5, 6, 7, 8, 9})
        put8(r, i, 1);
    const struct
    {
        size_t enable, block;
        bool on, buzzer;
    } conditions[] = {
        {16, 20, true, true},       // no storage device
        {2572, 2576, true, true},   // storage failure
        {5140, 5148, false, false}, // low space
        {7716, 7720, true, false},  // network abort
        {10272, 10276, true, true}, // IP conflict
    };
    for (const auto &c : conditions) {
        put8(r, c.enable, c.on ? 1 : 0);
        put8(r, c.block + kMessage, 1);
        put8(r, c.block + kBuzzer, c.buzzer ? 1 : 0);
        put8(r, c.block + kLog, 1);
    }
    put8(r, 2576 + kEmail, 1);
    put32(r, 5144, 10);
}

// The overlay record (1,367,824 bytes): every channel titled "CH n" low in the middle and the
// date and time in the upper left corner, no region mask; the overlays at a transparency of 192 with
// the record and alarm status shown. The title picture is left for a client to draw.
void display(std::vector<uint8_t> &r, const DefaultRecordSource &d)
{
    const int channels = d.channels < 0 ? 0 : d.channels > 64 ? 64 : d.channels;
    put32(r, 8, channels);
    put32(r, 12, 0);
    for (int ch = 0; ch < channels; ++ch) {
        const size_t entry = 16 + size_t(ch) * 360;
        const std::string title = "CH" + std::to_string(ch + 1);
        put32(r, entry + 224 + 8, 4096); // the title, from the middle of the lower quarter
        put32(r, entry + 224 + 12, 6144);
        put8(r, entry + 224 + 25, 1);
        put32(r, entry + 252 + 8, 0); // the date and time
        put32(r, entry + 252 + 12, 0);
        put8(r, entry + 252 + 25, 1);
        putText(r, entry + 280, 80, title);
        putText(r, 23056 + size_t(ch) * 64, 64, title);
    }
    put32(r, 27152, 192);
    put8(r, 27158, 1);
    put8(r, 27159, 1);
}

// The digital channel record (1,239,336 bytes): the device's digital channels after its analog
// ones, each linked to one camera of its network (192.168.1.201 on) by the device's own protocol,
// the main stream, the clock synchronised, decode priority "Middle".
void digitalChannels(std::vector<uint8_t> &r, const DefaultRecordSource &d)
{
    static const uint32_t decodeOptions[7] = {1, 2, 3, 4, 5, 6, 7};
    const int n = d.digital < 0 ? 0 : d.digital > 64 ? 64 : d.digital;
    put8(r, 3, 1);
    put32(r, 4, n);
    put32(r, 8, d.channels);
    for (size_t j = 0; j < 7; ++j)
        put32(r, 12 + 4 * j, int32_t(decodeOptions[j]));
    for (int i = 0; i < n; ++i) {
        put32(r, 40 + 4 * size_t(i), int32_t(decodeOptions[2]));
        const size_t entry = 296 + size_t(i) * 19356;
        put8(r, entry, 1);
        put32(r, entry + 4, 0); // one camera ("SingleLink")
        put32(r, entry + 8, 10);
        put32(r, entry + 12, 1);
        put8(r, entry + 16, 1);
        const size_t remote = entry + 20;
        put8(r, remote, 1);
        putText(r, remote + 1, 64, "admin");
        putText(r, remote + 129, 131, "192.168.1." + std::to_string(201 + i));
        put32(r, remote + 260, 0);
        put32(r, remote + 264, d.port);
        put32(r, remote + 268, 0);
        putText(r, remote + 276, 64, "IPC" + std::to_string(i + 1));
        put32(r, remote + 340, 0);
        put32(r, remote + 344, 0);
    }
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
    case Encode:
        encode(r, d);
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
    case PlateCheck: // 2,732 bytes: off; a plate line across the lower third, the middle of the
                     // picture as the area, plates 80 to 200 pixels wide
        detectionHead(r, d);
        put32(r, 40, 0);
        put32(r, 44, 5461);
        put32(r, 48, 8192);
        put32(r, 52, 5461);
        put32(r, 56, 1024);
        put32(r, 60, 2048);
        put32(r, 64, 6144);
        put32(r, 68, 4096);
        put32(r, 168, 200);
        put32(r, 172, 80);
        linkage(r, 180, ch);
        return r;
    case FaceCheck: // 2,592 bytes: off, the whole picture watched
        detectionHead(r, d);
        put32(r, 32, 8192);
        put32(r, 36, 8192);
        linkage(r, 40, ch);
        return r;
    case AutoMaintain: // 96 bytes: reboot every Tuesday at 02:00, keep files, no automatic upgrade
        put8(r, 0, 1);
        put32(r, 4, 3);
        put32(r, 8, 2);
        put32(r, 12, 0);
        put8(r, 16, 1);
        return r;
    case Upgrade: // 2,988 bytes: the hardware the search answer names, built on 2026-06-01,
                  // no upgrade service reached
        putText(r, 0, 64, "ZV-EMU");
        put32(r, 64, 2026);
        put32(r, 68, 6);
        put32(r, 72, 1);
        return r;
    case ChannelMode: { // 2,188 bytes: a hybrid recorder's modes, the all-analog 1080P one in use
        const int n = d.channels < 0 ? 0 : d.channels > 255 ? 255 : d.channels;
        put32(r, 132, 3);
        put8(r, 136 + 32 + 3, uint8_t(n));      // n analog 1080P ("AHDH")
        put8(r, 136 + 64 + 32 + 2, uint8_t(n)); // n analog 720P ("AHDM") and n/2 IP 1080P
        put8(r, 136 + 64 + 3, uint8_t(n / 2));
        put8(r, 136 + 128 + 3, uint8_t(n)); // n IP 1080P
        put32(r, 2184, 0);
        return r;
    }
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
    case Ptz:
        ptz(r, d);
        return r;
    case Display:
        display(r, d);
        return r;
    case AbnormalAlarm:
        exceptions(r);
        return r;
    case Snapshot: // 1,356 bytes: one picture before an event, closed, the week all day
        put32(r, 0, 1);
        put32(r, 8, 0);
        allWeek(r, 12);
        for (int day = 0; day < 7; ++day)
            put32(r, 1188 + size_t(day) * 24, 1);
        return r;
    case Uart: // 3,256 bytes: the general function at 115,200 bit/s, 8 data bits, 1 stop bit
        putText(r, 0, 32, "General");
        put32(r, 36, 8);
        put32(r, 40, 1);
        put32(r, 44, 0);
        put32(r, 48, 115200);
        return r;
    case DigitalChannels:
        digitalChannels(r, d);
        return r;
    default:
        break;
    }
    if (command > NetServiceBase - 2000 && command < NetServiceBase + 2000 && command != NetServiceBase + NetIpv6)
        return netService(d, command - NetServiceBase, std::move(r));
    if (command == NetServiceBase + NetIpv6) { // IPv6, 168 bytes: a link-local address
        putText(r, 33, 64, "fe80::5a:56ff:fe00:" + std::to_string(d.index + 1));
        putText(r, 97, 67, "fe80::1");
        put32(r, 164, 64);
        return r;
    }
    return {};
}

} // namespace zvemu
