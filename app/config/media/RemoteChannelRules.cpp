#include "RemoteChannelRules.h"

#include <cstring>

#include "devices/DeviceInputRules.h"

namespace RemoteChannels {

QString dotted(uint32_t ip)
{
    uint8_t b[4];
    std::memcpy(b, &ip, 4);
    return QStringLiteral("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]);
}

bool tcpOnly(const DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO &cap, const QStringList &seriesCodes)
{
    const QString id = DeviceInputRules::fieldText(cap.identification);
    for (const QString &code : seriesCodes)
        if (!code.isEmpty() && id.contains(code, Qt::CaseSensitive))
            return true;
    return false;
}

QList<QPair<const char *, int>> entryProtocols(const DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO &cap)
{
    QList<QPair<const char *, int>> items{{"VELDO", Veldo}, {"ONVIF", Onvif}};
    if (cap.mac)
        items.append({"MAC", Mac});
    if (cap.nat)
        items.append({"NAT", Nat});
    return items;
}

QList<QPair<const char *, int>> searchProtocols(const DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO &cap)
{
    QList<QPair<const char *, int>> items{{"VELDO", 0}, {"ONVIF", 65534}};
    if (cap.mac)
        items.append({"MAC", 65535});
    items.append({"All", 65536});
    return items;
}

int searchValue(int itemData)
{
    return itemData == 0 ? 129 : itemData;
}

int listRowCount(const SDK_NetDevList &list)
{
    return qBound(0, int(list.count), 256);
}

std::map<int32_t, SDK_CONFIG_NET_COMMON> legacyResults(const char *reply, int records)
{
    std::map<int32_t, SDK_CONFIG_NET_COMMON> results;
    for (int i = 0; i < records; ++i) {
        SDK_CONFIG_NET_COMMON r;
        std::memcpy(&r, reply + size_t(i) * sizeof r, sizeof r);
        if (r.address != 0)
            results[int32_t(r.address)] = r;
    }
    return results;
}

const SDK_CONFIG_NET_COMMON *legacyAt(const std::map<int32_t, SDK_CONFIG_NET_COMMON> &results, int row)
{
    if (row < 0 || row >= int(results.size()))
        return nullptr;
    return &std::next(results.begin(), row)->second;
}

SDK_CONFIG_NET_COMMON netCommonFromListEntry(const NetDevListEntry &e)
{
    SDK_CONFIG_NET_COMMON n;
    std::memset(&n, 0, sizeof n);
    std::memcpy(n.name, e.name, sizeof n.name);
    n.name[sizeof n.name - 1] = '\0';
    n.address = e.address;
    n.mask = e.mask;
    n.gateway = e.gateway;
    n.portWord76 = e.portWord;
    n.tcpPort = e.tcpPort;
    n.portWord84 = e.words244[0];
    n.portWord88 = e.words244[1];
    n.countWord92 = e.words244[2];
    n.protocolKind = e.protocolKind;
    n.word100 = e.words260[0];
    n.word104 = e.words260[1];
    n.byte108 = e.byte268;
    std::memcpy(n.mac, e.mac, 34);
    return n;
}

KindChoice choiceForListKind(int32_t kind, bool natOffered)
{
    KindChoice c;
    switch (kind) {
    case 0:
        c = {Veldo, 1};
        break;
    case 1:
    case 128:
        c = {Onvif, 0};
        break;
    case 2:
        c = {Mac, 1};
        break;
    default:
        return c;
    }
    if (natOffered)
        c.protocol = Nat;
    return c;
}

int netConfigForLegacyKind(int32_t kind)
{
    return kind == 0 || kind == 2 ? 1 : kind == 1 ? 0 : -1;
}

QString newEntryName(int index)
{
    return QStringLiteral("chConfig%1").arg(index + 1);
}

void write(RemoteChannelEntry &e, const Form &f)
{
    DeviceInputRules::copyToField(e.configName, f.name);
    e.remoteChannel = f.remoteChannel.toInt() - 1;
    if (f.stream >= 0)
        e.stream = f.stream;
    if (f.protocol >= 0)
        e.protocol = f.protocol;
    DeviceInputRules::copyToField(e.address, f.address);
    e.port = f.port.toInt();
    DeviceInputRules::copyToField(e.userName, f.userName);
    DeviceInputRules::copyToField(e.password, f.password);
    if (f.deviceType >= 0)
        e.deviceType = f.deviceType;
}

} // namespace RemoteChannels
