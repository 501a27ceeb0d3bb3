// The intelligent-alarm tabs through the real configuration frame against an emulated device:
// the blur, plate and face tabs follow their capability bytes, show a seeded record, open their
// area dialogs on a snapshot of the emulated channel and save only the fields that were edited.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <cstring>

#include "ConfigPageHarness.h"
#include "DetectionSeeds.h"
#include "config/recognition/CBlurCheckAlarmConfig.h"
#include "config/recognition/CDetectAreaEditor.h"
#include "config/recognition/CFaceDetectConfig.h"
#include "config/recognition/CFaceDetectSelectAreaConfig.h"
#include "config/recognition/CIntelligentAlarmConfig.h"
#include "config/recognition/CLPRConfig.h"
#include "config/recognition/CLPRDetectConfig.h"
#include "widgets/FancyMessageBox.h"

namespace {
// The face and plate seeds also tick the snapshot and PTZ rows and link a preset.
template <class R> R pictureSeed()
{
    // The record comes back by value, so a test can change its copy without touching the seed
    // another test starts from.
    auto r = detectionSeed<R>();
    r.head.snapshotSupported = 1;
    r.head.ptzSupported = 1;
    r.enable = 1;
    // 120 is an interval the pages accept, so saves from the seeded record are not refused on its
    // account; the face test later replaces it with 45.
    r.linkage.interval = 120;
    // Entry 2 belongs to the third channel, type 1 is a preset and 7 its number: the face page
    // lists it as "Channel3-Preset-7".
    r.linkage.ptz[2] = {1, 7};
    return r;
}

FACE_CHECK_ALARM_CONFIG_INFO faceSeed()
{
    auto r = pictureSeed<FACE_CHECK_ALARM_CONFIG_INFO>();
    // Device units, not pixels. The bottom edge of the picture comes out near 8192 in this scale,
    // as the drag in faceSavesOnlyEditedFields shows.
    r.area = {1024, 2048, 4096, 2048};
    return r;
}

PLATE_CHECK_ALARM_CONFIG_INFO plateSeed()
{
    auto r = pictureSeed<PLATE_CHECK_ALARM_CONFIG_INFO>();
    // Fills the whole block before the named fields are set, so bytes the dialog does not show
    // hold a non-zero pattern. A save that zeroed or rebuilt the block would then fail the byte
    // comparison. Moved below the assignments, this would overwrite them.
    std::memset(&r.recognition, 0x5A, sizeof r.recognition);
    r.recognition.province = 5;   // 皖
    r.recognition.cityLetter = 3; // D
    r.recognition.area = {512, 512, 4096, 4096};
    // 180 and 90 are widths the dialog accepts. plateCameraValuesKept sets both to 0 to get the
    // refusal instead.
    r.recognition.maxPlateWidth = 180;
    r.recognition.minPlateWidth = 90;
    return r;
}

// Returns the titles in tab order, so comparing the list checks the number of tabs, their names
// and their order at once.
QStringList tabTitles(const QTabWidget *tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// Plays a whole left-button gesture in widget coordinates. The end point may lie outside the
// widget: the face test releases 50 pixels below the bottom edge to see the rectangle held at the
// border.
void drag(QWidget *w, const QPoint &from, const QPoint &to)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    QTest::mouseMove(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

BLUR_CHECK_ALARM_CONFIG_INFO blurSeed()
{
    BLUR_CHECK_ALARM_CONFIG_INFO r;
    // Clears padding as well as fields, because the tests compare this record with the device's
    // copy byte for byte.
    std::memset(&r, 0, sizeof r);
    r.head.recordSupported = 1;
    r.head.channelCountA = 4;
    r.head.alarmOutCount = 1;
    r.enable = 1;
    // The level of 2 and the frequency of 7 differ from each other and from 0, so swapped or
    // unfilled edit fields show up in the first comparisons of the blur test.
    r.level = 2;
    r.checkFrequency = 7;
    r.linkage.recordDelay = 30;
    r.linkage.alarmOutDelay = 20;
    r.linkage.flag(AlarmLinkageBlock::FlagPtz) = 1;
    return r;
}
} // namespace

// The tests share one harness, one emulated device and one configuration frame, so records and
// capability bytes outlive the test that wrote them. A page test therefore first seeds its record,
// then calls setCapability(), whose new binding makes the panel take the bytes, and then opens the
// tabs. Results are checked by reading the record back from the device once h.settled() reports
// that no traffic is left.
class TestIntelligentPages : public QObject
{
    Q_OBJECT

    ConfigPageHarness h;
    // Looked up once in initTestCase() from the frame, which hands it out; nothing in this class
    // deletes it.
    CIntelligentAlarmConfig *m_container = nullptr;

    // Binds the frame to a channel of the emulated device, with -1 for no particular channel, and
    // waits up to 30 seconds for it to take effect. If that channel is already bound and the panel
    // enabled, the condition holds at once and the wait proves nothing new, so setCapability()
    // goes through -1 first.
    bool bind(int channel)
    {
        emit h.frame->bindDeviceChannel(h.device, channel);
        return QTest::qWaitFor([&] { return h.frame->channel() == channel && h.frame->panel()->isEnabled(); }, 30000);
    }
    // The device's capability record with the blur, plate and face bytes, taken by a new
    // binding (the panel reads the record when it is bound).
    bool setCapability(bool blur, bool plate = false, bool face = false)
    {
        // Starts from the device's own record, so the bytes other than the three switched here
        // keep their values.
        QByteArray c = h.read(DeviceConfig_SystemFunction, 185);
        // A short or failed read stops here, before the indexing below could go past the end; the
        // highest index used is 171.
        if (c.size() != 185)
            return false;
        c[28] = blur ? 1 : 0;
        c[168] = plate ? 1 : 0;
        c[171] = face ? 1 : 0;
        // The order matters and the chain stops at the first failure: the record is stored,
        // traffic drains, and only then is the binding dropped and made again. Binding earlier
        // could pick up the old bytes.
        if (!h.seedRaw(1000, -1, c) || !h.settled() || !bind(-1) || !bind(0))
            return false;
        // A pointer into the shared target rather than a copy, so the polling below sees bytes
        // that arrive during the wait.
        const uint8_t *shown = CurrentConfigTarget::instance().capability;
        return QTest::qWaitFor(
            [&] { return h.settled() && shown[28] == c[28] && shown[168] == c[168] && shown[171] == c[171]; }, 30000);
    }
    // The defaults clear the plate and face bytes too, which leaves the blur tab alone or no tab
    // at all.
    bool setBlurCapability(bool on) { return setCapability(on); }
    void openTabs()
    {
        // An earlier test may have left a function page in front. Going back to the panel first
        // means the function is selected from the panel in each test.
        if (h.frame->currentPage() != h.frame->panel())
            h.frame->onReturnMainPanel();
        h.frame->onFunctionSelected(ConfigFunction_IntelligentAlarm);
    }
    // Shows the tabs and waits for the page in front to have its record.
    template <class Page> Page *openPage()
    {
        // Waits out requests left from the seeding, so the record awaited below is not mixed up
        // with earlier traffic.
        if (!h.settled())
            return nullptr;
        openTabs();
        // The cast gives null when the front tab is of another type or there is no tab. Page may
        // also be a base class such as CPictureDetectionPage, which lets one test body serve both
        // the face and the plate tab.
        auto *page = qobject_cast<Page *>(m_container->tabs()->currentWidget());
        if (!page || !QTest::qWaitFor([&] { return page->isEnabled() && page->recordDelivered(); }, 30000))
            return nullptr;
        // The record has arrived, but other requests may still be running. A page is returned only
        // once they are done, so callers can treat null as the single sign of failure.
        return h.settled() ? page : nullptr;
    }
    // Presses the page's Setting button and waits for its dialog on the emulator's snapshot.
    bool openDialog(CPictureDetectionPage *page, QWidget *dialog)
    {
        // The click only starts the request: the dialog appears after the picture has come back,
        // so the wait has to run the event loop. The dialog must be closed beforehand, since one
        // that is already visible ends the wait at once.
        QTest::mouseClick(page->settingButton(), Qt::LeftButton);
        return QTest::qWaitFor([&] { return dialog->isVisible(); }, 30000);
    }

private slots:
    void initTestCase()
    {
        // The harness has to be running before bind() can use its frame and device. A failure in
        // this function makes Qt Test skip the test functions that follow.
        QVERIFY(h.start());
        QVERIFY(bind(0));
        m_container = qobject_cast<CIntelligentAlarmConfig *>(h.frame->container(ConfigFunction_IntelligentAlarm));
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
        // Stored before the new binding, so the page's read finds this record and not one left by
        // an earlier test.
        QVERIFY(h.seed(DeviceConfig_BlurCheck, bytesOf(seed)));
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
        // The expectation is a copy of the seed with the two edits applied, so any other
        // difference in the saved record counts as an error.
        BLUR_CHECK_ALARM_CONFIG_INFO expected = seed;
        expected.level = 5;
        expected.checkFrequency = 12;
        // Both new values fit in one byte (2 becomes 5, 7 becomes 12), so exactly two offsets
        // differ. The full comparison after it checks the values themselves.
        QCOMPARE(ConfigPageHarness::changedOffsets(bytesOf(seed), h.read(DeviceConfig_BlurCheck, int(sizeof seed))),
                 (std::set<int>{24, 28}));
        QCOMPARE(h.read(DeviceConfig_BlurCheck, int(sizeof seed)), bytesOf(expected));
    }

    void noTabWithoutTheCapability()
    {
        QVERIFY(setBlurCapability(false));
        openTabs();
        // The container is still shown with no tabs in it, so its OK button has to cope with
        // having no page in front.
        QCOMPARE(m_container->tabs()->count(), 0);
        m_container->okButton()->click(); // nothing to save; back to the panel
        QCOMPARE(h.frame->currentPage(), h.frame->panel());
    }

    // Surrounding blanks are dropped, and text that is not wholly a number gives 0: "x1" yields 0,
    // not 1.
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

    // The titles keep the order blur, plate, face whichever of them are present, so "blur and
    // face" closes the gap left by the plate tab.
    void tabsFollowCapability_data()
    {
        QTest::addColumn<bool>("blur");
        QTest::addColumn<bool>("plate");
        QTest::addColumn<bool>("face");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("face only") << false << false << true << QStringList{"Face Detect"};
        QTest::newRow("plate only") << false << true << false << QStringList{"Plate Detect"};
        QTest::newRow("blur and face") << true << false << true << QStringList{"Blur Detect", "Face Detect"};
        QTest::newRow("all three") << true << true << true << QStringList{"Blur Detect", "Plate Detect", "Face Detect"};
    }

    void tabsFollowCapability()
    {
        QFETCH(bool, blur);
        QFETCH(bool, plate);
        QFETCH(bool, face);
        QFETCH(QStringList, titles);
        // All three records are seeded whatever the row shows, so the front page has a known
        // record to save and no row depends on the one run before it.
        QVERIFY(h.seed(DeviceConfig_BlurCheck, bytesOf(blurSeed())));
        QVERIFY(h.seed(DeviceConfig_PlateCheck, bytesOf(plateSeed())));
        QVERIFY(h.seed(DeviceConfig_FaceCheck, bytesOf(faceSeed())));
        QVERIFY(setCapability(blur, plate, face));
        // The common base class accepts whichever tab is in front, since that differs from row to
        // row.
        auto *page = openPage<CDetectionAlarmPage>();
        QVERIFY(page);
        QCOMPARE(tabTitles(m_container->tabs()), titles);
        // Apply saves the page in front alone.
        QueuedSignalSpy saved(h.kit.logic(), &CGlobalLogic::deviceConfigSaved);
        m_container->applyButton()->click();
        QVERIFY(h.settled());
        // The spy receives the signal through a queue, so it may arrive after the device traffic
        // has ended; the macro keeps trying instead of checking once.
        QTRY_COMPARE(saved.count(), 1);
        // The third argument is the command that was saved. Matching it to the front page shows
        // that the one save came from that page and not from a hidden tab.
        QCOMPARE(saved.at(0).at(2).toInt(), page->command());
    }

    // The face page shows the record, the area dialog opens on the emulator's snapshot with the
    // record's rectangle, and a save changes only the interval and the dragged rectangle.
    void faceSavesOnlyEditedFields()
    {
        const FACE_CHECK_ALARM_CONFIG_INFO seed = faceSeed();
        QVERIFY(h.seed(DeviceConfig_FaceCheck, bytesOf(seed)));
        QVERIFY(setCapability(false, false, true));
        auto *page = openPage<CFaceDetectConfig>();
        QVERIFY(page);
        const AlarmLinkageEditor::Widgets &w = page->linkageWidgets();
        QVERIFY(page->enableBox()->isChecked());
        QCOMPARE(w.interval->text(), QStringLiteral("120"));
        QCOMPARE(w.lists[AlarmLinkageEditor::Record]->count(), 4);
        // List positions count from 0 and channel names from 1, so entry 1 reads "Channel2".
        QCOMPARE(w.lists[AlarmLinkageEditor::Record]->itemText(1), QStringLiteral("Channel2 Enable"));
        QCOMPARE(w.ptzList->itemText(2), QStringLiteral("Channel3-Preset-7"));

        CFaceDetectSelectAreaConfig *dialog = page->areaDialog();
        QVERIFY(openDialog(page, dialog));
        CDetectAreaEditor *editor = dialog->areaEditor();
        QVERIFY(editor->hasPicture());
        // Before any drag the editor must return the record's numbers exactly. A rectangle
        // converted to pixels and back could lose units and change a record nobody edited.
        QCOMPARE(editor->area(), seed.area);
        QCOMPARE(editor->outline().topLeft, DetectArea::toLabel(seed.area, editor->size()).topLeft);
        // Starts near the top right and ends to the lower left, so the rectangle has to be
        // normalised as well as held inside the picture.
        drag(editor, QPoint(editor->width() - 40, 30), QPoint(60, editor->height() + 50)); // reversed, past the bottom
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());

        w.interval->setText(QStringLiteral("45"));
        m_container->applyButton()->click();
        QVERIFY(h.settled());
        FACE_CHECK_ALARM_CONFIG_INFO expected = seed;
        expected.linkage.interval = 45;
        // Uses the same two points as the drag, except that the end's y is the editor's height
        // instead of height + 50, which is the result expected from holding the drag at the
        // border.
        expected.area = DetectArea::fromDrag(QPoint(editor->width() - 40, 30), QPoint(60, editor->height()),
                                             editor->size());
        QVERIFY(expected.area.y + expected.area.height >= 8191); // to the bottom edge, truncated
        const QByteArray saved = h.read(DeviceConfig_FaceCheck, int(sizeof seed));
        // Ranges are given as offset and length: the rectangle takes 16 bytes from 24, and the
        // interval 4 bytes at 644 within the linkage, which starts at 24 + 16 = 40. Exact offsets
        // would not do here, because which rectangle bytes change depends on the editor's size.
        QVERIFY(ConfigPageHarness::changedOnlyIn(bytesOf(seed), saved, {{24, 16}, {40 + 644, 4}}));
        QCOMPARE(saved, bytesOf(expected));
    }

    // The plate dialog opens filled from the camera's block; a changed width is all a save
    // changes.
    void plateSavesOnlyEditedFields()
    {
        const PLATE_CHECK_ALARM_CONFIG_INFO seed = plateSeed();
        QVERIFY(h.seed(DeviceConfig_PlateCheck, bytesOf(seed)));
        QVERIFY(setCapability(false, true, false));
        auto *page = openPage<CLPRDetectConfig>();
        QVERIFY(page);
        CLPRConfig *dialog = page->lprDialog();
        QVERIFY(openDialog(page, dialog));
        QVERIFY(dialog->areaEditor()->hasPicture());
        QCOMPARE(dialog->provinceBox()->currentData().toInt(), 5);
        // The letter index counts from A as 0, so the seeded 3 gives D after the character for
        // province 5.
        QCOMPARE(dialog->prefixLabel()->text(), QStringLiteral("皖D"));
        QCOMPARE(dialog->maxWidthEdit()->text(), QStringLiteral("180"));
        QCOMPARE(dialog->minWidthEdit()->text(), QStringLiteral("90"));
        QCOMPARE(dialog->areaEditor()->area(), seed.recognition.area);
        dialog->minWidthEdit()->setText(QStringLiteral("100"));
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        m_container->applyButton()->click();
        QVERIFY(h.settled());
        PLATE_CHECK_ALARM_CONFIG_INFO expected = seed;
        expected.recognition.minPlateWidth = 100;
        const QByteArray saved = h.read(DeviceConfig_PlateCheck, int(sizeof seed));
        // One byte differs, since both 90 and 100 fit in a byte. The recognition block starts at
        // 24 and the minimum width lies 148 bytes into it, at 172.
        QCOMPARE(ConfigPageHarness::changedOffsets(bytesOf(seed), saved), std::set<int>{24 + 148});
        // Covers the 0x5A filler too: bytes of the block without a widget must come back
        // unchanged.
        QCOMPARE(saved, bytesOf(expected));
    }

    // Values the dialog cannot show (a province it does not offer, widths out of range) are
    // saved as the camera sent them, whether or not the dialog was opened.
    void plateCameraValuesKept()
    {
        PLATE_CHECK_ALARM_CONFIG_INFO seed = plateSeed();
        seed.recognition.province = 35;
        seed.recognition.maxPlateWidth = 0;
        seed.recognition.minPlateWidth = 0;
        QVERIFY(h.seed(DeviceConfig_PlateCheck, bytesOf(seed)));
        QVERIFY(setCapability(false, true, false));
        auto *page = openPage<CLPRDetectConfig>();
        QVERIFY(page);
        // The first save is made without opening the dialog, so the record must pass through the
        // page untouched.
        m_container->applyButton()->click();
        QVERIFY(h.settled());
        QCOMPARE(h.read(DeviceConfig_PlateCheck, int(sizeof seed)), bytesOf(seed));

        CLPRConfig *dialog = page->lprDialog();
        QVERIFY(openDialog(page, dialog));
        // An index of -1 means nothing is selected. Falling back to the first province instead
        // would replace the camera's 35 on the next OK.
        QCOMPARE(dialog->provinceBox()->currentIndex(), -1);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton); // widths 0: refused, stays open
        QVERIFY(dialog->isVisible());
        QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("MaxWidth or MinWidth error."));
        // The refused OK left the dialog open, so it is closed here by Cancel. The second save
        // then has to send the same bytes as the first, although the dialog has been filled and
        // shown in between.
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        m_container->applyButton()->click();
        QVERIFY(h.settled());
        QCOMPARE(h.read(DeviceConfig_PlateCheck, int(sizeof seed)), bytesOf(seed));
    }

    // A camera without alarm outputs hides their row; its bytes and its delay (out of range
    // here) go back as the camera sent them, and the save is not refused for them.
    void hiddenAlarmOutKept_data()
    {
        QTest::addColumn<bool>("face");
        QTest::newRow("face") << true;
        QTest::newRow("plate") << false;
    }

    void hiddenAlarmOutKept()
    {
        QFETCH(bool, face);
        // Takes the record by value with a generic parameter, so the same changes apply to the
        // face and the plate type, which share the head and linkage members used here.
        auto hide = [](auto r) {
            r.head.alarmOutCount = 0;
            r.linkage.alarmOutDelay = 0;
            r.linkage.alarmOutChannels[0] = 1;
            r.linkage.flag(AlarmLinkageBlock::FlagAlarmOut) = 1;
            return r;
        };
        const QByteArray seed = face ? bytesOf(hide(faceSeed())) : bytesOf(hide(plateSeed()));
        const int command = face ? DeviceConfig_FaceCheck : DeviceConfig_PlateCheck;
        QVERIFY(h.seed(command, seed));
        QVERIFY(setCapability(false, !face, face));
        auto *page = openPage<CPictureDetectionPage>();
        QVERIFY(page);
        // isHidden() is true for a widget hidden explicitly, whereas isVisible() would also be
        // false merely because a parent is not shown.
        QVERIFY(page->linkageWidgets().alarmOutDelay->isHidden());
        QSignalSpy sent(page, &CConfigPageBase::saveConfig);
        m_container->applyButton()->click();
        // Counted straight after the click. Without this check a refused save would look like
        // success, because the record on the device would be unchanged in that case as well.
        QCOMPARE(sent.count(), 1);
        QVERIFY(h.settled());
        QCOMPARE(h.read(command, int(seed.size())), seed);
    }

    // A failed read leaves nothing to save and no dialog to open.
    void failedReadSendsNothing_data()
    {
        QTest::addColumn<bool>("face");
        QTest::newRow("face") << true;
        QTest::newRow("plate") << false;
    }

    void failedReadSendsNothing()
    {
        QFETCH(bool, face);
        QVERIFY(h.seed(DeviceConfig_FaceCheck, bytesOf(faceSeed())));
        QVERIFY(h.seed(DeviceConfig_PlateCheck, bytesOf(plateSeed())));
        QVERIFY(setCapability(false, !face, face));
        auto *page = openPage<CPictureDetectionPage>();
        QVERIFY(page);
        const CurrentConfigTarget &target = CurrentConfigTarget::instance();
        // Plays a failed read by handing the page an empty answer. The command, device and channel
        // match the page's current target, so it takes the answer as its own and drops the record
        // it had.
        page->onUpdateConfig(page->command(), target.device, target.channel, nullptr, 0);
        QVERIFY(!page->recordDelivered());
        // Both spies are created after the normal load and the failed answer, so what they count
        // comes from the two clicks below.
        QSignalSpy sent(page, &CConfigPageBase::saveConfig);
        QSignalSpy asked(page, &CPictureDetectionPage::catchPicture);
        m_container->applyButton()->click();
        QTest::mouseClick(page->settingButton(), Qt::LeftButton);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(asked.count(), 0);
        QCOMPARE(h.frame->pendingRequests(), 0);
    }

    // In Russian the linkage's PTZ types and the message of a refused delay are Russian: the
    // type box, the PTZ list's items and the toast.
    void linkageTextsInTheChosenLanguage()
    {
        QTranslator russian;
        // If the file cannot be loaded the test ends here, before anything is installed.
        QVERIFY(russian.load(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations/Russian.qm")));
        QCoreApplication::installTranslator(&russian);
        // QVERIFY and QCOMPARE return from the function on failure, so removal is left to a guard;
        // otherwise later tests would compare English texts with Russian ones. It is declared
        // after the translator and so runs before the translator is destroyed.
        const auto english = qScopeGuard([&] { QCoreApplication::removeTranslator(&russian); });
        QVERIFY(h.seed(DeviceConfig_FaceCheck, bytesOf(faceSeed())));
        QVERIFY(setCapability(false, false, true));
        auto *page = openPage<CFaceDetectConfig>();
        QVERIFY(page);
        const AlarmLinkageEditor::Widgets &w = page->linkageWidgets();
        // Only the ending is compared: the type name and the number 7 from the seed. The full text
        // is printed on failure.
        QVERIFY2(w.ptzList->itemText(2).endsWith(QStringLiteral("-Предустановка-7")),
                 qPrintable(w.ptzList->itemText(2)));
        w.ptzList->setCurrentIndex(2);
        QStringList types;
        for (int i = 0; i < w.ptzType->count(); ++i)
            types << w.ptzType->itemText(i);
        // The order is part of the check, because the position is the stored type: the seed's type
        // 1 is the second entry, the preset.
        QCOMPARE(types, QStringList({"Нет", "Предустановка", "Патруль", "Шаблон"}));
        w.recordDelay->setText(QStringLiteral("301"));
        m_container->applyButton()->click();
        QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Задержка записи должна быть меньше 300!"));
    }

    // A refused save says so and leaves the record and the widgets as they were.
    void refusedSaveKeepsThePage()
    {
        const FACE_CHECK_ALARM_CONFIG_INFO seed = faceSeed();
        QVERIFY(h.seed(DeviceConfig_FaceCheck, bytesOf(seed)));
        QVERIFY(setCapability(false, false, true));
        auto *page = openPage<CFaceDetectConfig>();
        QVERIFY(page);
        QSignalSpy sent(page, &CConfigPageBase::saveConfig);
        // A valid edit made together with an invalid one. If the page wrote fields into its record
        // before checking them all, this one would slip in despite the refusal.
        page->enableBox()->setChecked(false);
        page->linkageWidgets().recordDelay->setText(QStringLiteral("5"));
        m_container->applyButton()->click();
        QCOMPARE(sent.count(), 0);
        QCOMPARE(FancyMessageBox::instance()->text(),
                 QStringLiteral("The time of record delay must be more than the 10!"));
        // Compares the page's own record, not the device's, to show that the refused attempt left
        // no partial change behind.
        QCOMPARE(QByteArray(page->record(), page->length()), bytesOf(seed));
        QVERIFY(!page->enableBox()->isChecked());
        QCOMPARE(page->linkageWidgets().recordDelay->text(), QStringLiteral("5"));
        // 10 itself is accepted where 5 was not, so only the delay needs correcting for the next
        // attempt.
        page->linkageWidgets().recordDelay->setText(QStringLiteral("10"));
        m_container->applyButton()->click();
        QCOMPARE(sent.count(), 1);
        QVERIFY(h.settled());
        FACE_CHECK_ALARM_CONFIG_INFO expected = seed;
        // The box unticked before the refusal was kept by the page, so the second attempt saves it
        // along with the new delay.
        expected.enable = 0;
        expected.linkage.recordDelay = 10;
        QCOMPARE(h.read(DeviceConfig_FaceCheck, int(sizeof seed)), bytesOf(expected));
    }

    // A snapshot reaches only the page that asked for it: one that another function page asked
    // for, or a second one, opens nothing.
    void pictureGoesToTheAskingPage()
    {
        QVERIFY(h.seed(DeviceConfig_PlateCheck, bytesOf(plateSeed())));
        QVERIFY(h.seed(DeviceConfig_FaceCheck, bytesOf(faceSeed())));
        QVERIFY(setCapability(false, true, true));
        // With both bytes set the plate tab comes before the face tab and is in front, so the cast
        // to the plate page succeeds.
        auto *plate = openPage<CLPRDetectConfig>();
        QVERIFY(plate);
        QSignalSpy pictures(m_container, &CIntelligentAlarmConfig::updateCapturePic);
        QVERIFY(openDialog(plate, plate->lprDialog()));
        QCOMPARE(pictures.count(), 1);
        // Keeps the path of the real snapshot, so the repeated signal below carries a picture that
        // did arrive and is turned down for want of a request, not for a bad path.
        const QString path = pictures.at(0).at(0).toString();
        QTest::mouseClick(plate->lprDialog()->cancelButton(), Qt::LeftButton);
        emit m_container->updateCapturePic(path); // nobody asked
        // Checked directly after the emit, with the face dialog next, since both pages sit in the
        // container that sent the signal.
        QVERIFY(!plate->lprDialog()->isVisible());
        QVERIFY(!m_container->facePage()->areaDialog()->isVisible());
    }
};

// Creates the application object the widgets need and runs the slots in declaration order. The moc
// file is included below because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestIntelligentPages)
#include "tst_intelligentpages.moc"
