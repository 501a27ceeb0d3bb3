#include <QtTest>

#include "CXmlBackUpManager.h"
#include "CXmlBackupPeriodTimeManager.h"
#include "XmlTestFiles.h"

class tst_backupplanfiles : public QObject
{
    Q_OBJECT
    XmlTestFiles files;

private slots:
    void constructedValues()
    {
        CXmlBackUpManager plan;
        QCOMPARE(plan.PacketTime(), 15);
        QCOMPARE(plan.Cover(), false);
        QCOMPARE(plan.Linkpackettime(), 1);
        QCOMPARE(plan.Reservetime(), 5);
        QCOMPARE(QByteArray(plan.Name()), QByteArray());
    }

    void backupFileIsReadInOrder()
    {
        const QByteArray xml =
            R"(<BackupManager><Maininfo PacketTime="30" Cover="2" Reservetime="7" Linkpackettime="3" Name="Night">)"
            R"(<Disk Diskid="2"/><Disk/><Disk Diskid="-1"/></Maininfo><Disk Diskid="99"/>)"
            R"(<ChannelS><Channel DevID="4" ChannelNo="1" channeltype="0" Name="Gate"/>)"
            R"(<Channel Name="bare"/></ChannelS></BackupManager>)";
        CXmlBackUpManager plan;
        QCOMPARE(plan.loadFile(files.write("backup.xml", xml)), 0);
        QCOMPARE(plan.PacketTime(), 30);
        QCOMPARE(plan.Cover(), true);
        QCOMPARE(plan.Reservetime(), 7);
        QCOMPARE(plan.Linkpackettime(), 3);
        QCOMPARE(QByteArray(plan.Name()), QByteArray("Night"));
        // Disks only from Maininfo, a missing number 0.
        QCOMPARE(plan.disks().size(), size_t(3));
        QCOMPARE(plan.disks()[0].Diskid, 2);
        QCOMPARE(plan.disks()[1].Diskid, 0);
        QCOMPARE(plan.disks()[2].Diskid, -1);
        QCOMPARE(plan.channels().size(), size_t(2));
        QCOMPARE(plan.channels()[0].DevID, 4);
        QCOMPARE(plan.channels()[0].ChannelNo, 1);
        QCOMPARE(QByteArray(plan.channels()[0].Name), QByteArray("Gate"));
        QCOMPARE(plan.channels()[1].DevID, 0);

        // Maininfo with only a name: every number becomes 0; a reload replaces the lists.
        QCOMPARE(plan.loadFile(files.write("backup2.xml", R"(<BackupManager><Maininfo Name="Day"/></BackupManager>)")),
                 0);
        QCOMPARE(plan.PacketTime(), 0);
        QCOMPARE(plan.Cover(), false);
        QCOMPARE(plan.Reservetime(), 0);
        QCOMPARE(plan.Linkpackettime(), 0);
        QCOMPARE(QByteArray(plan.Name()), QByteArray("Day"));
        QVERIFY(plan.disks().empty());
        QVERIFY(plan.channels().empty());

        // Without Maininfo the settings of the last load stay; reset gives the constructed ones.
        QCOMPARE(plan.loadFile(files.write("backup3.xml",
                                           R"(<BackupManager><Maininfo PacketTime="9"/></BackupManager>)")),
                 0);
        QCOMPARE(plan.loadFile(files.write("backup4.xml", "<BackupManager/>")), 0);
        QCOMPARE(plan.PacketTime(), 9);
        QCOMPARE(QByteArray(plan.Name()), QByteArray("Day"));
        plan.reset();
        QCOMPARE(plan.PacketTime(), 15);
        QCOMPARE(QByteArray(plan.Name()), QByteArray());
    }

    void backupResultCodes_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no such file
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("channels");
        QTest::newRow("no file") << QByteArray() << -102 << 0;
        QTest::newRow("not well-formed") << QByteArray("<BackupManager><ChannelS></BackupManager>") << -102 << 0;
        QTest::newRow("nested too deep") << XmlTestFiles::nested("<BackupManager>", 20000, "</BackupManager>") << -102
                                         << 0;
        QTest::newRow("other root") << QByteArray("<Backup/>") << -201 << 0;
        QTest::newRow("second channel without name") << QByteArray(
            R"(<BackupManager><ChannelS><Channel Name="a"/><Channel DevID="2"/><Channel Name="c"/></ChannelS></BackupManager>)")
                                                     << -202 << 1;
        QTest::newRow("non-UTF-8 and huge numbers") << QByteArray(
            "<BackupManager><ChannelS><Channel DevID=\"99999999999\" Name=\"\xff\xfe\"/></ChannelS></BackupManager>")
                                                    << 0 << 1;
    }
    void backupResultCodes()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        QFETCH(int, channels);
        CXmlBackUpManager plan;
        QCOMPARE(
            plan.loadFile(files.write(
                "first.xml",
                R"(<BackupManager><Maininfo><Disk/></Maininfo><ChannelS><Channel Name="x"/></ChannelS></BackupManager>)")),
            0);
        const QByteArray path = content.isEmpty() ? files.path("missing.xml") : files.write("case.xml", content);
        QCOMPARE(plan.loadFile(path.constData()), result);
        QCOMPARE(int(plan.channels().size()), channels);
        QVERIFY(plan.disks().empty()); // emptied whatever the result
    }

    void noPath()
    {
        CXmlBackUpManager plan;
        CXmlBackupPeriodTimeManager periods;
        QCOMPARE(plan.loadFile(nullptr), -101);
        QCOMPARE(plan.loadFile(""), -101);
        QCOMPARE(periods.loadFile(nullptr), -101);
        QCOMPARE(periods.loadFile(files.makeFolder("a-folder.xml")), -102);
    }

    void longNamesAreCutOnACharacterBoundary_data()
    {
        QTest::addColumn<bool>("channel");
        QTest::addColumn<int>("room");
        QTest::newRow("plan name") << false << 255;
        QTest::newRow("channel name") << true << 35;
    }
    void longNamesAreCutOnACharacterBoundary()
    {
        QFETCH(bool, channel);
        QFETCH(int, room);
        const QByteArray name = QByteArray("\xe4\xb8\xad").repeated(150); // 450 bytes of three-byte characters
        const QByteArray xml = channel ? "<BackupManager><ChannelS><Channel Name=\"" + name
                                             + "\"/></ChannelS></BackupManager>"
                                       : "<BackupManager><Maininfo Name=\"" + name + "\"/></BackupManager>";
        CXmlBackUpManager plan;
        QCOMPARE(plan.loadFile(files.write("names.xml", xml)), 0);
        const QByteArray stored(channel ? plan.channels().at(0).Name : plan.Name());
        QCOMPARE(stored.size(), room / 3 * 3);
        QVERIFY(name.startsWith(stored));
    }

    void periodFileNumbersPeriodsPerWeek()
    {
        const QByteArray xml =
            R"(<BackupManager><Weeks><Week WeekNo="1"><Period Status="1" StartTime="0" EndTime="3600"/>)"
            R"(<Period/><Other/><Period StartTime=" 7x"/></Week><Week><Period EndTime="-5"/></Week>)"
            R"(</Weeks><Weeks><Week WeekNo="9"/></Weeks></BackupManager>)";
        CXmlBackupPeriodTimeManager periods;
        QCOMPARE(periods.loadFile(files.write("backupPeriod.xml", xml)), 0);
        const std::vector<CXmlBackupWeek> &weeks = periods.weeks();
        QCOMPARE(weeks.size(), size_t(2)); // only the first "Weeks"
        QCOMPARE(weeks[0].WeekNo, 1);
        QCOMPARE(weeks[0].periods.size(), size_t(3));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(weeks[0].periods[size_t(i)].index, i);
        QCOMPARE(weeks[0].periods[0].Status, 1);
        QCOMPARE(weeks[0].periods[0].EndTime, 3600);
        QCOMPARE(weeks[0].periods[1].Status, 0);
        QCOMPARE(weeks[0].periods[1].StartTime, 0);
        QCOMPARE(weeks[0].periods[1].EndTime, 0);
        QCOMPARE(weeks[0].periods[2].StartTime, 7);
        QCOMPARE(weeks[1].WeekNo, 0);
        QCOMPARE(weeks[1].periods[0].index, 0);
        QCOMPARE(weeks[1].periods[0].EndTime, -5);
    }

    void periodResultCodes_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("result");
        QTest::newRow("no file") << QByteArray() << -102;
        QTest::newRow("not well-formed") << QByteArray("<BackupManager><Weeks>") << -102;
        QTest::newRow("nested too deep") << XmlTestFiles::nested("<BackupManager><Weeks><Week>", 20000,
                                                                 "</Week></Weeks></BackupManager>")
                                         << -102;
        QTest::newRow("other root") << QByteArray("<Weeks><Week/></Weeks>") << -201;
        QTest::newRow("no weeks") << QByteArray("<BackupManager/>") << 0;
    }
    void periodResultCodes()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        CXmlBackupPeriodTimeManager periods;
        QCOMPARE(periods.loadFile(files.write("first.xml", "<BackupManager><Weeks><Week/></Weeks></BackupManager>")),
                 0);
        QCOMPARE(periods.weeks().size(), size_t(1));
        const QByteArray path = content.isEmpty() ? files.path("missing.xml") : files.write("case.xml", content);
        QCOMPARE(periods.loadFile(path.constData()), result);
        QVERIFY(periods.weeks().empty()); // emptied whatever the result
    }
};

QTEST_GUILESS_MAIN(tst_backupplanfiles)
#include "tst_backupplanfiles.moc"
