// version.txt and the update query texts.

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "ProgramFolder.h"
#include "core/CAppVersionInfo.h"

class TestAppVersion : public QObject
{
    Q_OBJECT

private slots:
    void versionNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QByteArray>("query");
        // The query's first place is the first number less one (3 gives 2), the second is a fixed
        // 20, and the third and fourth numbers follow. The 5 and the 123 do not appear in it.
        QTest::newRow("V3.5.20.7.123") << "V3.5.20.7.123" << QList<int>{3, 5, 20, 7, 123} << QByteArray("2.20.20.7");
        // Too few parts give five zeros, not the parts that were there. The first place of the
        // query is then 0 - 1 = -1, so it has to be worked out as a signed number.
        QTest::newRow("four parts") << "1.2.3.4" << QList<int>{0, 0, 0, 0, 0} << QByteArray("-1.20.0.0");
        QTest::newRow("empty") << "" << QList<int>{0, 0, 0, 0, 0} << QByteArray("-1.20.0.0");
    }

    void versionNumbers()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, numbers);
        QFETCH(QByteArray, query);
        // Left uninitialised, so parseVersion must fill all five places even for an empty text.
        unsigned n[5];
        CAppVersionInfo::parseVersion(text, n);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(int(n[i]), numbers[i]);
        QCOMPARE(CAppVersionInfo::queryText(n), query);
    }

    void answerGivesNewestVersion()
    {
        const unsigned program[5] = {3, 5, 20, 7, 123};
        CAppVersionInfo::Block newest;
        // The answer's 4 comes out as 3, which is also the program's own first number, and the
        // other three parts pass through unchanged.
        CAppVersionInfo::readAnswer("4.20.1.9", program, &newest);
        QCOMPARE(newest.version, QStringLiteral("V3.20.1.9"));
        // The same block is used again, so the 1 and 9 of the previous answer must be overwritten
        // and not kept.
        CAppVersionInfo::readAnswer("4.20", program, &newest); // too short: missing parts are 0
        QCOMPARE(newest.version, QStringLiteral("V3.20.0.0"));
    }

    void versionFileAndNoUpdate()
    {
        QFile file(programFolder() + QStringLiteral("/version.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[info]\nappname=Lunvik\nversion=V1.2.3.4.5\nreleasedate=20260305\nupdatable=true\n"
                   "[ThessorInfo]\nappname=Thessor\nversion=V1.0.0.0.1\n");
        // Closing flushes the text to disk, which has to happen before the object below looks at
        // the file.
        file.close();
        CAppVersionInfo version(false);
        QVERIFY(version.fileExists());
        QCOMPARE(version.programInfo().appName, QStringLiteral("Lunvik"));
        QCOMPARE(int(version.programInfo().numbers[4]), 5);
        QCOMPARE(version.programInfo().releaseDate.date(), QDate(2026, 3, 5));
        QVERIFY(version.programInfo().updatable);
        QCOMPARE(version.thessorInfo().appName, QStringLiteral("Thessor"));
        QSignalSpy spy(&version, &CAppVersionInfo::brimvaled);
        QVERIFY(!version.startUpdate()); // nothing available: nothing started, no signal
        QCOMPARE(spy.size(), 0);
    }
};

QTEST_MAIN(TestAppVersion)
#include "tst_appversion.moc"
