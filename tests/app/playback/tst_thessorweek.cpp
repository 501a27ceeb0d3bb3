#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QTimeEdit>
#include <QToolButton>

#include <cstring>

#include "core/CGlobalLogic.h"
#include "playback/CThessorPeriodWidget.h"
#include "playback/CThessorTimWeekDayWidget.h"
#include "playback/CThessorTimeSetWidget.h"
#include "widgets/CCheckCombox.h"
#include "widgets/FancyMessageBox.h"

namespace {
// The store as the tab sees it: the library's, except that the week of one device fails.
int g_failingDevice = 0;
int g_failure = 0; // the failing store's answer
QList<int> g_stored;
int storeFailingOne(ThessorTimeInfo *week)
{
    g_stored.append(week->DeviceID);
    if (week->DeviceID == g_failingDevice)
        return g_failure;
    return CGlobalLogic::Instance()->addThessorTime(week);
}
} // namespace

// The weekly schedule of the record-plan page against the real library's record-plan store:
// the period editor, the check combo box, Save with copy targets and the week read back by a
// new tab (as after a restart).
class tst_thessorweek : public QObject
{
    Q_OBJECT

    static ThessorDeviceInfo slot(int id, int device, int channel, const char *name, const char *channelName)
    {
        ThessorDeviceInfo d;
        std::memset(&d, 0, sizeof d);
        d.ID = id;
        d.DeviceID = device;
        d.RecordChannel = channel;
        d.Port = 34567;
        std::strncpy(d.Name, name, sizeof d.Name - 1);
        std::strncpy(d.Address, "127.0.0.1", sizeof d.Address - 1);
        std::strncpy(d.UserName, "admin", sizeof d.UserName - 1);
        std::strncpy(d.ChannelName, channelName, sizeof d.ChannelName - 1);
        return d;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(CGlobalLogic::Instance()->userLogin(QStringLiteral("admin"), QString(), 0, ""), 1);
        QCOMPARE(CGlobalLogic::Instance()->addThessorDevice(slot(1, 11, 0, "Gate", "CAM1")), 1);
        QCOMPARE(CGlobalLogic::Instance()->addThessorDevice(slot(2, 12, 1, "Yard", "CAM2")), 1);
        // Same "%1:%2" text as the first: the copy list still drops the shown channel by id.
        QCOMPARE(CGlobalLogic::Instance()->addThessorDevice(slot(3, 13, 0, "Gate", "CAM1")), 1);
    }

    // The library's loader and link-check threads end with it, not with the process.
    void cleanupTestCase() { CGlobalLogic::UnInstance(); }

    // The frameless editor moves by a drag on its title band (no window manager offscreen: the
    // window follows the mouse).
    void periodEditorMovesByItsTitle()
    {
        ThessorTimeInfo week;
        std::memset(&week, 0, sizeof week);
        CThessorPeriodWidget editor(week, 0);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QPoint before = editor.pos();
        const QPoint grip(editor.width() / 2, 10);
        QVERIFY(!editor.childAt(grip));
        QTest::mousePress(&editor, Qt::LeftButton, {}, grip);
        QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(40, 30)),
                         QPointF(editor.mapToGlobal(grip + QPoint(40, 30))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&editor, &move);
        QTest::mouseRelease(&editor, Qt::LeftButton, {}, grip + QPoint(40, 30));
        QCOMPARE(editor.pos(), before + QPoint(40, 30));
    }

    // The frameless editor keeps rounded corners (radius 15) at whatever size it gets.
    void periodEditorRoundedAtEverySize()
    {
        ThessorTimeInfo week;
        std::memset(&week, 0, sizeof week);
        CThessorPeriodWidget editor(week, 0);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QSize shown = editor.size();
        for (const QSize size : {shown, shown + QSize(80, 60)}) {
            editor.resize(size);
            QTRY_COMPARE(editor.size(), size);
            const QRegion mask = editor.mask();
            QCOMPARE(mask.boundingRect(), QRect(QPoint(0, 0), size));
            const int w = size.width(), h = size.height();
            for (const QPoint corner : {QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, h - 2), QPoint(w - 2, h - 2)})
                QVERIFY2(!mask.contains(corner), qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
            for (const QPoint inside : {QPoint(15, 1), QPoint(1, 15), QPoint(w - 16, h - 2), QPoint(w / 2, h / 2)})
                QVERIFY2(mask.contains(inside), qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));
        }
    }

    void periodEditorCopiesDay()
    {
        ThessorTimeInfo week;
        std::memset(&week, 0, sizeof week);
        week.Days[2].PeriodNum = 3;
        CThessorPeriodWidget editor(week, 2);
        QVERIFY(!editor.dayBoxes[2]->isEnabled());
        editor.startEdits[0]->setTime(QTime(8, 0));
        editor.endEdits[0]->setTime(QTime(7, 0));
        editor.motionBoxes[0]->setChecked(true);
        editor.allWeekBox->setChecked(true);
        QVERIFY(editor.dayBoxes[2]->isChecked());
        editor.onBtnOK();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        ThessorTimeInfo out;
        editor.timeInfo(&out);
        for (const ThessorDayPlan &day : out.Days) {
            QCOMPARE(day.PeriodNum, 3);
            QCOMPARE(day.Periods[0].RecordType, uint32_t(ThessorRecordType_Motion));
            QCOMPARE(day.Periods[0].StartTime, 28800);
            QCOMPARE(day.Periods[0].EndTime, 25200);
        }
        editor.allWeekBox->setChecked(false);
        QVERIFY(editor.dayBoxes[2]->isChecked()); // the edited day stays ticked
    }

    void checkComboAllItem()
    {
        CCheckCombox box;
        box.addCheckItem(QStringLiteral("All"), false, -100, -100);
        box.addCheckItem(QStringLiteral("a"), false, 1, 0);
        box.addCheckItem(QStringLiteral("b"), false, 2, 0);
        box.toggleItem(0);
        QVERIFY(box.isItemChecked(1) && box.isItemChecked(2));
        box.setItemChecked(0, false); // changes only the all item
        QVERIFY(box.isItemChecked(1));
        box.setItemChecked(3, true); // out of range: nothing
        QCOMPARE(box.itemData(2).toString(), QStringLiteral("2:0:1"));
    }

    void saveStoresWeekAndTargets()
    {
        {
            CThessorTimeSetWidget tab;
            tab.reload();
            QCOMPARE(tab.channelBox()->count(), 3);
            QCOMPARE(tab.editedWeek().DeviceID, 11);
            // "All" plus the two other channels; the own one is gone, its twin of equal text stays.
            QCOMPARE(tab.copyList()->count(), 3);
            QCOMPARE(tab.copyList()->itemData(1).toString(), QStringLiteral("12:1:0"));
            QCOMPARE(tab.copyList()->itemData(2).toString(), QStringLiteral("13:0:0"));

            ThessorTimeInfo week = tab.editedWeek();
            week.Days[1].Periods[0] = {ThessorRecordType_Normal | ThessorRecordType_Alarm, 3600, 7200};
            tab.setEditedWeek(week);
            QCOMPARE(tab.dayRows()[1]->record().Days[1].Periods[0].EndTime, 7200);
            tab.copyList()->setItemChecked(1, true);
            tab.onBtnSave();
            QCOMPARE(tab.savedWeek().Days[1].Periods[0].EndTime, 7200);
            QCOMPARE(tab.editedWeek().DeviceID, 11); // the shown channel keeps its ids
        }
        // A new tab (as after a restart) reads the stored weeks back.
        ThessorTimeInfo stored;
        QVERIFY(CGlobalLogic::Instance()->getThessorTimeByIDandChannel(&stored, 12, 1) != 0);
        QCOMPARE(stored.Days[1].Periods[0].StartTime, 3600);
        QVERIFY(CGlobalLogic::Instance()->getThessorTimeByIDandChannel(&stored, 13, 0) == 0
                || stored.Days[1].Periods[0].StartTime != 3600); // not ticked, not stored
        CThessorTimeSetWidget again;
        again.reload();
        QCOMPARE(again.editedWeek().Days[1].Periods[0].RecordType,
                 uint32_t(ThessorRecordType_Normal | ThessorRecordType_Alarm));
    }

    // Save and Default succeed only when every store did: one failed copy among good ones
    // (the last store succeeding) is no success, and the saved week stays as it was, so a
    // channel switch still asks to save.
    void failedStoreFailsTheButton_data()
    {
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<int>("failing");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QString>("toast");
        const QList<int> all{11, 12, 13};
        QTest::newRow("Save, all stored") << false << 0 << 0 << all << "Save Success";
        QTest::newRow("Save, the first copy fails") << false << 12 << 0 << all << "";
        QTest::newRow("Save, the first copy is not taken (-1)") << false << 12 << -1 << all << "";
        QTest::newRow("Save, the last copy fails") << false << 13 << 0 << all << "";
        QTest::newRow("Save, the channel's own fails") << false << 11 << 0 << QList<int>{11} << "";
        QTest::newRow("Default, a copy fails") << true << 12 << 0 << all << "";
        QTest::newRow("Default, all stored") << true << 0 << 0 << all << "Default Success";
    }

    void failedStoreFailsTheButton()
    {
        QFETCH(bool, isDefault);
        QFETCH(int, failing);
        QFETCH(int, failure);
        QFETCH(QList<int>, stored);
        QFETCH(QString, toast);
        CThessorTimeSetWidget tab;
        tab.reload();
        QCOMPARE(tab.editedWeek().DeviceID, 11);
        const ThessorTimeInfo before = tab.savedWeek();
        ThessorTimeInfo week = tab.editedWeek();
        week.Days[3].Periods[2] = {ThessorRecordType_Motion, 600, 1200 + failing};
        tab.setEditedWeek(week);
        tab.copyList()->setItemChecked(1, true);
        tab.copyList()->setItemChecked(2, true);
        g_failingDevice = failing;
        g_failure = failure;
        g_stored.clear();
        FancyMessageBox::instance()->setText(QString());
        CThessorTimeSetWidget::setStoreHook(storeFailingOne);
        QToolButton *button = nullptr;
        for (QToolButton *b : tab.findChildren<QToolButton *>())
            if (b->text() == (isDefault ? QStringLiteral("Default") : QStringLiteral("Save")))
                button = b;
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        CThessorTimeSetWidget::setStoreHook(nullptr);
        QCOMPARE(g_stored, stored);
        QCOMPARE(FancyMessageBox::instance()->text(), toast);
        const ThessorTimeInfo &kept = toast.isEmpty() ? before : tab.editedWeek();
        QVERIFY(std::memcmp(&tab.savedWeek(), &kept, sizeof kept) == 0);
    }

    void defaultKeepsPeriodCounts()
    {
        CThessorTimeSetWidget tab;
        tab.reload();
        tab.channelBox()->setCurrentIndex(1);
        ThessorTimeInfo week = tab.editedWeek();
        QCOMPARE(week.DeviceID, 12);
        week.Days[4].PeriodNum = 6;
        tab.setEditedWeek(week);
        tab.onBtnDefault();
        QCOMPARE(tab.savedWeek().Days[4].PeriodNum, 6);
        ThessorTimeInfo stored;
        QVERIFY(CGlobalLogic::Instance()->getThessorTimeByIDandChannel(&stored, 12, 1) != 0);
        QCOMPARE(stored.Days[0].Periods[0].RecordType, uint32_t(ThessorRecordType_Normal));
        QCOMPARE(stored.Days[0].Periods[0].EndTime, 86399);
    }
};

QTEST_MAIN(tst_thessorweek)
#include "tst_thessorweek.moc"
