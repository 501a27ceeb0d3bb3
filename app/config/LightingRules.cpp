#include "LightingRules.h"

#include <QCoreApplication>
#include <cmath>

#include "TextCodec.h"

namespace Lighting {
namespace {
struct TrContext
{
    Q_DECLARE_TR_FUNCTIONS(CBallastChannelSet)
};
} // namespace

Mode decodeMode(int32_t value)
{
    Mode m;
    if (value == 0 || value == 255) {
        m.abnormal = true;
        return m;
    }
    m.remote = value % 2 != 0;
    const int32_t rest = value > 16 ? value - 16 : value;
    m.illumination = rest >= 8;
    m.temperature = rest >= 4 && rest < 8;
    m.fahrenheit = value > 16;
    return m;
}

QString modeText(int32_t value)
{
    const Mode m = decodeMode(value);
    if (m.abnormal)
        return QString();
    QString text = m.remote ? TrContext::tr("RemoteC") : TrContext::tr("TimeC");
    if (m.temperature)
        text += TrContext::tr("+ TempC");
    else if (m.illumination)
        text += TrContext::tr("+ illC");
    return text;
}

int toFahrenheit(int celsius)
{
    return int(std::trunc(celsius * 1.8 + 32 + 0.5));
}

int toCelsius(int fahrenheit)
{
    return int(std::trunc((fahrenheit - 32) / 1.8 + 0.5));
}

bool powerOff(int32_t power)
{
    return power == 0 || power == 255;
}

int powerPercent(int32_t power)
{
    return powerOff(power) ? 0 : power / 100;
}

int matchingGear(int percent, const int gears[4])
{
    for (int g = 0; g < 4; ++g)
        if (gears[g] == percent)
            return g;
    return -1;
}

QString versionText(const char (&version)[3])
{
    return QStringLiteral("V%1.%2%3")
        .arg(QLatin1Char(version[0]))
        .arg(QLatin1Char(version[1]))
        .arg(QLatin1Char(version[2]));
}

QString switchTimeText(int32_t hhmm)
{
    return QString::asprintf("%02d:%02d", hhmm / 100, hhmm % 100);
}

bool sensorConnected(int32_t value)
{
    return value != Zabrel_EBMSensorInfo::kNotConnected;
}

qint64 clockOffset(const QDateTime &now, int year, int month, int day, int hour, int minute)
{
    const QDateTime controller(QDate(year, month, day), QTime(hour, minute));
    if (!controller.isValid())
        return 0; // a stamp that is no time keeps the computer's clock
    const QDateTime from(now.date(), QTime(now.time().hour(), now.time().minute()));
    return from.secsTo(controller);
}

void stampClock(Zabrel_EBM_CfgAll &r, const QDateTime &now, qint64 offset)
{
    const QDateTime t = now.addSecs(offset);
    r.clockYear = t.date().year() % 100;
    r.clockMonth = t.date().month();
    r.clockDay = t.date().day();
    r.clockHour = t.time().hour();
    r.clockMinute = t.time().minute();
}

QString channelName(const Zabrel_EBM_Cfg &c)
{
    return fromDeviceText(c.name, sizeof c.name);
}

void setChannelName(Zabrel_EBM_Cfg &c, const QString &name)
{
    copyToDeviceField(c.name, sizeof c.name, name);
}

QStringList protectionModels()
{
    const QString shut = QCoreApplication::translate("cLightControlDialog", "Shut down");
    const QString adjust = QCoreApplication::translate("cLightControlDialog", "Adjust the brightness");
    return {QStringLiteral("%1 1").arg(shut), QStringLiteral("%1 1").arg(adjust), QStringLiteral("%1 2").arg(shut),
            QStringLiteral("%1 2").arg(adjust)};
}

} // namespace Lighting
