// The TV wall: screen geometry and dragging, decoders dropped from the trees, removal, the
// connection colours, and the category bar delegate.

#include <QApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include "decoder/CDecoderItem.h"
#include "decoder/DecoderProgram.h"
#include "decoder/EResizeFocus.h"
#include "decoder/ItemModelDrag.h"
#include "decoder/QTVWallScene.h"
#include "decoder/SheetDelegate.h"
#include "devices/DeviceTreeRoles.h"
#include "widgets/FancyMessageBox.h"

namespace {
// Sends the event straight to the scene, with no view involved, and returns once it is handled.
// The button-down position is set to the event's own position, in moves and releases too, so the
// event does not carry the distance dragged; that has to come from a position remembered at the
// press.
void mouse(QGraphicsScene &scene, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    QGraphicsSceneMouseEvent e(type);
    e.setScenePos(at);
    e.setScreenPos(at.toPoint());
    e.setButton(button);
    // On a release the button is named in button() but no longer listed in buttons(), as Qt
    // reports it.
    e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    e.setButtonDownScenePos(button, at);
    QApplication::sendEvent(&scene, &e);
}

// A drag of one tree row: (kind of device, id, tree) with the name "Dec <id>".
QMimeData *row(int deviceKind, int id, int tree)
{
    ItemModelDragRecord r;
    r.row = 0;
    r.column = 0;
    r.roles.insert(DeviceKindRole, deviceKind);
    r.roles.insert(IdRole, id);
    r.roles.insert(TreeRole, tree);
    r.roles.insert(NameRole, QStringLiteral("Dec %1").arg(id));
    // Has no parent; drop() takes it over and deletes it.
    auto *data = new QMimeData;
    ItemModelDrag::write(data, {r});
    return data;
}

// Sends the enter event and then the drop, the order in which Qt delivers a drag. Both are handled
// before sendEvent returns, so the data can be deleted at the end; the caller must not use it
// afterwards.
void drop(QGraphicsScene &scene, QMimeData *data, QPointF at)
{
    QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
    enter.setMimeData(data);
    enter.setScenePos(at);
    QApplication::sendEvent(&scene, &enter);
    QGraphicsSceneDragDropEvent e(QEvent::GraphicsSceneDrop);
    e.setMimeData(data);
    e.setScenePos(at);
    e.setPossibleActions(Qt::CopyAction);
    e.setProposedAction(Qt::CopyAction);
    QApplication::sendEvent(&scene, &e);
    delete data;
}
} // namespace

class tst_tvwall : public QObject
{
    Q_OBJECT

    // A scene showing a scheme with one screen at (100, 100), 100 x 80, in edit state.
    struct Wall
    {
        // Declared before the scene and so destroyed after it: the screens hold pointers to
        // windows that this scheme owns.
        DecoderProgram scheme;
        QTVWallScene scene;
        CDecoderItem *screen = nullptr;
        // Borrowed from the scheme, and valid as long as its entry stays in the list. Appending
        // other windows does not move it.
        DecoderWnd *wnd = nullptr;
        // The order matters: the window has to be in the scheme before loadScheme makes screens
        // from it, and screenOf finds a screen only after that.
        Wall(QRect rect = QRect(100, 100, 100, 80))
        {
            scene.setSceneRect(0, 0, kTVWallWidth, kTVWallHeight);
            auto w = std::make_unique<DecoderWnd>();
            w->devID = 5;
            w->rect = rect;
            w->name = QStringLiteral("Hall");
            wnd = w.get();
            scheme.windows.push_back(std::move(w));
            scene.loadScheme(&scheme);
            scene.setEditStatus(true);
            screen = scene.screenOf(5);
        }
    };

private slots:
    void handlesSitAtTheCornersAndMiddles()
    {
        // The first argument picks the handle: 7 is top left, 3 bottom right, 0 top middle, 6 left
        // middle. For a 100 x 80 screen the far corner is 100 - 7 - 6 = 87 and 80 - 7 - 6 = 67;
        // the middles lie 4 before the half, at 46 and 36.
        QCOMPARE(EResizeFocus::placeFor(7, 100, 80, 6), QPointF(7, 7));
        QCOMPARE(EResizeFocus::placeFor(3, 100, 80, 6), QPointF(87, 67));
        QCOMPARE(EResizeFocus::placeFor(0, 100, 80, 6), QPointF(46, 7));
        QCOMPARE(EResizeFocus::placeFor(6, 100, 80, 6), QPointF(7, 36));
        // Handle 3 keeps the top left fixed and changes the size: 88 + 10 = 98 and 68 - 5 = 63.
        QCOMPARE(CDecoderItem::resizedOutline(3, QRectF(6, 6, 88, 68), 10, -5), QRectF(6, 6, 98, 63));
        // Handle 7 keeps the bottom right fixed at (94, 74): the origin moves by 10 to 16, and the
        // size drops by 10 to 78 x 58.
        QCOMPARE(CDecoderItem::resizedOutline(7, QRectF(6, 6, 88, 68), 10, 10), QRectF(16, 16, 78, 58));
        // The width would be 88 - 70 = 18; an empty rectangle stands for a refused size.
        QVERIFY(CDecoderItem::resizedOutline(2, QRectF(6, 6, 88, 68), -70, 0).isEmpty()); // narrower than 20
    }

    void movingAndResizingWriteTheWindow_data()
    {
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QRect>("rect");
        // A press in the middle moves; a press on the bottom-right handle resizes.
        QTest::newRow("move") << QPointF(150, 140) << QPointF(250, 190) << QRect(200, 150, 100, 80);
        QTest::newRow("no movement") << QPointF(150, 140) << QPointF(150, 140) << QRect(100, 100, 100, 80);
        // The move is dropped as a whole and not stopped at the edge, which would have given x =
        // 0.
        QTest::newRow("against the left edge") << QPointF(150, 140) << QPointF(-500, 140) << QRect(100, 100, 100, 80);
        // The bottom-right handle starts at (87, 67) inside the screen, which is (187, 167) in the
        // scene, so the press at (190, 170) lands on it. The drag by (40, 20) makes 100 x 80 into
        // 140 x 100.
        QTest::newRow("resize") << QPointF(190, 170) << QPointF(230, 190) << QRect(100, 100, 140, 100);
        // Dragging by -90 is more than the outline's width of 88, so the window keeps its old
        // size.
        QTest::newRow("resize too small") << QPointF(190, 170) << QPointF(100, 170) << QRect(100, 100, 100, 80);
    }

    void movingAndResizingWriteTheWindow()
    {
        QFETCH(QPointF, press);
        QFETCH(QPointF, to);
        QFETCH(QRect, rect);
        Wall wall;
        wall.screen->setSelected(true);
        // The resize rows need the handles in place and visible before the press; a press that
        // misses them would take hold of the screen and move it.
        for (EResizeFocus *h : wall.screen->handles()) {
            h->updatePos();
            h->show();
        }
        mouse(wall.scene, QEvent::GraphicsSceneMousePress, press);
        // The outline exists from press to release. The window is written at the release, which is
        // why its rectangle is still the old one after the move event.
        QVERIFY(wall.screen->outline());
        mouse(wall.scene, QEvent::GraphicsSceneMouseMove, to);
        QCOMPARE(wall.wnd->rect, QRect(100, 100, 100, 80)); // only the outline follows
        mouse(wall.scene, QEvent::GraphicsSceneMouseRelease, to);
        QVERIFY(!wall.screen->outline());
        QCOMPARE(wall.wnd->rect, rect);
        // The item's scene position has to match the window's top left, also when the change was
        // refused.
        QCOMPARE(wall.screen->pos(), QPointF(rect.topLeft()));
    }

    void fixedScreensDoNotMoveButStillReportClicks()
    {
        Wall wall;
        // Wall switches editing on, so it is switched off again here; a drag must then leave the
        // window alone.
        wall.scene.setEditStatus(false);
        QSignalSpy right(&wall.scene, &QTVWallScene::rightClicked);
        QSignalSpy twice(&wall.scene, &QTVWallScene::doubleClicked);
        mouse(wall.scene, QEvent::GraphicsSceneMousePress, {150, 140});
        mouse(wall.scene, QEvent::GraphicsSceneMouseMove, {300, 300});
        mouse(wall.scene, QEvent::GraphicsSceneMouseRelease, {300, 300});
        QCOMPARE(wall.wnd->rect, QRect(100, 100, 100, 80));
        mouse(wall.scene, QEvent::GraphicsSceneMousePress, {150, 140}, Qt::RightButton);
        mouse(wall.scene, QEvent::GraphicsSceneMouseRelease, {150, 140}, Qt::RightButton);
        QCOMPARE(right.count(), 1);
        // The signal carries the device id as a long, so the value is read back with that type.
        QCOMPARE(right.first().first().value<long>(), 5L);
        mouse(wall.scene, QEvent::GraphicsSceneMouseDoubleClick, {150, 140});
        QCOMPARE(twice.count(), 1);
    }

    // The first row is accepted; each of the others changes one value of it, so each shows one
    // condition that is enough to refuse the drop. Id 5 is the screen the wall already has.
    void drops_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("tree");
        QTest::addColumn<bool>("added");
        QTest::newRow("decoder from the decoder tree") << true << 3 << 9 << int(DecoderTree) << true;
        QTest::newRow("not in edit state") << false << 3 << 9 << int(DecoderTree) << false;
        QTest::newRow("decoder already shown") << true << 3 << 5 << int(DecoderTree) << false;
        QTest::newRow("decoder from another tree") << true << 3 << 9 << int(DeviceTree) << false;
        QTest::newRow("a camera") << true << 2 << 9 << int(DecoderTree) << false;
    }

    void drops()
    {
        QFETCH(bool, edit);
        QFETCH(int, kind);
        QFETCH(int, id);
        QFETCH(int, tree);
        QFETCH(bool, added);
        Wall wall;
        wall.scene.setEditStatus(edit);
        // The message box is one object shared by all rows and slots. Clearing it keeps a message
        // left from earlier from satisfying the check below.
        FancyMessageBox::instance()->setText(QString());
        drop(wall.scene, row(kind, id, tree), {500.7, 300.2});
        // The scheme's list and the screens on the scene must grow together, or not at all.
        QCOMPARE(int(wall.scheme.windows.size()), added ? 2 : 1);
        QCOMPARE(wall.scene.screenCount(), added ? 2 : 1);
        if (!edit)
            QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Not Edit Status!"));
        if (added) {
            const DecoderWnd &w = *wall.scheme.windows.back();
            QCOMPARE(w.devID, 9);
            QCOMPARE(w.name, QStringLiteral("Dec 9"));
            // The drop point becomes the top left, with fractions cut off: 500.7 gives 500, where
            // rounding would give 501. A new window is 100 x 80.
            QCOMPARE(w.rect, QRect(500, 300, 100, 80));
            // The new screen takes on the scene's edit state, so it can be moved without setting
            // that state again.
            QVERIFY(wall.scene.screenOf(9)->editable());
        }
    }

    void removalAndColours()
    {
        Wall wall;
        auto extra = std::make_unique<DecoderWnd>(*wall.wnd);
        wall.scheme.windows.push_back(std::move(extra)); // the same decoder twice (an edited file)
        // An id without a screen returns false and leaves both entries in place.
        QVERIFY(!wall.scene.removeScreen(77));
        QCOMPARE(int(wall.scheme.windows.size()), 2);
        wall.scene.loadScheme(nullptr); // keeps what is shown
        QVERIFY(wall.scene.screenOf(5));
        wall.scene.onDeviceDisconnect(5);
        QCOMPARE(wall.scene.screenOf(5)->color(), CDecoderItem::kOffline);
        wall.scene.onDeviceConnect(5);
        QCOMPARE(wall.scene.screenOf(5)->color(), CDecoderItem::kOnline);
        wall.scene.onDeviceDisconnect(77); // nothing to recolour
        QVERIFY(wall.scene.removeScreen(5));
        // Only the removed screen's entry goes; the copy added after the load has no screen.
        QCOMPARE(int(wall.scheme.windows.size()), 1);
        // The entry behind wall.wnd has left the scheme, so the pointer is compared as an address
        // and must not be dereferenced any more.
        QVERIFY(wall.scheme.windows.front().get() != wall.wnd);
        QVERIFY(!wall.scene.screenOf(5));
    }

    // One decoder shown twice: deleting one screen leaves the other with its own entry, which
    // a move and a double-click still write and read.
    void duplicatedScreenDeletedThenMoved()
    {
        DecoderProgram scheme;
        // The two rectangles do not overlap, so a press on one screen cannot hit the other.
        for (QRect rect : {QRect(100, 100, 100, 80), QRect(400, 300, 100, 80)}) {
            auto w = std::make_unique<DecoderWnd>();
            w->devID = 5;
            w->rect = rect;
            w->name = QStringLiteral("Hall");
            scheme.windows.push_back(std::move(w));
        }
        QTVWallScene scene;
        scene.setSceneRect(0, 0, kTVWallWidth, kTVWallHeight);
        scene.loadScheme(&scheme);
        scene.setEditStatus(true);
        QVERIFY(scene.removeScreen(5));
        QCOMPARE(int(scheme.windows.size()), 1);
        // Either of the two may have been removed, so the test takes the remaining window from the
        // scheme and computes every later position from it.
        DecoderWnd *left = scheme.windows.front().get();
        CDecoderItem *other = scene.screenOf(5);
        QVERIFY(other);
        // The remaining screen must point to the remaining entry. Matching by device id alone
        // could delete the other screen's entry, since both have id 5, and leave this pointer
        // without a window.
        QCOMPARE(other->window(), left);
        other->setSelected(true);
        for (EResizeFocus *h : other->handles()) {
            h->updatePos();
            h->show();
        }
        const QRect before = left->rect;
        // For QRect(100, 100, 100, 80) the centre is (149, 139), away from the handles in the
        // corners and along the edges, so the drag moves the screen and does not resize it.
        const QPointF grab = QPointF(before.center());
        mouse(scene, QEvent::GraphicsSceneMousePress, grab);
        mouse(scene, QEvent::GraphicsSceneMouseMove, grab + QPointF(20, 10));
        mouse(scene, QEvent::GraphicsSceneMouseRelease, grab + QPointF(20, 10));
        QCOMPARE(left->rect, before.translated(20, 10));
        QSignalSpy clicks(&scene, &QTVWallScene::doubleClicked);
        // The centre is taken again because the window has just moved by (20, 10).
        mouse(scene, QEvent::GraphicsSceneMouseDoubleClick, QPointF(left->rect.center()));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first().first().toLongLong(), 5LL);
    }

    void categoryBars()
    {
        QStandardItemModel model;
        for (const char *name : {"Cameras", "Decoders", "A very long category name that cannot fit the bar"}) {
            auto *item = new QStandardItem(QString::fromLatin1(name));
            // Every category gets a child row, which gives it something to expand and gives the
            // checks below their child indexes.
            item->appendRow(new QStandardItem(QStringLiteral("child")));
            model.appendRow(item);
        }
        QTreeView view;
        view.setModel(&model);
        SheetDelegate delegate(&view, nullptr);
        // Row 0 is the only one expanded, so row 1 is the only category with an open one above it;
        // row 0 has nothing above it.
        view.expand(model.index(0, 0));
        QVERIFY(!delegate.drawsTopLine(model.index(0, 0)));
        QVERIFY(delegate.drawsTopLine(model.index(1, 0)));  // below an expanded row
        QVERIFY(!delegate.drawsTopLine(model.index(2, 0))); // below a collapsed one
        // The parent of this row does draw the line, but its child does not: the line belongs to
        // category bars.
        QVERIFY(!delegate.drawsTopLine(model.index(0, 0, model.index(1, 0))));
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.rect = QRect(0, 0, 120, 20);
        const QString shown = SheetDelegate::barText(option, model.index(2, 0).data().toString());
        // 120 pixels are too few for the long name, so it is shortened with an ellipsis (U+2026).
        // The first letter is still there, so the cut is not at the start.
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(shown.startsWith(QLatin1Char('A')));
        // The child row is measured against a plain QItemDelegate with the same option, so the
        // check on the extra 2 x 4 pixels does not depend on the font.
        const QSize plain = QItemDelegate().sizeHint(option, model.index(0, 0, model.index(0, 0)));
        QCOMPARE(delegate.sizeHint(option, model.index(0, 0, model.index(0, 0))), plain + QSize(2, 4));
    }
};

// The tree view and the message box are widgets and need a QApplication, which this macro creates;
// the scheme tests manage with the guiless one.
QTEST_MAIN(tst_tvwall)
#include "tst_tvwall.moc"
