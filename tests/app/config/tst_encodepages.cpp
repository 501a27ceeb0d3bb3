// The encode tabs and the stream encode page through the real configuration frame against an
// emulated device: what the page shows of a seeded record, the bit-rate lists the library
// answers, and which bytes a save changes after each edit (the answers to the edit's queries
// included).

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSemaphore>
#include <QTabWidget>
#include <QToolButton>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <memory>

#include "ConfigPageHarness.h"
#include "config/media/CEncodeConfig.h"
#include "config/media/CEncodeMediaConfig.h"

namespace {
constexpr int kSize = int(sizeof(ENCODE_CONFIG_INFO));
constexpr int kMain = int(offsetof(ENCODE_CONFIG_INFO, analog));
constexpr int kExtra = kMain + 132;
using L = CEncodeMediaConfig::List;

int at(int block, size_t field)
{
    return block + int(field);
}
#define STREAM(block, field) at(block, offsetof(EncodeStreamBlock, field))

// Four analog channels; channel 0 runs 1080P H.264 with a CIF extra stream. The bytes no save
// writes are marked, so a save shows whether they went back as they came.
QByteArray seedRecord()
{
    auto r = std::make_unique<ENCODE_CONFIG_INFO>();
    std::memset(r.get(), 0, sizeof *r);
    std::memset(r->head, 0xA5, sizeof r->head);
    std::memset(r->reserved36, 0x3C, 4096);
    r->analogCount = 4;
    r->mainFpsCeiling = 25;
    r->extraFpsCeiling = 25;
    r->totalPower = 100000000;
    r->mainCompressions[7] = r->mainCompressions[8] = 1;
    r->extraCompressions[7] = r->extraCompressions[8] = 1;
    for (int code : {11, 14, 26, 31})
        r->mainSizes[code] = 1;
    r->extraSizes[0] = r->extraSizes[3] = 1;
    r->extraMasks[0][31] = 0x9; // D1 and CIF under 4K_N
    r->offeredProfiles = 7;
    r->chosenProfile = 1;
    r->profiles[0] = {2, 41, {}};
    r->smartSecondForm = 1;
    r->smartPlus[0] = {1, 0, {}, 0, 1};
    EncodeChannelEntry &e = r->analog[0];
    e.streams[0] = EncodeStreamBlock{7, 14, 0, 4, 25, 2048, 2, {}, 1, 0, {}};
    e.streams[1] = EncodeStreamBlock{7, 3, 1, 3, 15, 512, 2, {}, 1, 1, {}};
    std::memset(&e.streams[2], 0x5A, sizeof e.streams[2]);
    return QByteArray(reinterpret_cast<const char *>(r.get()), kSize);
}

QStringList items(const QComboBox *c)
{
    QStringList texts;
    for (int i = 0; i < c->count(); ++i)
        texts << c->itemText(i);
    return texts;
}
} // namespace

class TestEncodePages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsTheRecord();
    void saves_data();
    void saves();
    void cancelLeavesWithoutSaving();
    void failedReadSendsNothing();
    void foreignAnswersChangeNothing();
    void saveBeforeTheRatesKeepsTheRate();
    void lateRateTablesKeepTheRecord();

private:
    ConfigPageHarness h;
    CEncodeConfig *m_tabs = nullptr;
    CEncodeMediaConfig *m_page = nullptr;

    bool bind(int channel)
    {
        emit h.frame->bindDeviceChannel(h.device, channel);
        return QTest::qWaitFor([&] { return h.frame->channel() == channel && h.frame->panel()->isEnabled(); }, 30000);
    }
    // Shows the encode tabs and waits for the record and both rate lists.
    bool open()
    {
        if (!h.settled())
            return false;
        h.frame->onReturnMainPanel();
        h.frame->onFunctionSelected(ConfigFunction_Encode);
        if (h.frame->currentPage() != m_tabs || m_tabs->tabs()->currentWidget() != m_page)
            return false;
        return QTest::qWaitFor([&] { return m_page->isEnabled(); }, 30000) && h.settled()
               && m_page->list(0, L::BitRate)->count() > 0 && m_page->list(1, L::BitRate)->count() > 0;
    }
};

void TestEncodePages::initTestCase()
{
    QVERIFY(h.start());
    QVERIFY(bind(0));
    m_tabs = qobject_cast<CEncodeConfig *>(h.frame->container(ConfigFunction_Encode));
    QVERIFY(m_tabs);
    m_page = m_tabs->mediaPage();
    QCOMPARE(m_tabs->tabs()->count(), 1);
    QCOMPARE(m_tabs->tabs()->tabText(0), QStringLiteral("Media"));
}

void TestEncodePages::cleanupTestCase()
{
    CFuncWidgetManager::UnInstance();
    DeviceTestKit::stop();
}

void TestEncodePages::showsTheRecord()
{
    QVERIFY(h.seed(DeviceConfig_Encode, seedRecord()));
    QVERIFY(open());
    QCOMPARE(items(m_page->list(0, L::Compression)), (QStringList{"H.264", "H.265"}));
    QCOMPARE(m_page->list(0, L::Compression)->currentText(), QStringLiteral("H.264"));
    QCOMPARE(items(m_page->list(0, L::Resolution)), (QStringList{"720P", "1080P", "WSVGA", "4K_N"}));
    QCOMPARE(m_page->list(0, L::Resolution)->currentText(), QStringLiteral("1080P"));
    QCOMPARE(items(m_page->list(1, L::Resolution)), (QStringList{"D1", "CIF"}));
    QCOMPARE(m_page->list(1, L::Resolution)->currentText(), QStringLiteral("CIF"));
    QCOMPARE(m_page->list(0, L::Quality)->currentText(), QStringLiteral("Good"));
    QCOMPARE(m_page->list(0, L::Fps)->count(), 25);
    QCOMPARE(m_page->list(0, L::Fps)->currentText(), QStringLiteral("25"));
    QCOMPARE(m_page->list(1, L::Fps)->currentText(), QStringLiteral("15"));
    QCOMPARE(m_page->list(1, L::StreamCtrl)->currentText(), QStringLiteral("VBR"));
    // CBR picks the bit rate, VBR the quality.
    QVERIFY(m_page->list(0, L::BitRate)->isEnabled() && !m_page->list(0, L::Quality)->isEnabled());
    QVERIFY(!m_page->list(1, L::BitRate)->isEnabled() && m_page->list(1, L::Quality)->isEnabled());
    QCOMPARE(m_page->list(1, L::IFrame)->currentText(), QStringLiteral("2"));
    QVERIFY(m_page->videoBox(0)->isChecked() && !m_page->videoBox(0)->isEnabled());
    QVERIFY(m_page->audioBox(1)->isChecked() && m_page->audioBox(1)->isEnabled());
    // The library's lists after the read, each choosing by the record's own bit rate.
    QCOMPARE(m_page->list(0, L::BitRate)->count(), 6);
    QCOMPARE(m_page->list(0, L::BitRate)->currentText(), QStringLiteral("2048"));
    QCOMPARE(m_page->list(1, L::BitRate)->currentText(), QStringLiteral("512"));
    QVERIFY(m_page->profileList()->isVisible());
    QCOMPARE(items(m_page->profileList()), (QStringList{"baseline", "main profile", "high profile"}));
    QCOMPARE(m_page->profileList()->currentIndex(), 1);
    QVERIFY(m_page->smartLabel()->isVisible() && m_page->list(1, L::Smart)->isVisible());
    QCOMPARE(items(m_page->list(0, L::Smart)), (QStringList{"Close", "H264+", "H265x"}));
    QCOMPARE(m_page->list(0, L::Smart)->currentIndex(), 1);
    QCOMPARE(m_page->list(1, L::Smart)->currentIndex(), 2);
}

// Each edit, then OK: the fields that must differ from the seed. A query's answer refills the
// stream's list choosing by the library's reference, so the edited stream's bit rate changes
// with it.
void TestEncodePages::saves_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QList<int>>("fields");
    const int smartMain = int(offsetof(ENCODE_CONFIG_INFO, smartPlus));
    const int extraSizes = int(offsetof(ENCODE_CONFIG_INFO, extraSizes));
    QTest::newRow("main VBR") << "mainCtrl" << QList<int>{STREAM(kMain, control), STREAM(kMain, bitRate)};
    QTest::newRow("extra CBR") << "extraCtrl" << QList<int>{STREAM(kExtra, control), STREAM(kExtra, bitRate)};
    QTest::newRow("main quality") << "mainQuality" << QList<int>{STREAM(kMain, quality), STREAM(kMain, bitRate)};
    QTest::newRow("main I frame") << "mainIFrame" << QList<int>{STREAM(kMain, iFrame)};
    QTest::newRow("extra audio off") << "extraAudio" << QList<int>{STREAM(kExtra, audioOn)};
    QTest::newRow("extra video off") << "extraVideo" << QList<int>{STREAM(kExtra, videoOn), STREAM(kExtra, audioOn)};
    QTest::newRow("H.265") << "h265" << QList<int>{STREAM(kMain, compression), STREAM(kExtra, compression), 10, 11,
                                                   STREAM(kMain, bitRate),     STREAM(kExtra, bitRate)};
    QTest::newRow("smart main off") << "smart" << QList<int>{smartMain};
    // A device's offered list chooses the device-wide profile; the per-channel fields are an IP
    // camera's.
    QTest::newRow("profile") << "profile" << QList<int>{int(offsetof(ENCODE_CONFIG_INFO, chosenProfile))};
    // 4K_N leaves the extra stream CIF only (the device's mask, within what the budget fits);
    // the extra stream's reselection and frame rate are queried again.
    QTest::newRow("main 4K_N") << "main4K"
                               << QList<int>{STREAM(kMain, captureSize), STREAM(kMain, bitRate), extraSizes,
                                             STREAM(kExtra, bitRate)};
}

void TestEncodePages::saves()
{
    QFETCH(QString, edit);
    QFETCH(QList<int>, fields);
    const QByteArray seed = seedRecord();
    QVERIFY(h.seed(DeviceConfig_Encode, seed));
    QVERIFY(open());
    if (edit == "mainCtrl")
        m_page->list(0, L::StreamCtrl)->setCurrentIndex(1);
    else if (edit == "extraCtrl")
        m_page->list(1, L::StreamCtrl)->setCurrentIndex(0);
    else if (edit == "mainQuality")
        m_page->list(0, L::Quality)->setCurrentIndex(5);
    else if (edit == "mainIFrame")
        m_page->list(0, L::IFrame)->setCurrentIndex(4);
    else if (edit == "extraAudio")
        m_page->audioBox(1)->setChecked(false);
    else if (edit == "extraVideo")
        m_page->videoBox(1)->setChecked(false);
    else if (edit == "h265")
        m_page->list(0, L::Compression)->setCurrentIndex(1);
    else if (edit == "smart")
        m_page->list(0, L::Smart)->setCurrentIndex(0);
    else if (edit == "profile")
        m_page->profileList()->setCurrentIndex(2);
    else if (edit == "main4K")
        m_page->list(0, L::Resolution)->setCurrentIndex(3);
    QVERIFY(h.settled()); // every query answered
    if (edit == "main4K") {
        QCOMPARE(items(m_page->list(1, L::Resolution)), QStringList{"CIF"});
        QCOMPARE(m_page->list(1, L::Fps)->count(), 15);
        QCOMPARE(m_page->list(0, L::Fps)->count(), 22); // 100,000,000 / 4,423,680 frames
    }
    m_tabs->okButton()->click();
    QCOMPARE(h.frame->currentPage(), h.frame->panel());
    QVERIFY(h.settled());
    const QByteArray saved = h.read(DeviceConfig_Encode, kSize);
    QCOMPARE(saved.size(), kSize);
    QList<QPair<int, int>> spans;
    for (int f : fields)
        spans << qMakePair(f, f >= kMain && f < kMain + 264 && (f - kMain) % 132 >= 40 ? 1 : 4);
    QVERIFY(ConfigPageHarness::changedOnlyIn(seed, saved, spans));
}

void TestEncodePages::cancelLeavesWithoutSaving()
{
    const QByteArray seed = seedRecord();
    QVERIFY(h.seed(DeviceConfig_Encode, seed));
    QVERIFY(open());
    m_page->list(0, L::IFrame)->setCurrentIndex(7);
    m_tabs->cancelButton()->click();
    QCOMPARE(h.frame->currentPage(), h.frame->panel());
    QVERIFY(h.settled());
    QCOMPARE(h.read(DeviceConfig_Encode, kSize), seed);
    // Shown again, the page reads the record again and the edit is gone.
    QVERIFY(open());
    QCOMPARE(m_page->list(0, L::IFrame)->currentText(), QStringLiteral("2"));
}

void TestEncodePages::failedReadSendsNothing()
{
    QVERIFY(open());
    const QByteArray before = h.read(DeviceConfig_Encode, kSize);
    // The frame's failure path: a failed read of the bound channel.
    emit h.frame->updateConfig(DeviceConfig_Encode, h.device, 0, const_cast<char *>(""), 0);
    QVERIFY(!m_page->list(0, L::Resolution)->isEnabled());
    m_tabs->applyButton()->click();
    QCOMPARE(h.frame->pendingRequests(), 0);
    QVERIFY(h.settled());
    QCOMPARE(h.read(DeviceConfig_Encode, kSize), before);
}

void TestEncodePages::foreignAnswersChangeNothing()
{
    QVERIFY(h.seed(DeviceConfig_Encode, seedRecord()));
    QVERIFY(open());
    m_page->list(0, L::IFrame)->setCurrentIndex(3);
    // Another device's, another channel's and another command's answers leave the page alone.
    emit h.frame->updateConfig(DeviceConfig_Encode, h.device + 1000, 0, m_page->record(), 1);
    emit h.frame->updateConfig(DeviceConfig_Encode, h.device, 2, m_page->record(), 1);
    emit h.frame->updateConfig(45, h.device, 0, m_page->record(), 1);
    QCOMPARE(m_page->list(0, L::IFrame)->currentIndex(), 3);
    QVERIFY(m_page->list(0, L::Resolution)->isEnabled());
    // An answer without a list leaves the list as it is.
    const int rates = m_page->list(0, L::BitRate)->count();
    emit h.frame->updateEncodeBitRateValue(0, nullptr, 0);
    QCOMPARE(m_page->list(0, L::BitRate)->count(), rates);
    m_tabs->cancelButton()->click();
}

// The operator presses Apply once a record has arrived but before its bit-rate lists have: the
// lists still hold the record shown before, and the device's own rate goes back, not theirs.
void TestEncodePages::saveBeforeTheRatesKeepsTheRate()
{
    QVERIFY(h.seed(DeviceConfig_Encode, seedRecord()));
    QVERIFY(open());
    auto *answer = reinterpret_cast<ENCODE_CONFIG_INFO *>(m_page->record());
    EncodeStreamBlock *streams = answer->analog[0].streams;
    const int32_t shown[2] = {m_page->list(0, L::BitRate)->currentText().toInt(),
                              m_page->list(1, L::BitRate)->currentText().toInt()};
    const int32_t device[2] = {shown[0] == 1024 ? 2048 : 1024, shown[1] == 256 ? 512 : 256};
    for (int s = 0; s < 2; ++s)
        streams[s].bitRate = device[s];
    emit h.frame->updateConfig(DeviceConfig_Encode, h.device, 0, m_page->record(),
                               1); // its rate lists still on their way
    m_tabs->applyButton()->click();
    QVERIFY(h.settled());
    const QByteArray saved = h.read(DeviceConfig_Encode, kSize);
    QCOMPARE(saved.size(), kSize);
    const auto *r = reinterpret_cast<const ENCODE_CONFIG_INFO *>(saved.constData());
    for (int s = 0; s < 2; ++s)
        QCOMPARE(r->analog[0].streams[s].bitRate, device[s]);
}

// Holds the library's event thread right after it has delivered the answer to the next encode
// read, so the rate tables that follow that answer arrive only when the test lets them.
class TablesHold
{
public:
    explicit TablesHold(CGlobalLogic *logic)
        : m_state(std::make_shared<State>())
    {
        m_connection = QObject::connect(
            logic, &CGlobalLogic::deviceConfigUpdated, logic,
            [state = m_state](long, int, int command, const char *, int, int) {
                if (command != DeviceConfig_Encode || state->armed.exchange(false) == false)
                    return;
                state->holding = true;
                state->release.tryAcquire(1, 30000);
                state->holding = false;
            },
            Qt::DirectConnection);
    }
    ~TablesHold()
    {
        release();
        QObject::disconnect(m_connection);
    }
    bool holding() const { return m_state->holding; }
    void release()
    {
        m_state->armed = false;
        if (m_state->release.available() == 0)
            m_state->release.release();
    }

private:
    struct State
    {
        std::atomic<bool> armed{true};
        std::atomic<bool> holding{false};
        QSemaphore release;
    };
    std::shared_ptr<State> m_state;
    QMetaObject::Connection m_connection;
};

// The read's rate tables come after the operator has seen the record and edited it: until they
// do, the page shows and saves the record's own rates (not those left in the lists from the
// last visit) and the frame counts them as pending; when they come they keep those rates.
void TestEncodePages::lateRateTablesKeepTheRecord()
{
    const QByteArray seed = seedRecord();
    QVERIFY(h.seed(DeviceConfig_Encode, seed));
    QVERIFY(open());
    // Another main rate picked, then left with Cancel: the list keeps it while the page is hidden.
    QTest::keyClick(m_page->list(0, L::BitRate), Qt::Key_End);
    QVERIFY(m_page->list(0, L::BitRate)->currentText() != QStringLiteral("2048"));
    m_tabs->cancelButton()->click();
    QVERIFY(h.settled());

    TablesHold hold(h.kit.logic());
    h.frame->onFunctionSelected(ConfigFunction_Encode);
    QVERIFY(QTest::qWaitFor([&] { return m_page->isEnabled(); }, 30000));
    QVERIFY(hold.holding());
    QCOMPARE(h.frame->pendingRequests(), 2); // the two tables
    QCOMPARE(m_page->list(0, L::BitRate)->currentText(), QStringLiteral("2048"));
    QCOMPARE(m_page->list(1, L::BitRate)->currentText(), QStringLiteral("512"));
    QTest::keyClick(m_page->list(0, L::IFrame), Qt::Key_End);
    m_tabs->applyButton()->click();
    hold.release();
    QVERIFY(h.settled());
    QCOMPARE(m_page->list(0, L::BitRate)->count(), 6);
    QCOMPARE(m_page->list(0, L::BitRate)->currentText(), QStringLiteral("2048"));
    QCOMPARE(m_page->list(1, L::BitRate)->currentText(), QStringLiteral("512"));
    QCOMPARE(m_page->list(0, L::IFrame)->currentText(), QStringLiteral("12"));
    QVERIFY(ConfigPageHarness::changedOnlyIn(seed, h.read(DeviceConfig_Encode, kSize), {{STREAM(kMain, iFrame), 4}}));
    m_tabs->cancelButton()->click();
}

QTEST_MAIN(TestEncodePages)
#include "tst_encodepages.moc"
