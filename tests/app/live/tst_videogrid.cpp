// The video grid without the library: layouts, cell reuse, active cell, maximise, the surface
// layout by aspect, the zoom-region arithmetic and the cells' title bars.

#include <functional>
#include <thread>

#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "live/CCellComboBox.h"
#include "live/CCellToolButton.h"
#include "live/CColorControlWidget.h"
#include "live/CDisplayWidget.h"
#include "live/CFrameRepaints.h"
#include "live/CMonitorWidget.h"
#include "live/CPtzCtrlPanel.h"
#include "live/CToolButtonPainter.h"
#include "live/CTourViewWidget.h"
#include "live/CVideoFrame.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWindow.h"
#include "live/CVideoWnd.h"
#include "live/QSubWidget.h"
#include "zabrel_latestframesink.h"

// A tool button drawn as the style draws it with the skin's state flags, every paint.
class SkinStateButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        CToolButtonPainter::initStyleOption(this, &option);
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }
};

// A video frame of 200x200 on a shown surface, with the repaint rounds run only when the test
// says and their clock held still; the rounds' interval and clock come back when it goes.
struct HeldFrame
{
    HeldFrame()
        : interval(CFrameRepaints::instance().intervalMs())
        , frame(new CVideoFrame(&surface, CVideoFrame::VideoFrame))
    {
        CFrameRepaints::instance().setIntervalMs(600000);
        CFrameRepaints::instance().setClock([] { return qint64(0); });
        surface.resize(200, 200);
        frame->setGeometry(0, 0, 200, 200);
        surface.show();
    }
    ~HeldFrame()
    {
        CFrameRepaints::instance().setClock({});
        CFrameRepaints::instance().setIntervalMs(interval);
    }
    const int interval;
    QWidget surface;
    CVideoFrame *frame;
};

class TestVideoGrid : public QObject
{
    Q_OBJECT

    static QRect cellRect(CVideoWnd &grid, int i)
    {
        QGridLayout *layout = grid.page()->gridLayout();
        const int at = layout->indexOf(grid.cellAt(i));
        int row, column, rowSpan, columnSpan;
        layout->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
        return QRect(column, row, columnSpan, rowSpan);
    }

private slots:
    // New pictures of several cells wait for one repaint round: none paints before it, every
    // cell still there paints its first waiting picture in it, and a cell closed while it
    // waited is left alone.
    void paintsNewPicturesTogether()
    {
        CFrameRepaints &repaints = CFrameRepaints::instance();
        const int interval = repaints.intervalMs();
        repaints.setIntervalMs(600000); // the round runs when the test says
        QWidget surface;
        surface.resize(400, 200);
        auto *kept = new CVideoFrame(&surface, CVideoFrame::VideoFrame);
        auto *closed = new CVideoFrame(&surface, CVideoFrame::VideoFrame);
        kept->setGeometry(0, 0, 200, 200);
        closed->setGeometry(200, 0, 200, 200);
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        const uintptr_t keptHandle = kept->nativeHandle(), closedHandle = closed->nativeHandle();
        for (CVideoFrame *f : {kept, closed})
            f->setPlaying(true);
        // Playing asks for a repaint of its own: run it now, so that only the pictures' repaints
        // are left waiting (Qt may hold an update request back for a few milliseconds).
        surface.repaint();
        QCoreApplication::processEvents();
        for (CVideoFrame *f : {kept, closed}) {
            for (QColor colour : {Qt::red, Qt::green}) {
                ZabrelVideoFrame frame;
                frame.image = QImage(200, 200, QImage::Format_RGB32);
                frame.image.fill(colour);
                frame.width = frame.height = 200;
                Zabrel_FrameSink_Find(f->nativeHandle())->presentFrame(frame);
            }
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(kept->presentedFrames(), uint64_t(0));
        QCOMPARE(closed->presentedFrames(), uint64_t(0));
        delete closed;
        QVERIFY(!Zabrel_FrameSink_Find(closedHandle));
        repaints.flush();
        QTRY_COMPARE(kept->presentedFrames(), uint64_t(1));
        QCOMPARE(kept->picture().pixelColor(10, 10), QColor(Qt::red));
        QVERIFY(Zabrel_FrameSink_Find(keptHandle));
        repaints.setIntervalMs(interval);
    }

    // Pictures a decoder hands over in bursts (it waited for a CPU, then made two at once) are
    // each painted in their turn, in order, one a round: the cell shows what its decoder made.
    // A fourth picture before the first was painted pushes the oldest out, and rounds or paints
    // with nothing new never count a picture twice.
    void paintsEveryPictureInItsTurn_data()
    {
        QTest::addColumn<QVector<int>>("arrivals"); // pictures handed over before each round
        QTest::addColumn<QVector<int>>("shown");    // the picture painted in each round (-1: none)
        QTest::newRow("two within a round") << QVector<int>{2, 0, 0} << QVector<int>{0, 1, -1};
        QTest::newRow("one a round") << QVector<int>{1, 1, 1, 0} << QVector<int>{0, 1, 2, -1};
        QTest::newRow("two, then one while the second waits") << QVector<int>{2, 1, 0, 0} << QVector<int>{0, 1, 2, -1};
        QTest::newRow("two, then two while the second waits")
            << QVector<int>{2, 2, 0, 0, 0} << QVector<int>{0, 1, 2, 3, -1};
        QTest::newRow("three within a round") << QVector<int>{3, 0, 0, 0} << QVector<int>{0, 1, 2, -1};
        QTest::newRow("four within a round") << QVector<int>{4, 0, 0, 0} << QVector<int>{1, 2, 3, -1};
        QTest::newRow("none") << QVector<int>{0, 0} << QVector<int>{-1, -1};
    }
    void paintsEveryPictureInItsTurn()
    {
        QFETCH(QVector<int>, arrivals);
        QFETCH(QVector<int>, shown);
        CFrameRepaints &repaints = CFrameRepaints::instance();
        HeldFrame held;
        CVideoFrame *frame = held.frame;
        QVERIFY(QTest::qWaitForWindowExposed(&held.surface));
        frame->setPlaying(true);
        held.surface.repaint(); // the repaint playing asks for, before any picture comes
        QCoreApplication::processEvents();
        std::shared_ptr<ZabrelFrameSink> sink = Zabrel_FrameSink_Find(frame->nativeHandle());
        QVERIFY(sink);
        // Picture i has a colour of its own.
        auto colourOf = [](int i) { return QColor::fromHsv((i * 47) % 360, 255, 255).rgb(); };
        int delivered = 0;
        uint64_t painted = 0;
        for (int round = 0; round < arrivals.size(); ++round) {
            std::thread decoder([&] { // as the player's decode thread
                for (int k = 0; k < arrivals[round]; ++k) {
                    ZabrelVideoFrame picture;
                    picture.image = QImage(200, 200, QImage::Format_RGB32);
                    picture.image.fill(colourOf(delivered));
                    picture.width = picture.height = 200;
                    picture.sequence = uint64_t(++delivered);
                    sink->presentFrame(picture);
                }
            });
            decoder.join();
            repaints.flush();
            if (shown[round] >= 0)
                ++painted;
            QTRY_COMPARE(frame->presentedFrames(), painted);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QCOMPARE(frame->presentedFrames(), painted); // one a round
            if (shown[round] >= 0)
                QCOMPARE(frame->picture().pixel(10, 10), colourOf(shown[round]));
        }
        // A paint for another reason (an expose) with nothing waiting paints no picture again.
        frame->repaint();
        QCOMPARE(frame->presentedFrames(), painted);
        QVERIFY(frame->presentedFrames() <= uint64_t(delivered));
        QCOMPARE(frame->presentedFrames() + frame->droppedFrames(), uint64_t(delivered));
    }

    // The player finds the video frame's sink under its address while the frame lives; the
    // picture frame's address finds none, before and after it goes.
    void onlyTheVideoFrameReceivesPictures()
    {
        for (CVideoFrame::Kind kind : {CVideoFrame::VideoFrame, CVideoFrame::PictureFrame}) {
            QWidget surface;
            auto *frame = new CVideoFrame(&surface, kind);
            QCOMPARE(frame->kind(), kind);
            const uintptr_t handle = frame->nativeHandle();
            QCOMPARE(bool(Zabrel_FrameSink_Find(handle)), kind == CVideoFrame::VideoFrame);
            delete frame;
            QVERIFY(!Zabrel_FrameSink_Find(handle));
        }
    }

    // A picture the decoder hands over after its cell stopped (the port closes a moment later)
    // is kept neither by the frame nor by its sink, and the round no longer asks the cell; a
    // cell that plays again shows the next picture.
    void stoppedCellKeepsNoLatePicture()
    {
        CFrameRepaints &repaints = CFrameRepaints::instance();
        HeldFrame held;
        CVideoFrame *frame = held.frame;
        QVERIFY(QTest::qWaitForWindowExposed(&held.surface));
        auto sink = std::static_pointer_cast<ZabrelLatestFrameSink>(Zabrel_FrameSink_Find(frame->nativeHandle()));
        QVERIFY(sink);
        auto present = [&](QColor colour) {
            ZabrelVideoFrame picture;
            picture.image = QImage(200, 200, QImage::Format_RGB32);
            picture.image.fill(colour);
            picture.width = picture.height = 200;
            std::thread decoder([&] { sink->presentFrame(picture); }); // as the player's decode thread
            decoder.join();
        };
        frame->setPlaying(true);
        present(Qt::red);
        repaints.flush();
        QTRY_COMPARE(frame->presentedFrames(), uint64_t(1));
        frame->setPlaying(false);
        present(Qt::green);
        QVERIFY(sink->latestFrame().image.isNull());
        repaints.flush();
        QCoreApplication::processEvents();
        QVERIFY(!frame->hasPicture());
        QCOMPARE(frame->presentedFrames(), uint64_t(1));
        frame->setPlaying(true);
        present(Qt::blue);
        repaints.flush();
        QTRY_COMPARE(frame->presentedFrames(), uint64_t(2));
        QCOMPARE(frame->picture().pixelColor(10, 10), QColor(Qt::blue));
    }

    // The rounds keep up with the fastest cell: pictures at eight times the normal rate (200 a
    // second) shorten the interval so that each gets a round of its own; cells at 25 fps keep
    // the 10 ms rounds, and the interval goes back when the fast cell stops.
    void roundsFollowTheFastestCell()
    {
        CFrameRepaints &repaints = CFrameRepaints::instance();
        qint64 now = 0;
        repaints.setClock([&] { return now; });
        QWidget surface;
        surface.resize(400, 200);
        auto *fast = new CVideoFrame(&surface, CVideoFrame::VideoFrame);
        auto *normal = new CVideoFrame(&surface, CVideoFrame::VideoFrame);
        fast->setGeometry(0, 0, 200, 200);
        normal->setGeometry(200, 0, 200, 200);
        surface.show();
        auto present = [](CVideoFrame *f, int pictures) {
            for (int i = 0; i < pictures; ++i) {
                ZabrelVideoFrame frame;
                frame.image = QImage(200, 200, QImage::Format_RGB32);
                frame.width = frame.height = 200;
                Zabrel_FrameSink_Find(f->nativeHandle())->presentFrame(frame);
            }
        };
        normal->setPlaying(true);
        repaints.flush();
        // {pictures of the fast cell, of the normal one, in half a second} -> the interval
        const struct
        {
            int fastPictures, normalPictures, roundMs;
        } steps[] = {{0, 12, 10}, {100, 12, 2}, {50, 12, 5}, {25, 12, 10}, {100, 12, 2}};
        fast->setPlaying(true);
        for (const auto &step : steps) {
            present(fast, step.fastPictures);
            present(normal, step.normalPictures);
            const int before = repaints.roundIntervalMs();
            now += 499; // the rates are looked at every half second only
            repaints.flush();
            QCOMPARE(repaints.roundIntervalMs(), before);
            now += 1;
            repaints.flush();
            QCOMPARE(repaints.roundIntervalMs(), step.roundMs);
        }
        fast->setPlaying(false);
        present(normal, 12);
        now += 500;
        repaints.flush();
        QCOMPARE(repaints.roundIntervalMs(), CFrameRepaints::kDefaultIntervalMs);
        delete normal;
        delete fast;
        repaints.setClock({});
    }

    void layouts_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QRect>("place"); // column, row, column span, row span
        QTest::newRow("1") << 1 << 0 << QRect(0, 0, 1, 1);
        QTest::newRow("2: one column") << 2 << 1 << QRect(0, 1, 1, 1);
        QTest::newRow("3: one column") << 3 << 2 << QRect(0, 2, 1, 1);
        QTest::newRow("4 last") << 4 << 3 << QRect(1, 1, 1, 1);
        QTest::newRow("5 big bottom") << 5 << 0 << QRect(0, 1, 4, 1);
        QTest::newRow("5 top row") << 5 << 4 << QRect(3, 0, 1, 1);
        QTest::newRow("6 big") << 6 << 0 << QRect(0, 0, 2, 2);
        QTest::newRow("6 right") << 6 << 2 << QRect(2, 1, 1, 1);
        QTest::newRow("6 bottom") << 6 << 5 << QRect(2, 2, 1, 1);
        QTest::newRow("7: 4 rows of 2") << 7 << 6 << QRect(0, 3, 1, 1);
        QTest::newRow("8 big") << 8 << 0 << QRect(0, 0, 3, 3);
        QTest::newRow("8 right") << 8 << 3 << QRect(3, 2, 1, 1);
        QTest::newRow("8 bottom") << 8 << 7 << QRect(3, 3, 1, 1);
        QTest::newRow("9") << 9 << 8 << QRect(2, 2, 1, 1);
        QTest::newRow("10: rows of 3") << 10 << 9 << QRect(0, 3, 1, 1);
        QTest::newRow("13 centre") << 13 << 0 << QRect(1, 1, 2, 2);
        QTest::newRow("13 top") << 13 << 4 << QRect(3, 0, 1, 1);
        QTest::newRow("13 middle left") << 13 << 5 << QRect(0, 1, 1, 1);
        QTest::newRow("13 middle right") << 13 << 8 << QRect(3, 2, 1, 1);
        QTest::newRow("13 bottom") << 13 << 12 << QRect(3, 3, 1, 1);
        QTest::newRow("16") << 16 << 15 << QRect(3, 3, 1, 1);
        QTest::newRow("20 second big") << 20 << 1 << QRect(3, 0, 3, 3);
        QTest::newRow("20 row 3") << 20 << 2 << QRect(0, 3, 1, 1);
        QTest::newRow("20 last") << 20 << 19 << QRect(5, 5, 1, 1);
        QTest::newRow("25") << 25 << 24 << QRect(4, 4, 1, 1);
        QTest::newRow("36") << 36 << 7 << QRect(1, 1, 1, 1);
        QTest::newRow("49") << 49 << 48 << QRect(6, 6, 1, 1);
        QTest::newRow("64") << 64 << 63 << QRect(7, 7, 1, 1);
    }

    void layouts()
    {
        QFETCH(int, n);
        QFETCH(int, cell);
        QFETCH(QRect, place);
        QCOMPARE(CVideoWindow::placement(n, cell), place);
        CVideoWnd grid;
        grid.initWindows(0, 64, 6);
        grid.SetShowWndNum(n);
        QCOMPARE(cellRect(grid, cell), place);
        QCOMPARE(grid.pageCellCount(), n);
    }

    void countsAndReuse()
    {
        CVideoWnd grid;
        grid.initWindows(0, 64, 6);
        grid.resize(640, 480);
        grid.show();
        grid.SetShowWndNum(16);
        QCOMPARE(grid.cellsMade(), 16);
        grid.cellAt(10)->setTitleText(QStringLiteral("kept"));
        grid.SetShowWndNum(4);
        QVERIFY(!grid.cellAt(10)->isVisible());
        grid.SetShowWndNum(16);
        QCOMPARE(grid.cellsMade(), 16);
        QCOMPARE(grid.cellAt(10)->titleText(), QStringLiteral("kept"));
        grid.SetShowWndNum(65);
        grid.SetShowWndNum(-1);
        QCOMPARE(grid.shownCount(), 16);
        grid.SetShowWndNum(64);
        QCOMPARE(grid.cellsMade(), 64);
        grid.SetShowWndNum(0);
        for (CVideoWidget *cell : grid.cellMap())
            QVERIFY(!cell->isVisible());
    }

    // The PTZ and colour panels: their buttons show them and a second request leaves them
    // open; their own close control, which covers none of their controls, hides them; they
    // are transient for the grid's window; and they go when the grid is hidden (another page)
    // instead of floating on.
    void panelsCloseAndFollowTheGrid()
    {
        CVideoWnd grid;
        grid.initWindows(0, 64, 6);
        grid.resize(640, 480);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QWidget *ptz = grid.ptzPanel();
        QWidget *colour = grid.colorControl();
        QVERIFY(ptz && colour);
        const struct
        {
            QWidget *panel;
            const char *slot;
            const char *close;
        } panels[] = {{ptz, "slot_PtzBtnClicked", "PtzPanelClose"},
                      {colour, "slot_ColorBtnClicked", "ColorPanelClose"}};
        for (const auto &p : panels) {
            QVERIFY(QMetaObject::invokeMethod(&grid, p.slot));
            QVERIFY(p.panel->isVisible());
            QVERIFY(QMetaObject::invokeMethod(&grid, p.slot));
            QVERIFY2(p.panel->isVisible(), p.slot);
            QCOMPARE(p.panel->windowType(), Qt::Dialog);
            QCOMPARE(p.panel->windowHandle()->transientParent(), grid.windowHandle());
            auto *close = p.panel->findChild<QToolButton *>(QLatin1String(p.close));
            QVERIFY(close);
            QVERIFY(close->isVisible());
            QVERIFY(close->geometry().right() < p.panel->width() && close->geometry().top() >= 0);
            const QRect closeArea(close->mapTo(p.panel, QPoint(0, 0)), close->size());
            for (QWidget *control : p.panel->findChildren<QWidget *>()) {
                const bool leaf = qobject_cast<QAbstractButton *>(control) || qobject_cast<QAbstractSlider *>(control)
                                  || qobject_cast<QComboBox *>(control) || qobject_cast<QLabel *>(control);
                if (control == close || !leaf || !control->isVisible())
                    continue;
                const QRect area(control->mapTo(p.panel, QPoint(0, 0)), control->size());
                QVERIFY2(!area.intersects(closeArea),
                         qPrintable(QStringLiteral("%1 covers %2 %3")
                                        .arg(QLatin1String(p.close), control->toolTip(), control->objectName())));
            }
            QTest::mouseClick(close, Qt::LeftButton);
            QVERIFY2(!p.panel->isVisible(), p.close);
        }
        QVERIFY(QMetaObject::invokeMethod(&grid, "slot_PtzBtnClicked"));
        QVERIFY(QMetaObject::invokeMethod(&grid, "slot_ColorBtnClicked"));
        grid.hide();
        QVERIFY(!ptz->isVisible());
        QVERIFY(!colour->isVisible());
    }

    // A live cell's PTZ button, answered as the display widget answers it (showPtzWidget, which
    // the grid passes to every live cell): a press shows the panel, however many cells the grid
    // has made, and from whichever cell; a later press leaves it open.
    void ptzButtonShowsThePanelAndLeavesItOpen_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("cell");
        QTest::newRow("4 cells, the first") << 4 << 0;
        QTest::newRow("4 cells, the last") << 4 << 3;
        QTest::newRow("9 cells") << 9 << 4;
        QTest::newRow("16 cells") << 16 << 15;
    }

    void ptzButtonShowsThePanelAndLeavesItOpen()
    {
        QFETCH(int, shown);
        QFETCH(int, cell);
        CVideoWnd grid;
        grid.initWindows(0, 64, 6);
        grid.SetShowWndNum(shown);
        connect(&grid, &CVideoWnd::sig_onPtzClicked, &grid, [&grid] { emit grid.showPtzWidget(true); });
        grid.resize(800, 600);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QToolButton *ptz = nullptr;
        for (QToolButton *b : grid.cellAt(cell)->findChildren<QToolButton *>())
            if (b->toolTip() == QLatin1String("PTZ"))
                ptz = b;
        QVERIFY(ptz);
        QWidget *panel = grid.ptzPanel();
        for (int press = 0; press < 3; ++press) {
            QTest::mouseClick(ptz, Qt::LeftButton);
            QVERIFY2(panel->isVisible(), qPrintable(QString::number(press)));
        }
        QCOMPARE(grid.getActiveWnd(), grid.cellAt(cell)->handle());
    }

    void activeAndNext()
    {
        CVideoWnd grid;
        grid.initWindows(0, 64, 6);
        grid.SetShowWndNum(4);
        QSignalSpy active(&grid, &CVideoWnd::activeWnd);
        QSignalSpy sound(&grid, &CVideoWnd::soundWndChanged);
        grid.slot_setActiveWnd(grid.getWndByIndex(3));
        QCOMPARE(active.size(), 1);
        QCOMPARE(grid.activeIndex(), 3);
        grid.slot_setActiveWnd(grid.getWndByIndex(3));
        QCOMPARE(active.size(), 1);
        grid.ActiveNext();
        QCOMPARE(grid.activeIndex(), 0); // wraps
        grid.SetActiveWnd(2);
        QCOMPARE(grid.activeIndex(), 2);
        QCOMPARE(active.size(), 2); // SetActiveWnd(index) does not report
        QCOMPARE(sound.size(), 3);
        QVERIFY(grid.cellAt(2)->isActive());
        QVERIFY(!grid.cellAt(0)->isActive());
        grid.slot_setActiveWnd(reinterpret_cast<void *>(0x1)); // no such cell
        QCOMPARE(grid.activeIndex(), 2);
    }

    void maximiseAndBack()
    {
        CVideoWnd grid;
        grid.initWindows(0, 64, 6);
        grid.resize(800, 600);
        grid.show();
        grid.SetShowWndNum(9);
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        void *handle = grid.getWndByIndex(4);
        const QSize small = grid.cellOf(handle)->size();
        grid.slot_dbWndClick(handle);
        QCOMPARE(grid.page()->mode(), int(CVideoWindow::Maximised));
        QTRY_VERIFY(grid.cellOf(handle)->width() > small.width() * 2);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(grid.cellAt(i)->isVisible(), i == 4);
        grid.ActiveNext(); // nothing while maximised
        grid.slot_dbWndClick(handle);
        QCOMPARE(grid.page()->mode(), int(CVideoWindow::Normal));
        for (int i = 0; i < 9; ++i)
            QVERIFY(grid.cellAt(i)->isVisible());
        QTRY_COMPARE(grid.cellOf(handle)->size(), small);
        // One window: a double click changes no layout.
        grid.SetShowWndNum(1);
        grid.slot_dbWndClick(grid.getWndByIndex(0));
        QCOMPARE(grid.page()->mode(), int(CVideoWindow::Single));
    }

    void aspectChoices()
    {
        CVideoWnd grid;
        grid.initWindows(0, 64, 6);
        grid.SetShowWndNum(1);
        void *h = grid.getWndByIndex(0);
        grid.onRealResolutionChanged(0, 1920, 1080);
        grid.slot_OnChangeProtortion(h, 1);
        QCOMPARE(grid.cellOf(h)->surface()->currentRatio(), 16.0 / 9.0);
        grid.slot_OnChangeProtortion(h, 2);
        QCOMPARE(grid.cellOf(h)->surface()->currentRatio(), 4.0 / 3.0);
        grid.slot_OnChangeProtortion(h, 0);
        QCOMPARE(grid.cellOf(h)->surface()->currentRatio(), 0.0);
        grid.onRealResolutionChanged(0, 640, 0); // ignored
    }

    void surfaceLayout_data()
    {
        QTest::addColumn<QSize>("cell");
        QTest::addColumn<bool>("titleOff");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QRect>("surface");
        QTest::newRow("4:3 title shown") << QSize(400, 200) << false << true << 4.0 / 3.0 << QRect(80, 20, 240, 180);
        QTest::newRow("keep off fills") << QSize(400, 200) << false << false << 4.0 / 3.0 << QRect(0, 20, 400, 180);
        QTest::newRow("ratio 0 fills") << QSize(400, 200) << true << true << 0.0 << QRect(0, 0, 400, 200);
        QTest::newRow("tall cell, no title") << QSize(200, 400) << true << true << 4.0 / 3.0 << QRect(0, 125, 200, 150);
    }

    void surfaceLayout()
    {
        QFETCH(QSize, cell);
        QFETCH(bool, titleOff);
        QFETCH(bool, keep);
        QFETCH(double, ratio);
        QFETCH(QRect, surface);
        QCOMPARE(QSubWidget::surfaceRect(cell.width(), cell.height(), titleOff, keep, ratio), surface);
    }

    void zoomRegions()
    {
        const QRect whole(QPoint(0, 0), QPoint(8192, 8192));
        // Right to left selects the same region as left to right.
        const QRect lr = CDisplayWidget::zoomRegion(QRect(), QPoint(100, 50), QPoint(300, 150), 400, 200);
        QCOMPARE(CDisplayWidget::zoomRegion(QRect(), QPoint(300, 150), QPoint(100, 50), 400, 200), lr);
        QCOMPARE(lr, QRect(QPoint(2048, 2048), QPoint(6144, 6144)));
        // A second zoom narrows inside the first.
        const QRect inner = CDisplayWidget::zoomRegion(lr, QPoint(0, 0), QPoint(200, 100), 400, 200);
        QVERIFY(lr.contains(inner));
        QVERIFY(inner.width() < lr.width());
        // Smaller than one unit: the whole picture.
        QCOMPARE(CDisplayWidget::zoomRegion(QRect(QPoint(0, 0), QPoint(1, 1)), QPoint(1, 1), QPoint(5, 5), 400, 200),
                 whole);
    }

    void regionDrag()
    {
        CVideoWnd grid;
        grid.initWindows(0, 64, 6);
        grid.resize(400, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        CVideoWidget *cell = grid.cellAt(0);
        cell->setWndStatus(1);
        cell->setMouseMode(2);
        QSignalSpy select(&grid, &CVideoWnd::sig_SelectRegion);
        QSubWidget *s = cell->surface();
        QTest::mousePress(s, Qt::LeftButton, {}, QPoint(50, 60));
        QTest::mouseMove(s, QPoint(54, 63));
        QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(54, 63));
        QCOMPARE(select.size(), 0); // too small
        QTest::mousePress(s, Qt::LeftButton, {}, QPoint(50, 60));
        QMouseEvent move(QEvent::MouseMove, QPointF(150, 120), QPointF(150, 120), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(s, &move);
        QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(150, 120));
        QCOMPARE(select.size(), 1);
    }

    void liveCellButtons()
    {
        CVideoWnd grid;
        grid.initWindows(0, 64, 6);
        grid.SetShowWndNum(4);
        auto *cell = qobject_cast<CMonitorWidget *>(grid.cellAt(2));
        QVERIFY(cell);
        QVERIFY(!cell->titleBar()->isVisibleTo(cell));
        cell->setWndStatus(1);
        QVERIFY(cell->titleBar()->isVisibleTo(cell));
        QSignalSpy buttons(&grid, &CVideoWnd::wndBtnClicked);
        cell->closeButton()->click();
        QCOMPARE(grid.activeIndex(), 2); // made active first
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.at(0).at(1).value<Btn_Type_EX>(), BtnStop);
        cell->audioButton()->click();
        QVERIFY(cell->soundOn());
        QVERIFY(!cell->audioButton()->isChecked()); // the page sets the state, the click does not
        grid.setWndBtnCheck(cell->handle(), BtnRecord, true);
        grid.setWndBtnCheck(cell->handle(), BtnAudio, true);
        cell->resetWnd();
        QVERIFY(cell->recordButton()->isChecked());
        QVERIFY(!cell->audioButton()->isChecked());
        cell->showFishEyeTools(true, 2);
        QCOMPARE(cell->fishModeList()->count(), 4);
        QCOMPARE(cell->fishModeList()->currentIndex(), 2);
        cell->setWndStatus(0);
        QVERIFY(!cell->titleBar()->isVisibleTo(cell));
    }

    void tourCellCloseOnActiveOnly()
    {
        CVideoWnd grid;
        grid.initWindows(5, 64, 6);
        grid.SetShowWndNum(4);
        grid.slot_setActiveWnd(grid.getWndByIndex(1));
        QVERIFY(grid.cellAt(1)->titleBar()->isVisibleTo(grid.cellAt(1)));
        grid.slot_setActiveWnd(grid.getWndByIndex(3));
        QVERIFY(!grid.cellAt(1)->titleBar()->isVisibleTo(grid.cellAt(1)));
        QVERIFY(qobject_cast<CTourViewWidget *>(grid.cellAt(3)));
    }

    // The title bar's buttons and lists paint from pictures kept per look: each paints what the
    // style draws for it (a plain control beside it), on the paint that draws the picture and on
    // the paints that reuse it, and a change of state, text or size paints the new look.
    void cellControlsPaintAsTheStyleDraws()
    {
        QWidget bar;
        bar.setStyleSheet(QStringLiteral("QToolButton{background:transparent;}"
                                         "QToolButton:checked{background:rgb(200,40,40);}"
                                         "QToolButton:pressed{background:rgb(40,40,200);}"
                                         "QComboBox{background-color:transparent;color:rgb(0,255,0);}"));
        bar.resize(400, 40);
        QCursor::setPos(0, 0); // over none of the controls: none paints hovered
        QPixmap glyph(16, 16);
        glyph.fill(Qt::yellow);
        const QIcon icon(glyph);
        auto setUp = [&](QToolButton *b, int x) {
            b->setIcon(icon);
            b->setCheckable(true);
            b->setAutoRaise(true);
            b->setGeometry(100 + x, 20, 18, 18);
        };
        auto *own = new CCellToolButton(&bar, false);
        auto *ownReference = new QToolButton(&bar);
        auto *skin = new CCellToolButton(&bar, true);
        auto *skinReference = new SkinStateButton(&bar);
        setUp(own, 0);
        setUp(ownReference, 20);
        setUp(skin, 40);
        setUp(skinReference, 60);
        auto *list = new CCellComboBox(&bar);
        auto *listReference = new QComboBox(&bar);
        for (QComboBox *c : {static_cast<QComboBox *>(list), listReference}) {
            c->addItems({QStringLiteral("Auto"), QStringLiteral("Original"), QStringLiteral("16:9")});
            c->resize(70, 18);
        }
        list->move(200, 20);
        listReference->move(280, 20);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QList<QPair<QWidget *, QWidget *>> pairs = {
            {own, ownReference}, {skin, skinReference}, {list, listReference}};
        auto samePictures = [&](const char *step) {
            for (const auto &pair : pairs)
                for (int paint = 0; paint < 2; ++paint)
                    if (pair.first->grab().toImage() != pair.second->grab().toImage()) {
                        qWarning("%s: %s differs from the style's drawing (paint %d)", step,
                                 pair.first->metaObject()->className(), paint + 1);
                        return false;
                    }
            return true;
        };
        QVERIFY(samePictures("idle"));
        const QImage idleButton = own->grab().toImage(), idleList = list->grab().toImage();

        const QList<QPair<const char *, std::function<void(QToolButton *, QComboBox *)>>> changes = {
            {"checked", [](QToolButton *b, QComboBox *) { b->setChecked(true); }},
            {"pressed", [](QToolButton *b, QComboBox *) { b->setDown(true); }},
            {"released",
             [](QToolButton *b, QComboBox *) {
                 b->setDown(false);
                 b->setChecked(false);
             }},
            {"other item",
             [](QToolButton *, QComboBox *c) {
                 if (c)
                     c->setCurrentIndex(2);
             }},
            {"disabled",
             [](QToolButton *b, QComboBox *c) {
                 b->setEnabled(false);
                 if (c)
                     c->setEnabled(false);
             }},
            {"resized",
             [](QToolButton *b, QComboBox *c) {
                 b->setEnabled(true);
                 b->resize(18, 16);
                 if (c) {
                     c->setEnabled(true);
                     c->resize(60, 18);
                 }
             }},
        };
        for (const auto &change : changes) {
            change.second(own, list);
            change.second(ownReference, listReference);
            change.second(skin, nullptr);
            change.second(skinReference, nullptr);
            QVERIFY2(samePictures(change.first), change.first);
        }
        own->setChecked(true);
        QVERIFY(own->grab().toImage() != idleButton);
        QVERIFY(list->grab().toImage() != idleList);
    }

    void toolButtonStates()
    {
        QToolButton button;
        button.setCheckable(true);
        QStyleOptionToolButton idle;
        CToolButtonPainter::initStyleOption(&button, &idle);
        QVERIFY(idle.state & QStyle::State_Raised);
        QVERIFY(idle.state & QStyle::State_Sunken);
        QCOMPARE(idle.activeSubControls, QStyle::SC_ToolButton);
        button.setDown(true);
        QStyleOptionToolButton down;
        CToolButtonPainter::initStyleOption(&button, &down);
        QVERIFY(down.state & QStyle::State_Sunken);
        QVERIFY(down.state & QStyle::State_AutoRaise);
        QVERIFY(!(down.state & QStyle::State_Raised));
        button.setDown(false);
        button.setChecked(true);
        QStyleOptionToolButton checked;
        CToolButtonPainter::initStyleOption(&button, &checked);
        QVERIFY(checked.state & QStyle::State_On);
        QVERIFY(checked.state & QStyle::State_Selected);
        QVERIFY(checked.state & QStyle::State_Sunken);
    }
};

QTEST_MAIN(TestVideoGrid)
#include "tst_videogrid.moc"
