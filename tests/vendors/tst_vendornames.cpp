/*
 * Drives the static helpers of CDHConnect without a connection. A record description is turned
 * into a file name and parsed back, with the second half judged by the fields that survive. Other
 * tests feed names that must be refused, and a table of PTZ commands with the vendor command and
 * parameters expected for each.
 */
#include <QtTest>

#include "CDHConnect.h"
#include "DahuaLayer.h"

// The record names and PTZ commands of the protocol-3 connection.
class tst_vendornames : public QObject
{
    Q_OBJECT
private slots:
    void recordNameCarriesDayChannelAndTimes()
    {
        DahuaLayerRecordFile f{};
        f.channel = 2;
        f.begin = {2018, 5, 1, 10, 0, 0};
        f.end = {2018, 5, 1, 10, 30, 0};
        f.driveNo = 0x11;
        f.startCluster = 0xabcdef;
        f.recordFileType = 3;
        f.important = 1;
        f.hint = 0xfe;
        char name[108];
        CDHConnect::recordFileName(f, name, sizeof name);
        // The channel is padded to three digits, while the bracketed numbers are unpadded; drive,
        // cluster and hint are hexadecimal, so 0x11 is written as 11 and 0xfe as fe.
        QCOMPARE(QByteArray(name), QByteArray("/idea0/2018-05-01/002/10.00.00-10.30.00[11 abcdef][3 1][fe].h264"));

        DahuaLayerRecordFile back{};
        QVERIFY(CDHConnect::parseRecordFileName(name, &back));
        QCOMPARE(back.channel, 2u);
        QCOMPARE(back.startCluster, 0xabcdefu);
        QCOMPARE(int(back.hint), 0xfe);
        // Compared as raw bytes, so the whole end time has to survive the round trip, not just the
        // fields picked out above.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&back.end), sizeof back.end),
                 QByteArray(reinterpret_cast<const char *>(&f.end), sizeof f.end));
    }

    // The name holds one date, which serves both times. From 23.50.00-00.10.00 the end becomes
    // 00:10 on 1 May, earlier than the begin, so callers can't rely on begin being before end.
    void endAfterMidnightIsAskedOnTheBeginDay()
    {
        DahuaLayerRecordFile f{};
        QVERIFY(CDHConnect::parseRecordFileName("/idea0/2018-05-01/000/23.50.00-00.10.00[0 0][0 0][0].h264", &f));
        QCOMPARE(f.end.year, 2018);
        QCOMPARE(f.end.month, 5);
        QCOMPARE(f.end.day, 1);
        QCOMPARE(f.end.hour, 0);
        QCOMPARE(f.end.minute, 10);
    }

    void otherNamesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("maker's name") << QByteArray("ch01_20180501100000.h264");
        // The first bracket is complete here, but the two groups after it and the extension are
        // absent; a matching start is not enough.
        QTest::newRow("cut short") << QByteArray("/idea0/2018-05-01/002/10.00.00-10.30.00[11 ab]");
    }
    void otherNamesAreRefused()
    {
        QFETCH(QByteArray, name);
        DahuaLayerRecordFile f{};
        QVERIFY(!CDHConnect::parseRecordFileName(name.constData(), &f));
        // The null name does not depend on the row, so it is simply repeated with each.
        QVERIFY(!CDHConnect::parseRecordFileName(nullptr, &f));
    }

    void ptzCommandsMapToTheLibrary_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QVector<int>>("params");
        QTest::addColumn<bool>("extended");
        // A = 5, B = 6, C = 7
        QTest::newRow("tilt up") << 0 << 0 << QVector<int>{0, 5, 0} << false;
        // A diagonal move takes A for both of its first two parameters.
        QTest::newRow("diagonal") << 5 << 34 << QVector<int>{5, 5, 0} << false;
        // Unlike the tilt, zoom takes its second parameter from B.
        QTest::newRow("zoom") << 9 << 4 << QVector<int>{0, 6, 0} << false;
        QTest::newRow("preset go") << 19 << 10 << QVector<int>{0, 5, 0} << true;
        QTest::newRow("tour add") << 26 << 36 << QVector<int>{5, 6, 7} << true;
        // Commands 28 and 29 share vendor command 13, so only the third parameter tells them
        // apart.
        QTest::newRow("cruise 28") << 28 << 13 << QVector<int>{5, 0, 76} << true;
        QTest::newRow("cruise 29") << 29 << 13 << QVector<int>{5, 0, 96} << true;
        // A command without a mapping keeps its own number, drops A, B and C, and counts as
        // extended.
        QTest::newRow("unlisted") << 22 << 22 << QVector<int>{0, 0, 0} << true;
    }
    void ptzCommandsMapToTheLibrary()
    {
        QFETCH(int, command);
        QFETCH(int, vendor);
        QFETCH(QVector<int>, params);
        QFETCH(bool, extended);
        PTZParam p;
        p.value1 = 5;
        p.value2 = 6;
        p.value3 = 7;
        const CDHConnect::VendorPtz v = CDHConnect::vendorPtz(command, p);
        QCOMPARE(v.command, vendor);
        QCOMPARE(QVector<int>({v.param1, v.param2, v.param3}), params);
        QCOMPARE(v.extended, extended);
    }
};

QTEST_GUILESS_MAIN(tst_vendornames)
#include "tst_vendornames.moc"
