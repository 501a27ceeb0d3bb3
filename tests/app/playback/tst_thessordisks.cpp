#include <QtTest>

#include "playback/RecordDiskRules.h"

using namespace RecordDiskRules;

// The record disks of the "Disk Set" tab: which folders are offered, their space in GB, the
// stored comma-joined list and the checks of the OK button.
class tst_thessordisks : public QObject
{
    Q_OBJECT

private:
    static DiskSpace fixedSpace(const QString &)
    {
        DiskSpace s;
        s.ok = true;
        s.totalBytes = (quint64(100) << 30) + 5;
        s.freeBytes = (quint64(40) << 30) - 1; // rounds down to 39
        return s;
    }

private slots:
    void probeLeavesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QDir(dir.path()).mkdir(QStringLiteral("snvrtest")); // someone else's folder of the old name
        QVERIFY(isWritableFolder(dir.path()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"snvrtest"});
        QVERIFY(!isWritableFolder(dir.filePath(QStringLiteral("missing"))));
        QFile file(dir.filePath(QStringLiteral("plain")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!isWritableFolder(file.fileName()));
    }

    void statvfsReadsRealSpace()
    {
        QTemporaryDir dir;
        const DiskSpace s = statvfsSpace(dir.path());
        QVERIFY(s.ok);
        QVERIFY(s.totalBytes > 0);
        QVERIFY(s.freeBytes <= s.totalBytes);
        QVERIFY(!statvfsSpace(dir.filePath(QStringLiteral("missing"))).ok);
    }

    void scanOffersWritableFolders()
    {
        QTemporaryDir a, b, bad;
        QVERIFY(QDir(bad.path()).mkdir(QStringLiteral("x,y")));
        const QString comma = bad.path() + QStringLiteral("/x,y");
        const QStringList candidates{a.path(), b.path() + QStringLiteral("/"), a.path(), comma,
                                     a.filePath(QStringLiteral("missing"))};
        const QList<ThessorDiskEntry> entries = scanDisks(candidates, a.path(), fixedSpace);
        QCOMPARE(entries.size(), 2); // duplicate, comma and missing folders are not offered
        QCOMPARE(entries[0].root, diskText(a.path()));
        QVERIFY(entries[0].root.endsWith('/'));
        QVERIFY(entries[0].system);
        QVERIFY(!entries[1].system);
        QCOMPARE(entries[1].totalGB, 100u);
        QCOMPARE(entries[1].freeGB, 39u);
        QCOMPARE(entries[1].usedGB, 60u);
        QCOMPARE(entries[1].freePercent(), 39u);

        // The system disk is never checked, whatever the stored list says.
        const QStringList stored = splitDiskList(entries[0].root + "," + entries[1].root);
        QVERIFY(!isDiskChecked(entries[0], stored));
        QVERIFY(isDiskChecked(entries[1], stored));
    }

    void onlyVolumeStaysUsable()
    {
        QTemporaryDir a;
        const QList<ThessorDiskEntry> entries = scanDisks({a.path()}, a.path(), fixedSpace);
        QCOMPARE(entries.size(), 1);
        QVERIFY(!entries[0].system);
        QVERIFY(isDiskChecked(entries[0], splitDiskList(entries[0].root)));
    }

    void unreadableSpaceIsZero()
    {
        QTemporaryDir a;
        const auto none = [](const QString &) { return DiskSpace(); };
        const QList<ThessorDiskEntry> entries = scanDisks({a.path()}, QString(), none);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].totalGB, 0u);
        QCOMPARE(entries[0].freePercent(), 0u);
    }

    // Where a volume records: its mount point when the user may write there, else the user's
    // own data folder when it lies on that volume, else nowhere (the volume is not offered).
    void recordBaseOfAVolume_data()
    {
        QTest::addColumn<bool>("rootWritable");
        QTest::addColumn<QString>("dataVolume");
        QTest::addColumn<bool>("dataWritable");
        QTest::addColumn<QString>("base");
        QTest::newRow("writable mount point") << true << "/" << true << "/mnt/disk/";
        QTest::newRow("data folder on the volume") << false << "/mnt/disk/" << true << "/mnt/disk/home/u/data/";
        QTest::newRow("data folder elsewhere") << false << "/" << true << "";
        QTest::newRow("data folder not writable") << false << "/mnt/disk/" << false << "";
    }
    void recordBaseOfAVolume()
    {
        QFETCH(bool, rootWritable);
        QFETCH(QString, dataVolume);
        QFETCH(bool, dataWritable);
        const QString root = QStringLiteral("/mnt/disk/");
        const QString data = QStringLiteral("/mnt/disk/home/u/data");
        const auto writable = [&](const QString &folder) { return folder == root ? rootWritable : dataWritable; };
        const auto volume = [&](const QString &) { return dataVolume; };
        QTEST(recordBase(root, data, writable, volume), "base");

        // A volume offered through the data folder keeps its name and records in the folder.
        const QList<ThessorDiskEntry> entries = scanDisks({root}, QString(), fixedSpace, writable, data, volume);
        QFETCH(QString, base);
        QCOMPARE(entries.size(), base.isEmpty() ? 0 : 1);
        if (!entries.isEmpty()) {
            QCOMPARE(entries[0].volume, root);
            QCOMPARE(entries[0].root, base);
        }
    }

    void realVolumeOfAFolder()
    {
        QTemporaryDir dir;
        const QString volume = volumeOf(dir.filePath(QStringLiteral("not/made/yet")));
        QVERIFY(!volume.isEmpty());
        QVERIFY(diskText(dir.path()).startsWith(volume));
        QCOMPARE(volumeOf(QStringLiteral("/")), QStringLiteral("/"));
    }

    void diskListJoin()
    {
        QCOMPARE(joinDiskList({"/a/", "/b/"}), QStringLiteral("/a/,/b/"));
        QCOMPARE(joinDiskList({"/a/", "/b,c/", ""}), QStringLiteral("/a/"));
        QCOMPARE(joinDiskList({}), QString());
        QCOMPARE(splitDiskList(QStringLiteral("/a/,,/b/")).size(), 3);
        QVERIFY(!isStorableDiskText(QStringLiteral("/a\n/")));
    }

    void storageFields_data()
    {
        QTest::addColumn<QString>("packet");
        QTest::addColumn<QString>("alarm");
        QTest::addColumn<QString>("toast");
        const QString packet = QStringLiteral("The packet time must be more than 10 and less than 60 minutes");
        const QString alarm = QStringLiteral(
            "The alarm record delay time must be more than 10 and less than 120 seconds");
        QTest::newRow("10 and 10") << "10"
                                   << "10"
                                   << "";
        QTest::newRow("60 and 99") << "60"
                                   << "99"
                                   << "";
        QTest::newRow("packet 9") << "9"
                                  << "10" << packet;
        QTest::newRow("packet 61") << "61"
                                   << "10" << packet;
        QTest::newRow("packet empty") << ""
                                      << "10" << packet;
        QTest::newRow("alarm 9") << "30"
                                 << "9" << alarm;
        QTest::newRow("both wrong") << "5"
                                    << "5" << packet;
    }
    void storageFields()
    {
        QFETCH(QString, packet);
        QFETCH(QString, alarm);
        QTEST(checkStorageFields(packet, alarm), "toast");
    }

    void reserveQuestion()
    {
        ThessorDiskEntry small, big;
        small.freeGB = 1;
        big.freeGB = 50;
        QVERIFY(!reserveCoversEveryDisk({small, big}, 0));
        QVERIFY(!reserveCoversEveryDisk({small, big}, 49));
        QVERIFY(reserveCoversEveryDisk({small, big}, 50));
        QVERIFY(reserveCoversEveryDisk({small, big}, 100000));
        QVERIFY(reserveCoversEveryDisk({}, 0)); // no disk at all: always asked
    }
};

QTEST_GUILESS_MAIN(tst_thessordisks)
#include "tst_thessordisks.moc"
