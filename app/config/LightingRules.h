#pragma once
// The rules of the lighting controller pages, free of widgets: decoding a channel's mode word,
// the temperature units, powers and gears, the controller's clock offset and the texts the
// pages show of the records.

#include <QDateTime>
#include <QString>

#include "ObrinLightingRecords.h"

namespace Lighting {

// The bits of a mode word.
enum ModeBit : int32_t { Remote = 1, Timer = 2, Temperature = 4, Illumination = 8, Fahrenheit = 16 };

struct Mode
{
    bool abnormal = false; // 0 and 255: no mode
    bool remote = false;   // else the timer
    bool temperature = false;
    bool illumination = false;
    bool fahrenheit = false; // temperatures shown in degrees Fahrenheit
};
Mode decodeMode(int32_t value);
// "RemoteC" or "TimeC", then "+ TempC" or "+ illC" (translated); empty for an abnormal mode.
QString modeText(int32_t value);

// Degrees, rounded half up and truncated toward zero as the controller does.
int toFahrenheit(int celsius);
int toCelsius(int fahrenheit);

// 0 and 255 mean off.
bool powerOff(int32_t power);
int powerPercent(int32_t power);
// The first of gears A-D equal to percent, or -1.
int matchingGear(int percent, const int gears[4]);

// "V1.03" from the three version characters.
QString versionText(const char (&version)[3]);
// "hh:mm" from hour * 100 + minute.
QString switchTimeText(int32_t hhmm);
// A sensor value, or " NC" when the sensor is not connected.
bool sensorConnected(int32_t value);

// Seconds from now (seconds taken as 0) to the controller's clock stamp.
qint64 clockOffset(const QDateTime &now, int year, int month, int day, int hour, int minute);
// Stamps the settings record with now plus the offset (year modulo 100).
void stampClock(Zabrel_EBM_CfgAll &r, const QDateTime &now, qint64 offset);

// A channel's display name, and its writing into the 32-byte field (cut on a character
// boundary, zero-terminated).
QString channelName(const Zabrel_EBM_Cfg &c);
void setChannelName(Zabrel_EBM_Cfg &c, const QString &name);

// The list of protection models behind tempModel and illumModel.
QStringList protectionModels();

} // namespace Lighting
