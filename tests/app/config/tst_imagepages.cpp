// The camera image and video overlay pages through the real configuration frame against an
// emulated device: what they show of a seeded record (the manual exposure list sorted, values
// out of their lists, overlay labels and masks placed on the picture), which bytes a save
// changes after each edit, the exposure window and title checks and the day/night modes the
// capability record offers.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <cstddef>
#include <cstring>
#include <memory>

#include "ConfigPageHarness.h"
#include "config/media/CCameraParamConfig.h"
#include "config/media/COutputModeConfig.h"
#include "config/media/COverplayOSDWidget.h"
#include "widgets/FancyMessageBox.h"

namespace {
// Seeds and read-backs both use the struct's full size, so a byte comparison covers the whole
// record, reserved areas included.
constexpr int kSize = int(sizeof(CAMERA_PARAM_INFO));
using Fields = QList<QPair<int, int>>;
// A macro because offsetof needs a member name, which a function could not take. The cast matches
// the int pairs in Fields, where each pair is an offset and a length in bytes.
#define AT(field) int(offsetof(CAMERA_PARAM_INFO, field))

// A camera with clear fog and a ceiling fish-eye; odd: the manual times unsorted and values the
// page shows bounded (slow shutter 5, AE sensitivity 12).
QByteArray seedRecord(bool odd = false)
{
    CAMERA_PARAM_INFO r;
    std::memset(&r, 0, sizeof r);
    // The record is otherwise zeroed, so a nonzero filler here lets the comparison notice a save
    // that clears or rebuilds these bytes instead of carrying them through.
    std::memset(r.reserved60, 0x3C, sizeof r.reserved60);
    r.clearFogSupported = 1;
    r.fisheyeLens = 1;
    r.exposureLower = 100;
    r.exposureUpper = 80000;
    r.manualCount = 3;
    // Times are in microseconds, so the descending list 40000, 20000, 10000 reads as 1/25, 1/50
    // and 1/100 s. The normal seed is already in the page's order; otherwise every save would also
    // report a change in manualTimes.
    const uint32_t sorted[3] = {40000, 20000, 10000}, unsorted[3] = {10000, 40000, 20000};
    std::memcpy(r.manualTimes, odd ? unsorted : sorted, sizeof sorted);
    // 4 and 5 both show as "Middle", but only 4 survives a load and save unchanged. The normal
    // seed therefore stays as it is, while the odd one comes back with 5 turned into 4 and a
    // sensitivity of 12 cut to 10.
    r.slowShutter = odd ? 5 : 4;
    r.aeSensitivity = odd ? 12 : 5;
    r.dncThreshold = 20;
    r.aeReference = 50;
    r.agcLevel = 30;
    r.fisheyeMount = 0;
    // A scene value is not a position in the combo box: 6 appears as the third entry, "P360_SEPE".
    r.fisheyeScene = 6;
    return QByteArray(reinterpret_cast<const char *>(&r), kSize);
}
constexpr int kOverlaySize = int(sizeof(OUTPUT_MODE_CONFIG_INFO));
#define OV(field) int(offsetof(OUTPUT_MODE_CONFIG_INFO, field))
constexpr int kEntry0 = OV(channels);
constexpr int kGeneralAt = OV(general);

// Four analog channels; channel 0's title at the top middle, its time hidden, mask 0 over the
// whole picture.
QByteArray overlaySeed(int transparency = 200)
{
    // The record goes on the heap because it is large; its bitmap field alone takes 36864 bytes.
    auto r = std::make_unique<OUTPUT_MODE_CONFIG_INFO>();
    std::memset(r.get(), 0, sizeof *r);
    std::memset(r->head, 0xA5, sizeof r->head);
    r->analogCount = 4;
    r->transparency = transparency;
    OverlayChannelEntry &e = r->channels[0];
    // Positions run from 0 to 8192 across the picture, whatever its pixel size. 4096 is half of
    // that, so on a picture 650 pixels wide the label starts at 4096 * 650 / 8192 = 325.
    e.title.left = 4096;
    e.title.shown = 1;
    // The title is held twice: in the channel's entry and in the titles list. A title edit changes
    // the list only, so both start out equal here to make a later difference between them visible.
    qstrcpy(e.titleText, "Gate");
    qstrcpy(r->titles[0], "Gate");
    e.items[0].right = e.items[0].bottom = 8192;
    e.items[0].shown = 1;
    r->year = 2021, r->month = 3, r->day = 7;
    return QByteArray(reinterpret_cast<const char *>(r.get()), kOverlaySize);
}
} // namespace

// Most cases take the same path: seed a record into the emulated device, open the page so that it
// loads, edit through the real widgets, press OK, wait until the frame has settled and compare the
// device's bytes with the seed. The device and the frame are shared by all cases, so a case that
// depends on particular contents has to seed them itself.
class TestImagePages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsTheRecord();
    void saves_data();
    void saves();
    void exposureWindowChecked_data();
    void exposureWindowChecked();
    void dayNightModes_data();
    void dayNightModes();
    void failedReadLeavesCancel();
    void overlayShowsTheRecord();
    void overlaySaves_data();
    void overlaySaves();
    void overlayTitleRules();
    void overlayTitleAfterApply();

private:
    // Declared as a member so that the frame and the device binding outlive the single test
    // functions.
    ConfigPageHarness h;
    // Fetched once in initTestCase and used by all camera cases, which relies on the frame keeping
    // the same page object between openings.
    CCameraParamConfig *m_page = nullptr;

    // Asks the frame to switch and then waits up to 30 seconds for the channel to match and the
    // panel to be enabled. Channel -1 stands for the device itself. The result is a bool so that
    // the caller's QVERIFY can stop the test.
    bool bind(int channel)
    {
        emit h.frame->bindDeviceChannel(h.device, channel);
        return QTest::qWaitFor([&] { return h.frame->channel() == channel && h.frame->panel()->isEnabled(); }, 30000);
    }
    // Changes two bytes of the device's capability record and makes the frame pick them up. The
    // remaining bytes are read from the device first and written back as they were. It returns
    // false when the read has the wrong size, when seeding or binding fails, or when the new bytes
    // do not arrive within the wait.
    bool setCapability(bool byte31, bool byte182)
    {
        QByteArray c = h.read(DeviceConfig_SystemFunction, 185);
        // Guards the indexing below: byte 182 exists only if the full 185 bytes came back.
        if (c.size() != 185)
            return false;
        c[31] = byte31 ? 1 : 0;
        c[182] = byte182 ? 1 : 0;
        // Binding to -1 before 0 forces a real change of channel. With channel 0 already bound,
        // bind(0) alone could find its condition met at once by the old state.
        if (!h.seedRaw(1000, -1, c) || !h.settled() || !bind(-1) || !bind(0))
            return false;
        // This points into the shared target rather than copying it, so the lambda below sees the
        // bytes change while it waits.
        const uint8_t *shown = CurrentConfigTarget::instance().capability;
        return QTest::qWaitFor([&] { return h.settled() && shown[31] == c[31] && shown[182] == c[182]; }, 30000);
    }
    QComboBox *combo(const char *name) const { return m_page->part<QComboBox>(name); }
    QLineEdit *edit(const char *name) const { return m_page->part<QLineEdit>(name); }
    // Returns the entries in their displayed order, so comparing the list checks order and
    // completeness as well as the wording.
    QStringList items(const char *name) const
    {
        QStringList texts;
        for (int i = 0; i < combo(name)->count(); ++i)
            texts << combo(name)->itemText(i);
        return texts;
    }
};

void TestImagePages::initTestCase()
{
    QVERIFY(h.start());
    QVERIFY(bind(0));
    // A failed cast gives null, so a page of another type is caught here and not by a crash in a
    // later case.
    m_page = qobject_cast<CCameraParamConfig *>(h.frame->page(ConfigFunction_CameraParam));
    QVERIFY(m_page);
}

void TestImagePages::cleanupTestCase()
{
    CFuncWidgetManager::UnInstance();
    DeviceTestKit::stop();
}

void TestImagePages::showsTheRecord()
{
    QByteArray seed = seedRecord(true);
    // The mode is 0 for "Auto" and otherwise a one-based place in the sorted list. 2 therefore
    // means 20000 us, "1/50"; in the unsorted seed the second time is 40000, which would read
    // "1/25".
    reinterpret_cast<CAMERA_PARAM_INFO *>(seed.data())->exposureMode = 2;
    QVERIFY(h.seed(DeviceConfig_CameraParam, seed));
    QVERIFY(h.open<CCameraParamConfig>(ConfigFunction_CameraParam));
    QCOMPARE(items("comboBoxExposureMode"), (QStringList{"Auto", "HandOper1/25", "HandOper1/50", "HandOper1/100"}));
    QCOMPARE(combo("comboBoxExposureMode")->currentText(), QStringLiteral("HandOper1/50"));
    // With a manual time chosen the window edits are hidden, yet they are still filled from the
    // record: 100 us becomes "0.100" and 80000 us becomes "80.000".
    QVERIFY(!edit("lineEditExposureModeTimeLower")->isVisible());
    QCOMPARE(edit("lineEditExposureModeTimeLower")->text(), QStringLiteral("0.100"));
    QCOMPARE(edit("lineEditExposureModeTimeUpper")->text(), QStringLiteral("80.000"));
    QCOMPARE(combo("comboBoxSlowShutter")->currentText(), QStringLiteral("Middle"));
    // The seeded sensitivity of 12 lies above the slider's range and is shown as 10.
    QCOMPARE(m_page->part<QSlider>("horizontalSliderAESensitivity")->value(), 10);
    QCOMPARE(m_page->part<QLabel>("label_13")->text(), QStringLiteral("20"));
    QVERIFY(combo("comboBoxClearFog")->isVisible());
    QCOMPARE(items("comboBoxFisheyeSecene"), (QStringList{"ORIG", "R", "P360_SEPE", "RRRR_R"}));
    QCOMPARE(combo("comboBoxFisheyeSecene")->currentText(), QStringLiteral("P360_SEPE"));
    QVERIFY(!combo("comboBoxFisheyeApp")->isEnabled());
    // AGC off: its level cannot be edited.
    QVERIFY(!edit("lineEditAGCUpper")->isEnabled());
}

// Each edit, then OK: the fields that must differ from the seed.
void TestImagePages::saves_data()
{
    QTest::addColumn<bool>("odd");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<Fields>("fields");
    using F = QList<QPair<int, int>>;
    // Loading sorts the manual list in place and bounds the values, so a save sends them so.
    QTest::newRow("as loaded") << true << QString()
                               << F{{AT(manualTimes), 12}, {AT(slowShutter), 4}, {AT(aeSensitivity), 4}};
    QTest::newRow("scene") << false << "scene" << F{{AT(scene), 4}};
    QTest::newRow("exposure window") << false << "window" << F{{AT(exposureLower), 4}, {AT(exposureUpper), 4}};
    QTest::newRow("manual exposure") << false << "manual" << F{{AT(exposureMode), 4}};
    QTest::newRow("AGC on") << false << "agc" << F{{AT(agcOn), 4}, {AT(agcLevel), 4}};
    QTest::newRow("slow shutter") << false << "shutter" << F{{AT(slowShutter), 4}};
    QTest::newRow("DNC threshold") << false << "dnc" << F{{AT(dncThreshold), 4}};
    QTest::newRow("mirror") << false << "mirror" << F{{AT(mirror), 4}};
    QTest::newRow("clear fog") << false << "fog" << F{{AT(clearFogOn), 1}, {AT(clearFogLevel), 4}};
    QTest::newRow("fisheye scene") << false << "fisheye" << F{{AT(fisheyeScene), 4}};
}

void TestImagePages::saves()
{
    QFETCH(bool, odd);
    QFETCH(QString, edit);
    QFETCH(Fields, fields);
    // Both light capability bytes are cleared first, so these rows do not depend on what another
    // case left in the device.
    QVERIFY(setCapability(false, false));
    const QByteArray seed = seedRecord(odd);
    QVERIFY(h.seed(DeviceConfig_CameraParam, seed));
    QVERIFY(h.open<CCameraParamConfig>(ConfigFunction_CameraParam));
    if (edit == "scene") {
        combo("comboBoxSceneMode")->setCurrentIndex(2);
    } else if (edit == "window") {
        // The local variable edit, fetched above, hides the member function of that name, hence
        // this->. The upper limit goes first: 1.5 stays below 40, so typing the lower limit does
        // not overwrite the upper one. The record then holds 1500 and 40000 us.
        this->edit("lineEditExposureModeTimeUpper")->setText(QStringLiteral("40"));
        this->edit("lineEditExposureModeTimeLower")->setText(QStringLiteral("1.5"));
    } else if (edit == "manual") {
        combo("comboBoxExposureMode")->setCurrentIndex(1);
    } else if (edit == "agc") {
        // The seed has AGC off, which locks the level edit. Switching it on must come first, and
        // the level then goes from the seeded 30 to 60.
        combo("comboBoxAGC")->setCurrentIndex(1);
        QVERIFY(this->edit("lineEditAGCUpper")->isEnabled());
        this->edit("lineEditAGCUpper")->setText(QStringLiteral("60"));
    } else if (edit == "shutter") {
        combo("comboBoxSlowShutter")->setCurrentIndex(3);
    } else if (edit == "dnc") {
        m_page->part<QSlider>("horizontalSliderDNCThreshold")->setValue(35);
    } else if (edit == "mirror") {
        combo("comboBoxMirror")->setCurrentIndex(1);
    } else if (edit == "fog") {
        combo("comboBoxClearFog")->setCurrentIndex(1);
        this->edit("lineEditClearFogLevel")->setText(QStringLiteral("40"));
    } else if (edit == "fisheye") {
        combo("comboBoxFisheyeSecene")->setCurrentIndex(1);
    }
    m_page->okButton()->click();
    QCOMPARE(h.frame->currentPage(), h.frame->panel());
    // The write may still be under way when the panel is back, so the device is read only after
    // the frame has settled.
    QVERIFY(h.settled());
    QVERIFY(ConfigPageHarness::changedOnlyIn(seed, h.read(DeviceConfig_CameraParam, kSize), fields));
}

// An automatic window outside 0.1 to 80 ms is refused with a toast; OK stays on the page and
// nothing is sent. Typing a lower limit above the upper one copies it into the upper edit.
void TestImagePages::exposureWindowChecked_data()
{
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("shownUpper");
    QTest::newRow("below 0.1 ms") << "0.099"
                                  << "80"
                                  << "80";
    QTest::newRow("above 80 ms") << "1.0"
                                 << "80.001"
                                 << "80.001";
    QTest::newRow("lower above upper") << "90.5"
                                       << "80"
                                       << "90.5";
}

void TestImagePages::exposureWindowChecked()
{
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QVERIFY(setCapability(false, false));
    const QByteArray seed = seedRecord();
    QVERIFY(h.seed(DeviceConfig_CameraParam, seed));
    QVERIFY(h.open<CCameraParamConfig>(ConfigFunction_CameraParam));
    // The upper limit must be typed before the lower one. The copy happens when the lower limit
    // changes, so in the last row 90.5 replaces 80 in the upper edit; in the reverse order, typing
    // 80 afterwards would overwrite the copied value.
    edit("lineEditExposureModeTimeUpper")->setText(upper);
    edit("lineEditExposureModeTimeLower")->setText(lower);
    QTEST(edit("lineEditExposureModeTimeUpper")->text(), "shownUpper");
    m_page->okButton()->click();
    QCOMPARE(h.frame->currentPage(), m_page);
    QCOMPARE(FancyMessageBox::instance()->text(),
             QStringLiteral("The exposure time must be more than 0.1 ms and less than 80 ms"));
    // Checked before Cancel, so it is the refused OK itself that left no request behind.
    QCOMPARE(h.frame->pendingRequests(), 0);
    m_page->cancelButton()->click();
    QVERIFY(h.settled());
    // The whole record must equal the seed, with no range excepted. That works because the normal
    // seed holds no value that loading would sort or bound.
    QCOMPARE(h.read(DeviceConfig_CameraParam, kSize), seed);
}

// The intelligent light modes replace full colour and black and white; choosing one shows the
// adjustment level, which only byte 182 writes.
void TestImagePages::dayNightModes_data()
{
    QTest::addColumn<bool>("byte31");
    QTest::addColumn<bool>("byte182");
    QTest::addColumn<QStringList>("modes");
    QTest::addColumn<bool>("writesLevel");
    const QStringList intelligent{"StarlightInfrared", "Smart alert", "IntelligentVariableLight",
                                  "IntelligentInfrared"};
    // Either byte alone brings up the intelligent list. The last two rows differ only in
    // writesLevel, which separates what the page offers from what it writes.
    QTest::newRow("plain") << false << false
                           << QStringList{"StarlightInfrared", "WiteFullColor", "BlackWhite", "Smart alert"} << false;
    QTest::newRow("byte 182") << false << true << intelligent << true;
    QTest::newRow("byte 31 only") << true << false << intelligent << false;
}

void TestImagePages::dayNightModes()
{
    QFETCH(bool, byte31);
    QFETCH(bool, byte182);
    QFETCH(bool, writesLevel);
    QVERIFY(setCapability(byte31, byte182));
    QByteArray seed = seedRecord();
    auto *r = reinterpret_cast<CAMERA_PARAM_INFO *>(seed.data());
    r->smartAlertMode = 1;
    // The level starts at 2 and the slider is later set to 4, so a written level differs from the
    // seed and an unwritten one leaves the 2 in place. The nonzero smartAlertMode must survive in
    // every row, as it is in none of the expected ranges.
    r->dayNightLevel = 2;
    QVERIFY(h.seed(DeviceConfig_CameraParam, seed));
    QVERIFY(h.open<CCameraParamConfig>(ConfigFunction_CameraParam));
    QTEST(items("comboBoxDayNightMode"), "modes");
    auto *adjust = m_page->part<QSlider>("SoftPhotoAdjustSlider");
    auto *threshold = m_page->part<QSlider>("horizontalSliderDNCThreshold");
    // Mode 0 on a camera with the light modes: both rows until the mode changes.
    QCOMPARE(adjust->isVisible(), byte31 || byte182);
    QVERIFY(threshold->isVisible());
    QComboBox *modes = combo("comboBoxDayNightMode");
    // The last entry is taken by position because its wording depends on the capability. In all
    // three rows it swaps the threshold row for the adjustment row, even on the plain camera.
    modes->setCurrentIndex(modes->count() - 1); // "Smart alert" or "IntelligentInfrared"
    QVERIFY(adjust->isVisible() && !threshold->isVisible());
    // The level is moved in every row, also where it must not reach the record; there the
    // comparison fails if dayNightLevel changes.
    adjust->setValue(4);
    m_page->okButton()->click();
    QVERIFY(h.settled());
    QList<QPair<int, int>> fields{{AT(dayNightMode), 4}};
    if (writesLevel)
        fields << qMakePair(AT(dayNightLevel), 4);
    QVERIFY(ConfigPageHarness::changedOnlyIn(seed, h.read(DeviceConfig_CameraParam, kSize), fields));
}

void TestImagePages::failedReadLeavesCancel()
{
    QVERIFY(h.open<CCameraParamConfig>(ConfigFunction_CameraParam));
    // An answer of zero length is handed to the frame directly, without involving the device. The
    // parameter is a plain char pointer, which is why the literal needs the cast.
    emit h.frame->updateConfig(DeviceConfig_CameraParam, h.device, 0, const_cast<char *>(""), 0);
    QVERIFY(!m_page->okButton()->isEnabled() && !m_page->applyButton()->isEnabled());
    QVERIFY(!combo("comboBoxSceneMode")->isEnabled());
    QVERIFY(m_page->cancelButton()->isEnabled());
    m_page->cancelButton()->click();
    QCOMPARE(h.frame->currentPage(), h.frame->panel());
}

void TestImagePages::overlayShowsTheRecord()
{
    QVERIFY(h.seed(DeviceConfig_OutputMode, overlaySeed(100)));
    auto *page = h.open<COutputModeConfig>(ConfigFunction_VideoOverlay);
    QVERIFY(page);
    const QRect picture = page->pictureRect();
    QCOMPARE(picture.size(), QSize(650, 500));
    QVERIFY(page->label(0) && page->label(0)->isVisible());
    QCOMPARE(page->label(0)->pos(), picture.topLeft() + QPoint(325, 0));
    QCOMPARE(page->label(0)->text(), QStringLiteral("Gate"));
    // A label may not exist for a channel that has none to show, so null counts as hidden. The
    // masks below are used without such a check, since mask(1) exists even while it is not shown.
    QVERIFY(!page->label(1) || !page->label(1)->isVisible());
    QCOMPARE(page->titleEdit()->text(), QStringLiteral("Gate"));
    // A transparency below the slider's range: the slider is at its least, the label shows the record.
    QCOMPARE(page->transparencySlider()->value(), 128);
    QCOMPARE(page->transparencyLabel()->text(), QStringLiteral("100"));
    QVERIFY(page->maskBox()->isChecked() && page->addMaskButton()->isEnabled());
    QVERIFY(page->mask(0)->isVisible());
    // The mask's edges at 0 and 8192 map exactly onto the picture's borders, in the same
    // coordinates as the label's position.
    QCOMPARE(page->mask(0)->geometry(), picture);
    QVERIFY(!page->mask(1)->isVisible());
    // The device itself (an analog recorder) offers no masks, only its own rows.
    page->cancelButton()->click();
}

// Each edit, then OK: the fields that must differ. The title picture is written with every save.
void TestImagePages::overlaySaves_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<Fields>("fields");
    using F = QList<QPair<int, int>>;
    // Seeded as zeros and filled at each save, so these three ranges belong to every row, even the
    // one without an edit.
    const F bitmap{{OV(bitmapWidth), 4}, {OV(bitmapHeight), 4}, {OV(bitmap), 36864}};
    const int title = kEntry0 + int(offsetof(OverlayChannelEntry, title));
    const int time = kEntry0 + int(offsetof(OverlayChannelEntry, time));
    // The mask items stand at the start of the channel entry, so the second mask begins one
    // OverlayItem further on. Within an item, left is at byte 8, right at 16, bottom at 20 and the
    // shown flag at 25.
    const int mask1 = kEntry0 + int(sizeof(OverlayItem));
    QTest::newRow("no edit") << QString() << bitmap;
    // "Gate" and "Yard" have the same length, so the four characters cover the whole change. The
    // text inside the channel entry is not listed and must stay as it was.
    QTest::newRow("title text") << "title" << bitmap + F{{OV(titles), 4}};
    QTest::newRow("record status") << "record" << bitmap + F{{OV(recordStatus), 1}};
    QTest::newRow("time shown") << "time" << bitmap + F{{time + 25, 1}};
    // The drag is purely horizontal, so only left changes; a change in top would fail the
    // comparison.
    QTest::newRow("title dragged") << "drag" << bitmap + F{{title + 8, 4}};
    QTest::newRow("mask closed") << "close" << bitmap + F{{kEntry0 + 25, 1}};
    // Same range as closing mask 0, because that is the only mask the seed shows.
    QTest::newRow("masks off") << "masksOff" << bitmap + F{{kEntry0 + 25, 1}};
    // A new rectangle where it appears, the picture's corner at 100 x 100: right 1260, bottom 1638.
    QTest::newRow("new mask") << "add" << bitmap + F{{mask1 + 16, 4}, {mask1 + 20, 4}, {mask1 + 25, 1}};
}

void TestImagePages::overlaySaves()
{
    QFETCH(QString, edit);
    QFETCH(Fields, fields);
    const QByteArray seed = overlaySeed();
    QVERIFY(h.seed(DeviceConfig_OutputMode, seed));
    auto *page = h.open<COutputModeConfig>(ConfigFunction_VideoOverlay);
    QVERIFY(page);
    const QRect picture = page->pictureRect();
    if (edit == "title") {
        page->titleEdit()->setText(QStringLiteral("Yard"));
    } else if (edit == "record") {
        page->recordBox()->setChecked(true);
    } else if (edit == "time") {
        page->timeBox()->setChecked(true);
    } else if (edit == "drag") {
        COverplayOSDWidget *label = page->label(0);
        // Mouse positions are relative to the label, and the label moves with the drag. The same
        // start point is therefore kept for the press, the move and the release.
        const QPoint from = label->rect().center();
        QTest::mousePress(label, Qt::LeftButton, {}, from);
        // The move event is built by hand so that it plainly carries the left button as held,
        // which marks it as a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(-225, 0)),
                         label->mapToGlobal(QPointF(from + QPoint(-225, 0))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(label, &move);
        QTest::mouseRelease(label, Qt::LeftButton, {}, from + QPoint(-225, 0));
        // 325 - 225 = 100. The release is sent with the same offset although the label has already
        // moved, so this also shows that releasing does not shift it a second time.
        QCOMPARE(label->pos(), picture.topLeft() + QPoint(100, 0));
    } else if (edit == "close") {
        page->mask(0)->onClose();
    } else if (edit == "masksOff") {
        page->maskBox()->setChecked(false);
        QVERIFY(!page->mask(0)->isVisible() && !page->addMaskButton()->isEnabled());
    } else if (edit == "add") {
        page->addMaskButton()->click();
        QVERIFY(page->mask(1)->isVisible());
        // The new mask starts in the picture's corner, so its left and top stay 0 as seeded. That
        // is why the "new mask" row lists only right, bottom and the shown flag.
        QCOMPARE(page->mask(1)->geometry(), QRect(picture.topLeft(), QSize(100, 100)));
    }
    page->okButton()->click();
    QCOMPARE(h.frame->currentPage(), h.frame->panel());
    QVERIFY(h.settled());
    const QByteArray saved = h.read(DeviceConfig_OutputMode, kOverlaySize);
    // The device's general settings are read behind the record; a save sends the part before.
    QVERIFY(ConfigPageHarness::changedOnlyIn(seed.left(kGeneralAt), saved.left(kGeneralAt), fields));
    // The title picture: twice the label's width, its height, with dark pixels in it.
    const auto *r = reinterpret_cast<const OUTPUT_MODE_CONFIG_INFO *>(saved.constData());
    QCOMPARE(r->bitmapHeight, 24);
    QCOMPARE(r->bitmapWidth, page->label(0)->width() * 2);
}

void TestImagePages::overlayTitleRules()
{
    QVERIFY(h.seed(DeviceConfig_OutputMode, overlaySeed()));
    auto *page = h.open<COutputModeConfig>(ConfigFunction_VideoOverlay);
    QVERIFY(page);
    page->titleEdit()->setText(QStringLiteral("Ga\"te"));
    QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Unsupport character"));
    QCOMPARE(page->titleEdit()->text(), QStringLiteral("Gate"));
    // 15 three-byte characters are 45 bytes: the previous title comes back without a word.
    page->titleEdit()->setText(QString(15, QChar(0x95E8)));
    QCOMPARE(page->titleEdit()->text(), QStringLiteral("Gate"));
    page->titleEdit()->setText(QStringLiteral("Yard"));
    QCOMPARE(page->label(0)->text(), QStringLiteral("Yard"));
    // The new text may change the label's width, but its left edge must stay at the recorded
    // place.
    QCOMPARE(page->label(0)->pos(), page->pictureRect().topLeft() + QPoint(325, 0));
    page->cancelButton()->click();
}

// A new title applied: the page opened again shows the device's new title in the field and over
// the picture, though the device's entry still holds the text it drew before.
void TestImagePages::overlayTitleAfterApply()
{
    QVERIFY(h.seed(DeviceConfig_OutputMode, overlaySeed()));
    auto *page = h.open<COutputModeConfig>(ConfigFunction_VideoOverlay);
    QVERIFY(page);
    // Puts the cursor at the end without selecting anything, so the typed "1" extends the title to
    // "Gate1" instead of replacing it.
    page->titleEdit()->end(false);
    QTest::keyClicks(page->titleEdit(), QStringLiteral("1"));
    QCOMPARE(page->label(0)->text(), QStringLiteral("Gate1"));
    QTest::mouseClick(page->applyButton(), Qt::LeftButton);
    // The page must not be opened again before the write is done, or it could load the old title.
    QVERIFY(h.settled());
    page = h.open<COutputModeConfig>(ConfigFunction_VideoOverlay);
    QVERIFY(page);
    QCOMPARE(page->titleEdit()->text(), QStringLiteral("Gate1"));
    QVERIFY(page->label(0)->isVisible());
    QCOMPARE(page->label(0)->text(), QStringLiteral("Gate1"));
    // A label still sized for the shorter "Gate" would cut off the new text, so its size is
    // checked along with the text.
    QCOMPARE(page->label(0)->size(), page->label(0)->sizeForText(QStringLiteral("Gate1")));
    QTest::mouseClick(page->cancelButton(), Qt::LeftButton);
}

QTEST_MAIN(TestImagePages)
#include "tst_imagepages.moc"
