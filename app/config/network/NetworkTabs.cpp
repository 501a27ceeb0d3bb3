#include "NetworkTabs.h"

#include <QtGlobal>

#include "pagekit/CapabilityTabs.h"

namespace NetworkTabs {
namespace {
const Tab kTabs[RowCount] = {
    {QT_TRANSLATE_NOOP("CNetworkConfig", "TCP/IP"), -1},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "IPV6"), 80},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "DAS"), 57},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "Cloud"), 60},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "Email"), 38},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "FTP"), 47},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "DDNS"), 37},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "PPPoE"), 41},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "RTSP"), 54},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "IPFiliter"), 35},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "NTP"), 40},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "3G"), 44},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "Alarm Center"), 49},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "Yelt"), 43},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "Mobile"), 45},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "UPNP"), 46},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "Wifi"), 48},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "Domain Server"), 67},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "Vossek"), 59},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "Key Board"), 62},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "LocalSDKPlatForm"), 58},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "Phone"), 55},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "PhoneMultiMsg"), 56},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "SPVMN"), 63},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "VPN"), 61},
    {QT_TRANSLATE_NOOP("CNetworkConfig", "PMS"), 64},
};
} // namespace

const Tab &tab(Row row)
{
    return kTabs[row];
}

QList<Row> offered(const uint8_t *capability)
{
    QList<Row> rows;
    for (int i = 0; i < RowCount; ++i) {
        if (CapabilityTabs::offers(capability, kTabs[i].capabilityByte))
            rows << Row(i);
    }
    return rows;
}

} // namespace NetworkTabs
