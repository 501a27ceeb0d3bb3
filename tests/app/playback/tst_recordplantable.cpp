/*
 * Checks the table that holds the record plan of each window and the two rules that can refuse a
 * plan. A plan is loaded first, then apply() compares it with the wanted values, returns the plans
 * that differ and remembers them as the new state. The rules return an empty string for yes and a
 * message for no.
 */
#include <QtTest>

#include "playback/RecordPlanTable.h"

// The record settings page's rules: Apply stores only what it changed, a switched-on plan must
// begin before it ends, and the chosen disks need room above the reserve.
class tst_recordplantable : public QObject
{
    Q_OBJECT

private slots:
    void applyStoresOnlyChanges()
    {
        RecordPlanTable table;
        Zabrel_ThessorInfo stored = RecordPlanTable::defaultPlan(3);
        stored.Enable = 1;
        stored.Begin = 3600;
        stored.End = 7200;
        table.load(3, stored);
        QVERIFY(table.apply(3, true, 3600, 7200).isEmpty()); // nothing changed: nothing stored
        // The end moves from 7200 to 9000, so the whole plan of window 3 comes back to be stored.
        const QList<Zabrel_ThessorInfo> changed = table.apply(3, true, 3600, 9000);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0].Wnd, 3u);
        QCOMPARE(changed[0].End, 9000u);
        QCOMPARE(changed[0].bMon, uint8_t(1)); // day flags travel unchanged
        // The first apply() took over the new end, so the same values no longer count as a change.
        QVERIFY(table.apply(3, true, 3600, 9000).isEmpty());
    }

    void templateAppliesToEveryWindow()
    {
        RecordPlanTable table;
        for (int w = 0; w < RecordPlanTable::kWindows; ++w)
            table.load(w, RecordPlanTable::defaultPlan(w));
        Zabrel_ThessorInfo on = RecordPlanTable::defaultPlan(5);
        on.Enable = 1;
        table.load(5, on);
        // Switching every window on changes all but window 5, which already was.
        const QList<Zabrel_ThessorInfo> changed = table.apply(RecordPlanTable::kAll, true, 0, 86399);
        // Window 5 is left out because its begin and end also match the 0 and 86399 asked for.
        QCOMPARE(changed.size(), RecordPlanTable::kWindows - 1);
        for (const Zabrel_ThessorInfo &plan : changed)
            QVERIFY(plan.Wnd != 5u);
        // The template entry keeps the applied values as well, although it is not among the
        // returned windows.
        QCOMPARE(table.plan(RecordPlanTable::kAll).Enable, uint8_t(1));
    }

    void span_data()
    {
        QTest::addColumn<bool>("enable");
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("refused");
        QTest::newRow("on, before") << true << 0 << 86399 << false;
        QTest::newRow("on, equal") << true << 3600 << 3600 << true;
        QTest::newRow("on, after") << true << 7200 << 3600 << true;
        // A plan that is switched off may hold any order of times.
        QTest::newRow("off, after") << false << 7200 << 3600 << false;
    }
    void span()
    {
        QFETCH(bool, enable);
        QFETCH(int, begin);
        QFETCH(int, end);
        // An empty message means accepted, so refused is its opposite.
        QTEST(!RecordPlanRules::checkSpan(enable, begin, end).isEmpty(), "refused");
    }

    void disks()
    {
        using RecordPlanRules::DiskFree;
        QVERIFY(RecordPlanRules::checkDisks({{"/a/", 10}}, 5000).isEmpty());
        QVERIFY(RecordPlanRules::checkDisks({}, 5000).isEmpty());
        // The reserve of 5000 reads as 5GB in the message: /a/ with 10 passes, /b/ with 4 is
        // named.
        QCOMPARE(RecordPlanRules::checkDisks({{"/a/", 10}, {"/b/", 4}}, 5000),
                 QStringLiteral("disk /b/ was not enough free space, the free space must be more than 5GB"));
        // A free space of -1 is refused even when the reserve is 0.
        QVERIFY(!RecordPlanRules::checkDisks({{"/c/", -1}}, 0).isEmpty()); // unreadable
    }
};

// The table and its rules need no window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_recordplantable)
#include "tst_recordplantable.moc"
