#pragma once
// The serial-line records: UART_CONFIG_INFO (DeviceConfig_Uart, 3,256 bytes, one per device) and
// PTZ_CONFIG_INFO (DeviceConfig_Ptz, 17,172 bytes: 64 channel entries and the device's protocol
// names). Both carry the line settings as one block of four numbers; the lists of the pages
// stand for them by position, and a list without a selection keeps the record's value.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

struct SerialLineSettings
{
    int32_t dataBits; // 5-8
    int32_t stopBits; // 1 or 2
    int32_t parity;   // 0 none, 1 odd, 2 even, 3 mark, 4 space
    int32_t baudRate; // bits per second
};
static_assert(sizeof(SerialLineSettings) == 16, "SerialLineSettings is 16 bytes");

struct UART_CONFIG_INFO
{
    char function[32]; // the function's name
    uint8_t reserved32[4];
    SerialLineSettings line;
    uint8_t reserved52[3204];
};
static_assert(sizeof(UART_CONFIG_INFO) == 3256 && offsetof(UART_CONFIG_INFO, line) == 36, "UART_CONFIG_INFO layout");

struct PtzChannelEntry
{
    char protocol[32];
    int32_t address;
    uint8_t reserved36[8];
    SerialLineSettings line;
};
static_assert(sizeof(PtzChannelEntry) == 60 && offsetof(PtzChannelEntry, line) == 44, "PtzChannelEntry layout");

struct PTZ_CONFIG_INFO
{
    uint8_t reserved0[3084];
    PtzChannelEntry channels[64];
    int32_t protocolCount;
    char protocols[320][32];
    uint8_t reserved17168[4];
};
static_assert(sizeof(PTZ_CONFIG_INFO) == 17172 && offsetof(PTZ_CONFIG_INFO, channels) == 3084
                  && offsetof(PTZ_CONFIG_INFO, protocolCount) == 6924 && offsetof(PTZ_CONFIG_INFO, protocols) == 6928,
              "PTZ_CONFIG_INFO layout");

namespace SerialLine {

constexpr int kBaudRateCount = 8;
extern const int kBaudRates[kBaudRateCount];

// The list positions of the four settings (-1: no selection).
struct Positions
{
    int baudRate = -1;
    int dataBits = -1;
    int stopBits = -1;
    int parity = -1;
};
Positions positions(const SerialLineSettings &s);
void write(SerialLineSettings &s, const Positions &p);

// The UART functions, by name (the record stores the shown name).
extern const char *const kUartFunctions[5];

// The protocol names a PTZ record offers (the count bounded by the array) and the position of
// a channel's protocol among them (the last equal name), or -1.
QStringList ptzProtocols(const PTZ_CONFIG_INFO &r);
int ptzProtocolPosition(const QStringList &protocols, const QString &name);
// The channel entry of a channel, or null for a channel the record has no entry for.
PtzChannelEntry *ptzEntry(PTZ_CONFIG_INFO &r, int channel);
// The address text kept within 0-255 while it is typed: above 255 becomes "255", below 0 "1";
// anything else stays as typed.
QString boundedAddressText(const QString &text);

} // namespace SerialLine
