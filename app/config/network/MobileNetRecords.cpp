#include "MobileNetRecords.h"

#include <QtGlobal>

#include "NetRecordText.h"
#include "pagekit/ConfigFieldRules.h"

using namespace NetRecordText;

namespace MobileNet {

QStringList typeTexts()
{
    static const char *const kTypes[] = {
        QT_TRANSLATE_NOOP("CNet3GConfig", "AUTO"),  QT_TRANSLATE_NOOP("CNet3GConfig", "TD-SCDMA"),
        QT_TRANSLATE_NOOP("CNet3GConfig", "WCDMA"), QT_TRANSLATE_NOOP("CNet3GConfig", "CDMA1X"),
        QT_TRANSLATE_NOOP("CNet3GConfig", "GPRS"),  QT_TRANSLATE_NOOP("CNet3GConfig", "EVDO")};
    return translated("CNet3GConfig", kTypes);
}

Form read(const NET_3G_CONFIG_INFO &r)
{
    Form f;
    f.enabled = r.enable != 0;
    f.type = ConfigField::position(r.type, 0, int(typeTexts().size()));
    f.accessPoint = text(r.accessPoint);
    f.dialNumber = text(r.dialNumber);
    f.userName = text(r.userName);
    f.password = text(r.password);
    f.address = ipv4(r.address);
    return f;
}

void write(NET_3G_CONFIG_INFO &r, const Form &f)
{
    r.enable = f.enabled ? 1 : 0;
    ConfigField::setFromPosition(r.type, f.type, 0);
    setTerminated(r.accessPoint, f.accessPoint);
    setTerminated(r.dialNumber, f.dialNumber);
    setTerminated(r.userName, f.userName);
    setTerminated(r.password, f.password);
    setIpv4(r.address, f.address);
}

} // namespace MobileNet

namespace MobileMonitor {

Form read(const NET_MOBILE_CONFIG_INFO &r)
{
    return {r.enable != 0, QString::number(r.port)};
}

void write(NET_MOBILE_CONFIG_INFO &r, const Form &f)
{
    r.enable = f.enabled ? 1 : 0;
    r.port = number(f.port);
}

} // namespace MobileMonitor
