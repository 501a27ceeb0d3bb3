// The binding rule of every configuration page and tab container: between binding a new
// device or channel and that target's answer nothing is sent, and afterwards a save goes to
// the new target only.

#include "ConfigPageHarness.h"

#include "config/frame/CurrentConfigTarget.h"

class TestConfigBinding : public QObject
{
    Q_OBJECT

    ConfigPageHarness h;
    long m_second = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(h.start());
        m_second = h.addSecondDevice();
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
};

QTEST_MAIN(TestConfigBinding)
#include "tst_configbinding.moc"
