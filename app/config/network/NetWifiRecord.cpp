#include "NetWifiRecord.h"

#include <QCoreApplication>
#include <cstring>

#include "NetConfigRecord.h"
#include "devices/DeviceInputRules.h"
#include "pagekit/ConfigFieldRules.h"

namespace NetWifi {
namespace {
template <size_t N> void copyField(char (&to)[N], const char (&from)[N])
{
    std::memcpy(to, from, N);
}
} // namespace

int accessPoints(const WIFI_SEARCH_RESULT &result)
{
    return qBound(0, int(result.count), 32);
}

QString levelText(int32_t level)
{
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("CNetWifiConfig", "NoSignal"), QT_TRANSLATE_NOOP("CNetWifiConfig", "VeryLow"),
        QT_TRANSLATE_NOOP("CNetWifiConfig", "Low"),      QT_TRANSLATE_NOOP("CNetWifiConfig", "Good"),
        QT_TRANSLATE_NOOP("CNetWifiConfig", "VeryGood"), QT_TRANSLATE_NOOP("CNetWifiConfig", "Excellent"),
    };
    return QCoreApplication::translate("CNetWifiConfig", texts[level >= 0 && level <= 5 ? level : 0]);
}

bool isWep(const char (&encryption)[32])
{
    return ConfigField::fieldText(encryption) == QLatin1String("WEP");
}

QString write(const Form &form, const std::optional<WIFI_ACCESS_POINT> &chosen, NET_WIFI_CONFIG_INFO &r)
{
    NET_WIFI_CONFIG_INFO next = r;
    next.enable = form.enabled ? 1 : 0;
    DeviceInputRules::copyToField(next.ssid, form.ssid);
    if (isWep(next.encryption) && form.enabled)
        ConfigField::setFromPosition(next.keyType, form.keyTypePosition, 0);
    else
        next.keyType = 1;
    DeviceInputRules::copyToField(next.key, form.key);
    NetConfig::parseAddress(form.ip, next.ip);
    NetConfig::parseAddress(form.mask, next.mask);
    NetConfig::parseAddress(form.gateway, next.gateway);
    if ((next.ip & next.mask) != (next.gateway & next.mask))
        return QCoreApplication::translate("CNetWifiConfig", "SetGatewayFailed!");
    if (chosen) {
        if (isWep(chosen->encryption))
            ConfigField::setFromPosition(next.keyType, form.keyTypePosition, 0);
        else
            next.keyType = 1;
        next.value208 = 0;
        copyField(next.authMode, chosen->authMode);
        copyField(next.encryption, chosen->encryption);
        copyField(next.ssid, chosen->ssid);
        copyField(next.text212, chosen->text44);
    }
    if (next.dhcpOffered)
        next.dhcpOn = form.dhcp ? 1 : 0;
    r = next;
    return QString();
}

} // namespace NetWifi
