// The motion region editors: the grid's hit test and gestures, and the region dialogs moving a
// region between its record and the grid (OK writes, Cancel keeps).

#include <QMouseEvent>
#include <QToolButton>
#include <QtTest>

#include "config/alarm/CAreaSelect.h"
#include "config/alarm/CMotionDetectArea.h"
#include "config/alarm/CWexAreaSelect.h"
#include "config/alarm/MotionGridModel.h"

namespace {
// The placeholder of both dialogs: 711 x 401. With the default 12 x 16 grid a cell is 44 x 33;
// the last column is 51 wide and the last row 38 high.
const QSize kArea(711, 401);

QPoint centre(const MotionGridModel &g, int row, int column)
{
    return g.cellRect(row, column).center();
}

void send(QWidget *w, QEvent::Type type, const QPoint &pos)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

MotionRegionMask maskOf(std::initializer_list<std::pair<int, uint32_t>> rows)
{
    MotionRegionMask m = {};
    for (const auto &r : rows)
        m.rows[r.first] = r.second;
    return m;
}
} // namespace

class TestMotionRegion : public QObject
{
    Q_OBJECT
private slots:
    void hitTest_data();
    void hitTest();
    void gridSizeBounds();
    void toggleDragChangesEachCellOnce();
    void replaceDragLeavesOneRectangle();
    void dialogRoundTrip_data();
    void dialogRoundTrip();
    void setRegionRefusesBadRowCount();
    void cancelKeepsRegion();
    void areaWidgetForwardsMouse();
};

void TestMotionRegion::hitTest_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QPoint>("cell"); // (column, row); (-1, -1) none

    QTest::newRow("origin") << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("on the first row line") << QPoint(10, 33) << QPoint(0, 0);
    QTest::newRow("below the first row line") << QPoint(10, 34) << QPoint(0, 1);
    QTest::newRow("on the first column line") << QPoint(44, 10) << QPoint(0, 0);
    QTest::newRow("last column remainder") << QPoint(710, 10) << QPoint(15, 0);
    QTest::newRow("right edge") << QPoint(711, 10) << QPoint(15, 0);
    QTest::newRow("last row remainder") << QPoint(10, 400) << QPoint(0, 11);
    QTest::newRow("left of the grid") << QPoint(-1, 10) << QPoint(-1, -1);
    QTest::newRow("right of the grid") << QPoint(712, 10) << QPoint(-1, -1);
    QTest::newRow("below the grid") << QPoint(10, 402) << QPoint(-1, -1);
}

void TestMotionRegion::hitTest()
{
    QFETCH(QPoint, pos);
    QFETCH(QPoint, cell);
    MotionGridModel g(kArea);
    QCOMPARE(g.cellWidth(), 44);
    QCOMPARE(g.cellHeight(), 33);
    QCOMPARE(g.cellAt(pos), cell);
    QCOMPARE(g.cellRect(11, 15), QRect(660, 363, 51, 38));
}

void TestMotionRegion::gridSizeBounds()
{
    MotionGridModel g(kArea);
    QVERIFY(!g.setGridSize(0, 16));
    QVERIFY(!g.setGridSize(12, 37));
    QCOMPARE(g.rows(), 12);
    QCOMPARE(g.cellWidth(), 44);
    QVERIFY(g.setGridSize(18, 22));
    QCOMPARE(g.cellWidth(), 711 / 22);
    QCOMPARE(g.cellHeight(), 401 / 18);
    g.setCell(36, 0, true); // outside: ignored
    QVERIFY(!g.cell(36, 0));
    QVERIFY(!g.cell(-1, 0));
}

void TestMotionRegion::toggleDragChangesEachCellOnce()
{
    MotionGridModel g(kArea);
    g.setCell(2, 3, true);
    // Press on a selected cell and drag three cells to the right: all four flip once.
    QVERIFY(g.press(centre(g, 2, 3)));
    QVERIFY(!g.cell(2, 3));
    QVERIFY(!g.move(centre(g, 2, 3) + QPoint(20, 0))); // less than a cell: nothing
    QVERIFY(g.move(centre(g, 2, 6)));
    for (int j = 3; j <= 6; ++j)
        QCOMPARE(g.cell(2, j), j != 3);
    // Back over the same cells and down a row: only the new row flips.
    QVERIFY(g.move(centre(g, 3, 4)));
    QVERIFY(g.move(centre(g, 2, 6)));
    QVERIFY(!g.cell(2, 3));
    QVERIFY(g.cell(2, 6));
    QVERIFY(g.cell(3, 3) && g.cell(3, 4));
    QVERIFY(!g.cell(3, 5));
    // A new gesture may flip the same cells again.
    QVERIFY(g.press(centre(g, 2, 4)));
    QVERIFY(!g.cell(2, 4));
}

void TestMotionRegion::replaceDragLeavesOneRectangle()
{
    MotionGridModel g(kArea, MotionGridModel::DragMode::Replace);
    QCOMPARE(g.outline(), QRect());
    g.press(centre(g, 0, 0));
    g.press(centre(g, 5, 9)); // two clicks: two cells
    QVERIFY(g.cell(0, 0) && g.cell(5, 9));
    g.press(centre(g, 1, 1));
    QVERIFY(g.move(centre(g, 3, 14))); // to the last column
    int selected = 0;
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 16; ++j)
            selected += g.cell(i, j);
    QCOMPARE(selected, 3 * 14);
    QVERIFY(!g.cell(0, 0) && !g.cell(5, 9));
    QCOMPARE(g.outline(), QRect(44, 33, 14 * 44, 3 * 33));
    QVERIFY(g.move(centre(g, 3, 15)));
    QCOMPARE(g.outline(), QRect(44, 33, 14 * 44 + 51, 3 * 33));
}

void TestMotionRegion::dialogRoundTrip_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QPoint>("click"); // (column, row) toggled before OK
    QTest::addColumn<uint32_t>("row0In");
    QTest::addColumn<uint32_t>("row0Out");
    QTest::addColumn<uint32_t>("clickRowOut");

    // Row 0 = 5: columns 0 and 2; the click on row 0 column 1 adds bit 1.
    QTest::newRow("columns 0 and 2") << 12 << 16 << QPoint(1, 0) << 5u << 7u << 7u;
    QTest::newRow("rightmost of 22") << 18 << 22 << QPoint(21, 17) << 5u << 5u << (1u << 21);
    // Row 31 comes in full; the click clears its rightmost cell, bit 31.
    QTest::newRow("rightmost of 32") << 32 << 32 << QPoint(31, 31) << 0x80000000u << 0x80000000u << 0x7FFFFFFFu;
    // Bits beyond the column count are cleared by OK.
    QTest::newRow("bits beyond the columns") << 12 << 8 << QPoint(0, 4) << 0xFF05u << 5u << 1u;
    // 33 columns have no bit for the last one: clicking it writes nothing.
    QTest::newRow("33 columns") << 12 << 33 << QPoint(32, 2) << 1u << 1u << 0u;
}

void TestMotionRegion::dialogRoundTrip()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QPoint, click);
    QFETCH(uint32_t, row0In);
    QFETCH(uint32_t, row0Out);
    QFETCH(uint32_t, clickRowOut);

    CAreaSelect dlg;
    MotionRegionMask in = maskOf({{0, row0In}, {31, 0xFFFFFFFFu}});
    dlg.setRegion(short(rows), short(columns), &in);
    dlg.show();
    const MotionGridModel &g = dlg.area()->grid();
    QCOMPARE(g.rows(), rows);
    for (int j = 0; j < qMin(columns, 32); ++j)
        QCOMPARE(g.cell(0, j), bool((row0In >> j) & 1u));
    dlg.area()->grid().press(g.cellRect(click.y(), click.x()).center());
    dlg.onbtnOK();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));

    MotionRegionMask out;
    std::memset(&out, 0xAB, sizeof out);
    dlg.getRegion(&out);
    QCOMPARE(out.rows[0], row0Out);
    if (click.y() != 0)
        QCOMPARE(out.rows[click.y()], clickRowOut);
    for (int i = rows; i < 32; ++i)
        QCOMPARE(out.rows[i], 0u); // rows from the count on read back as 0
}

void TestMotionRegion::setRegionRefusesBadRowCount()
{
    CWexAreaSelect dlg;
    const MotionRegionMask in = maskOf({{0, 3}});
    dlg.setRegion(10, 10, &in);
    for (short bad : {short(0), short(33), short(-1)}) {
        const MotionRegionMask other = maskOf({{0, 1}});
        dlg.setRegion(bad, 5, &other);
        QCOMPARE(dlg.rowCount(), 10);
        QCOMPARE(dlg.columnCount(), 10);
        MotionRegionMask out;
        dlg.getRegion(&out);
        QCOMPARE(out.rows[0], 3u);
    }
    // No mask: the counts are taken and the region cleared, whatever they are.
    dlg.setRegion(40, 5, nullptr);
    QCOMPARE(dlg.rowCount(), 40);
    MotionRegionMask out;
    dlg.getRegion(&out);
    QCOMPARE(out.rows[0], 0u);
    dlg.getRegion(nullptr);
}

void TestMotionRegion::cancelKeepsRegion()
{
    CAreaSelect dlg;
    const MotionRegionMask in = maskOf({{1, 0x10}});
    dlg.setRegion(12, 16, &in);
    dlg.show();
    dlg.onSelectAll();
    QVERIFY(dlg.area()->cell(11, 15));
    QVERIFY(!dlg.area()->cell(12, 0)); // Select All stays inside the counts
    dlg.onbtnCancel();
    MotionRegionMask out;
    dlg.getRegion(&out);
    QCOMPARE(out.rows[0], 0u);
    QCOMPARE(out.rows[1], 0x10u);
    dlg.show(); // the next showing restores the grid from the region
    QVERIFY(!dlg.area()->cell(0, 0));
    QVERIFY(dlg.area()->cell(1, 4));
    QVERIFY(!dlg.area()->cell(11, 15));
}

void TestMotionRegion::areaWidgetForwardsMouse()
{
    CAreaSelect dlg;
    QCOMPARE(dlg.objectName(), QStringLiteral("BoxDialog_CAreaSelect"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Area Selection Setting"));
    CMotionDetectArea *area = dlg.area();
    QCOMPARE(area->geometry(), QRect(0, 50, 711, 401));
    QCOMPARE(dlg.okButton()->objectName(), QStringLiteral("NormalControlButton"));
    dlg.setRegion(12, 16, nullptr);
    dlg.show();
    const MotionGridModel &g = area->grid();
    send(area, QEvent::MouseButtonPress, centre(g, 0, 0));
    send(area, QEvent::MouseMove, centre(g, 1, 2));
    send(area, QEvent::MouseButtonRelease, centre(g, 1, 2));
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            QVERIFY(area->cell(i, j));
    dlg.onbtnOK();
    MotionRegionMask out;
    dlg.getRegion(&out);
    QCOMPARE(out.rows[0], 7u);
    QCOMPARE(out.rows[1], 7u);

    // A picture that cannot be read leaves the grid without one.
    dlg.setPicture(QStringLiteral("/nonexistent/picture.bmp"));
    QVERIFY(!area->hasPicture());
}

QTEST_MAIN(TestMotionRegion)
#include "tst_motionregion.moc"
