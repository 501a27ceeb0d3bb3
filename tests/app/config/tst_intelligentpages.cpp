// The intelligent-alarm tabs through the real configuration frame against an emulated device:
// the blur detection tab follows its capability byte, shows a seeded record and saves only the
// fields that were edited.

#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <cstring>

#include "ConfigPageHarness.h"
#include "recognition/CBlurCheckAlarmConfig.h"
#include "recognition/CIntelligentAlarmConfig.h"

namespace {
QByteArray bytesOf(const BLUR_CHECK_ALARM_CONFIG_INFO &r)
{
    return QByteArray(reinterpret_cast<const char *>(&r), int(sizeof r));
}

BLUR_CHECK_ALARM_CONFIG_INFO blurSeed()
{
    BLUR_CHECK_ALARM_CONFIG_INFO r;
    std::memset(&r, 0, sizeof r);
    r.head.recordSupported = 1;
    r.head.channelCountA = 4;
    r.head.alarmOutCount = 1;
    r.enable = 1;
    r.level = 2;
    r.checkFrequency = 7;
    r.linkage.recordDelay = 30;
    r.linkage.alarmOutDelay = 20;
    r.linkage.flag(AlarmLinkageBlock::FlagPtz) = 1;
    return r;
}
} // namespace

class TestIntelligentPages : public QObject
{
    Q_OBJECT

    ConfigPageHarness h;
    CIntelligentAlarmConfig *m_container = nullptr;

    bool bind(int channel)
    {
        emit h.frame->bindDeviceChannel(h.device, channel);
        return QTest::qWaitFor([&] { return h.frame->channel() == channel && h.frame->panel()->isEnabled(); }, 30000);
    }
    bool setBlurCapability(bool on)
    {
        QByteArray c = h.read(0, 185);
        if (c.size() != 185)
            return false;
        c[28] = on ? 1 : 0;
        if (!h.seedRaw(1000, -1, c) || !h.settled() || !bind(-1) || !bind(0))
            return false;
        const uint8_t *shown = CurrentConfigTarget::instance().capability;
        return QTest::qWaitFor([&] { return h.settled() && shown[28] == c[28]; }, 30000);
    }
    void openTabs()
    {
        if (h.frame->currentPage() != h.frame->panel())
            h.frame->onReturnMainPanel();
        h.frame->onFunctionSelected(26);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(h.start());
        QVERIFY(bind(0));
        m_container = qobject_cast<CIntelligentAlarmConfig *>(h.frame->container(26));
        QVERIFY(m_container);
    }

    void cleanupTestCase()
    {
        CFuncWidgetManager::UnInstance();
        DeviceTestKit::stop();
    }

    void blurTabShowsAndSavesItsFields()
    {
        const BLUR_CHECK_ALARM_CONFIG_INFO seed = blurSeed();
        QVERIFY(h.seed(BlurCheck::kCommand, bytesOf(seed)));
        QVERIFY(setBlurCapability(true));
        openTabs();
        QCOMPARE(m_container->tabs()->count(), 1);
        QCOMPARE(m_container->tabs()->tabText(0), QStringLiteral("Blur Detect"));
        CBlurCheckAlarmConfig *page = m_container->blurPage();
        QVERIFY(QTest::qWaitFor([&] { return page->isEnabled() && page->recordDelivered(); }, 30000));
        QVERIFY(h.settled());
        QCOMPARE(page->levelEdit()->text(), QStringLiteral("2"));
        QCOMPARE(page->frequencyEdit()->text(), QStringLiteral("7"));
        page->levelEdit()->setText(QStringLiteral("5"));
        page->frequencyEdit()->setText(QStringLiteral("12"));
        m_container->applyButton()->click();
        QVERIFY(h.settled());
        BLUR_CHECK_ALARM_CONFIG_INFO expected = seed;
        expected.level = 5;
        expected.checkFrequency = 12;
        QCOMPARE(ConfigPageHarness::changedOffsets(bytesOf(seed), h.read(BlurCheck::kCommand, int(sizeof seed))),
                 (std::set<int>{24, 28}));
        QCOMPARE(h.read(BlurCheck::kCommand, int(sizeof seed)), bytesOf(expected));
    }

    void noTabWithoutTheCapability()
    {
        QVERIFY(setBlurCapability(false));
        openTabs();
        QCOMPARE(m_container->tabs()->count(), 0);
        m_container->okButton()->click(); // nothing to save; back to the panel
        QCOMPARE(h.frame->currentPage(), h.frame->panel());
    }

    void fieldValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("number") << "6" << 6;
        QTest::newRow("blanks") << " 3 " << 3;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters") << "x1" << 0;
    }

    void fieldValues()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(BlurCheck::fieldValue(text), value);
    }
};

QTEST_MAIN(TestIntelligentPages)
#include "tst_intelligentpages.moc"
