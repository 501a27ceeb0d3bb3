// The user's map file and the copies of the map pictures: the first file, adding maps and sub-
// maps with the refusals of names and pictures, positions as stored, and which files may go.

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "EmapTestKit.h"
#include "alarm/CMapDocument.h"

using tinyxml2::XMLElement;

// Runs CMapDocument on real files in a temporary folder. A test typically changes the map through
// one document object and then checks the bytes on disk, the picture folder or a second object
// that loads the same file, so a change that stayed in memory would be noticed. The last slots
// call the static helpers for names, positions and deletion directly.
class TestEmapFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstFileAndFirstMap();
    void addRefusals_data();
    void addRefusals();
    void subMapsNestUnderTheirParent();
    void pictureNamesStayInTheFolder_data();
    void pictureNamesStayInTheFolder();
    void positions_data();
    void positions();
    void damagedFileIsKeptAndTakesNoMap();
    void onlyPicturesOfTheFolderAreDeleted();

private:
    // The three paths share one temporary root: map.xml and the source pictures lie directly in
    // it, the copies in its maps subfolder. A source is therefore outside the picture folder but
    // just one ".." away, which the deletion test relies on.
    QString file() const { return m_dir->filePath(QStringLiteral("map.xml")); }
    QString pictures() const { return m_dir->filePath(QStringLiteral("maps")); }
    QString source(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before every slot and every data row. Replacing the directory object deletes
// the previous folder, so ids start at 1 again and no copied picture is left to cause a refusal.
void TestEmapFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(pictures()));
    QVERIFY(EmapTestKit::writePicture(source(QStringLiteral("floor.png")), 80, 60));
    QVERIFY(EmapTestKit::writePicture(source(QStringLiteral("yard.jpg")), 40, 30));
}

void TestEmapFile::firstFileAndFirstMap()
{
    CMapDocument doc(file(), pictures());
    QVERIFY(doc.loadOrCreate());
    // The file is compared byte for byte, which pins the indentation and the counter's starting
    // value as well as the elements.
    QCOMPARE(EmapTestKit::readAll(file()),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MapInfo>\n    <Maps/>\n    <NextMap id=\"1\"/>\n"
                        "</MapInfo>\n"));

    QString id;
    XMLElement *map = nullptr;
    QCOMPARE(doc.addMap(QString(), source(QStringLiteral("floor.png")), QStringLiteral("Floor 1"), QPoint(), &id, &map),
             CMapDocument::AddResult::Added);
    QCOMPARE(id, QStringLiteral("1"));
    const QString copy = pictures() + QStringLiteral("/Floor 1.png");
    QVERIFY(QFileInfo(copy).isFile());

    // A second document object reads the file from disk, which proves that addMap has saved the
    // new map and the raised counter without a separate save call.
    CMapDocument again(file(), pictures());
    QVERIFY(again.loadOrCreate());
    XMLElement *stored = again.mapsElement()->FirstChildElement("Map");
    QVERIFY(stored);
    QCOMPARE(CMapDocument::text(stored, "id"), QStringLiteral("1"));
    QCOMPARE(CMapDocument::text(stored, "pos"), QStringLiteral("0:0"));
    QCOMPARE(CMapDocument::text(stored, "name"), QStringLiteral("Floor 1"));
    QCOMPARE(CMapDocument::text(stored, "image"), copy);
    QCOMPARE(CMapDocument::text(again.nextMapElement(), "id"), QStringLiteral("2"));
    // The attributes keep their order.
    QCOMPARE(QByteArray(stored->FirstAttribute()->Name()), QByteArray("id"));
    // The fourth attribute must be the image. With the id checked as the first one, this fixes
    // both ends of the order.
    QCOMPARE(QByteArray(stored->FirstAttribute()->Next()->Next()->Next()->Name()), QByteArray("image"));
}

void TestEmapFile::addRefusals_data()
{
    QTest::addColumn<bool>("subMap");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("occupyCopy");
    QTest::addColumn<int>("result");
    using R = CMapDocument::AddResult;
    // The picture would be copied to "Floor 1.jpg", which does not collide with the existing
    // "Floor 1.png", so the name alone causes the refusal.
    QTest::newRow("top-level name taken") << false << "yard.jpg"
                                          << "Floor 1" << false << int(R::NameExists);
    QTest::newRow("sub-map with a top-level name") << true << "yard.jpg"
                                                   << "Floor 1" << false << int(R::NameExists);
    // The copy would be called Hall.png, and the test puts a file of that name there first. An
    // existing picture is not overwritten.
    QTest::newRow("picture file already there") << false << "floor.png"
                                                << "Hall" << true << int(R::CopyFailed);
    QTest::newRow("source missing") << false << "none.png"
                                    << "Hall" << false << int(R::CopyFailed);
    QTest::newRow("parent unknown") << true << "yard.jpg"
                                    << "Hall" << false << int(R::NoMapFile);
}

// Each row starts from a file with one accepted map, then makes one call that must be refused and
// must leave no trace in the file, the picture folder or the id counter.
void TestEmapFile::addRefusals()
{
    QFETCH(bool, subMap);
    QFETCH(QString, picture);
    QFETCH(QString, name);
    QFETCH(bool, occupyCopy);
    QFETCH(int, result);
    CMapDocument doc(file(), pictures());
    QVERIFY(doc.loadOrCreate());
    QString id;
    QCOMPARE(doc.addMap(QString(), source(QStringLiteral("floor.png")), QStringLiteral("Floor 1"), QPoint(), &id,
                        nullptr),
             CMapDocument::AddResult::Added);
    // The blocking file has to be in place before the folder is listed below, otherwise the test's
    // own file would count as a change.
    if (occupyCopy)
        QVERIFY(EmapTestKit::writePicture(pictures() + QStringLiteral("/Hall.png"), 4, 4));
    const QByteArray before = EmapTestKit::readAll(file());
    const QStringList picturesBefore = QDir(pictures()).entryList(QDir::Files);

    // The pointer starts as a non-null dummy that is never dereferenced. A refusal has to
    // overwrite it with null, and a null start would hide a missing write.
    XMLElement *element = reinterpret_cast<XMLElement *>(1);
    // The unknown-parent row uses id 9, which no map has. The other sub-map row uses the id just
    // handed out, copied here because the next call also receives id as an output.
    const QString parent = subMap ? (result == int(CMapDocument::AddResult::NoMapFile) ? QStringLiteral("9") : id)
                                  : QString();
    QCOMPARE(int(doc.addMap(parent, source(picture), name, QPoint(5, 6), &id, &element)), result);
    QVERIFY(!element);
    QCOMPARE(EmapTestKit::readAll(file()), before);
    QCOMPARE(QDir(pictures()).entryList(QDir::Files), picturesBefore);
    // A refused map uses up no number: after map 1 the next id is still 2.
    QCOMPARE(CMapDocument::text(doc.nextMapElement(), "id"), QStringLiteral("2"));
}

void TestEmapFile::subMapsNestUnderTheirParent()
{
    CMapDocument doc(file(), pictures());
    QVERIFY(doc.loadOrCreate());
    QString top, sub, sibling;
    QCOMPARE(doc.addMap(QString(), source(QStringLiteral("floor.png")), QStringLiteral("Site"), QPoint(), &top,
                        nullptr),
             CMapDocument::AddResult::Added);
    QCOMPARE(doc.addMap(top, source(QStringLiteral("yard.jpg")), QStringLiteral("Gate"), QPoint(-4, 30), &sub, nullptr),
             CMapDocument::AddResult::Added);
    // Two sub-maps may share a name when their pictures differ in extension.
    QCOMPARE(doc.addMap(top, source(QStringLiteral("floor.png")), QStringLiteral("Gate"), QPoint(), &sibling, nullptr),
             CMapDocument::AddResult::Added);
    // One counter serves all levels, so the sub-maps get 2 and 3 after their parent's 1.
    QCOMPARE(sub, QStringLiteral("2"));
    QCOMPARE(sibling, QStringLiteral("3"));
    XMLElement *gate = doc.topLevelMap(top)->FirstChildElement("Map");
    // The negative coordinate is stored as given; it is the reading in CMapDocument::position that
    // raises it to 0.
    QCOMPARE(CMapDocument::text(gate, "pos"), QStringLiteral("-4:30"));
    QCOMPARE(CMapDocument::text(gate, "image"), pictures() + QStringLiteral("/Gate.jpg"));
    QCOMPARE(CMapDocument::text(doc.nextMapElement(), "id"), QStringLiteral("4"));
    // The lookup covers the top level only, so the id of a nested map finds nothing.
    QVERIFY(!doc.topLevelMap(sub));
}

void TestEmapFile::pictureNamesStayInTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    // The extension comes from the source with its case kept, and the base name comes from the
    // map's name.
    QTest::newRow("plain") << "Floor 2"
                           << "/pics/plan.PNG"
                           << "Floor 2.PNG";
    QTest::newRow("no extension") << "Hall"
                                  << "/pics/plan"
                                  << "Hall";
    QTest::newRow("dot in a folder only") << "Hall"
                                          << "/pics.d/plan"
                                          << "Hall";
    // Each slash gives an underscore and the leading dots are gone, so "../../etc" ends as
    // "_.._etc". The dots left in the middle can no longer climb, as no separator remains.
    QTest::newRow("climbing name") << "../../etc"
                                   << "/p/a.png"
                                   << "_.._etc.png";
    QTest::newRow("separator in name") << "a/b"
                                       << "/p/a.jpg"
                                       << "a_b.jpg";
    // The last dot of this source stands before its last slash. Text after it would be "/g", so
    // the source counts as having no extension and no separator enters the result.
    QTest::newRow("odd extension") << "Hall"
                                   << "/p/a.p/../g"
                                   << "Hall";
    // A name made of a dot alone still needs a usable base name, which is a single underscore.
    QTest::newRow("dot file") << "."
                              << "/p/x.bmp"
                              << "_.bmp";
}

void TestEmapFile::pictureNamesStayInTheFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QCOMPARE(CMapDocument::pictureFileName(name, source), expected);
}

void TestEmapFile::positions_data()
{
    QTest::addColumn<QByteArray>("pos");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("plain") << QByteArray("120:45") << QPoint(120, 45);
    // Each coordinate is limited on its own: -30 becomes 0 while 45 is kept.
    QTest::newRow("left margin") << QByteArray("-30:45") << QPoint(0, 45);
    QTest::newRow("above") << QByteArray("30:-1") << QPoint(30, 0);
    QTest::newRow("empty sides") << QByteArray(":") << QPoint(0, 0);
    // Without a colon the whole text is x, and y falls back to 0.
    QTest::newRow("no colon") << QByteArray("17") << QPoint(17, 0);
    QTest::newRow("words") << QByteArray("a:b") << QPoint(0, 0);
    QTest::newRow("missing") << QByteArray() << QPoint(0, 0);
}

void TestEmapFile::positions()
{
    QFETCH(QByteArray, pos);
    QFETCH(QPoint, expected);
    tinyxml2::XMLDocument doc;
    XMLElement *e = doc.NewElement("Camera");
    // A default QByteArray is null, unlike the one holding just a colon, so the last row tests an
    // element with no pos attribute at all.
    if (!pos.isNull())
        e->SetAttribute("pos", pos.constData());
    QCOMPARE(CMapDocument::position(e), expected);
    // The element was created by the document but never linked into its tree, so it is released
    // explicitly through the document that allocated it.
    doc.DeleteNode(e);
}

void TestEmapFile::damagedFileIsKeptAndTakesNoMap()
{
    const QByteArray damaged("<MapInfo><Maps><Map id=\"1\"");
    QVERIFY(EmapTestKit::writeAll(file(), damaged));
    CMapDocument doc(file(), pictures());
    QVERIFY(!doc.loadOrCreate());
    // After a failed load there is no Maps element to work on, so callers must test it for null.
    QVERIFY(!doc.mapsElement());
    QCOMPARE(doc.addMap(QString(), source(QStringLiteral("floor.png")), QStringLiteral("A"), QPoint(), nullptr,
                        nullptr),
             CMapDocument::AddResult::NoMapFile);
    // The broken file must keep its bytes, since overwriting it with a fresh skeleton would lose
    // whatever the user could still recover.
    QCOMPARE(EmapTestKit::readAll(file()), damaged);

    // A file without its id counter takes no map either, and no picture is copied for one.
    QVERIFY(EmapTestKit::writeAll(file(), "<MapInfo><Maps/></MapInfo>"));
    // The same object loads again, so an earlier failure does not stick. This file is well formed
    // and loads, and the refusal comes only when a map needs an id.
    QVERIFY(doc.loadOrCreate());
    QCOMPARE(doc.addMap(QString(), source(QStringLiteral("floor.png")), QStringLiteral("A"), QPoint(), nullptr,
                        nullptr),
             CMapDocument::AddResult::NoMapFile);
    // The folder is checked after both refusals, so it also covers the attempt on the damaged
    // file.
    QVERIFY(QDir(pictures()).entryList(QDir::Files).isEmpty());
}

void TestEmapFile::onlyPicturesOfTheFolderAreDeleted()
{
    CMapDocument doc(file(), pictures());
    QVERIFY(doc.loadOrCreate());
    XMLElement *map = nullptr;
    QCOMPARE(doc.addMap(QString(), source(QStringLiteral("floor.png")), QStringLiteral("A"), QPoint(), nullptr, &map),
             CMapDocument::AddResult::Added);
    // The path is kept because the attribute is overwritten twice before the real copy is deleted
    // at the end.
    const QString copy = CMapDocument::text(map, "image");
    // A file edited to name a picture elsewhere never makes that file go.
    CMapDocument::setText(map, "image", source(QStringLiteral("yard.jpg")));
    CMapDocument::deletePicture(map);
    QVERIFY(QFileInfo::exists(source(QStringLiteral("yard.jpg"))));
    // This path begins with the picture folder's own path but resolves to yard.jpg one level up.
    // Comparing only the start of the string would delete that file.
    CMapDocument::setText(map, "image", pictures() + QStringLiteral("/../yard.jpg"));
    CMapDocument::deletePicture(map);
    QVERIFY(QFileInfo::exists(source(QStringLiteral("yard.jpg"))));
    CMapDocument::setText(map, "image", copy);
    CMapDocument::deletePicture(map);
    QVERIFY(!QFileInfo::exists(copy));
}

// The tests need a QCoreApplication but no display: QImage can create and save pictures without a
// GUI application.
QTEST_GUILESS_MAIN(TestEmapFile)
#include "tst_emapfile.moc"
