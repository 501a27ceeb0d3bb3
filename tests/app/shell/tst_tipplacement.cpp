// Where the alarm tip may stand: the nearest place of the screen that covers no control.

#include <QtTest>

#include "widgets/TipPlacement.h"

// Checks TipPlacement::clearSpot on a 1280 x 800 screen, first against exact points, then against
// a grid of controls where only the absence of overlap counts. Both tests use a 140 x 45 tip, and
// no state passes between them.
class TestTipPlacement : public QObject
{
    Q_OBJECT

private slots:
    void clearSpot_data()
    {
        QTest::addColumn<QPoint>("preferred");
        QTest::addColumn<QList<QRect>>("controls");
        QTest::addColumn<QPoint>("expected");
        const QList<QRect> none;
        // A 140 x 45 tip on a 1280 x 800 screen, wanted near the bottom right.
        QTest::newRow("clear: stays") << QPoint(1100, 685) << none << QPoint(1100, 685);
        // The largest corner that keeps the tip inside is 1280 - 140 = 1140 and 800 - 45 = 755.
        QTest::newRow("off the screen: pulled inside") << QPoint(1250, 790) << none << QPoint(1140, 755);
        // The field starts at 700, so 655 would just clear it; the expected 653 is 685 - 32, a
        // whole number of 16 pixel steps, as is the 16 to the left in the next row.
        QTest::newRow("a field under it: moves just above")
            << QPoint(1100, 685) << QList<QRect>{QRect(1000, 700, 280, 30)} << QPoint(1100, 653);
        QTest::newRow("a field beside its corner: the nearest free step")
            << QPoint(1100, 685) << QList<QRect>{QRect(1230, 690, 50, 20)} << QPoint(1084, 685);
        QTest::newRow("touching edges do not cover")
            << QPoint(1100, 685) << QList<QRect>{QRect(1000, 730, 280, 30)} << QPoint(1100, 685);
        QTest::newRow("no free place: stays")
            << QPoint(1100, 685) << QList<QRect>{QRect(0, 0, 1280, 800)} << QPoint(1100, 685);
    }
    void clearSpot()
    {
        QFETCH(QPoint, preferred);
        QFETCH(QList<QRect>, controls);
        QFETCH(QPoint, expected);
        const QRect screen(0, 0, 1280, 800);
        const QSize tip(140, 45);
        const QPoint at = TipPlacement::clearSpot(screen, tip, preferred, controls);
        QCOMPARE(at, expected);
        QVERIFY(screen.contains(QRect(at, tip)));
    }

    // Whatever the controls, a place that is found covers none of them.
    void foundPlaceIsClear()
    {
        const QRect screen(0, 0, 1280, 800);
        const QSize tip(140, 45);
        QList<QRect> controls;
        // The rows leave free strips 50 high, enough for the tip's 45, while the 40 wide gaps
        // between columns are too narrow for it. So a clear place exists, for example at y 675.
        for (int x = 0; x < 1280; x += 100)
            for (int y = 0; y < 800; y += 90)
                controls << QRect(x, y, 60, 40);
        const QPoint at = TipPlacement::clearSpot(screen, tip, QPoint(1100, 685), controls, 1);
        for (const QRect &c : controls)
            QVERIFY2(!c.intersects(QRect(at, tip)), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    }
};

QTEST_GUILESS_MAIN(TestTipPlacement)
#include "tst_tipplacement.moc"
