#include "TourProjectRules.h"

#include <QCoreApplication>

#include "devices/DeviceInputRules.h"

namespace TourProjectRules {
namespace {
QString tr(const char *text) { return QCoreApplication::translate("CTourProjectConfig", text); }
} // namespace

QString storedName(const QString &typed)
{
    return QString::fromUtf8(DeviceInputRules::cutUtf8(typed, NameBytes));
}

QString newProjectName(int number)
{
    return QStringLiteral("%1 %2").arg(tr("Project")).arg(number);
}

QString windowLabel(const QString &deviceName, uint32_t deviceType, int channel, int stream)
{
    const QString streamText = stream != 0 ? tr("Sub Stream") : tr("Main Stream");
    if (deviceType == 2)
        return QStringLiteral("%1 - %2").arg(deviceName, streamText);
    return QStringLiteral("%1 - %2 - %3").arg(deviceName).arg(channel + 1).arg(streamText);
}

int staySeconds(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

QString checkSave(bool anyBound, int shownWindows, int stay, int perWindowSeconds, const QString &name,
                  bool nameTaken)
{
    if (!anyBound)
        return tr("Bind at least one camera !");
    const int minimum = shownWindows * perWindowSeconds;
    if (stay < minimum)
        return QStringLiteral("%1 %2 %3").arg(tr("stay time max more than")).arg(minimum).arg(tr("seconds"));
    if (nameTaken)
        return tr("Tour name already exist !");
    if (name.contains(QLatin1Char('\'')))
        return tr("name can't contains American single quotes!");
    return {};
}

} // namespace TourProjectRules
