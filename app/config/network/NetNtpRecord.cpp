/*
 * Converts the NTP record to the page's form and back and supplies the list of time zones. The
 * zone travels as a list position, so the page's list must keep the order of zoneNames(). The
 * server text needs a round trip of its own: form() may replace it by a placeholder, and write()
 * must get that same shown text back to tell whether the user changed it.
 */
#include "NetNtpRecord.h"

#include <QCoreApplication>
#include <cstring>

#include "pagekit/ConfigFieldRules.h"
#include "widgets/CMyIpAddrEdit.h"

namespace NetNtp {
namespace {
// The index is the value stored in the device, so the order must not change: 13 is GMT+08:00, and
// the negative zones start at 20 with GMT-01:00.
const char *const kZones[33] = {
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+00:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+01:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+02:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+03:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+03:30"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+04:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+04:30"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+05:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+05:30"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+05:45"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+06:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+06:30"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+07:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+08:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+09:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+09:30"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+10:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+11:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+12:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+13:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-01:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-02:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-03:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-03:30"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-04:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-05:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-06:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-07:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-08:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-09:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-10:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-11:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-12:00"),
};
} // namespace

QStringList zoneNames()
{
    QStringList zones;
    // Translation happens at each call, so the names follow the translator installed at that time.
    for (const char *zone : kZones)
        zones << QCoreApplication::translate("CNetNTPConfig", zone);
    return zones;
}

Form form(const NET_NTP_CONFIG_INFO &r)
{
    Form f;
    f.enabled = r.enable != 0;
    const QString server = ConfigField::fieldText(r.server);
    // The address editor cannot show a host name, so it gets its empty form instead; the record
    // still holds the name.
    f.server = CMyIpAddrEdit::isValidAddress(server) ? server : QStringLiteral("...");
    f.port = QString::number(r.port);
    f.interval = QString::number(r.intervalMinutes);
    f.zone = ConfigField::position(r.timeZone, 0, 33);
    return f;
}

void write(const Form &form, const QString &shownServer, NET_NTP_CONFIG_INFO &r)
{
    if (form.server != shownServer) {
        // The text and its terminator; the bytes behind keep what they held.
        const QByteArray text = DeviceInputRules::cutUtf8(form.server, int(sizeof r.server) - 1);
        // The text is cut to 63 bytes, so the terminator lands at index 63 at the latest, inside
        // the field.
        std::memcpy(r.server, text.constData(), size_t(text.size()));
        r.server[text.size()] = '\0';
    }
    r.enable = form.enabled ? 1 : 0;
    ConfigField::setFromPosition(r.timeZone, form.zone, 0);
    // Text that is no number is stored as 0, here and for the interval.
    r.port = form.port.toInt();
    r.intervalMinutes = form.interval.toInt();
}

} // namespace NetNtp
