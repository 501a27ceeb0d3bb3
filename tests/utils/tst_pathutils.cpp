/*
 * Checks the path and text helpers: making a folder with all its levels, taking the drive letter
 * from a path, joining strings, copying UTF-8 into a bounded buffer and emptying a semaphore. The
 * folder tests work in temporary directories that are removed with their objects. Beyond the
 * results, the tests look at the disk and at the bytes behind the buffer, since a return value
 * alone would not show a stray write.
 */
#include <QtTest>

#include <cstring>

#include "PathUtils.h"

class tst_pathutils : public QObject
{
    Q_OBJECT
private slots:
    void makePathMakesEveryLevel_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("backslashes") << QStringLiteral("rec\\2026\\cam 1\\ch0");
        QTest::newRow("slashes with trailing") << QStringLiteral("rec/2026/cam/");
        QTest::newRow("mixed") << QStringLiteral("a\\b/c\\d");
        QTest::newRow("utf-8") << QString::fromUtf8("录像/通道一");
    }
    void makePathMakesEveryLevel()
    {
        QFETCH(QString, relative);
        QTemporaryDir dir;
        const QString full = dir.path() + "/" + relative;
        QVERIFY(makePath(full));
        QString expected = full;
        // makePath has to take backslashes as separators too; where a backslash is an ordinary
        // character in names, a single folder called "a\b" would fail the check below.
        expected.replace('\\', '/');
        QVERIFY(QFileInfo(expected).isDir());
        // Again on the existing path: true, and nothing else appears.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY(makePath(full.toUtf8().constData()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    void makePathRefuses()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("plain"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!makePath(dir.filePath("plain/below")));
        QVERIFY(!makePath(static_cast<const char *>(nullptr)));

        // Levels of 99 bytes and a slash, up to exactly the bound and one byte beyond it.
        auto pathOf = [&dir](char letter, int bytes) {
            QByteArray path = dir.path().toUtf8();
            // Each pass adds a slash and at most 99 letters, so 150 missing bytes become 100 and
            // then 50. Short levels keep below the usual limit of 255 bytes for one name, and the
            // total comes out exact.
            while (path.size() < bytes)
                path += '/' + QByteArray(qMin(99, bytes - int(path.size()) - 1), letter);
            return path;
        };
        const QByteArray longest = pathOf('x', int(kMakePathMaxBytes));
        QCOMPARE(longest.size(), qsizetype(kMakePathMaxBytes));
        QVERIFY(makePath(longest.constData()));
        QVERIFY(QFileInfo(QString::fromUtf8(longest)).isDir());
        // Another letter gives a first level that the call before did not make: its absence shows
        // that the length is checked before a folder is created.
        const QByteArray tooLong = pathOf('y', int(kMakePathMaxBytes) + 1);
        QVERIFY(!makePath(tooLong.constData()));
        QVERIFY(!QFileInfo::exists(dir.filePath(QString(99, 'y'))));
    }

    void cutAtMarkerAndAppendPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("drive");
        QTest::newRow("drive D") << QStringLiteral("D:\\record\\a.h264") << QStringLiteral("D");
        QTest::newRow("no colon") << QStringLiteral("/media/rec/a.h264") << QString();
        QTest::newRow("first colon") << QStringLiteral("E:/x:y") << QStringLiteral("E");
        QTest::newRow("empty") << QString() << QString();
    }
    void cutAtMarkerAndAppendPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, drive);
        QCOMPARE(cutAtMarker(path), drive);
        // The strings are joined as they are, with no separator: "a.h264" at the end of a path
        // becomes "a.h264b".
        QCOMPARE(appendPath(path, QStringLiteral("b")), path + QStringLiteral("b"));
    }

    void utf8ToLocal_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("outSize");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("ascii") << QByteArray("channel 01") << 64 << QByteArray("channel 01");
        QTest::newRow("cjk") << QString::fromUtf8("通道").toUtf8() << 64 << QString::fromUtf8("通道").toUtf8();
        // The literal is split because a hex escape takes in all hex digits after it: "\x80b"
        // would be read as one number.
        QTest::newRow("stray bytes skipped") << QByteArray("a\x80"
                                                           "b\xFE\xFF"
                                                           "c")
                                             << 64 << QByteArray("abc");
        QTest::newRow("overlong refused") << QByteArray("x\xC0\xAFy") << 64 << QByteArray("xy");
        QTest::newRow("truncated sequence") << QByteArray("ab\xE9\x80") << 64 << QByteArray("ab");
        // Seven bytes leave six for text. "ab" and the first character take 5 and the second needs
        // 3 more, so it is left out whole instead of being split.
        QTest::newRow("cut on boundary") << QString::fromUtf8("ab通道").toUtf8() << 7
                                         << QString::fromUtf8("ab通").toUtf8();
        QTest::newRow("ascii bounded") << QByteArray("abcdef") << 4 << QByteArray("abc");
        QTest::newRow("one byte buffer") << QByteArray("abc") << 1 << QByteArray();
    }
    void utf8ToLocal()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, outSize);
        QFETCH(QByteArray, expected);
        QByteArray buffer(outSize + 8, '#'); // guard bytes behind the buffer
        // The leading :: reaches the tested function, which this method of the same name hides.
        // Its result counts the bytes without the NUL.
        const size_t written = ::utf8ToLocal(input.constData(), buffer.data(), size_t(outSize));
        QCOMPARE(int(written), expected.size());
        QCOMPARE(QByteArray(buffer.constData()), expected);
        QCOMPARE(buffer.mid(outSize), QByteArray(8, '#'));
    }

    void drainSemaphoreTakesWhatIsThere()
    {
        QSemaphore semaphore(5);
        drainSemaphore(semaphore);
        QCOMPARE(semaphore.available(), 0);
        drainSemaphore(semaphore); // nothing there: returns at once
        QCOMPARE(semaphore.available(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_pathutils)
#include "tst_pathutils.moc"
