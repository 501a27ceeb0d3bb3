/*
 * Copies one search answer field by field into a result record, turning address bytes into dotted
 * text and device text into the record's. Text is read with a bound because a full field may lack
 * a terminating zero. An answer without a serial gets one derived from its MAC, so the same MAC
 * gives the same serial at each search.
 */
#include "TernSearchEntry.h"

#include <cstring>

#include "Carrow.h"
#include "PasswordCipher.h"
#include "TextCodec.h"
#include "zabrel_records.h"

namespace TernSearchEntry {

namespace {

// Where the three further texts of a filtered search go inside the record's further values.
constexpr std::size_t kTextsOffset = 4;
// The texts lie one behind the other at bytes 4, 36 and 100 of Extra and end at byte 164; a
// changed size moves those after it.
constexpr std::size_t kFirmwareSize = 32;
constexpr std::size_t kCloudNameSize = 64;
constexpr std::size_t kModelSize = 64;
static_assert(kTextsOffset + kFirmwareSize + kCloudNameSize + kModelSize <= sizeof(Zabrel_LanDeviceInfo::Extra),
              "the texts fit the further values");

QByteArray bounded(const char *text, std::size_t max)
{
    return QByteArray(text, int(strnlen(text, max)));
}

QByteArray dotted(const uint8_t a[4])
{
    return QByteArray::number(a[0]) + '.' + QByteArray::number(a[1]) + '.' + QByteArray::number(a[2]) + '.'
           + QByteArray::number(a[3]);
}

} // namespace

QByteArray serialFromMac(const char *mac, std::size_t macField)
{
    QByteArray hex = bounded(mac, macField);
    hex.replace(':', QByteArray());
    hex = hex.left(32);
    bool ok = false;
    const qulonglong value = hex.toULongLong(&ok, 16);
    if (!ok)
        return QByteArray();
    // The padding restores leading zeros that the number lost: a MAC with the digits 0011223344fe
    // is hashed as 001122334503 after adding 5.
    char twelve[32];
    std::snprintf(twelve, sizeof twelve, "%012llx", static_cast<unsigned long long>(value + 5));
    return md5Hex(QByteArray(twelve));
}

void toLanDeviceInfo(const CarrowSearchEntry &entry, Zabrel_LanDeviceInfo *out, int32_t brand, bool withTexts)
{
    copyToField(out->Name, sizeof out->Name, fromDeviceText(entry.deviceName, sizeof entry.deviceName));
    copyToField(out->IP, sizeof out->IP, dotted(entry.address));
    copyToField(out->Mask, sizeof out->Mask, dotted(entry.mask));
    copyToField(out->Gateway, sizeof out->Gateway, dotted(entry.gateway));
    copyToField(out->MAC, sizeof out->MAC, bounded(entry.mac, sizeof entry.mac));
    out->TcpPort = uint32_t(entry.tcpPort);
    int32_t further[7];
    std::memcpy(further, out->Values, sizeof further); // the fifth value stays as the caller set it
    further[0] = entry.udpPort;
    further[1] = entry.httpPort;
    further[2] = entry.sslPort;
    further[3] = entry.channelCount;
    further[5] = entry.deviceType;
    further[6] = entry.maxBitRate;
    std::memcpy(out->Values, further, sizeof further);
    out->Flag240 = entry.dhcp;
    out->AnswerKind = uint32_t(brand);
    // Only the first 4 bytes are cleared; the texts behind them keep the caller's content unless
    // withTexts is set.
    std::memset(out->Extra, 0, 4); // the word after the kind
    QByteArray serial = bounded(entry.serial, sizeof entry.serial);
    if (serial.isEmpty())
        serial = serialFromMac(entry.mac, sizeof entry.mac);
    copyToField(out->SerialNo, sizeof out->SerialNo, serial);
    if (withTexts) {
        char *texts = reinterpret_cast<char *>(out->Extra) + kTextsOffset;
        copyToField(texts, kFirmwareSize, bounded(entry.firmware, sizeof entry.firmware));
        copyToField(texts + kFirmwareSize, kCloudNameSize, bounded(entry.cloudName, sizeof entry.cloudName));
        copyToField(texts + kFirmwareSize + kCloudNameSize, kModelSize, bounded(entry.model, sizeof entry.model));
    }
}

} // namespace TernSearchEntry
