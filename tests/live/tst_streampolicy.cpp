// The live layout's table: by window count, the stream of the page's first window and of the
// others (automatic stream choice on), the layout's fluency level and how late a picture may be
// at that level before the player counts as behind.
#include <QtTest>

#include "zabrel_streampolicy.h"

class TestStreamPolicy : public QObject
{
    Q_OBJECT

private slots:
    void layoutTable_data()
    {
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("firstStream");
        QTest::addColumn<int>("otherStream");
        QTest::addColumn<int>("level");
        QTest::addColumn<qint64>("lateUs");
        const int main = ZabrelStreamPolicy::kMainStream;
        const int sub = ZabrelStreamPolicy::kSubStream;
        QTest::newRow("1") << 1 << main << main << 1 << qint64(1000000);
        QTest::newRow("2") << 2 << main << main << 2 << qint64(500000);
        QTest::newRow("4") << 4 << main << main << 2 << qint64(500000);
        QTest::newRow("5") << 5 << main << sub << 3 << qint64(250000);
        QTest::newRow("8") << 8 << main << sub << 3 << qint64(250000);
        QTest::newRow("9") << 9 << sub << sub << 4 << qint64(100000);
        QTest::newRow("10") << 10 << sub << sub << 5 << qint64(60000);
        QTest::newRow("16") << 16 << sub << sub << 5 << qint64(60000);
        QTest::newRow("17") << 17 << sub << sub << 6 << qint64(30000);
        QTest::newRow("25") << 25 << sub << sub << 6 << qint64(30000);
        QTest::newRow("26") << 26 << sub << sub << 7 << qint64(0);
        QTest::newRow("64") << 64 << sub << sub << 7 << qint64(0);
    }
    void layoutTable()
    {
        QFETCH(int, windows);
        QFETCH(int, firstStream);
        QFETCH(int, otherStream);
        QFETCH(int, level);
        QFETCH(qint64, lateUs);
        QCOMPARE(ZabrelStreamPolicy::streamForWindow(windows, true), firstStream);
        QCOMPARE(ZabrelStreamPolicy::streamForWindow(windows, false), otherStream);
        QCOMPARE(ZabrelStreamPolicy::fluencyLevelForWindows(windows), level);
        QCOMPARE(qint64(ZabrelStreamPolicy::lateBoundUs(level)), lateUs);
    }

    // A level outside 1-7 (the player refuses one) is read as the nearest level.
    void levelsOutsideTheRangeTakeTheNearest()
    {
        QCOMPARE(ZabrelStreamPolicy::lateBoundUs(0), ZabrelStreamPolicy::lateBoundUs(1));
        QCOMPARE(ZabrelStreamPolicy::lateBoundUs(8), ZabrelStreamPolicy::lateBoundUs(7));
    }
};

QTEST_MAIN(TestStreamPolicy)
#include "tst_streampolicy.moc"
