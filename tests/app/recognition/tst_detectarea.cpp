// The area editor of the face area and plate recognition dialogs: the conversions between the
// device's 0-8192 units and the pixels of labels of several sizes, the drags an operator makes
// (past each edge, reversed, too short to count), and the face area dialog's OK and Cancel.

#include <QImage>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "config/recognition/CDetectAreaEditor.h"
#include "config/recognition/CFaceDetectSelectAreaConfig.h"
#include "config/recognition/DetectArea.h"

// Lets the area travel through QVariant, which addColumn<DetectAreaRect> and QFETCH rely on to
// store and fetch the column.
Q_DECLARE_METATYPE(DetectAreaRect)

namespace {
QString describe(const DetectAreaRect &a)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(a.x).arg(a.y).arg(a.width).arg(a.height);
}

// Sends press, a move to the halfway point, a move to the end and the release, all in the widget's
// own coordinates. The end may lie outside the widget, which is how the rows past an edge are
// made.
void drag(QWidget *w, const QPoint &from, const QPoint &to)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    QTest::mouseMove(w, (from + to) / 2);
    QTest::mouseMove(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}
} // namespace

namespace QTest {
// QCOMPARE calls this to print both areas of a failed comparison. The text is duplicated with
// qstrdup because QTest frees the result with delete[], and the buffer behind qPrintable is gone
// when the statement ends.
template <> char *toString(const DetectAreaRect &a)
{
    return qstrdup(qPrintable(describe(a)));
}
} // namespace QTest

class TestDetectArea : public QObject
{
    Q_OBJECT

private slots:
    // The position and the size are scaled separately, each truncated, and then added. On 540x405
    // a y of 2048 gives 101.25, so 101, and a height of 4096 gives 202.5, so 202; the bottom is
    // 101 + 202 = 303.
    void toLabel_data()
    {
        QTest::addColumn<DetectAreaRect>("area");
        QTest::addColumn<QSize>("label");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QPoint>("bottomRight");

        QTest::newRow("centre quarter, 540x405")
            << DetectAreaRect{2048, 2048, 4096, 4096} << QSize(540, 405) << QPoint(135, 101) << QPoint(405, 303);
        QTest::newRow("whole picture, 540x405")
            << DetectAreaRect{0, 0, 8192, 8192} << QSize(540, 405) << QPoint(0, 0) << QPoint(540, 405);
        QTest::newRow("whole picture, 711x400")
            << DetectAreaRect{0, 0, 8192, 8192} << QSize(711, 400) << QPoint(0, 0) << QPoint(711, 400);
        // Shows that the size is truncated before the addition: x is 1000 * 352 / 8192 = 42 and
        // the width 3000 * 352 / 8192 = 128, so the right side is 170. Scaling the sum 4000 in one
        // step would give 171.
        QTest::newRow("truncated, 352x288")
            << DetectAreaRect{1000, 500, 3000, 2000} << QSize(352, 288) << QPoint(42, 17) << QPoint(170, 87);
        // A camera's value out of range is drawn as it is, without overflowing.
        QTest::newRow("beyond the picture") << DetectAreaRect{-4096, 0, 2147483647, 8192} << QSize(540, 405)
                                            << QPoint(-270, 0) << QPoint(141557489, 405);
    }

    void toLabel()
    {
        QFETCH(DetectAreaRect, area);
        QFETCH(QSize, label);
        QFETCH(QPoint, topLeft);
        QFETCH(QPoint, bottomRight);
        const DetectArea::Corners c = DetectArea::toLabel(area, label);
        QCOMPARE(c.topLeft, topLeft);
        QCOMPARE(c.bottomRight, bottomRight);
    }

    // The release point is limited to the label, the two points are put in order, and then
    // position and size are each scaled by 8192 and truncated. For 81 to 324 on a height of 405, y
    // is 1638.4, so 1638, and the height is 243 * 8192 / 405 = 4915.2, so 4915.
    void fromDrag_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QSize>("label");
        QTest::addColumn<DetectAreaRect>("area");

        QTest::newRow("inside, 540x405") << QPoint(135, 81) << QPoint(405, 324) << QSize(540, 405)
                                         << DetectAreaRect{2048, 1638, 4096, 4915};
        QTest::newRow("reversed") << QPoint(405, 324) << QPoint(135, 81) << QSize(540, 405)
                                  << DetectAreaRect{2048, 1638, 4096, 4915};
        QTest::newRow("up and right") << QPoint(135, 324) << QPoint(405, 81) << QSize(540, 405)
                                      << DetectAreaRect{2048, 1638, 4096, 4915};
        // The release is pulled back to (540, 405), leaving 270 by 203 pixels. The height becomes
        // 4106 and y 4085, which add up to 8191: truncation may lose a unit at the far edge.
        QTest::newRow("past right and bottom")
            << QPoint(270, 202) << QPoint(600, 500) << QSize(540, 405) << DetectAreaRect{4096, 4085, 4096, 4106};
        QTest::newRow("past left and top")
            << QPoint(135, 101) << QPoint(-50, -20) << QSize(540, 405) << DetectAreaRect{0, 0, 2048, 2042};
        // Both ends lie outside here, so the press point has to be limited as well as the release;
        // they become (0, 405) and (540, 0).
        QTest::newRow("past every edge") << QPoint(-10, 1000) << QPoint(1000, -10) << QSize(540, 405)
                                         << DetectAreaRect{0, 0, 8192, 8192};
        QTest::newRow("352x288") << QPoint(88, 72) << QPoint(264, 216) << QSize(352, 288)
                                 << DetectAreaRect{2048, 2048, 4096, 4096};
        QTest::newRow("711x400") << QPoint(0, 100) << QPoint(711, 300) << QSize(711, 400)
                                 << DetectAreaRect{0, 2048, 8192, 4096};
        // A label without a size must not be divided by; the answer is an empty area.
        QTest::newRow("no label") << QPoint(0, 0) << QPoint(50, 50) << QSize(0, 0) << DetectAreaRect{0, 0, 0, 0};
    }

    void fromDrag()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(QSize, label);
        QFETCH(DetectAreaRect, area);
        const DetectAreaRect got = DetectArea::fromDrag(press, release, label);
        QCOMPARE(got, area);
        // Holds for every row, whatever its expected values: the area never starts before 0 nor
        // ends after 8192, even when the drag left the label.
        QVERIFY(got.x >= 0 && got.y >= 0 && got.x + got.width <= 8192 && got.y + got.height <= 8192);
    }

    // What the operator's mouse does on the editor.
    void editorDrags_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("counts");
        QTest::addColumn<DetectAreaRect>("area");

        // Must equal the area that editorDrags() sets before the drag, since a drag that does not
        // count has to leave it in place.
        const DetectAreaRect before{1024, 1024, 2048, 2048};
        QTest::newRow("4 pixels both ways") << QPoint(100, 100) << QPoint(104, 104) << false << before;
        // (QTest takes a point of (0, 0) for the centre.)
        QTest::newRow("5 pixels across") << QPoint(1, 1) << QPoint(6, 1) << true << DetectAreaRect{15, 20, 75, 0};
        // Five pixels along one axis are enough, so an area without width is accepted: x is 270 *
        // 8192 / 540 = 4096 and the height 5 * 8192 / 405 = 101.1, so 101.
        QTest::newRow("5 pixels down") << QPoint(270, 0) << QPoint(270, 5) << true << DetectAreaRect{4096, 0, 0, 101};
        QTest::newRow("reversed") << QPoint(405, 324) << QPoint(135, 81) << true
                                  << DetectAreaRect{2048, 1638, 4096, 4915};
        QTest::newRow("out past the corner")
            << QPoint(270, 202) << QPoint(900, 900) << true << DetectAreaRect{4096, 4085, 4096, 4106};
    }

    // Runs one drag on a fresh editor of fixed size, so the pixel points in the rows convert to
    // known units. A counted drag must signal exactly once, and a short one not at all.
    void editorDrags()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, counts);
        QFETCH(DetectAreaRect, area);
        CDetectAreaEditor editor;
        editor.setFixedSize(540, 405);
        editor.setArea({1024, 1024, 2048, 2048});
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QSignalSpy dragged(&editor, &CDetectAreaEditor::areaDragged);
        drag(&editor, from, to);
        QCOMPARE(dragged.count(), counts ? 1 : 0);
        QCOMPARE(editor.area(), area);
        // The release ends the drag in both cases, also when the drag was too short to change the
        // area.
        QVERIFY(!editor.dragging());
        // The drawn outline has to follow the held area: after a refused drag it is back on the
        // old area instead of staying at the mouse's points.
        QCOMPARE(editor.outline().topLeft, DetectArea::toLabel(area, editor.size()).topLeft);
    }

    // A picture takes the editor's width and keeps its proportions; an unreadable one leaves
    // the editor as it was.
    void pictureSize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shot.png"));
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(path));
        CDetectAreaEditor editor;
        // Starts with a height that does not fit a 4:3 picture, so the change made by
        // showPicture() can be seen: 540 * 480 / 640 = 405.
        editor.setFixedSize(540, 360);
        editor.setArea({2048, 2048, 4096, 4096});
        QVERIFY(editor.showPicture(path));
        QCOMPARE(editor.size(), QSize(540, 405));
        // The outline is computed again for the new height. At 360 pixels the top would be 2048 *
        // 360 / 8192 = 90; at 405 it is 101.
        QCOMPARE(editor.outline().topLeft, QPoint(135, 101));
        QCOMPARE(editor.outline().bottomRight, QPoint(405, 303));
        QVERIFY(!editor.showPicture(dir.filePath(QStringLiteral("missing.png"))));
        // After the failed load hasPicture() answers false although an earlier picture had loaded,
        // while the size from that earlier picture stays.
        QVERIFY(!editor.hasPicture());
        QCOMPARE(editor.size(), QSize(540, 405));
    }

    void faceDialogOkAndCancel_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK keeps the drag") << true;
        QTest::newRow("Cancel returns to the opened area") << false;
    }

    // OK must hand out the dragged area, and Cancel the one given before opening, although the
    // editor already showed the drag.
    void faceDialogOkAndCancel()
    {
        QFETCH(bool, ok);
        CFaceDetectSelectAreaConfig dialog;
        const DetectAreaRect sent{512, 1024, 4096, 2048};
        dialog.setDetectArea(&sent, QString());
        dialog.setDetectArea(nullptr, QString()); // a null area keeps the held one
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CDetectAreaEditor *editor = dialog.areaEditor();
        drag(editor, QPoint(10, 10), QPoint(200, 150));
        // The expected area is computed from the editor's actual size, because the dialog decides
        // how large the editor is.
        const DetectAreaRect dragged = DetectArea::fromDrag(QPoint(10, 10), QPoint(200, 150), editor->size());
        QTest::mouseClick(ok ? dialog.okButton() : dialog.cancelButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // Zeroed first, so a getDetectArea() that wrote nothing would match neither expected area.
        DetectAreaRect out{};
        dialog.getDetectArea(&out);
        QCOMPARE(out, ok ? dragged : sent);
    }
};

QTEST_MAIN(TestDetectArea)
#include "tst_detectarea.moc"
