// The network service pages against an emulated device, through the one page harness. Each
// row seeds the device's record, shows the page, checks what it shows, edits, applies and
// checks that the device's record changed in the edited fields only. Further cases: the kind
// lists of the alarm centre and registration pages, the enable boxes, the two forms of the VPN
// page, the push-message clear and reads that failed.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cstring>
#include <functional>
#include <memory>

#include "ConfigPageHarness.h"
#include "NetServiceSeeds.h"
#include "config/network/CNet3GConfig.h"
#include "config/network/CNetAlarmCenterConfig.h"
#include "config/network/CNetDASConfig.h"
#include "config/network/CNetDHCPConfig.h"
#include "config/network/CNetDomainServerSetConfig.h"
#include "config/network/CNetKeyBoardConfig.h"
#include "config/network/CNetLocalSDKPlatformConfig.h"
#include "config/network/CNetMobileConfig.h"
#include "config/network/CNetMultiCast.h"
#include "config/network/CNetPMSConfig.h"
#include "config/network/CNetPhoneConfig.h"
#include "config/network/CNetPhoneMultiMediaMsgConfig.h"
#include "config/network/CNetSPVMNConfig.h"
#include "config/network/CNetTernCloudConfig.h"
#include "config/network/CNetTutkConfig.h"
#include "config/network/CNetVPNConfig.h"
#include "config/network/CNetVossekConfig.h"
#include "config/network/CNetYeltConfig.h"
#include "config/network/CNetworkConfig.h"
#include "pagekit/FormParts.h"
#include "widgets/CMyIpAddrEdit.h"
#include "widgets/CMyIpPartLineEdit.h"

using Fields = QList<QPair<int, int>>;
using Make = std::function<CConfigPageBase *()>;
using Values = QList<QPair<QString, QString>>; // widget name, value
// QTest::addColumn and QFETCH carry a column's value through Qt's meta-type system, so each column
// type that Qt does not know by itself is declared here. The aliases are needed as well: the comma
// inside QPair<int, int> would split the macro's argument in two.
Q_DECLARE_METATYPE(Fields)
Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(Values)

namespace {
using namespace NetServiceSeeds;

// A row stores this factory and not a page, because the data function runs before the rows do and
// each row must open a page of its own. The page comes back without a parent, so the caller owns
// it; open() puts it straight into a unique_ptr.
template <class P> Make make()
{
    return [] { return new P; };
}

QWidget *part(QWidget *page, const QString &name)
{
    // The Latin-1 buffer is a temporary that lives until the end of this statement, which is long
    // enough for the search. The result is a plain QWidget; callers find out its kind with
    // qobject_cast.
    return FormParts::find<QWidget>(page, name.toLatin1().constData());
}

// What a widget of a page shows, in one text: a box "1" or "0", a list its current text.
QString shown(QWidget *page, const QString &name)
{
    // qobject_cast of a null pointer gives null, so a missing widget fails all four casts, just
    // like a widget of a kind not handled here. Both end at the last return, and the comparison in
    // the test then fails with the widget's name in the message.
    QWidget *w = part(page, name);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *b = qobject_cast<QCheckBox *>(w))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // A list without a current item gives an empty text. The rows with an unknown type or a
    // protocol that is not offered rely on this when they expect "".
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *a = qobject_cast<CMyIpAddrEdit *>(w))
        return a->text();
    return QStringLiteral("<no %1>").arg(name);
}

// Whether the operator can use a widget (an address editor by its octets).
bool usable(QWidget *page, const QString &name)
{
    QWidget *w = part(page, name);
    // Both the editor and its first octet must be enabled, since the octets are child widgets that
    // can be disabled on their own. Only octet 0 is looked at and stands for the other three.
    if (auto *a = qobject_cast<CMyIpAddrEdit *>(w))
        return a->isEnabled() && a->octet(0)->isEnabled();
    // A missing widget counts as unusable. In enableBoxes a misspelt name therefore passes the
    // round with the box off and is caught in the round with the box on.
    return w && w->isEnabled();
}

// Sets a value by program, not by key presses. QLineEdit::setText does not ask a validator, so
// rows can put "x" into a port editor. For a list, findText gives -1 when the text is not offered,
// which leaves the list without a current item. QFAIL returns from this helper only: the failure
// is recorded, but the calling test runs on.
void edit(QWidget *page, const QString &name, const QString &value)
{
    QWidget *w = part(page, name);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(value);
    else if (auto *b = qobject_cast<QCheckBox *>(w))
        b->setChecked(value == QLatin1String("1"));
    else if (auto *c = qobject_cast<QComboBox *>(w))
        c->setCurrentIndex(c->findText(value));
    else if (auto *a = qobject_cast<CMyIpAddrEdit *>(w))
        a->setText(value);
    else
        QFAIL(qPrintable(QStringLiteral("no widget %1").arg(name)));
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot once per row
// of the matching _data slot. All cases share one harness and so one emulated device, whose
// records outlast a case. Cases that check a record therefore seed it first and do not rely on
// what an earlier case left behind.
class TestNetServicePages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void flatPages_data();
    void flatPages();
    void enableBoxes_data();
    void enableBoxes();
    void alarmCenterTypes();
    void registrationKinds();
    void vpnForms();
    void pushMessageClear();
    void failedReadSavesNothing_data();
    void failedReadSavesNothing();
    void networkTabs();
    void formsWithoutRecord_data();
    void formsWithoutRecord();

private:
    // Shows a page (its own window, bound to the frame like every page) and waits for its record.
    std::unique_ptr<CConfigPageBase> open(const Make &makePage);
    // Applies a page and waits for the save result.
    bool apply(CConfigPageBase *page);

    // Started in initTestCase and used by the cases for seeding, reading back and waiting. As a
    // member it is destroyed with the test object, after cleanupTestCase has run.
    ConfigPageHarness h;
};

void TestNetServicePages::initTestCase()
{
    QVERIFY(h.start());
}

void TestNetServicePages::cleanupTestCase()
{
    // The manager singleton is released while the device kit still runs, so nothing it does on its
    // way out meets a stopped kit. Keep this order.
    CFuncWidgetManager::UnInstance();
    DeviceTestKit::stop();
}

// Hands the page to the caller, or an empty pointer when the record did not arrive in time; in
// that case the page is already destroyed. Callers must check the result before they use it.
std::unique_ptr<CConfigPageBase> TestNetServicePages::open(const Make &makePage)
{
    std::unique_ptr<CConfigPageBase> page(makePage());
    page->resize(760, 560);
    // The page has to be really shown, not just built: showing it starts the read, and isVisible()
    // of a child, which several cases check, is true only while its parents are visible too.
    page->show();
    // An enabled page is taken as the sign that its record has arrived. qWaitFor tests the
    // condition before it processes events, so this works only if show() leaves the page disabled
    // while the read is pending. The 30 seconds are a limit, not a delay; the wait ends as soon as
    // the condition holds.
    if (!QTest::qWaitFor([&] { return page->isEnabled(); }, 30000))
        return {};
    return page;
}

bool TestNetServicePages::apply(CConfigPageBase *page)
{
    // Calls the page's save slot directly in place of a click, then lets the harness wait. Without
    // the wait a following h.read could still see the old record.
    page->onSaveConfig();
    return h.settled();
}

void TestNetServicePages::flatPages_data()
{
    QTest::addColumn<Make>("makePage");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("seed");
    QTest::addColumn<Values>("shows");
    QTest::addColumn<Values>("edits");
    // Pairs of offset and length, in bytes, of the parts of the record that a save may alter. A
    // range spans the whole field, even when the new value differs from the old one in a single
    // byte.
    QTest::addColumn<Fields>("changed");

    QTest::newRow("mobile network") << make<CNet3GConfig>() << int(DeviceConfig_MobileDialUp) << bytes(mobileNet())
                                    << Values{{"checkBoxEnableWireless", "1"},
                                              {"comboBoxWirelessType", "CDMA1X"},
                                              {"lineEditWirelessAP", "cmnet"},
                                              {"lineEditPassWord", "pw"},
                                              {"lineEditIPAddress", "10.1.2.3"}}
                                    << Values{{"lineEditWirelessDialNum", "*98#"}, {"lineEditIPAddress", "10.1.2.4"}}
                                    << Fields{{72, 64}, {264, 4}};
    // Type 9 has no entry in the list, so the list shows nothing. The save must still send 9 back:
    // only the user name at 136 may differ.
    auto unknownType = mobileNet();
    unknownType.type = 9;
    QTest::newRow("mobile network, unknown type kept")
        << make<CNet3GConfig>() << int(DeviceConfig_MobileDialUp) << bytes(unknownType)
        << Values{{"comboBoxWirelessType", ""}} << Values{{"lineEditUserName", "other"}} << Fields{{136, 64}};

    // An emptied port is saved as 0, so 34599 becomes four zero bytes at 72, while the editor
    // stays empty.
    QTest::newRow("mobile monitor, empty port")
        << make<CNetMobileConfig>() << int(DeviceConfig_MobileMonitor) << bytes(mobileMonitor())
        << Values{{"checkBoxEnableMobile", "1"}, {"lineEditHostPort", "34599"}} << Values{{"lineEditHostPort", ""}}
        << Fields{{72, 4}};

    QTest::newRow("cloud") << make<CNetTernCloudConfig>() << int(DeviceConfig_CloudService) << bytes(cloud())
                           << Values{{"checkBoxEnabe", "1"}, {"lineEditMTU", "1400"}}
                           << Values{{"checkBoxEnabe", "0"}, {"lineEditMTU", "1500"}} << Fields{{0, 1}, {4, 4}};

    // No edits and no permitted ranges: opening and saving must reproduce the record byte for
    // byte. The enable value in the seed must be 0 or 1 for that, as the write turns other
    // non-zero values into 1.
    QTest::newRow("p2p identifier, saved as shown")
        << make<CNetTutkConfig>() << int(DeviceConfig_PeerToPeer) << bytes(tutk())
        << Values{{"lineEditTUTKUUID", "UID-0001"}} << Values{} << Fields{};

    // "S1" replaces the longer "SERIAL-0001", and the whole 64-byte field may change because the
    // rest of the old text is cleared. The port text "x" is no number and is saved as 0.
    QTest::newRow("das") << make<CNetDASConfig>() << int(DeviceConfig_AutoRegistration) << bytes(das())
                         << Values{{"lineEditSerialNO", "SERIAL-0001"},
                                   {"lineEditServerPort", "5000"},
                                   {"lineEditPassword", "daspass"}}
                         << Values{{"lineEditSerialNO", "S1"}, {"lineEditServerPort", "x"}}
                         << Fields{{200, 64}, {68, 4}};

    // The edit of lineEdit_3 has no range in the last column, so the row fails if that text ever
    // reaches the record. "abc" in the port editor is saved as 0 at 72.
    QTest::newRow("domain server, heart not saved")
        << make<CNetDomainServerSetConfig>() << int(DeviceConfig_DomainServer) << bytes(domainServer())
        << Values{{"lineEditServerName", "domain.example"}, {"lineEditHostPort", "6000"}}
        << Values{{"lineEdit_3", "99"}, {"lineEditHostPort", "abc"}} << Fields{{72, 4}};

    QTest::newRow("vossek") << make<CNetVossekConfig>() << int(DeviceConfig_SurveillancePlatform) << bytes(vossek())
                            << Values{{"lineEditMainAddress", "main.example"}, {"lineEditExtraPort", "7200"}}
                            << Values{{"lineEditExtraAddress", "backup.example"}} << Fields{{72, 64}};

    QTest::newRow("keyboard") << make<CNetKeyBoardConfig>() << int(DeviceConfig_NetworkKeyboard) << bytes(keyboard())
                              << Values{{"comboBoxTransferPro", "UDP"},
                                        {"comboBoxProtocol", "B"},
                                        {"lineEditHostPort", "9000"},
                                        {"lineEditAddress", "3"}}
                              << Values{{"comboBoxProtocol", "C"}, {"lineEditHostPort", "9001"}}
                              << Fields{{12, 32}, {8, 4}};
    // Here a save without any edit does change the record. "Z" is not among the offered names, the
    // list has no current item, and an empty name is written: byte 12 goes from 'Z' to 0. The
    // mobile network's unknown type behaves the other way and is kept.
    auto notOffered = keyboard();
    setName(notOffered.keyboardProtocol, "Z");
    QTest::newRow("keyboard, protocol not offered")
        << make<CNetKeyBoardConfig>() << int(DeviceConfig_NetworkKeyboard) << bytes(notOffered)
        << Values{{"comboBoxProtocol", ""}} << Values{} << Fields{{12, 1}};

    QTest::newRow("platform access") << make<CNetLocalSDKPlatformConfig>() << int(DeviceConfig_PlatformAccess)
                                     << bytes(platform())
                                     << Values{{"comboBoxNetISP", "ISP_CNC"},
                                               {"lineEditIPAddress", "172.16.5.9"},
                                               {"lineEditNetService", "svc"}}
                                     << Values{{"lineEditNetService", "svc2"}, {"lineEditIPAddress", "172.16.5.10"}}
                                     << Fields{{8, 32}, {136, 4}};

    // The number has 16 digits and fills its field, bytes 1 to 16, with no room for a terminator.
    // The send count at 52 is signed, so "-5" is stored as -5 and not as 0.
    QTest::newRow("alarm phone") << make<CNetPhoneConfig>() << int(DeviceConfig_AlarmPhone) << bytes(phone())
                                 << Values{{"lineEditPhoneNum2", "120"}, {"lineEditSendTimes", "2"}}
                                 << Values{{"lineEditPhoneNum1", "1234567890123456"}, {"lineEditSendTimes", "-5"}}
                                 << Fields{{1, 16}, {52, 4}};

    // Of the 60 letters 43 are stored, so the change ends before byte 92. The form still shows all
    // 60 afterwards, which the last loop of flatPages checks.
    QTest::newRow("mms, long domain") << make<CNetPhoneMultiMediaMsgConfig>() << int(DeviceConfig_MultimediaMessage)
                                      << bytes(mms())
                                      << Values{{"lineEditGateWayDomain", "gw.example"}, {"lineEditMmscPort", "81"}}
                                      << Values{{"lineEditGateWayDomain", QString(60, QLatin1Char('g'))}}
                                      << Fields{{49, 43}};

    // In address mode only the server address at 8 is saved. The edit of lineEditIPAddress must
    // have no effect, since that editor just displays what the device reported.
    QTest::newRow("vpn by address") << make<CNetVPNConfig>() << int(DeviceConfig_Vpn) << bytes(vpn(0))
                                    << Values{{"lineEditHostIP", "10.9.8.7"},
                                              {"lineEditIPAddress", "10.0.0.1"},
                                              {"lineEditUserName", "vpnuser"}}
                                    << Values{{"lineEditHostIP", "192.168.1.20"}, {"lineEditIPAddress", "1.1.1.1"}}
                                    << Fields{{8, 4}};
    // In name mode the server name at 144 is saved, and the text put into the hidden address
    // editor must not reach the record.
    QTest::newRow("vpn by name") << make<CNetVPNConfig>() << int(DeviceConfig_Vpn) << bytes(vpn(1))
                                 << Values{{"lineEditServerName", "vpn.example"}, {"lineEditPort", "1194"}}
                                 << Values{{"lineEditServerName", "vpn2.example"}, {"lineEditHostIP", "1.2.3.4"}}
                                 << Fields{{144, 64}};

    QTest::newRow("push messages") << make<CNetPMSConfig>() << int(DeviceConfig_PushMessageServer) << bytes(pms())
                                   << Values{{"checkBoxEnable", "1"}} << Values{{"checkBoxEnable", "0"}}
                                   << Fields{{4, 1}};

    // The editors stay blank although the record is full of pattern bytes, and edits do not reach
    // the record. The empty last column demands that the save returns exactly the bytes that were
    // read.
    QTest::newRow("spvmn, record sent as received")
        << make<CNetSPVMNConfig>() << int(DeviceConfig_VideoNetworkPlatform)
        << bytes(patterned<NET_SPVMN_CONFIG_INFO>()) << Values{{"lineEditSerIP", ""}, {"lineEditRegPasswd", ""}}
        << Values{{"lineEditSerIP", "1.2.3.4"}, {"checkBoxEnable", "1"}} << Fields{};
}

void TestNetServicePages::flatPages()
{
    QFETCH(Make, makePage);
    QFETCH(int, command);
    QFETCH(QByteArray, seed);
    QFETCH(Values, shows);
    QFETCH(Values, edits);
    QFETCH(Fields, changed);
    // Seeding comes before open(), because showing the page is what reads the device's record.
    QVERIFY(h.seed(command, seed));
    std::unique_ptr<CConfigPageBase> page = open(makePage);
    QVERIFY(page);
    for (const auto &[name, value] : shows)
        QCOMPARE(shown(page.get(), name), value);
    for (const auto &[name, value] : edits)
        edit(page.get(), name, value);
    QVERIFY(apply(page.get()));
    // The record is read back from the device, so this checks what was really sent and stored.
    // Text fields that were not edited are written again too, and a write clears what lies behind
    // the terminator. A seed must therefore hold zeros there, or untouched fields would show up as
    // changed.
    QVERIFY(ConfigPageHarness::changedOnlyIn(seed, h.read(command, int(seed.size())), changed));
    // A save does not refill the form from the record. A port typed as "x" still shows "x"
    // although the device now holds 0.
    for (const auto &[name, value] : edits)
        QCOMPARE(shown(page.get(), name), value); // what was typed stays in the form
}

void TestNetServicePages::enableBoxes_data()
{
    QTest::addColumn<Make>("makePage");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("seed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("governed");
    QTest::addColumn<QStringList>("free"); // stay enabled whatever the box says

    QTest::newRow("mobile network") << make<CNet3GConfig>() << int(DeviceConfig_MobileDialUp) << bytes(mobileNet())
                                    << "checkBoxEnableWireless"
                                    << QStringList{"comboBoxWirelessType", "lineEditWirelessAP", "lineEditPassWord",
                                                   "lineEditIPAddress"}
                                    << QStringList{"checkBoxEnableWireless"};
    QTest::newRow("keyboard") << make<CNetKeyBoardConfig>() << int(DeviceConfig_NetworkKeyboard) << bytes(keyboard())
                              << "checkBox"
                              << QStringList{"comboBoxTransferPro", "lineEditHostPort", "comboBoxProtocol",
                                             "lineEditAddress"}
                              << QStringList{"checkBox"};
    // The seed uses name mode. lineEditPort is in neither list because it is unusable whatever the
    // box says; vpnForms checks that.
    QTest::newRow("vpn") << make<CNetVPNConfig>() << int(DeviceConfig_Vpn) << bytes(vpn(1)) << "checkBoxEnable"
                         << QStringList{"lineEditUserName", "lineEditPassword"}
                         << QStringList{"checkBoxEnable", "lineEditServerName", "lineEditIPAddress"};
    // The type list must stay usable with the box off, otherwise the operator could no longer
    // reach the settings of the other types.
    QTest::newRow("alarm centre") << make<CNetAlarmCenterConfig>() << int(DeviceConfig_AlarmCenter)
                                  << bytes(alarmCenter()) << "checkBoxEnableAlarmCenter"
                                  << QStringList{"lineEditServerName", "lineEditFtpHostPort",
                                                 "checkBoxEnableAlarmReport", "checkBoxEnableLogReport"}
                                  << QStringList{"comboBoxProtoType", "checkBoxEnableAlarmCenter"};
}

void TestNetServicePages::enableBoxes()
{
    QFETCH(Make, makePage);
    QFETCH(int, command);
    QFETCH(QByteArray, seed);
    QFETCH(QString, box);
    QFETCH(QStringList, governed);
    QFETCH(QStringList, free);
    QVERIFY(h.seed(command, seed));
    std::unique_ptr<CConfigPageBase> page = open(makePage);
    QVERIFY(page);
    auto *enable = qobject_cast<QCheckBox *>(part(page.get(), box));
    // The box has to start checked. setChecked emits toggled only on a real change, so the order
    // off, then on gives two signals; starting from an unchecked box, the first round would test
    // nothing but the state after the fill.
    QVERIFY(enable && enable->isChecked());
    for (bool on : {false, true}) {
        enable->setChecked(on);
        for (const QString &name : governed)
            QVERIFY2(usable(page.get(), name) == on, qPrintable(name));
        for (const QString &name : free)
            QVERIFY2(usable(page.get(), name), qPrintable(name));
    }
}

// The record holds five entries of 276 bytes, and the list offers only those in use. Here list
// item 0 is entry 0 and list item 1 is entry 2, so a page that mixed up list index and entry index
// would show or save the wrong server.
void TestNetServicePages::alarmCenterTypes()
{
    const NET_ALARM_CENTER_CONFIG_INFO seed = alarmCenter();
    QVERIFY(h.seed(DeviceConfig_AlarmCenter, bytes(seed)));
    std::unique_ptr<CConfigPageBase> page = open(make<CNetAlarmCenterConfig>());
    QVERIFY(page);
    auto *types = qobject_cast<QComboBox *>(part(page.get(), "comboBoxProtoType"));
    QCOMPARE(types->count(), 2);
    QCOMPARE(types->itemText(1), QStringLiteral("XML"));
    QCOMPARE(shown(page.get(), "lineEditServerName"), QStringLiteral("10.0.0.1"));

    // The first type's edit survives the change to the second and back, and both go out.
    edit(page.get(), "lineEditServerName", "10.0.0.50");
    types->setCurrentIndex(1);
    QCOMPARE(shown(page.get(), "lineEditServerName"), QStringLiteral("10.0.0.3"));
    QCOMPARE(shown(page.get(), "lineEditFtpHostPort"), QStringLiteral("7002"));
    edit(page.get(), "lineEditFtpHostPort", "7777");
    types->setCurrentIndex(0);
    QCOMPARE(shown(page.get(), "lineEditServerName"), QStringLiteral("10.0.0.50"));
    types->setCurrentIndex(1);
    QCOMPARE(shown(page.get(), "lineEditFtpHostPort"), QStringLiteral("7777"));
    QVERIFY(apply(page.get()));
    const QByteArray saved = h.read(DeviceConfig_AlarmCenter, int(sizeof seed));
    // {68, 68} is the address of entry 0. The second range starts at 2 * 276 + 136 = 688, the port
    // of entry 2. Both edits go out in one save although only one type was on view at that moment.
    QVERIFY(ConfigPageHarness::changedOnlyIn(bytes(seed), saved, {{68, 68}, {2 * 276 + 136, 4}}));

    // A new reply rebuilds the list from the device's record and shows its first type.
    types->setCurrentIndex(1);
    // This edit is not applied. Hiding and showing the page reads the record again, so the 7777
    // saved before must return in place of the 1.
    edit(page.get(), "lineEditFtpHostPort", "1");
    page->hide();
    page->show();
    QVERIFY(QTest::qWaitFor([&] { return page->isEnabled(); }, 30000));
    QCOMPARE(types->currentIndex(), 0);
    QCOMPARE(shown(page.get(), "lineEditServerName"), QStringLiteral("10.0.0.50"));
    types->setCurrentIndex(1);
    QCOMPARE(shown(page.get(), "lineEditFtpHostPort"), QStringLiteral("7777"));
}

// Same idea as the alarm centre, with entries of 344 bytes. The two offered kinds lie in entries 1
// and 4, and the edits made under each must land in their own entry.
void TestNetServicePages::registrationKinds()
{
    const NET_YELT_CONFIG_INFO seed = yelt();
    QVERIFY(h.seed(DeviceConfig_ActiveRegistration, bytes(seed)));
    std::unique_ptr<CConfigPageBase> page = open(make<CNetYeltConfig>());
    QVERIFY(page);
    auto *kinds = qobject_cast<QComboBox *>(part(page.get(), "comboBoxDDNSType"));
    QCOMPARE(kinds->count(), 2);
    QCOMPARE(kinds->itemText(0), QStringLiteral("IPServer"));
    QCOMPARE(kinds->itemText(1), QStringLiteral("Vendor"));
    QCOMPARE(shown(page.get(), "lineEditHostIP"), QStringLiteral("10.1.0.2"));
    QCOMPARE(shown(page.get(), "lineEditUpdateInterval"), QStringLiteral("61"));
    edit(page.get(), "lineEditUpdateInterval", "90");
    kinds->setCurrentIndex(1);
    QCOMPARE(shown(page.get(), "lineEditHostPort"), QStringLiteral("8004"));
    edit(page.get(), "lineEditPassWord", "newpass");
    QVERIFY(apply(page.get()));
    const QByteArray saved = h.read(DeviceConfig_ActiveRegistration, int(sizeof seed));
    // The interval lies at 344 + 68 = 412 in entry 1. The password range starts at 4 * 344 + 272 =
    // 1648 and covers 72 bytes, up to the end of entry 4.
    QVERIFY(ConfigPageHarness::changedOnlyIn(bytes(seed), saved, {{344 + 68, 4}, {4 * 344 + 272, 72}}));
    // The widget must exist but stay hidden. The pointer is used unchecked, so removing the editor
    // from the form would crash here and not merely fail.
    QVERIFY(!part(page.get(), "lineEditDomainName")->isVisible());
}

void TestNetServicePages::vpnForms()
{
    // The page lives on across devices of both kinds: each fill sets the form of its record.
    QVERIFY(h.seed(DeviceConfig_Vpn, bytes(vpn(0))));
    std::unique_ptr<CConfigPageBase> page = open(make<CNetVPNConfig>());
    QVERIFY(page);
    const QStringList byName = {"labelServerName", "lineEditServerName", "labelPort", "lineEditPort"};
    const QStringList byAddress = {"labelHostIP", "lineEditHostIP"};
    // The sequence 0, 1, 0 covers the change in both directions. The return to 0 is the round that
    // would reveal widgets or texts left over from name mode.
    for (int mode : {0, 1, 0}) {
        QVERIFY(h.seed(DeviceConfig_Vpn, bytes(vpn(uint8_t(mode)))));
        page->hide();
        page->show();
        QVERIFY(QTest::qWaitFor([&] { return page->isEnabled(); }, 30000));
        for (const QString &name : byName)
            QVERIFY2(part(page.get(), name)->isVisible() == (mode != 0), qPrintable(name));
        for (const QString &name : byAddress)
            QVERIFY2(part(page.get(), name)->isVisible() == (mode == 0), qPrintable(name));
        // In address mode the name editor must be empty, also in the third round, after the second
        // one had filled it with "vpn.example".
        QCOMPARE(shown(page.get(), "lineEditServerName"), mode ? QStringLiteral("vpn.example") : QString());
        QVERIFY(!usable(page.get(), "lineEditPort"));
        QCOMPARE(shown(page.get(), "lineEditIPAddress"), QStringLiteral("10.0.0.1"));
    }
}

void TestNetServicePages::pushMessageClear()
{
    const NET_PMS_CONFIG_INFO seed = pms();
    QVERIFY(h.seed(DeviceConfig_PushMessageServer, bytes(seed)));
    std::unique_ptr<CConfigPageBase> owned = open(make<CNetPMSConfig>());
    QVERIFY(owned);
    // The signal and the slots used below belong to the concrete class, hence the cast. Ownership
    // stays with owned, so page must not be deleted.
    auto *page = qobject_cast<CNetPMSConfig *>(owned.get());
    // Collects the visible direct children; the empty name matches any object name. The comparison
    // then demands that the enable box is the single one, so showing a further widget on this page
    // means changing this list.
    const QList<QWidget *> visible = [&] {
        QList<QWidget *> list;
        for (QWidget *w : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                list << w;
        return list;
    }();
    QCOMPARE(visible, (QList<QWidget *>{part(page, "checkBoxEnable")}));

    // A spy records only what is emitted after its construction, so it must exist before
    // onbtnClear runs.
    QSignalSpy clear(page, &CNetPMSConfig::emitclearPhoneInfoNum);
    page->onbtnClear();
    QCOMPARE(clear.size(), 1);
    QCOMPARE(clear.at(0).at(0).toInt(), 25);
    QCOMPARE(clear.at(0).at(2).toInt(), 4);
    // The spy has copied the pointer, not the bytes behind it. The page's buffer must therefore
    // still be alive after the signal has returned; a buffer local to the slot would be gone by
    // now. The payload is a 4-byte integer 0, matching the length in the third argument.
    QCOMPARE(*reinterpret_cast<const int32_t *>(clear.at(0).at(1).value<char *>()), 0);

    auto *maxSub = qobject_cast<QLabel *>(part(page, "labelMaxSub"));
    // Results of 0 and below count as failures: the label keeps its plain text, and the record
    // held by the page stays as it was.
    for (int failed : {0, -4})
        page->onUpdateNetPMSClearPhoneInfoNum(failed);
    QCOMPARE(maxSub->text(), QStringLiteral("MaxSub"));
    QVERIFY(apply(page));
    QCOMPARE(h.read(DeviceConfig_PushMessageServer, int(sizeof seed)), bytes(seed)); // a failed clear changes nothing

    // A result of 1 sets the count to 0 in the label and in the page's copy of the record. The
    // device sees the latter with the next save, as the four bytes at 228.
    page->onUpdateNetPMSClearPhoneInfoNum(1);
    QCOMPARE(maxSub->text(), QStringLiteral("MaxSub 0"));
    QVERIFY(apply(page));
    QVERIFY(ConfigPageHarness::changedOnlyIn(bytes(seed), h.read(DeviceConfig_PushMessageServer, int(sizeof seed)),
                                             {{228, 4}}));
}

void TestNetServicePages::failedReadSavesNothing_data()
{
    QTest::addColumn<Make>("makePage");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("seed");
    QTest::newRow("mobile network") << make<CNet3GConfig>() << int(DeviceConfig_MobileDialUp) << bytes(mobileNet());
    QTest::newRow("registration") << make<CNetYeltConfig>() << int(DeviceConfig_ActiveRegistration) << bytes(yelt());
    QTest::newRow("spvmn") << make<CNetSPVMNConfig>() << int(DeviceConfig_VideoNetworkPlatform)
                           << bytes(patterned<NET_SPVMN_CONFIG_INFO>());
}

void TestNetServicePages::failedReadSavesNothing()
{
    QFETCH(Make, makePage);
    QFETCH(int, command);
    QFETCH(QByteArray, seed);
    QVERIFY(h.seed(command, seed));
    std::unique_ptr<CConfigPageBase> page = open(makePage);
    QVERIFY(page);
    // The frame answers a failed read with an empty record and the flag 0.
    char empty[1] = {0};
    // Emitted straight from the frame with this page's own command, device and channel. The buffer
    // is a single byte long, so the page must look at the flag before it copies a record from the
    // pointer.
    emit h.frame->updateConfig(command, h.device, h.frame->channel(), empty, 0);
    for (QWidget *w : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY(!w->isEnabled());
    // With no valid record in hand a save would overwrite the device's settings with leftovers, so
    // onSaveConfig must not even emit the signal.
    QSignalSpy saves(page.get(), &CConfigPageBase::saveConfig);
    page->onSaveConfig();
    QCOMPARE(saves.size(), 0);
    // Another command's failure leaves the page as it is.
    page->hide();
    page->show();
    QVERIFY(QTest::qWaitFor([&] { return page->isEnabled(); }, 30000));
    // Picks a command that is not the row's own: the mobile network row gets the mobile monitor's,
    // the other rows get the mobile network's.
    const int other = command == DeviceConfig_MobileDialUp ? DeviceConfig_MobileMonitor : DeviceConfig_MobileDialUp;
    emit h.frame->updateConfig(other, h.device, h.frame->channel(), empty, 0);
    page->onSaveConfig();
    // The spy is still the one from above and had counted none, so exactly one save has gone out
    // since. The wait after it keeps that save from running on into the next case.
    QCOMPARE(saves.size(), 1);
    QVERIFY(h.settled());
}

void TestNetServicePages::networkTabs()
{
    // Every service byte set: the tabs of these pages follow TCP/IP in table order, and the
    // peer-to-peer identifier gets none.
    QByteArray capability = h.read(DeviceConfig_SystemFunction, 185);
    QCOMPARE(capability.size(), 185);
    for (int b : {57, 60, 44, 49, 43, 45, 67, 59, 62, 58, 55, 56, 63, 61, 64})
        capability[b] = 1;
    QVERIFY(h.seedRaw(1000, -1, capability));
    emit h.frame->bindDeviceChannel(h.device, 0);
    emit h.frame->bindDeviceChannel(h.device, -1);
    // All three conditions are needed. Without the comparison of the 185 bytes the wait could end
    // while the application still holds the former capability, and the tabs would be built from
    // that.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return h.settled() && h.frame->panel()->isEnabled()
                   && std::memcmp(CurrentConfigTarget::instance().capability, capability.constData(), 185) == 0;
        },
        30000));
    QVERIFY(h.seed(DeviceConfig_PushMessageServer, bytes(pms())));
    h.frame->onReturnMainPanel();
    h.frame->onFunctionSelected(ConfigFunction_Network);
    auto *network = qobject_cast<CNetworkConfig *>(h.frame->container(ConfigFunction_Network));
    QVERIFY(network && h.frame->currentPage() == network);
    QStringList titles;
    for (int i = 0; i < network->tabs()->count(); ++i)
        titles << network->tabs()->tabText(i);
    const QStringList mine = {"DAS",    "Cloud",         "3G",     "Alarm Center", "Yelt",
                              "Mobile", "Domain Server", "Vossek", "Key Board",    "LocalSDKPlatForm",
                              "Phone",  "PhoneMultiMsg", "SPVMN",  "VPN",          "PMS"};
    // Filtering keeps the order of the tabs, so the single comparison with mine finds a missing
    // tab, a doubled one and a wrong order.
    QStringList shownMine;
    for (const QString &t : titles)
        if (mine.contains(t))
            shownMine << t;
    QCOMPARE(titles.first(), QStringLiteral("TCP/IP"));
    QCOMPARE(shownMine, mine);
    // findChild searches the whole tree below the container. The three pages must not have been
    // created at all, which is stricter than having no tab.
    QVERIFY(!network->findChild<CNetTutkConfig *>());
    QVERIFY(!network->findChild<CNetDHCPConfig *>());
    QVERIFY(!network->findChild<CNetMultiCast *>());

    // The push-message clear goes through the container and the frame to the device, and its
    // result comes back to the page without a toast.
    auto *page = qobject_cast<CNetPMSConfig *>(network->page(NetworkTabs::Pms));
    QVERIFY(page);
    // Making the tab current shows the page and starts its read, so the wait for the enabled page
    // has to come after it.
    network->tabs()->setCurrentWidget(page);
    QVERIFY(QTest::qWaitFor([&] { return page->isEnabled(); }, 30000));
    page->onbtnClear();
    auto *maxSub = qobject_cast<QLabel *>(part(page, "labelMaxSub"));
    // The label changes only for a successful result, so this text proves the whole way to the
    // device and back. pushMessageClear, in contrast, calls the result slot by hand.
    QVERIFY(QTest::qWaitFor([&] { return maxSub->text() == QLatin1String("MaxSub 0"); }, 30000));
    QVERIFY(h.settled());
    h.frame->onReturnMainPanel();
}

// The two forms without a command or record: their names, titles and size, and children that
// follow setChildrenEnabled whatever they are.
void TestNetServicePages::formsWithoutRecord_data()
{
    QTest::addColumn<QString>("className");
    QTest::newRow("address service") << "CNetDHCPConfig";
    QTest::newRow("multicast") << "CNetMultiCast";
}

void TestNetServicePages::formsWithoutRecord()
{
    // The class name picks the form to build and is also the expected window title and the tail of
    // the object name. Any name other than CNetDHCPConfig builds the multicast form, so a third
    // row needs a branch of its own.
    QFETCH(QString, className);
    std::unique_ptr<QWidget> form;
    if (className == QLatin1String("CNetDHCPConfig"))
        form.reset(new CNetDHCPConfig);
    else
        form.reset(new CNetMultiCast);
    QCOMPARE(form->objectName(), QStringLiteral("DeviceConfigWidget_") + className);
    QCOMPARE(form->windowTitle(), className);
    QCOMPARE(form->size(), QSize(400, 300));
    auto *edit = new QLineEdit(form.get());
    auto *box = new QCheckBox(form.get());
    // A grandchild of the form: it has to follow the switch although its direct parent is a check
    // box. The form owns all three widgets and deletes them.
    auto *inner = new QLineEdit(box);
    // The test holds the form as a plain QWidget, which has no setChildrenEnabled, so the call
    // goes through the concrete class.
    auto setChildren = [&](bool on) {
        if (auto *dhcp = qobject_cast<CNetDHCPConfig *>(form.get()))
            dhcp->setChildrenEnabled(on);
        else
            qobject_cast<CNetMultiCast *>(form.get())->setChildrenEnabled(on);
    };
    setChildren(false);
    // Only the children are switched off. A disabled form would make them report disabled too, so
    // the check on the form itself tells the two apart.
    QVERIFY(form->isEnabled());
    QVERIFY(!edit->isEnabled() && !box->isEnabled() && !inner->isEnabled());
    setChildren(true);
    QVERIFY(edit->isEnabled() && box->isEnabled() && inner->isEnabled());
}

// Creates the QApplication that widgets need and runs the slots. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestNetServicePages)
#include "tst_netservicepages.moc"
