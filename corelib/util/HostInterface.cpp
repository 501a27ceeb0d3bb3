#include "HostInterface.h"

#include <QNetworkInterface>

namespace {

HostInterface describe(const QNetworkInterface &iface)
{
    HostInterface h;
    h.hardwareAddress = iface.hardwareAddress().toLatin1();
    for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
        const QHostAddress ip = entry.ip();
        if (ip.isNull() || ip.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        h.ipv4.append({ip.toString().toLatin1(), entry.netmask().toString().toLatin1()});
    }
    return h;
}

} // namespace

bool firstHostInterface(HostInterface *out)
{
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    const QNetworkInterface *loopback = nullptr;
    for (const QNetworkInterface &iface : all) {
        if (!(iface.flags() & QNetworkInterface::IsUp))
            continue;
        if (iface.flags() & QNetworkInterface::IsLoopBack) {
            if (!loopback)
                loopback = &iface;
            continue;
        }
        *out = describe(iface);
        return true;
    }
    if (!loopback)
        return false;
    *out = describe(*loopback);
    return true;
}
