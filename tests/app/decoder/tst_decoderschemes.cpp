// The TV-wall scheme file: what is written, what is read back, how broken files end, and how
// new schemes are named and numbered.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "decoder/CXmlDecoderPreProgramManager.h"

using M = CXmlDecoderPreProgramManager;

namespace {
// A file that cannot be opened gives an empty array, the same as an empty file, so checks on the
// text then fail instead of passing by chance.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening with WriteOnly truncates, so each data row replaces the text of the row before. QFile
// closes and flushes as it leaves scope, before the caller loads the file. QVERIFY returns from
// this helper alone: a failed open marks the test as failed, but the caller runs on.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// The program owns the window; the returned pointer is borrowed. It survives growth of the vector,
// because growing moves the unique_ptr and not the window it points to.
DecoderWnd *addWnd(DecoderProgram *p, int dev, QRect rect, const QString &name)
{
    auto w = std::make_unique<DecoderWnd>();
    w->devID = dev;
    w->rect = rect;
    w->name = name;
    p->windows.push_back(std::move(w));
    return p->windows.back().get();
}
} // namespace

// Qt Test runs the slots on one object, so they share m_dir, and files from earlier slots are
// still there. Each slot uses its own file name; two of them rely on their file not existing at
// the start.
class tst_decoderschemes : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private slots:
    void emptyListIsTheRootWithGlobal()
    {
        M m;
        const QString file = path("empty.xml");
        // A failed load still remembers the path: the save() that follows takes no argument and
        // writes to this file.
        QCOMPARE(m.load(file.toUtf8().constData()), int(M::FileError)); // no file yet
        QCOMPARE(m.save(), 0);
        const QByteArray text = readAll(file);
        QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QVERIFY(text.contains("<PPRPROGRAM>"));
        // The index is the number the next new scheme gets, so an empty list writes 1.
        QVERIFY(text.contains("<GLOBAL index=\"1\"/>"));
        QVERIFY(!text.contains("PROGRAM id"));
    }

    void schemesRoundTrip()
    {
        const QString file = path("round.xml");
        {
            M m;
            // The file does not exist yet, so the result is ignored; the call is needed to give
            // save() its path.
            m.load(file.toUtf8().constData());
            DecoderProgram *a = m.addProgram(QStringLiteral("Außen Hof"));
            a->used = true;
            addWnd(a, 7, QRect(10, 20, 100, 80), QStringLiteral("Décodeur 7"));
            addWnd(a, 8, QRect(), QStringLiteral("null rectangle"));
            addWnd(a, -1, QRect(0, 0, 5, 5), QStringLiteral("no device"));
            m.addProgram(QStringLiteral("Second"));
            QCOMPARE(m.save(), 0);
            // The right and bottom edges are inclusive, as in QRect: 10 + 100 - 1 = 109 and 20 +
            // 80 - 1 = 99. Reading has to add the 1 back, or the window shrinks with every round
            // trip.
            QVERIFY(readAll(file).contains("left=\"10\" top=\"20\" right=\"109\" bottom=\"99\""));
        }
        // A second manager, so that the values below come from the file and not from memory.
        M m;
        QCOMPARE(m.load(file.toUtf8().constData()), 0);
        QCOMPARE(int(m.programs().size()), 2);
        const DecoderProgram *a = m.findByName(QStringLiteral("Außen Hof"));
        QVERIFY(a);
        QCOMPARE(a->id, 1);
        QVERIFY(a->used);
        QCOMPARE(int(a->windows.size()), 1); // the null and device-less windows are not written
        QCOMPARE(a->windows[0]->devID, 7);
        QCOMPARE(a->windows[0]->rect, QRect(10, 20, 100, 80));
        QCOMPARE(a->windows[0]->name, QStringLiteral("Décodeur 7"));
        QCOMPARE(m.nextId(), 3);
        QCOMPARE(m.findById(2)->name, QStringLiteral("Second"));
    }

    // "names" lists the schemes that remain after the load, even when it ends in an error;
    // "nextId" is the number a new scheme would then get.
    void brokenFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("nextId");
        // A complete scheme placed before the fault, to show that what was read before an error is
        // kept.
        const QByteArray first = "<PROGRAM id=\"1\" name=\"A\" used=\"0\"/>";
        QTest::newRow("no root") << QByteArray("<OTHER/>") << int(M::NoRoot) << QStringList() << 1;
        QTest::newRow("not xml") << QByteArray("<PPRPROGRAM>") << int(M::FileError) << QStringList() << 1;
        QTest::newRow("second without used")
            << ("<PPRPROGRAM>" + first + "<PROGRAM id=\"2\" name=\"B\"/><GLOBAL index=\"3\"/></PPRPROGRAM>")
            << int(M::MissingNumber) << QStringList{"A"} << 3;
        // One bad window drops the whole scheme B, not just the window. A has id 1 and alone would
        // give 2, so the expected 3 comes from GLOBAL, although that element follows the broken
        // scheme.
        QTest::newRow("window without name")
            << ("<PPRPROGRAM>" + first
                + "<PROGRAM id=\"2\" name=\"B\" used=\"0\"><WND devID=\"4\" left=\"0\" top=\"0\" right=\"9\" "
                  "bottom=\"9\"/></PROGRAM><GLOBAL index=\"3\"/></PPRPROGRAM>")
            << int(M::MissingText) << QStringList{"A"} << 3;
        // With no GLOBAL and the one scheme dropped, numbering stays at 1: the id 2 of a scheme
        // that failed here does not count.
        QTest::newRow("window without bottom")
            << QByteArray("<PPRPROGRAM><PROGRAM id=\"2\" name=\"B\" used=\"0\"><WND devID=\"4\" name=\"d\" "
                          "left=\"0\" top=\"0\" right=\"9\"/></PROGRAM></PPRPROGRAM>")
            << int(M::MissingNumber) << QStringList() << 1;
        // A scheme without a name is left out; the schemes after it stay.
        QTest::newRow("empty name")
            << ("<PPRPROGRAM>" + first
                + "<PROGRAM id=\"2\" name=\"\" used=\"0\"/><PROGRAM id=\"3\" name=\"C\" used=\"1\"/>"
                  "<GLOBAL index=\"4\"/></PPRPROGRAM>")
            << 0 << QStringList{"A", "C"} << 4;
        // Without GLOBAL (or with an index too low) a new scheme still cannot take a used id.
        QTest::newRow("no global") << QByteArray("<PPRPROGRAM><PROGRAM id=\"5\" name=\"E\" used=\"0\"/></PPRPROGRAM>")
                                   << 0 << QStringList{"E"} << 6;
        // The larger value wins: the index says 2, but id 5 is taken, so the next number is 5 + 1
        // = 6.
        QTest::newRow("global too low")
            << QByteArray("<PPRPROGRAM><PROGRAM id=\"5\" name=\"E\" used=\"0\"/><GLOBAL index=\"2\"/></PPRPROGRAM>")
            << 0 << QStringList{"E"} << 6;
        // The error is reported, yet A stays and the number comes from its id: 1 + 1 = 2.
        QTest::newRow("global without index")
            << ("<PPRPROGRAM>" + first + "<GLOBAL/></PPRPROGRAM>") << int(M::MissingNumber) << QStringList{"A"} << 2;
    }

    void brokenFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, result);
        QFETCH(QStringList, names);
        QFETCH(int, nextId);
        const QString file = path("broken.xml");
        writeFile(file, text);
        M m;
        QCOMPARE(m.load(file.toUtf8().constData()), result);
        QStringList read;
        for (const auto &e : m.programs())
            read << e.second->name;
        QCOMPARE(read, names);
        QCOMPARE(m.nextId(), nextId);
        // The same text must end the same way from memory as from a file. A fresh manager is
        // needed, because loadFromString adds to the schemes already held.
        M fromText;
        QCOMPARE(fromText.loadFromString(text.constData()), result);
    }

    void newSchemesAreNumberedAndRemovalWritesAtOnce()
    {
        const QString file = path("names.xml");
        M m;
        m.load(file.toUtf8().constData());
        const int a = m.addProgram(QStringLiteral("Outdoor"))->id;
        DecoderProgram *b = m.addProgram(QStringLiteral("Outdoor"));
        DecoderProgram *c = m.addProgram(QStringLiteral("Outdoor"));
        QCOMPARE(b->name, QStringLiteral("Outdoor 1"));
        QCOMPARE(c->name, QStringLiteral("Outdoor 2"));
        QCOMPARE(QList<int>({b->id, c->id}), QList<int>({a + 1, a + 2}));
        // addProgram changes the list in memory only; the file first appears with the successful
        // removal below, without a call to save().
        QVERIFY(!QFile::exists(file)); // nothing written yet
        QVERIFY(!m.removeProgram(99));
        QVERIFY(m.removeProgram(b->id));
        M back;
        QCOMPARE(back.load(file.toUtf8().constData()), 0);
        // The remaining schemes keep their names: "Outdoor 2" does not move up into the freed
        // "Outdoor 1".
        QVERIFY(back.findByName(QStringLiteral("Outdoor")) && back.findByName(QStringLiteral("Outdoor 2")));
        QVERIFY(!back.findByName(QStringLiteral("Outdoor 1")));
    }

    void stringOperations()
    {
        M m;
        QCOMPARE(m.loadFromString(nullptr), int(M::InvalidParam));
        QCOMPARE(QByteArray(m.lastError()), QByteArray("Invalid Param"));
        QCOMPARE(m.loadFromString("<PPRPROGRAM><PROGRAM id=\"4\" name=\"D\" used=\"0\"/></PPRPROGRAM>"), 0);
        QCOMPARE(m.loadFromString("<PPRPROGRAM><PROGRAM id=\"4\" name=\"D2\" used=\"0\"/></PPRPROGRAM>"), 0);
        QCOMPARE(m.findById(4)->name, QStringLiteral("D2")); // merged: the same id replaces
        // Too short for any document: the opening and closing root tags alone take 12 + 13 = 25
        // characters.
        char small[16];
        int length = 0;
        QCOMPARE(m.saveToString(small, sizeof small, &length), int(M::FileError));
        QCOMPARE(QByteArray(m.lastError()), QByteArray("Document to String Failed"));
        std::vector<char> big(4096);
        QCOMPARE(m.saveToString(big.data(), int(big.size()), &length), 0);
        // The length leaves out the terminating zero. The vector starts zero-filled, so strlen
        // finds an end in any case.
        QCOMPARE(length, int(strlen(big.data())));
        QVERIFY(QByteArray(big.data()).contains("name=\"D2\""));
        M empty;
        QCOMPARE(empty.save(), int(M::InvalidParam)); // no path loaded
    }
};

QTEST_GUILESS_MAIN(tst_decoderschemes)
#include "tst_decoderschemes.moc"
