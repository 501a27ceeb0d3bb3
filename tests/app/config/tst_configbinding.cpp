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
#include "zabrel_configsizes.h"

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
            QVERIFY(h.kit.control(e,
                                  QStringLiteral("record 0 1000 -1 %1").arg(QString::fromLatin1(capability.toHex()))));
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
            m_decoder = h.addDevice(4, QStringLiteral("cfgDecoder"),
                                    {QStringLiteral("--decoder"), QStringLiteral("0:4")});
        return m_decoder;
    }

    // A fresh device's own records (the emulator's defaults of a real recorder): the page shows
    // one, the operator presses Apply without a change, and the device gets the same bytes back.
    void defaultsSaveUnchanged_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("command");    // the record the page saves
        QTest::addColumn<bool>("onDecoder"); // the network decoder's record, not the recorder's
        QTest::addColumn<Span>("moving");    // bytes that differ for a reason of their own (see the rows)
        const auto row = [](const char *name, int function, const char *tab, int channel, int command,
                            bool onDecoder = false, Span moving = {0, 0}) {
            QTest::newRow(name) << function
                                << (tab ? QLatin1String("DeviceConfigWidget_") + QLatin1String(tab) : QString())
                                << channel << command << onDecoder << moving;
        };
        row("network", ConfigFunction_Network, "CNetTCPIPConfig", -1, DeviceConfig_TcpIp);
        row("IPv6", ConfigFunction_Network, "CNetIpv6Config", -1, DeviceConfig_Ipv6);
        row("DAS", ConfigFunction_Network, "CNetDASConfig", -1, DeviceConfig_AutoRegistration);
        row("cloud", ConfigFunction_Network, "CNetTernCloudConfig", -1, DeviceConfig_CloudService);
        row("e-mail", ConfigFunction_Network, "CNetEmailConfig", -1, DeviceConfig_Email);
        row("FTP", ConfigFunction_Network, "CNetFTPConfig", -1, DeviceConfig_Ftp);
        row("DDNS", ConfigFunction_Network, "CNetDDNSConfig", -1, DeviceConfig_Ddns);
        row("RTSP", ConfigFunction_Network, "CNetRTSPConfig", -1, DeviceConfig_Rtsp);
        row("NTP", ConfigFunction_Network, "CNetNTPConfig", -1, DeviceConfig_Ntp);
        row("active registration", ConfigFunction_Network, "CNetYeltConfig", -1, DeviceConfig_ActiveRegistration);
        row("3G", ConfigFunction_Network, "CNet3GConfig", -1, DeviceConfig_MobileDialUp);
        row("mobile monitoring", ConfigFunction_Network, "CNetMobileConfig", -1, DeviceConfig_MobileMonitor);
        row("UPnP", ConfigFunction_Network, "CNetUPNPConfig", -1, DeviceConfig_Upnp);
        row("Wi-Fi", ConfigFunction_Network, "CNetWifiConfig", -1, DeviceConfig_Wifi);
        row("alarm centre", ConfigFunction_Network, "CNetAlarmCenterConfig", -1, DeviceConfig_AlarmCenter);
        row("push messages", ConfigFunction_Network, "CNetPMSConfig", -1, DeviceConfig_PushMessageServer);
        row("alarm phone", ConfigFunction_Network, "CNetPhoneConfig", -1, DeviceConfig_AlarmPhone);
        row("MMS", ConfigFunction_Network, "CNetPhoneMultiMediaMsgConfig", -1, DeviceConfig_MultimediaMessage);
        row("domain server", ConfigFunction_Network, "CNetDomainServerSetConfig", -1, DeviceConfig_DomainServer);
        row("Vossek", ConfigFunction_Network, "CNetVossekConfig", -1, DeviceConfig_SurveillancePlatform);
        row("network keyboard", ConfigFunction_Network, "CNetKeyBoardConfig", -1, DeviceConfig_NetworkKeyboard);
        row("platform access", ConfigFunction_Network, "CNetLocalSDKPlatformConfig", -1, DeviceConfig_PlatformAccess);
        row("VPN", ConfigFunction_Network, "CNetVPNConfig", -1, DeviceConfig_Vpn);
        row("encode", ConfigFunction_Encode, "CEncodeMediaConfig", 0, DeviceConfig_Encode);
        row("motion detection", ConfigFunction_VideoDetect, "CVDMotionDetect", 0, DeviceConfig_MotionAlarm);
        row("camera masking", ConfigFunction_VideoDetect, "CVDBlindDetect", 0, DeviceConfig_ShelterAlarm);
        row("video loss", ConfigFunction_VideoDetect, "CVDVideoLoss", 0, DeviceConfig_VideoLossAlarm);
        row("blur detection", ConfigFunction_IntelligentAlarm, "CBlurCheckAlarmConfig", 0, DeviceConfig_BlurCheck);
        row("plate detection", ConfigFunction_IntelligentAlarm, "CLPRDetectConfig", 0, DeviceConfig_PlateCheck);
        row("face detection", ConfigFunction_IntelligentAlarm, "CFaceDetectConfig", 0, DeviceConfig_FaceCheck);
        row("PTZ", ConfigFunction_Ptz, nullptr, 0, DeviceConfig_Ptz);
        row("camera exposure", ConfigFunction_CameraParam, nullptr, 0, DeviceConfig_CameraParam);
        row("UART", ConfigFunction_Uart, nullptr, -1, DeviceConfig_Uart);
        row("exception events", ConfigFunction_Exception, nullptr, -1, DeviceConfig_Exception);
        row("record schedule", ConfigFunction_RecordSchedule, nullptr, 0, DeviceConfig_RecordSetting);
        row("snapshot schedule", ConfigFunction_SnapshotSchedule, nullptr, 0, DeviceConfig_Snapshot);
        row("alarm output", ConfigFunction_AlarmOut, nullptr, -1, DeviceConfig_AlarmOut);
        // The device clock (year to second) runs on between the test's read and the page's.
        row("system", ConfigFunction_System, nullptr, -1, DeviceConfig_General, false, {8620, 28});
        row("maintenance", ConfigFunction_MaintenanceTools, nullptr, -1, DeviceConfig_AutoMaintain);
        row("channel mode", ConfigFunction_ChannelMode, nullptr, -1, DeviceConfig_ChannelMode);
        // The title picture (its width, height and bits) is the client's drawing of the title,
        // sent with every save.
        row("video overlay", ConfigFunction_VideoOverlay, nullptr, 0, DeviceConfig_OutputMode, false,
            {78472, 8 + 36864});
        row("digital channels", ConfigFunction_DigitalChannels, nullptr, -1, DeviceConfig_DigitalChannels, true);
    }

    void defaultsSaveUnchanged()
    {
        QFETCH(int, function);
        QFETCH(QString, tab);
        QFETCH(int, channel);
        QFETCH(int, command);
        const int length = deviceConfigRecordSize(command);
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
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const QList<QVariant> &s : saved)
                    if (s.at(2).toInt() == command)
                        return true;
                return false;
            },
            30000));
        if (h.frame->currentPage() == h.frame->panel())
            QVERIFY(h.bind(target));
        const QByteArray after = h.readOf(device, command, length);
        std::set<int> changed = ConfigPageHarness::changedOffsets(before, after);
        changed.erase(changed.lower_bound(moving.first), changed.lower_bound(moving.first + moving.second));
        QVERIFY2(changed.empty(),
                 qPrintable(QStringLiteral("byte %1 changed").arg(changed.empty() ? -1 : *changed.begin())));
        h.frame->onReturnMainPanel();
    }

    // A fresh device lists its administrator group and the account the client logged in with.
    void defaultUserList()
    {
        QVERIFY(h.bind({h.device, -1, 0}));
        const QByteArray list = h.read(DeviceConfig_UserManager, int(sizeof(_USER_MANAGE_INFO)));
        QCOMPARE(list.size(), deviceConfigRecordSize(DeviceConfig_UserManager));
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
        QTest::addColumn<QString>("tab");   // the page's object name in a tab container
        QTest::addColumn<bool>("channels"); // channel 0 then channel 1, else device A then device B
        QTest::addColumn<bool>("saves");    // an unchanged Apply of the new target's record writes it
        const auto row = [](const char *name, int function, const char *tab, bool channels, bool saves) {
            QTest::newRow(name) << function
                                << (tab ? QLatin1String("DeviceConfigWidget_") + QLatin1String(tab) : QString())
                                << channels << saves;
        };
        // Tab containers.
        for (const char *tab :
             {"CNetTCPIPConfig", "CNetIpv6Config", "CNetEmailConfig", "CNetFTPConfig", "CNetDDNSConfig",
              "CNetPPOEConfig", "CNetRTSPConfig", "CNetIPFiliter", "CNetNTPConfig", "CNetUPNPConfig", "CNetWifiConfig"})
            row(tab, ConfigFunction_Network, tab, false, true);
        row("encode media", ConfigFunction_Encode, "CEncodeMediaConfig", true, true);
        row("motion detection", ConfigFunction_VideoDetect, "CVDMotionDetect", true, true);
        row("camera masking", ConfigFunction_VideoDetect, "CVDBlindDetect", true, true);
        row("video loss", ConfigFunction_VideoDetect, "CVDVideoLoss", true, true);
        row("blur detection", ConfigFunction_IntelligentAlarm, "CBlurCheckAlarmConfig", true, true);
        row("plate detection", ConfigFunction_IntelligentAlarm, "CLPRDetectConfig", true, true);
        row("face detection", ConfigFunction_IntelligentAlarm, "CFaceDetectConfig", true, true);
        // Pages of a channel.
        row("PTZ serial", ConfigFunction_Ptz, nullptr, true, true);
        row("camera image", ConfigFunction_CameraParam, nullptr, true, true);
        row("alarm input", ConfigFunction_AlarmIn, nullptr, true, true);
        row("record schedule", ConfigFunction_RecordSchedule, nullptr, true, true);
        row("snapshot schedule", ConfigFunction_SnapshotSchedule, nullptr, true, true);
        row("video overlay", ConfigFunction_VideoOverlay, nullptr, true, true);
        // Pages of a device.
        row("exception events", ConfigFunction_Exception, nullptr, false, true);
        row("alarm output", ConfigFunction_AlarmOut, nullptr, false, true);
        row("system", ConfigFunction_System, nullptr, false, true);
        row("UART", ConfigFunction_Uart, nullptr, false, true);
        row("restore defaults", ConfigFunction_ResumeDefault, nullptr, false, true);
        row("maintenance", ConfigFunction_MaintenanceTools, nullptr, false, true);
        row("digital channels", ConfigFunction_DigitalChannels, nullptr, false, true);
        row("channel mode", ConfigFunction_ChannelMode, nullptr, false, true);
        row("version (shows only)", ConfigFunction_Version, nullptr, false, false);
        row("channel status (shows only)", ConfigFunction_ChannelStatus, nullptr, false, false);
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
        QTest::newRow("from the system page") << int(ConfigFunction_System);
        QTest::newRow("from the network tabs") << int(ConfigFunction_Network);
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
        QTest::newRow("digital channels, other kind") << int(ConfigFunction_DigitalChannels) << true << true;
        QTest::newRow("channel mode, other kind") << int(ConfigFunction_ChannelMode) << true << true;
        QTest::newRow("channel status, other kind") << int(ConfigFunction_ChannelStatus) << true << true;
        QTest::newRow("digital channels, same kind") << int(ConfigFunction_DigitalChannels) << false << false;
        QTest::newRow("system page, other kind") << int(ConfigFunction_System) << true << false;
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
        QCOMPARE(page, h.frame->page(DeviceConfigFunctionId(function)));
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
