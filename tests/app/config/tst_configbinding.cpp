// The binding rule of every configuration page and tab container: between binding a new
// device or channel and that target's answer nothing is sent, and afterwards a save goes to
// the new target only.

#include "ConfigPageHarness.h"

#include <QRegularExpression>

#include "config/CSystemVersion.h"
#include "config/GeneralConfigRecord.h"
#include "config/users/UserManageRecords.h"
#include "devices/CDeviceTree.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/DeviceTreeUsage.h"
#include "pagekit/CurrentConfigTarget.h"
#include "shell/CLunvikMainWidget.h"

class TestConfigBinding : public QObject
{
    Q_OBJECT

    using Span = QPair<int, int>; // offset, length

    ConfigPageHarness h;
    long m_second = 0;
    long m_decoder = 0;

    // Reads of the capability record (device command 1000) an emulator has answered.
    int capabilityReads(int emulator)
    {
        const QString answer = h.kit.emus[size_t(emulator)]->command(QStringLiteral("counts 0 1000"));
        return QRegularExpression(QStringLiteral("reads=(\\d+)")).match(answer).captured(1).toInt();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(h.start());
        m_second = h.addDevice(3, QStringLiteral("cfgB"));
        QVERIFY(m_second > 0);
        // Both devices offer every function and every network service.
        const QByteArray capability(185, '\1');
        for (int e = 0; e < 2; ++e)
            QVERIFY(h.kit.control(e, QStringLiteral("record 0 1000 -1 %1").arg(QString::fromLatin1(capability.toHex()))));
        ConfigPageHarness::answerPrompts(true);
    }

    void cleanupTestCase()
    {
        CMessageBox::setPromptHook(nullptr);
        CFuncWidgetManager::UnInstance();
        DeviceTestKit::stop();
    }

    // The network decoder (digital channels of its own), started once.
    long decoder()
    {
        if (!m_decoder)
            m_decoder = h.addDevice(4, QStringLiteral("cfgDecoder"), {QStringLiteral("--decoder"), QStringLiteral("0:4")});
        return m_decoder;
    }

    // A fresh device's own records (the emulator's defaults of a real recorder): the page shows
    // one, the operator presses Apply without a change, and the device gets the same bytes back.
    void defaultsSaveUnchanged_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("command"); // the record the page saves
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("onDecoder");       // the network decoder's record, not the recorder's
        QTest::addColumn<Span>("moving"); // bytes that differ for a reason of their own (see the rows)
        const auto row = [](const char *name, int function, const char *tab, int channel, int command, int length,
                            bool onDecoder = false, Span moving = {0, 0}) {
            QTest::newRow(name) << function << (tab ? QLatin1String("DeviceConfigWidget_") + QLatin1String(tab) : QString())
                                << channel << command << length << onDecoder << moving;
        };
        row("network", 17, "CNetTCPIPConfig", -1, 2, 3016);
        row("IPv6", 17, "CNetIpv6Config", -1, 34, 168);
        row("DAS", 17, "CNetDASConfig", -1, 3, 264);
        row("cloud", 17, "CNetTernCloudConfig", -1, 4, 84);
        row("e-mail", 17, "CNetEmailConfig", -1, 5, 716);
        row("FTP", 17, "CNetFTPConfig", -1, 7, 472);
        row("DDNS", 17, "CNetDDNSConfig", -1, 8, 2048);
        row("RTSP", 17, "CNetRTSPConfig", -1, 12, 3016);
        row("NTP", 17, "CNetNTPConfig", -1, 16, 216);
        row("active registration", 17, "CNetYeltConfig", -1, 17, 1720);
        row("3G", 17, "CNet3GConfig", -1, 18, 464);
        row("mobile monitoring", 17, "CNetMobileConfig", -1, 19, 208);
        row("UPnP", 17, "CNetUPNPConfig", -1, 20, 16);
        row("Wi-Fi", 17, "CNetWifiConfig", -1, 21, 452);
        row("alarm centre", 17, "CNetAlarmCenterConfig", -1, 23, 1380);
        row("push messages", 17, "CNetPMSConfig", -1, 24, 232);
        row("alarm phone", 17, "CNetPhoneConfig", -1, 26, 56);
        row("MMS", 17, "CNetPhoneMultiMediaMsgConfig", -1, 27, 140);
        row("domain server", 17, "CNetDomainServerSetConfig", -1, 28, 228);
        row("Vossek", 17, "CNetVossekConfig", -1, 29, 140);
        row("network keyboard", 17, "CNetKeyBoardConfig", -1, 30, 2104);
        row("platform access", 17, "CNetLocalSDKPlatformConfig", -1, 31, 144);
        row("VPN", 17, "CNetVPNConfig", -1, 33, 212);
        row("encode", 18, "CEncodeMediaConfig", 0, 41, 3917088);
        row("motion detection", 23, "CVDMotionDetect", 0, 47, 2720);
        row("camera masking", 23, "CVDBlindDetect", 0, 48, 2580);
        row("video loss", 23, "CVDVideoLoss", 0, 49, 2576);
        row("blur detection", 26, "CBlurCheckAlarmConfig", 0, 73, 2584);
        row("plate detection", 26, "CLPRDetectConfig", 0, 72, 2732);
        row("face detection", 26, "CFaceDetectConfig", 0, 74, 2592);
        row("PTZ", 19, nullptr, 0, 44, 17172);
        row("camera exposure", 20, nullptr, 0, 45, 23288);
        row("UART", 21, nullptr, -1, 67, 3256);
        row("exception events", 22, nullptr, -1, 46, 12828);
        row("record schedule", 28, nullptr, 0, 37, 1372);
        row("snapshot schedule", 29, nullptr, 0, 38, 1356);
        row("alarm output", 25, nullptr, -1, 51, 528);
        // The device clock (year to second) runs on between the test's read and the page's.
        row("system", 30, nullptr, -1, 39, 8812, false, {8620, 28});
        row("maintenance", 35, nullptr, -1, 68, 3084);
        row("channel mode", 38, nullptr, -1, 71, 2188);
        // The title picture (its width, height and bits) is the client's drawing of the title,
        // sent with every save.
        row("video overlay", 40, nullptr, 0, 42, 1376640, false, {78472, 8 + 36864});
        row("digital channels", 37, nullptr, -1, 63, 1239336, true);
    }

    void defaultsSaveUnchanged()
    {
        QFETCH(int, function);
        QFETCH(QString, tab);
        QFETCH(int, channel);
        QFETCH(int, command);
        QFETCH(int, length);
        QFETCH(bool, onDecoder);
        QFETCH(Span, moving);
        const long device = onDecoder ? decoder() : h.device;
        QVERIFY(device > 0);
        const ConfigPageHarness::Target target{device, channel, onDecoder ? 2 : 0};
        QVERIFY(h.bind(target));
        const QByteArray before = h.readOf(device, command, length);
        QCOMPARE(before.size(), length);
        QVERIFY2(before.count('\0') < length, "the device reads as zeros");
        h.frame->onReturnMainPanel();
        CConfigPageBase *page = h.show(function, tab);
        QVERIFY(page);
        QVERIFY(QTest::qWaitFor([&] { return page->recordIsCurrent(); }, kPageWaitMs) && h.settled());
        QueuedSignalSpy saved(h.kit.logic(), &CGlobalLogic::deviceConfigSaved);
        h.press(h.visibleButton(QStringLiteral("Apply")) ? QStringLiteral("Apply") : QStringLiteral("OK"), true);
        QVERIFY(h.settled());
        QVERIFY(QTest::qWaitFor([&] {
            for (const QList<QVariant> &s : saved)
                if (s.at(2).toInt() == command)
                    return true;
            return false;
        }, 30000));
        if (h.frame->currentPage() == h.frame->panel())
            QVERIFY(h.bind(target));
        const QByteArray after = h.readOf(device, command, length);
        std::set<int> changed = ConfigPageHarness::changedOffsets(before, after);
        changed.erase(changed.lower_bound(moving.first), changed.lower_bound(moving.first + moving.second));
        QVERIFY2(changed.empty(), qPrintable(QStringLiteral("byte %1 changed").arg(changed.empty() ? -1 : *changed.begin())));
        h.frame->onReturnMainPanel();
    }

    // A fresh device lists its administrator group and the account the client logged in with.
    void defaultUserList()
    {
        QVERIFY(h.bind({h.device, -1, 0}));
        const QByteArray list = h.read(54, 721972);
        QCOMPARE(list.size(), 721972);
        const auto *r = reinterpret_cast<const _USER_MANAGE_INFO *>(list.constData());
        QVERIFY(r->authorityCount > 0 && r->groupCount > 0 && r->userCount > 0);
        QCOMPARE(QByteArray(r->groups[0].name), QByteArray("admin"));
        QCOMPARE(r->groups[0].authorityCount, r->authorityCount);
        QCOMPARE(QByteArray(r->users[0].name), QByteArray("admin"));
        QCOMPARE(QByteArray(r->users[0].groupName), QByteArray("admin"));
        QCOMPARE(QByteArray(r->users[0].authorities[0]), QByteArray(r->authorities[0]));
    }

    void savesWaitForTheNewTarget_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("tab");     // the page's object name in a tab container
        QTest::addColumn<bool>("channels");   // channel 0 then channel 1, else device A then device B
        QTest::addColumn<bool>("saves");      // an unchanged Apply of the new target's record writes it
        const auto row = [](const char *name, int function, const char *tab, bool channels, bool saves) {
            QTest::newRow(name) << function << (tab ? QLatin1String("DeviceConfigWidget_") + QLatin1String(tab) : QString())
                                << channels << saves;
        };
        // Tab containers.
        for (const char *tab : {"CNetTCPIPConfig", "CNetIpv6Config", "CNetEmailConfig", "CNetFTPConfig", "CNetDDNSConfig",
                                "CNetPPOEConfig", "CNetRTSPConfig", "CNetIPFiliter", "CNetNTPConfig", "CNetUPNPConfig",
                                "CNetWifiConfig"})
            row(tab, 17, tab, false, true);
        row("encode media", 18, "CEncodeMediaConfig", true, true);
        row("motion detection", 23, "CVDMotionDetect", true, true);
        row("camera masking", 23, "CVDBlindDetect", true, true);
        row("video loss", 23, "CVDVideoLoss", true, true);
        row("blur detection", 26, "CBlurCheckAlarmConfig", true, true);
        row("plate detection", 26, "CLPRDetectConfig", true, true);
        row("face detection", 26, "CFaceDetectConfig", true, true);
        // Pages of a channel.
        row("PTZ serial", 19, nullptr, true, true);
        row("camera image", 20, nullptr, true, true);
        row("alarm input", 24, nullptr, true, true);
        row("record schedule", 28, nullptr, true, true);
        row("snapshot schedule", 29, nullptr, true, true);
        row("video overlay", 40, nullptr, true, true);
        // Pages of a device.
        row("exception events", 22, nullptr, false, true);
        row("alarm output", 25, nullptr, false, true);
        row("system", 30, nullptr, false, true);
        row("UART", 21, nullptr, false, true);
        row("restore defaults", 34, nullptr, false, true);
        row("maintenance", 35, nullptr, false, true);
        row("digital channels", 37, nullptr, false, true);
        row("channel mode", 38, nullptr, false, true);
        row("version (shows only)", 31, nullptr, false, false);
        row("channel status (shows only)", 39, nullptr, false, false);
    }

    void savesWaitForTheNewTarget()
    {
        QFETCH(int, function);
        QFETCH(QString, tab);
        QFETCH(bool, channels);
        QFETCH(bool, saves);
        const ConfigPageHarness::Target a = channels ? ConfigPageHarness::Target{h.device, 0, 0}
                                                     : ConfigPageHarness::Target{h.device, -1, 0};
        const ConfigPageHarness::Target b = channels ? ConfigPageHarness::Target{h.device, 1, 0}
                                                     : ConfigPageHarness::Target{m_second, -1, 1};
        const QString failure = h.bindingRule(function, tab, a, b, saves);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // Binding a device reads its capability record once, whether the panel or a page was in
    // front (the panel then comes back and shows itself as well).
    void oneCapabilityReadPerBinding_data()
    {
        QTest::addColumn<int>("function"); // shown before the binding; 0: the panel
        QTest::newRow("from the panel") << 0;
        QTest::newRow("from the system page") << 30;
        QTest::newRow("from the network tabs") << 17;
    }

    void oneCapabilityReadPerBinding()
    {
        QFETCH(int, function);
        QVERIFY(h.bind({h.device, -1, 0}));
        h.frame->onReturnMainPanel();
        if (function)
            h.frame->onFunctionSelected(function);
        QVERIFY(h.settled());
        const int before = capabilityReads(1);
        QVERIFY(h.bind({m_second, -1, 1}));
        QVERIFY(h.settled());
        QCOMPARE(h.frame->currentPage(), h.frame->panel());
        QCOMPARE(capabilityReads(1) - before, 1);
    }

    // A channel binding keeps the page in front and reads its record for the new target, but
    // the digital channel, channel mode and channel status pages go back to the panel when
    // the device kind changes with it.
    void kindChangeLeavesTheChannelPages_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<bool>("otherKind");
        QTest::addColumn<bool>("panel");
        QTest::newRow("digital channels, other kind") << 37 << true << true;
        QTest::newRow("channel mode, other kind") << 38 << true << true;
        QTest::newRow("channel status, other kind") << 39 << true << true;
        QTest::newRow("digital channels, same kind") << 37 << false << false;
        QTest::newRow("system page, other kind") << 30 << true << false;
    }

    void kindChangeLeavesTheChannelPages()
    {
        QFETCH(int, function);
        QFETCH(bool, otherKind);
        QFETCH(bool, panel);
        QVERIFY(decoder() > 0);
        QVERIFY(h.bind({h.device, 0, 0}));
        h.frame->onFunctionSelected(function);
        QWidget *page = h.frame->currentPage();
        QCOMPARE(page, h.frame->page(function));
        QVERIFY(h.settled());
        QVERIFY(h.bind({otherKind ? m_decoder : m_second, 0, 2}));
        QCOMPARE(h.frame->currentPage(), panel ? static_cast<QWidget *>(h.frame->panel()) : page);
        QVERIFY(h.settled());
        h.frame->onReturnMainPanel();
    }

    // "Config" in the main window's device tree opens the configuration page bound to the
    // chosen device.
    void treeConfigBindsTheDevice()
    {
        QVERIFY(h.bind({h.device, -1, 0}));
        QVERIFY(h.settled());
        CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
        // The window takes the frame into its stack: it gives it back before it goes.
        struct GiveBack
        {
            QWidget *frame;
            ~GiveBack() { frame->setParent(nullptr), frame->show(); }
        } giveBack{h.frame};
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        CDeviceTreeWidget tree(&window, DeviceTreeUsage::LiveView);
        auto *menuTree = tree.findChild<CDeviceTree *>();
        QVERIFY(menuTree);
        menuTree->onDeviceOperation(OpConfig, m_second, 0, 0);
        QCOMPARE(h.frame->device(), m_second);
        QCOMPARE(h.frame->channel(), -1);
        QCOMPARE(CurrentConfigTarget::instance().device, int32_t(m_second));
        QCOMPARE(h.frame->currentPage(), h.frame->panel());
        QVERIFY(h.settled());
        QVERIFY(QTest::qWaitFor([&] { return h.frame->panel()->isEnabled(); }, 30000));
    }

    // A page shown outside the configuration window finds the program's window through the
    // page factory and reads the bound device's record through it.
    void pageOutsideTheWindowReadsThroughTheFactory()
    {
        QVERIFY(h.bind({h.device, -1, 0}));
        QVERIFY(h.settled());
        CSystemVersion page;
        page.show();
        QVERIFY(QTest::qWaitFor([&] { return page.isEnabled(); }, 30000));
        QVERIFY(h.settled());
    }
};

QTEST_MAIN(TestConfigBinding)
#include "tst_configbinding.moc"
