/*
 * Checks how the program folder is found and how names and paths are kept within a folder.
 * safePathComponent turns a name into a single path component, and isPathInside judges a path with
 * links and ".." followed; the test of hostile names passes its results on to isPathInside. The
 * first test needs LUNVIK_HOME to be set before the start and puts it back for the tests after it,
 * because the environment belongs to the whole process.
 */
#include <QtTest>

#include "ProgramFolder.h"

class tst_programfolder : public QObject
{
    Q_OBJECT
private slots:
    void programFolderFollowsLunvikHome()
    {
        const QByteArray home = qgetenv("LUNVIK_HOME");
        QVERIFY(!home.isEmpty());
        QCOMPARE(programFolder(), QDir::cleanPath(QString::fromLocal8Bit(home)));
        qunsetenv("LUNVIK_HOME");
        QCOMPARE(programFolder(), QCoreApplication::applicationDirPath());
        qputenv("LUNVIK_HOME", home);
    }

    void safePathComponentOfHostileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QStringLiteral("Front door") << QStringLiteral("Front door");
        QTest::newRow("utf-8 kept") << QString::fromUtf8("前门") << QString::fromUtf8("前门");
        QTest::newRow("dot") << QStringLiteral(".") << QStringLiteral("_");
        QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("_");
        // Each slash becomes "_", giving ".._.._etc_passwd", and the leading dots are dropped; the
        // inner ".." stays, as it is no component of its own.
        QTest::newRow("traversal") << QStringLiteral("../../etc/passwd") << QStringLiteral("_.._etc_passwd");
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << QStringLiteral("_etc_passwd");
        QTest::newRow("backslash traversal") << QStringLiteral("..\\..\\boot.ini") << QStringLiteral("_.._boot.ini");
        QTest::newRow("hidden") << QStringLiteral(".bashrc") << QStringLiteral("bashrc");
        QTest::newRow("nul") << QString::fromUtf16(u"a\0b", 3) << QStringLiteral("a_b");
        QTest::newRow("control") << QStringLiteral("a\nb\tc\x1b") << QStringLiteral("a_b_c_");
        QTest::newRow("empty") << QString() << QStringLiteral("_");
        QTest::newRow("blanks") << QStringLiteral("   ") << QStringLiteral("_");
    }
    void safePathComponentOfHostileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QString safe = safePathComponent(name);
        QCOMPARE(safe, expected);
        QTemporaryDir dir;
        QVERIFY(isPathInside(dir.path(), dir.path() + "/" + safe));
        QVERIFY(dir.path() + "/" + safe != QDir::cleanPath(dir.path() + "/" + safe + "/.."));
    }

    void safePathComponentCutsOnCharacterBoundary()
    {
        const QString name = QString(100, QChar(0x4E2D)); // 300 bytes of UTF-8
        const QString cut = safePathComponent(name, 200);
        // 200 / 3 leaves 66 whole characters, 198 bytes; a 67th would end at byte 201 and is
        // dropped whole.
        QCOMPARE(cut, QString(66, QChar(0x4E2D)));
        QVERIFY(cut.toUtf8().size() <= 200);
        QCOMPARE(safePathComponent(QString(300, 'a')).toUtf8().size(), 200);
    }

    void isPathInsideChecksTheJoinedPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("inside");
        QTest::newRow("child") << QStringLiteral("maps/a.png") << true;
        QTest::newRow("folder itself") << QStringLiteral(".") << true;
        QTest::newRow("parent") << QStringLiteral("..") << false;
        QTest::newRow("climbs out") << QStringLiteral("maps/../../x") << false;
        QTest::newRow("absolute outside") << QStringLiteral("/etc/passwd") << false;
        // The resolved path starts with the same letters as base, so comparing the texts without a
        // closing slash would accept it.
        QTest::newRow("sibling with same prefix") << QStringLiteral("../base-other/x") << false;
        QTest::newRow("through link out") << QStringLiteral("out/x") << false;
        QTest::newRow("through link in") << QStringLiteral("in/x") << true;
    }
    void isPathInsideChecksTheJoinedPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, inside);
        QTemporaryDir root;
        const QString base = root.filePath("base");
        QVERIFY(QDir().mkpath(base + "/maps"));
        QVERIFY(QDir().mkpath(root.filePath("base-other")));
        // The link out leads to the parent of base, so "out/x" looks inside by its text but is
        // not; in leads to a folder inside and has to be accepted. No x is created, so a path need
        // not exist to be judged.
        QVERIFY(QFile::link(root.path(), base + "/out"));
        QVERIFY(QFile::link(base + "/maps", base + "/in"));
        QCOMPARE(isPathInside(base, path), inside);
        // The absolute spelling must give the same answer; absoluteFilePath does not remove "..",
        // so the climbing rows still climb.
        QCOMPARE(isPathInside(base, QDir(base).absoluteFilePath(path)), inside);
    }
};

QTEST_GUILESS_MAIN(tst_programfolder)
#include "tst_programfolder.moc"
