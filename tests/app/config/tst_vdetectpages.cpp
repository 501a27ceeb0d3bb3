// The video detection tabs (camera masking, video loss) through the real configuration frame
// against an emulated device: the tabs a capability record offers, what the pages show of a
// seeded record, and which bytes a save changes.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <cstring>

#include "ConfigPageHarness.h"
#include "DetectionSeeds.h"
#include "config/alarm/CAreaSelect.h"
#include "config/alarm/CMotionDetectArea.h"
#include "config/alarm/CVDBlindDetect.h"
#include "config/alarm/CVDMotionDetect.h"
#include "config/alarm/CVDVideoLoss.h"
#include "config/alarm/CVideoDetectConfig.h"
#include "config/alarm/CWexAreaSelect.h"
#include "widgets/FancyMessageBox.h"

namespace {

QStringList tabTitles(const QTabWidget *tabs)
{
    // Titles come back in tab order, so a comparison with a list checks both which tabs exist and
    // their sequence.
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}
} // namespace

// Test slots run in the order declared here and share one harness, one emulated device and one
// container, so records and capability bytes left by one slot are still there for the next. The
// masking and video loss slots expect the Camera Masking tab first and Video Loss at index 1, the
// state tabsFollowCapability leaves behind. A slot that changes the capability therefore ends by
// setting it back to masking and video loss without motion.
class TestVideoDetectPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void tabsFollowCapability();
    void blindSaves_data();
    void blindSaves();
    void videoLossSavesOnlyItsRecord();
    void enableSwitchesThePage();
    void failedReadSendsNothing();
    void refusedDelaySendsNothing();
    void motionRegion_data();
    void motionRegion();

private:
    ConfigPageHarness h;
    // Borrowed from the frame in initTestCase and not deleted here.
    CVideoDetectConfig *m_container = nullptr;

    // Binds as a device selection would and returns once the frame reports the channel and its
    // panel is enabled, or false after 30 seconds. For a channel that is already bound the
    // condition can hold at once, so a rebinding has to go through another channel first.
    bool bind(int channel)
    {
        emit h.frame->bindDeviceChannel(h.device, channel);
        return QTest::qWaitFor([&] { return h.frame->channel() == channel && h.frame->panel()->isEnabled(); }, 30000);
    }
    // The device's capability record with the two detection bytes, taken by a new binding
    // (the panel reads the record when it is bound).
    bool setCapability(bool masking, bool videoLoss, bool motion = false, bool humanoid = false)
    {
        // The present record is read first so that only the bytes set below change. Motion and
        // humanoid default to false, so a call that leaves them out switches both off.
        QByteArray c = h.read(DeviceConfig_SystemFunction, 185);
        if (c.size() != 185)
            return false;
        c[10] = motion ? 1 : 0;
        c[31] = humanoid ? 1 : 0;
        c[11] = masking ? 1 : 0;
        c[12] = videoLoss ? 1 : 0;
        // Going to channel -1 and back to 0 makes the second call a real change of channel.
        // Binding 0 directly could find the frame already on it and return before the new record
        // is taken.
        if (!h.seedRaw(1000, -1, c) || !h.settled() || !bind(-1) || !bind(0))
            return false;
        const uint8_t *shown = CurrentConfigTarget::instance().capability;
        return QTest::qWaitFor([&] { return h.settled() && shown[11] == c[11] && shown[12] == c[12]; }, 30000);
    }
    // Shows the tabs through the frame and waits for the page in front.
    CConfigPageBase *openTabs()
    {
        // Outstanding requests are let finish first, so that answers meant for an earlier page do
        // not mix with the reads of this opening.
        if (!h.settled())
            return nullptr;
        // Apply leaves the container in front, so a test that applied earlier, such as the
        // previous data row of blindSaves, is brought back to the panel before the function is
        // selected again.
        if (h.frame->currentPage() != h.frame->panel()) {
            h.frame->onReturnMainPanel();
            if (!h.settled())
                return nullptr;
        }
        h.frame->onFunctionSelected(ConfigFunction_VideoDetect);
        // A container without tabs counts as a failure here, which is why the case with no tabs
        // selects the function itself instead of calling this helper.
        if (h.frame->currentPage() != m_container || m_container->tabs()->count() == 0)
            return nullptr;
        auto *page = qobject_cast<CConfigPageBase *>(m_container->tabs()->currentWidget());
        // Only the front page is waited for. A test that moves to another tab has to wait for that
        // page on its own.
        return QTest::qWaitFor([&] { return page->isEnabled(); }, 30000) ? page : nullptr;
    }
};

void TestVideoDetectPages::initTestCase()
{
    QVERIFY(h.start());
    QVERIFY(bind(0));
    QVERIFY(CurrentConfigTarget::instance().capability);
    m_container = qobject_cast<CVideoDetectConfig *>(h.frame->container(ConfigFunction_VideoDetect));
    QVERIFY(m_container);
    // Both functions lead to the same container, so it can be opened through either one.
    QCOMPARE(h.frame->container(ConfigFunction_SmartAlert), m_container);
}

void TestVideoDetectPages::cleanupTestCase()
{
    // The widgets go while the emulated device is still running; the device is stopped last.
    CFuncWidgetManager::UnInstance();
    DeviceTestKit::stop();
}

void TestVideoDetectPages::tabsFollowCapability()
{
    QVERIFY(h.seed(DeviceConfig_ShelterAlarm, bytesOf(detectionSeed<SHELTER_ALARM_CONFIG_INFO>())));
    QVERIFY(h.seed(DeviceConfig_VideoLossAlarm, bytesOf(detectionSeed<VIDEO_LOSS_ALARM_CONFIG_INFO>())));
    QVERIFY(setCapability(true, true));
    QVERIFY(openTabs());
    QCOMPARE(tabTitles(m_container->tabs()), (QStringList{"Camera Masking", "Video Loss"}));
    CVDBlindDetect *blind = m_container->blindPage();
    QCOMPARE(m_container->tabs()->currentWidget(), blind);

    // Without the masking byte its tab goes; the page stays and comes back with a fresh read.
    QVERIFY(setCapability(false, true));
    QVERIFY(openTabs());
    QCOMPARE(tabTitles(m_container->tabs()), QStringList{"Video Loss"});
    // Comparing pointers shows that the page object outlives its tab and is not built anew when
    // the tab returns.
    QCOMPARE(m_container->blindPage(), blind);
    QVERIFY(setCapability(true, true));
    QVERIFY(openTabs());
    QCOMPARE(m_container->tabs()->currentWidget(), blind);

    QVERIFY(h.settled());
    QVERIFY(setCapability(false, false));
    // openTabs() would return null with no tabs, so the function is selected directly, this time
    // through the second id of the shared container.
    h.frame->onFunctionSelected(ConfigFunction_SmartAlert);
    QCOMPARE(m_container->tabs()->count(), 0);
    QSignalSpy back(m_container, &CVideoDetectConfig::returnToMainPanel);
    QSignalSpy saved(h.kit.logic(), &CGlobalLogic::deviceConfigSaved);
    m_container->okButton()->click(); // no tab: only returns
    QCOMPARE(back.count(), 1);
    QCOMPARE(h.frame->currentPage(), h.frame->panel());
    // Settling before the count gives a save sent by mistake the time to show up in the spy.
    QVERIFY(h.settled());
    QCOMPARE(saved.count(), 0);
    // The slots that follow need both tabs.
    QVERIFY(setCapability(true, true));
}

void TestVideoDetectPages::blindSaves_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<int>("chosenIndex"); // -1: left alone
    QTest::addColumn<int>("saved");

    // The box index is the stored value less one: 3 shows index 2, and choosing index 4 saves 5.
    QTest::newRow("middle to very high") << 3 << 2 << 4 << 5;
    QTest::newRow("highest to lowest") << 6 << 5 << 0 << 1;
    // 9 and 0 have no entry in the box, so it shows -1. Saving with the box untouched must return
    // the stored number, not one worked out from index -1.
    QTest::newRow("unknown value kept") << 9 << -1 << -1 << 9;
    QTest::newRow("zero kept") << 0 << -1 << -1 << 0;
}

void TestVideoDetectPages::blindSaves()
{
    QFETCH(int, stored);
    QFETCH(int, shownIndex);
    QFETCH(int, chosenIndex);
    QFETCH(int, saved);

    auto seed = detectionSeed<SHELTER_ALARM_CONFIG_INFO>();
    seed.sensitivity = stored;
    QVERIFY(h.seed(DeviceConfig_ShelterAlarm, bytesOf(seed)));
    auto *page = qobject_cast<CVDBlindDetect *>(openTabs());
    QVERIFY(page);
    QVERIFY(page->enableBox()->isChecked());
    QCOMPARE(page->sensitivityBox()->currentIndex(), shownIndex);
    const AlarmLinkageEditor::Widgets &w = page->linkageWidgets();
    // isHidden() reports whether the widget itself was hidden, whatever the state of its parents,
    // so these checks hold even if the window is not on screen.
    QVERIFY(!w.lists[AlarmLinkageEditor::Record]->isHidden());
    QVERIFY(!w.lists[AlarmLinkageEditor::AlarmOut]->isHidden());
    QVERIFY(w.lists[AlarmLinkageEditor::Snapshot]->isHidden());
    QVERIFY(w.ptzList->isHidden());
    QVERIFY(!w.lists[AlarmLinkageEditor::Tour]->isHidden());
    QCOMPARE(w.lists[AlarmLinkageEditor::Record]->count(), 4);
    if (chosenIndex >= 0)
        page->sensitivityBox()->setCurrentIndex(chosenIndex);

    m_container->applyButton()->click();
    QVERIFY(h.settled());
    auto expected = seed;
    expected.enable = 1; // 2 goes back as 1
    expected.sensitivity = saved;
    // The whole record is compared, so a save that disturbs any byte besides the enable flag and
    // the sensitivity fails here.
    QCOMPARE(h.read(DeviceConfig_ShelterAlarm, int(sizeof seed)), bytesOf(expected));
}

void TestVideoDetectPages::videoLossSavesOnlyItsRecord()
{
    const auto blindSeed = detectionSeed<SHELTER_ALARM_CONFIG_INFO>();
    QVERIFY(h.seed(DeviceConfig_ShelterAlarm, bytesOf(blindSeed)));
    const auto seed = detectionSeed<VIDEO_LOSS_ALARM_CONFIG_INFO>();
    QVERIFY(h.seed(DeviceConfig_VideoLossAlarm, bytesOf(seed)));
    QVERIFY(openTabs());
    // openTabs() waited for the masking page in front; the video loss page needs its own wait
    // after the switch.
    m_container->tabs()->setCurrentIndex(1);
    CVDVideoLoss *page = m_container->videoLossPage();
    QVERIFY(QTest::qWaitFor([&] { return page->isEnabled(); }, 30000));
    QVERIFY(h.settled());
    QSignalSpy saved(h.kit.logic(), &CGlobalLogic::deviceConfigSaved);
    // Channel 3 joins the recording; OK saves the video loss record alone and returns.
    QComboBox *record = page->linkageWidgets().lists[AlarmLinkageEditor::Record];
    // Index 2 is channel 3. The check box acts on the channel selected in the list, so the
    // selection has to come first.
    record->setCurrentIndex(2);
    page->linkageWidgets().listBoxes[AlarmLinkageEditor::Record]->setChecked(true);
    m_container->okButton()->click();
    QCOMPARE(h.frame->currentPage(), h.frame->panel());
    QVERIFY(h.settled());
    // One save in total, although the container holds two pages; argument 2 of the signal carries
    // the command.
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(2).toInt(), DeviceConfig_VideoLossAlarm);
    // The linkage starts with one recording byte per channel, so channel 3 is at offset 2 within
    // it.
    const int recordByte = int(offsetof(VIDEO_LOSS_ALARM_CONFIG_INFO, linkage)) + 2;
    QCOMPARE(ConfigPageHarness::changedOffsets(bytesOf(seed), h.read(DeviceConfig_VideoLossAlarm, int(sizeof seed))),
             (std::set<int>{20, recordByte}));
    QCOMPARE(h.read(DeviceConfig_ShelterAlarm, int(sizeof blindSeed)), bytesOf(blindSeed));

    // Cancel after an edit saves nothing.
    QVERIFY(openTabs());
    m_container->tabs()->setCurrentIndex(1);
    QVERIFY(QTest::qWaitFor([&] { return page->isEnabled(); }, 30000));
    QVERIFY(h.settled());
    page->enableBox()->setChecked(false);
    m_container->cancelButton()->click();
    QVERIFY(h.settled());
    // The spy still holds the save made by OK above, so an unchanged count of 1 means that Cancel
    // added none.
    QCOMPARE(saved.count(), 1);
}

void TestVideoDetectPages::enableSwitchesThePage()
{
    auto seed = detectionSeed<SHELTER_ALARM_CONFIG_INFO>();
    // With no alarm outputs the list for them is hidden, which the enable switch must not undo.
    seed.head.alarmOutCount = 0;
    QVERIFY(h.seed(DeviceConfig_ShelterAlarm, bytesOf(seed)));
    auto *page = qobject_cast<CVDBlindDetect *>(openTabs());
    QVERIFY(page);
    QComboBox *alarmOut = page->linkageWidgets().lists[AlarmLinkageEditor::AlarmOut];
    QVERIFY(alarmOut->isHidden());
    page->enableBox()->setChecked(false);
    QVERIFY(!page->periodButton()->isEnabled());
    QVERIFY(!page->sensitivityBox()->isEnabled());
    // The switch itself stays enabled, otherwise the page could not be turned on again.
    QVERIFY(page->enableBox()->isEnabled());
    page->enableBox()->setChecked(true);
    QVERIFY(page->periodButton()->isEnabled());
    QVERIFY(alarmOut->isEnabled());
    QVERIFY(alarmOut->isHidden()); // enabled again, still hidden
    m_container->applyButton()->click();
    QVERIFY(h.settled());
    // Switching off and on again leaves one difference: the enable byte at offset 20, which a save
    // writes as 1.
    QCOMPARE(ConfigPageHarness::changedOffsets(bytesOf(seed), h.read(DeviceConfig_ShelterAlarm, int(sizeof seed))),
             std::set<int>{20});
}

// A failed read leaves the page usable as the record's enable byte says, but nothing it shows
// came from the device, so a save sends nothing.
void TestVideoDetectPages::failedReadSendsNothing()
{
    QVERIFY(h.seed(DeviceConfig_VideoLossAlarm, bytesOf(detectionSeed<VIDEO_LOSS_ALARM_CONFIG_INFO>())));
    QVERIFY(openTabs());
    m_container->tabs()->setCurrentIndex(1);
    CVDVideoLoss *page = m_container->videoLossPage();
    QVERIFY(QTest::qWaitFor([&] { return page->isEnabled(); }, 30000));
    QVERIFY(h.settled());
    const CurrentConfigTarget &target = CurrentConfigTarget::instance();
    // The failed answer is handed to the page directly: no data and a result of 0, for the device
    // and channel now bound.
    page->onUpdateConfig(DeviceConfig_VideoLossAlarm, target.device, target.channel, nullptr, 0);
    QVERIFY(!page->enableBox()->isEnabled());
    QVERIFY(page->periodButton()->isEnabled()); // the buffer's enable byte is set
    QVERIFY(!page->recordDelivered());
    // The spy watches the page's own request to save, so it catches an attempt before it reaches
    // the device.
    QSignalSpy sent(page, &CConfigPageBase::saveConfig);
    m_container->applyButton()->click();
    QCOMPARE(sent.count(), 0);
    QCOMPARE(h.frame->pendingRequests(), 0);

    // An answer of another command or channel changes nothing.
    page->onUpdateConfig(DeviceConfig_ShelterAlarm, target.device, target.channel, nullptr, 1);
    page->onUpdateConfig(DeviceConfig_VideoLossAlarm, target.device, target.channel + 1, nullptr, 1);
    QVERIFY(!page->recordDelivered());
}

void TestVideoDetectPages::refusedDelaySendsNothing()
{
    const auto seed = detectionSeed<SHELTER_ALARM_CONFIG_INFO>();
    QVERIFY(h.seed(DeviceConfig_ShelterAlarm, bytesOf(seed)));
    auto *page = qobject_cast<CVDBlindDetect *>(openTabs());
    QVERIFY(page);
    QSignalSpy sent(page, &CConfigPageBase::saveConfig);
    page->linkageWidgets().recordDelay->setText(QStringLiteral("301"));
    m_container->applyButton()->click();
    // The refusal happens within the click, so no wait is needed before counting.
    QCOMPARE(sent.count(), 0);
    QCOMPARE(FancyMessageBox::instance()->text(),
             QStringLiteral("The time of record delay must be less than the 300!"));
    // 300 itself is accepted, so the limit is inclusive.
    page->linkageWidgets().recordDelay->setText(QStringLiteral("300"));
    m_container->applyButton()->click();
    QCOMPARE(sent.count(), 1);
    QVERIFY(h.settled());
}

void TestVideoDetectPages::motionRegion_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("sizeValid");
    QTest::addColumn<bool>("humanoid");
    QTest::addColumn<bool>("regionButton");
    // Each row is a bit mask with column 0 in the lowest bit: 5 is columns 0 and 2, and adding
    // column 1 gives 7.
    QTest::addColumn<uint32_t>("row0Saved"); // row 0 starts as 5; the dialog adds column 1

    QTest::newRow("free cells") << 18 << 22 << true << false << true << 7u;
    QTest::newRow("humanoid rectangle") << 18 << 22 << true << true << true << 7u;
    // A grid without rows disables the region button, so no dialog opens and row 0 stays 5.
    QTest::newRow("no rows") << 0 << 22 << true << false << false << 5u;
    // The dialogs get no grid: the device's region is kept, not cleared.
    QTest::newRow("size not valid") << 18 << 22 << false << false << true << 5u;
}

void TestVideoDetectPages::motionRegion()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(bool, sizeValid);
    QFETCH(bool, humanoid);
    QFETCH(bool, regionButton);
    QFETCH(uint32_t, row0Saved);

    auto seed = detectionSeed<MOTION_ALARM_CONFIG_INFO>();
    seed.gridRows = rows;
    seed.gridColumns = columns;
    seed.gridSizeValid = sizeValid ? 1 : 0;
    seed.sensitivity = 3;
    seed.region.rows[0] = 5;
    // This row shows whether the region was rewritten: it becomes 0 after the dialog's OK and
    // stays 0xFF when no dialog was used.
    seed.region.rows[20] = 0xFF; // beyond the grid's rows
    // A nonzero reserved byte has to come through the save unchanged.
    seed.reserved2717[0] = 0x42;
    QVERIFY(h.seed(DeviceConfig_MotionAlarm, bytesOf(seed)));
    // The motion byte puts Motion Detect in front of the other tabs, so openTabs() returns that
    // page.
    QVERIFY(setCapability(true, true, true, humanoid));
    auto *page = qobject_cast<CVDMotionDetect *>(openTabs());
    QVERIFY(page);
    QCOMPARE(tabTitles(m_container->tabs()), (QStringList{"Motion Detect", "Camera Masking", "Video Loss"}));
    // The seed is the same with and without the humanoid capability, so the box's state and
    // visibility here follow the capability byte.
    QCOMPARE(page->humanoidBox()->isChecked(), humanoid);
    QCOMPARE(page->humanoidBox()->isHidden(), !humanoid);
    QCOMPARE(page->regionButton()->isEnabled(), regionButton);
    QCOMPARE(page->sensitivityBox()->currentIndex(), 2);

    if (regionButton && sizeValid) {
        // The button asks the frame for a snapshot; the picture opens the dialog in use.
        CMotionRegionDialog *dialog = humanoid ? static_cast<CMotionRegionDialog *>(page->humanoidAreaDialog())
                                               : page->areaDialog();
        // The snapshot arrives later, so the dialog is waited for and not expected right after the
        // click.
        page->regionButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return dialog->isVisible(); }, 30000));
        QVERIFY(dialog->area()->hasPicture());
        QVERIFY(dialog->area()->cell(0, 0) && !dialog->area()->cell(0, 1));
        // The press goes to the centre of the cell as the grid computes it, so the test does not
        // depend on the size of the dialog.
        dialog->area()->grid().press(dialog->area()->grid().cellRect(0, 1).center());
        dialog->onbtnOK();
    }
    // An ordinary edit in every data row shows that the save went out even where the region must
    // stay as it was.
    page->linkageWidgets().interval->setText(QStringLiteral("45"));
    m_container->applyButton()->click();
    QVERIFY(h.settled());
    auto expected = seed;
    expected.enable = 1;
    expected.linkage.interval = 45;
    expected.region.rows[0] = row0Saved;
    if (row0Saved != 5u)
        expected.region.rows[20] = 0; // the dialog writes only the grid's rows
    QCOMPARE(h.read(DeviceConfig_MotionAlarm, int(sizeof seed)), bytesOf(expected));
    // Switches motion and humanoid off again, so the next data row starts from the usual two tabs.
    QVERIFY(setCapability(true, true));
}

QTEST_MAIN(TestVideoDetectPages)
#include "tst_vdetectpages.moc"
