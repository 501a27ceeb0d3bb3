// The map view with its scenes, markers and thumbnail, over a map file made in the test: zoom
// and navigation arithmetic, placing channels by drop, removing markers and maps, alarms that
// make markers blink (timer ticks injected), and the thumbnail's frame and dots.

#include <QDir>
#include <QFileInfo>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimerEvent>
#include <QToolButton>

#include "EmapTestKit.h"
#include "alarm/CEMapView.h"
#include "alarm/CEditMapSources.h"
#include "alarm/CMapDocument.h"
#include "alarm/CMapImageItem.h"
#include "alarm/CMapScene.h"
#include "alarm/CThumbnail.h"
#include "alarm/MyMimeData.h"
#include "core/CGlobalLogic.h"
#include "widgets/FancyMessageBox.h"

using tinyxml2::XMLElement;

namespace {
// Site (1, 800 x 600) with camera 7_0 at 100:80 and sub-map Gate (2) with camera 9_1;
// Yard (3, 400 x 300) with camera 8_2 at 0:0.
const char *kMaps = R"(<?xml version="1.0" encoding="UTF-8"?>
<MapInfo>
    <Maps>
        <Map id="1" pos="0:0" name="Site" image="%1/site.png">
            <Camera id="7_0" type="1" direction="0" pos="100:80"/>
            <Map id="2" pos="300:200" name="Gate" image="%1/gate.png">
                <Camera id="9_1" type="1" direction="0" pos="20:20"/>
            </Map>
        </Map>
        <Map id="3" pos="0:0" name="Yard" image="%1/yard.png">
            <Camera id="8_2" type="1" direction="0" pos="0:0"/>
        </Map>
    </Maps>
    <NextMap id="4"/>
</MapInfo>
)";

// Events posted while the first pass runs can still wait for a turn, so a second pass follows
// before the test looks at the result.
void pump()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}
} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each test and around each data row. Every test thus gets its own folder, document and view, and
// may delete pictures or maps freely. The helpers below the second "private:" are not slots, so
// they are not run as tests.
class TestEmapView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void scenesFollowTheFile();
    void zoomRequests_data();
    void zoomRequests();
    void wheelAndArrows();
    void dropPlacesACamera();
    void dropRefusals_data();
    void dropRefusals();
    void markerMovesAndCloses();
    void closingASubMapIconTakesItsMap();
    void removeMapTakesSubMapsAndPictures();
    void alarmsBlinkAndBringTheirMap();
    void alarmEndsOnAMapNotShown();
    void alarmRefusals();
    void markerGeometry();
    void addMapFromTheContextMenu();
    void pictureMapsLabelsAndNewElements();
    void thumbnailFrame_data();
    void thumbnailFrame();
    void thumbnailClicksAndDots();

private:
    // Needs m_dir, so init() must have made the temporary folder first.
    QString folder() const { return m_dir->filePath(QStringLiteral("maps")); }
    // Null when the map has no scene or the scene has no such item, so a test that uses the result
    // directly expects the marker to exist. The cast is unchecked: the key must belong to a label
    // item, as cameras and sub-map icons do here.
    CMapLabelItem *marker(const QString &map, const QString &key) const
    {
        CMapScene *s = m_view->mapScene(map);
        return s ? static_cast<CMapLabelItem *>(s->itemById(key)) : nullptr;
    }
    // The pointer given back through "kept" still belongs to m_lastDrop and is good until the next
    // dropAt().
    void dropAt(const QString &key, QPoint widgetPos, QDropEvent **kept = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Owns the XML elements that the view's scenes and markers point into, so it has to outlive
    // m_view.
    std::unique_ptr<CMapDocument> m_doc;
    std::unique_ptr<CEMapView> m_view;
    // Event and data are kept as members so that a test can read the accepted flag and the drop
    // action after dropAt() has returned.
    std::unique_ptr<QDropEvent> m_lastDrop;
    std::unique_ptr<MyMimeData> m_lastData;
};

// The logic singleton is made once for the whole run and is shared by the tests, unlike the
// document and the view, which init() makes anew.
void TestEmapView::initTestCase()
{
    CGlobalLogic::Instance();
}

void TestEmapView::cleanupTestCase()
{
    CGlobalLogic::UnInstance();
}

// A QVERIFY that fails here returns from init(), and Qt Test then skips the test function, so the
// tests can rely on map 1 being shown with its scene loaded.
void TestEmapView::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(folder()));
    // The picture sizes are the basis of numbers checked later: 800 x 600 gives the scene
    // rectangle, the stored centre 400:300 and the thumbnail factors.
    QVERIFY(EmapTestKit::writePicture(folder() + QStringLiteral("/site.png"), 800, 600));
    QVERIFY(EmapTestKit::writePicture(folder() + QStringLiteral("/gate.png"), 200, 100));
    QVERIFY(EmapTestKit::writePicture(folder() + QStringLiteral("/yard.png"), 400, 300));
    const QString file = m_dir->filePath(QStringLiteral("map.xml"));
    // One arg() call replaces every %1 in the text, so all three image paths point into this
    // test's folder.
    QVERIFY(EmapTestKit::writeAll(file, QString::fromLatin1(kMaps).arg(folder()).toLocal8Bit()));
    m_doc = std::make_unique<CMapDocument>(file, folder());
    QVERIFY(m_doc->loadOrCreate());
    m_view = std::make_unique<CEMapView>(false);
    // A fixed size larger than the widget positions used for drops and wheel events, so that these
    // fall inside the view.
    m_view->resize(640, 480);
    m_view->show();
    m_view->loadMaps(m_doc->mapsElement());
    m_view->showMap(QStringLiteral("1"));
    QVERIFY(m_view->currentScene());
}

void TestEmapView::cleanup()
{
    // The view goes first because its scenes hold elements that the document owns and frees.
    m_view.reset();
    m_doc.reset();
}

// Calls the view's drop handler directly, without the drag enter and move events that come before
// a real drop. A null key leaves the "id" format out of the data altogether; an empty but non-null
// key would still set it, with no bytes.
void TestEmapView::dropAt(const QString &key, QPoint widgetPos, QDropEvent **kept)
{
    m_lastData = std::make_unique<MyMimeData>();
    if (!key.isNull())
        m_lastData->setData(QStringLiteral("id"), key.toLocal8Bit());
    m_lastDrop = std::make_unique<QDropEvent>(QPointF(widgetPos), Qt::MoveAction, m_lastData.get(), Qt::LeftButton,
                                              Qt::NoModifier);
    // The event starts as refused, so isAccepted() being true afterwards shows that the handler
    // itself accepted it.
    m_lastDrop->ignore();
    m_view->dropEvent(m_lastDrop.get());
    if (kept)
        *kept = m_lastDrop.get();
}

void TestEmapView::scenesFollowTheFile()
{
    // One scene per map, sub-maps included; the picture's margin of 500 on every side.
    for (const char *id : {"1", "2", "3"})
        QVERIFY2(m_view->mapScene(QLatin1String(id)), id);
    CMapScene *site = m_view->mapScene(QStringLiteral("1"));
    // The margin is added on both sides: 800 + 2 * 500 = 1800 wide and 600 + 2 * 500 = 1600 high,
    // with the picture's corner staying at 0:0.
    QCOMPARE(site->sceneRect(), QRectF(-500, -500, 1800, 1600));
    QVERIFY(!site->isSubMap());
    QVERIFY(m_view->mapScene(QStringLiteral("2"))->isSubMap());
    // File order, with cameras and sub-maps in one list: the camera stands before the Gate map in
    // the XML.
    QCOMPARE(site->childIds(), QStringList({QStringLiteral("7_0"), QStringLiteral("2")}));
    QCOMPARE(site->subMapIds(), QStringList({QStringLiteral("2")}));
    QVERIFY(qobject_cast<CMapImageItem *>(site->itemById(QStringLiteral("2"))));
    QCOMPARE(site->itemById(QStringLiteral("7_0"))->pos(), QPointF(100, 80));
    QCOMPARE(static_cast<CMapLabelItem *>(site->itemById(QStringLiteral("2")))->text(), QStringLiteral("Map:Gate"));
    // Unknown device: an empty name before the colon.
    QCOMPARE(marker(QStringLiteral("1"), QStringLiteral("7_0"))->text(), QStringLiteral(":Channel1"));
    // Showing a map centres it on the middle of its picture, here half of 800 x 600.
    QCOMPARE(m_view->storedCentre(), QPoint(400, 300));

    // Reloading a scene shows each child once.
    site->loadItems(site->mapElement());
    // This map is keyed by id, so old items left behind by a reload could hide here; the count of
    // the scene's own items on the next line would show them.
    QCOMPARE(site->itemMap().size(), 2);
    QCOMPARE(site->items().size(), 3); // the two items and the picture
}

// Each row starts at level 50 with scale 1. One level is a factor of 1.125, so two levels up give
// 1.125 * 1.125 = 1.265625. Requests of 0 and 101 leave both level and scale as they were.
void TestEmapView::zoomRequests_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("scale");
    QTest::newRow("same level") << 50 << 50.0 << 1.0;
    QTest::newRow("below range") << 0 << 50.0 << 1.0;
    QTest::newRow("above range") << 101 << 50.0 << 1.0;
    QTest::newRow("two up") << 52 << 52.0 << 1.265625;
    QTest::newRow("one down") << 49 << 49.0 << 1 / 1.125;
}

void TestEmapView::zoomRequests()
{
    QFETCH(int, request);
    QFETCH(double, level);
    QFETCH(double, scale);
    QSignalSpy zoomed(m_view.get(), &CEMapView::zoomChanged);
    m_view->on_zoomChanged(request);
    QCOMPARE(m_view->zoomLevel(), level);
    // The scale is compared with a tolerance, since 1 / 1.125 has no exact binary value.
    QVERIFY(qAbs(m_view->transform().m11() - scale) < 1e-9);
    // Both sides are booleans: a changed level must be announced exactly once. In the rows that
    // stay at 50 a single signal would fail the test.
    QCOMPARE(zoomed.count() == 1, level != 50.0);
    // The markers keep their screen size at every zoom.
    CMapLabelItem *item = marker(QStringLiteral("1"), QStringLiteral("7_0"));
    // The view's transform now holds the row's scale, yet the marker's own device scale has to
    // come out as 1.
    QCOMPARE(item->deviceTransform(m_view->viewportTransform()).m11(), 1.0);
}

void TestEmapView::wheelAndArrows()
{
    // Sent to the viewport, because a scroll area gets its wheel events through that child widget.
    // The second point is the angle delta, where 120 is one notch.
    auto wheel = [&](int delta) {
        QWheelEvent e(QPointF(100, 100), m_view->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_view->viewport(), &e);
    };
    wheel(60);
    // A positive delta lowers the level by delta / 120: 50 - 60 / 120 = 49.5, cut to 49.
    QCOMPARE(m_view->slider()->value(), 49);
    m_view->on_zoomChanged(50);
    wheel(-60); // 50.5 truncated: nothing changes
    QCOMPARE(m_view->zoomLevel(), 50.0);
    wheel(-120);
    // A full notch the other way gives 50 + 120 / 120 = 51.
    QCOMPARE(m_view->zoomLevel(), 51.0);

    const QPoint start = m_view->storedCentre();
    m_view->on_moveCenterUp();
    // Up adds 50 to y and Right takes 50 from x. The steps add up on the stored centre, so the
    // second check still contains the first step.
    QCOMPARE(m_view->storedCentre(), start + QPoint(0, 50));
    m_view->on_moveCenterRight();
    QCOMPARE(m_view->storedCentre(), start + QPoint(-50, 50));
    m_view->translateto(QPoint(10, 20));
    // Unlike the arrow steps, this sets the centre outright, whatever it was before.
    QCOMPARE(m_view->storedCentre(), QPoint(10, 20));
}

void TestEmapView::dropPlacesACamera()
{
    m_view->setEditMode(true);
    QVERIFY(m_view->editButton()->isChecked());
    // Both signals write into one list, so the test sees their order as well as their number:
    // mapChanged comes before addItem.
    QStringList order;
    connect(m_view.get(), &CEMapView::mapChanged, this, [&] { order << QStringLiteral("changed"); });
    connect(m_view.get(), &CEMapView::addItem, this,
            [&](const QString &map, const QString &key, QPoint) { order << map + QLatin1Char(' ') + key; });
    const QPoint at(200, 150);
    // Worked out before the drop, while the view's transform and scroll position are those the
    // handler will use.
    const QPoint scenePos = m_view->mapToScene(at).toPoint();
    QDropEvent *event = nullptr;
    dropAt(QStringLiteral("12_3"), at, &event);
    QCOMPARE(order, QStringList({QStringLiteral("changed"), QStringLiteral("1 12_3")}));
    QVERIFY(event->isAccepted());
    // The event is accepted, but the action is set to ignore, so the drag source is not told that
    // its entry was moved away.
    QCOMPARE(event->dropAction(), Qt::IgnoreAction);
    // The new camera is appended behind the existing ones, so the last Camera child is the dropped
    // one and not 7_0.
    XMLElement *camera = m_view->mapScene(QStringLiteral("1"))->mapElement()->LastChildElement("Camera");
    QCOMPARE(CMapDocument::text(camera, "id"), QStringLiteral("12_3"));
    QCOMPARE(CMapDocument::text(camera, "type"), QStringLiteral("1"));
    QCOMPARE(CMapDocument::text(camera, "direction"), QStringLiteral("0"));
    QCOMPARE(CMapDocument::position(camera), scenePos);
    QCOMPARE(marker(QStringLiteral("1"), QStringLiteral("12_3"))->pos().toPoint(), scenePos);

    // Leaving edit mode writes the file.
    m_view->setEditMode(false);
    // A second document reads the file from disk; looking at m_doc would only show the elements in
    // memory.
    CMapDocument stored(m_doc->filePath(), folder());
    QVERIFY(stored.loadOrCreate());
    QVERIFY(stored.topLevelMap(QStringLiteral("1"))->LastChildElement("Camera"));
    QCOMPARE(CMapDocument::text(stored.topLevelMap(QStringLiteral("1"))->LastChildElement("Camera"), "id"),
             QStringLiteral("12_3"));
}

// The first two rows show that edit mode is checked before the key, as even a drop without an id
// gets the edit mode message. The other three show that a channel may be placed once across all
// maps, not once per map.
void TestEmapView::dropRefusals_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("toast");
    QTest::newRow("view mode, no id") << false << QString()
                                      << "Not edit mode are not allowed to drag and drop the device";
    QTest::newRow("view mode") << false << "12_3"
                               << "Not edit mode are not allowed to drag and drop the device";
    QTest::newRow("on this map") << true << "7_0"
                                 << "Channel has been placed!";
    QTest::newRow("on a sub-map") << true << "9_1"
                                  << "Channel has been placed!";
    QTest::newRow("on another map") << true << "8_2"
                                    << "Channel has been placed!";
}

void TestEmapView::dropRefusals()
{
    QFETCH(bool, edit);
    QFETCH(QString, key);
    QFETCH(QString, toast);
    m_view->setEditMode(edit);
    // The message box is a singleton that keeps its text between rows, so an old message could
    // make a row pass without a new one.
    FancyMessageBox::instance()->setText(QString());
    QSignalSpy added(m_view.get(), &CEMapView::addItem);
    QSignalSpy changed(m_view.get(), &CEMapView::mapChanged);
    const int children = m_view->mapScene(QStringLiteral("1"))->childIds().size();
    dropAt(key, QPoint(50, 50));
    QCOMPARE(FancyMessageBox::instance()->text(), toast);
    QCOMPARE(added.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_view->mapScene(QStringLiteral("1"))->childIds().size(), children);
}

// Mouse events are handed to the marker through the scene, with item and scene positions given by
// hand. The item position decides between marker body and close button, the scene position drives
// the drag. The point 0:-5 lies on the body, and with the marker at 100:80 it is 100:75 in the
// scene.
void TestEmapView::markerMovesAndCloses()
{
    CMapScene *site = m_view->mapScene(QStringLiteral("1"));
    CMapLabelItem *item = marker(QStringLiteral("1"), QStringLiteral("7_0"));
    QSignalSpy changed(m_view.get(), &CEMapView::mapChanged);
    QSignalSpy clicked(m_view.get(), qOverload<const QString &>(&CEMapView::itemClicked));

    // View mode: clicks are reported, nothing moves, no close button.
    auto send = [&](QEvent::Type type, QPointF itemPos, QPointF scenePos, Qt::MouseButton button) {
        QGraphicsSceneMouseEvent e(type);
        e.setButton(button);
        e.setScenePos(scenePos);
        e.setPos(itemPos);
        site->sendEvent(item, &e);
    };
    QCOMPARE(item->closeRect(), QRectF(0, 0, 0, 0));
    send(QEvent::GraphicsSceneMousePress, QPointF(0, -5), QPointF(100, 75), Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseMove, QPointF(0, -5), QPointF(140, 95), Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseRelease, QPointF(0, -5), QPointF(140, 95), Qt::LeftButton);
    QCOMPARE(item->pos(), QPointF(100, 80));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(changed.count(), 0);

    // Edit mode: a drag moves the marker and the release writes "pos", even into the margin.
    m_view->setEditMode(true);
    send(QEvent::GraphicsSceneMousePress, QPointF(0, -5), QPointF(100, 75), Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseMove, QPointF(0, -5), QPointF(-40, 95), Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseRelease, QPointF(0, -5), QPointF(-40, 95), Qt::LeftButton);
    // The mouse went from 100:75 to -40:95, a shift of -140:20, and 100:80 plus that shift is
    // -40:100. The marker keeps its distance to the mouse instead of jumping to it.
    QCOMPARE(item->pos(), QPointF(-40, 100));
    QCOMPARE(CMapDocument::text(item->element(), "pos"), QStringLiteral("-40:100"));
    // The attribute keeps the negative value, while position() raises it to 0 on reading.
    QCOMPARE(CMapDocument::position(item->element()), QPoint(0, 100));
    QCOMPARE(changed.count(), 1);
    // A click without moving still writes the position.
    send(QEvent::GraphicsSceneMousePress, QPointF(0, -5), QPointF(-40, 95), Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseRelease, QPointF(0, -5), QPointF(-40, 95), Qt::LeftButton);
    QCOMPARE(changed.count(), 2);

    // The close button removes the marker and its element.
    QSignalSpy removed(m_view.get(), &CEMapView::itemRemove);
    send(QEvent::GraphicsSceneMousePress, item->closeRect().center(), QPointF(), Qt::LeftButton);
    // QTRY_COMPARE runs the event loop while it waits, so the removal may happen after the press
    // has been handled.
    QTRY_COMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("7_0"));
    QVERIFY(!site->containsItem(QStringLiteral("7_0")));
    QCOMPARE(site->childIds(), QStringList({QStringLiteral("2")}));
}

// The counterpart to the "on a sub-map" row of dropRefusals(): 9_1 is refused while map 2 exists
// and accepted once that map is gone.
void TestEmapView::closingASubMapIconTakesItsMap()
{
    m_view->setEditMode(true);
    CMapScene *site = m_view->mapScene(QStringLiteral("1"));
    QSignalSpy removed(m_view.get(), &CEMapView::itemRemove);
    site->removeItem(QStringLiteral("2"));
    // One signal for the sub-map; its camera 9_1 is not reported separately.
    QCOMPARE(removed.count(), 1);
    QVERIFY(!QFileInfo::exists(folder() + QStringLiteral("/gate.png")));
    QCOMPARE(site->childIds(), QStringList({QStringLiteral("7_0")}));
    // The sub-map's scene goes with its element; its markers are free to be placed again.
    QVERIFY(!m_view->mapScene(QStringLiteral("2")));
    pump();
    dropAt(QStringLiteral("9_1"), QPoint(100, 100));
    QVERIFY(site->containsItem(QStringLiteral("9_1")));
}

void TestEmapView::removeMapTakesSubMapsAndPictures()
{
    QSignalSpy removed(m_view.get(), &CEMapView::itemRemove);
    m_view->removeMap(QStringLiteral("1"));
    QCOMPARE(removed.count(), 2);
    // Sub-maps are reported before the map that holds them.
    QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("2"));
    QCOMPARE(removed.at(1).at(0).toString(), QStringLiteral("1"));
    QVERIFY(!m_view->currentScene());
    QVERIFY(!m_view->thumbnail()->hasPicture());
    QVERIFY(!m_view->mapScene(QStringLiteral("1")) && !m_view->mapScene(QStringLiteral("2")));
    QVERIFY(!QFileInfo::exists(folder() + QStringLiteral("/site.png")));
    QVERIFY(!QFileInfo::exists(folder() + QStringLiteral("/gate.png")));
    // Yard is a top-level map beside Site, not below it, so its picture and element stay.
    QVERIFY(QFileInfo::exists(folder() + QStringLiteral("/yard.png")));
    QVERIFY(!m_doc->topLevelMap(QStringLiteral("1")));
    QVERIFY(m_doc->topLevelMap(QStringLiteral("3")));
    // Without a shown map the edit button stays up.
    m_view->editButton()->click();
    QVERIFY(!m_view->editButton()->isChecked());
}

// The third argument of on_emapAlarm() starts an alarm with 1 and ends it with 0. A start answers
// 0 when taken and -1 when no marker could be used. The shown map changes only while it has no
// alarm of its own, which the later steps check in both directions.
void TestEmapView::alarmsBlinkAndBringTheirMap()
{
    CMapLabelItem *yard = marker(QStringLiteral("3"), QStringLiteral("8_2"));
    QCOMPARE(yard->textColor(), Qt::white);
    // An alarm for a marker on another map brings that map, the marker at its scene origin.
    QCOMPARE(m_view->on_emapAlarm(QStringLiteral("8_2"), 2, 1), 0);
    QCOMPARE(m_view->currentScene(), m_view->mapScene(QStringLiteral("3")));
    QCOMPARE(m_view->currentScene()->alarmCount(), 1);
    // A timer id other than 0 is the sign that the marker is blinking.
    QVERIFY(yard->blinkTimerId() != 0);

    // The blink ticks: green first, then red, then green.
    const int timer = yard->blinkTimerId();
    for (Qt::GlobalColor expected : {Qt::green, Qt::red, Qt::green}) {
        // The tick carries the marker's own timer id and is delivered synchronously. No event loop
        // runs between these calls, so real ticks cannot slip in and upset the colour order.
        QTimerEvent tick(timer);
        QCoreApplication::sendEvent(yard, &tick);
        QCOMPARE(yard->textColor(), expected);
    }
    // A second start runs the same timer.
    QCOMPARE(m_view->on_emapAlarm(QStringLiteral("8_2"), 2, 1), 0);
    QCOMPARE(yard->blinkTimerId(), timer);
    // The repeated start is not counted twice, so the single stop below brings the count back to
    // 0.
    QCOMPARE(m_view->currentScene()->alarmCount(), 1);

    // While this map's alarm runs, an alarm on another map finds nothing.
    QCOMPARE(m_view->on_emapAlarm(QStringLiteral("7_0"), 2, 1), -1);
    QCOMPARE(m_view->currentScene(), m_view->mapScene(QStringLiteral("3")));

    QCOMPARE(m_view->on_emapAlarm(QStringLiteral("8_2"), 2, 0), 0);
    QCOMPARE(yard->blinkTimerId(), 0);
    QCOMPARE(yard->textColor(), Qt::white);
    QCOMPARE(m_view->currentScene()->alarmCount(), 0);
    // Now the other map may come.
    QCOMPARE(m_view->on_emapAlarm(QStringLiteral("7_0"), 2, 1), 0);
    QCOMPARE(m_view->currentScene(), m_view->mapScene(QStringLiteral("1")));
    // An alarm centres the view on the marker, 100:80, and not on the middle of the picture as
    // showMap() does.
    QCOMPARE(m_view->storedCentre(), QPoint(100, 80));
    // A stop without a start only resets the colour.
    yard->stop();
    QCOMPARE(yard->textColor(), Qt::white);
    QCOMPARE(m_view->on_emapAlarm(QStringLiteral("7_0"), 2, 0), 0);
}

// An alarm that ends on a map not shown stops its marker there, also while the shown map has
// an alarm of its own running.
void TestEmapView::alarmEndsOnAMapNotShown()
{
    CMapLabelItem *yard = marker(QStringLiteral("3"), QStringLiteral("8_2"));
    CMapLabelItem *site = marker(QStringLiteral("1"), QStringLiteral("7_0"));
    QCOMPARE(m_view->on_emapAlarm(QStringLiteral("8_2"), 2, 1), 0);
    QCOMPARE(m_view->currentScene(), m_view->mapScene(QStringLiteral("3")));
    // A running alarm blocks the switch made by another alarm, but not an explicit showMap(). That
    // is how two maps come to have alarms at once.
    m_view->showMap(QStringLiteral("1")); // the operator turns to another map
    QCOMPARE(m_view->on_emapAlarm(QStringLiteral("7_0"), 2, 1), 0);
    QVERIFY(site->blinkTimerId() != 0);

    // An end is looked up across all maps, while the start of an alarm elsewhere would get -1 in
    // this state.
    QCOMPARE(m_view->on_emapAlarm(QStringLiteral("8_2"), 2, 0), 0);
    QCOMPARE(yard->blinkTimerId(), 0);
    QCOMPARE(yard->textColor(), Qt::white);
    QCOMPARE(m_view->mapScene(QStringLiteral("3"))->alarmCount(), 0);
    // The shown map and its alarm are left as they were.
    QCOMPARE(m_view->currentScene(), m_view->mapScene(QStringLiteral("1")));
    QVERIFY(site->blinkTimerId() != 0);
    QCOMPARE(m_view->currentScene()->alarmCount(), 1);
    QCOMPARE(m_view->on_emapAlarm(QStringLiteral("7_0"), 2, 0), 0);
    QCOMPARE(m_view->currentScene()->alarmCount(), 0);
}

// An unknown channel gives -1 for a start but 0 for an end, since there is nothing to stop. The
// last two starts, one with -1 as second argument and one in edit mode, also answer 0 although
// they do nothing: the closing checks find map 1 still shown and the marker without a timer.
void TestEmapView::alarmRefusals()
{
    QCOMPARE(m_view->on_emapAlarm(QStringLiteral("5_5"), 2, 1), -1);
    QCOMPARE(m_view->on_emapAlarm(QStringLiteral("5_5"), 2, 0), 0);
    QCOMPARE(m_view->on_emapAlarm(QStringLiteral("8_2"), -1, 1), 0);
    m_view->setEditMode(true);
    QCOMPARE(m_view->on_emapAlarm(QStringLiteral("8_2"), 2, 1), 0);
    QCOMPARE(m_view->currentScene(), m_view->mapScene(QStringLiteral("1")));
    QCOMPARE(marker(QStringLiteral("3"), QStringLiteral("8_2"))->blinkTimerId(), 0);
}

// The marker's anchor is at 0:0 and the text starts 12 to the right of it. The bounding rectangle
// ends at -10 + w + 40 = w + 30, so the close button, which ends at w + 10 + 16 = w + 26, is
// inside it. The width comes from the item's font, so the test does not depend on which font is
// installed.
void TestEmapView::markerGeometry()
{
    CMapLabelItem item(QStringLiteral("NVR:Channel1"), false);
    const int w = QFontMetrics(item.font()).horizontalAdvance(QStringLiteral("NVR:Channel1"));
    QCOMPARE(item.boundingRect(), QRectF(-10, -21, w + 40, 26));
    QCOMPARE(item.textRect(), QRectF(12, -20, w, 21));
    // The close rectangle is empty until the marker is editable, so no click can hit it in view
    // mode.
    QCOMPARE(item.closeRect(), QRectF(0, 0, 0, 0));
    item.setEditable(true);
    QCOMPARE(item.closeRect(), QRectF(w + 10, -20, 16, 16));
}

void TestEmapView::addMapFromTheContextMenu()
{
    QVERIFY(m_view->offersAddMap());
    // A file dialog answered with nothing opens no dialog.
    CEditMapSources::setPictureHook([] { return QString(); });
    m_view->onAddMap();
    // The hook is static and would otherwise stay set for the tests that follow.
    CEditMapSources::setPictureHook(nullptr);
    QSignalSpy added(m_view.get(), &CEMapView::addMap);
    m_view->onMapAdded(QStringLiteral("/p/gate.png"), QStringLiteral("Gate 2"));
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).toString(), QStringLiteral("1"));
    // No context menu was opened here, so the new map is placed at the scene point under the
    // view's corner 0:0.
    QCOMPARE(added.at(0).at(3).toPoint(), m_view->mapToScene(QPoint(0, 0)).toPoint());
    // Sub-maps take no sub-maps; without a shown map nothing is offered.
    m_view->showMap(QStringLiteral("2"));
    QVERIFY(!m_view->offersAddMap());
    // Map 2 is the shown one, and it goes along with its parent, which leaves the view without a
    // map.
    m_view->removeMap(QStringLiteral("1"));
    QVERIFY(!m_view->offersAddMap());
}

void TestEmapView::pictureMapsLabelsAndNewElements()
{
    // A view made from a picture alone needs no map file: it shows a single map and is in edit
    // mode from the start.
    CEMapView only(folder() + QStringLiteral("/yard.png"), nullptr);
    QVERIFY(only.editMode());
    QVERIFY(only.currentScene());
    QCOMPARE(only.storedCentre(), QPoint(200, 150));
    QSignalSpy changed(&only, &CEMapView::mapChanged);
    only.addLabel(QStringLiteral("Door"), QPoint(5, 5));
    QCOMPARE(changed.count(), 1);
    // A label marks the map as changed but does not appear among the keyed items.
    QVERIFY(only.currentScene()->itemMap().isEmpty());
    QCOMPARE(only.loadMap(QStringLiteral("4"), folder() + QStringLiteral("/none.png")), -1);
    QVERIFY(!only.mapScene(QStringLiteral("4")));

    // An element of a known map shows that map; a new one is linked under the maps root.
    XMLElement *known = m_doc->NewElement("Map");
    // This element has no image and is not linked into the document; the id alone is enough to
    // find the scene that exists already.
    known->SetAttribute("id", "3");
    QVERIFY(m_view->switchMapScene(known));
    QCOMPARE(m_view->currentScene()->id(), QStringLiteral("3"));
    XMLElement *fresh = m_doc->NewElement("Map");
    fresh->SetAttribute("id", "9");
    CMapDocument::setText(fresh, "image", folder() + QStringLiteral("/gate.png"));
    QVERIFY(m_view->switchMapScene(fresh));
    QCOMPARE(m_view->currentScene()->id(), QStringLiteral("9"));
    // The comparison is by pointer: the element itself is linked into the document, not a copy of
    // it.
    QCOMPARE(m_doc->mapsElement()->LastChildElement("Map"), fresh);
}

void TestEmapView::thumbnailFrame_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("offset");
    // Picture 800 x 600 in a 200 x 150 box: factors 0.25; the view centred on (400, 300).
    QTest::newRow("narrower than the view") << 0.5 << QSize(200, 150) << QPoint(0, 0);
    QTest::newRow("exact") << 1.0 << QSize(200, 150) << QPoint(0, 0);
    // At zoom 2 the view covers half the picture each way: 200 / 2 = 100 and 150 / 2 = 75. The
    // centre 400:300 is 100:75 in the box, and taking off half the frame gives 50 and 37.5, which
    // is rounded to 38. At zoom 0.5 the same sum would give 400 x 300, so the frame is limited to
    // the box.
    QTest::newRow("twice") << 2.0 << QSize(100, 75) << QPoint(50, 38);
}

void TestEmapView::thumbnailFrame()
{
    QFETCH(double, zoom);
    QFETCH(QSize, frame);
    QFETCH(QPoint, offset);
    CThumbnail thumb;
    QPixmap picture(800, 600);
    picture.fill(Qt::gray);
    thumb.setMapPixmap(&picture);
    thumb.scaled(zoom);
    thumb.translate(400, 300);
    QCOMPARE(thumb.frameSize(), frame);
    QCOMPARE(thumb.frameOffset(), offset);
    // Folding and an empty picture.
    thumb.toggleButton()->click();
    // Unfolded, the widget is one pixel larger than its 200 x 150 box each way.
    QCOMPARE(thumb.size(), QSize(201, 151));
    thumb.setMapPixmap(nullptr);
    // Without a picture the widget folds to the size of its button and the button comes up, but
    // the box height stays at 150.
    QCOMPARE(thumb.size(), QSize(15, 15));
    QCOMPARE(thumb.boxHeight(), 150);
    QVERIFY(!thumb.toggleButton()->isChecked());
}

// The dots follow the sorted keys of the item map: "2" comes before "7_0", so the Gate icon at
// 300:200 is expected ahead of the camera at 100:80.
void TestEmapView::thumbnailClicksAndDots()
{
    CThumbnail *thumb = m_view->thumbnail();
    // Folded, the thumbnail is too small to contain the points clicked below.
    thumb->toggleButton()->click();
    QSignalSpy moved(thumb, &CThumbnail::translateto);
    QTest::mouseClick(thumb, Qt::RightButton, {}, QPoint(50, 40));
    QCOMPARE(moved.count(), 0);
    // Box pixels per picture pixel. A click is divided by these factors and cut to whole numbers;
    // with a 200 x 150 box, 50:40 would become 200:160.
    const double xf = double(thumb->boxWidth()) / 800, yf = double(thumb->boxHeight()) / 600;
    QTest::mouseClick(thumb, Qt::LeftButton, {}, QPoint(50, 40));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toPoint(), QPoint(int(50 / xf), int(40 / yf)));
    // The thumbnail's signal reaches the view, which takes the point as its new centre.
    QCOMPARE(m_view->storedCentre(), QPoint(int(50 / xf), int(40 / yf)));
    // One dot per item of the shown map, in key order; an entry without item adds none.
    QCOMPARE(thumb->dots(), QList<QPoint>({QPoint(int(300 * xf), int(200 * yf)), QPoint(int(100 * xf), int(80 * yf))}));
    QMap<QString, QGraphicsWidget *> items = m_view->currentScene()->itemMap();
    // Added to a copy of the map, so the scene keeps its own items. The key sorts first, which
    // puts the null entry ahead of the real ones and shows that the loop goes on after it.
    items.insert(QStringLiteral("0_0"), nullptr);
    thumb->refreshItems(items);
    QCOMPARE(thumb->dots().size(), 2);
}

// Makes the application object that widgets need and runs the class. The moc include below is
// required because a class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestEmapView)
#include "tst_emapview.moc"
