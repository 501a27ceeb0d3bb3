/*
 * Holds the editor's rules as functions without state: they shorten the name, build the labels,
 * read the stay time and find the first reason against saving. checkSave takes finished facts such
 * as nameTaken, so its caller must look them up beforehand.
 */
#include "TourProjectRules.h"

#include <QCoreApplication>

#include "devices/DeviceInputRules.h"

namespace TourProjectRules {
namespace {
struct TrContext
{
    Q_DECLARE_TR_FUNCTIONS(CTourProjectConfig)
};
} // namespace

QString storedName(const QString &typed)
{
    return QString::fromUtf8(DeviceInputRules::cutUtf8(typed, NameBytes));
}

QString newProjectName(int number)
{
    return QStringLiteral("%1 %2").arg(TrContext::tr("Project")).arg(number);
}

// Channels count from 0 but are shown from 1, so channel 2 reads "3". Any stream other than 0 is
// the sub stream.
QString windowLabel(const QString &deviceName, uint32_t deviceType, int channel, int stream)
{
    const QString streamText = stream != 0 ? TrContext::tr("Sub Stream") : TrContext::tr("Main Stream");
    if (deviceType == 2)
        return QStringLiteral("%1 - %2").arg(deviceName, streamText);
    return QStringLiteral("%1 - %2 - %3").arg(deviceName).arg(channel + 1).arg(streamText);
}

// Empty, non-numeric and overflowing texts all give 0; a minus sign is accepted.
int staySeconds(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

QString checkSave(bool anyBound, int shownWindows, int stay, int perWindowSeconds, const QString &name, bool nameTaken)
{
    if (!anyBound)
        return TrContext::tr("Bind at least one camera !");
    // Four windows at 10 seconds need 40: a stay of 39 fails, 40 passes.
    const int minimum = shownWindows * perWindowSeconds;
    if (stay < minimum)
        return QStringLiteral("%1 %2")
            .arg(TrContext::tr("stay time max more than"))
            .arg(TrContext::tr("%n seconds", nullptr, minimum)); // the unit in the number's plural form
    if (nameTaken)
        return TrContext::tr("Tour name already exist !");
    if (name.contains(QLatin1Char('\'')))
        return TrContext::tr("name can't contains American single quotes!");
    return {};
}

} // namespace TourProjectRules
