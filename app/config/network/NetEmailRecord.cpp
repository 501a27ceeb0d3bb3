/*
 * Converts the e-mail record to the texts and switches of its page and back, and supplies the
 * page's editor states and test messages. form() and write() cover the same fields, and write()
 * changes the caller's record in place, so it should be handed the record as read for the reserved
 * bytes to survive.
 */
#include "NetEmailRecord.h"

#include <QCoreApplication>

#include "pagekit/ConfigFieldRules.h"

namespace NetEmail {

Form form(const NET_EMAIL_CONFIG_INFO &r)
{
    Form f;
    f.enabled = r.enable != 0;
    f.server = ConfigField::fieldText(r.server);
    f.port = QString::number(r.port);
    f.userName = ConfigField::fieldText(r.userName);
    f.password = ConfigField::fieldText(r.password);
    f.secureConnection = r.secureConnection != 0;
    f.sender = ConfigField::fieldText(r.sender);
    f.recipient = ConfigField::fieldText(r.recipient);
    // The device's marker for no recipient is shown as an empty editor; write() passes on the text
    // as it stands and does not restore the marker.
    if (f.recipient == QLatin1String("none"))
        f.recipient.clear();
    f.subject = ConfigField::fieldText(r.subject);
    return f;
}

void write(const Form &form, NET_EMAIL_CONFIG_INFO &r)
{
    r.enable = form.enabled ? 1 : 0;
    r.port = form.port.toUInt();
    ConfigField::setFieldText(r.server, form.server);
    ConfigField::setFieldText(r.sender, form.sender);
    ConfigField::setFieldText(r.subject, form.subject);
    ConfigField::setFieldText(r.userName, form.userName);
    ConfigField::setFieldText(r.password, form.password);
    ConfigField::setFieldText(r.recipient, form.recipient);
    r.secureConnection = form.secureConnection ? 1 : 0;
}

Enabled enabled(bool enable, bool secureConnection)
{
    // The secure box itself follows only the enable box, otherwise it could not be ticked again:
    // (true, false) gives true, true, false.
    return Enabled{enable, enable, enable && secureConnection};
}

QString testResultText(bool samePage, int result)
{
    // The page is compared first, so a result for another device or channel is reported as failed
    // even when it is 1.
    const char *text = !samePage     ? QT_TRANSLATE_NOOP("CNetEmailConfig", "Checking Failed!")
                       : result == 1 ? QT_TRANSLATE_NOOP("CNetEmailConfig", "Test Success!")
                                     : QT_TRANSLATE_NOOP("CNetEmailConfig", "Connect Server Failed!");
    return QCoreApplication::translate("CNetEmailConfig", text);
}

} // namespace NetEmail
