/*
 * Builds filled device records for the network service settings and turns them into raw bytes. A
 * builder starts from patterned(), which covers the whole struct with a repeating non-zero
 * pattern, and then overwrites the fields that matter, using setName for text and setAddress for
 * dotted addresses. What a builder leaves alone therefore still holds the pattern, so a byte lost
 * or cleared on a round trip can be seen. Records are returned by value and no state is shared, so
 * the functions can be called in any order.
 */
#pragma once
// Device records of the network service pages as an emulated device would send them, shared
// by the page tests and the screenshot program: reserved bytes carry a pattern, texts are
// terminated with zeros behind them.

#include <QByteArray>
#include <cstring>

#include "config/network/CNetSPVMNConfig.h"
#include "config/network/CloudRecords.h"
#include "config/network/KeyboardPhoneRecords.h"
#include "config/network/MobileNetRecords.h"
#include "config/network/PlatformRecords.h"
#include "config/network/ServerEntryRecords.h"
#include "config/network/VpnRecord.h"

namespace NetServiceSeeds {

template <class T> QByteArray bytes(const T &r)
{
    // The explicit length keeps zero bytes inside the record, and the array owns a copy, so it may
    // outlive r.
    return QByteArray(reinterpret_cast<const char *>(&r), sizeof r);
}

template <class R> R patterned()
{
    R r;
    auto *b = reinterpret_cast<uint8_t *>(&r);
    // Writes padding too, so the uninitialised r becomes fully defined. Values run from 0x30 at
    // offset 0 to 0x4C at offset 28 and start again at offset 29. None is zero, so a text field
    // left in this state has no terminator.
    for (size_t i = 0; i < sizeof(R); ++i)
        b[i] = uint8_t(0x30 + i % 29);
    return r;
}

// N is deduced from the array, so passing a plain pointer does not compile.
template <size_t N> void setName(char (&field)[N], const char *name)
{
    // strncpy gets N - 1 and pads only that far, so the last byte is zero because of this memset.
    // A name of N or more characters is cut to N - 1.
    std::memset(field, 0, N);
    std::strncpy(field, name, N - 1);
}

inline void setAddress(uint8_t (&field)[4], uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    field[0] = a, field[1] = b, field[2] = c, field[3] = d;
}

inline NET_3G_CONFIG_INFO mobileNet()
{
    auto r = patterned<NET_3G_CONFIG_INFO>();
    r.enable = 1;
    r.type = 3;
    setName(r.accessPoint, "cmnet");
    setName(r.dialNumber, "*99#");
    setName(r.userName, "card");
    setName(r.password, "pw");
    setAddress(r.address, 10, 1, 2, 3);
    return r;
}

inline NET_MOBILE_CONFIG_INFO mobileMonitor()
{
    auto r = patterned<NET_MOBILE_CONFIG_INFO>();
    r.enable = 1;
    r.port = 34599;
    return r;
}

inline NET_TERNCLOUD_CONFIG_INFO cloud()
{
    auto r = patterned<NET_TERNCLOUD_CONFIG_INFO>();
    r.enable = 1;
    r.mtu = 1400;
    return r;
}

inline NET_TUTK_CONFIG_INFO tutk()
{
    auto r = patterned<NET_TUTK_CONFIG_INFO>();
    r.enable = 1;
    setName(r.uid, "UID-0001");
    return r;
}

inline NET_DAS_CONFIG_INFO das()
{
    auto r = patterned<NET_DAS_CONFIG_INFO>();
    r.enable = 1;
    setName(r.serverAddress, "das.example");
    r.serverPort = 5000;
    setName(r.userName, "dasuser");
    setName(r.password, "daspass");
    setName(r.serialNumber, "SERIAL-0001");
    return r;
}

inline NET_DOMAIN_SERVER_CONFIG_INFO domainServer()
{
    auto r = patterned<NET_DOMAIN_SERVER_CONFIG_INFO>();
    r.enable = 1;
    setName(r.serverName, "domain.example");
    r.serverPort = 6000;
    setName(r.userName, "du");
    setName(r.password, "dp");
    return r;
}

inline NET_VOSSEK_CONFIG_INFO vossek()
{
    auto r = patterned<NET_VOSSEK_CONFIG_INFO>();
    r.enable = 1;
    setName(r.mainAddress, "main.example");
    r.mainPort = 7100;
    setName(r.extraAddress, "extra.example");
    r.extraPort = 7200;
    return r;
}

inline NET_KEYBOARD_CONFIG_INFO keyboard()
{
    auto r = patterned<NET_KEYBOARD_CONFIG_INFO>();
    r.enable = 1;
    setName(r.transferProtocol, "UDP");
    setName(r.keyboardProtocol, "B");
    r.port = 9000;
    r.keyboardAddress = 3;
    // The counts must match the names set below them. The protocols chosen above are the second
    // entries of their lists, "UDP" and "B", so a page that falls back to the first entry shows
    // it.
    r.transferCount = 2;
    setName(r.transferNames[0], "TCP");
    setName(r.transferNames[1], "UDP");
    r.keyboardCount = 3;
    setName(r.keyboardNames[0], "A");
    setName(r.keyboardNames[1], "B");
    setName(r.keyboardNames[2], "C");
    return r;
}

inline NET_LOCAL_SDK_PLATFORM_CONFIG_INFO platform()
{
    auto r = patterned<NET_LOCAL_SDK_PLATFORM_CONFIG_INFO>();
    r.enable = 1;
    r.isp = 3;
    setName(r.netService, "svc");
    setName(r.id, "id1");
    setName(r.userName, "pu");
    setName(r.password, "pp");
    setAddress(r.address, 172, 16, 5, 9);
    r.port = 7300;
    return r;
}

inline NET_PHONE_CONFIG_INFO phone()
{
    auto r = patterned<NET_PHONE_CONFIG_INFO>();
    r.enable = 1;
    setName(r.phoneNumbers[0], "110");
    setName(r.phoneNumbers[1], "120");
    setName(r.phoneNumbers[2], "130");
    r.sendTimes = 2;
    return r;
}

inline NET_PHONE_MMS_CONFIG_INFO mms()
{
    auto r = patterned<NET_PHONE_MMS_CONFIG_INFO>();
    r.enable = 1;
    // Covers the whole array whatever its size, while phone() sets the first three numbers by
    // index.
    for (auto &n : r.phoneNumbers)
        setName(n, "555");
    setName(r.gatewayDomain, "gw.example");
    r.gatewayPort = 80;
    setName(r.mmscDomain, "mmsc.example");
    r.mmscPort = 81;
    return r;
}

// Only serverNameMode depends on the argument; the address and the name are both filled, so either
// mode finds its value.
inline NET_VPN_CONFIG_INFO vpn(uint8_t mode)
{
    auto r = patterned<NET_VPN_CONFIG_INFO>();
    r.serverNameMode = mode;
    r.enable = 1;
    setAddress(r.serverAddress, 10, 9, 8, 7);
    setName(r.userName, "vpnuser");
    setName(r.password, "vpnpass");
    setAddress(r.address, 10, 0, 0, 1);
    setName(r.serverName, "vpn.example");
    r.serverPort = 1194;
    return r;
}

inline NET_PMS_CONFIG_INFO pms()
{
    auto r = patterned<NET_PMS_CONFIG_INFO>();
    r.enable = 1;
    r.subscribers = 12;
    return r;
}

inline NET_ALARM_CENTER_CONFIG_INFO alarmCenter()
{
    auto r = patterned<NET_ALARM_CENTER_CONFIG_INFO>();
    const char *names[5] = {"GENERAL", "NONE", "XML", "NONE", "NONE"};
    for (int i = 0; i < 5; ++i) {
        NET_ALARM_CENTER_ENTRY &e = r.entries[i];
        setName(e.protocol, names[i]);
        setName(e.serverAddress, QByteArray("10.0.0.").append(QByteArray::number(i + 1)).constData());
        e.enable = 1;
        e.serverPort = 7000 + i;
        e.alarmReport = 1;
        e.logReport = 0;
    }
    return r;
}

inline NET_YELT_CONFIG_INFO yelt()
{
    auto r = patterned<NET_YELT_CONFIG_INFO>();
    const char *names[5] = {"None", "NanRui", "None", "None", "Vendor"};
    for (int i = 0; i < 5; ++i) {
        NET_YELT_ENTRY &e = r.entries[i];
        setName(e.kind, names[i]);
        e.enable = 1;
        // Intervals of 60 to 64 and ports of 8000 to 8004 tell the five entries apart, although
        // four of them share the kind "None".
        e.updateInterval = 60 + i;
        setName(e.serverAddress, QByteArray("10.1.0.").append(QByteArray::number(i + 1)).constData());
        e.serverPort = 8000 + i;
        setName(e.userName, "user");
        setName(e.password, "pass");
    }
    return r;
}

} // namespace NetServiceSeeds
