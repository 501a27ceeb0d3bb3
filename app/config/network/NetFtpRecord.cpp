/*
 * Converts the FTP record to the page's form and back, field by field, so bytes outside the edited
 * fields stay as the caller's record held them.
 */
#include "NetFtpRecord.h"

#include "pagekit/ConfigFieldRules.h"

namespace NetFtp {

Form form(const NET_FTP_CONFIG_INFO &r)
{
    Form f;
    f.enabled = r.enable != 0;
    f.server = ConfigField::fieldText(r.server);
    f.port = QString::number(r.port);
    f.anonymous = r.anonymous != 0;
    f.userName = ConfigField::fieldText(r.userName);
    f.password = ConfigField::fieldText(r.password);
    f.maxFileLength = QString::number(r.maxFileMegabytes);
    f.remotePath = ConfigField::fieldText(r.remotePath);
    return f;
}

void write(const Form &form, NET_FTP_CONFIG_INFO &r)
{
    r.enable = form.enabled ? 1 : 0;
    r.anonymous = form.anonymous ? 1 : 0;
    // toUInt() gives 0 for empty, negative or overflowing text, so such a port or file length is
    // stored as 0 without a message.
    r.port = form.port.toUInt();
    r.maxFileMegabytes = form.maxFileLength.toUInt();
    ConfigField::setFieldText(r.server, form.server);
    ConfigField::setFieldText(r.remotePath, form.remotePath);
    ConfigField::setFieldText(r.userName, form.userName);
    ConfigField::setFieldText(r.password, form.password);
}

} // namespace NetFtp
