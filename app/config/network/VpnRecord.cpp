#include "VpnRecord.h"

#include "NetRecordText.h"

using namespace NetRecordText;

namespace Vpn {

Form read(const NET_VPN_CONFIG_INFO &r)
{
    Form f;
    f.serverNameMode = r.serverNameMode != 0;
    f.enabled = r.enable != 0;
    f.userName = text(r.userName);
    f.password = text(r.password);
    if (f.serverNameMode) {
        f.serverName = text(r.serverName);
        f.port = QString::number(r.serverPort);
    }
    f.serverAddress = ipv4(r.serverAddress);
    f.address = ipv4(r.address);
    return f;
}

void write(NET_VPN_CONFIG_INFO &r, const Form &f)
{
    setFilling(r.password, f.password);
    setFilling(r.userName, f.userName);
    r.enable = f.enabled ? 1 : 0;
    if (r.serverNameMode != 0) {
        setFilling(r.serverName, f.serverName);
        r.serverPort = number(f.port);
    } else {
        setIpv4(r.serverAddress, f.serverAddress);
    }
}

} // namespace Vpn
