/*
 * Drives the client's exported functions and CDataCenter against real INI files, then checks the
 * files with plain QSettings, so both the values in memory and what reached the disk are tested.
 * Most tests begin with a fresh login, through restartLoggedIn or through loginWithConfig when the
 * settings file must exist before the user logs in. Tests of persistence then shut the client
 * down, initialise it and log in again, which forces a reload. The clock and CIniFile tests need
 * no login and work on files in the program folder. The tests share one EventRecorder, which
 * receives the client's callbacks.
 */
#include <QtTest>

#include <cstring>

#include "CDataCenter.h"
#include "CIniFile.h"
#include "RecStoreKit.h"

namespace {
QString configFile()
{
    return adminFolder() + QStringLiteral("/config.ini");
}

// Writes `text` as the administrator's settings file (named `name`), then logs in.
bool loginWithConfig(EventRecorder &events, const QByteArray &text, const QString &name = QStringLiteral("config.ini"))
{
    wipeLibrary();
    events.clear();
    // QFile::open creates the file but not its folder, so the folder has to be made first.
    QDir().mkpath(adminFolder());
    QFile f(adminFolder() + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(text);
    // Closing flushes QFile's buffer; without it the login below could read an empty or partial
    // file.
    f.close();
    Zabrel_Client_Init(0, &EventRecorder::callback, &events, 0);
    return loginAndWait(events, "admin", "") == 1;
}

QByteArray capturePath()
{
    // The status of the call is dropped here. The zero fill makes a call that writes nothing come
    // back as an empty array, and the conversion on return copies up to the first null byte.
    char buffer[512] = {};
    Zabrel_Client_GetCapturePath(buffer, sizeof buffer);
    return buffer;
}
} // namespace

class tst_userconfig : public QObject
{
    Q_OBJECT
    EventRecorder events;

private slots:
    void cleanupTestCase() { wipeLibrary(); }

    // Covers a login with no settings file prepared: the two folder paths, the fluency level and
    // the record settings all come from defaults.
    void aNewUserGetsPicturesAndDownloads()
    {
        QVERIFY(restartLoggedIn(events));
        QCOMPARE(QString::fromUtf8(capturePath()), adminFolder() + QStringLiteral("/pictures"));
        char download[512] = {};
        QCOMPARE(Zabrel_Client_GetDownloadPath(download, sizeof download), 1);
        QCOMPARE(QString::fromUtf8(download), adminFolder() + QStringLiteral("/downloads"));
        // Default folders are created on disk, unlike a folder named in the settings file, which
        // keysAndFileNameMatchWithoutCase expects to stay absent.
        QVERIFY(QFileInfo(adminFolder() + QStringLiteral("/pictures")).isDir());
        QVERIFY(QFileInfo(adminFolder() + QStringLiteral("/downloads")).isDir());
        QCOMPARE(CDataCenter::instance()->fluencyLevel(), 4);
        RecordSettings settings;
        QCOMPARE(Zabrel_Client_GetRecordSettings(&settings), 1);
        QCOMPARE(settings.LeaveSpace, 0u);
        QCOMPARE(settings.PackageTime, 30u);
        QCOMPARE(settings.IsCover, false);
        QVERIFY(settings.Disks.empty());
    }

    // The file name, the groups and the keys are all spelled differently from what the client
    // writes itself. Reading must still find them, and writing must reuse the spelling already in
    // the file.
    void keysAndFileNameMatchWithoutCase()
    {
        const QString elsewhere = programFolder() + QStringLiteral("/shots");
        QVERIFY(loginWithConfig(events, "[PATH]\nCAPTUREPATH=" + elsewhere.toUtf8() + "\n[local]\nfluencylevel=6\n",
                                QStringLiteral("Config.INI")));
        QCOMPARE(QString::fromUtf8(capturePath()), elsewhere);
        QVERIFY(!QFileInfo::exists(elsewhere)); // a configured folder is not made
        QCOMPARE(CDataCenter::instance()->fluencyLevel(), 6);

        QCOMPARE(Zabrel_Client_SetCapturePath("/tmp/other"), 1);
        QVERIFY(!QFileInfo::exists(configFile())); // the existing file was written, not a second one
        // Outside Windows, QSettings compares INI keys with case, so this raw view can tell
        // PATH/CAPTUREPATH from Path/CapturePath.
        QSettings back(adminFolder() + QStringLiteral("/Config.INI"), QSettings::IniFormat);
        QCOMPARE(back.value(QStringLiteral("PATH/CAPTUREPATH")).toString(), QStringLiteral("/tmp/other"));
        QVERIFY(!back.contains(QStringLiteral("Path/CapturePath")));
        // Setting one folder saves the other as well. The file had no download key whose spelling
        // could be kept, so it appears in the client's own.
        QVERIFY(back.contains(QStringLiteral("Path/DownloadPath")));
    }

    // The level is held between 1 and 7: 9 becomes 7, while 0 and -3 become 1. A missing key is
    // not treated as 0, which would give 1, but yields the default 4.
    void fluencyLevelIsClamped_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("level");
        QTest::newRow("above") << QByteArray("[Local]\nFluencyLevel=9\n") << 7;
        QTest::newRow("zero") << QByteArray("[Local]\nFluencyLevel=0\n") << 1;
        QTest::newRow("negative") << QByteArray("[Local]\nFluencyLevel=-3\n") << 1;
        QTest::newRow("inside") << QByteArray("[Local]\nFluencyLevel=5\n") << 5;
        QTest::newRow("missing") << QByteArray() << 4;
    }
    void fluencyLevelIsClamped()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, level);
        QVERIFY(loginWithConfig(events, text));
        QCOMPARE(CDataCenter::instance()->fluencyLevel(), level);
    }

    // Getters cut a long path to fit and still report 1; -1 is kept for a null pointer or a buffer
    // with no room for even the terminator.
    void folderExportsCheckTheirBuffers()
    {
        QVERIFY(restartLoggedIn(events));
        QCOMPARE(Zabrel_Client_SetCapturePath("/abcdef"), 1);
        char small[4];
        // The filler makes a missing terminator visible, since no byte is zero beforehand.
        std::memset(small, 'x', sizeof small);
        QCOMPARE(Zabrel_Client_GetCapturePath(small, sizeof small), 1);
        // Four bytes hold three characters of /abcdef and the terminator. The explicit length
        // makes the comparison include that final null.
        QCOMPARE(QByteArray(small, 4), QByteArray("/ab\0", 4));
        QCOMPARE(Zabrel_Client_GetCapturePath(small, 0), -1);
        QCOMPARE(Zabrel_Client_GetCapturePath(nullptr, 4), -1);
        QCOMPARE(Zabrel_Client_SetCapturePath(nullptr), -1);
        QCOMPARE(Zabrel_Client_SetDownloadPath(nullptr), -1);
        QCOMPARE(Zabrel_Client_GetDownloadPath(nullptr, 4), -1);
    }

    // The second argument of Zabrel_Client_RecordPath picks the direction: 1 sets the folder from
    // the buffer, 0 copies it out. The call takes no length, so callers must supply
    // ZabrelPathBufferBytes.
    void recordFolderIsKeptInMemoryOnly()
    {
        QVERIFY(restartLoggedIn(events));
        char folder[ZabrelPathBufferBytes] = "/rec/one";
        QCOMPARE(Zabrel_Client_RecordPath(folder, 1), 1);
        char empty[ZabrelPathBufferBytes] = "";
        // An empty folder is refused with 0 and leaves the earlier one in place, as the read below
        // shows.
        QCOMPARE(Zabrel_Client_RecordPath(empty, 1), 0);
        char out[ZabrelPathBufferBytes];
        std::memset(out, 'x', sizeof out);
        QCOMPARE(Zabrel_Client_RecordPath(out, 0), 1);
        QCOMPARE(QByteArray(out), QByteArray("/rec/one"));
        QCOMPARE(Zabrel_Client_RecordPath(nullptr, 0), 0);

        // Written with the folder keys, never read back.
        QCOMPARE(Zabrel_Client_SetDownloadPath("/dl"), 1);
        QSettings saved(configFile(), QSettings::IniFormat);
        QCOMPARE(saved.value(QStringLiteral("Path/RecordPath")).toString(), QStringLiteral("/rec/one"));
        // Shutting down and logging in again drops the values in memory, so what follows can only
        // come from the file.
        Zabrel_Client_UnInit();
        Zabrel_Client_Init(0, &EventRecorder::callback, &events, 0);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        QCOMPARE(Zabrel_Client_RecordPath(out, 0), 1);
        // The call succeeds with an empty string although the file still holds /rec/one. The
        // download folder, saved at the same time, does come back, so the file itself was read.
        QCOMPARE(out[0], '\0');
        char download[64] = {};
        QCOMPARE(Zabrel_Client_GetDownloadPath(download, sizeof download), 1);
        QCOMPARE(QByteArray(download), QByteArray("/dl"));
    }

    // The input is 701 characters long, which must exceed ZabrelPathBufferBytes - 1 for a cut to
    // happen. Raising that constant means lengthening this input and perhaps the 1024-byte output.
    void aLongRecordFolderIsCutToTheAssumedBuffer()
    {
        QVERIFY(restartLoggedIn(events));
        const QByteArray longFolder = "/" + QByteArray(700, 'r');
        QCOMPARE(Zabrel_Client_RecordPath(const_cast<char *>(longFolder.constData()), 1), 1);
        std::vector<char> out(1024, 'x');
        QCOMPARE(Zabrel_Client_RecordPath(out.data(), 0), 1);
        QCOMPARE(std::strlen(out.data()), ZabrelPathBufferBytes - 1);
        // The terminator sits at index ZabrelPathBufferBytes - 1, so this is the first byte past
        // the assumed buffer and must keep its filler.
        QCOMPARE(out[ZabrelPathBufferBytes], 'x');
    }

    // Compares the settings twice, first from memory and then after a new login has loaded them
    // from disk.
    void recordSettingsRoundTrip()
    {
        QVERIFY(restartLoggedIn(events));
        RecordSettings in;
        in.LeaveSpace = 2048;
        in.PackageTime = 15;
        in.IsCover = true;
        // The comma and the non-ASCII name would break a saved form that joined disks with bare
        // commas or lost the encoding.
        in.Disks = {"/mnt/a", "/mnt/b, with comma", "/mnt/路径"};
        QCOMPARE(Zabrel_Client_SetRecordSettings(&in), 1);
        RecordSettings out;
        QCOMPARE(Zabrel_Client_GetRecordSettings(&out), 1);
        QCOMPARE(out.LeaveSpace, in.LeaveSpace);
        QCOMPARE(out.PackageTime, in.PackageTime);
        QCOMPARE(out.IsCover, in.IsCover);
        QVERIFY(out.Disks == in.Disks);

        Zabrel_Client_UnInit();
        Zabrel_Client_Init(0, &EventRecorder::callback, &events, 0);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        RecordSettings loaded;
        QCOMPARE(Zabrel_Client_GetRecordSettings(&loaded), 1);
        QCOMPARE(loaded.LeaveSpace, in.LeaveSpace);
        QCOMPARE(loaded.IsCover, true);
        QVERIFY(loaded.Disks == in.Disks);
        // A null pointer gives 0 here, not the -1 of the folder functions.
        QCOMPARE(Zabrel_Client_GetRecordSettings(nullptr), 0);
        QCOMPARE(Zabrel_Client_SetRecordSettings(nullptr), 0);
    }

    void automaticClockSetting_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("sync");
        QTest::newRow("missing") << QByteArray() << true;
        QTest::newRow("off") << QByteArray("[Local]\nAutoSyncSystemTime=false\n") << false;
        QTest::newRow("off, other case") << QByteArray("[LOCAL]\nautosyncsystemtime=false\n") << false;
        QTest::newRow("on") << QByteArray("[Local]\nAutoSyncSystemTime=true\n") << true;
    }
    // Nothing logs in or initialises between the write and the check, so the getter has to reflect
    // the file as it is at that moment. This is config.ini in the program folder, not the one in
    // the administrator's folder.
    void automaticClockSetting()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, sync);
        QFile f(programFolder() + QStringLiteral("/config.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        QCOMPARE(CDataCenter::instance()->autoSyncSystemTime(), sync);
    }

    // The first spelling of a key wins: writing GROUP/KEY after Group/Key replaces the value, 1
    // becoming 2, without adding a second key.
    void iniFileKeepsOneSpellingPerKey()
    {
        const QString path = programFolder() + QStringLiteral("/fold.ini");
        // A file left by an earlier run could already hold another spelling, which would then be
        // the one kept.
        QFile::remove(path);
        {
            CIniFile ini(path);
            ini.setValue(QStringLiteral("Group/Key"), 1);
            ini.setValue(QStringLiteral("GROUP/KEY"), 2);
            QVERIFY(ini.sync());
            QCOMPARE(ini.value(QStringLiteral("group/key")).toInt(), 2);
            QVERIFY(ini.contains(QStringLiteral("gRoUp/kEy")));
            QVERIFY(!ini.contains(QStringLiteral("Group/Other")));
        }
        QSettings raw(path, QSettings::IniFormat);
        QCOMPARE(raw.allKeys(), QStringList{QStringLiteral("Group/Key")});
        // An existing file is found whatever the case of the requested name; with no match the
        // requested path comes back unchanged.
        QCOMPARE(CIniFile::resolveFileName(programFolder() + QStringLiteral("/FOLD.ini")), path);
        QCOMPARE(CIniFile::resolveFileName(programFolder() + QStringLiteral("/none.ini")),
                 programFolder() + QStringLiteral("/none.ini"));
    }
};

QTEST_GUILESS_MAIN(tst_userconfig)
#include "tst_userconfig.moc"
