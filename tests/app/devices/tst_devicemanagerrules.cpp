// The device manager's column rule: a column widened to its text takes the room from the
// widest others, never below their floor.

#include <QtTest>

#include "devicemanager/DeviceManagerRules.h"

class TestDeviceManagerRules : public QObject
{
    Q_OBJECT

private slots:
    void fitColumn_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("needed");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("wide enough: unchanged") << QList<int>{100, 200, 80} << 2 << 80 << QList<int>{100, 200, 80};
        QTest::newRow("from the widest") << QList<int>{100, 200, 80} << 2 << 130 << QList<int>{100, 150, 130};
        QTest::newRow("the widest evened out first") << QList<int>{100, 120, 80} << 2 << 150 << QList<int>{75, 75, 150};
        QTest::newRow("floors hold; the rest overflows")
            << QList<int>{70, 70, 80} << 2 << 200 << QList<int>{60, 60, 200};
        QTest::newRow("index out of range") << QList<int>{100, 200} << 5 << 300 << QList<int>{100, 200};
    }
    void fitColumn()
    {
        QFETCH(QList<int>, widths);
        QFETCH(int, index);
        QFETCH(int, needed);
        QFETCH(QList<int>, expected);
        QCOMPARE(DeviceManagerRules::fitColumn(widths, index, needed, 60), expected);
    }

    // The default table widths leave the Connect column too narrow for "Connect Device Failed"
    // at small widths; fitted, the sum stays the table's while the others can give.
    void fittedWidthsKeepTheTable()
    {
        const QList<int> widths = DeviceManagerRules::addedColumnWidths(1000);
        int before = 0;
        for (int w : widths)
            before += w;
        const QList<int> fitted = DeviceManagerRules::fitColumn(widths, 5, 140, 40);
        int after = 0;
        for (int w : fitted)
            after += w;
        QCOMPARE(fitted[5], 140);
        QCOMPARE(after, before);
    }
};

QTEST_GUILESS_MAIN(TestDeviceManagerRules)
#include "tst_devicemanagerrules.moc"
