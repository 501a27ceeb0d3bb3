// The rules of the channel pages without widgets: the channel mode table, the digital channel
// status rows, the digital channel list, the remote channel dialog and the camera address
// change record.

#include <QtTest>
#include <cstring>
#include <memory>

#include "ChannelRecordKit.h"
#include "config/media/ChannelModeRecord.h"
#include "config/media/DigitalChannelRecord.h"
#include "config/media/DigitalChannelStatusRecord.h"
#include "config/media/RemoteChannelRules.h"
#include "config/media/RemoteNetSetRules.h"

using namespace ChannelRecordKit;

class TestChannelRules : public QObject
{
    Q_OBJECT
private slots:
    void channelModeHeader_data();
    void channelModeHeader();
    void channelModeCells();
    void channelModeColumnWidth_data();
    void channelModeColumnWidth();
    void channelModePlayback_data();
    void channelModePlayback();
    void statusRows();
    void decodeRow_data();
    void decodeRow();
    void tourTime_data();
    void tourTime();
    void removeSlotClosesTheGap();
    void copyFirstToAll();
    void legacyResultsOrderAndReplace();
    void listKindChoice_data();
    void listKindChoice();
    void searchValues();
    void tcpOnlySeries();
    void entryFromForm();
    void parseAddress_data();
    void parseAddress();
    void autoAddress_data();
    void autoAddress();
    void ipSetPassword_data();
    void ipSetPassword();
    void ipSetRecord();
};

void TestChannelRules::channelModeHeader_data()
{
    QTest::addColumn<QList<int>>("netPositions");
    QTest::addColumn<QList<int>>("virtualPositions");
    QTest::addColumn<int>("modes");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("no modes") << QList<int>{3} << QList<int>{} << 0 << QStringList{};
    QTest::newRow("net only, table order")
        << QList<int>{8, 3, 20} << QList<int>{} << 2 << QStringList{" ", "1080P", "960P", "4K_N"};
    QTest::newRow("both groups") << QList<int>{0} << QList<int>{1, 3, 12} << 1
                                 << QStringList{" ", "AHDH", "AHDNH", "AHDL", " ", "D1"};
    QTest::newRow("playback and hidden positions are no columns")
        << QList<int>{6, 7, 11, 21} << QList<int>{6} << 1 << QStringList{};
    QTest::newRow("a count beyond the modes is ignored") << QList<int>{} << QList<int>{} << 1 << QStringList{};
}

void TestChannelRules::channelModeHeader()
{
    QFETCH(QList<int>, netPositions);
    QFETCH(QList<int>, virtualPositions);
    QFETCH(int, modes);
    QFETCH(QStringList, labels);

    CHANNEL_MODE_CONFIG r{};
    r.modeCount = modes;
    // Mode 1 holds the counts: with one mode they stay outside the table.
    const int m = modes > 1 ? 1 : 0;
    for (int p : netPositions)
        r.modes[m].net[p] = 2;
    for (int p : virtualPositions)
        r.modes[m].virt[p] = 4;
    if (QByteArray(QTest::currentDataTag()) == "a count beyond the modes is ignored")
        r.modes[5].net[3] = 1;
    QCOMPARE(ChannelModes::headerLabels(r), labels);
}

void TestChannelRules::channelModeCells()
{
    CHANNEL_MODE_CONFIG r{};
    r.modeCount = 40; // taken as 32
    QCOMPARE(ChannelModes::modeCount(r), 32);
    r.modeCount = 2;
    r.modes[0].net[3] = 4; // "1080P"
    r.modes[1].net[8] = 2; // "960P"
    const QList<ChannelModes::Column> net = ChannelModes::shownColumns(r, ChannelModes::Net);
    QCOMPARE(net.size(), 2);
    QCOMPARE(ChannelModes::cellText(ChannelModes::count(r.modes[0], net[0])), QStringLiteral("4"));
    QCOMPARE(ChannelModes::cellText(ChannelModes::count(r.modes[0], net[1])), QStringLiteral("."));
    QCOMPARE(ChannelModes::cellText(ChannelModes::count(r.modes[1], net[1])), QStringLiteral("2"));
}

void TestChannelRules::channelModeColumnWidth_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("width");
    QTest::newRow("13 labels on 600") << 600 << 13 << 50;
    QTest::newRow("11 labels on 600") << 600 << 11 << 54;
    QTest::newRow("no labels") << 600 << 0 << 50;
    QTest::newRow("exactly 50 each") << 500 << 10 << 50;
}

void TestChannelRules::channelModeColumnWidth()
{
    QFETCH(int, table);
    QFETCH(int, labels);
    QFETCH(int, width);
    QCOMPARE(ChannelModes::columnWidth(table, labels), width);
}

void TestChannelRules::channelModePlayback_data()
{
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("def");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("maxShown");
    QTest::addColumn<bool>("defaultShown");

    QTest::newRow("default equals max") << 1 << 4 << 4 << 0 << true << false;
    QTest::newRow("both shown") << 1 << 4 << 2 << 0 << true << true;
    QTest::newRow("not offered") << 0 << 4 << 2 << 0 << false << false;
    QTest::newRow("no max") << 1 << 0 << 2 << 0 << false << false;
    QTest::newRow("mode out of range") << 1 << 4 << 2 << 32 << false << false;
    QTest::newRow("negative mode") << 1 << 4 << 2 << -1 << false << false;
}

void TestChannelRules::channelModePlayback()
{
    QFETCH(int, offered);
    QFETCH(int, max);
    QFETCH(int, def);
    QFETCH(int, mode);
    QFETCH(bool, maxShown);
    QFETCH(bool, defaultShown);
    CHANNEL_MODE_CONFIG r{};
    r.playbackOffered = uint8_t(offered);
    r.modes[0].net[6] = uint8_t(max);
    r.modes[0].virt[6] = uint8_t(def);
    const ChannelModes::Playback p = ChannelModes::playback(r, mode);
    QCOMPARE(p.maxShown, maxShown);
    QCOMPARE(p.defaultShown, defaultShown);
    if (maxShown)
        QCOMPARE(p.max, max);
    if (defaultShown)
        QCOMPARE(p.def, def);
}

void TestChannelRules::statusRows()
{
    auto r = std::make_unique<SDK_NetDecorderChnStatusAll>();
    std::memset(r.get(), 0, sizeof *r);
    const char *rows[][4] = {
        {"D01", "0x0", "0x0", "Connected"},
        {"\xE9\x80\x9A\xE9\x81\x93", "Unknown", "Unknown", "Weird"},
        {"D03", "1920x1080", "1280x720", "NoLogin"},
    };
    for (int i = 0; i < 3; ++i) {
        put(r->entries[i].name, rows[i][0]);
        put(r->entries[i].maxResolution, rows[i][1]);
        put(r->entries[i].currentResolution, rows[i][2]);
        put(r->entries[i].state, rows[i][3]);
    }
    put(r->entries[4].name, "after the end"); // entry 3 has no name
    const QList<DigitalChannelStatus::Row> shown = DigitalChannelStatus::rows(*r);
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0].maxResolution, QStringLiteral("UnKnown"));
    QCOMPARE(shown[0].currentResolution, QStringLiteral("UnKnown"));
    QCOMPARE(shown[0].state, QStringLiteral("Connected"));
    QCOMPARE(shown[1].name, QString::fromUtf8("\xE9\x80\x9A\xE9\x81\x93"));
    QCOMPARE(shown[1].maxResolution, QStringLiteral("UnKnown"));
    QCOMPARE(shown[1].state, QStringLiteral("Weird"));
    QCOMPARE(shown[2].currentResolution, QStringLiteral("1280x720"));

    put(r->entries[0].name, "");
    QVERIFY(DigitalChannelStatus::rows(*r).isEmpty());
}

void TestChannelRules::decodeRow_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<int>("row");
    QTest::newRow("below the first") << 1u << 0;
    QTest::newRow("the first") << 10u << 0;
    QTest::newRow("between") << 25u << 2;
    QTest::newRow("the last") << 70u << 6;
    QTest::newRow("above every option") << 71u << -1;
    QTest::newRow("unsigned compare") << 0xFFFFFFF0u << -1;
}

void TestChannelRules::decodeRow()
{
    QFETCH(uint, value);
    QFETCH(int, row);
    auto r = std::make_unique<DIGIT_CHANNEL_CONFIG_INFO>();
    std::memset(r.get(), 0, sizeof *r);
    const uint32_t options[7] = {10, 20, 30, 40, 50, 60, 70};
    std::memcpy(r->decodeOptions, options, sizeof options);
    QCOMPARE(DigitalChannels::decodeRow(*r, value), row);
}

void TestChannelRules::tourTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("typing");
    QTest::addColumn<int>("left");
    QTest::newRow("700") << "700" << 600 << 600;
    QTest::newRow("601") << "601" << 600 << 600;
    QTest::newRow("600") << "600" << 0 << 600;
    QTest::newRow("5") << "5" << 0 << 10;
    QTest::newRow("empty") << "" << 0 << 10;
    QTest::newRow("letters") << "ab" << 0 << 10;
    QTest::newRow("30") << "30" << 0 << 30;
}

void TestChannelRules::tourTime()
{
    QFETCH(QString, text);
    QFETCH(int, typing);
    QFETCH(int, left);
    QCOMPARE(DigitalChannels::tourTimeWhileTyping(text), typing);
    QCOMPARE(DigitalChannels::tourTimeWhenLeft(text), left);
}

void TestChannelRules::removeSlotClosesTheGap()
{
    auto e = std::make_unique<DigitalChannelEntry>();
    std::memset(e.get(), 0, sizeof *e);
    for (int k = 0; k < 4; ++k)
        put(e->remotes[k].address, qPrintable(QStringLiteral("10.0.0.%1").arg(k + 1)));
    std::memset(e->tail, 0x5A, sizeof e->tail);
    DigitalChannels::removeSlot(*e, 1, 4);
    QCOMPARE(DigitalChannels::usedSlots(*e), 3);
    QCOMPARE(QByteArray(e->remotes[0].address), QByteArray("10.0.0.1"));
    QCOMPARE(QByteArray(e->remotes[1].address), QByteArray("10.0.0.3"));
    QCOMPARE(QByteArray(e->remotes[2].address), QByteArray("10.0.0.4"));
    const RemoteChannelEntry zero{};
    QVERIFY(std::memcmp(&e->remotes[3], &zero, sizeof zero) == 0);
    QCOMPARE(int(e->tail[7]), 0x5A);
    // Removing the last slot of a full channel.
    for (int k = 0; k < 32; ++k)
        put(e->remotes[k].address, "10.0.0.9");
    DigitalChannels::removeSlot(*e, 31, 32);
    QCOMPARE(DigitalChannels::usedSlots(*e), 31);
    QVERIFY(DigitalChannels::appendSlot(*e, e->remotes[0]));  // slot 31 again
    QVERIFY(!DigitalChannels::appendSlot(*e, e->remotes[0])); // all 32 used
}

void TestChannelRules::copyFirstToAll()
{
    auto r = std::make_unique<DIGIT_CHANNEL_CONFIG_INFO>();
    std::memset(r.get(), 0, sizeof *r);
    r->channelCount = 3;
    r->channels[0].enable = 1;
    r->channels[0].tourTime = 55;
    put(r->channels[0].remotes[0].address, "10.1.1.1");
    r->decodeValues[0] = 7;
    r->timeModes[0] = 2;
    r->channels[3].tourTime = 99; // beyond the count: untouched
    DigitalChannels::copyFirstToAll(*r);
    for (int i = 1; i < 3; ++i) {
        QVERIFY(std::memcmp(&r->channels[i], &r->channels[0], sizeof(DigitalChannelEntry)) == 0);
        QCOMPARE(r->decodeValues[i], 7u);
        QCOMPARE(r->timeModes[i], 2);
    }
    QCOMPARE(r->channels[3].tourTime, 99);
}

void TestChannelRules::legacyResultsOrderAndReplace()
{
    QByteArray reply(kLegacySearchBytes, '\0');
    auto *records = reinterpret_cast<SDK_CONFIG_NET_COMMON *>(reply.data());
    records[0].address = ip(10, 0, 0, 5);
    put(records[0].name, "first");
    records[1].address = ip(10, 0, 0, 200);
    records[2].address = ip(10, 0, 0, 5);
    put(records[2].name, "later");
    const auto results = RemoteChannels::legacyResults(reply.constData());
    QCOMPARE(int(results.size()), 2);                                           // the empty records are no camera
    QCOMPARE(RemoteChannels::legacyAt(results, 0)->address, ip(10, 0, 0, 200)); // negative key first
    QCOMPARE(QByteArray(RemoteChannels::legacyAt(results, 1)->name), QByteArray("later"));
    QVERIFY(!RemoteChannels::legacyAt(results, 2));
    QVERIFY(!RemoteChannels::legacyAt(results, -1));
}

void TestChannelRules::listKindChoice_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("nat");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("netConfig");
    QTest::newRow("own") << 0 << false << 0 << 1;
    QTest::newRow("onvif") << 1 << false << 1 << 0;
    QTest::newRow("onvif 128") << 128 << false << 1 << 0;
    QTest::newRow("mac") << 2 << false << 2 << 1;
    QTest::newRow("onvif with nat") << 1 << true << 3 << 0;
    QTest::newRow("other kind") << 7 << true << -1 << -1;
}

void TestChannelRules::listKindChoice()
{
    QFETCH(int, kind);
    QFETCH(bool, nat);
    QFETCH(int, protocol);
    QFETCH(int, netConfig);
    const RemoteChannels::KindChoice c = RemoteChannels::choiceForListKind(kind, nat);
    QCOMPARE(c.protocol, protocol);
    QCOMPARE(c.netConfig, netConfig);
}

void TestChannelRules::searchValues()
{
    DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO cap{};
    QList<int> values;
    for (const auto &item : RemoteChannels::searchProtocols(cap))
        values << RemoteChannels::searchValue(item.second);
    QCOMPARE(values, (QList<int>{129, 65534, 65536}));
    cap.mac = 1;
    cap.nat = 1;
    QCOMPARE(RemoteChannels::searchProtocols(cap).size(), 4);
    QList<int> protocols;
    for (const auto &item : RemoteChannels::entryProtocols(cap))
        protocols << item.second;
    QCOMPARE(protocols, (QList<int>{0, 1, 2, 3}));
}

void TestChannelRules::tcpOnlySeries()
{
    DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO cap{};
    put(cap.identification, "NVR-N16-0401");
    QVERIFY(RemoteChannels::tcpOnly(cap, {"N16", "R04"}));
    QVERIFY(!RemoteChannels::tcpOnly(cap, {"n16", "R04"})); // case matters
    QVERIFY(!RemoteChannels::tcpOnly(cap, {}));
}

void TestChannelRules::entryFromForm()
{
    RemoteChannelEntry e{};
    e.enabled = 1;
    e.deviceType = 3;
    e.stream = 1;
    std::memset(e.reserved348, 0x33, sizeof e.reserved348);
    RemoteChannels::Form f;
    f.name = QStringLiteral("front door");
    f.remoteChannel = QStringLiteral("0");
    f.address = QStringLiteral("192.168.1.10");
    f.port = QStringLiteral("x");
    f.userName = QStringLiteral("admin");
    f.password = QString(70, QLatin1Char('p'));
    f.protocol = 1;
    RemoteChannels::write(e, f);
    QCOMPARE(e.remoteChannel, -1);
    QCOMPARE(e.port, 0);
    QCOMPARE(e.deviceType, 3); // no current item: kept
    QCOMPARE(e.stream, 1);
    QCOMPARE(e.protocol, 1);
    QCOMPARE(e.enabled, uint8_t(1));
    QCOMPARE(int(qstrnlen(e.password, sizeof e.password)), 63);
    QCOMPARE(QByteArray(e.address), QByteArray("192.168.1.10"));
    QCOMPARE(int(e.reserved348[255]), 0x33);
    QCOMPARE(RemoteChannels::newEntryName(0), QStringLiteral("chConfig1"));
}

void TestChannelRules::parseAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    QTest::newRow("plain") << "192.168.1.20"
                           << "192.168.1.20";
    QTest::newRow("modulo 256") << "300.1.1.1"
                                << "44.1.1.1";
    QTest::newRow("empty") << ""
                           << "0.0.0.0";
    QTest::newRow("fewer dots") << "10.1"
                                << "10.1.1.1";
    QTest::newRow("letters") << "a.b.c.d"
                             << "0.0.0.0";
    QTest::newRow("more dots") << "1.2.3.4.5"
                               << "1.2.3.0";
}

void TestChannelRules::parseAddress()
{
    QFETCH(QString, text);
    QFETCH(QString, address);
    QCOMPARE(RemoteChannels::dotted(RemoteNetSet::parseAddress(text)), address);
}

void TestChannelRules::autoAddress_data()
{
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("100") << 100 << "192.168.1.101";
    QTest::newRow("254") << 254 << "192.168.1.255";
    QTest::newRow("255 stays in range") << 255 << "192.168.1.254";
}

void TestChannelRules::autoAddress()
{
    QFETCH(int, last);
    QFETCH(QString, proposed);
    QCOMPARE(RemoteNetSet::autoAddress(ip(192, 168, 1, last)), proposed);
}

void TestChannelRules::ipSetPassword_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("field");
    const QByteArray hikPass = QByteArray("secret").append(18, '\0').toBase64();
    QTest::newRow("encoded") << "Hikvision"
                             << "secret" << hikPass;
    QTest::newRow("lower case name: plain") << "hikvision"
                                            << "secret" << QByteArray("secret").append(26, '\0');
    QTest::newRow("other: plain, 32 bytes without terminator")
        << "cam" << QString(40, QLatin1Char('x')) << QByteArray(32, 'x');
}

void TestChannelRules::ipSetPassword()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QByteArray, field);
    RemoteNetSet::Inputs in;
    put(in.net.name, qPrintable(name));
    in.password = password;
    const SDK_IPSetCfg r = RemoteNetSet::build(in);
    QCOMPARE(QByteArray(r.password, 32), field);
    if (name == QLatin1String("Hikvision"))
        QCOMPARE(QByteArray::fromBase64(QByteArray(r.password, 32)).left(7), QByteArray("secret\0", 7));
}

void TestChannelRules::ipSetRecord()
{
    RemoteNetSet::Inputs in;
    in.channel = 5;
    in.deviceType = 3;
    in.net.address = ip(10, 0, 0, 7);
    in.net.tcpPort = 9000;
    in.net.protocolKind = 1;
    in.userName = QString(32, QLatin1Char('u'));
    SDK_IPSetCfg r = RemoteNetSet::build(in);
    QCOMPARE(r.channel, 5);
    QCOMPARE(r.deviceType, 3);
    QCOMPARE(r.one, 1);
    QCOMPARE(QByteArray(r.userName, 32), QByteArray(32, 'u'));
    QCOMPARE(r.net.address, ip(10, 0, 0, 7));
    // A record not from a search carries the default port words.
    const int32_t defaults[] = {r.net.portWord76,  r.net.tcpPort,      r.net.portWord84, r.net.portWord88,
                                r.net.countWord92, r.net.protocolKind, r.net.word100,    r.net.word104};
    QCOMPARE(QList<int32_t>(std::begin(defaults), std::end(defaults)),
             (QList<int32_t>{80, 34567, 8443, 34562, 10, 0, 0, 0}));
    in.fromSearch = true;
    r = RemoteNetSet::build(in);
    QCOMPARE(r.net.tcpPort, 9000);
    QCOMPARE(r.net.protocolKind, 1);

    NetDevListEntry e{};
    put(e.name, "cam");
    put(e.mac, "00:11:22:33:44:55:66:77:88:99:aa:bb:cc");
    e.address = ip(10, 0, 0, 9);
    e.portWord = 1;
    e.tcpPort = 2;
    e.words244[2] = 5;
    e.protocolKind = 128;
    e.words260[1] = 6;
    e.byte268 = 7;
    const SDK_CONFIG_NET_COMMON n = RemoteChannels::netCommonFromListEntry(e);
    QCOMPARE(n.address, e.address);
    QCOMPARE(n.portWord76, 1);
    QCOMPARE(n.tcpPort, 2);
    QCOMPARE(n.countWord92, 5);
    QCOMPARE(n.protocolKind, 128);
    QCOMPARE(n.word104, 6);
    QCOMPARE(int(n.byte108), 7);
    QCOMPARE(int(qstrnlen(n.mac, sizeof n.mac)), 34);
}

QTEST_GUILESS_MAIN(TestChannelRules)
#include "tst_channelrules.moc"
