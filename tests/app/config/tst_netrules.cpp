// The rules of the network pages without widgets: which tabs a capability record offers and
// what each record's fields show and a save writes.

#include <QtTest>
#include <cstring>
#include <vector>

#include "config/frame/ConfigFieldRules.h"
#include "config/network/NetConfigRecord.h"
#include "config/network/NetIpv6Record.h"
#include "config/network/NetPppoeRecord.h"
#include "config/network/NetworkTabs.h"

Q_DECLARE_METATYPE(std::vector<int>)

class TestNetRules : public QObject
{
    Q_OBJECT
private slots:
    void offeredTabs_data();
    void offeredTabs();
    void correctedPort_data();
    void correctedPort();
    void portRules_data();
    void portRules();
    void tcpIpChecks_data();
    void tcpIpChecks();
    void tcpIpWritesItsFields();
    void ipv6Checks_data();
    void ipv6Checks();
    void pppoeTexts_data();
    void pppoeTexts();
    void upnpPorts_data();
    void upnpPorts();
};

namespace {
NET_CONFIG_INFO netRecord()
{
    NET_CONFIG_INFO r{};
    r.tcpPort = 34567;
    r.httpPort = 80;
    r.rtspPort = 554;
    r.onvifPort = 8899;
    r.onvifPortPresent = 1;
    r.transPolicy = 1;
    return r;
}

NetConfig::TcpIpForm goodForm()
{
    NetConfig::TcpIpForm f;
    f.ip = "192.168.1.10";
    f.mask = "255.255.255.0";
    f.gateway = "192.168.1.1";
    f.primaryDns = "8.8.8.8";
    f.secondaryDns = "8.8.4.4";
    f.tcpPort = "34567";
    f.httpPort = "80";
    f.onvifPort = "8899";
    f.policy = 2;
    return f;
}
} // namespace

void TestNetRules::offeredTabs_data()
{
    using namespace NetworkTabs;
    QTest::addColumn<std::vector<int>>("bytes"); // capability bytes set
    QTest::addColumn<bool>("record");            // false: no capability record at all
    QTest::addColumn<std::vector<int>>("rows");
    QTest::newRow("no record") << std::vector<int>{} << false << std::vector<int>{TcpIp};
    QTest::newRow("all zero") << std::vector<int>{} << true << std::vector<int>{TcpIp};
    QTest::newRow("yelt by byte 43") << std::vector<int>{43} << true << std::vector<int>{TcpIp, Yelt};
    QTest::newRow("ipv6 second") << std::vector<int>{80, 35, 37} << true
                                 << std::vector<int>{TcpIp, Ipv6, Ddns, IpFilter};
    QTest::newRow("table order") << std::vector<int>{64, 48, 46, 41, 40, 38, 47, 54} << true
                                 << std::vector<int>{TcpIp, Email, Ftp, Pppoe, Rtsp, Ntp, Upnp, Wifi, Pms};
    QTest::newRow("other bytes offer nothing") << std::vector<int>{0, 36, 39, 42, 50, 65, 66, 79, 81, 184} << true
                                               << std::vector<int>{TcpIp};
}

void TestNetRules::offeredTabs()
{
    QFETCH(std::vector<int>, bytes);
    QFETCH(bool, record);
    QFETCH(std::vector<int>, rows);
    uint8_t capability[185] = {};
    for (int b : bytes)
        capability[b] = 1;
    const QList<NetworkTabs::Row> got = NetworkTabs::offered(record ? capability : nullptr);
    QCOMPARE(std::vector<int>(got.begin(), got.end()), rows);
}

void TestNetRules::correctedPort_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("in range") << "8080" << "8080";
    QTest::newRow("lowest") << "1" << "1";
    QTest::newRow("highest") << "65535" << "65535";
    QTest::newRow("above") << "70000" << "65535";
    QTest::newRow("far above") << "99999999999" << "65535";
    QTest::newRow("zero") << "0" << "1";
    QTest::newRow("empty") << "" << "1";
    QTest::newRow("letters") << "ab" << "1";
}

void TestNetRules::correctedPort()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(ConfigField::correctedPort(typed), shown);
}

void TestNetRules::portRules_data()
{
    QTest::addColumn<int>("tcp");
    QTest::addColumn<int>("http");
    QTest::addColumn<int>("rtsp");
    QTest::addColumn<int>("onvif");
    QTest::addColumn<bool>("onvifPresent");
    QTest::addColumn<QString>("message");
    QTest::newRow("all different") << 34567 << 80 << 554 << 8899 << true << "";
    QTest::newRow("reserved before pairs") << 34569 << 80 << 80 << 8899 << true << "Port Conflict";
    QTest::newRow("reserved rtsp") << 34567 << 80 << 34570 << 8899 << true << "Port Conflict";
    QTest::newRow("reserved 34568") << 34567 << 34568 << 554 << 8899 << true << "Port Conflict";
    QTest::newRow("reserved onvif absent") << 34567 << 80 << 554 << 34568 << false << "";
    QTest::newRow("tcp http") << 80 << 80 << 554 << 8899 << true << "TCP Port and Http Port Conflict";
    QTest::newRow("tcp rtsp") << 554 << 80 << 554 << 8899 << true << "TCP Port and RTSP Port Conflict";
    QTest::newRow("http rtsp") << 34567 << 554 << 554 << 8899 << true << "Http Port and RTSP Port Conflict";
    QTest::newRow("rtsp onvif") << 34567 << 80 << 554 << 554 << true << "RTSP Port and Onvif Port Conflict";
    QTest::newRow("onvif absent not compared") << 34567 << 80 << 554 << 554 << false << "";
    QTest::newRow("first pair wins") << 80 << 80 << 80 << 80 << true << "TCP Port and Http Port Conflict";
}

void TestNetRules::portRules()
{
    QFETCH(int, tcp);
    QFETCH(int, http);
    QFETCH(int, rtsp);
    QFETCH(int, onvif);
    QFETCH(bool, onvifPresent);
    QFETCH(QString, message);
    NET_CONFIG_INFO r = netRecord();
    r.tcpPort = tcp, r.httpPort = http, r.rtspPort = rtsp, r.onvifPort = onvif;
    r.onvifPortPresent = onvifPresent ? 1 : 0;
    QCOMPARE(NetConfig::portConflict(r), message);
}

void TestNetRules::tcpIpChecks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("good") << "" << "" << "";
    QTest::newRow("ip empty") << "ip" << "..." << "IP address error";
    QTest::newRow("ip octet missing") << "ip" << "1..2.3" << "IP address error";
    QTest::newRow("mask") << "mask" << "300.1.1.1" << "Submask address error";
    QTest::newRow("gateway") << "gateway" << "..." << "Gateway address error";
    QTest::newRow("dns1") << "dns1" << "..." << "DNS address error";
    QTest::newRow("secondary dns empty") << "dns2" << "..." << "DNS address error";
    QTest::newRow("mask not checked further") << "mask" << "1.2.3.4" << "";
    QTest::newRow("reserved tcp") << "tcp" << "34569" << "Port Conflict";
    QTest::newRow("tcp is the rtsp port") << "tcp" << "554" << "TCP Port and RTSP Port Conflict";
    QTest::newRow("onvif equal http") << "onvif" << "80" << "Http Port and Onvif Port Conflict";
}

void TestNetRules::tcpIpChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    NetConfig::TcpIpForm f = goodForm();
    QString *target = field == "ip" ? &f.ip : field == "mask" ? &f.mask : field == "gateway" ? &f.gateway
                    : field == "dns1" ? &f.primaryDns : field == "dns2" ? &f.secondaryDns
                    : field == "tcp" ? &f.tcpPort : field == "onvif" ? &f.onvifPort : nullptr;
    if (target)
        *target = text;
    NET_CONFIG_INFO r = netRecord();
    const NET_CONFIG_INFO before = r;
    QCOMPARE(NetConfig::writeTcpIp(f, r), message);
    if (!message.isEmpty())
        QVERIFY(std::memcmp(&r, &before, sizeof r) == 0); // a refused save leaves the record
}

void TestNetRules::tcpIpWritesItsFields()
{
    NET_CONFIG_INFO r = netRecord();
    std::memset(r.reserved3, 0x5A, sizeof r.reserved3);
    NetConfig::TcpIpForm f = goodForm();
    f.dhcp = true;
    f.highSpeedDownload = true;
    QCOMPARE(NetConfig::writeTcpIp(f, r), QString());
    const uint8_t ip[4] = {192, 168, 1, 10};
    QVERIFY(std::memcmp(&r.ip, ip, 4) == 0); // first octet at the lowest byte
    QCOMPARE(NetConfig::addressText(r.gateway), QString("192.168.1.1"));
    QCOMPARE(r.dhcpEnabled, uint8_t(1));
    QCOMPARE(r.highSpeedDownload, uint8_t(1));
    QCOMPARE(r.transPolicy, 2);
    QCOMPARE(r.reserved3[64], uint8_t(0x5A));

    // Without the ONVIF port its field is left alone; a policy without an item keeps the value.
    r.onvifPortPresent = 0;
    f.onvifPort = "80";
    f.policy = -1;
    QCOMPARE(NetConfig::writeTcpIp(f, r), QString());
    QCOMPARE(r.onvifPort, 8899);
    QCOMPARE(r.transPolicy, 2);
    QCOMPARE(NetConfig::policyCount(2), 4);
    QCOMPARE(NetConfig::policyCount(0), 3);
    QCOMPARE(NetConfig::policyCount(1), 3);
}

void TestNetRules::ipv6Checks_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty address first") << "" << "64" << "" << "IPv6 invalid";
    QTest::newRow("double colon twice") << "fe80::1::2" << "64" << "fe80::1" << "IPv6 invalid";
    QTest::newRow("bad gateway") << "fe80::1" << "64" << "fe80::g" << "Gateway invalid";
    QTest::newRow("last group differs") << "2001:db8:1:2::10" << "64" << "2001:db8:1:2::1" << "";
    QTest::newRow("second group differs") << "2001:db8:1:2::10" << "64" << "2001:db9:1:2::1" << "Set prefix error";
    QTest::newRow("second group, prefix 16") << "2001:db8:1:2::10" << "16" << "2001:db9:1:2::1" << "";
    QTest::newRow("equal at 128") << "2001:db8::10" << "128" << "2001:db8::10" << "";
    QTest::newRow("above 128 refuses all") << "2001:db8::10" << "129" << "2001:db8::10" << "Set prefix error";
    QTest::newRow("prefix no number") << "2001:db8::10" << "abc" << "fe80::1" << "";
    QTest::newRow("upper case") << "2001:DB8:1:2::10" << "64" << "2001:db8:1:2::1" << "";
}

void TestNetRules::ipv6Checks()
{
    QFETCH(QString, address);
    QFETCH(QString, prefix);
    QFETCH(QString, gateway);
    QFETCH(QString, message);
    NET_IPV6_CONFIG_INFO r;
    std::memset(&r, 0x5A, sizeof r);
    const NET_IPV6_CONFIG_INFO before = r;
    QCOMPARE(NetIpv6::write(NetIpv6::Form{address, prefix, gateway}, r), message);
    if (!message.isEmpty()) {
        QVERIFY(std::memcmp(&r, &before, sizeof r) == 0);
        return;
    }
    const NetIpv6::Form shown = NetIpv6::form(r);
    QCOMPARE(shown.address, address);
    QCOMPARE(shown.gateway, gateway);
    QCOMPARE(shown.prefixLength, QString::number(prefix.toInt()));
    QCOMPARE(r.reserved0[32], uint8_t(0x5A));
    QCOMPARE(uint8_t(r.gateway[66]), uint8_t(0x5A)); // the gateway is written in its first 64 bytes
}

void TestNetRules::pppoeTexts_data()
{
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shownAddress");
    QTest::newRow("short") << "user" << "secret" << "10.0.0.2" << "10.0.0.2";
    QTest::newRow("64 bytes fill the field") << QString(64, QLatin1Char('u')) << QString(64, QLatin1Char('p'))
                                             << "10.0.0.2" << "10.0.0.2";
    QTest::newRow("not ascii") << "benutzer" << QString::fromUtf8("pässwörd€") << "10.0.0.2" << "10.0.0.2";
    QTest::newRow("part of the address cleared") << "user" << "pw" << "10..0.2" << "0.0.0.0";
}

void TestNetRules::pppoeTexts()
{
    QFETCH(QString, userName);
    QFETCH(QString, password);
    QFETCH(QString, address);
    QFETCH(QString, shownAddress);
    NET_PPPOE_CONFIG_INFO r;
    std::memset(&r, 0x5A, sizeof r);
    NetPppoe::write(NetPppoe::Form{true, userName, password, address}, r);
    const NetPppoe::Form shown = NetPppoe::form(r);
    QCOMPARE(shown.userName, userName);
    QCOMPARE(shown.password, password);
    QCOMPARE(shown.address, shownAddress);
    QVERIFY(shown.enabled);
    QCOMPARE(r.reserved204[0], uint8_t(0x5A));
    QCOMPARE(r.reserved1[74], uint8_t(0x5A));
}

void TestNetRules::upnpPorts_data()
{
    QTest::addColumn<int>("enable");
    QTest::addColumn<int>("portsValid");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("mapped") << 1 << 1 << QStringList{"80", "34567", "34599"};
    QTest::newRow("enabled, ports not valid") << 1 << 0 << QStringList{"0", "0", "0"};
    QTest::newRow("disabled, ports valid") << 0 << 1 << QStringList{"0", "0", "0"};
}

void TestNetRules::upnpPorts()
{
    QFETCH(int, enable);
    QFETCH(int, portsValid);
    QFETCH(QStringList, shown);
    NET_UPNP_CONFIG_INFO r{uint8_t(enable), uint8_t(portsValid), {}, 80, 34567, 34599};
    QCOMPARE(NetPppoe::upnpPorts(r), shown);
}

QTEST_GUILESS_MAIN(TestNetRules)
#include "tst_netrules.moc"
