// The rules of the network service pages without widgets: how texts, numbers and addresses
// move between record fields and editors, which entries a kind list offers, and which bytes a
// save leaves as the device sent them.

#include <QtTest>
#include <cstring>

#include "NetServiceSeeds.h"
#include "config/network/CloudRecords.h"
#include "config/network/KeyboardPhoneRecords.h"
#include "config/network/MobileNetRecords.h"
#include "config/network/NetRecordText.h"
#include "config/network/PlatformRecords.h"
#include "config/network/ServerEntryRecords.h"
#include "config/network/VpnRecord.h"

namespace {
using NetServiceSeeds::patterned;
using NetServiceSeeds::setName;

// The offsets at which two records differ.
template <class R> QList<int> changed(const R &a, const R &b)
{
    // Compares the raw memory of the two records, padding included, and returns the offsets in
    // rising order. This suits plain records without pointers, where equal bytes mean equal
    // content.
    QList<int> offsets;
    const auto *x = reinterpret_cast<const uint8_t *>(&a);
    const auto *y = reinterpret_cast<const uint8_t *>(&b);
    for (size_t i = 0; i < sizeof(R); ++i)
        if (x[i] != y[i])
            offsets << int(i);
    return offsets;
}

// True when every changed byte lies in [from, to).
bool within(const QList<int> &offsets, int from, int to)
{
    // An empty list passes too, so this shows that nothing outside the range changed, not that
    // something inside it did.
    return std::all_of(offsets.begin(), offsets.end(), [&](int o) { return o >= from && o < to; });
}

} // namespace

// Each case builds its own records in memory, with no device and no page. The cases share no
// state, so their order does not matter.
class TestNetServiceRules : public QObject
{
    Q_OBJECT
private slots:
    void fieldTexts_data();
    void fieldTexts();
    void numbers_data();
    void numbers();
    void addresses_data();
    void addresses();
    void mobileNetwork();
    void mobileMonitorAndCloud();
    void serverEntryLists_data();
    void serverEntryLists();
    void serverEntryWrite();
    void keyboardLists();
    void keyboardWrite();
    void phoneFields();
    void platformForms();
    void vpnModes();
};

// Covers the two ways a text goes into a fixed field. A terminated field of 8 bytes keeps at most
// 7 and always ends in a zero; a filling field uses all 8 and has a zero only when the text is
// shorter.
void TestNetServiceRules::fieldTexts_data()
{
    QTest::addColumn<bool>("filling");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field"); // the 8-byte field written over 'x' bytes
    QTest::addColumn<QString>("readBack");
    // Zeros are added as separate byte arrays, because a QByteArray made from a literal ends at
    // the first zero in it.
    const QByteArray z(1, '\0');
    QTest::newRow("terminated short") << false << "ab" << QByteArray("ab") + QByteArray(6, '\0') << "ab";
    QTest::newRow("terminated cut") << false << "abcdefghij" << QByteArray("abcdefg") + z << "abcdefg";
    // The last character takes two bytes in UTF-8, so the text needs 8 where 7 are free. Half a
    // character would be unreadable, so the whole character is dropped: six letters and two zeros
    // remain.
    QTest::newRow("terminated cut on a character")
        << false << QString::fromUtf8("abcdef\u00e9") << QByteArray("abcdef") + z + z << "abcdef";
    QTest::newRow("filling exact") << true << "abcdefgh" << QByteArray("abcdefgh") << "abcdefgh";
    QTest::newRow("filling cut") << true << "abcdefghij" << QByteArray("abcdefgh") << "abcdefgh";
    QTest::newRow("filling short clears the rest") << true << "a" << QByteArray("a") + QByteArray(7, '\0') << "a";
    // Seven letters and a two-byte character make 9 bytes for 8 places. The cut again falls before
    // the character and leaves seven letters and one zero.
    QTest::newRow("filling cut on a character")
        << true << QString::fromUtf8("abcdefg\u00e9") << QByteArray("abcdefg") + z << "abcdefg";
}

void TestNetServiceRules::fieldTexts()
{
    QFETCH(bool, filling);
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    QFETCH(QString, readBack);
    // The field under test is the middle 8 of 10 bytes, with one guard byte on each side.
    // Prefilling with 'x' shows both a write past either end and old bytes that were not cleared.
    char record[10];
    std::memset(record, 'x', sizeof(record));
    // The setters need the field as an array of 8, whose size is part of its type; a plain char
    // pointer would lose it.
    char(&inner)[8] = *reinterpret_cast<char(*)[8]>(record + 1);
    if (filling)
        NetRecordText::setFilling(inner, text);
    else
        NetRecordText::setTerminated(inner, text);
    QCOMPARE(QByteArray(record + 1, 8), field);
    QCOMPARE(record[0], 'x');
    QCOMPARE(record[9], 'x'); // nothing beyond the field
    // For a full field without a terminator the read has to stop at the field's size. If it went
    // on to the next zero, it would return the guard 'x' as a ninth letter.
    QCOMPARE(NetRecordText::text(inner), readBack);
}

void TestNetServiceRules::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<uint>("unsignedValue");
    QTest::newRow("empty") << "" << 0 << 0u;
    QTest::newRow("letters") << "abc" << 0 << 0u;
    QTest::newRow("port") << "8080" << 8080 << 8080u;
    // The signed reading keeps -5, whereas the unsigned one gives 0 and does not wrap round to a
    // huge value.
    QTest::newRow("negative") << "-5" << -5 << 0u;
    // A text counts as a number only as a whole: "12ab" gives 0, not 12.
    QTest::newRow("mixed") << "12ab" << 0 << 0u;
    // 3000000000 is above the signed limit of 2147483647 and gives 0 there, but it fits into 32
    // unsigned bits.
    QTest::newRow("above 32 bits signed") << "3000000000" << 0 << 3000000000u;
}

void TestNetServiceRules::numbers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(uint, unsignedValue);
    QCOMPARE(NetRecordText::number(text), value);
    QCOMPARE(NetRecordText::unsignedNumber(text), unsignedValue);
}

void TestNetServiceRules::addresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    // The bytes are stored in the order they are read: 192 is c0, 168 is a8, 1 is 01 and 20 is 14.
    QTest::newRow("address") << "192.168.1.20" << QByteArray("\xc0\xa8\x01\x14", 4) << true;
    // Three dots are what an address editor gives when all its octets are empty. It is no valid
    // address, and neither are the partly filled one and the one with 256 below.
    QTest::newRow("empty editor") << "..." << QByteArray(4, '\0') << false;
    QTest::newRow("incomplete") << "192.168.." << QByteArray(4, '\0') << false;
    QTest::newRow("octet too large") << "10.0.0.256" << QByteArray(4, '\0') << false;
    QTest::newRow("empty text") << "" << QByteArray(4, '\0') << false;
}

void TestNetServiceRules::addresses()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    uint8_t field[4] = {9, 9, 9, 9};
    QCOMPARE(NetRecordText::setIpv4(field, text), valid);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(field), 4), bytes);
    if (valid)
        QCOMPARE(NetRecordText::ipv4(field), text);
}

void TestNetServiceRules::mobileNetwork()
{
    NET_3G_CONFIG_INFO r = patterned<NET_3G_CONFIG_INFO>();
    r.enable = 1;
    r.type = 3;
    setName(r.accessPoint, "cmnet");
    setName(r.password, "secret");
    const uint8_t address[4] = {10, 1, 2, 3};
    std::memcpy(r.address, address, 4);
    MobileNet::Form f = MobileNet::read(r);
    // The form holds the type as a position in typeTexts(), not as a text, so the same list has to
    // serve the reading and the display.
    QCOMPARE(MobileNet::typeTexts().value(f.type), QStringLiteral("CDMA1X"));
    QCOMPARE(f.accessPoint, QStringLiteral("cmnet"));
    QCOMPARE(f.password, QStringLiteral("secret"));
    QCOMPARE(f.address, QStringLiteral("10.1.2.3"));

    // Written back unchanged, only the text tails behind the terminators are cleared.
    NET_3G_CONFIG_INFO same = r;
    MobileNet::write(same, f);
    // Bytes 8 to 263 hold the texts. Enable and type lie before them and the address at 264
    // behind, so all of these must come back exactly as they were read.
    QVERIFY(within(changed(r, same), 8, 264));
    QCOMPARE(std::memcmp(same.reserved268, r.reserved268, sizeof(r.reserved268)), 0);

    // An unknown type shows no item and is kept by a save.
    r.type = 9;
    f = MobileNet::read(r);
    // A position of -1 stands for no choice. The write must skip the type then, or the device's 9
    // would be lost to a user who changed something else.
    QCOMPARE(f.type, -1);
    MobileNet::write(r, f);
    QCOMPARE(r.type, 9);
    f.type = 5;
    f.enabled = false;
    MobileNet::write(r, f);
    QCOMPARE(r.type, 5);
    QCOMPARE(r.enable, uint8_t(0));
}

void TestNetServiceRules::mobileMonitorAndCloud()
{
    NET_MOBILE_CONFIG_INFO m = patterned<NET_MOBILE_CONFIG_INFO>();
    m.port = 34599;
    const NET_MOBILE_CONFIG_INFO before = m;
    MobileMonitor::Form f = MobileMonitor::read(m);
    QCOMPARE(f.port, QStringLiteral("34599"));
    f.port.clear();
    f.enabled = true;
    MobileMonitor::write(m, f);
    QCOMPARE(m.port, 0);
    QCOMPARE(m.enable, uint8_t(1));
    // The reserved bytes are not part of the form, so write() must leave them alone in the record
    // it is given. A write that built a fresh record would fail here.
    QCOMPARE(std::memcmp(m.reserved1, before.reserved1, sizeof m.reserved1), 0);
    QCOMPARE(std::memcmp(m.reserved76, before.reserved76, sizeof m.reserved76), 0);

    NET_TERNCLOUD_CONFIG_INFO c = patterned<NET_TERNCLOUD_CONFIG_INFO>();
    c.enable = 1;
    c.mtu = 1400;
    TernCloud::Form cf = TernCloud::read(c);
    QVERIFY(cf.enabled);
    QCOMPARE(cf.mtu, QStringLiteral("1400"));
    // The field is unsigned, but the form shows it as a signed number: all bits set reads as -1,
    // not as 4294967295.
    c.mtu = 0xFFFFFFFFu;
    QCOMPARE(TernCloud::read(c).mtu, QStringLiteral("-1"));
    const NET_TERNCLOUD_CONFIG_INFO cloudBefore = c;
    // The form still comes from the first read, with the box checked, so clearing the MTU is the
    // only difference. All four bytes go from ff to 00, offsets 4 to 7, inside the range checked
    // below.
    cf.mtu.clear();
    TernCloud::write(c, cf);
    QCOMPARE(c.mtu, 0u);
    QVERIFY(within(changed(cloudBefore, c), 4, 8));

    NET_TUTK_CONFIG_INFO t{};
    // Any non-zero value reads as enabled, a negative one too. The write stores a plain 1, so the
    // original -7 is not kept.
    t.enable = -7;
    setName(t.uid, "UID-0001");
    const Tutk::Form tf = Tutk::read(t);
    QVERIFY(tf.enabled);
    QCOMPARE(tf.uid, QStringLiteral("UID-0001"));
    Tutk::write(t, tf);
    QCOMPARE(t.enable, 1);
}

// Each offered item carries the number of its entry in the record, which differs from its place in
// the list as soon as an earlier entry is left out. In the first row the second item belongs to
// entry 2.
void TestNetServiceRules::serverEntryLists_data()
{
    QTest::addColumn<bool>("yelt");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("entries");
    QTest::newRow("alarm centre, two offered") << false << QStringList{"GENERAL", "NONE", "XML", "NONE", "NONE"}
                                               << QStringList{"GENERAL", "XML"} << QList<int>{0, 2};
    QTest::newRow("alarm centre, none offered")
        << false << QStringList{"NONE", "NONE", "NONE", "NONE", "NONE"} << QStringList{} << QList<int>{};
    // The alarm centre leaves out just the exact text "NONE"; "None" is offered like any other
    // name. The registration record uses "None" for the same purpose.
    QTest::newRow("alarm centre, case matters")
        << false << QStringList{"None", "NONE", "NONE", "NONE", "NONE"} << QStringList{"None"} << QList<int>{0};
    // An empty name does not mark an unused entry: a record full of zeros offers five items with
    // empty texts.
    QTest::newRow("alarm centre, empty record")
        << false << QStringList{"", "", "", "", ""} << QStringList{"", "", "", "", ""} << QList<int>{0, 1, 2, 3, 4};
    // The kind in entry 1 is shown under another text than the one stored. Code that needs the
    // entry must go by its number, as the shown text cannot be looked up in the record.
    QTest::newRow("registration, renamed kind") << true << QStringList{"None", "NanRui", "None", "None", "Vendor"}
                                                << QStringList{"IPServer", "Vendor"} << QList<int>{1, 4};
    QTest::newRow("registration, none offered")
        << true << QStringList{"None", "None", "None", "None", "None"} << QStringList{} << QList<int>{};
}

void TestNetServiceRules::serverEntryLists()
{
    QFETCH(bool, yelt);
    QFETCH(QStringList, names);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, entries);
    QList<ServerEntries::Item> items;
    if (yelt) {
        NET_YELT_CONFIG_INFO r{};
        for (int i = 0; i < 5; ++i)
            setName(r.entries[i].kind, names[i].toLatin1().constData());
        items = Yelt::items(r);
    } else {
        NET_ALARM_CENTER_CONFIG_INFO r{};
        for (int i = 0; i < 5; ++i)
            setName(r.entries[i].protocol, names[i].toLatin1().constData());
        items = AlarmCenter::items(r);
    }
    QStringList gotTexts;
    QList<int> gotEntries;
    // The comma joins both appends into one statement, so both run for each item although the loop
    // has no braces.
    for (const ServerEntries::Item &item : items)
        gotTexts << item.text, gotEntries << item.entry;
    QCOMPARE(gotTexts, texts);
    QCOMPARE(gotEntries, entries);
}

// A write gets one entry and must stay inside it. The entries lie back to back, so a text that ran
// too far would damage the next server's settings.
void TestNetServiceRules::serverEntryWrite()
{
    NET_ALARM_CENTER_CONFIG_INFO a = patterned<NET_ALARM_CENTER_CONFIG_INFO>();
    setName(a.entries[2].protocol, "XML");
    const NET_ALARM_CENTER_CONFIG_INFO alarmBefore = a;
    AlarmCenter::Form f = AlarmCenter::read(a.entries[2]);
    f.address = QStringLiteral("10.0.0.9");
    f.port = QStringLiteral("x");
    f.enabled = true;
    f.alarmReport = true;
    AlarmCenter::write(a.entries[2], f);
    // Entry 2 covers the bytes from 552 up to, but not including, 828.
    QVERIFY(within(changed(alarmBefore, a), 2 * 276, 3 * 276)); // the other entries as they were
    QCOMPARE(AlarmCenter::read(a.entries[2]).address, QStringLiteral("10.0.0.9"));
    QCOMPARE(a.entries[2].serverPort, 0);
    // The protocol name identifies the entry and is not written back from the form, so all 67
    // bytes stay, those behind the terminator included.
    QCOMPARE(std::memcmp(a.entries[2].protocol, alarmBefore.entries[2].protocol, 67), 0);
    QCOMPARE(std::memcmp(a.entries[2].reserved140, alarmBefore.entries[2].reserved140, 132), 0);

    NET_YELT_CONFIG_INFO y = patterned<NET_YELT_CONFIG_INFO>();
    const NET_YELT_CONFIG_INFO yeltBefore = y;
    Yelt::Form yf;
    yf.enabled = true;
    yf.address = QStringLiteral("1.2.3.4");
    yf.port = QStringLiteral("7000");
    yf.updateInterval = QStringLiteral("30");
    yf.userName = QString(80, QLatin1Char('u')); // longer than the field
    yf.password = QStringLiteral("pw");
    Yelt::write(y.entries[4], yf);
    // Entry 4 covers 1376 up to 1720 and is the last one, so this also catches a write past the
    // end of the entries.
    QVERIFY(within(changed(yeltBefore, y), 4 * 344, 5 * 344));
    QCOMPARE(std::memcmp(y.entries[4].reserved72, yeltBefore.entries[4].reserved72, 64), 0);
    const Yelt::Form back = Yelt::read(y.entries[4]);
    // Of the 80 letters 63 are kept, as the last of the field's 64 bytes is needed for the
    // terminator.
    QCOMPARE(back.userName, QString(63, QLatin1Char('u')));
    QCOMPARE(back.password, QStringLiteral("pw"));
    QCOMPARE(back.updateInterval, QStringLiteral("30"));
    QCOMPARE(back.port, QStringLiteral("7000"));
}

void TestNetServiceRules::keyboardLists()
{
    NET_KEYBOARD_CONFIG_INFO r{};
    r.transferCount = 2;
    setName(r.transferNames[0], "TCP");
    setName(r.transferNames[1], "UDP");
    // The third slot holds a name, but the count says 2. The count decides what is offered, not
    // the content of the slots.
    setName(r.transferNames[2], "not offered");
    r.keyboardCount = 3;
    setName(r.keyboardNames[0], "A");
    setName(r.keyboardNames[1], "B");
    setName(r.keyboardNames[2], "C");
    setName(r.transferProtocol, "UDP");
    setName(r.keyboardProtocol, "Z");
    Keyboard::Form f = Keyboard::read(r);
    // The list is wrapped in parentheses because the commas between its braces would otherwise
    // split the macro's arguments.
    QCOMPARE(f.transferNames, (QStringList{"TCP", "UDP"}));
    QCOMPARE(f.transfer, 1);
    QCOMPARE(f.keyboardNames, (QStringList{"A", "B", "C"}));
    QCOMPARE(f.keyboard, -1); // in use but not offered

    // The counts come from the device and cannot be relied on. 1000 is limited to the 32 slots
    // there are, and -4 gives an empty list. The slots counted in are all listed, even those with
    // an empty name.
    r.transferCount = 1000; // never read beyond the 32 slots
    r.keyboardCount = -4;
    f = Keyboard::read(r);
    QCOMPARE(f.transferNames.size(), 32);
    QVERIFY(f.keyboardNames.isEmpty());
}

void TestNetServiceRules::keyboardWrite()
{
    NET_KEYBOARD_CONFIG_INFO r = patterned<NET_KEYBOARD_CONFIG_INFO>();
    r.transferCount = 3;
    setName(r.transferNames[0], "TCP");
    setName(r.transferNames[1], "a long protocol");
    setName(r.transferNames[2], "UDP");
    r.keyboardCount = 1;
    setName(r.keyboardNames[0], "PELCO");
    setName(r.keyboardProtocol, "PELCO");
    const NET_KEYBOARD_CONFIG_INFO before = r;
    Keyboard::Form f = Keyboard::read(r);
    f.port = QStringLiteral("9000");
    f.address = QStringLiteral("12");
    f.transfer = 1;  // does not fit its 7-byte field: kept as it was
    f.keyboard = -1; // no choice: an empty name
    Keyboard::write(r, f);
    // The fields that a save sets lie in the first 48 bytes. The counts and the tables of offered
    // names belong to the device and have to go back unchanged.
    QVERIFY(within(changed(before, r), 0, 48));
    QCOMPARE(std::memcmp(r.transferProtocol, before.transferProtocol, 7), 0);
    QCOMPARE(r.keyboardProtocol[0], '\0');
    QCOMPARE(r.port, 9000);
    QCOMPARE(r.keyboardAddress, 12);
    // The same write with a name that fits: "UDP" takes 3 of the 7 bytes and replaces the old
    // protocol. So the refusal above was due to the length and not to the choice.
    f.transfer = 2;
    Keyboard::write(r, f);
    QCOMPARE(NetRecordText::text(r.transferProtocol), QStringLiteral("UDP"));
}

void TestNetServiceRules::phoneFields()
{
    NET_PHONE_CONFIG_INFO p = patterned<NET_PHONE_CONFIG_INFO>();
    const NET_PHONE_CONFIG_INFO before = p;
    Phone::Form f = Phone::read(p);
    f.numbers[0] = QStringLiteral("1234567890123456"); // fills its field without a terminator
    f.numbers[1] = QStringLiteral("5");
    f.numbers[2] = Phone::read(before).numbers[2];
    f.sendTimes = QStringLiteral("-5");
    Phone::write(p, f);
    QCOMPARE(QByteArray(p.phoneNumbers[0], 16), QByteArray("1234567890123456"));
    // The next number starts directly behind this one, so a read that looked for a terminator
    // would return the 16 digits followed by the "5".
    QCOMPARE(Phone::read(p).numbers[0], QStringLiteral("1234567890123456"));
    QCOMPARE(Phone::read(p).numbers[1], QStringLiteral("5"));
    QCOMPARE(p.sendTimes, -5);
    QCOMPARE(std::memcmp(p.reserved49, before.reserved49, 3), 0);

    NET_PHONE_MMS_CONFIG_INFO m = patterned<NET_PHONE_MMS_CONFIG_INFO>();
    m.gatewayPort = 80;
    m.mmscPort = 81;
    // One form type serves both phone records, and the type of the record picks the matching read
    // and write.
    Phone::Form mf = Phone::read(m);
    mf.gatewayDomain = QString(60, QLatin1Char('g'));
    mf.mmscDomain = QString(60, QLatin1Char('m'));
    mf.gatewayPort = QStringLiteral("80");
    mf.mmscPort = QStringLiteral("81");
    Phone::write(m, mf);
    QCOMPARE(m.gatewayPort, 80); // a long domain never reaches the port behind it
    QCOMPARE(m.mmscPort, 81);
    // The two domains have different limits: of 60 letters the gateway keeps 43 and the other one
    // 40.
    QCOMPARE(Phone::read(m).gatewayDomain, QString(43, QLatin1Char('g')));
    QCOMPARE(Phone::read(m).mmscDomain, QString(40, QLatin1Char('m')));
}

void TestNetServiceRules::platformForms()
{
    NET_DAS_CONFIG_INFO d{};
    setName(d.serialNumber, "SERIAL-LONG-0001");
    Das::Form df = Das::read(d);
    df.serialNumber = QStringLiteral("S1");
    df.userName = QString(64, QLatin1Char('n'));
    df.port = QStringLiteral("no");
    Das::write(d, df);
    // Compares the full 64 bytes, not just the text. Reading the text alone would stop at the
    // first zero and miss remains of the longer serial number.
    QCOMPARE(QByteArray(d.serialNumber, 64), QByteArray("S1") + QByteArray(62, '\0')); // no trace of the old one
    // The user name may use its whole field: 64 letters are stored without a terminator.
    QCOMPARE(QByteArray(d.userName, 64), QByteArray(64, 'n'));
    QCOMPARE(d.serverPort, 0u);

    NET_LOCAL_SDK_PLATFORM_CONFIG_INFO l = patterned<NET_LOCAL_SDK_PLATFORM_CONFIG_INFO>();
    const uint8_t address[4] = {172, 16, 5, 9};
    std::memcpy(l.address, address, 4);
    l.isp = 3;
    l.enable = 1;
    LocalPlatform::Form lf = LocalPlatform::read(l);
    QCOMPARE(lf.address, QStringLiteral("172.16.5.9"));
    QCOMPARE(LocalPlatform::operatorTexts().value(lf.isp), QStringLiteral("ISP_CNC"));
    lf.netService = QStringLiteral("svc");
    LocalPlatform::write(l, lf);
    QCOMPARE(std::memcmp(l.address, address, 4), 0);
    QCOMPARE(NetRecordText::text(l.netService), QStringLiteral("svc"));
    l.isp = 17;
    lf = LocalPlatform::read(l);
    QCOMPARE(lf.isp, -1);
    lf.address = QStringLiteral("not an address");
    LocalPlatform::write(l, lf);
    // The two unusable inputs end differently: an operator without a choice keeps the 17 in the
    // record, while an address that cannot be read is replaced by 0.0.0.0.
    QCOMPARE(l.isp, 17); // no item chosen: the device's value stays
    QCOMPARE(NetRecordText::ipv4(l.address), QStringLiteral("0.0.0.0"));

    NET_DOMAIN_SERVER_CONFIG_INFO s = patterned<NET_DOMAIN_SERVER_CONFIG_INFO>();
    const NET_DOMAIN_SERVER_CONFIG_INFO domainBefore = s;
    DomainServer::Form sf = DomainServer::read(s);
    sf.port = QStringLiteral("abc");
    sf.serverName = QString(100, QLatin1Char('s'));
    DomainServer::write(s, sf);
    QCOMPARE(s.serverPort, 0);
    // This field keeps a terminator, so 63 of the 100 letters remain. The reserved bytes in front
    // and behind must not be touched by the cut text.
    QCOMPARE(DomainServer::read(s).serverName, QString(63, QLatin1Char('s')));
    QCOMPARE(std::memcmp(s.reserved1, domainBefore.reserved1, 7), 0);
    QCOMPARE(std::memcmp(s.reserved204, domainBefore.reserved204, 24), 0);

    NET_VOSSEK_CONFIG_INFO v{};
    Vossek::Form vf;
    vf.mainAddress = QString(64, QLatin1Char('a'));
    vf.extraAddress = QString(64, QLatin1Char('e'));
    vf.mainPort = QStringLiteral("9");
    vf.extraPort = QStringLiteral("x");
    Vossek::write(v, vf);
    // The main address comes back with all 64 letters, whereas the extra address loses one to its
    // terminator. The two fields need different setters, so they cannot share one without changing
    // what is stored.
    QCOMPARE(Vossek::read(v).mainAddress, vf.mainAddress);
    QCOMPARE(Vossek::read(v).extraAddress, QString(63, QLatin1Char('e')));
    QCOMPARE(v.mainPort, 9);
    QCOMPARE(v.extraPort, 0);
}

void TestNetServiceRules::vpnModes()
{
    NET_VPN_CONFIG_INFO r = patterned<NET_VPN_CONFIG_INFO>();
    r.serverNameMode = 0;
    const uint8_t shown[4] = {10, 0, 0, 1};
    std::memcpy(r.address, shown, 4);
    Vpn::Form f = Vpn::read(r);
    QVERIFY(!f.serverNameMode);
    // The record does hold bytes in its name and port fields, but in address mode the form leaves
    // both empty. Writing such a form must therefore skip these two fields, or the blanks would
    // wipe the device's values.
    QVERIFY(f.serverName.isEmpty() && f.port.isEmpty());
    QCOMPARE(f.address, QStringLiteral("10.0.0.1"));
    NET_VPN_CONFIG_INFO before = r;
    f.serverAddress = QStringLiteral("192.168.1.20");
    f.userName = QString(64, QLatin1Char('u'));
    f.address = QStringLiteral("1.1.1.1"); // display only
    Vpn::write(r, f);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.serverAddress), 4), QByteArray("\xc0\xa8\x01\x14", 4));
    QCOMPARE(QByteArray(r.userName, 64), QByteArray(64, 'u'));
    QCOMPARE(std::memcmp(r.address, shown, 4), 0);
    QCOMPARE(std::memcmp(r.serverName, before.serverName, 64), 0); // IP mode leaves name and port
    QCOMPARE(r.serverPort, before.serverPort);
    f.serverAddress.clear();
    Vpn::write(r, f);
    QCOMPARE(NetRecordText::ipv4(r.serverAddress), QStringLiteral("0.0.0.0"));

    // The value 2 selects name mode as well. The write leaves the mode byte as it is, so it must
    // not turn into 1.
    r.serverNameMode = 2;
    // Taken again because the writes above have altered the record; the later comparison needs the
    // state just before the write in name mode.
    before = r;
    f = Vpn::read(r);
    QVERIFY(f.serverNameMode);
    f.serverName = QStringLiteral("vpn.example");
    f.port = QStringLiteral("1194");
    f.serverAddress = QStringLiteral("9.9.9.9");
    Vpn::write(r, f);
    QCOMPARE(Vpn::read(r).serverName, QStringLiteral("vpn.example"));
    QCOMPARE(r.serverPort, 1194);
    QCOMPARE(std::memcmp(r.serverAddress, before.serverAddress, 4), 0); // name mode leaves the address
    QCOMPARE(r.serverNameMode, uint8_t(2));
}

// Runs the slots without creating an application object, which is enough as these rules use
// neither widgets nor an event loop. A case that needs one of them belongs in the page test.
QTEST_APPLESS_MAIN(TestNetServiceRules)
#include "tst_netservicerules.moc"
