#include "AutoMaintainRecord.h"

#include <QCoreApplication>
#include <cstring>

#include "ProgramFolder.h"

namespace AutoMaintain {
namespace {
template <size_t N> QByteArray field(const char (&f)[N])
{
    return QByteArray(f, int(qstrnlen(f, N)));
}

struct TrContext
{
    Q_DECLARE_TR_FUNCTIONS(COtherToolFunctionConfig)
};
} // namespace

bool localUpgradeOffered(const AUTOMAINTAIN_CONFIG &r)
{
    const bool board = field(r.hardwareName).contains("ZR4402K_71M33P_W06");
    return !(board && r.buildYear == 2014 && r.buildMonth == 9 && r.buildDay == 26);
}

bool onlineUpgradeOffered(const AUTOMAINTAIN_CONFIG &r)
{
    return r.onlineUpgradeSupported != 0;
}

bool autoUpgradeOffered(const AUTOMAINTAIN_CONFIG &r)
{
    return r.maintainSupported != 0 && r.autoUpgradeSupported != 0;
}

OnlineRow onlineRow(const AUTOMAINTAIN_CONFIG &r)
{
    if (r.onlineCheckResult < 1)
        return {TrContext::tr("Online Failed"), false};
    if (r.onlineVersionAvailable <= 0)
        return {TrContext::tr("Online Version New"), false};
    const QByteArray built = QStringLiteral("%1-%2-%3")
                                 .arg(r.buildYear, 4, 10, QLatin1Char('0'))
                                 .arg(r.buildMonth, 2, 10, QLatin1Char('0'))
                                 .arg(r.buildDay, 2, 10, QLatin1Char('0'))
                                 .toLatin1();
    if (field(r.onlineVersionDate) <= built)
        return {TrContext::tr("Online Version New"), false};
    const QByteArray name = field(r.onlineVersionName);
    const int at = name.indexOf("_V");
    // A name without "_V" is shown whole.
    return {QString::fromLocal8Bit(at < 0 ? name : name.mid(at + 1)), true};
}

QString clampedDays(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value <= 0)
        return QStringLiteral("1");
    if (value > 255)
        return QStringLiteral("255");
    return QString::number(value);
}

QString daysShown(const AUTOMAINTAIN_CONFIG &r)
{
    return r.autoDeleteDays > 0 ? QString::number(r.autoDeleteDays) : QStringLiteral("1");
}

void write(AUTOMAINTAIN_CONFIG &r, const Form &form)
{
    if (form.rebootDay >= 0)
        r.autoRebootDay = form.rebootDay;
    if (form.rebootHour >= 0)
        r.autoRebootHour = form.rebootHour;
    if (form.deleteCustom >= 0)
        r.autoDeleteDays = form.deleteCustom == 1 ? form.days : 0;
    if (form.autoUpgradeShown)
        r.autoUpgradeEnabled = form.autoUpgradeChecked ? 1 : 0;
}

QString exportFileName(const char (&configName)[64], const QDateTime &at)
{
    const QString name = QStringLiteral("Cfg_") + QString::fromLocal8Bit(field(configName)) + QLatin1Char('_')
                         + at.toString(QStringLiteral("yyyyMMddHHmm")) + QStringLiteral("_.cfg");
    return safePathComponent(name);
}

} // namespace AutoMaintain
