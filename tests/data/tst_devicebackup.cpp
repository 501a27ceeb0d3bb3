/*
 * Exercises the backup and restore of a user's device list, from parsing a single line to whole
 * round trips between two users. A test builds its input either by adding devices through the
 * client calls and exporting them, or by writing hand-made insert lines to the backup file. It
 * then imports that file through CDataCenter and checks the outcome from up to three sides: the
 * counters of the report, the raw rows of the SQLite file, and the records the client calls
 * return. Import and row checks depend on which user is logged in, so the order of log-ins within
 * a test matters.
 */
#include <QtTest>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "CDataCenter.h"
#include "CDeviceBackupFile.h"
#include "DataTestKit.h"
#include "FakeDeviceLoginService.h"

namespace {
// The order is shared: the defaults of lineWith follow it, and tests use a column's index here to
// find its value in a row of rowsOf, so it must also match the table's own order. The names are
// split at bare commas, so a space after a comma would become part of a name.
const QByteArray kColumns = "ID,GroupID,Name,Address,Port,CloudID,MAC,UserName,Password,AnalogChan,DigitalChan,"
                            "AlarmChan,DeviceType,LoginType,Vendor,AlarmInputChan";

QByteArray deviceLine(int id, const QByteArray &quotedName)
{
    return "insert into Devices(" + kColumns + ") values(" + QByteArray::number(id) + ",0," + quotedName + ",'127.0.0."
           + QByteArray::number(id) + "',34567,'','','admin','',1,0,0,2,0,0,0);";
}

// A device line of a name and address of its own and some values replaced (by column).
QByteArray lineWith(int id, const QHash<QByteArray, QByteArray> &values)
{
    const QByteArrayList columns = kColumns.split(',');
    const QByteArray address = "'127.0." + QByteArray::number(id / 250) + '.' + QByteArray::number(id % 250 + 1) + "'";
    // One literal per name in kColumns, in the same order; texts carry their own quotes. A column
    // added there needs its default here, or at(i) runs past the end.
    const QByteArrayList defaults = {QByteArray::number(id),
                                     "0",
                                     "'dev" + QByteArray::number(id) + "'",
                                     address,
                                     "34567",
                                     "''",
                                     "''",
                                     "'admin'",
                                     "''",
                                     "1",
                                     "0",
                                     "0",
                                     "2",
                                     "0",
                                     "0",
                                     "0"};
    // Only names found in kColumns are looked up, so a misspelt key in the replacements is ignored
    // and the default stays in place.
    QByteArrayList out;
    for (int i = 0; i < columns.size(); ++i)
        out.append(values.value(columns.at(i), defaults.at(i)));
    return "insert into Devices(" + kColumns + ") values(" + out.join(',') + ");";
}

// The line of lineWith without one column and its value.
QByteArray lineWithout(int id, const QByteArray &column)
{
    // Works by cutting the finished line apart again, which is sound only because no default value
    // contains a comma. The 7 skips the text "values(" and the 2 drops the closing ");". The
    // column must be one of kColumns, since its index is used for both removals.
    const QByteArray line = lineWith(id, {});
    const qsizetype open = line.indexOf("values(") + 7;
    QByteArrayList columns = kColumns.split(',');
    QByteArrayList values = line.mid(open, line.size() - open - 2).split(',');
    const qsizetype at = columns.indexOf(column);
    columns.removeAt(at);
    values.removeAt(at);
    return "insert into Devices(" + columns.join(',') + ") values(" + values.join(',') + ");";
}

QString backupFolder()
{
    // Making the path is harmless when the folder exists, so tests can call this each time they
    // need the path.
    const QString folder = programFolder() + QStringLiteral("/backup");
    QDir().mkpath(folder);
    return folder;
}

void writeBackup(const QByteArrayList &lines)
{
    // Truncating drops whatever an earlier export or call left behind. The file is closed when it
    // goes out of scope, so its content is written out before the caller starts the import. A
    // failed open ends this helper only; the calling test carries on with the failure recorded.
    QFile file(CDeviceBackupFile::fileName(backupFolder()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QByteArray &line : lines)
        file.write(line + '\n');
}

// Every row of the Devices table of a user, columns in table order.
QList<QVariantList> rowsOf(const QString &folder)
{
    // Reads the SQLite file over a connection of its own, so the result shows what was really
    // stored and not what the library holds in memory. A file that cannot be opened or queried
    // gives an empty list, just as an empty table does.
    QList<QVariantList> rows;
    {
        // The inner block destroys the query and the database handle before removeDatabase runs;
        // Qt complains of a connection still in use otherwise. The name "peek" has to be free
        // again for the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(folder + QStringLiteral("/devices.db"));
        if (db.open()) {
            QSqlQuery q(QStringLiteral("SELECT * FROM Devices ORDER BY ID"), db);
            while (q.next()) {
                QVariantList row;
                // 16 is the number of names in kColumns; both have to change together.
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

// Qt Test pairs each test slot with the slot of the same name ending in _data and runs it once per
// row. The _data slot runs before init, so a row cannot hold an ID that the library hands out
// later; the texts "GROUP" and "FULL" mark such places and are replaced inside the test.
class tst_devicebackup : public QObject
{
    Q_OBJECT
    EventRecorder events;

private slots:
    // Runs before every test and every data row, so each starts with empty device lists and may
    // count on the first device getting ID 1. The user "other" is created here as the second,
    // empty target for imports, while admin is the one logged in when the test body begins.
    void init()
    {
        wipeLibrary();
        events.clear();
        startLibrary(events);
        QVERIFY(Zabrel_Client_AddUser("other", "pw", 65535) > 0);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
    }
    // init wipes only before a test, so the data of the last one would stay on disk without this.
    void cleanupTestCase() { wipeLibrary(); }

    void parseLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("parses");
        // Read only for lines that parse; refused lines carry an empty list.
        QTest::addColumn<QVariantList>("values");
        QTest::newRow("numbers and texts") << QByteArray("insert into Devices(ID,Name,Port) values(3,'Gate',-1);")
                                           << true << QVariantList{3, QStringLiteral("Gate"), -1};
        QTest::newRow("doubled quote") << QByteArray("insert into Devices(ID,Name) values(4,'Bob''s door');") << true
                                       << QVariantList{4, QStringLiteral("Bob's door")};
        // An unquoted null has to give a null value, not an empty text, and the E'...' form gives
        // raw bytes from hex digits, here the two bytes 00 and ff.
        QTest::newRow("null and bytes") << QByteArray("insert into Devices(ID,Name,MAC) values(5,null,E'00ff');")
                                        << true << QVariantList{5, QVariant(), QByteArray::fromHex("00ff")};
        // The doubled quote stands for one quote inside the text, so the ");" after it is still
        // data. The text ends only at the single quote before the final ");".
        QTest::newRow("sql inside a text")
            << QByteArray("insert into Devices(ID,Name) values(6,'x''); DROP TABLE Devices; --');") << true
            << QVariantList{6, QStringLiteral("x'); DROP TABLE Devices; --")};
        // Anything after the closing ");" makes the whole line invalid; the good first part is not
        // taken on its own.
        QTest::newRow("statement after the line")
            << QByteArray("insert into Devices(ID) values(7); DROP TABLE Devices;") << false << QVariantList{};
        QTest::newRow("expression as value")
            << QByteArray("insert into Devices(ID) values((SELECT 1));") << false << QVariantList{};
        QTest::newRow("empty value") << QByteArray("insert into Devices(ID,Name) values(8,);") << false
                                     << QVariantList{};
        QTest::newRow("count mismatch") << QByteArray("insert into Devices(ID,Name) values(8);") << false
                                        << QVariantList{};
        QTest::newRow("unterminated text")
            << QByteArray("insert into Devices(ID,Name) values(8,'abc);") << false << QVariantList{};
        // Differs from the accepted bytes row only in the case of the digits: the form is fixed to
        // lower case.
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
        // Comes before the early return, so a line that wrongly fails to parse is reported here
        // instead of slipping out below.
        QCOMPARE(parsed.has_value(), parses);
        if (!parsed)
            return;
        QCOMPARE(parsed->table, QStringLiteral("Devices"));
        QCOMPARE(parsed->values.size(), values.size());
        for (int i = 0; i < values.size(); ++i) {
            // Null is compared apart from the text because a null and an empty text both turn into
            // an empty string. Comparing as text lets the expected int 3 match a parsed 3 of
            // another integer type.
            QCOMPARE(parsed->values.at(i).isNull(), values.at(i).isNull());
            QCOMPARE(parsed->values.at(i).toString(), values.at(i).toString());
        }
    }

    void exportWithoutDevicesWritesEmptyFile()
    {
        // An empty list is a success, not an error: the result is 0 and the file has no bytes. A
        // folder that does not exist gives -1 in both directions.
        QCOMPARE(Zabrel_Client_ExportDevicesDB(backupFolder()), 0);
        QCOMPARE(QFileInfo(CDeviceBackupFile::fileName(backupFolder())).size(), 0);
        QCOMPARE(Zabrel_Client_ExportDevicesDB(programFolder() + QStringLiteral("/no/such/folder")), -1);
        QCOMPARE(Zabrel_Client_ImportDevicesDB(programFolder() + QStringLiteral("/no/such/folder")), -1);
    }

    void exportReimportsToTheSameRows()
    {
        // The three devices cover what could be damaged on the way: a quote in a name, characters
        // outside ASCII in user and name, a device added by serial instead of address, and a
        // 40-character password.
        QVERIFY(Zabrel_Client_AddDeviceByIP("127.0.0.10", 34567, "admin", "s3cret", 0, "Bob's gate", 0, 0, 0) > 0);
        QVERIFY(Zabrel_Client_AddDeviceByIP("127.0.0.11", 80, "ünï", "", 1, "Tür", 0, 4, 3) > 0);
        QVERIFY(Zabrel_Client_AddDeviceByUUID("SERIAL7", "u", QByteArray(40, 'k').constData(), 0, "cloud cam", 0) > 0);
        // Taken before the log-in changes, as the reference for the rows of the other user.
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
        // These rows repeat stored IDs and names at once, and the test pins them to the failed
        // counter, not to refused.
        QCOMPARE(again.failed, 3);

        // Into another user's empty database: the same rows, and the library lists them next start.
        QCOMPARE(loginAndWait(events, "other", "pw"), 1);
        DeviceImportReport report;
        QCOMPARE(CDataCenter::instance()->importDevices(backupFolder(), &report), 0);
        QCOMPARE(report.imported, 3);
        // All 16 columns must match, the enciphered password included, so import has to copy that
        // text unchanged. The clear password read back below then shows that it can be deciphered
        // under a different user.
        QCOMPARE(rowsOf(userFolder("other")), original);
        // The list holds them at once, without a new log-in.
        Zabrel_DeviceInfo d{};
        QCOMPARE(Zabrel_Client_GetDeviceInfo(3, &d), 1);
        QCOMPARE(QByteArray(d.Name), QByteArray("cloud cam"));
        QCOMPARE(Zabrel_Client_GetDeviceInfo(1, &d), 1);
        QCOMPARE(QByteArray(d.Password), QByteArray("s3cret"));
        // Stopping and starting the library drops the list in memory, so the checks after the
        // log-in see what was loaded from the stored file.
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
        // Nine lines, of which 50, 54 and 56 are good. Good lines stand before, between and after
        // the bad ones, which shows that a bad line does not end the import or undo earlier rows.
        writeBackup({deviceLine(50, "'fifty'"), "", "this is not a statement",
                     "insert into Users(Name,Password,Type,Right) values('mallory','',0,65535);",
                     "insert into Devices(ID,Bogus) values(51,1);", "insert into Devices(ID,ID) values(52,53);",
                     deviceLine(54, "'x''); DROP TABLE Devices; --'"), deviceLine(55, "'y'") + " DROP TABLE Devices;",
                     deviceLine(56, "'fifty-six'")});
        DeviceImportReport report;
        QCOMPARE(CDataCenter::instance()->importDevices(backupFolder(), &report), 0);
        QCOMPARE(report.imported, 3);
        // The five are the plain sentence, the insert into Users, the unknown column, the repeated
        // column and the line with a second statement. With the 3 imported that makes 8 of 9: the
        // blank line is passed over without being counted.
        QCOMPARE(report.malformed, 5);
        const QList<QVariantList> rows = rowsOf(userFolder("admin"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).at(0).toInt(), 50);
        QCOMPARE(rows.at(1).at(2).toString(), QStringLiteral("x'); DROP TABLE Devices; --"));
        QCOMPARE(rows.at(2).at(0).toInt(), 56);
        // The line for Users is well formed, so only the check of the table name keeps it from
        // creating an account.
        QCOMPARE(Zabrel_Client_CheckUserExist("mallory"), 0);
    }

    // A row is stored only when a device added by hand with its values would be; a value the
    // record cannot hold whole is refused, never cut.
    void importAppliesTheRulesOfAddingByHand_data()
    {
        QTest::addColumn<QByteArray>("column");
        // A raw SQL literal as it would stand in the file, so texts include their quotes.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("stored");
        QTest::newRow("port 0") << QByteArray("Port") << QByteArray("0") << false;
        QTest::newRow("port 65536") << QByteArray("Port") << QByteArray("65536") << false;
        // 80 would be a valid port; the row is refused because the value is a text and not a
        // number.
        QTest::newRow("port as text") << QByteArray("Port") << QByteArray("'80'") << false;
        QTest::newRow("port 65535") << QByteArray("Port") << QByteArray("65535") << true;
        QTest::newRow("ID 0") << QByteArray("ID") << QByteArray("0") << false;
        QTest::newRow("negative ID") << QByteArray("ID") << QByteArray("-4") << false;
        // This is 2^32 + 1. Cut to 32 bits it would become 1, the ID of the other line in the
        // file, so the range has to be checked before any narrowing.
        QTest::newRow("ID beyond 32 bits") << QByteArray("ID") << QByteArray("4294967297") << false;
        QTest::newRow("missing group") << QByteArray("GroupID") << QByteArray("77") << false;
        QTest::newRow("stored group") << QByteArray("GroupID") << QByteArray("GROUP") << true;
        QTest::newRow("257 analog channels") << QByteArray("AnalogChan") << QByteArray("257") << false;
        QTest::newRow("256 analog channels") << QByteArray("AnalogChan") << QByteArray("256") << true;
        QTest::newRow("negative digital channels") << QByteArray("DigitalChan") << QByteArray("-1") << false;
        QTest::newRow("4096 alarm channels") << QByteArray("AlarmChan") << QByteArray("4096") << false;
        // The known vendors are not one unbroken range: 4 is refused although higher numbers such
        // as 5 are taken by the adds, so a simple upper bound would not do.
        QTest::newRow("unknown vendor 4") << QByteArray("Vendor") << QByteArray("4") << false;
        QTest::newRow("unknown vendor 99") << QByteArray("Vendor") << QByteArray("99") << false;
        QTest::newRow("vendor 1") << QByteArray("Vendor") << QByteArray("1") << true;
        QTest::newRow("address of 64 characters") << QByteArray("Address") << "'" + QByteArray(64, 'h') + "'" << false;
        QTest::newRow("address of 63 characters") << QByteArray("Address") << "'" + QByteArray(63, 'h') + "'" << true;
        // The limit counts UTF-8 bytes, not characters: 32 characters of two bytes each make 64,
        // one more than the 63 that fit.
        QTest::newRow("name of 64 bytes")
            << QByteArray("Name") << "'" + QString(32, QChar(0xE9)).toUtf8() + "'" << false;
        QTest::newRow("empty name") << QByteArray("Name") << QByteArray("''") << false;
        QTest::newRow("empty user") << QByteArray("UserName") << QByteArray("''") << false;
        QTest::newRow("unknown login type") << QByteArray("LoginType") << QByteArray("3") << false;
    }
    void importAppliesTheRulesOfAddingByHand()
    {
        QFETCH(QByteArray, column);
        QFETCH(QByteArray, value);
        QFETCH(bool, stored);
        QVERIFY(Zabrel_Client_AddGroup("yard") > 0);
        Zabrel_DeviceGroupInfo groups[8]{};
        // Passed in as the size of the array; the loop below then takes it as the number of
        // entries filled.
        int32_t count = 8;
        QVERIFY(Zabrel_Client_GetGroupList(groups, &count) > 0);
        QByteArray group;
        for (int i = 0; i < count; ++i)
            if (QByteArray(groups[i].Name) == "yard")
                group = QByteArray::number(groups[i].ID);
        // With no group found, the placeholder would be replaced by an empty value and the row
        // would fail for the wrong reason.
        QVERIFY(!group.isEmpty());
        if (value == "GROUP")
            value = group;
        // The first line holds only defaults and must be stored in each case, so a refusal is
        // shown to hit the changed line alone. For port 0 this gives 1 imported and 1 refused; for
        // port 65535 it gives 2 and 0.
        writeBackup({lineWith(1, {}), lineWith(2, {{column, value}})});
        DeviceImportReport report;
        QCOMPARE(CDataCenter::instance()->importDevices(backupFolder(), &report), 0);
        QCOMPARE(report.imported, stored ? 2 : 1);
        QCOMPARE(report.refused, stored ? 0 : 1);
        const QList<QVariantList> rows = rowsOf(userFolder("admin"));
        QCOMPARE(rows.size(), stored ? 2 : 1);
        Zabrel_DeviceInfo d{};
        QCOMPARE(Zabrel_Client_GetDeviceInfo(1, &d), 1);
        // Rows come ordered by ID, so the changed line with ID 2 is at index 1. Removing the
        // quotes turns the SQL literal into the text the table should hold.
        if (stored)
            QCOMPARE(rows.at(1).at(kColumns.split(',').indexOf(column)).toString(),
                     QString::fromUtf8(value).remove('\''));
    }

    // A line that lacks a column a device row cannot be without is refused with the column
    // named (never a failed insert without a reason); a count or kind it leaves out is stored
    // as the 0 the load reads and checked as such.
    void linesThatLackColumns_data()
    {
        QTest::addColumn<QByteArray>("column");
        // Three cases share this column: an invalid variant means refused, 0 means stored as 0,
        // and a variant that is valid but null means stored as null.
        QTest::addColumn<QVariant>("stored"); // the stored value, or invalid when refused
        for (const char *needed : {"GroupID", "Name", "Port", "UserName", "LoginType"})
            QTest::addRow("without %s", needed) << QByteArray(needed) << QVariant();
        // The default line has LoginType 0, which needs an address. With LoginType 2 an empty
        // address is accepted, as a row of importRefusesWhatAddingByHandRefuses_data shows.
        QTest::newRow("without an address, reached by address") << QByteArray("Address") << QVariant();
        for (const char *count : {"Vendor", "AnalogChan", "DigitalChan", "AlarmChan", "DeviceType", "AlarmInputChan"})
            QTest::addRow("without %s", count) << QByteArray(count) << QVariant(qlonglong(0));
        QTest::newRow("without a password") << QByteArray("Password") << QVariant(QMetaType(QMetaType::QString));
    }
    void linesThatLackColumns()
    {
        QFETCH(QByteArray, column);
        QFETCH(QVariant, stored);
        writeBackup({lineWithout(1, column)});
        DeviceImportReport report;
        QCOMPARE(CDataCenter::instance()->importDevices(backupFolder(), &report), 0);
        // Keeps the two outcomes apart: a missing column has to be caught before the insert is
        // tried, so it counts as refused and not as failed.
        QCOMPARE(report.failed, 0);
        QCOMPARE(report.refused, stored.isValid() ? 0 : 1);
        const QList<QVariantList> rows = rowsOf(userFolder("admin"));
        QCOMPARE(rows.size(), stored.isValid() ? 1 : 0);
        if (stored.isValid()) {
            const QVariant value = rows.at(0).at(kColumns.split(',').indexOf(column));
            // A null converts to the number 0, so without this check a stored null would pass
            // where a real 0 is expected.
            QCOMPARE(value.isNull(), stored.isNull());
            if (!stored.isNull())
                QCOMPARE(value.toLongLong(), stored.toLongLong());
        }
    }

    // The list holds 1,000 devices however they come: the import stops there, and then a
    // device added by hand is refused too. (Two groups: one holds at most 512.)
    void importKeepsTheDeviceLimit()
    {
        // Takes one of the 1,000 places and one of the 512 in group 0, which is why the numbers
        // below are 999 and 511.
        QVERIFY(Zabrel_Client_AddDeviceByIP("127.9.0.2", 34567, "admin", "", 0, "by hand", 0, 0, 0) > 0);
        const QByteArray second = QByteArray::number(Zabrel_Client_AddGroup("second"));
        QByteArrayList lines;
        // IDs 10 to 520 are 511 devices and fill group 0 up to 512 with the one added by hand. The
        // other 494, up to ID 1014, go to the second group and stay below its limit, so only the
        // limit of the whole list can stop the import.
        for (int id = 10; id < 10 + 1005; ++id)
            lines.append(lineWith(id, {{"Name", "'d" + QByteArray::number(id) + "'"},
                                       {"GroupID", id < 10 + 511 ? QByteArray("0") : second}}));
        writeBackup(lines);
        DeviceImportReport report;
        QCOMPARE(CDataCenter::instance()->importDevices(backupFolder(), &report), 0);
        QCOMPARE(report.imported, 999);
        QCOMPARE(report.overLimit, 6);
        QCOMPARE(rowsOf(userFolder("admin")).size(), 1000);
        Zabrel_DeviceInfo d{};
        // Lines are taken in file order: the 999 imported ones are IDs 10 to 1008, and 1009 to
        // 1014 are the six over the limit.
        QCOMPARE(Zabrel_Client_GetDeviceInfo(1008, &d), 1);
        QVERIFY(Zabrel_Client_GetDeviceInfo(1009, &d) < 1);
        QCOMPARE(Zabrel_Client_AddDeviceByIP("127.9.0.3", 34567, "admin", "", 0, "one more", 0, 0, 0), -100);
    }

    // Rows the stored devices refuse, as adding by hand refuses them: a name or an address
    // another device has (stored before, or an earlier row of the file), a group that holds
    // 512 devices; a text with a NUL inside. The caller learns how many were taken.
    void importRefusesWhatAddingByHandRefuses_data()
    {
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<int>("taken");
        const QByteArray full = "FULL"; // the group holding 512 devices
        QTest::newRow("name of a stored device") << QByteArrayList{lineWith(600, {{"Name", "'stored'"}})} << 0;
        QTest::newRow("address of a stored device") << QByteArrayList{lineWith(600, {{"Address", "'127.8.0.1'"}})} << 0;
        // The lines differ in ID and address, so the name is the only clash. The first is kept and
        // the second refused, hence 1.
        QTest::newRow("the same name twice in the file")
            << QByteArrayList{lineWith(600, {{"Name", "'twin'"}}), lineWith(601, {{"Name", "'twin'"}})} << 1;
        QTest::newRow("the same address twice in the file")
            << QByteArrayList{lineWith(600, {{"Address", "'10.0.0.9'"}}), lineWith(601, {{"Address", "'10.0.0.9'"}})}
            << 1;
        // The third of the four bytes is zero. Read as a C string the name would end after two
        // characters, so storing it would lose the rest without notice.
        QTest::newRow("a NUL inside the name") << QByteArrayList{lineWith(600, {{"Name", "E'61620063'"}})} << 0;
        QTest::newRow("a NUL inside the address") << QByteArrayList{lineWith(600, {{"Address", "E'31002e32'"}})} << 0;
        QTest::newRow("into a full group") << QByteArrayList{lineWith(600, {{"GroupID", full}})} << 0;
        // LoginType 2 does not need an address, so two empty ones must not count as the same
        // address.
        QTest::newRow("empty addresses are no duplicates")
            << QByteArrayList{lineWith(600, {{"Address", "''"}, {"LoginType", "2"}}),
                              lineWith(601, {{"Address", "''"}, {"LoginType", "2"}})}
            << 2;
    }
    void importRefusesWhatAddingByHandRefuses()
    {
        QFETCH(QByteArrayList, lines);
        QFETCH(int, taken);
        QVERIFY(Zabrel_Client_AddDeviceByIP("127.8.0.1", 34567, "admin", "", 0, "stored", 0, 0, 0) > 0);
        const int32_t full = Zabrel_Client_AddGroup("full");
        QVERIFY(full > 0);
        {
            // The full group's rows, straight into the file in one transaction.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
            db.setDatabaseName(userFolder("admin") + QStringLiteral("/devices.db"));
            QVERIFY(db.open());
            // One transaction makes SQLite commit once instead of after each of the 512 inserts,
            // which would be much slower.
            QVERIFY(db.transaction());
            QSqlQuery q(db);
            QVERIFY(q.prepare(QStringLiteral("INSERT INTO Devices (GroupID, Name, Address, Port, UserName, LoginType) "
                                             "VALUES (?, ?, ?, 34567, 'admin', 0)")));
            for (int i = 0; i < 512; ++i) {
                q.addBindValue(full);
                q.addBindValue(QStringLiteral("filler %1").arg(i));
                q.addBindValue(QStringLiteral("127.7.%1.%2").arg(i / 250).arg(i % 250 + 1));
                QVERIFY(q.exec());
            }
            QVERIFY(db.commit());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fill"));
        // The group's ID is known only now, so the placeholder is replaced in the finished lines.
        for (QByteArray &line : lines)
            line.replace("FULL", QByteArray::number(full));
        writeBackup(lines);
        const int before = rowsOf(userFolder("admin")).size();
        DeviceImportReport report;
        QCOMPARE(CDataCenter::instance()->importDevices(backupFolder(), &report), 0);
        QCOMPARE(report.imported, taken);
        // The reason for a refusal is left open here; the sum only demands that each line not
        // taken shows up in exactly one counter.
        QCOMPARE(report.malformed + report.failed + report.refused + report.overLimit, int(lines.size()) - taken);
        QCOMPARE(rowsOf(userFolder("admin")).size(), before + taken);
    }

    // Every row an add takes survives the device list's export and its import into another
    // user's empty list, value for value; what an add refuses, nothing stores. The boundary
    // rows of each field, through each add.
    void everyRowTheAddsTakeSurvivesExportAndImport_data()
    {
        // Chooses the add call, and with it which columns count: "serial" passes no port, vendor
        // or analog count, and "key" passes no port or analog count.
        QTest::addColumn<QByteArray>("how"); // "address", "serial" or "key" (found on the network)
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("port");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("analog");
        QTest::addColumn<bool>("taken");
        const QByteArray euro("\xE2\x82\xAC");
        // Fixes the types and order of the columns in one place, so plain literals in the rows
        // below convert to what QFETCH expects.
        const auto row = [](const char *tag, const QByteArray &how, const QByteArray &target, int port,
                            const QByteArray &user, const QByteArray &password, int vendor, const QByteArray &name,
                            int analog, bool taken) {
            QTest::newRow(tag) << how << target << port << user << password << vendor << name << analog << taken;
        };
        const QByteArray ip("127.0.0.10");
        row("plain", "address", ip, 34567, "admin", "pw", 0, "gate", 0, true);
        row("name of 63 bytes", "address", ip, 34567, "admin", "", 0, QByteArray(63, 'n'), 0, true);
        // Each euro sign takes three bytes in UTF-8, so 21 of them fill the 63 bytes exactly.
        row("name of 21 three-byte characters", "address", ip, 34567, "admin", "", 0, euro.repeated(21), 0, true);
        row("user of 63 bytes", "address", ip, 34567, QByteArray(63, 'u'), "", 0, "gate", 0, true);
        row("password of 63 bytes", "address", ip, 34567, "admin", QByteArray(63, 'p'), 0, "gate", 0, true);
        row("address of 63 characters", "address", QByteArray(63, 'h'), 34567, "admin", "", 0, "gate", 0, true);
        // A lone E9 byte is not valid UTF-8, so a conversion that assumes UTF-8 along the way
        // would change the address.
        row("a Latin-1 byte in the address", "address", "caf\xE9", 34567, "admin", "", 0, "gate", 0, true);
        row("port 1", "address", ip, 1, "admin", "", 0, "gate", 0, true);
        row("port 65535", "address", ip, 65535, "admin", "", 0, "gate", 0, true);
        row("IPv6 address", "address", "::1", 80, "admin", "", 0, "gate", 0, true);
        row("ONVIF, 256 channels", "address", ip, 80, "admin", "", 1, "gate", 256, true);
        row("ONVIF, no channel", "address", ip, 80, "admin", "", 1, "gate", 0, true);
        for (int vendor : {2, 3, 5, 6, 8, 9})
            row(qPrintable(QStringLiteral("vendor %1").arg(vendor)), "address", ip, 80, "admin", "", vendor, "gate", 0,
                true);
        row("serial of 63 characters", "serial", QByteArray(63, 's'), 0, "admin", "", 0, "cam", 0, true);
        row("found on the network", "key", "SN7_00:11", 0, "admin", "", 0, "porch", 0, true);
        row("vendor 77", "address", ip, 80, "admin", "", 77, "gate", 0, false);
        row("ONVIF, 1,000 channels", "address", ip, 80, "admin", "", 1, "gate", 1000, false);
        row("ONVIF, -1 channels", "address", ip, 80, "admin", "", 1, "gate", -1, false);
        row("empty name", "address", ip, 80, "admin", "", 0, "", 0, false);
        row("empty user", "address", ip, 80, "", "", 0, "gate", 0, false);
        row("name of 64 bytes", "address", ip, 80, "admin", "", 0, QByteArray(64, 'n'), 0, false);
        // 61 letters and two of the three euro bytes make 63, so the length fits; the name is
        // refused because its last character is incomplete.
        row("name of 63 bytes, its last character cut", "address", ip, 80, "admin", "", 0,
            QByteArray(61, 'n') + euro.left(2), 0, false);
        row("port 0", "address", ip, 0, "admin", "", 0, "gate", 0, false);
        row("port 65536", "address", ip, 65536, "admin", "", 0, "gate", 0, false);
        row("serial of 64 characters", "serial", QByteArray(64, 's'), 0, "admin", "", 0, "cam", 0, false);
        row("by key, vendor 77", "key", "SN7_00:11", 0, "admin", "", 77, "porch", 0, false);
        row("by key, empty user", "key", "SN7_00:11", 0, "", "", 0, "porch", 0, false);
    }
    void everyRowTheAddsTakeSurvivesExportAndImport()
    {
        QFETCH(QByteArray, how);
        QFETCH(QByteArray, target);
        QFETCH(int, port);
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, password);
        QFETCH(int, vendor);
        QFETCH(QByteArray, name);
        QFETCH(int, analog);
        QFETCH(bool, taken);
        FakeDeviceLoginService login;
        // Gives the "key" rows a fixed answer for their key, so no real device has to be found.
        login.lanByKey.insert(QStringLiteral("SN7_00:11"), {"127.0.0.7", 34568, "00:11", "SN7"});
        CDataCenter::instance()->setDeviceLoginService(&login);
        int32_t id = 0;
        if (how == "address")
            id = Zabrel_Client_AddDeviceByIP(target.constData(), port, user.constData(), password.constData(), vendor,
                                             name.constData(), 0, analog, 0);
        else if (how == "serial")
            id = Zabrel_Client_AddDeviceByUUID(target.constData(), user.constData(), password.constData(), 0,
                                               name.constData(), 0);
        else
            id = Zabrel_Client_AddDeviceByID(target.constData(), user.constData(), password.constData(), vendor,
                                             name.constData(), 0);
        // The fake lives on this test's stack and must be detached before the test ends. No check
        // stands between setting and clearing it, because a failed QCOMPARE returns at once and
        // would leave CDataCenter with a pointer to a destroyed object.
        CDataCenter::instance()->setDeviceLoginService(nullptr);
        const QList<QVariantList> rows = rowsOf(userFolder("admin"));
        if (!taken) {
            // A refusal has to show twice: as the result -1 and as a table that is still empty.
            QCOMPARE(id, -1);
            QCOMPARE(rows.size(), 0);
            return;
        }
        QCOMPARE(id, 1);
        QCOMPARE(rows.size(), 1);
        // Read while admin is still logged in; after the log-in below the same ID refers to the
        // list of the other user.
        Zabrel_DeviceInfo added{};
        QCOMPARE(Zabrel_Client_GetDeviceInfo(id, &added), 1);
        QCOMPARE(Zabrel_Client_ExportDevicesDB(backupFolder()), 0);

        QCOMPARE(loginAndWait(events, "other", "pw"), 1);
        DeviceImportReport report;
        QCOMPARE(CDataCenter::instance()->importDevices(backupFolder(), &report), 0);
        QCOMPARE(report.imported, 1);
        QCOMPARE(report.refused, 0);
        QCOMPARE(rowsOf(userFolder("other")), rows);
        Zabrel_Client_UnInit();
        startLibrary(events);
        QCOMPARE(loginAndWait(events, "other", "pw"), 1);
        Zabrel_DeviceInfo imported{};
        QCOMPARE(Zabrel_Client_GetDeviceInfo(id, &imported), 1);
        // Building a QByteArray from the field stops at the first zero byte, so only the text is
        // compared and not what may lie behind it.
        QCOMPARE(QByteArray(imported.Name), QByteArray(added.Name));
        QCOMPARE(QByteArray(imported.Address), QByteArray(added.Address));
        QCOMPARE(QByteArray(imported.UserName), QByteArray(added.UserName));
        QCOMPARE(QByteArray(imported.Password), QByteArray(added.Password));
        QCOMPARE(QByteArray(imported.CloudID), QByteArray(added.CloudID));
        QCOMPARE(QByteArray(imported.MAC), QByteArray(added.MAC));
        QCOMPARE(imported.Port, added.Port);
        QCOMPARE(imported.LoginType, added.LoginType);
        QCOMPARE(imported.Vendor, added.Vendor);
        QCOMPARE(imported.AnalogChan, added.AnalogChan);
    }

    void addByHandRefusesAnAddressTooLongForItsField()
    {
        QCOMPARE(Zabrel_Client_AddDeviceByIP(QByteArray(64, 'h').constData(), 34567, "admin", "", 0, "long", 0, 0, 0),
                 -1);
        Zabrel_DeviceInfo d{};
        // A result of 0 shows that the refused add left no device in the list; 63 characters, one
        // fewer, are then accepted.
        QCOMPARE(Zabrel_Client_GetFirstDevice(&d, 0), 0);
        QVERIFY(Zabrel_Client_AddDeviceByIP(QByteArray(63, 'h').constData(), 34567, "admin", "", 0, "long", 0, 0, 0)
                > 0);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_devicebackup)
#include "tst_devicebackup.moc"
