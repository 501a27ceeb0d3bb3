#include "DigitalChannelStatusRecord.h"

#include <QCoreApplication>

#include "devices/DeviceInputRules.h"
#include "pagekit/ConfigFieldRules.h"

namespace DigitalChannelStatus {

namespace {
const char *const kStates[] = {
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Offline"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "ExceedMaxLink"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "None"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "NoConfig"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "NoLogin"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "NoConnect"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Connected"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "UnKnown"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "ForbitLocalIP"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "LoginFailed"),
};

struct TrContext
{
    Q_DECLARE_TR_FUNCTIONS(CDigitalChannelStatusConfig)
};
} // namespace

QString stateText(const QString &state)
{
    for (const char *word : kStates)
        if (state == QLatin1String(word))
            return TrContext::tr(word);
    return state;
}

QList<Row> rows(const SDK_NetDecorderChnStatusAll &r)
{
    QList<Row> out;
    const QString unknown = TrContext::tr("UnKnown");
    for (const DigitalChannelStatusEntry &e : r.entries) {
        if (e.name[0] == '\0')
            break;
        Row row;
        row.name = DeviceInputRules::fieldText(e.name);
        const QString max = ConfigField::text(e.maxResolution);
        row.maxResolution = max == QLatin1String("Unknown") || max == QLatin1String("0x0") ? unknown : max;
        QString current = ConfigField::text(e.currentResolution);
        row.currentResolution = current == QLatin1String("Unknown") ? unknown
                                                                    : current.replace(QLatin1String("0x0"), unknown);
        row.state = stateText(DeviceInputRules::fieldText(e.state));
        out.append(row);
    }
    return out;
}

} // namespace DigitalChannelStatus
