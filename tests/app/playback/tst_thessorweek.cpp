#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QTimeEdit>

#include <cstring>

#include "core/CGlobalLogic.h"
#include "shell/widgets/CCheckCombox.h"
#include "playback/CThessorPeriodWidget.h"
#include "playback/CThessorTimWeekDayWidget.h"
#include "playback/CThessorTimeSetWidget.h"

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
        QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(40, 30)), QPointF(editor.mapToGlobal(grip + QPoint(40, 30))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&editor, &move);
        QTest::mouseRelease(&editor, Qt::LeftButton, {}, grip + QPoint(40, 30));
        QCOMPARE(editor.pos(), before + QPoint(40, 30));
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
        box.setItemChecked(3, true);  // out of range: nothing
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
