#include "PlatformRecords.h"

#include <QtGlobal>

#include "NetRecordText.h"
#include "pagekit/ConfigFieldRules.h"

using namespace NetRecordText;

namespace Das {

Form read(const NET_DAS_CONFIG_INFO &r)
{
    return {r.enable != 0,    text(r.serialNumber), text(r.serverAddress), QString::number(r.serverPort),
            text(r.userName), text(r.password)};
}

void write(NET_DAS_CONFIG_INFO &r, const Form &f)
{
    r.enable = f.enabled ? 1 : 0;
    setFilling(r.serialNumber, f.serialNumber);
    setFilling(r.userName, f.userName);
    setFilling(r.serverAddress, f.address);
    setFilling(r.password, f.password);
    r.serverPort = unsignedNumber(f.port);
}

} // namespace Das

namespace DomainServer {

Form read(const NET_DOMAIN_SERVER_CONFIG_INFO &r)
{
    return {r.enable != 0, text(r.serverName), QString::number(r.serverPort), text(r.userName), text(r.password)};
}

void write(NET_DOMAIN_SERVER_CONFIG_INFO &r, const Form &f)
{
    r.enable = f.enabled ? 1 : 0;
    setTerminated(r.serverName, f.serverName);
    r.serverPort = number(f.port);
    setTerminated(r.userName, f.userName);
    setTerminated(r.password, f.password);
}

} // namespace DomainServer

namespace Vossek {

Form read(const NET_VOSSEK_CONFIG_INFO &r)
{
    return {r.enable != 0, text(r.mainAddress), QString::number(r.mainPort), text(r.extraAddress),
            QString::number(r.extraPort)};
}

void write(NET_VOSSEK_CONFIG_INFO &r, const Form &f)
{
    r.enable = f.enabled ? 1 : 0;
    setTerminated(r.mainAddress, f.mainAddress);
    r.mainPort = number(f.mainPort);
    setTerminated(r.extraAddress, f.extraAddress);
    r.extraPort = number(f.extraPort);
}

} // namespace Vossek

namespace LocalPlatform {

QStringList operatorTexts()
{
    static const char *const kOperators[] = {QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP_AUTO"),
                                             QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP_TELCOM"),
                                             QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP_UNIONCOM"),
                                             QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP_CNC"),
                                             QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP_MOBILE"),
                                             QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP_USER")};
    return translated("CNetLocalSDKPlatformConfig", kOperators);
}

Form read(const NET_LOCAL_SDK_PLATFORM_CONFIG_INFO &r)
{
    Form f;
    f.enabled = r.enable != 0;
    f.isp = ConfigField::position(r.isp, 0, int(operatorTexts().size()));
    f.netService = text(r.netService);
    f.id = text(r.id);
    f.userName = text(r.userName);
    f.password = text(r.password);
    f.address = ipv4(r.address);
    f.port = QString::number(r.port);
    return f;
}

void write(NET_LOCAL_SDK_PLATFORM_CONFIG_INFO &r, const Form &f)
{
    r.enable = f.enabled ? 1 : 0;
    ConfigField::setFromPosition(r.isp, f.isp, 0);
    setTerminated(r.netService, f.netService);
    setTerminated(r.id, f.id);
    setTerminated(r.password, f.password);
    setTerminated(r.userName, f.userName);
    setIpv4(r.address, f.address);
    r.port = number(f.port);
}

} // namespace LocalPlatform
