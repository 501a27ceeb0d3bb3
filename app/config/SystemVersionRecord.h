#pragma once
// SYSTEM_VIRSION_INFO (DeviceConfig_VersionInfo, 1,072 bytes, read only): what a device reports about itself.
// Texts are zero-terminated inside their fields; every read is bounded by its field.

#include <QString>
#include <cstddef>
#include <cstdint>

struct SYSTEM_VIRSION_INFO
{
    char version[64];
    int32_t videoChannels;
    int32_t extraVideoChannels;
    int32_t alarmInputs;
    int32_t alarmOutputs;
    int32_t runTime;      // shown divided by 60
    uint8_t cloudIdValid; // non-zero: cloudId is valid
    uint8_t pad85[3];
    int32_t buildYear, buildMonth, buildDay;
    int32_t pad100;
    int32_t buildHour, buildMinute, buildSecond;
    int32_t pad116;
    int32_t natState; // 0 disabled, 1 detecting DNS, 2 connecting, 3 connected
    char natText[256];
    char cloudId[128];
    char cloudText[128]; // must be non-empty for cloudId to be shown
    int32_t modelValid;  // above 0: model and build date valid
    char model[32];
    int32_t packedVersion;
    int32_t uuidValid; // above 0: uuid valid
    char pad680[72];
    char uuid[320];
};
static_assert(sizeof(SYSTEM_VIRSION_INFO) == 1072, "SYSTEM_VIRSION_INFO is 1,072 bytes");
static_assert(offsetof(SYSTEM_VIRSION_INFO, natText) == 124 && offsetof(SYSTEM_VIRSION_INFO, cloudId) == 380
                  && offsetof(SYSTEM_VIRSION_INFO, modelValid) == 636 && offsetof(SYSTEM_VIRSION_INFO, uuid) == 752,
              "SYSTEM_VIRSION_INFO offsets");

namespace SystemVersion {
// A text field up to its first zero byte or its end, as Latin-1.
template <size_t N> QString text(const char (&field)[N])
{
    return QString::fromLatin1(field, int(qstrnlen(field, N)));
}
// "V1.2.3.4" from the packed version: its hex digits in groups of two from the right, each
// group read as a decimal number (a group with a letter reads 0).
QString packedVersionText(int32_t packed);
// The run-time counter in the unit the page shows.
inline int runTimeShown(int32_t counter)
{
    return counter / 60;
}

// The rows of a device added by its UUID (cloud identifier).
struct UuidRows
{
    QString firmware, name, model, version, uuid; // uuid empty: no UUID row text and no QR code
};
// The device's own answer is the first 636 bytes of the record; a device that sends no more
// leaves the model, packed version and UUID fields zero. Those rows are then filled from what
// the answer carries (version text, build date, cloud identifier, and the product text beside
// it) and from the client's record of the device (its name, channel count and the identifier
// it was added by), so the page never shows them empty.
UuidRows uuidRows(const SYSTEM_VIRSION_INFO &r, const QString &deviceName, qint64 channels, const QString &keptUuid);
} // namespace SystemVersion
