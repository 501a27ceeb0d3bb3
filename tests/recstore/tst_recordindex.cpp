/*
 * Checks the index of recorded files that CStorageManager keeps in the administrator's storage.db,
 * and the export that hands it to callers of the library. Before each test and data row, init()
 * restarts the library, makes two disk folders and names them in the record settings. fileRow()
 * then puts a small file on a disk and builds its row, the test inserts the row, and the outcome
 * is read back through the store, by SQL on the database file, or by looking at the files
 * themselves. Times are offsets in seconds from kTen.
 */
#include <QtTest>

#include <cstring>

#include "CDataCenter.h"
#include "CRecordSettingCache.h"
#include "CStorageManager.h"
#include "RecStoreKit.h"

namespace {
// 2026-03-02 10:00:00 UTC and offsets from it.
constexpr uint32_t kTen = 1772445600;

QString recordsFolder(const QString &disk)
{
    return disk + QStringLiteral("/Records");
}

// A row for a file that exists (made under `disk`/Records) unless `make` is false.
RecordFileRow fileRow(const QString &disk, const QString &name, uint32_t start, uint32_t end, uint8_t type,
                      uint32_t device = 7, uint32_t channel = 2, bool make = true)
{
    const QString path = recordsFolder(disk) + QLatin1Char('/') + name;
    if (make) {
        // The name may hold a subfolder, as "sub/x.h264" does, so the folder is made from the
        // whole path and not from the disk alone.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        // Searches leave out rows of most types when the file is gone, so there must be a file on
        // the disk. Its six bytes have nothing to do with the 12 KiB set below: the store hands
        // back the figure in the row and does not measure the file.
        f.write("frames");
    }
    RecordFileRow row;
    row.deviceId = device;
    row.channel = channel;
    row.window = 3;
    row.startTime = start;
    row.endTime = end;
    row.type = type;
    row.path = path.toUtf8();
    row.fileSizeKiB = 12;
    row.provider = 1;
    return row;
}

QStringList paths(const QList<RecordFileRow> &rows)
{
    QStringList out;
    for (const RecordFileRow &r : rows)
        out.append(QString::fromUtf8(r.path));
    return out;
}

QString storageDb()
{
    return adminFolder() + QStringLiteral("/storage.db");
}

// Replaces the main settings as a whole, so fields other than the disks go in with their default
// values. An empty list is allowed and keeps the removal pass from deleting anything.
void setDisks(const QStringList &disks)
{
    MainRecordSettings main;
    main.disks = disks;
    CRecordSettingCache::instance().setMainSettings(main);
}
} // namespace

class tst_recordindex : public QObject
{
    Q_OBJECT
    EventRecorder events;
    QString diskC, diskD;
    // Borrowed from the library and not deleted here; init() fetches it again after each restart.
    CStorageManager *store = nullptr;

private slots:
    // Qt Test calls this before each test function and again before each data row, so rows
    // inserted by one case are not counted by the next.
    void init()
    {
        QVERIFY(restartLoggedIn(events));
        diskC = programFolder() + QStringLiteral("/diskC");
        diskD = programFolder() + QStringLiteral("/diskD");
        QDir(diskC).removeRecursively();
        QDir(diskD).removeRecursively();
        // The disks exist before they are named: the library's disk guard would take a named
        // disk that is not there for a full one and start its own removal pass on the rows' files.
        QVERIFY(QDir().mkpath(diskC));
        QVERIFY(QDir().mkpath(diskD));
        setDisks({diskC, diskD});
        store = CStorageManager::instance();
        QVERIFY(store->isOpen());
    }
    // init() only cleans up ahead of a test, so what the last test leaves is wiped here.
    void cleanupTestCase() { wipeLibrary(); }

    void searchFindsOverlappingFiles_data()
    {
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("found");
        // The file covers offsets 0 to 300 and both ends count: a search from 300 still meets its
        // last second, one from 301 does not. At the other end a search up to 0 finds it and one
        // up to -1 does not.
        QTest::newRow("starts at the file's end") << 300 << 600 << true;
        QTest::newRow("ends at the file's start") << -300 << 0 << true;
        QTest::newRow("inside") << 60 << 120 << true;
        QTest::newRow("around") << -60 << 400 << true;
        QTest::newRow("one second after") << 301 << 600 << false;
        QTest::newRow("one second before") << -300 << -1 << false;
    }
    void searchFindsOverlappingFiles()
    {
        QFETCH(int, begin);
        QFETCH(int, end);
        QFETCH(bool, found);
        QVERIFY(store->insertRecordFile(fileRow(diskC, "a.h264", kTen, kTen + 300, 4)));
        QList<RecordFileRow> out;
        // kTen is unsigned, so a negative offset wraps around and the sum still comes out right:
        // -300 gives 1772445300. The last argument is the type filter, and 0 lets each type
        // through.
        QCOMPARE(store->queryRecordFiles(7, 2, kTen + begin, kTen + end, out, 0), found ? 1 : 0);
        if (found) {
            QCOMPARE(out.first().startTime, kTen);
            QCOMPARE(out.first().endTime, kTen + 300);
            QCOMPARE(out.first().window, 3u);
            QCOMPARE(out.first().fileSizeKiB, 12u);
            QCOMPARE(out.first().provider, 1u);
        }
        QCOMPARE(store->queryRecordFiles(7, 3, kTen + begin, kTen + end, out, 0), 0); // other channel
        QCOMPARE(store->queryRecordFiles(8, 2, kTen + begin, kTen + end, out, 0), 0); // other device
    }

    void searchFiltersByTypeAndSkipsVanishedFiles()
    {
        for (uint8_t type = 1; type <= 4; ++type)
            QVERIFY(store->insertRecordFile(fileRow(diskC, QStringLiteral("t%1.h264").arg(type), kTen, kTen + 60,
                                                    type)));
        QList<RecordFileRow> out;
        QCOMPARE(store->queryRecordFiles(7, 2, kTen, kTen + 60, out, 0), 4);
        QCOMPARE(store->queryRecordFiles(7, 2, kTen, kTen + 60, out, 3), 1);
        // The query empties the list before filling it, so first() is the single type 3 row and
        // not one of the four from the search before.
        QCOMPARE(out.first().type, uint8_t(3));

        for (int type = 1; type <= 4; ++type)
            QVERIFY(QFile::remove(recordsFolder(diskC) + QStringLiteral("/t%1.h264").arg(type)));
        QCOMPARE(store->queryRecordFiles(7, 2, kTen, kTen + 60, out, 0), 1); // motion recordings stay listed
        QCOMPARE(out.first().type, uint8_t(2));
        // A search only hides the rows of vanished files and deletes none, so four rows remain
        // although one is listed. Dropping such rows is left to RemoveFile().
        QCOMPARE(sqlValue(storageDb(), QStringLiteral("SELECT count(*) FROM ManualRecord")).toInt(), 4);
    }

    void rowsCarryDateAndDisk()
    {
        QVERIFY(store->insertRecordFile(fileRow(diskD, "sub/x.h264", kTen, kTen + 1, 4)));
        QVERIFY(store->insertRecordFile(fileRow(programFolder() + "/elsewhere", "y.h264", kTen, kTen + 1, 4)));
        const QList<QVariantList> rows = sqlRows(
            storageDb(), QStringLiteral("SELECT Date, FileDriver FROM ManualRecord ORDER BY ID"));
        // The stored date is the day in local time, written as a number such as 20260302. The
        // expected value is worked out in the same way because the day depends on the time zone:
        // at UTC+14, kTen already falls on 3 March.
        const QDate day = QDateTime::fromSecsSinceEpoch(kTen).date();
        QCOMPARE(rows.at(0).at(0).toInt(), day.year() * 10000 + day.month() * 100 + day.day());
        // The subfolder below Records does not become part of the disk.
        QCOMPARE(rows.at(0).at(1).toString(), diskD);
        QCOMPARE(rows.at(1).at(1).toString(), programFolder() + "/elsewhere"); // the folder above Records
    }

    void spanOfAFileStartingAtASecond()
    {
        QVERIFY(store->insertRecordFile(fileRow(diskC, "s.h264", kTen, kTen + 90, 4)));
        QVERIFY(store->insertRecordFile(fileRow(diskC, "e.h264", kTen + 500, kTen + 500, 4)));
        int64_t start = -1, end = -1;
        QVERIFY(store->findRecordSpan(7, 2, kTen, start, end));
        QCOMPARE(start, int64_t(kTen));
        QCOMPARE(end, int64_t(kTen + 90));
        // Set back to -1 so that the checks at the end can tell that the two refused lookups wrote
        // nothing to their outputs.
        start = end = -1;
        QVERIFY(!store->findRecordSpan(7, 2, kTen + 500, start, end)); // ends when it starts
        // kTen + 1 lies inside s.h264, yet nothing is found: the time has to be the exact start of
        // a file.
        QVERIFY(!store->findRecordSpan(7, 2, kTen + 1, start, end));
        QCOMPARE(start, int64_t(-1));
        QCOMPARE(end, int64_t(-1));
    }

    void overwriteRemovesTheOldestFilesOfThisProgram_data()
    {
        QTest::addColumn<int>("clientType");
        QTest::newRow("main program") << 0;
        QTest::newRow("record-plan program") << 1;
    }
    // Type 4 belongs to the main program and types 1 to 3 to the record-plan program. A removal
    // pass may take only files of the running program's own types, and only those on its
    // configured disks, so the test mixes both kinds on both disks and adds one file on a third
    // disk.
    void overwriteRemovesTheOldestFilesOfThisProgram()
    {
        QFETCH(int, clientType);
        CDataCenter::instance()->setClientType(clientType);
        if (clientType == 1) {
            // The record-plan program's disks come from its own key.
            QSettings ini(adminFolder() + QStringLiteral("/config.ini"), QSettings::IniFormat);
            // Both disks go in as one string. QSettings quotes a string that contains a comma, so
            // it reads back as text and not as a list.
            ini.setValue(QStringLiteral("Thessor/DiskNo"), QString(diskC + QLatin1Char(',') + diskD));
            // Writes the key to the file now, because load() on the next line has to find it
            // there.
            ini.sync();
            CRecordSettingCache::instance().load();
            QCOMPARE(CRecordSettingCache::instance().recordDisks(), (QStringList{diskC, diskD}));
        }
        const QString other = programFolder() + QStringLiteral("/diskE");
        QStringList mine, theirs, elsewhere;
        for (int i = 0; i < 14; ++i) {
            const bool mainFile = i % 2 == 0;
            // Even numbers give type 4. Odd ones run through the other three: i = 1 gives 2, i = 3
            // gives 1, i = 5 gives 3. Each program ends up with seven files, which fits into one
            // removal pass of ten.
            const uint8_t type = mainFile ? 4 : uint8_t(1 + i % 3);
            const RecordFileRow row = fileRow(i % 4 < 2 ? diskC : diskD, QStringLiteral("f%1.h264").arg(i), kTen + i,
                                              kTen + i + 1, type);
            QVERIFY(store->insertRecordFile(row));
            (mainFile == (clientType == 0) ? mine : theirs).append(QString::fromUtf8(row.path));
        }
        // This file has the running program's own type and is as old as the oldest, so only its
        // disk, which is not in the settings, keeps it from being removed.
        const RecordFileRow far = fileRow(other, "far.h264", kTen, kTen + 1, clientType == 0 ? 4 : 3);
        QVERIFY(store->insertRecordFile(far));
        elsewhere.append(QString::fromUtf8(far.path));
        QVERIFY(QFile::remove(mine.at(1))); // a vanished file loses its row too

        store->RemoveFile();
        for (int i = 0; i < mine.size(); ++i)
            QCOMPARE(QFileInfo::exists(mine.at(i)), false);
        for (const QString &p : theirs + elsewhere)
            QVERIFY2(QFileInfo::exists(p), qPrintable(p));
        QList<RecordFileRow> left;
        // The other program's seven rows still lie on these two disks, so 0 shows that the query
        // also selects by the type of the running program.
        QCOMPARE(store->queryOldestFiles(left, {diskC, diskD}), 0);
        // Seven rows of the other program and the one on diskE are left, 8 in all. The row whose
        // file was deleted beforehand is gone as well.
        QCOMPARE(sqlValue(storageDb(), QStringLiteral("SELECT count(*) FROM ManualRecord")).toInt(),
                 int(theirs.size() + elsewhere.size()));
        CDataCenter::instance()->setClientType(0);
    }

    void overwriteTakesTenFilesAPassAndNothingWithoutDisks()
    {
        for (int i = 0; i < 12; ++i)
            QVERIFY(store->insertRecordFile(fileRow(diskC, QStringLiteral("n%1.h264").arg(i), kTen + i, kTen + i + 1,
                                                    4)));
        QList<RecordFileRow> oldest;
        QCOMPARE(store->queryOldestFiles(oldest, {diskC}), 10);
        QCOMPARE(paths(oldest).first(), recordsFolder(diskC) + "/n0.h264");
        // Unlike queryRecordFiles(), this call keeps what the list already holds and returns its
        // length, so the 10 comes from the query before. With a fresh list, as in the test above,
        // the result is the number found.
        QCOMPARE(store->queryOldestFiles(oldest, {}), 10); // appends nothing

        setDisks({});
        store->RemoveFile();
        QCOMPARE(sqlValue(storageDb(), QStringLiteral("SELECT count(*) FROM ManualRecord")).toInt(), 12);
        setDisks({diskC});
        store->RemoveFile();
        // 12 rows less one pass of ten leaves n10 and n11, the two newest.
        QCOMPARE(sqlValue(storageDb(), QStringLiteral("SELECT count(*) FROM ManualRecord")).toInt(), 2);
        QVERIFY(QFileInfo::exists(recordsFolder(diskC) + "/n10.h264"));
    }

    // The row has to outlive a failed removal, otherwise the index would lose a recording that
    // still takes up space on the disk. Device 7 and channel 2 are the defaults, spelled out only
    // to reach the last argument, which keeps fileRow() from creating a file at that path.
    void aFileThatCannotBeRemovedKeepsItsRow()
    {
        // A folder where the file should be: it exists and cannot be removed as a file.
        const RecordFileRow row = fileRow(diskC, "busy.h264", kTen, kTen + 1, 4, 7, 2, false);
        QVERIFY(QDir().mkpath(QString::fromUtf8(row.path)));
        QVERIFY(store->insertRecordFile(row));
        store->RemoveFile();
        QCOMPARE(sqlValue(storageDb(), QStringLiteral("SELECT count(*) FROM ManualRecord")).toInt(), 1);
    }

    // Names that would break a statement or a format string if they were pasted into its text.
    // Each has to come back byte for byte and also match when the row is removed by its path.
    void unusualPathsRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("apostrophe") << QStringLiteral("it's.h264");
        QTest::newRow("percent") << QStringLiteral("100%_%s.h264");
        QTest::newRow("non-Latin") << QStringLiteral("录像_запись.h264");
        QTest::newRow("quote and semicolon") << QStringLiteral("a\"; DROP TABLE ManualRecord;--.h264");
    }
    void unusualPathsRoundTrip()
    {
        QFETCH(QString, name);
        const RecordFileRow row = fileRow(diskC, name, kTen, kTen + 5, 4);
        QVERIFY(store->insertRecordFile(row));
        QList<RecordFileRow> out;
        QCOMPARE(store->queryRecordFiles(7, 2, kTen, kTen, out, 4), 1);
        QCOMPARE(out.first().path, row.path);
        QVERIFY(store->removeRecordByPath(QString::fromUtf8(row.path)));
        QCOMPARE(store->queryRecordFiles(7, 2, kTen, kTen, out, 4), 0);
    }

    void exportCopiesAtMostTheRoom()
    {
        for (int i = 0; i < 12; ++i)
            QVERIFY(store->insertRecordFile(fileRow(diskC, QStringLiteral("r%1.h264").arg(i), kTen + i, kTen + 100,
                                                    3)));
        // One record more than the room announced in count. The 0x33 fill makes a write past the
        // fifth record show up in the sixth.
        Zabrel_RecordInfo records[6];
        std::memset(records, 0x33, sizeof records);
        int32_t count = 5;
        // The result is the number of matches, 12, while count keeps the number copied, 5. A
        // caller sees from the difference that its array was too small.
        QCOMPARE(Zabrel_Client_QureyLocalRecordByChannel(7, 2, kTen, kTen + 200, 0, records, &count), 12);
        QCOMPARE(count, 5);
        QCOMPARE(records[0].DeviceID, 7u);
        QCOMPARE(records[0].Channel, 2u);
        QCOMPARE(records[0].Window, 3u);
        QCOMPARE(records[0].OnDevice, 0u);
        QCOMPARE(records[0].RecordType, 3u);
        QCOMPARE(records[0].FileSizeKiB, 12u);
        // Records come out by start time, oldest first, so index 4 is r4.h264, which starts at
        // kTen + 4.
        QCOMPARE(records[4].StartTime, int64_t(kTen + 4));
        QCOMPARE(records[4].EndTime, int64_t(kTen + 100));
        QCOMPARE(QString::fromUtf8(records[4].FileName), recordsFolder(diskC) + "/r4.h264");
        QCOMPARE(uint8_t(records[5].FileName[0]), uint8_t(0x33)); // beyond the room

        count = 9;
        QCOMPARE(Zabrel_Client_QureyLocalRecordByChannel(7, 9, kTen, kTen + 200, 0, records, &count), 0);
        // With no match, count keeps its old value and is not set to 0, so the result has to be
        // checked before the records are read.
        QCOMPARE(count, 9);
        QCOMPARE(Zabrel_Client_QureyLocalRecordByChannel(7, 2, kTen, kTen + 200, 0, nullptr, &count), -1);
        QCOMPARE(Zabrel_Client_QureyLocalRecordByChannel(7, 2, kTen, kTen + 200, 0, records, nullptr), -1);
    }

    void aPathLongerThanTheRecordFieldIsKeptWholeAndNotCut()
    {
        const QString longName = QString(120, QLatin1Char('l')) + QStringLiteral(".h264");
        const RecordFileRow row = fileRow(diskC, longName, kTen, kTen + 5, 4);
        QVERIFY(store->insertRecordFile(row));
        QList<RecordFileRow> out;
        QCOMPARE(store->queryRecordFiles(7, 2, kTen, kTen, out, 0), 1);
        QCOMPARE(out.first().path, row.path);
        Zabrel_RecordInfo records[2];
        int32_t count = 2;
        // The name alone has 125 characters, with the folder still in front of it. A path cut to
        // the field would name no file, so the export leaves the record out, while
        // queryRecordFiles() above returns the path whole.
        QCOMPARE(Zabrel_Client_QureyLocalRecordByChannel(7, 2, kTen, kTen, 0, records, &count), 0);
        store->RemoveFile(); // the overwrite pass still reaches it
        QVERIFY(!QFileInfo::exists(QString::fromUtf8(row.path)));
    }
};

QTEST_GUILESS_MAIN(tst_recordindex)
#include "tst_recordindex.moc"
