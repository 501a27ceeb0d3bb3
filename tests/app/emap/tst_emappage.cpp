// The electronic map page over the logged-in user's map file: adding maps and sub-maps, the
// map tree in step with the view and the file, removing markers and maps, alarms of the facade
// making markers blink, removed devices; the add-map dialog; the key a channel drag carries.

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include "EmapTestKit.h"
#include "ShellTestKit.h"
#include "alarm/CEMapView.h"
#include "alarm/CEMapWidget.h"
#include "alarm/CEditMapSources.h"
#include "alarm/CMapDocument.h"
#include "alarm/CMapLabelItem.h"
#include "alarm/CMapScene.h"
#include "alarm/EMapTreeRoles.h"
#include "alarm/MyMimeData.h"
#include "core/CGlobalLogic.h"
#include "core/FunctionPageId.h"
#include "devices/CDeviceTreeView.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "shell/CFuncWidgetManager.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

using tinyxml2::XMLElement;

namespace {
// The message box is one shared object that keeps its last text. init() empties it before each
// test, so an empty result means that nothing was reported since then.
QString toast()
{
    return FancyMessageBox::instance()->text();
}

// Builds the record the facade's alarm signal carries. The braces zero the fields not set here,
// and the channel counts from 0, as it does in a marker's key.
Zabrel_LogInfo alarm(int device, int channel, int status)
{
    Zabrel_LogInfo r{};
    r.LogType = 1;
    r.SubLogType = 2;
    r.DeviceID = uint32_t(device);
    r.ChannelID = uint32_t(channel);
    r.Status = uint32_t(status);
    return r;
}
} // namespace

// Each test gets a new page over an empty map file and drives it through its slots, the view's
// signal or a made-up drop event. Results are read in three places that must agree: the tree
// model, the scenes of the view and the file, which a separate CMapDocument loads from disk. The
// login and the source pictures are shared by all tests.
class TestEmapPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void firstStartAndAddingMaps();
    void addRefusalsAreToasts_data();
    void addRefusalsAreToasts();
    void placedCameraJoinsTreeAndGoesWithRemove();
    void removingATopLevelMap();
    void renamedDeviceRenamesItsTreeItems();
    void alarmsOfTheFacadeBlinkMarkers();
    void removedOfflineDeviceTakesAllItsMarkers();
    void factoryGivesThePage();
    void channelDragKeys_data();
    void channelDragKeys();
    void mimeDataDeclaresItsFormats();
    void addMapDialog_data();
    void addMapDialog();

private:
    QString picture(const QString &name) const { return m_pics.filePath(name); }
    QStandardItemModel *tree() const { return m_page->mapModel(); }
    QStandardItem *top(int row) const { return tree()->item(row); }
    // Adds the top-level map Site (1) and its sub-map Gate (2), then shows Site.
    void addSiteAndGate();
    // Drops a marker with the key "device_channel" on the map currently shown, so the caller must
    // show the wanted map first. The position is in scene coordinates.
    void placeCamera(const QString &key, QPoint at);

    // These source pictures are written once and only copied by the page. They lie outside the
    // user's picture folder, which init() wipes.
    QTemporaryDir m_pics;
    std::unique_ptr<CEMapWidget> m_page;
};

void TestEmapPage::initTestCase()
{
    QVERIFY(ShellTestKit::installBuiltSkins());
    CSkin::load();
    CModelManager::Instance();
    // The login has to succeed before the first page is made, because the map file and picture
    // folder belong to the logged-in user.
    QCOMPARE(CGlobalLogic::Instance()->userLogin(QStringLiteral("admin"), QString(), 0, ""), 1);
    QVERIFY(EmapTestKit::writePicture(picture(QStringLiteral("site.png")), 800, 600));
    QVERIFY(EmapTestKit::writePicture(picture(QStringLiteral("gate.jpg")), 300, 200));
}

// The singletons are released in the reverse of the order in which the tests first ask for them.
// The page under test is already gone by then, as cleanup() has run after the last test.
void TestEmapPage::cleanupTestCase()
{
    CFuncWidgetManager::UnInstance();
    CGlobalLogic::UnInstance();
    CModelManager::UnInstance();
}

void TestEmapPage::init()
{
    // The old files must go before the page is constructed: the page reads or creates its map file
    // on its own, and wiping them later would leave it with maps that are no longer on disk.
    QDir(CEMapWidget::picturesFolder()).removeRecursively();
    QFile::remove(CEMapWidget::mapFilePath());
    m_page = std::make_unique<CEMapWidget>();
    m_page->resize(1000, 640);
    // The view needs a real size, because the tests convert between scene and viewport coordinates
    // and check what lies in its centre.
    m_page->show();
    FancyMessageBox::instance()->setText(QString());
}

void TestEmapPage::cleanup()
{
    m_page.reset();
}

void TestEmapPage::addSiteAndGate()
{
    m_page->onMapAdded(picture(QStringLiteral("site.png")), QStringLiteral("Site"));
    QVERIFY(m_page->view()->currentScene());
    // The view's own signal is emitted with the parent's id, which takes the same route through
    // the page as a sub-map added on the map itself.
    emit m_page->view()->addMap(QStringLiteral("1"), picture(QStringLiteral("gate.jpg")), QStringLiteral("Gate"),
                                QPoint(30, 40));
    // Clicking the tree item puts Site on display whatever the additions left there, so a
    // following placeCamera() drops on Site.
    m_page->onViewItemLClicked(top(0)->index());
}

// Calls the view's drop handler directly with a hand-made event, so no mouse or running drag is
// needed. Edit mode is on just for the drop.
void TestEmapPage::placeCamera(const QString &key, QPoint at)
{
    CEMapView *view = m_page->view();
    view->setEditMode(true);
    MyMimeData data;
    // The key travels under the format "id" as local 8-bit text, the form in which the view reads
    // it back.
    data.setData(QStringLiteral("id"), key.toLocal8Bit());
    // A drop event carries viewport coordinates, hence the conversion from the scene position. The
    // event only points to the mime data, which therefore has to outlive the handler call.
    QDropEvent drop(QPointF(view->mapFromScene(at)), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    view->dropEvent(&drop);
    view->setEditMode(false);
}

void TestEmapPage::firstStartAndAddingMaps()
{
    QVERIFY(QFileInfo(CEMapWidget::picturesFolder()).isDir());
    // The page has already created its file in the constructor, with the counter at its first
    // value.
    QCOMPARE(CMapDocument::text(m_page->document()->nextMapElement(), "id"), QStringLiteral("1"));
    addSiteAndGate();

    QCOMPARE(tree()->rowCount(), 1);
    QCOMPARE(top(0)->text(), QStringLiteral("Site"));
    QCOMPARE(top(0)->data(EMapIdRole).toString(), QStringLiteral("1"));
    QCOMPARE(top(0)->data(EMapKindRole).toString(), QStringLiteral("Map"));
    QStandardItem *gate = top(0)->child(0);
    QVERIFY(gate);
    QCOMPARE(gate->text(), QStringLiteral("Gate"));
    QCOMPARE(gate->data(EMapIdRole).toString(), QStringLiteral("2"));
    QCOMPARE(m_page->view()->currentScene()->id(), QStringLiteral("1"));
    // A sub-map appears twice in the view: as an icon on its parent's scene, under the sub-map's
    // id, and as a scene of its own.
    QVERIFY(m_page->view()->currentScene()->containsItem(QStringLiteral("2")));
    QVERIFY(m_page->view()->mapScene(QStringLiteral("2"))->isSubMap());

    // The file holds both, the pictures are copies in the user's folder.
    CMapDocument stored(CEMapWidget::mapFilePath(), CEMapWidget::picturesFolder());
    QVERIFY(stored.loadOrCreate());
    XMLElement *site = stored.topLevelMap(QStringLiteral("1"));
    QVERIFY(site);
    QCOMPARE(CMapDocument::text(site->FirstChildElement("Map"), "pos"), QStringLiteral("30:40"));
    // Site took 1 and Gate took 2, so 3 is the next free id.
    QCOMPARE(CMapDocument::text(stored.nextMapElement(), "id"), QStringLiteral("3"));
    QVERIFY(QFileInfo(CEMapWidget::picturesFolder() + QStringLiteral("/Site.png")).isFile());
    QVERIFY(QFileInfo(CEMapWidget::picturesFolder() + QStringLiteral("/Gate.jpg")).isFile());

    // Double-clicking the sub-map icon shows the sub-map and selects its tree item.
    m_page->onViewItemDoubleClicked(QStringLiteral("2"));
    QCOMPARE(m_page->view()->currentScene()->id(), QStringLiteral("2"));
    QCOMPARE(m_page->mapTree()->currentIndex(), gate->index());
}

void TestEmapPage::addRefusalsAreToasts_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toast");
    // The picture would become Site.jpg, which is free because the first map was stored as
    // Site.png. The refusal is therefore due to the name.
    QTest::newRow("name taken") << "gate.jpg"
                                << "Site"
                                << "Map name is exist!";
    QTest::newRow("picture name taken") << "site.png"
                                        << "Gate"
                                        << "FileName Error or File is Exist!";
    QTest::newRow("no picture") << "none.png"
                                << "Hall"
                                << "FileName Error or File is Exist!";
}

void TestEmapPage::addRefusalsAreToasts()
{
    QFETCH(QString, picture);
    QFETCH(QString, name);
    QFETCH(QString, toast);
    // The local variables picture and toast hide the helpers of the same names, so this-> and the
    // leading :: are needed to reach the functions.
    m_page->onMapAdded(this->picture(QStringLiteral("site.png")), QStringLiteral("Site"));
    // The file takes the name the second row's copy would get, without any map called Gate
    // existing, so that only the copying can fail.
    QVERIFY(EmapTestKit::writePicture(CEMapWidget::picturesFolder() + QStringLiteral("/Gate.png"), 4, 4));
    const QByteArray before = EmapTestKit::readAll(CEMapWidget::mapFilePath());
    m_page->onMapAdded(this->picture(picture), name);
    QCOMPARE(::toast(), toast);
    QCOMPARE(tree()->rowCount(), 1);
    // A refused map leaves the file byte for byte as it was, and the tree keeps its one item.
    QCOMPARE(EmapTestKit::readAll(CEMapWidget::mapFilePath()), before);
}

void TestEmapPage::placedCameraJoinsTreeAndGoesWithRemove()
{
    addSiteAndGate();
    placeCamera(QStringLiteral("7_0"), QPoint(120, 90));
    QCOMPARE(top(0)->rowCount(), 2);
    // Gate is row 0 under Site, so the first camera placed is row 1.
    QStandardItem *camera = top(0)->child(1);
    QCOMPARE(camera->data(EMapIdRole).toString(), QStringLiteral("7_0"));
    QCOMPARE(camera->data(EMapKindRole).toString(), QStringLiteral("Camera"));
    // The text is the device name, a colon and the channel counted from 1. With no known device
    // the name is empty, and channel 0 gives ":1".
    QCOMPARE(camera->text(), QStringLiteral(":1")); // no device 7 in the list
    {
        // The block ends this document's life, so the check after the removal can load the file
        // afresh under the same name.
        CMapDocument stored(CEMapWidget::mapFilePath(), CEMapWidget::picturesFolder());
        QVERIFY(stored.loadOrCreate());
        QCOMPARE(CMapDocument::text(stored.topLevelMap(QStringLiteral("1"))->FirstChildElement("Camera"), "pos"),
                 QStringLiteral("120:90"));
    }

    // Clicking the camera shows its map centred on it; "Remove" takes it from map, tree and file.
    m_page->onViewItemLClicked(camera->index());
    CEMapView *view = m_page->view();
    const QPointF shown = view->mapToScene(view->viewport()->rect().center());
    // The tolerance of 3 scene units leaves room for the whole-pixel steps in which the view
    // scrolls and its centre is computed.
    QVERIFY2(QLineF(shown, QPointF(120, 90)).length() < 3,
             qPrintable(QStringLiteral("%1,%2").arg(shown.x()).arg(shown.y())));
    // Remove acts on the item clicked before. The page reads the file again afterwards, so the
    // checks below fetch items and scenes anew instead of using the earlier camera pointer.
    m_page->onRemove();
    QCOMPARE(top(0)->rowCount(), 1);
    QVERIFY(!m_page->view()->mapScene(QStringLiteral("1"))->containsItem(QStringLiteral("7_0")));
    CMapDocument stored(CEMapWidget::mapFilePath(), CEMapWidget::picturesFolder());
    QVERIFY(stored.loadOrCreate());
    QVERIFY(!stored.topLevelMap(QStringLiteral("1"))->FirstChildElement("Camera"));
    // The map shown before stays in sight after the file is read again.
    QCOMPARE(m_page->view()->currentScene()->id(), QStringLiteral("1"));
}

void TestEmapPage::removingATopLevelMap()
{
    addSiteAndGate();
    m_page->onMapAdded(picture(QStringLiteral("gate.jpg")), QStringLiteral("Yard"));
    QCOMPARE(tree()->rowCount(), 2);
    // Yard was added last, so Site has to be chosen again before Remove.
    m_page->onViewItemLClicked(top(0)->index());
    m_page->onRemove();
    QCOMPARE(tree()->rowCount(), 1);
    QCOMPARE(top(0)->text(), QStringLiteral("Yard"));
    QVERIFY(!QFileInfo::exists(CEMapWidget::picturesFolder() + QStringLiteral("/Site.png")));
    // Gate was nested in Site and goes with it, picture included. Yard has the same source picture
    // but its own copy, which must stay.
    QVERIFY(!QFileInfo::exists(CEMapWidget::picturesFolder() + QStringLiteral("/Gate.jpg")));
    QVERIFY(QFileInfo::exists(CEMapWidget::picturesFolder() + QStringLiteral("/Yard.jpg")));
    QVERIFY(!m_page->view()->mapScene(QStringLiteral("1")) && !m_page->view()->mapScene(QStringLiteral("2")));
}

void TestEmapPage::renamedDeviceRenamesItsTreeItems()
{
    addSiteAndGate();
    // Channel 2 becomes ":3" in the tree. The second camera belongs to another device and shows
    // that only items with the matching device number are renamed.
    placeCamera(QStringLiteral("7_2"), QPoint(100, 100));
    placeCamera(QStringLiteral("8_0"), QPoint(200, 100));
    Zabrel_DeviceInfo device;
    Zabrel_DeviceInfo::init(&device);
    device.ID = 7;
    device.AnalogChan = 4;
    qstrcpy(device.Name, "NVR");
    m_page->onUpdateDeviceInfo(device);
    // Cameras follow Gate in the order they were placed, so rows 1 and 2 are 7_2 and 8_0.
    QCOMPARE(top(0)->child(1)->text(), QStringLiteral("NVR:3"));
    QCOMPARE(top(0)->child(2)->text(), QStringLiteral(":1"));
}

void TestEmapPage::alarmsOfTheFacadeBlinkMarkers()
{
    addSiteAndGate();
    placeCamera(QStringLiteral("7_1"), QPoint(200, 100));
    // The pointer can be kept through the test because nothing here removes the marker or has the
    // page read its file again.
    auto *marker = static_cast<CMapLabelItem *>(m_page->view()->currentScene()->itemById(QStringLiteral("7_1")));
    QVERIFY(marker);
    CGlobalLogic *logic = CGlobalLogic::Instance();
    // The library reports 1 when an alarm starts and 0 when it stops.
    emit logic->alarmInfo(alarm(7, 1, 1));
    // A running blink timer is the visible sign of an alarm. The check polls with the event loop
    // running, so the marker need not react within the emit itself.
    QTRY_VERIFY(marker->blinkTimerId() != 0);
    emit logic->alarmInfo(alarm(5, 0, 1)); // no marker anywhere: nothing changes
    QCOMPARE(m_page->view()->currentScene()->id(), QStringLiteral("1"));
    emit logic->alarmInfo(alarm(7, 1, 0));
    QTRY_COMPARE(marker->blinkTimerId(), 0);
    // Blinking may stop at either colour, so the marker has to be set back to its resting white
    // explicitly.
    QCOMPARE(marker->textColor(), Qt::white);
}

void TestEmapPage::removedOfflineDeviceTakesAllItsMarkers()
{
    addSiteAndGate();
    placeCamera(QStringLiteral("9_0"), QPoint(100, 100));
    // The device reports no channels when it is removed, so walking over its channel count would
    // find neither this marker nor 9_0. They have to be recognised by the device number in their
    // keys.
    placeCamera(QStringLiteral("9_63"), QPoint(150, 100));
    placeCamera(QStringLiteral("4_0"), QPoint(200, 100));
    // Showing Gate first sends the next drop to the sub-map, which checks that the removal reaches
    // nested maps as well.
    m_page->view()->showMap(QStringLiteral("2"));
    placeCamera(QStringLiteral("9_7"), QPoint(10, 10));

    Zabrel_DeviceInfo device;
    Zabrel_DeviceInfo::init(&device);
    device.ID = 9; // offline, no channels reported
    m_page->onDeviceRemoved(device);
    CMapDocument stored(CEMapWidget::mapFilePath(), CEMapWidget::picturesFolder());
    QVERIFY(stored.loadOrCreate());
    XMLElement *site = stored.topLevelMap(QStringLiteral("1"));
    QStringList left;
    for (XMLElement *e = site->FirstChildElement("Camera"); e; e = e->NextSiblingElement("Camera"))
        left << CMapDocument::text(e, "id");
    // The marker of device 4 is the one left on Site, so the removal neither misses a channel nor
    // takes another device's camera.
    QCOMPARE(left, QStringList({QStringLiteral("4_0")}));
    QVERIFY(!site->FirstChildElement("Map")->FirstChildElement("Camera"));
    QCOMPARE(top(0)->rowCount(), 2); // Gate and 4_0
}

void TestEmapPage::factoryGivesThePage()
{
    QWidget *page = CFuncWidgetManager::Instance()->createWidget(FunctionPage::Map);
    QVERIFY(qobject_cast<CEMapWidget *>(page));
    // A second request returns the same object: the manager keeps its page instead of building
    // another. This page is separate from m_page.
    QCOMPARE(CFuncWidgetManager::Instance()->createWidget(FunctionPage::Map), page);
    QCOMPARE(page->objectName(), QStringLiteral("MainWidget_CEMapWidget"));
}

void TestEmapPage::channelDragKeys_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("kind2");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("deviceId");
    QTest::addColumn<QString>("key");
    // A channel item joins its device's id and its own id: device 12 and channel 3 give "12_3".
    QTest::newRow("channel") << int(ChannelItem) << 0 << 3 << 12 << "12_3";
    // An IP camera is a device item with a single channel, so its own id is the device number and
    // the channel is 0. The value 1 in its DeviceIdRole must not enter the key.
    QTest::newRow("IP camera") << int(DeviceItem) << 1 << 7 << 1 << "7_0";
    // An empty key means the item cannot be dragged onto a map. A recorder would leave open which
    // channel is meant, and a group is no camera.
    QTest::newRow("recorder") << int(DeviceItem) << 0 << 7 << 1 << "";
    QTest::newRow("group") << int(GroupItem) << 0 << 1 << 0 << "";
}

void TestEmapPage::channelDragKeys()
{
    QFETCH(int, kind);
    QFETCH(int, kind2);
    QFETCH(int, id);
    QFETCH(int, deviceId);
    QFETCH(QString, key);
    QStandardItemModel model;
    auto *item = new QStandardItem(QStringLiteral("x"));
    item->setData(kind, KindRole);
    item->setData(kind2, Kind2Role);
    item->setData(id, IdRole);
    item->setData(deviceId, DeviceIdRole);
    // The item needs a model before it has a valid index, and the model takes ownership of it.
    model.appendRow(item);
    QCOMPARE(CEMapWidget::channelDragKey(item->index()), key);
}

void TestEmapPage::mimeDataDeclaresItsFormats()
{
    MyMimeData data;
    // Both formats are announced before any data is set, and the next check shows that their names
    // are case-sensitive.
    QVERIFY(data.hasFormat(QStringLiteral("id")) && data.hasFormat(QStringLiteral("mydata")));
    QVERIFY(!data.hasFormat(QStringLiteral("ID")));
    // The page's own drop handling refuses a channel drag; the map view takes it.
    data.setData(QStringLiteral("id"), "7_0");
    QVERIFY(!m_page->acceptsDrag(m_page->channelTree(), &data));
}

void TestEmapPage::addMapDialog_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toast");
    // With both fields empty the message is about the picture, which fixes the order of the two
    // checks.
    QTest::newRow("both empty") << ""
                                << ""
                                << "The path of picture is empty!";
    QTest::newRow("no name") << "/p/site.png"
                             << ""
                             << "The name of picture is empty!";
    QTest::newRow("both") << "/p/site.png"
                          << "Site"
                          << "";
}

// The expected message also decides the outcome: with none, the dialog must emit once and close;
// with one, it must emit nothing and stay open for correction.
void TestEmapPage::addMapDialog()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, toast);
    CEditMapSources dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("BoxDialog_CEditMapSources"));
    QSignalSpy added(&dialog, &CEditMapSources::addMap);
    dialog.setPicturePath(path);
    dialog.nameEdit()->setText(name);
    dialog.show();
    dialog.on_ok_clicked();
    QCOMPARE(::toast(), toast);
    QCOMPARE(added.count(), toast.isEmpty() ? 1 : 0);
    QCOMPARE(dialog.isVisible(), !toast.isEmpty());
    if (toast.isEmpty()) {
        QCOMPARE(added.at(0).at(0).toString(), path);
        QCOMPARE(added.at(0).at(1).toString(), name);
    }

    // At most 16 characters of name; Browse cancelled empties the picture field.
    QTest::keyClicks(dialog.nameEdit(), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    QCOMPARE(dialog.nameEdit()->text().size(), CEditMapSources::kMaxNameLength);
    // The hook takes the place of the picture chooser, which would otherwise wait for a user. It
    // is static and outlives the dialog, so it is cleared straight after use.
    CEditMapSources::setPictureHook([] { return QString(); });
    dialog.on_browse_clicked();
    CEditMapSources::setPictureHook(nullptr);
    QVERIFY(dialog.pathEdit()->text().isEmpty());
}

// The page and the dialog are widgets, so this test needs a full QApplication.
QTEST_MAIN(TestEmapPage)
#include "tst_emappage.moc"
