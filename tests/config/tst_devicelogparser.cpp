#include <QtTest>

#include "CDeviceLogParser.h"

// How entries of a device's log become groups, indexes, names and info texts.
class tst_devicelogparser : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<uint>("group");
        QTest::addColumn<uint>("index");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("info");

        QTest::newRow("shutdown abnormal") << QByteArray("ShutDown") << QByteArray("x[2] Abnormal") << 1u << 0u
                                           << QByteArray() << QByteArray("Abnormal");
        QTest::newRow("shutdown bracket")
            << QByteArray("ShutDown") << QByteArray("power[1]") << 1u << 0u << QByteArray() << QByteArray("power");
        QTest::newRow("shutdown comma") << QByteArray("ShutDown") << QByteArray("a,b") << 1u << 0u << QByteArray("a")
                                        << QByteArray("b");
        QTest::newRow("modify time") << QByteArray("ModifyTime") << QByteArray("zz") << 1u << 2u << QByteArray()
                                     << QByteArray("TimeChanged");
        QTest::newRow("update") << QByteArray("Update") << QByteArray("zz") << 1u << 8u << QByteArray()
                                << QByteArray("UpdateFailed");
        QTest::newRow("nat server") << QByteArray("NatServer") << QByteArray("Update host ip now") << 1u << 10u
                                    << QByteArray("&Update host ip") << QByteArray();
        QTest::newRow("save config colon") << QByteArray("SaveConfig") << QByteArray("Net:eth0") << 2u << 0u
                                           << QByteArray("Net") << QByteArray(":eth0");
        QTest::newRow("set driver type") << QByteArray("SetDriverType") << QByteArray("rw,disk1") << 3u << 0u
                                         << QByteArray("disk1") << QByteArray("rw");
        QTest::newRow("disk over") << QByteArray("DiskOver") << QByteArray("x") << 3u << 2u << QByteArray()
                                   << QByteArray("DiskOver");
        QTest::newRow("event stop motion")
            << QByteArray("EventStop") << QByteArray("MotionDetect,2") << 4u << 15u << QByteArray() << QByteArray(",2");
        QTest::newRow("event start net abort")
            << QByteArray("EventStart") << QByteArray("NetAbort ch1") << 4u << 9u << QByteArray() << QByteArray();
        QTest::newRow("record timing") << QByteArray("Record") << QByteArray("Timing,ch2") << 5u << 1u << QByteArray()
                                       << QByteArray("ch2");
        QTest::newRow("logout") << QByteArray("LogOut") << QByteArray("admin,web") << 6u << 1u << QByteArray("admin")
                                << QByteArray("LogOut");
        QTest::newRow("login locked") << QByteArray("LogIn") << QByteArray("admin,205") << 6u << 0u
                                      << QByteArray("admin") << QByteArray("UserLocked");
        QTest::newRow("login plain") << QByteArray("LogIn") << QByteArray("admin,web") << 6u << 0u
                                     << QByteArray("admin") << QByteArray("web");
        QTest::newRow("file access error") << QByteArray("FileAccessError") << QByteArray("W:1") << 7u << 0u
                                           << QByteArray() << QByteArray("IWriteFileFailed");
        QTest::newRow("file search alarm") << QByteArray("FileSearch") << QByteArray("2024-1-2 3:4:5, 6, A") << 7u << 1u
                                           << QByteArray() << QByteArray("SearchAlarm");
        QTest::newRow("file search six values") << QByteArray("FileSearch") << QByteArray("2024-1-2 3:4:5,x") << 7u
                                                << 1u << QByteArray("2024-1-2 3:4:5") << QByteArray("x");
        QTest::newRow("file access playback") << QByteArray("FileAccess") << QByteArray("PlayBack,ch1") << 7u << 2u
                                              << QByteArray("PlayBack") << QByteArray("ch1");
        QTest::newRow("case differs") << QByteArray("logout") << QByteArray("a,b") << 8u << 0u << QByteArray("a")
                                      << QByteArray("b");
        QTest::newRow("unknown no comma")
            << QByteArray("Other") << QByteArray("text") << 8u << 0u << QByteArray() << QByteArray("text");
    }

    void parse()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, data);
        Zabrel_LogInfo record;
        std::memset(&record, 0x5a, sizeof record);
        CDeviceLogParser::parse(type.constData(), data.constData(), record);
        QTEST(record.SubLogType, "group");
        QTEST(record.Status, "index");
        QTEST(QByteArray(record.DeviceName), "name");
        QTEST(QByteArray(record.Info), "info");
        QCOMPARE(record.Year, 0x5a5a5a5au); // other fields are left to the caller
    }

    // Texts longer than their fields are cut and stay terminated.
    void longTextsAreCut()
    {
        const QByteArray name(300, 'n');
        const QByteArray data = name + "," + QByteArray(400, 'i');
        Zabrel_LogInfo record{};
        CDeviceLogParser::parse("Other", data.constData(), record);
        QCOMPARE(QByteArray(record.DeviceName).size(), 63);
        QCOMPARE(QByteArray(record.Info).size(), 255);
    }
};

QTEST_APPLESS_MAIN(tst_devicelogparser)
#include "tst_devicelogparser.moc"
