/*
 * Feeds CRecordMdl a made-up free space for each disk and checks which record folder one pass of
 * the disk guard puts into the shared setting cache, and whether the plan thread runs as a result.
 * Each data row fills the map that the injected source reads before the pass is made. The last
 * test checks the units and the failure values of the free space calls.
 */
#include <QtTest>

#include <map>

#include "CProcessBase.h"
#include "CRecordMdl.h"
#include "CRecordSettingCache.h"

// The disk guard's choice of the record folder, with the free space of each disk injected.
class tst_recorddisks : public QObject
{
    Q_OBJECT
    std::map<QString, int64_t> m_freeMB; // a disk missing here cannot be read

private slots:
    void initTestCase()
    {
        // The source captures this object, so cleanupTestCase() has to take it out again before
        // the object goes.
        CRecordMdl::setFreeSpaceSource([this](const QString &folder, uint64_t &freeBytes, uint64_t &totalBytes) {
            const auto it = m_freeMB.find(folder);
            if (it == m_freeMB.end())
                return false;
            freeBytes = uint64_t(it->second) * 1048576u;
            totalBytes = freeBytes;
            return true;
        });
    }

    void cleanupTestCase() { CRecordMdl::setFreeSpaceSource({}); }

    void choosesFirstDiskWithRoom_data()
    {
        QTest::addColumn<QStringList>("disks");
        QTest::addColumn<QList<qint64>>("free"); // -1: unreadable
        QTest::addColumn<QString>("folder");
        // Reserve 1,000 MB.
        QTest::newRow("second disk has room") << QStringList{"/d/", "/e/"} << QList<qint64>{1900, 6000} << "/e/Records";
        // Both disks have room (2000 and 5000 MB above the reserve): the order of the list
        // decides, not the larger space.
        QTest::newRow("first disk wins") << QStringList{"/d/", "/e/"} << QList<qint64>{3000, 6000} << "/d/Records";
        QTest::newRow("short room everywhere") << QStringList{"/d/", "/e/"} << QList<qint64>{1900, 1500} << "";
        QTest::newRow("no room") << QStringList{"/d/"} << QList<qint64>{800} << "";
        // 2024 - 1000 leaves 1024 MB, which is still refused: the room must be more than a
        // gigabyte.
        QTest::newRow("exactly a gigabyte of room") << QStringList{"/d/"} << QList<qint64>{2024} << "";
        QTest::newRow("unreadable disk skipped")
            << QStringList{"/d/", "/e/"} << QList<qint64>{-1, 9000} << "/e/Records";
        // The map is keyed by the disk as it is stored, so the guard must ask for "/d" unchanged
        // and tidy only the folder it makes from it.
        QTest::newRow("disk stored without its separator") << QStringList{"/d"} << QList<qint64>{3000} << "/d/Records";
        QTest::newRow("disk with a doubled separator") << QStringList{"/d//"} << QList<qint64>{3000} << "/d/Records";
    }

    void choosesFirstDiskWithRoom()
    {
        QFETCH(QStringList, disks);
        QFETCH(QList<qint64>, free);
        QFETCH(QString, folder);
        m_freeMB.clear();
        // A disk given as -1 gets no entry, which makes the source report failure for it.
        for (int i = 0; i < disks.size(); ++i)
            if (free[i] >= 0)
                m_freeMB[disks[i]] = free[i];
        MainRecordSettings settings;
        settings.disks = disks;
        settings.leaveSpace = 1000;
        CRecordSettingCache &cache = CRecordSettingCache::instance();
        cache.setMainSettings(settings);
        // Starting from a ready folder shows that a pass that finds no disk clears both values
        // instead of leaving the old ones.
        cache.setRecordFolder(QStringLiteral("/old/Records"), true);
        CProcessBase owner(nullptr, true);
        CRecordMdl model(&owner);
        model.diskGuardPass();
        QCOMPARE(cache.recordFolder(), folder);
        QCOMPARE(cache.recordFolderReady(), !folder.isEmpty());
        QCOMPARE(model.planThreadRunning(), !folder.isEmpty());
        // The same folder on the next pass does not start another plan thread.
        model.diskGuardPass();
        QCOMPARE(cache.recordFolder(), folder);
        model.stopRecordThread();
    }

    void freeSpaceUnits()
    {
        m_freeMB = {{QStringLiteral("/d/"), 3 * 1024}};
        int64_t value = -1;
        QVERIFY(CRecordMdl::freeSpaceMB(value, QStringLiteral("/d/"), 1));
        QCOMPARE(value, 3072);
        QVERIFY(CRecordMdl::freeSpaceMB(value, QStringLiteral("/d/"), 0));
        QCOMPARE(value, 3);
        // A failed read overwrites the former 3 with 0, so for an unreadable disk the room above a
        // reserve of 10 is 0 - 10 = -10.
        QVERIFY(!CRecordMdl::freeSpaceMB(value, QStringLiteral("/x/"), 1));
        QCOMPARE(value, 0);
        QCOMPARE(CRecordMdl::freeAboveReserve(QStringLiteral("/x/"), 10), -10);
    }
};

QTEST_GUILESS_MAIN(tst_recorddisks)
#include "tst_recorddisks.moc"
