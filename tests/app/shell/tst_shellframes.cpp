// Frameless windows: the panel that moves and resizes within its limit, the dialog title strip,
// and the box-dialog frame that moves by a free spot only.

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "shell/CLunvikMainBackWidget.h"
#include "widgets/CBoxDialog.h"
#include "widgets/CDialogTitle.h"
#include "widgets/CFramelessWidget.h"
#include "widgets/CSkin.h"
#include "widgets/SkinColorIndex.h"

namespace {
// Sends one press, one move and one release straight to the widget, so the real pointer stays
// where it is and the whole drag has been handled when this returns. The widget need not be shown.
void drag(QWidget *w, const QPoint &from, const QPoint &to, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint g0 = w->mapToGlobal(from);
    QMouseEvent press(QEvent::MouseButtonPress, from, g0, button, button, {});
    QCoreApplication::sendEvent(w, &press);
    // Derived from the press point and not mapped again: mapToGlobal depends on where the widget
    // is now, while a drag is measured on the screen. From (100, 10) to (130, 50) gives g0 + (30,
    // 40).
    const QPoint g1 = g0 + (to - from);
    // A move is caused by no button, so the button goes into the held set alone; the release below
    // turns this round, with the button as cause and nothing held any more.
    QMouseEvent move(QEvent::MouseMove, to, g1, Qt::NoButton, button, {});
    QCoreApplication::sendEvent(w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, g1, button, Qt::NoButton, {});
    QCoreApplication::sendEvent(w, &release);
}

// A move with no button held. The edge tests send it to the press point before each drag, so the
// widget has seen the pointer over that edge or middle before the button goes down.
void hover(QWidget *w, const QPoint &at)
{
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(w, &move);
}
// A box dialog the way the pages build theirs: a form, its size, finishForm, a step on show.
class SampleBoxDialog : public CBoxDialog
{
public:
    // Children and size come before finishForm: the finished form is expected to have its push
    // button named and to be centred by its final size, both before the first show.
    explicit SampleBoxDialog(const QSize &size)
    {
        new QPushButton(QStringLiteral("OK"), this);
        new QToolButton(this);
        resize(size);
        setWindowTitle(QStringLiteral("Sample"));
        finishForm(QStringLiteral("Sample"));
    }
    int loads = 0;

protected:
    void loadOnShow() override { ++loads; }
};
} // namespace

// Qt Test runs each slot, and a slot with a matching _data function once per row of it. The class
// has no members, so no test leaves state here for the next.
class TestShellFrames : public QObject
{
    Q_OBJECT

private slots:
    void hitTest_data()
    {
        QTest::addColumn<QPoint>("point");
        // Cursor shapes are held as int, hence the casts in the rows: the type streamed in and the
        // type fetched must both match the column's.
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("direction");
        QTest::newRow("left edge") << QPoint(0, 50) << int(Qt::SizeHorCursor) << 1;
        // x = 98 is one short of the last column of a 100-pixel panel, so the grip must be more
        // than one pixel wide.
        QTest::newRow("right edge") << QPoint(98, 50) << int(Qt::SizeHorCursor) << 2;
        QTest::newRow("top edge") << QPoint(50, 0) << int(Qt::SizeVerCursor) << 3;
        QTest::newRow("bottom right") << QPoint(99, 99) << int(Qt::SizeFDiagCursor) << 7;
        QTest::newRow("bottom left") << QPoint(1, 99) << int(Qt::SizeBDiagCursor) << 6;
        QTest::newRow("top right") << QPoint(99, 1) << int(Qt::SizeBDiagCursor) << 8;
        // Unlike the other three corners, this one gives the move cursor and direction 0, the same
        // answer as the middle.
        QTest::newRow("top-left corner moves") << QPoint(1, 1) << int(Qt::SizeAllCursor) << 0;
        QTest::newRow("middle") << QPoint(50, 50) << int(Qt::SizeAllCursor) << 0;
    }

    void hitTest()
    {
        QFETCH(QPoint, point);
        QFETCH(int, shape);
        QFETCH(int, direction);
        // -1 is no direction of the table, so a hitTest that leaves the out parameter unwritten
        // fails even in the rows that expect 0.
        int dir = -1;
        QCOMPARE(int(CFramelessWidget::hitTest(point.x(), point.y(), 100, 100, &dir)), shape);
        QCOMPARE(dir, direction);
    }

    void panelStaysInsideItsLimit()
    {
        QWidget parent;
        parent.resize(400, 300);
        // Declared after its parent, so it is destroyed first and leaves the parent's child list;
        // the other way round the parent would delete an object on the stack. The rectangle is the
        // limit, not the size: the panel starts at its top left corner with 100 x 100.
        CFramelessWidget panel(QRect(10, 10, 300, 200), &parent, true);
        QCOMPARE(panel.geometry(), QRect(10, 10, 100, 100));
        QVERIFY(panel.closeButton());
        // Left edge far to the right: 25 pixels wide.
        hover(&panel, QPoint(0, 50));
        drag(&panel, QPoint(0, 50), QPoint(500, 50));
        QCOMPARE(panel.width(), 25);
        // Left edge past the limit: stops at the limit.
        panel.setGeometry(50, 50, 100, 100);
        hover(&panel, QPoint(0, 50));
        drag(&panel, QPoint(0, 50), QPoint(-200, 50));
        QCOMPARE(panel.x(), 10);
        // Moved past the right edge of the limit: left edge at limit.right - width.
        panel.setGeometry(50, 50, 100, 100);
        hover(&panel, QPoint(50, 50));
        drag(&panel, QPoint(50, 50), QPoint(900, 50));
        // QRect::right() is the last column inside, 10 + 300 - 1 = 309, so x is 209 and the panel
        // covers columns 209 to 308.
        QCOMPARE(panel.x(), QRect(10, 10, 300, 200).right() - 100);
        // A right-button drag does nothing.
        const QRect before = panel.geometry();
        hover(&panel, QPoint(50, 50));
        drag(&panel, QPoint(50, 50), QPoint(10, 10), Qt::RightButton);
        QCOMPARE(panel.geometry(), before);
    }

    void mainBorderZones_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("zone");
        // These numbers are a different set from the panel's directions: left is 2 here and 1
        // there, and the top-left corner is a zone of its own instead of a place to move by.
        QTest::newRow("left edge") << QPoint(0, 50) << 2;
        QTest::newRow("right edge") << QPoint(199, 50) << 3;
        QTest::newRow("top edge") << QPoint(50, 1) << 4;
        QTest::newRow("bottom edge") << QPoint(50, 99) << 5;
        QTest::newRow("top-left corner") << QPoint(1, 1) << 6;
        // This point lies on the left and the bottom edge at once; the corner must win over both
        // edges.
        QTest::newRow("bottom-left corner") << QPoint(0, 99) << 7;
        QTest::newRow("top-right corner") << QPoint(199, 0) << 8;
        QTest::newRow("bottom-right corner") << QPoint(199, 99) << 9;
        QTest::newRow("inside") << QPoint(50, 50) << 0;
    }

    void mainBorderZones()
    {
        QFETCH(QPoint, point);
        QFETCH(int, zone);
        // The rectangle covers columns 0 to 199 and rows 0 to 99, which is why the rows of the
        // table use 199 and 99 for the far edges.
        QCOMPARE(CLunvikMainBackWidget::zoneAt(QRect(0, 0, 200, 100), point), zone);
    }

    // Dragging the left border of a window at its minimum width moves nothing; the right
    // border widens it.
    void mainBorderResize()
    {
        CLunvikMainBackWidget window(nullptr, Qt::FramelessWindowHint);
        const QSize minimum(1080, 720);
        window.setMinimumSize(minimum);
        window.setGeometry(100, 100, minimum.width(), minimum.height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Read after the window is exposed, because a window manager may place it elsewhere than
        // asked.
        const QRect before = window.geometry();
        hover(&window, QPoint(0, 300));
        // Forty pixels inwards would leave a width of 1040, below the minimum of 1080. The
        // position must hold too: a left edge that moved without the width shrinking would push
        // the window to the right.
        drag(&window, QPoint(0, 300), QPoint(40, 300));
        QCOMPARE(window.geometry(), before);
        hover(&window, QPoint(minimum.width() - 1, 300));
        // From the last column, 1079, to 1129 is 50 pixels, so the width becomes 1130 while the
        // left edge stays.
        drag(&window, QPoint(minimum.width() - 1, 300), QPoint(minimum.width() + 49, 300));
        QCOMPARE(window.width(), minimum.width() + 50);
        QCOMPARE(window.x(), before.x());
    }

    void dialogTitleMaximiseAndRestore()
    {
        QWidget window;
        window.setGeometry(100, 100, 300, 200);
        CDialogTitle title(&window);
        title.setSkinPath(QStringLiteral("/nowhere"));
        title.setGeometry(0, 0, 300, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect normal = window.geometry();
        QTest::mouseDClick(&title, Qt::LeftButton, {}, QPoint(100, 10));
        QVERIFY(title.isMaximized());
        QCOMPARE(window.geometry(), window.screen()->availableGeometry());
        QVERIFY(title.maxButton()->isChecked());
        QCOMPARE(title.maxButton()->toolTip(), QStringLiteral("Normal"));
        // Dragging the strip of the maximised window restores it and moves it by the drag
        // distance from the maximised position.
        const QPoint maximisedPos = window.pos();
        // The drag is made of sent events that the window system never sees, so the mover has to
        // follow them itself.
        title.mover().setSystemMoveAllowed(false);
        drag(&title, QPoint(100, 10), QPoint(130, 50));
        QVERIFY(!title.isMaximized());
        // The size returns to the normal one but the position does not: the window stays under the
        // pointer's path instead of jumping back to where it was before.
        QCOMPARE(window.size(), normal.size());
        QCOMPARE(window.pos(), maximisedPos + QPoint(30, 40));
        // The minimise lock also stops the double-click.
        title.hideMinButton(true);
        QTest::mouseDClick(&title, Qt::LeftButton, {}, QPoint(100, 10));
        QVERIFY(!title.isMaximized());
        title.hideMinButton(false);
        // Hiding the maximise button takes away the button alone; a double-click on the strip
        // still maximises.
        title.hideMaxButton();
        QTest::mouseDClick(&title, Qt::LeftButton, {}, QPoint(100, 10));
        QVERIFY(title.isMaximized());
    }

    void dialogTitleCloseHides()
    {
        QWidget window;
        CDialogTitle title(&window);
        window.show();
        QSignalSpy closed(&title, &CDialogTitle::closed);
        QTest::mouseClick(title.closeButton(), Qt::LeftButton);
        QCOMPARE(closed.size(), 1);
        QVERIFY(!window.isVisible());
    }

    void boxDialogMovesByFreeSpotOnly()
    {
        CBoxDialog box;
        box.resize(316, 299);
        auto *label = new QLabel(QStringLiteral("label"), &box);
        label->setGeometry(40, 100, 100, 20);
        box.move(200, 200);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.mover().setSystemMoveAllowed(false);
        // No child lies under (150, 15), so the box follows by (20, 20), from (200, 200) to (220,
        // 220).
        drag(&box, QPoint(150, 15), QPoint(170, 35));
        QCOMPARE(box.pos(), QPoint(220, 220));
        // A press on the label reaches the dialog (labels take no press) but does not move it.
        const QPoint g0 = label->mapToGlobal(QPoint(5, 5));
        // (45, 105) in the box is (5, 5) in the label, which starts at (40, 100). The event goes
        // to the box itself, so the box has to find out that a child is under the point. Had it
        // moved, it would now be at (270, 270).
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(45, 105), g0, Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&box, &press);
        QMouseEvent move(QEvent::MouseMove, QPoint(95, 155), g0 + QPoint(50, 50), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&box, &move);
        QCOMPARE(box.pos(), QPoint(220, 220));
        QVERIFY(!box.mask().isEmpty());
    }

    void boxDialogCentredPosition_data()
    {
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QPoint>("pos");
        // (1920 - 400) / 2 = 760 and (1080 - 301) / 2 = 389, the half pixel dropped.
        QTest::newRow("fits") << QSize(1920, 1080) << QSize(400, 301) << QPoint(760, 389);
        QTest::newRow("odd halves") << QSize(1025, 769) << QSize(300, 200) << QPoint(362, 284);
        // Truncated toward zero: -101 / 2 is -50, not -51.
        QTest::newRow("larger than desktop") << QSize(800, 600) << QSize(1001, 701) << QPoint(-100, -50);
    }

    void boxDialogCentredPosition()
    {
        QFETCH(QSize, desktop);
        QFETCH(QSize, dialog);
        QFETCH(QPoint, pos);
        QCOMPARE(CBoxDialog::centredPosition(desktop, dialog), pos);
    }

    void boxDialogFinishedFormAndShowStep()
    {
        SampleBoxDialog box(QSize(300, 200));
        QCOMPARE(box.objectName(), QStringLiteral("BoxDialog_Sample"));
        QCOMPARE(box.findChild<QPushButton *>()->objectName(), QStringLiteral("NormalControlButton"));
        QVERIFY(box.findChild<QToolButton *>()->objectName().isEmpty()); // push buttons only
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The whole screen counts here, not the area left free by panels, and its top left is
        // added because a primary screen need not start at (0, 0).
        QCOMPARE(box.pos(), screen.topLeft() + CBoxDialog::centredPosition(screen.size(), box.size()));
        QCOMPARE(box.loads, 0);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.hide();
        box.show();
        QCOMPARE(box.loads, 2); // every showing loads again

        // The band is the top of a 65-pixel gradient whatever its height; the body is not painted.
        const QImage shot = box.grab().toImage();
        const QColor begin = CSkin::color(BoxDialogTitleBackBegin);
        const QColor end = CSkin::color(BoxDialogTitleBackEnd);
        // Eight steps per channel leave room for rounding in the painted gradient.
        const auto near = [](const QColor &a, const QColor &b) {
            return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
        };
        const int y = CBoxDialog::titleHeight() - 2;
        // Multiplies before dividing, as y / 65 alone would be 0 in whole numbers. A channel going
        // from 40 to 105 gives 40 + 65 * 26 / 65 = 66 at y = 26.
        const auto mix = [&](int c0, int c1) { return c0 + (c1 - c0) * y / 65; };
        const QColor expected(mix(begin.red(), end.red()), mix(begin.green(), end.green()),
                              mix(begin.blue(), end.blue()));
        QVERIFY2(near(shot.pixelColor(20, y), expected), qPrintable(shot.pixelColor(20, y).name()));
    }
};

QTEST_MAIN(TestShellFrames)
#include "tst_shellframes.moc"
