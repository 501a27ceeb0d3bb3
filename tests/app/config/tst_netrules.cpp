// The rules of the network pages without widgets: which tabs a capability record offers and
// what each record's fields show and a save writes.

#include <QtTest>
#include <cstring>
#include <vector>

#include "config/network/NetConfigRecord.h"
#include "config/network/NetDdnsRecord.h"
#include "config/network/NetEmailRecord.h"
#include "config/network/NetFtpRecord.h"
#include "config/network/NetIpFilterRecord.h"
#include "config/network/NetIpv6Record.h"
#include "config/network/NetNtpRecord.h"
#include "config/network/NetPppoeRecord.h"
#include "config/network/NetWifiRecord.h"
#include "config/network/NetworkTabs.h"
#include "pagekit/ConfigFieldRules.h"

// Runs the network page rules on plain records and forms with no widget or device, and checks the
// returned texts and the bytes left in the record. A typical test fills a record, often with the
// pattern 0x5A, lets a write function put a form into it, then reads it back through the matching
// form function. Pattern bytes that survive show which parts of the record the write left alone,
// and where a save can be refused, a byte compare shows that nothing changed. The tests share no
// state: each builds its own records, and most take their cases from a table. The declaration here
// lets an integer vector serve as a column type in such a table.
Q_DECLARE_METATYPE(std::vector<int>)

class TestNetRules : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it
    // fills the table for the slot of the same name, which then runs once for each row. A new test
    // with a table therefore needs both slots, with matching names.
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
    void emailRecord();
    void emailStates_data();
    void emailStates();
    void ftpRecord();
    void ntpZones_data();
    void ntpZones();
    void ntpKeepsWhatItCannotShow_data();
    void ntpKeepsWhatItCannotShow();
    void ipFilterLists();
    void ipFilterAdd_data();
    void ipFilterAdd();
    void wifiWrite_data();
    void wifiWrite();
    void wifiSearch_data();
    void wifiSearch();
    void ddnsTypes();
    void ddnsDomain_data();
    void ddnsDomain();
    void ddnsResults_data();
    void ddnsResults();
};

namespace {
// Base record for the TCP/IP tests, with four ports that do not collide with one another or with a
// refused number. A test changes single values, so a message can be traced to that change.
NET_CONFIG_INFO netRecord()
{
    NET_CONFIG_INFO r{};
    r.tcpPort = 34567;
    r.httpPort = 80;
    r.rtspPort = 554;
    r.onvifPort = 8899;
    // With this flag at 0 the ONVIF port takes no part in the conflict checks and is not written.
    r.onvifPortPresent = 1;
    // Differs from the policy 2 in goodForm(), so a save that forgets the policy shows up.
    r.transPolicy = 1;
    return r;
}

// A form that writeTcpIp() accepts together with netRecord(). It has no RTSP port, so the check
// takes that one from the record, where it is 554.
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
    // One byte on its own brings its tab. The first tab, TcpIp, is there in all the rows, even
    // without a record.
    QTest::newRow("yelt by byte 43") << std::vector<int>{43} << true << std::vector<int>{TcpIp, Yelt};
    // The bytes are given out of order here and in the next row: the tabs come in the order of the
    // page table, not in that of the byte numbers.
    QTest::newRow("ipv6 second") << std::vector<int>{80, 35, 37} << true
                                 << std::vector<int>{TcpIp, Ipv6, Ddns, IpFilter};
    QTest::newRow("table order") << std::vector<int>{64, 48, 46, 41, 40, 38, 47, 54} << true
                                 << std::vector<int>{TcpIp, Email, Ftp, Pppoe, Rtsp, Ntp, Upnp, Wifi, Pms};
    // Guards against a wrong index: these bytes, among them neighbours of bytes that do count, add
    // no tab. 184 is the last index of the 185-byte array in the test.
    QTest::newRow("other bytes offer nothing")
        << std::vector<int>{0, 36, 39, 42, 50, 65, 66, 79, 81, 184} << true << std::vector<int>{TcpIp};
}

void TestNetRules::offeredTabs()
{
    // QFETCH finds a column by its name and type, so the variable must match the addColumn call in
    // the _data slot exactly.
    QFETCH(std::vector<int>, bytes);
    QFETCH(bool, record);
    QFETCH(std::vector<int>, rows);
    uint8_t capability[185] = {};
    for (int b : bytes)
        capability[b] = 1;
    // A null pointer stands for a device that sent no capability record, and the rules must accept
    // it.
    const QList<NetworkTabs::Row> got = NetworkTabs::offered(record ? capability : nullptr);
    QCOMPARE(std::vector<int>(got.begin(), got.end()), rows);
}

void TestNetRules::correctedPort_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("in range") << "8080"
                              << "8080";
    QTest::newRow("lowest") << "1"
                            << "1";
    QTest::newRow("highest") << "65535"
                             << "65535";
    QTest::newRow("above") << "70000"
                           << "65535";
    // Too large for a 32-bit integer. A plain toInt() would fail and return 0, which would end as
    // 1 instead of the upper limit.
    QTest::newRow("far above") << "99999999999"
                               << "65535";
    QTest::newRow("zero") << "0"
                          << "1";
    // Text that holds no number is treated like 0 and raised to the lowest port, 1.
    QTest::newRow("empty") << ""
                           << "1";
    QTest::newRow("letters") << "ab"
                             << "1";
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
    // Two rules apply at once: 34569 is refused on its own, and HTTP and RTSP are both 80. The
    // general message shows that the single ports are checked before the pairs.
    QTest::newRow("reserved before pairs") << 34569 << 80 << 80 << 8899 << true << "Port Conflict";
    QTest::newRow("reserved rtsp") << 34567 << 80 << 34570 << 8899 << true << "Port Conflict";
    QTest::newRow("reserved 34568") << 34567 << 34568 << 554 << 8899 << true << "Port Conflict";
    // 34568 is refused as an HTTP port in the row above but passes here, because an absent ONVIF
    // port is left out of this check too.
    QTest::newRow("reserved onvif absent") << 34567 << 80 << 554 << 34568 << false << "";
    QTest::newRow("tcp http") << 80 << 80 << 554 << 8899 << true << "TCP Port and Http Port Conflict";
    QTest::newRow("tcp rtsp") << 554 << 80 << 554 << 8899 << true << "TCP Port and RTSP Port Conflict";
    QTest::newRow("http rtsp") << 34567 << 554 << 554 << 8899 << true << "Http Port and RTSP Port Conflict";
    QTest::newRow("rtsp onvif") << 34567 << 80 << 554 << 554 << true << "RTSP Port and Onvif Port Conflict";
    QTest::newRow("onvif absent not compared") << 34567 << 80 << 554 << 554 << false << "";
    // All four ports are equal, so every pair collides. The message names TCP and HTTP, which
    // fixes that pair as the first one compared.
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
    // The ports are set straight in the record, since portConflict() works on a record and not on
    // the typed texts.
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
    // An empty field name selects no target in the test, so the good form goes through unchanged.
    QTest::newRow("good") << ""
                          << ""
                          << "";
    // Three dots with nothing between them are what an address editor holds when all its parts are
    // empty.
    QTest::newRow("ip empty") << "ip"
                              << "..."
                              << "IP address error";
    QTest::newRow("ip octet missing") << "ip"
                                      << "1..2.3"
                                      << "IP address error";
    QTest::newRow("mask") << "mask"
                          << "300.1.1.1"
                          << "Submask address error";
    QTest::newRow("gateway") << "gateway"
                             << "..."
                             << "Gateway address error";
    QTest::newRow("dns1") << "dns1"
                          << "..."
                          << "DNS address error";
    // The secondary DNS server is not optional: leaving it empty refuses the whole save.
    QTest::newRow("secondary dns empty") << "dns2"
                                         << "..."
                                         << "DNS address error";
    QTest::newRow("mask not checked further") << "mask"
                                              << "1.2.3.4"
                                              << "";
    QTest::newRow("reserved tcp") << "tcp"
                                  << "34569"
                                  << "Port Conflict";
    // The form carries no RTSP port. The typed 554 collides with the 554 already in the record, so
    // the check has to mix new and stored ports.
    QTest::newRow("tcp is the rtsp port") << "tcp"
                                          << "554"
                                          << "TCP Port and RTSP Port Conflict";
    QTest::newRow("onvif equal http") << "onvif"
                                      << "80"
                                      << "Http Port and Onvif Port Conflict";
}

void TestNetRules::tcpIpChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    NetConfig::TcpIpForm f = goodForm();
    // Maps the field name of the row to the form member to overwrite. A name missing from this
    // chain gives null, and the row would then test the unchanged form without notice.
    QString *target = field == "ip"        ? &f.ip
                      : field == "mask"    ? &f.mask
                      : field == "gateway" ? &f.gateway
                      : field == "dns1"    ? &f.primaryDns
                      : field == "dns2"    ? &f.secondaryDns
                      : field == "tcp"     ? &f.tcpPort
                      : field == "onvif"   ? &f.onvifPort
                                           : nullptr;
    if (target)
        *target = text;
    NET_CONFIG_INFO r = netRecord();
    // Copied before the call, so that a refused save can be compared byte by byte with what was
    // there.
    const NET_CONFIG_INFO before = r;
    QCOMPARE(NetConfig::writeTcpIp(f, r), message);
    if (!message.isEmpty())
        QVERIFY(std::memcmp(&r, &before, sizeof r) == 0); // a refused save leaves the record
}

void TestNetRules::tcpIpWritesItsFields()
{
    NET_CONFIG_INFO r = netRecord();
    // netRecord() leaves these bytes zero, so without the pattern a write that clears them would
    // go unseen.
    std::memset(r.reserved3, 0x5A, sizeof r.reserved3);
    NetConfig::TcpIpForm f = goodForm();
    f.dhcp = true;
    f.highSpeedDownload = true;
    QCOMPARE(NetConfig::writeTcpIp(f, r), QString());
    const uint8_t ip[4] = {192, 168, 1, 10};
    QVERIFY(std::memcmp(&r.ip, ip, 4) == 0); // first octet at the lowest byte
    // addressText() turns the stored word back into dotted text, so this checks both directions of
    // the conversion.
    QCOMPARE(NetConfig::addressText(r.gateway), QString("192.168.1.1"));
    QCOMPARE(r.dhcpEnabled, uint8_t(1));
    QCOMPARE(r.highSpeedDownload, uint8_t(1));
    QCOMPARE(r.transPolicy, 2);
    QCOMPARE(r.reserved3[64], uint8_t(0x5A));

    // Without the ONVIF port its field is left alone; a policy without an item keeps the value.
    r.onvifPortPresent = 0;
    // The same number as the HTTP port. With the ONVIF port present this would be refused; now it
    // passes, and the record keeps 8899 from before.
    f.onvifPort = "80";
    // -1 is what a combo box reports when no item is selected. The 2 from the first save has to
    // stay.
    f.policy = -1;
    QCOMPARE(NetConfig::writeTcpIp(f, r), QString());
    QCOMPARE(r.onvifPort, 8899);
    QCOMPARE(r.transPolicy, 2);
    // The count depends on the stored value: 2 gives a fourth item, while 0 and 1 get three.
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
    // The gateway is empty as well, so the message also shows that the address is checked first.
    QTest::newRow("empty address first") << ""
                                         << "64"
                                         << ""
                                         << "IPv6 invalid";
    QTest::newRow("double colon twice") << "fe80::1::2"
                                        << "64"
                                        << "fe80::1"
                                        << "IPv6 invalid";
    // The letter g is no hex digit. The gateway has its own message, and a valid address does not
    // hide it.
    QTest::newRow("bad gateway") << "fe80::1"
                                 << "64"
                                 << "fe80::g"
                                 << "Gateway invalid";
    // A prefix of 64 compares the first four 16-bit groups, 2001:db8:1:2. The difference between
    // ::10 and ::1 lies behind them and is allowed.
    QTest::newRow("last group differs") << "2001:db8:1:2::10"
                                        << "64"
                                        << "2001:db8:1:2::1"
                                        << "";
    QTest::newRow("second group differs") << "2001:db8:1:2::10"
                                          << "64"
                                          << "2001:db9:1:2::1"
                                          << "Set prefix error";
    // The same pair of addresses as in the row above, but a prefix of 16 covers the first group
    // alone, 2001, so db8 against db9 no longer matters.
    QTest::newRow("second group, prefix 16") << "2001:db8:1:2::10"
                                             << "16"
                                             << "2001:db9:1:2::1"
                                             << "";
    QTest::newRow("equal at 128") << "2001:db8::10"
                                  << "128"
                                  << "2001:db8::10"
                                  << "";
    // Address and gateway are identical, so the refusal comes from the length 129 itself and not
    // from a difference.
    QTest::newRow("above 128 refuses all") << "2001:db8::10"
                                           << "129"
                                           << "2001:db8::10"
                                           << "Set prefix error";
    // "abc" counts as 0. No group is compared then, which is why 2001 and fe80 pass together, and
    // the field later shows "0".
    QTest::newRow("prefix no number") << "2001:db8::10"
                                      << "abc"
                                      << "fe80::1"
                                      << "";
    // The comparison ignores case, but the text is kept as typed: the test expects the capitals
    // back when the record is read.
    QTest::newRow("upper case") << "2001:DB8:1:2::10"
                                << "64"
                                << "2001:db8:1:2::1"
                                << "";
}

void TestNetRules::ipv6Checks()
{
    QFETCH(QString, address);
    QFETCH(QString, prefix);
    QFETCH(QString, gateway);
    QFETCH(QString, message);
    NET_IPV6_CONFIG_INFO r;
    // Also leaves the text fields without a terminator, so a write that does not end its own text
    // would be read back with pattern bytes behind it.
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
    // Compared as a number, since the length does not come back as the typed text: "abc" returns
    // as "0".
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
    QTest::newRow("short") << "user"
                           << "secret"
                           << "10.0.0.2"
                           << "10.0.0.2";
    // A text of the full field length leaves no room for a terminator. Reading must stop at the
    // end of the field, or it would run on into the bytes behind it.
    QTest::newRow("64 bytes fill the field")
        << QString(64, QLatin1Char('u')) << QString(64, QLatin1Char('p')) << "10.0.0.2"
        << "10.0.0.2";
    // The euro sign has no place in Latin-1, so user name and password need an encoding that can
    // hold it, the same one for writing and reading.
    QTest::newRow("not ascii") << "benutzer" << QString::fromUtf8("pässwörd€") << "10.0.0.2"
                               << "10.0.0.2";
    // Unlike the TCP/IP page, this one refuses nothing: an address with a gap is stored as
    // 0.0.0.0.
    QTest::newRow("part of the address cleared") << "user"
                                                 << "pw"
                                                 << "10..0.2"
                                                 << "0.0.0.0";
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
    // These two bytes lie outside the fields of the form and must survive the write.
    QCOMPARE(r.reserved204[0], uint8_t(0x5A));
    QCOMPARE(r.reserved1[74], uint8_t(0x5A));
}

void TestNetRules::upnpPorts_data()
{
    QTest::addColumn<int>("enable");
    QTest::addColumn<int>("portsValid");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("mapped") << 1 << 1 << QStringList{"80", "34567", "34599"};
    // The stored ports are shown when both flags are set. If either is 0, zeros stand in their
    // place, though the record still holds numbers.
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

void TestNetRules::emailRecord()
{
    NET_EMAIL_CONFIG_INFO r;
    std::memset(&r, 0x5A, sizeof r);
    // The five bytes include the terminator. The pattern behind it must not become part of the
    // text.
    std::memcpy(r.recipient, "none", 5);
    QCOMPARE(NetEmail::form(r).recipient, QString()); // "none" is no recipient
    NetEmail::Form f;
    f.enabled = true;
    // An empty number editor is saved as 0, not skipped, so the pattern in the port field must be
    // gone.
    f.port = "";
    f.recipient = QString(40, QLatin1Char('r')); // longer than its field
    f.subject = QString(64, QLatin1Char('s'));
    f.password = QString::fromUtf8("pässwört");
    NetEmail::write(f, r);
    QCOMPARE(r.port, 0u);
    // The 40 characters are cut to 32, which fills the field with no terminator. That is why the
    // length is given here instead of reading up to a zero.
    QCOMPARE(QByteArray(r.recipient, 32), QByteArray(32, 'r'));
    QCOMPARE(r.reserved305[0], uint8_t(0x5A)); // nothing written behind the recipient
    const NetEmail::Form back = NetEmail::form(r);
    QCOMPARE(back.subject, f.subject);
    QCOMPARE(back.password, f.password);
    QCOMPARE(back.recipient, QString(32, QLatin1Char('r')));
    QCOMPARE(NetEmail::testResultText(true, 1), QString("Test Success!"));
    // Given a completed check, 1 alone means success in these cases; 0 and negative results share
    // one message. With false as the first argument the result is ignored, even a 1.
    QCOMPARE(NetEmail::testResultText(true, 0), QString("Connect Server Failed!"));
    QCOMPARE(NetEmail::testResultText(true, -4), QString("Connect Server Failed!"));
    QCOMPARE(NetEmail::testResultText(false, 1), QString("Checking Failed!"));
}

void TestNetRules::emailStates_data()
{
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("secure");
    QTest::addColumn<bool>("server");
    QTest::addColumn<bool>("account");
    // The secure setting stays on while the page is off, yet the account editors are disabled:
    // they need both switches.
    QTest::newRow("off") << false << true << false << false;
    QTest::newRow("on, plain") << true << false << true << false;
    QTest::newRow("on, secure") << true << true << true << true;
}

void TestNetRules::emailStates()
{
    QFETCH(bool, enable);
    QFETCH(bool, secure);
    QFETCH(bool, server);
    QFETCH(bool, account);
    const NetEmail::Enabled e = NetEmail::enabled(enable, secure);
    QCOMPARE(e.server, server);
    // The box for the secure setting follows the main switch like the server editors. It must not
    // depend on its own state, or it could not be ticked again.
    QCOMPARE(e.secureBox, server);
    QCOMPARE(e.account, account);
}

void TestNetRules::ftpRecord()
{
    NET_FTP_CONFIG_INFO r;
    std::memset(&r, 0x5A, sizeof r);
    NetFtp::Form f;
    f.enabled = true;
    f.anonymous = true;
    f.userName = "kept";
    f.port = "21";
    f.maxFileLength = "";
    // Longer than the 260 bytes of the field: the path is cut there, and the byte behind it is
    // checked further down.
    f.remotePath = QString(300, QLatin1Char('p'));
    NetFtp::write(f, r);
    QCOMPARE(r.maxFileMegabytes, 0u);
    QCOMPARE(r.port, 21u);
    QCOMPARE(QByteArray(r.remotePath, 260), QByteArray(260, 'p'));
    const NetFtp::Form back = NetFtp::form(r);
    QCOMPARE(back.userName, QString("kept")); // written also for an anonymous log-in
    QCOMPARE(back.remotePath.size(), 260);
    QVERIFY(back.anonymous);
    QCOMPARE(r.reserved205[0], uint8_t(0x5A));
    QVERIFY(!NetFtp::enabled(false, false).editors);
    QVERIFY(!NetFtp::enabled(false, false).account);
    QVERIFY(NetFtp::enabled(true, true).editors);
    // An anonymous log-in disables the account editors while the others stay usable. The name
    // typed before is still saved, as checked above.
    QVERIFY(!NetFtp::enabled(true, true).account);
    QVERIFY(NetFtp::enabled(true, false).account);
}

void TestNetRules::ntpZones_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("zone");
    QTest::newRow("0") << 0 << "GMT+00:00";
    // The stored value is a position in the list and not an offset in hours, since the list
    // contains zones such as +05:45 and -03:30.
    QTest::newRow("9") << 9 << "GMT+05:45";
    QTest::newRow("19") << 19 << "GMT+13:00";
    // The list turns here: 0 to 19 run up to +13:00, and 20 starts again at -01:00 and runs down
    // to -12:00 at 32. Inserting or sorting entries would change the meaning of stored values.
    QTest::newRow("20") << 20 << "GMT-01:00";
    QTest::newRow("23") << 23 << "GMT-03:30";
    QTest::newRow("32") << 32 << "GMT-12:00";
}

void TestNetRules::ntpZones()
{
    QFETCH(int, value);
    QFETCH(QString, zone);
    const QStringList zones = NetNtp::zoneNames();
    QCOMPARE(zones.size(), 33);
    QCOMPARE(zones.at(value), zone);
}

void TestNetRules::ntpKeepsWhatItCannotShow_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("typed"); // empty: the editor left as the fill set it
    QTest::addColumn<QString>("saved");
    QTest::addColumn<int>("savedZone");
    QTest::newRow("address kept") << "10.0.0.1" << 13 << ""
                                  << "10.0.0.1" << 13;
    QTest::newRow("address typed") << "10.0.0.1" << 13 << "10.0.0.2"
                                   << "10.0.0.2" << 13;
    // Clearing the editor is an edit too: the three dots differ from the text first shown, so they
    // are saved as they are.
    QTest::newRow("address cleared") << "10.0.0.1" << 13 << "..."
                                     << "..." << 13;
    // Neither value fits its editor: the server is a host name, and 40 lies beyond the 33 listed
    // zones. A save without edits must not destroy them.
    QTest::newRow("host name kept") << "pool.ntp.example" << 40 << ""
                                    << "pool.ntp.example" << 40;
    // The new text is shorter than the old one. Without a terminator after it the field would read
    // "10.0.0.3.example".
    QTest::newRow("host name replaced") << "pool.ntp.example" << 2 << "10.0.0.3"
                                        << "10.0.0.3" << 2;
}

void TestNetRules::ntpKeepsWhatItCannotShow()
{
    QFETCH(QString, stored);
    QFETCH(int, zone);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(int, savedZone);
    NET_NTP_CONFIG_INFO r;
    std::memset(&r, 0x5A, sizeof r);
    // Cleared first, because the copy below brings no terminator with it.
    std::memset(r.server, 0, sizeof r.server);
    std::memcpy(r.server, stored.toLatin1().constData(), size_t(stored.size()));
    r.server[40] = 'x'; // behind the text: kept as it was
    r.timeZone = zone;
    NetNtp::Form f = NetNtp::form(r);
    // The text as first shown goes back into write(), which can then tell an untouched editor from
    // an edited one.
    const QString shown = f.server;
    // Zones 0 to 32 select their own item; 40 selects none and gives -1, which a save takes as
    // "keep the stored zone".
    QCOMPARE(f.zone, zone < 33 ? zone : -1);
    if (!typed.isEmpty())
        f.server = typed;
    f.port = "";
    NetNtp::write(f, shown, r);
    QCOMPARE(QString::fromLatin1(r.server), saved);
    QCOMPARE(r.server[40], 'x');
    QCOMPARE(r.timeZone, savedZone); // an unlisted zone stays as the device sent it
    QCOMPARE(r.port, 0);
    QCOMPARE(r.reserved76[131], uint8_t(0x5A));
}

void TestNetRules::ipFilterLists()
{
    uint32_t list[64] = {};
    list[0] = 1, list[5] = 2, list[9] = 3;
    // Zero marks a free place. Entries 0, 5 and 9 come back as three rows in their order, without
    // the gaps.
    QCOMPARE(NetIpFilter::usedEntries(list), (QList<uint32_t>{1, 2, 3}));
    // Storing packs the rows from the front and clears the rest. The old values at 5 and 9 must
    // go, or 2 and 3 would appear twice.
    NetIpFilter::storeRows(list, {1, 2, 3, 4});
    QCOMPARE(NetIpFilter::usedEntries(list), (QList<uint32_t>{1, 2, 3, 4}));
    QCOMPARE(list[3], 4u);
    QCOMPARE(list[5], 0u);
    QCOMPARE(list[9], 0u);
    QList<uint32_t> many;
    for (uint32_t i = 1; i <= 65; ++i)
        many << i;
    // The array has 64 places, so a longer list has to be cut before it is written past the end.
    NetIpFilter::storeRows(list, many); // the 65th row is not stored
    QCOMPARE(list[63], 64u);
}

void TestNetRules::ipFilterAdd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("emptyBanned");  // an empty entry in the black list
    QTest::addColumn<bool>("emptyTrusted"); // and in the white list
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing typed") << "..." << false << false << "Please input IpAdress";
    // Both lists have a free place here, so a full address is not confused with an empty entry.
    QTest::newRow("new") << "10.0.2.9" << true << true << "";
    QTest::newRow("own address") << "127.0.0.1" << true << true << "IP is HostIP!";
    QTest::newRow("in black list") << "10.0.0.1" << false << false << "IP is existed in BannedList !";
    QTest::newRow("in white list") << "10.0.1.1" << false << false << "IP is existed in TrustList !";
    QTest::newRow("part empty meets an empty trusted entry")
        << "10..0.1" << false << true << "IP is existed in TrustList !";
    // Now both lists hold a 0. The black list is searched first and supplies the message.
    QTest::newRow("part empty, black list on a tie") << "10..0.1" << true << true << "IP is existed in BannedList !";
}

void TestNetRules::ipFilterAdd()
{
    QFETCH(QString, text);
    QFETCH(bool, emptyBanned);
    QFETCH(bool, emptyTrusted);
    QFETCH(QString, message);
    NET_IP_FILTER_CONFIG_INFO r{};
    for (int n = 0; n < 64; ++n) {
        NetConfig::parseAddress(QStringLiteral("10.0.0.%1").arg(n + 1), r.banned[n]);
        NetConfig::parseAddress(QStringLiteral("10.0.1.%1").arg(n + 1), r.trusted[n]);
    }
    if (emptyBanned)
        r.banned[10] = 0;
    if (emptyTrusted)
        r.trusted[10] = 0;
    uint32_t own = 0;
    NetConfig::parseAddress("127.0.0.1", own);
    uint32_t word = 0;
    // The own addresses are passed in as a list, which keeps the rule independent of the network
    // cards of the machine running the test.
    QCOMPARE(NetIpFilter::addRefusal(text, r, {own}, word), message);
    // For an accepted address the last argument carries the parsed word, ready to be stored.
    if (message.isEmpty())
        QCOMPARE(NetConfig::addressText(word), text);
}

void TestNetRules::wifiWrite_data()
{
    QTest::addColumn<QString>("encryption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("keyTypeBox");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("keyType");
    QTest::newRow("wep, on") << "WEP" << true << 0 << "192.168.1.1"
                             << "" << 0;
    // The key type box counts for WEP while the page is switched on. Switched off, or with another
    // encryption, the stored type is 1 whatever the box says.
    QTest::newRow("wep, off") << "WEP" << false << 0 << "192.168.1.1"
                              << "" << 1;
    QTest::newRow("other encryption") << "WPA2" << true << 0 << "192.168.1.1"
                                      << "" << 1;
    QTest::newRow("gateway outside") << "WPA2" << true << 1 << "192.168.2.1"
                                     << "SetGatewayFailed!" << 7;
    QTest::newRow("gateway not an address keeps the field") << "WPA2" << true << 1 << "..."
                                                            << "" << 1;
}

void TestNetRules::wifiWrite()
{
    QFETCH(QString, encryption);
    QFETCH(bool, enabled);
    QFETCH(int, keyTypeBox);
    QFETCH(QString, gateway);
    QFETCH(QString, message);
    QFETCH(int, keyType);
    NET_WIFI_CONFIG_INFO r;
    std::memset(&r, 0x5A, sizeof r);
    std::memset(r.encryption, 0, sizeof r.encryption);
    std::memcpy(r.encryption, encryption.toLatin1().constData(), size_t(encryption.size()));
    // A value that no accepted row expects, so an unwritten key type is noticed.
    r.keyType = 7;
    // The form asks for DHCP, but the record says that it is not offered, so the request must have
    // no effect.
    r.dhcpOffered = 0;
    NetConfig::parseAddress("192.168.1.7", r.gateway);
    NetWifi::Form f;
    f.enabled = enabled;
    f.ssid = "ignored";
    f.key = "key";
    f.keyTypePosition = keyTypeBox;
    f.ip = "192.168.1.10";
    f.mask = "255.255.255.0";
    f.gateway = gateway;
    f.dhcp = true;
    const NET_WIFI_CONFIG_INFO before = r;
    // Without a chosen access point the encryption comes from the record, which is why the test
    // puts it there beforehand.
    QCOMPARE(NetWifi::write(f, std::nullopt, r), message);
    QCOMPARE(r.keyType, keyType);
    if (!message.isEmpty()) {
        QVERIFY(std::memcmp(&r, &before, sizeof r) == 0);
        return;
    }
    QCOMPARE(r.dhcpOn, before.dhcpOn); // no DHCP option: left as received
    QCOMPARE(NetConfig::addressText(r.gateway), gateway == "..." ? QString("192.168.1.7") : gateway);

    // A chosen access point hands its texts over.
    WIFI_ACCESS_POINT ap{};
    std::memcpy(ap.ssid, "cafe", 5);
    std::memcpy(ap.encryption, "WEP", 4);
    std::memcpy(ap.authMode, "SHARED", 7);
    std::memcpy(ap.text44, "t44", 4);
    f.keyTypePosition = 0;
    // Runs on the record that the first write has already changed. The texts now come from the
    // access point, not from the form or the record.
    QCOMPARE(NetWifi::write(f, ap, r), QString());
    QCOMPARE(QString::fromLatin1(r.ssid), QString("cafe"));
    QCOMPARE(QString::fromLatin1(r.authMode), QString("SHARED"));
    QCOMPARE(QString::fromLatin1(r.text212), QString("t44"));
    QCOMPARE(r.value208, 0);
    // Expected in all the accepted rows, also in "wep, off", where the first write gave 1: with a
    // WEP access point chosen, the position of the box counts although the page is off.
    QCOMPARE(r.keyType, 0);
}

void TestNetRules::wifiSearch_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "NoSignal";
    QTest::newRow("1") << 1 << "VeryLow";
    QTest::newRow("2") << 2 << "Low";
    QTest::newRow("3") << 3 << "Good";
    QTest::newRow("4") << 4 << "VeryGood";
    QTest::newRow("5") << 5 << "Excellent";
    // Levels outside 0 to 5 fall back to the text for 0 and must not be used as an index into the
    // texts.
    QTest::newRow("7") << 7 << "NoSignal";
    QTest::newRow("-1") << -1 << "NoSignal";
}

void TestNetRules::wifiSearch()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    QCOMPARE(NetWifi::levelText(level), text);
    WIFI_SEARCH_RESULT result{};
    // The count comes from the record and may be out of range: -3 becomes 0 and 40 becomes 32,
    // while 0, 5 and 32 pass unchanged.
    for (int count : {-3, 0, 5, 32, 40}) {
        result.count = count;
        QCOMPARE(NetWifi::accessPoints(result), qBound(0, count, 32));
    }
}

void TestNetRules::ddnsTypes()
{
    NET_DDNS_CONFIG_INFO r{};
    r.typeCount = 3;
    // Name 1 stays empty between two used ones and is skipped in the list.
    std::memcpy(r.typeNames[0], "A", 2);
    std::memcpy(r.typeNames[2], "C", 2);
    const QList<NetDdns::Type> three = NetDdns::types(r);
    QCOMPARE(three.size(), 2);
    // The second type shown comes from place 2 of the record. A row number alone would point to
    // the wrong entry once a gap is skipped, so the place is kept with the type.
    QCOMPARE(three.at(1).entry, 2);
    // More than the list can yield: with all the names filled, the result stops at five.
    r.typeCount = 9;
    for (auto &name : r.typeNames)
        std::memcpy(name, "X", 2);
    QCOMPARE(NetDdns::types(r).size(), 5);
    std::memcpy(r.servers[3].domain, "cam", 4);
    // Finds the server entry by its domain. An unknown domain falls back to entry 0, so 0 does not
    // tell a match from a miss.
    QCOMPARE(NetDdns::registerEntry(r, "cam"), 3);
    QCOMPARE(NetDdns::registerEntry(r, "other"), 0);
    QCOMPARE(NetDdns::registerEntry(NET_DDNS_CONFIG_INFO{}, ""), 0);
    NET_DDNS_STATUS_INFO status{};
    QCOMPARE(NetDdns::statusText(status), QString("DisConnected"));
    std::memcpy(status.statusText, "online", 7);
    status.connected = 1;
    QCOMPARE(NetDdns::statusText(status), QString("Connected(online)"));
}

void TestNetRules::ddnsDomain_data()
{
    QTest::addColumn<QString>("domain");
    QTest::addColumn<bool>("valid");
    QTest::newRow("two letters") << "ab" << false;
    QTest::newRow("three") << "abc" << true;
    // Eight letters and eight digits make 16, the longest name allowed; the next row adds one
    // digit and fails.
    QTest::newRow("sixteen") << "abcdefgh12345678" << true;
    QTest::newRow("seventeen") << "abcdefgh123456789" << false;
    QTest::newRow("upper case") << "Abcd" << false;
    QTest::newRow("hyphen") << "ab-cd" << false;
    // Four characters, so the length is fine and the letter itself is refused. A test for lower
    // case by Unicode rules would let it through.
    QTest::newRow("not ascii") << QString::fromUtf8("abcä") << false;
}

void TestNetRules::ddnsDomain()
{
    QFETCH(QString, domain);
    QFETCH(bool, valid);
    QCOMPARE(NetDdns::validDomain(domain), valid);
}

void TestNetRules::ddnsResults_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    // The device reports these results as negative numbers, and the texts show them without the
    // sign.
    QTest::newRow("removed") << -601 << "Domain name successfully removed(601)";
    QTest::newRow("902") << -902 << "Domain name creation failed, please try again later or contact support (902)";
    QTest::newRow("911") << -911 << "Domain name creation failed, please try again later or contact support (911)";
    // The bytes in this text are not valid UTF-8, which the usual conversion from a literal
    // expects. fromLatin1 turns each byte into one character and loses none.
    QTest::newRow("903")
        << -903 << QString::fromLatin1("This device is not allowed to work with Talmora DDNS \xA8\x43 Free (903)");
    QTest::newRow("in use") << -907 << "The Domain name is already in use, please choose a different Domain name (907)";
    QTest::newRow("created") << -910 << "Domain name successfully created (910)";
    QTest::newRow("connecting") << -3 << "Connecting...";
    // Here 1 is a failure, unlike in the e-mail test, where it means success. Results without a
    // text of their own share this one.
    QTest::newRow("one") << 1 << "Failed!";
    QTest::newRow("zero") << 0 << "Failed!";
    QTest::newRow("other") << -42 << "Failed!";
}

void TestNetRules::ddnsResults()
{
    QFETCH(int, result);
    QFETCH(QString, text);
    QCOMPARE(NetDdns::registerResultText(result), text);
}

// Starts the tests with a core application, so no display is needed. The moc file has to be
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestNetRules)
#include "tst_netrules.moc"
