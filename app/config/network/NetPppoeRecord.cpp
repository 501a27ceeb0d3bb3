/*
 * Converts the PPPoE record to its form and back, and prepares the port texts of the UPnP page.
 */
#include "NetPppoeRecord.h"

#include <QStringList>

#include "NetConfigRecord.h"
#include "pagekit/ConfigFieldRules.h"

namespace NetPppoe {

Form form(const NET_PPPOE_CONFIG_INFO &r)
{
    return Form{r.enable != 0, ConfigField::fieldText(r.userName), ConfigField::fieldText(r.password),
                NetConfig::addressText(r.address)};
}

void write(const Form &form, NET_PPPOE_CONFIG_INFO &r)
{
    r.enable = form.enabled ? 1 : 0;
    ConfigField::setFieldText(r.userName, form.userName);
    ConfigField::setFieldText(r.password, form.password);
    // A failed parse leaves the field as it was, so the old address has to be cleared explicitly.
    if (!NetConfig::parseAddress(form.address, r.address))
        r.address = 0;
}

QStringList upnpPorts(const NET_UPNP_CONFIG_INFO &r)
{
    // Either flag at zero turns all three texts into "0"; the order is HTTP, TCP, mobile.
    const bool shown = r.enable != 0 && r.portsValid != 0;
    QStringList ports;
    for (int32_t port : {r.httpPort, r.tcpPort, r.mobilePort})
        ports << QString::number(shown ? port : 0);
    return ports;
}

} // namespace NetPppoe
