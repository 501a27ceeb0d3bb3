#include <QtTest>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "CDataCenter.h"
#include "CDeviceBackupFile.h"
#include "DataTestKit.h"

namespace {
const QByteArray kColumns = "ID,GroupID,Name,Address,Port,CloudID,MAC,UserName,Password,AnalogChan,DigitalChan,"
                            "AlarmChan,DeviceType,LoginType,Vendor,AlarmInputChan";

QByteArray deviceLine(int id, const QByteArray &quotedName)
{
    return "insert into Devices(" + kColumns + ") values(" + QByteArray::number(id) + ",0," + quotedName +
           ",'127.0.0." + QByteArray::number(id) + "',34567,'','','admin','',1,0,0,2,0,0,0);";
}

QString backupFolder()
{
    const QString folder = programFolder() + QStringLiteral("/backup");
    QDir().mkpath(folder);
    return folder;
}

void writeBackup(const QByteArrayList &lines)
{
    QFile file(CDeviceBackupFile::fileName(backupFolder()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QByteArray &line : lines)
        file.write(line + '\n');
}

// Every row of the Devices table of a user, columns in table order.
QList<QVariantList> rowsOf(const QString &folder)
{
    QList<QVariantList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(folder + QStringLiteral("/devices.db"));
        if (db.open()) {
            QSqlQuery q(QStringLiteral("SELECT * FROM Devices ORDER BY ID"), db);
            while (q.next()) {
                QVariantList row;
                for (int c = 0; c < 16; ++c)
                    row.append(q.value(c));
                rows.append(row);
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return rows;
}
} // namespace

class tst_devicebackup : public QObject
{
    Q_OBJECT
    EventRecorder events;

private slots:
    void init()
    {
        wipeLibrary();
        events.clear();
        startLibrary(events);
        QVERIFY(Zabrel_Client_AddUser("other", "pw", 65535) > 0);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
    }
    void cleanupTestCase() { wipeLibrary(); }

    void parseLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<QVariantList>("values");
        QTest::newRow("numbers and texts") << QByteArray("insert into Devices(ID,Name,Port) values(3,'Gate',-1);") << true
                                           << QVariantList{3, QStringLiteral("Gate"), -1};
        QTest::newRow("doubled quote") << QByteArray("insert into Devices(ID,Name) values(4,'Bob''s door');") << true
                                       << QVariantList{4, QStringLiteral("Bob's door")};
        QTest::newRow("null and bytes") << QByteArray("insert into Devices(ID,Name,MAC) values(5,null,E'00ff');") << true
                                        << QVariantList{5, QVariant(), QByteArray::fromHex("00ff")};
        QTest::newRow("sql inside a text") << QByteArray("insert into Devices(ID,Name) values(6,'x''); DROP TABLE Devices; --');")
                                           << true << QVariantList{6, QStringLiteral("x'); DROP TABLE Devices; --")};
        QTest::newRow("statement after the line") << QByteArray("insert into Devices(ID) values(7); DROP TABLE Devices;") << false
                                                  << QVariantList{};
        QTest::newRow("expression as value") << QByteArray("insert into Devices(ID) values((SELECT 1));") << false
                                             << QVariantList{};
        QTest::newRow("empty value") << QByteArray("insert into Devices(ID,Name) values(8,);") << false << QVariantList{};
        QTest::newRow("count mismatch") << QByteArray("insert into Devices(ID,Name) values(8);") << false << QVariantList{};
        QTest::newRow("unterminated text") << QByteArray("insert into Devices(ID,Name) values(8,'abc);") << false
                                           << QVariantList{};
        QTest::newRow("upper-case hex") << QByteArray("insert into Devices(ID,MAC) values(8,E'00FF');") << false
                                        << QVariantList{};
        QTest::newRow("not an insert") << QByteArray("delete from Devices;") << false << QVariantList{};
    }
    void parseLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, parses);
        QFETCH(QVariantList, values);
        const std::optional<BackupLine> parsed = CDeviceBackupFile::parseLine(line);
        QCOMPARE(parsed.has_value(), parses);
        if (!parsed)
            return;
        QCOMPARE(parsed->table, QStringLiteral("Devices"));
        QCOMPARE(parsed->values.size(), values.size());
        for (int i = 0; i < values.size(); ++i) {
            QCOMPARE(parsed->values.at(i).isNull(), values.at(i).isNull());
            QCOMPARE(parsed->values.at(i).toString(), values.at(i).toString());
        }
    }

    void exportWithoutDevicesWritesEmptyFile()
    {
        QCOMPARE(Zabrel_Client_ExportDevicesDB(backupFolder()), 0);
        QCOMPARE(QFileInfo(CDeviceBackupFile::fileName(backupFolder())).size(), 0);
        QCOMPARE(Zabrel_Client_ExportDevicesDB(programFolder() + QStringLiteral("/no/such/folder")), -1);
        QCOMPARE(Zabrel_Client_ImportDevicesDB(programFolder() + QStringLiteral("/no/such/folder")), -1);
    }

    void exportReimportsToTheSameRows()
    {
        QVERIFY(Zabrel_Client_AddDeviceByIP("127.0.0.10", 34567, "admin", "s3cret", 0, "Bob's gate", 0, 0, 0) > 0);
        QVERIFY(Zabrel_Client_AddDeviceByIP("127.0.0.11", 80, "ünï", "", 1, "Tür", 0, 4, 3) > 0);
        QVERIFY(Zabrel_Client_AddDeviceByUUID("SERIAL7", "u", QByteArray(40, 'k').constData(), 0, "cloud cam", 0) > 0);
        const QList<QVariantList> original = rowsOf(userFolder("admin"));
        QCOMPARE(original.size(), 3);
        QCOMPARE(Zabrel_Client_ExportDevicesDB(backupFolder()), 0);

        QFile file(CDeviceBackupFile::fileName(backupFolder()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArrayList lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 4); // three lines, each ended by a line feed
        QVERIFY(lines.at(0).startsWith("insert into Devices(" + kColumns + ") values(1,0,'Bob''s gate',"));
        QVERIFY(!lines.join().contains("s3cret")); // the password stays enciphered

        // Into the same database: every ID exists already.
        DeviceImportReport again;
        QCOMPARE(CDataCenter::instance()->importDevices(backupFolder(), &again), 0);
        QCOMPARE(again.imported, 0);
        QCOMPARE(again.failed, 3);

        // Into another user's empty database: the same rows, and the library lists them next start.
        QCOMPARE(loginAndWait(events, "other", "pw"), 1);
        DeviceImportReport report;
        QCOMPARE(CDataCenter::instance()->importDevices(backupFolder(), &report), 0);
        QCOMPARE(report.imported, 3);
        QCOMPARE(rowsOf(userFolder("other")), original);
        Zabrel_DeviceInfo d{};
        QCOMPARE(Zabrel_Client_GetFirstDevice(&d, 0), 0); // memory is not touched
        Zabrel_Client_UnInit();
        startLibrary(events);
        QCOMPARE(loginAndWait(events, "other", "pw"), 1);
        QCOMPARE(Zabrel_Client_GetDeviceInfo(3, &d), 1);
        QCOMPARE(QByteArray(d.Password), QByteArray(40, 'k'));
        QCOMPARE(Zabrel_Client_GetDeviceInfo(1, &d), 1);
        QCOMPARE(QByteArray(d.Name), QByteArray("Bob's gate"));
        QCOMPARE(QByteArray(d.Password), QByteArray("s3cret"));
    }

    void badLinesAreSkippedAndReported()
    {
        writeBackup({deviceLine(50, "'fifty'"),
                     "",
                     "this is not a statement",
                     "insert into Users(Name,Password,Type,Right) values('mallory','',0,65535);",
                     "insert into Devices(ID,Bogus) values(51,1);",
                     "insert into Devices(ID,ID) values(52,53);",
                     deviceLine(54, "'x''); DROP TABLE Devices; --'"),
                     deviceLine(55, "'y'") + " DROP TABLE Devices;",
                     deviceLine(56, "'fifty-six'")});
        DeviceImportReport report;
        QCOMPARE(CDataCenter::instance()->importDevices(backupFolder(), &report), 0);
        QCOMPARE(report.imported, 3);
        QCOMPARE(report.malformed, 5);
        const QList<QVariantList> rows = rowsOf(userFolder("admin"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).at(0).toInt(), 50);
        QCOMPARE(rows.at(1).at(2).toString(), QStringLiteral("x'); DROP TABLE Devices; --"));
        QCOMPARE(rows.at(2).at(0).toInt(), 56);
        QCOMPARE(Zabrel_Client_CheckUserExist("mallory"), 0);
    }
};

QTEST_GUILESS_MAIN(tst_devicebackup)
#include "tst_devicebackup.moc"
