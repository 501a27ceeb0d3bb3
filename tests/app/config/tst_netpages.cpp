// The network tabs through the real configuration frame against an emulated device: the tabs
// a capability record offers, what each page shows of a seeded record, and which bytes a save
// changes.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <cstddef>
#include <cstring>

#include "ConfigPageHarness.h"
#include "ObrinRecords.h"
#include "config/network/CNetDDNSConfig.h"
#include "config/network/CNetEmailConfig.h"
#include "config/network/CNetRTSPConfig.h"
#include "config/network/CNetTCPIPConfig.h"
#include "config/network/CNetworkConfig.h"
#include "config/network/NetConfigRecord.h"
#include "config/network/NetDdnsRecord.h"
#include "config/network/NetEmailRecord.h"
#include "config/network/NetFtpRecord.h"
#include "config/network/NetIpFilterRecord.h"
#include "config/network/NetIpv6Record.h"
#include "config/network/NetNtpRecord.h"
#include "config/network/NetPppoeRecord.h"
#include "config/network/NetWifiRecord.h"
#include "pagekit/FormParts.h"
#include "widgets/CMyIpAddrEdit.h"
#include "widgets/CMyIpPartLineEdit.h"
#include "widgets/FancyMessageBox.h"

namespace {
// Offsets into the 185-byte capability record that make the container offer its full set of tabs.
// These ten bytes give eleven tabs, because TCP/IP appears even when none of them is set. Each
// offset lies within 35 to 80, the range setCapability clears first.
const std::initializer_list<int> kOffered = {54, 80, 41, 46, 37, 38, 47, 35, 40, 48};

// Makes an independent copy of the record's raw bytes, padding included, so the seed can be
// compared byte for byte with what the device returns. This holds for flat structs only: a member
// pointing elsewhere would be copied as a bare pointer.
template <class T> QByteArray bytesOf(const T &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof record));
}

// Titles come in tab order, so a comparison checks the order of the tabs as well as their
// presence.
QStringList tabTitles(const QTabWidget *tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

uint32_t address(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    const uint8_t bytes[4] = {a, b, c, d};
    uint32_t v;
    std::memcpy(&v, bytes, 4);
    return v;
}

// A network record with every reserved byte marked, so that a save shows whether they went
// back unchanged.
NET_CONFIG_INFO netSeed()
{
    NET_CONFIG_INFO r;
    // Must come before the assignments. What they don't overwrite keeps 0x5A, a value a page would
    // hardly write by chance, so a reserved byte that a save zeroes shows up as a change.
    std::memset(&r, 0x5A, sizeof r);
    r.dhcpOffered = 1;
    r.onvifPortPresent = 0;
    r.ip = address(192, 168, 1, 10);
    r.mask = address(255, 255, 255, 0);
    r.gateway = address(192, 168, 1, 1);
    r.primaryDns = address(8, 8, 8, 8);
    r.secondaryDns = address(8, 8, 4, 4);
    r.httpPort = 80;
    r.tcpPort = 34567;
    r.onvifPort = 80; // equal to the HTTP port, but not present
    r.transPolicy = 1;
    r.highSpeedDownload = 0;
    // Cleared before the copy so that the bytes behind the terminator are zero and not 0x5A.
    // Otherwise a page that rewrites the text with zero padding would seem to change the field.
    std::memset(r.mac, 0, sizeof r.mac);
    std::strcpy(r.mac, "00:12:34:56:78:9a");
    r.dhcpEnabled = 0;
    r.rtspEnabled = 1;
    r.rtspPort = 554;
    return r;
}

// Describes one byte range, as offset and length, in which changedOnlyIn accepts a difference.
constexpr QPair<int, int> field(size_t offset, size_t size)
{
    return {int(offset), int(size)};
}
} // namespace

// Each test seeds a record on the emulated device, opens the tab that shows it, works the widgets,
// saves, waits until the traffic has settled and compares the record read back with the seed. The
// device, the frame and the pages live across all tests, and Qt Test runs the slots in the order
// declared here. The tests after tabsFollowCapability don't set the capability themselves, so they
// depend on the full set of tabs it restores.
class TestNetPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void tabsFollowCapability();
    void tcpIpShowsAndSaves();
    void tcpIpRefusals_data();
    void tcpIpRefusals();
    void rtspSavesItsCopy();
    void cancelSavesNothing();
    void ipv6SavesItsTexts();
    void pppoeSaves();
    void upnpSavesOnlyItsSwitch();
    void emailTestsAndSaves();
    void ftpAnonymous();
    void ntpSavesItsFields();
    void ipFilterEditsBothLists();
    void wifiTakesOverAnAccessPoint();
    void ddnsEditsOneEntry();

private:
    ConfigPageHarness h;
    // The frame's container for the network function, fetched once in initTestCase. It stays the
    // same object while its tabs come and go.
    CNetworkConfig *m_container = nullptr;

    // Asks the frame to switch channel and waits up to 30 seconds until it reports that channel
    // and its main panel is enabled. Both conditions matter, since the channel number alone
    // doesn't show that the panel can be used. Returns false on a timeout.
    bool bind(int channel)
    {
        emit h.frame->bindDeviceChannel(h.device, channel);
        return QTest::qWaitFor([&] { return h.frame->channel() == channel && h.frame->panel()->isEnabled(); }, 30000);
    }
    // The device's capability record with the given bytes set (and no other network byte),
    // taken by a new binding.
    bool setCapability(std::initializer_list<int> bytes)
    {
        // The size check guards the indexing below: a short or failed read would put offsets up to
        // 80 outside the array. Bytes outside 35 to 80 keep the device's own values.
        QByteArray c = h.read(DeviceConfig_SystemFunction, 185);
        if (c.size() != 185)
            return false;
        for (int i = 35; i <= 80; ++i)
            c[i] = 0;
        for (int b : bytes)
            c[b] = 1;
        // The steps run left to right and stop at the first failure. The record has to be on the
        // device before the frame binds again. Going to channel 0 and then back to -1 makes the
        // second binding a real change, so its wait can't be met by the state left from an earlier
        // test.
        if (!h.seedRaw(1000, -1, c) || !h.settled() || !bind(0) || !bind(-1))
            return false;
        // A finished binding doesn't prove that the new capability has arrived, so the shared
        // target is polled until its 185 bytes equal the seeded ones. Without this, a tab could be
        // opened against the previous set.
        const uint8_t *shown = CurrentConfigTarget::instance().capability;
        return QTest::qWaitFor([&] { return h.settled() && std::memcmp(shown, c.constData(), 185) == 0; }, 30000);
    }
    // Shows the network tabs through the frame, brings a row's tab to the front and waits for
    // its record.
    CConfigPageBase *openTab(NetworkTabs::Row row = NetworkTabs::TcpIp)
    {
        // Traffic left over from an earlier step must end first, or a late answer could reach the
        // page after it has been opened again.
        if (!h.settled())
            return nullptr;
        // Leaving for the main panel and selecting the function again makes this a fresh showing
        // even if the network tabs are already in front. Edits from an earlier visit are thus
        // replaced by the record on the device.
        h.frame->onReturnMainPanel();
        h.frame->onFunctionSelected(ConfigFunction_Network);
        CConfigPageBase *page = m_container->page(row);
        // A page can exist while its tab is not offered, so having the page isn't enough: it must
        // also be found among the tabs. Null lets the caller's QVERIFY fail instead of working on
        // a hidden page.
        if (h.frame->currentPage() != m_container || !page || m_container->tabs()->indexOf(page) < 0)
            return nullptr;
        m_container->tabs()->setCurrentWidget(page);
        // The page is enabled once its record has been shown. Reading or editing a widget sooner
        // would race with the load.
        return QTest::qWaitFor([&] { return page->isEnabled(); }, 30000) ? page : nullptr;
    }
    // Looks a widget up by object name and type. Null means no such widget of that type, which
    // tcpIpRefusals uses to tell address editors from plain line edits.
    template <class T> static T *part(QObject *page, const char *name) { return FormParts::find<T>(page, name); }
};

void TestNetPages::initTestCase()
{
    QVERIFY(h.start());
    // The cast yields null if the frame built another kind of container. A failure here keeps Qt
    // Test from running the test slots, so they can use m_container unchecked.
    m_container = qobject_cast<CNetworkConfig *>(h.frame->container(ConfigFunction_Network));
    QVERIFY(m_container);
    QVERIFY(setCapability(kOffered));
}

void TestNetPages::cleanupTestCase()
{
    // The widget manager is released while the emulated device is still running, and the device is
    // stopped last.
    CFuncWidgetManager::UnInstance();
    DeviceTestKit::stop();
}

// Runs through an empty set, a small one, an empty one again and the full one, and checks both the
// titles and that the page objects survive. It must end with kOffered in force for the tests that
// follow.
void TestNetPages::tabsFollowCapability()
{
    QVERIFY(h.seed(DeviceConfig_TcpIp, bytesOf(netSeed())));
    QVERIFY(setCapability({}));
    QVERIFY(openTab());
    QCOMPARE(tabTitles(m_container->tabs()), QStringList{"TCP/IP"});
    QVERIFY(setCapability({54, 43}));
    QVERIFY(openTab(NetworkTabs::Rtsp));
    // Just the first two titles are compared, so this step makes no statement about tabs that may
    // follow RTSP.
    QCOMPARE(tabTitles(m_container->tabs()).mid(0, 2), (QStringList{"TCP/IP", "RTSP"}));
    CConfigPageBase *rtsp = m_container->page(NetworkTabs::Rtsp);
    QVERIFY(rtsp);
    QCOMPARE(rtsp->objectName(), QStringLiteral("DeviceConfigWidget_CNetRTSPConfig"));

    // Without the RTSP byte its tab goes, the page stays; every showing starts at TCP/IP.
    QVERIFY(setCapability({}));
    QVERIFY(openTab());
    QCOMPARE(tabTitles(m_container->tabs()), QStringList{"TCP/IP"});
    // The same pointer as before shows that the page was taken out of the tab bar and not
    // destroyed, so pointers to pages stay usable when the capability changes.
    QCOMPARE(m_container->page(NetworkTabs::Rtsp), rtsp);
    QVERIFY(setCapability(kOffered));
    QVERIFY(openTab(NetworkTabs::Rtsp));
    QVERIFY(h.settled());
    // The frame is driven directly here because openTab would pick a tab itself and hide which one
    // a new showing starts with. RTSP was in front just before, so index 0 is a real reset.
    h.frame->onReturnMainPanel();
    h.frame->onFunctionSelected(ConfigFunction_Network);
    QCOMPARE(m_container->tabs()->currentIndex(), 0);
    // The order is the container's own and differs from the order of the offsets in kOffered.
    QCOMPARE(tabTitles(m_container->tabs()), (QStringList{"TCP/IP", "IPV6", "Email", "FTP", "DDNS", "PPPoE", "RTSP",
                                                          "IPFiliter", "NTP", "UPNP", "Wifi"}));
    QCOMPARE(m_container->page(NetworkTabs::Rtsp), rtsp);
}

void TestNetPages::tcpIpShowsAndSaves()
{
    const NET_CONFIG_INFO seed = netSeed();
    QVERIFY(h.seed(DeviceConfig_TcpIp, bytesOf(seed)));
    CConfigPageBase *page = openTab();
    QVERIFY(qobject_cast<CNetTCPIPConfig *>(page));
    QCOMPARE(page->objectName(), QStringLiteral("DeviceConfigWidget_CNetTCPIPConfig"));
    QCOMPARE(part<CMyIpAddrEdit>(page, "lineEditIP")->text(), QStringLiteral("192.168.1.10"));
    QCOMPARE(part<CMyIpAddrEdit>(page, "lineEditSecDNS")->text(), QStringLiteral("8.8.4.4"));
    QCOMPARE(part<QLineEdit>(page, "lineEditTCPPort")->text(), QStringLiteral("34567"));
    QCOMPARE(part<QLineEdit>(page, "lineEditMAC")->text(), QStringLiteral("00:12:34:56:78:9a"));
    // The seed holds an ONVIF port but marks it as not present, and the presence flag decides.
    // isHidden is used because it reports the widget's own state, whereas isVisible would also be
    // false when a parent isn't on screen.
    QVERIFY(part<QLineEdit>(page, "lineEditOnvifPort")->isHidden());
    QVERIFY(part<QLabel>(page, "labelOnvifPort")->isHidden());
    QVERIFY(!part<QCheckBox>(page, "checkBoxEnableDHCP")->isHidden());
    QVERIFY(!part<QComboBox>(page, "comboBoxInterfaces")->isEnabled());
    auto *policy = part<QComboBox>(page, "comboBoxTransPolicy");
    QCOMPARE(policy->count(), 3); // not an IP camera
    QCOMPARE(policy->currentIndex(), 1);

    // A port editor corrects its text at once.
    auto *tcp = part<QLineEdit>(page, "lineEditTCPPort");
    // The correction also acts on text set by code: 70000 is cut to 65535, and an empty text
    // becomes 1. The editor thus never ends up holding an empty text in these steps, and the save
    // further down needs no port of its own making until 34600 is set.
    tcp->setText(QStringLiteral("70000"));
    QCOMPARE(tcp->text(), QStringLiteral("65535"));
    tcp->clear();
    QCOMPARE(tcp->text(), QStringLiteral("1"));

    // DHCP greys the address editors, which are still saved.
    auto *dhcp = part<QCheckBox>(page, "checkBoxEnableDHCP");
    auto *ip = part<CMyIpAddrEdit>(page, "lineEditIP");
    dhcp->setChecked(true);
    // An address editor is made of four part editors, so the first part stands for the whole. DHCP
    // greys the IP address but leaves the primary DNS editable.
    QVERIFY(!ip->octet(0)->isEnabled());
    QVERIFY(part<CMyIpAddrEdit>(page, "lineEditPrimaryDNS")->octet(0)->isEnabled());
    // A disabled editor still takes text from code, which lets the test prove that a greyed
    // address goes into the save.
    ip->setText(QStringLiteral("192.168.1.20"));
    tcp->setText(QStringLiteral("34600"));
    policy->setCurrentIndex(2);
    // The spy has to exist before the click, since it records just the signals emitted after its
    // construction.
    QSignalSpy back(m_container, &CNetworkConfig::returnToMainPanel);
    m_container->okButton()->click();
    QCOMPARE(back.count(), 1);
    QCOMPARE(h.frame->currentPage(), h.frame->panel());
    // The button returns before the device has stored the record, so reading back without waiting
    // could still give the seed.
    QVERIFY(h.settled());
    const QByteArray saved = h.read(DeviceConfig_TcpIp, int(sizeof seed));
    // From .10 to .20 changes the last address byte alone, hence offset 3 and length 1. The port
    // goes from 34567 to 34600, the policy from 1 to 2 and DHCP from 0 to 1. A difference
    // elsewhere, marked reserved bytes included, fails the test. The save also passes with equal
    // HTTP and ONVIF ports, because the ONVIF port is not present.
    QVERIFY(ConfigPageHarness::changedOnlyIn(bytesOf(seed), saved,
                                             {field(offsetof(NET_CONFIG_INFO, ip) + 3, 1),
                                              field(offsetof(NET_CONFIG_INFO, tcpPort), 2),
                                              field(offsetof(NET_CONFIG_INFO, transPolicy), 1),
                                              field(offsetof(NET_CONFIG_INFO, dhcpEnabled), 1)}));
}

// Each row puts one bad value into an otherwise valid seed and names the message expected for it.
// The four messages differ, so text left in the shared message box by the previous row can't
// satisfy the next one.
void TestNetPages::tcpIpRefusals_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty dns") << "lineEditSecDNS"
                               << ""
                               << "DNS address error";
    QTest::newRow("empty gateway") << "lineEditGateway"
                                   << ""
                                   << "Gateway address error";
    QTest::newRow("reserved port") << "lineEditTCPPort"
                                   << "34569"
                                   << "Port Conflict";
    // 554 is the RTSP port in netSeed, so the clash is with a value of the same record that this
    // page doesn't edit here.
    QTest::newRow("rtsp port") << "lineEditHttpPort"
                               << "554"
                               << "Http Port and RTSP Port Conflict";
}

void TestNetPages::tcpIpRefusals()
{
    QFETCH(QString, editor);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QVERIFY(h.seed(DeviceConfig_TcpIp, bytesOf(netSeed())));
    CConfigPageBase *page = openTab();
    QVERIFY(page);
    // The row gives just an object name. A failed lookup as an address editor means the name
    // belongs to a plain line edit.
    if (auto *address = part<CMyIpAddrEdit>(page, qPrintable(editor)))
        address->setText(text);
    else
        part<QLineEdit>(page, qPrintable(editor))->setText(text);
    // Counts the page's save requests, so zero proves that the refusal happens before anything
    // leaves the page. Staying on the container shows that the user can correct the input.
    QSignalSpy sent(page, &CConfigPageBase::saveConfig);
    m_container->applyButton()->click();
    QCOMPARE(sent.count(), 0);
    QCOMPARE(FancyMessageBox::instance()->text(), message);
    QCOMPARE(h.frame->currentPage(), m_container);
}

// Both tabs show the same network record, but RTSP saves under its own config number and from its
// own copy. The test proves that neither an unsaved edit next door nor a refused port gets into
// the record.
void TestNetPages::rtspSavesItsCopy()
{
    const NET_CONFIG_INFO seed = netSeed();
    QVERIFY(h.seed(DeviceConfig_TcpIp, bytesOf(seed)));
    QVERIFY(openTab());
    // The TCP/IP tab's unsaved edit is not what the RTSP tab sends.
    part<QLineEdit>(m_container->page(NetworkTabs::TcpIp), "lineEditHttpPort")->setText(QStringLiteral("8080"));
    CConfigPageBase *page = openTab(NetworkTabs::Rtsp);
    QVERIFY(qobject_cast<CNetRTSPConfig *>(page));
    auto *enable = part<QCheckBox>(page, "checkBoxEnable");
    auto *port = part<QLineEdit>(page, "lineEditPort");
    QVERIFY(enable->isChecked());
    QCOMPARE(port->text(), QStringLiteral("554"));
    enable->setChecked(false);
    QVERIFY(!port->isEnabled());

    // Off, the port is still checked: the HTTP port of the page's copy is refused.
    port->setText(QStringLiteral("80"));
    QSignalSpy sent(page, &CConfigPageBase::saveConfig);
    m_container->applyButton()->click();
    QCOMPARE(sent.count(), 0);
    QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Http Port and RTSP Port Conflict"));
    port->setText(QStringLiteral("8554"));
    m_container->applyButton()->click();
    // The spy has counted since before the refused attempt, so 1 means that the second click alone
    // sent a record.
    QCOMPARE(sent.count(), 1);
    QVERIFY(h.settled());
    QCOMPARE(sent.at(0).at(0).toInt(), DeviceConfig_Rtsp);
    // The read goes to the TCP/IP record because that is where the RTSP save ends up. The HTTP
    // port is not listed, so a leaked 8080 would fail here. From 554 (0x022A) to 8554 (0x216A)
    // both port bytes change.
    QVERIFY(ConfigPageHarness::changedOnlyIn(bytesOf(seed), h.read(DeviceConfig_TcpIp, int(sizeof seed)),
                                             {field(offsetof(NET_CONFIG_INFO, rtspEnabled), 1),
                                              field(offsetof(NET_CONFIG_INFO, rtspPort), 2)}));
}

// Covers two ways of sending nothing: leaving with Cancel after an edit, and pressing Apply after
// a read that failed. One spy watches both, so its count must stay 0 to the end.
void TestNetPages::cancelSavesNothing()
{
    QVERIFY(h.seed(DeviceConfig_TcpIp, bytesOf(netSeed())));
    CConfigPageBase *page = openTab();
    QVERIFY(page);
    part<QLineEdit>(page, "lineEditTCPPort")->setText(QStringLiteral("40000"));
    QSignalSpy sent(page, &CConfigPageBase::saveConfig);
    QSignalSpy back(m_container, &CNetworkConfig::returnToMainPanel);
    m_container->cancelButton()->click();
    QCOMPARE(back.count(), 1);
    QCOMPARE(h.frame->currentPage(), h.frame->panel());
    QCOMPARE(sent.count(), 0);

    // A failed read shows the page disabled and sends nothing.
    QVERIFY(openTab());
    const CurrentConfigTarget &target = CurrentConfigTarget::instance();
    // Hands the page an answer directly, in place of the device. Device and channel are those of
    // the current target, so the null data and zero length are what mark it as failed.
    page->onUpdateConfig(DeviceConfig_TcpIp, target.device, target.channel, nullptr, 0);
    QVERIFY(!part<QLineEdit>(page, "lineEditTCPPort")->isEnabled());
    m_container->applyButton()->click();
    QCOMPARE(sent.count(), 0);
}

void TestNetPages::ipv6SavesItsTexts()
{
    NET_IPV6_CONFIG_INFO seed;
    std::memset(&seed, 0x5A, sizeof seed);
    // The text fields are zeroed before the copies so that the unused bytes behind each text are
    // known. The expected change at the end depends on that.
    std::memset(seed.address, 0, sizeof seed.address);
    std::memset(seed.gateway, 0, sizeof seed.gateway);
    std::strcpy(seed.address, "2001:db8:1:2::10");
    std::strcpy(seed.gateway, "2001:db8:1:2::1");
    seed.prefixLength = 64;
    QVERIFY(h.seed(DeviceConfig_Ipv6, bytesOf(seed)));
    CConfigPageBase *page = openTab(NetworkTabs::Ipv6);
    QVERIFY(page);
    QCOMPARE(part<QLineEdit>(page, "lineEditIpv6Address")->text(), QStringLiteral("2001:db8:1:2::10"));
    QCOMPARE(part<QLineEdit>(page, "lineEditEffctive")->text(), QStringLiteral("64"));
    auto *gateway = part<QLineEdit>(page, "lineEditDefaultGateWay");
    QCOMPARE(gateway->text(), QStringLiteral("2001:db8:1:2::1"));
    QSignalSpy sent(page, &CConfigPageBase::saveConfig);
    // With prefix length 64 the first four groups must agree. 2001:db9 already differs from the
    // address's 2001:db8 in the second group, so the gateway is refused.
    gateway->setText(QStringLiteral("2001:db9::1"));
    m_container->applyButton()->click();
    QCOMPARE(sent.count(), 0);
    QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Set prefix error"));
    gateway->setText(QStringLiteral("2001:db8:1:2::fe"));
    m_container->applyButton()->click();
    QCOMPARE(sent.count(), 1);
    QVERIFY(h.settled());
    // The common part "2001:db8:1:2::" is 14 characters long, so the change starts at offset 14:
    // '1' becomes 'f', and the zero behind it becomes 'e'. That makes two bytes.
    QVERIFY(ConfigPageHarness::changedOnlyIn(bytesOf(seed), h.read(DeviceConfig_Ipv6, int(sizeof seed)),
                                             {field(offsetof(NET_IPV6_CONFIG_INFO, gateway) + 14, 2)}));
}

void TestNetPages::pppoeSaves()
{
    NET_PPPOE_CONFIG_INFO seed;
    std::memset(&seed, 0x5A, sizeof seed);
    seed.enable = 0;
    std::memset(seed.userName, 0, sizeof seed.userName);
    std::memset(seed.password, 0, sizeof seed.password);
    std::strcpy(seed.userName, "dialer");
    std::strcpy(seed.password, "s3cret");
    seed.address = address(10, 0, 0, 2);
    QVERIFY(h.seed(DeviceConfig_Pppoe, bytesOf(seed)));
    CConfigPageBase *page = openTab(NetworkTabs::Pppoe);
    QVERIFY(page);
    auto *enable = part<QCheckBox>(page, "checkBoxEnable");
    auto *user = part<QLineEdit>(page, "lineEditUserName");
    auto *password = part<QLineEdit>(page, "lineEditPassword");
    auto *ip = part<CMyIpAddrEdit>(page, "lineEditIP");
    QCOMPARE(user->text(), QStringLiteral("dialer"));
    QCOMPARE(password->text(), QStringLiteral("s3cret"));
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QCOMPARE(ip->text(), QStringLiteral("10.0.0.2"));
    // The seed has the switch off, and the page greys its editors accordingly while still showing
    // their values.
    QVERIFY(!user->isEnabled() && !password->isEnabled() && !ip->octet(0)->isEnabled());
    enable->setChecked(true);
    QVERIFY(user->isEnabled() && password->isEnabled());
    // The address stays greyed with the switch on, unlike the name and password: this page shows
    // it but doesn't let the user edit it.
    QVERIFY(!ip->octet(0)->isEnabled());
    // 64 characters take up the whole 64-byte field and leave no room for a terminator. This is
    // the longest text that fits, and it must neither lose its last character nor spill into the
    // next field.
    password->setText(QString(64, QLatin1Char('p'))); // fills its field
    m_container->applyButton()->click();
    QVERIFY(h.settled());
    const QByteArray saved = h.read(DeviceConfig_Pppoe, int(sizeof seed));
    QVERIFY(ConfigPageHarness::changedOnlyIn(bytesOf(seed), saved,
                                             {field(0, 1), field(offsetof(NET_PPPOE_CONFIG_INFO, password), 64)}));
    // changedOnlyIn limits where bytes may differ. This line checks the content too, so a password
    // cut to 63 characters would fail here.
    QCOMPARE(saved.mid(int(offsetof(NET_PPPOE_CONFIG_INFO, password)), 64), QByteArray(64, 'p'));
}

void TestNetPages::upnpSavesOnlyItsSwitch()
{
    // The two 0x5A bytes mark the gap in the middle of the record, and the other members get
    // plausible values.
    const NET_UPNP_CONFIG_INFO seed{1, 1, {0x5A, 0x5A}, 80, 34567, 34599};
    QVERIFY(h.seed(DeviceConfig_Upnp, bytesOf(seed)));
    CConfigPageBase *page = openTab(NetworkTabs::Upnp);
    QVERIFY(page);
    auto *http = part<QLineEdit>(page, "lineEditHttpPort");
    QCOMPARE(http->text(), QStringLiteral("80"));
    QCOMPARE(part<QLineEdit>(page, "lineEditMobilePort")->text(), QStringLiteral("34599"));
    QVERIFY(!http->isEnabled());
    part<QCheckBox>(page, "checkBoxEnableUPNP")->setChecked(false);
    m_container->okButton()->click();
    QVERIFY(h.settled());
    // Asks for the exact set of changed offsets: the switch at offset 0 and nothing more. The
    // ports are shown but disabled, so they must go back as they were read.
    QCOMPARE(ConfigPageHarness::changedOffsets(bytesOf(seed), h.read(DeviceConfig_Upnp, int(sizeof seed))),
             std::set<int>{0});
}

// Checks how the editors follow the two switches, then a test run that must leave the stored
// record alone, then a real save.
void TestNetPages::emailTestsAndSaves()
{
    NET_EMAIL_CONFIG_INFO seed;
    // Members not set below, the user name and password among them, stay filled with 0x5A and have
    // no terminator. The final comparison requires them to survive the round trip through their
    // editors.
    std::memset(&seed, 0x5A, sizeof seed);
    seed.enable = 1;
    seed.secureConnection = 0;
    seed.port = 25;
    std::memset(seed.server, 0, sizeof seed.server);
    std::strcpy(seed.server, "smtp.example.net");
    std::memset(seed.recipient, 0, sizeof seed.recipient);
    std::strcpy(seed.recipient, "none");
    QVERIFY(h.seed(DeviceConfig_Email, bytesOf(seed)));
    CConfigPageBase *page = openTab(NetworkTabs::Email);
    QVERIFY(page);
    auto *recipient = part<QLineEdit>(page, "lineEditRecipient");
    auto *user = part<QLineEdit>(page, "lineEditUserName");
    auto *server = part<QLineEdit>(page, "lineEditSMTPServerAddr");
    auto *status = part<QLabel>(page, "labelStatus");
    // The page shows the stored text "none" as an empty recipient. The later save writes the empty
    // text back, which is why the recipient is among the expected changes although nobody edits
    // it.
    QCOMPARE(recipient->text(), QString());
    QVERIFY(user->isEnabled()); // a read enables every editor by the enable byte alone
    QCOMPARE(part<QLineEdit>(page, "lineEditPassword")->echoMode(), QLineEdit::Password);
    auto *secure = part<QCheckBox>(page, "checkBoxSafeConnection");
    // The box is already unchecked after the read, and setChecked emits no signal without a
    // change. Switching it on and off again makes the page's handler run and leaves the stored
    // value at 0.
    secure->setChecked(true);
    secure->setChecked(false);
    QVERIFY(!user->isEnabled() && !recipient->isEnabled());
    QVERIFY(server->isEnabled());

    // Test sends the edited values as DeviceConfig_EmailTest and leaves DeviceConfig_Email alone.
    server->setText(QStringLiteral("mail.example.net"));
    auto *test = part<QPushButton>(page, "pushButtonTest");
    test->click();
    // The status and the disabled button are checked right after the click, before the event loop
    // can deliver an answer. The button becoming enabled again is then the sign that the answer
    // has come.
    QCOMPARE(status->text(), QStringLiteral("Checking..."));
    QVERIFY(!test->isEnabled());
    QVERIFY(QTest::qWaitFor([&] { return test->isEnabled(); }, 30000));
    QCOMPARE(status->text(), QStringLiteral("Test Success!"));
    QCOMPARE(h.read(DeviceConfig_Email, int(sizeof seed)), bytesOf(seed));
    QVERIFY(h.settled());
    m_container->applyButton()->click();
    QVERIFY(h.settled());
    // The server text changes from smtp.example.net to mail.example.net and the recipient from
    // "none" to empty. The secure connection byte is absent from the list because the box ended
    // where it began.
    QVERIFY(ConfigPageHarness::changedOnlyIn(bytesOf(seed), h.read(DeviceConfig_Email, int(sizeof seed)),
                                             {field(offsetof(NET_EMAIL_CONFIG_INFO, server), 64),
                                              field(offsetof(NET_EMAIL_CONFIG_INFO, recipient), 32)}));
}

// Two switches decide together: the name and password need FTP on and anonymous off, while the
// port depends on the main switch alone in the states tried here.
void TestNetPages::ftpAnonymous()
{
    NET_FTP_CONFIG_INFO seed;
    std::memset(&seed, 0x5A, sizeof seed);
    seed.enable = 1;
    seed.anonymous = 1;
    seed.port = 21;
    seed.maxFileMegabytes = 100;
    std::memset(seed.userName, 0, sizeof seed.userName);
    std::memset(seed.password, 0, sizeof seed.password);
    std::memset(seed.server, 0, sizeof seed.server);
    std::memset(seed.remotePath, 0, sizeof seed.remotePath);
    std::strcpy(seed.userName, "uploader");
    QVERIFY(h.seed(DeviceConfig_Ftp, bytesOf(seed)));
    CConfigPageBase *page = openTab(NetworkTabs::Ftp);
    QVERIFY(page);
    auto *user = part<QLineEdit>(page, "lineEditUserName");
    auto *port = part<QLineEdit>(page, "lineEditServerPort");
    QCOMPARE(user->text(), QStringLiteral("uploader"));
    QVERIFY(!user->isEnabled() && !part<QLineEdit>(page, "lineEditPassword")->isEnabled());
    QVERIFY(port->isEnabled());
    part<QCheckBox>(page, "checkBoxAnonymous")->setChecked(false);
    QVERIFY(user->isEnabled());
    port->clear();
    port->setCursorPosition(0);
    QCOMPARE(port->text(), QStringLiteral("1"));
    // Puts the seeded port back after the check of the empty text, so the port must not appear
    // among the changed bytes.
    port->setText(QStringLiteral("21"));
    part<QCheckBox>(page, "checkBoxEnable")->setChecked(false);
    QVERIFY(!user->isEnabled() && !port->isEnabled());
    m_container->applyButton()->click();
    QVERIFY(h.settled());
    // Both switches went from 1 to 0 and are the only differences allowed. The user name is greyed
    // at the time of the save and must still go back unchanged.
    QCOMPARE(ConfigPageHarness::changedOffsets(bytesOf(seed), h.read(DeviceConfig_Ftp, int(sizeof seed))),
             (std::set<int>{0, int(offsetof(NET_FTP_CONFIG_INFO, anonymous))}));
}

void TestNetPages::ntpSavesItsFields()
{
    NET_NTP_CONFIG_INFO seed;
    std::memset(&seed, 0x5A, sizeof seed);
    seed.enable = 0;
    std::memset(seed.server, 0, sizeof seed.server);
    std::strcpy(seed.server, "10.0.0.1");
    seed.port = 123;
    // The record stores the zone as a number, and the check of the combo box below fixes one pair:
    // 20 is shown as GMT-01:00.
    seed.timeZone = 20;
    seed.intervalMinutes = 60;
    QVERIFY(h.seed(DeviceConfig_Ntp, bytesOf(seed)));
    CConfigPageBase *page = openTab(NetworkTabs::Ntp);
    QVERIFY(page);
    auto *zone = part<QComboBox>(page, "comboBoxTimeZone");
    auto *port = part<QLineEdit>(page, "lineEditHostPort");
    QCOMPARE(zone->currentText(), QStringLiteral("GMT-01:00"));
    QVERIFY(!port->isEnabled());
    part<QCheckBox>(page, "checkBoxEnableNtp")->setChecked(true);
    QVERIFY(port->isEnabled() && zone->isEnabled());
    port->clear();
    m_container->applyButton()->click();
    QVERIFY(h.settled());
    // One byte is listed for the port because 123 fits in the low byte, which comes first on a
    // little-endian machine. The value that replaces the cleared text must be below 256 as well,
    // so the high byte stays 0.
    QVERIFY(ConfigPageHarness::changedOnlyIn(bytesOf(seed), h.read(DeviceConfig_Ntp, int(sizeof seed)),
                                             {field(0, 1), field(offsetof(NET_NTP_CONFIG_INFO, port), 1)}));
}

// The table shows one of two lists, picked by the combo box: index 0 is the banned list, index 1
// the trusted one. Edits stay in the page until Apply, and the save closes the gaps in the list.
void TestNetPages::ipFilterEditsBothLists()
{
    NET_IP_FILTER_CONFIG_INFO seed{};
    seed.enable = 1;
    // Slots 0, 5 and 9 are used and the ones between are empty. The table must therefore skip
    // empty slots, giving three rows and not ten.
    NetConfig::parseAddress("10.0.0.1", seed.banned[0]);
    NetConfig::parseAddress("10.0.0.6", seed.banned[5]);
    NetConfig::parseAddress("10.0.0.10", seed.banned[9]);
    NetConfig::parseAddress("10.0.1.1", seed.trusted[0]);
    QVERIFY(h.seed(DeviceConfig_IpFilter, bytesOf(seed)));
    CConfigPageBase *page = openTab(NetworkTabs::IpFilter);
    QVERIFY(page);
    auto *table = part<QTableView>(page, "tableViewIPAddressList");
    auto *model = qobject_cast<QStandardItemModel *>(table->model());
    auto *address = part<CMyIpAddrEdit>(page, "lineEditIPAddress");
    auto *add = part<QToolButton>(page, "toolButtonAddIPAddress");
    auto *remove = part<QToolButton>(page, "toolButtonDeleteIPaddress");
    auto *type = part<QComboBox>(page, "comboBoxRestrictType");
    QCOMPARE(model->rowCount(), 3);
    // This address is in the trusted list while the banned one is shown, so the refusal proves
    // that adding checks the other list too.
    address->setText(QStringLiteral("10.0.1.1"));
    add->click();
    QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("IP is existed in TrustList !"));
    address->setText(QStringLiteral("10.0.0.50"));
    add->click();
    QCOMPARE(model->rowCount(), 4);
    // No row is checked yet. Deleting goes by the check boxes in column 0, so this must produce a
    // message and remove nothing.
    remove->click();
    QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Please select one item!"));
    // The rows are now .1, .6, .10 and .50. Checking rows 0 and 2 picks .1 and .10. They aren't
    // adjacent, so a removal from the top that forgets the shift of the later rows would delete
    // the wrong one.
    model->item(0, 0)->setCheckState(Qt::Checked);
    model->item(2, 0)->setCheckState(Qt::Checked);
    remove->click();
    QCOMPARE(model->rowCount(), 2);
    type->setCurrentIndex(1);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->item(0, 1)->text(), QStringLiteral("10.0.1.1"));
    // Switching to the trusted list and back must not lose the unsaved addition.
    type->setCurrentIndex(0);
    QCOMPARE(model->item(1, 1)->text(), QStringLiteral("10.0.0.50"));
    m_container->applyButton()->click();
    QVERIFY(h.settled());
    const QByteArray saved = h.read(DeviceConfig_IpFilter, int(sizeof seed));
    NET_IP_FILTER_CONFIG_INFO back;
    std::memcpy(&back, saved.constData(), sizeof back);
    QCOMPARE(NetConfig::addressText(back.banned[0]), QStringLiteral("10.0.0.6"));
    QCOMPARE(NetConfig::addressText(back.banned[1]), QStringLiteral("10.0.0.50"));
    QCOMPARE(NetIpFilter::usedEntries(back.banned).size(), 2);
    QCOMPARE(back.trusted[0], seed.trusted[0]);
}

// Follows a network change from stored WEP settings to an access point found by a search, and
// checks which values come from the search, which from the editors and which from the record as
// read.
void TestNetPages::wifiTakesOverAnAccessPoint()
{
    NET_WIFI_CONFIG_INFO seed;
    std::memset(&seed, 0x5A, sizeof seed);
    seed.enable = 1;
    seed.dhcpOffered = 0;
    std::memset(seed.ssid, 0, sizeof seed.ssid);
    std::strcpy(seed.ssid, "home");
    std::memset(seed.encryption, 0, sizeof seed.encryption);
    std::strcpy(seed.encryption, "WEP");
    seed.keyType = 0;
    std::memset(seed.key, 0, sizeof seed.key);
    std::strcpy(seed.key, "0123456789");
    seed.ip = address(192, 168, 1, 10);
    seed.mask = address(255, 255, 255, 0);
    seed.gateway = address(192, 168, 1, 1);
    QVERIFY(h.seed(DeviceConfig_Wifi, bytesOf(seed)));
    WIFI_SEARCH_RESULT found{};
    found.count = 2;
    std::strcpy(found.entries[0].ssid, "cafe");
    found.entries[0].level = 4;
    std::strcpy(found.entries[0].encryption, "WPA2");
    std::strcpy(found.entries[0].authMode, "PSK");
    std::strcpy(found.entries[0].text44, "t44");
    std::strcpy(found.entries[1].ssid, "office");
    found.entries[1].level = 9;
    // The search result is placed on the device as a record of its own, so pressing Search gets
    // these two entries as its answer.
    QVERIFY(h.seedRaw(obrin::RecordBase + obrin::WifiSearch, -1, bytesOf(found)));
    CConfigPageBase *page = openTab(NetworkTabs::Wifi);
    QVERIFY(page);
    auto *keyType = part<QComboBox>(page, "comboBoxKeyType");
    auto *key = part<QLineEdit>(page, "lineEditPPPoEPassWord");
    // The key type is shown for the stored WEP network and hidden once the WPA2 access point is
    // taken over further down.
    QVERIFY(!keyType->isHidden());
    QCOMPARE(keyType->currentText(), QStringLiteral("Hex"));
    QCOMPARE(key->text(), QStringLiteral("0123456789"));
    QCOMPARE(key->echoMode(), QLineEdit::Password);
    // Follows from dhcpOffered being 0 in the seed. The DHCP state is thus out of the user's reach
    // and must be saved as it was read.
    QVERIFY(part<QCheckBox>(page, "checkBoxEnableNetDHCP")->isHidden());
    keyType->setCurrentIndex(1);
    QCOMPARE(key->text(), QString()); // another key type drops the typed key

    auto *list = part<QTableView>(page, "tableViewAPList");
    part<QToolButton>(page, "toolButtonSearch")->click();
    QVERIFY(QTest::qWaitFor([&] { return list->model()->rowCount() == 2; }, 30000));
    // Level 4 is shown as VeryGood and level 9 as NoSignal, so in these two entries the lower
    // number means the better signal.
    QCOMPARE(list->model()->index(0, 2).data().toString(), QStringLiteral("VeryGood"));
    QCOMPARE(list->model()->index(1, 2).data().toString(), QStringLiteral("NoSignal"));
    // Emits the view's signal directly instead of simulating a mouse click, so the test doesn't
    // depend on the row's position on screen.
    emit list->clicked(list->model()->index(0, 0));
    QCOMPARE(part<QLineEdit>(page, "lineEditSSID")->text(), QStringLiteral("cafe"));
    QVERIFY(keyType->isHidden());
    key->setText(QStringLiteral("secret"));

    // A gateway outside the subnet is refused; inside, the access point's texts are saved.
    auto *gateway = part<CMyIpAddrEdit>(page, "lineEditDefaultGateWay");
    gateway->setText(QStringLiteral("192.168.2.1"));
    QSignalSpy sent(page, &CConfigPageBase::saveConfig);
    m_container->applyButton()->click();
    QCOMPARE(sent.count(), 0);
    QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("SetGatewayFailed!"));
    gateway->setText(QStringLiteral("192.168.1.1"));
    m_container->applyButton()->click();
    QCOMPARE(sent.count(), 1);
    QVERIFY(h.settled());
    const QByteArray saved = h.read(DeviceConfig_Wifi, int(sizeof seed));
    NET_WIFI_CONFIG_INFO back;
    std::memcpy(&back, saved.constData(), sizeof back);
    QCOMPARE(QString::fromLatin1(back.ssid), QStringLiteral("cafe"));
    QCOMPARE(QString::fromLatin1(back.encryption), QStringLiteral("WPA2"));
    QCOMPARE(QString::fromLatin1(back.authMode), QStringLiteral("PSK"));
    QCOMPARE(QString::fromLatin1(back.key), QStringLiteral("secret"));
    // The key type chosen before the access point was taken over is still saved, although its
    // combo box is hidden by now.
    QCOMPARE(back.keyType, 1);
    // The seed held 0x5A bytes here, so 0 shows that the save sets this member and doesn't pass it
    // through. The last byte of reserved68, checked below, does keep its mark.
    QCOMPARE(back.value208, 0);
    QCOMPARE(back.dhcpOn, seed.dhcpOn);
    QCOMPARE(back.reserved68[99], uint8_t(0x5A));
}

// The page edits one entry at a time, picked by service type, but saves the whole record. The test
// edits the entry in slot 2 and requires the others to stay as they were, then feeds results in
// through the frame.
void TestNetPages::ddnsEditsOneEntry()
{
    NET_DDNS_CONFIG_INFO seed;
    std::memset(&seed, 0, sizeof seed);
    // Three types are announced but the name in slot 1 is empty. The combo box leaves it out, so
    // its row 1 stands for entry 2. Treating the row number as the slot number would edit the
    // wrong entry.
    seed.typeCount = 3;
    std::strcpy(seed.typeNames[0], "Zeta");
    std::strcpy(seed.typeNames[2], "Omega");
    seed.servers[0].enable = 1;
    std::strcpy(seed.servers[0].domain, "first");
    seed.servers[2].enable = 0;
    std::strcpy(seed.servers[2].domain, "third");
    std::strcpy(seed.servers[2].password, "pw");
    std::memset(seed.servers[2].reserved130, 0x5A, sizeof seed.servers[2].reserved130);
    // The type names are a record of their own on the device, read before the entries.
    QVERIFY(h.seedRaw(obrin::NetServiceBase + obrin::NetDdnsTypes, -1,
                      bytesOf(seed).left(int(offsetof(NET_DDNS_CONFIG_INFO, servers)))));
    QVERIFY(h.seed(DeviceConfig_Ddns, bytesOf(seed)));
    CConfigPageBase *page = openTab(NetworkTabs::Ddns);
    QVERIFY(page);
    auto *type = part<QComboBox>(page, "comboBoxDDNSType");
    auto *domain = part<QLineEdit>(page, "lineEditDomain");
    QCOMPARE(type->count(), 2);
    QCOMPARE(domain->text(), QStringLiteral("first"));
    QVERIFY(part<QLabel>(page, "labelDDNSNotes")->isHidden());
    type->setCurrentIndex(1);
    QCOMPARE(domain->text(), QStringLiteral("third"));
    // Entry 2 is switched off, so its domain is shown but greyed until the box is checked.
    QVERIFY(!domain->isEnabled());
    QCOMPARE(part<QLineEdit>(page, "lineEditPassword")->echoMode(), QLineEdit::Password);
    part<QCheckBox>(page, "checkBoxEnable")->setChecked(true);
    QVERIFY(domain->isEnabled());
    domain->setText(QStringLiteral("cam"));
    m_container->applyButton()->click();
    QVERIFY(h.settled());
    // Start of the third entry, counted from the beginning of the record. Its enable byte comes
    // first, so the same offset serves for the switch.
    const int entry2 = int(offsetof(NET_DDNS_CONFIG_INFO, servers)) + 2 * int(sizeof(DDNS_SERVER_ENTRY));
    QVERIFY(ConfigPageHarness::changedOnlyIn(bytesOf(seed), h.read(DeviceConfig_Ddns, int(sizeof seed)),
                                             {field(size_t(entry2), 1),
                                              field(size_t(entry2) + offsetof(DDNS_SERVER_ENTRY, domain), 64)}));

    // The register result and the status come back to the page through the frame's relay.
    auto *ddns = qobject_cast<CNetDDNSConfig *>(page);
    const CurrentConfigTarget &target = CurrentConfigTarget::instance();
    // Code 10 carries a register result and code 9 a status. The result is negative here, while
    // the message shows the number as a plain 907.
    emit h.frame->updateDDNSStatus(target.device, target.channel, 10, nullptr, -907);
    QCOMPARE(FancyMessageBox::instance()->text(),
             QStringLiteral("The Domain name is already in use, please choose a different Domain name (907)"));
    QCOMPARE(domain->text(), QString()); // no earlier register result: the domain goes back to empty
    QVERIFY(h.settled());
    // The text is null here, and with result 1 the page must show DisConnected. Result 0 below
    // means that the read itself failed and gets a different text.
    emit h.frame->updateDDNSStatus(target.device, target.channel, 9, nullptr, 1);
    QCOMPARE(part<QLabel>(ddns, "labelDDNSStatusText")->text(), QStringLiteral("DisConnected"));
    // A status read that failed (a short answer among them) says so.
    emit h.frame->updateDDNSStatus(target.device, target.channel, 9, nullptr, 0);
    QCOMPARE(part<QLabel>(ddns, "labelDDNSStatusText")->text(), QStringLiteral("Get DDNS status failed."));
}

// Creates the QApplication the widgets need and runs the slots. The moc output is included
// afterwards because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestNetPages)
#include "tst_netpages.moc"
