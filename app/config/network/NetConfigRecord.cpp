#include "NetConfigRecord.h"

#include <QCoreApplication>
#include <QHostAddress>

#include "pagekit/CConfigPageBase.h"
#include "pagekit/ConfigFieldRules.h"

namespace NetConfig {
namespace {
struct TrContext
{
    Q_DECLARE_TR_FUNCTIONS(CNetTCPIPConfig)
};

int portValue(const QString &text)
{
    return text.toInt();
}
} // namespace

QString addressText(uint32_t field)
{
    return QHostAddress(quint32(toBigEndian32(int(field)))).toString();
}

bool parseAddress(const QString &text, uint32_t &field)
{
    QHostAddress address;
    if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    field = uint32_t(toBigEndian32(int(address.toIPv4Address())));
    return true;
}

int policyCount(int deviceKind)
{
    return deviceKind == 2 ? 4 : 3;
}

TcpIpForm tcpIpForm(const NET_CONFIG_INFO &r)
{
    TcpIpForm f;
    f.dhcp = r.dhcpEnabled != 0;
    f.ip = addressText(r.ip);
    f.mask = addressText(r.mask);
    f.gateway = addressText(r.gateway);
    f.primaryDns = addressText(r.primaryDns);
    f.secondaryDns = addressText(r.secondaryDns);
    f.tcpPort = QString::number(r.tcpPort);
    f.httpPort = QString::number(r.httpPort);
    f.onvifPort = QString::number(r.onvifPort);
    f.highSpeedDownload = r.highSpeedDownload != 0;
    f.policy = r.transPolicy;
    return f;
}

QString writeTcpIp(const TcpIpForm &form, NET_CONFIG_INFO &r)
{
    NET_CONFIG_INFO next = r;
    const struct
    {
        const QString &text;
        uint32_t &field;
        const char *message;
    } addresses[] = {
        {form.ip, next.ip, QT_TRANSLATE_NOOP("CNetTCPIPConfig", "IP address error")},
        {form.mask, next.mask, QT_TRANSLATE_NOOP("CNetTCPIPConfig", "Submask address error")},
        {form.gateway, next.gateway, QT_TRANSLATE_NOOP("CNetTCPIPConfig", "Gateway address error")},
        {form.primaryDns, next.primaryDns, QT_TRANSLATE_NOOP("CNetTCPIPConfig", "DNS address error")},
        {form.secondaryDns, next.secondaryDns, QT_TRANSLATE_NOOP("CNetTCPIPConfig", "DNS address error")},
    };
    for (const auto &a : addresses)
        if (!parseAddress(a.text, a.field))
            return TrContext::tr(a.message);
    next.dhcpEnabled = form.dhcp ? 1 : 0;
    next.tcpPort = portValue(form.tcpPort);
    next.httpPort = portValue(form.httpPort);
    if (next.onvifPortPresent)
        next.onvifPort = portValue(form.onvifPort);
    const QString conflict = portConflict(next);
    if (!conflict.isEmpty())
        return conflict;
    next.highSpeedDownload = form.highSpeedDownload ? 1 : 0;
    ConfigField::setFromPosition(next.transPolicy, form.policy, 0);
    r = next;
    return QString();
}

RtspForm rtspForm(const NET_CONFIG_INFO &r)
{
    return RtspForm{r.rtspEnabled != 0, QString::number(r.rtspPort)};
}

QString writeRtsp(const RtspForm &form, NET_CONFIG_INFO &r)
{
    NET_CONFIG_INFO next = r;
    next.rtspEnabled = form.enabled ? 1 : 0;
    next.rtspPort = int32_t(form.port.toUInt());
    const QString conflict = portConflict(next);
    if (!conflict.isEmpty())
        return conflict;
    r = next;
    return QString();
}

QString portConflict(const NET_CONFIG_INFO &r)
{
    const bool onvif = r.onvifPortPresent != 0;
    const struct
    {
        int32_t port;
        const char *name;
    } ports[] = {
        {r.tcpPort, QT_TRANSLATE_NOOP("CNetTCPIPConfig", "TCP Port")},
        {r.httpPort, QT_TRANSLATE_NOOP("CNetTCPIPConfig", "Http Port")},
        {r.rtspPort, QT_TRANSLATE_NOOP("CNetTCPIPConfig", "RTSP Port")},
        {onvif ? r.onvifPort : 0, QT_TRANSLATE_NOOP("CNetTCPIPConfig", "Onvif Port")},
    };
    for (const auto &p : ports)
        if (p.port == 34568 || p.port == 34569 || p.port == 34570)
            return TrContext::tr("Port Conflict");
    const int count = onvif ? 4 : 3;
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b)
            if (ports[a].port == ports[b].port)
                return TrContext::tr(ports[a].name) + TrContext::tr(" and ") + TrContext::tr(ports[b].name)
                       + TrContext::tr(" Conflict");
    return QString();
}

} // namespace NetConfig
