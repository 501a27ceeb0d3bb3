// The settings store over real files in the test's program folder: defaults, keys written by
// hand in another letter case, the range rules, the write-back and owner-only files.

#include <sys/stat.h>

#include <functional>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTest>

#include "ProgramFolder.h"
#include "core/CMainIni.h"
#include "core/LocaleLanguage.h"

// Writes small settings files and checks what CMainIni reads from them, what it puts back, and how
// LocaleLanguage picks a language. Two kinds of file take part: config.ini in the program folder,
// and one config.ini per user under data/users, chosen by the stored login name, which is admin
// when nothing is stored. CMainIni keeps state between calls, so init() clears both the files and
// that state before every test and data row. A test that must see what really reached the disk
// calls resetForTest() again before reading.
class TestMainIni : public QObject
{
    Q_OBJECT

    static QString appIni() { return programFolder() + QStringLiteral("/config.ini"); }

    // Replaces the whole file and makes its folders first, so a user's file can be written before
    // that user has a folder. The path must contain a slash, since the folder is the part before
    // the last one.
    static void writeFile(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        // The bytes must be out before the time is set; a later write from the buffer would move
        // the modification time again.
        QVERIFY(file.flush());
        // The settings files are cached by size and modification time. A file rewritten (or
        // removed and made again) with the same size within one tick of the file system's clock
        // would look unchanged, so every write gets a modification time of its own.
        static int writes = 0;
        // The counter is shared by all tests and only grows: the first write is stamped one second
        // ahead of now, the second two seconds, so two quick writes still differ.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(++writes), QFileDevice::FileModificationTime));
    }

    // A file that can't be opened reads as empty, so a search for a key in it fails the test.
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // Qt Test calls this before each test function and again before each data row. The files go
    // first, then the state held from them, so the next getter finds neither.
    void init()
    {
        QFile::remove(appIni());
        QDir(programFolder() + QStringLiteral("/data")).removeRecursively();
        CMainIni::resetForTest();
    }

    // These values are what a fresh install runs with. The user settings among them belong to
    // admin, the name given when no login is stored.
    void defaultsWithoutFile()
    {
        QCOMPARE(CMainIni::getTheme(), QStringLiteral("default"));
        QCOMPARE(CMainIni::getShowTheme(), true);
        QCOMPARE(CMainIni::getFontSize(), 10);
        QCOMPARE(CMainIni::getBoxDialogTitleTextFontSize(), 11);
        QCOMPARE(CMainIni::getBoxDialogTitleHeight(), 35);
        QCOMPARE(CMainIni::getWindowSize(), QSize(1080, 720));
        QCOMPARE(CMainIni::getMinimizeSize(), QSize(1080, 720));
        QCOMPARE(CMainIni::getShowWizard(), true);
        QCOMPARE(CMainIni::getAutoCaptureTime(), 60);
        QCOMPARE(CMainIni::getLoginInfo().userName, QStringLiteral("admin"));
        QCOMPARE(CMainIni::getDefaultVendor(), QStringLiteral("Dunmere"));
        QCOMPARE(CMainIni::getDefaultPort(), QStringLiteral("34567"));
        QCOMPARE(CMainIni::getOneWndTourTime(), 5);
        QCOMPARE(CMainIni::maxAlarmInfoNum(), 30000);
        QCOMPARE(CMainIni::getFluencyLevel(), 4);
        QCOMPARE(CMainIni::getAutoSyncSystemTime(), true);
        QCOMPARE(CMainIni::getOverWrite(), true);
        QVERIFY(!QFile::exists(appIni())); // nothing is written by reading
    }

    // A fresh install's language: the offered translation of the system locale, else English
    // (never a locale name that no translation has, which the language box cannot show).
    void defaultLanguageOfLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("language");
        // The names are the program's own language names, as languageNames() derives them from
        // translation files, not locale codes.
        const QStringList all{QStringLiteral("English"), QStringLiteral("SimpChinese"), QStringLiteral("TradChinese"),
                              QStringLiteral("Russian"), QStringLiteral("Portugues(Br)")};
        QTest::newRow("C") << "C" << all << "English";
        QTest::newRow("en_GB") << "en_GB" << all << "English";
        QTest::newRow("de_DE, not offered") << "de_DE" << all << "English";
        QTest::newRow("zh_CN") << "zh_CN" << all << "SimpChinese";
        QTest::newRow("zh_TW") << "zh_TW" << all << "TradChinese";
        // Hong Kong goes with Taiwan to the traditional script, though both share the "zh"
        // language code with zh_CN.
        QTest::newRow("zh_HK") << "zh_HK" << all << "TradChinese";
        QTest::newRow("ru_RU") << "ru_RU" << all << "Russian";
        QTest::newRow("pt_BR") << "pt_BR" << all << "Portugues(Br)";
        // The locale alone would give Russian, but only English is offered here, so the offered
        // list has the last word.
        QTest::newRow("ru_RU without its file") << "ru_RU" << QStringList{QStringLiteral("English")} << "English";
    }

    void defaultLanguageOfLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, offered);
        QFETCH(QString, language);
        QCOMPARE(LocaleLanguage::forLocale(QLocale(locale), offered), language);
    }

    void languages_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("names");
        // Of four entries two names remain: the "_Qt" file belongs to SimpChinese and is no
        // language of its own, and "readme" is no translation. English is then appended because no
        // file brought it.
        QTest::newRow("english added last")
            << QStringList{"Russian.qm", "SimpChinese.qm", "SimpChinese_Qt.qm", "readme"}
            << QStringList{"Russian", "SimpChinese", "English"};
        // English has a file here, so it keeps its place at the front and is not added a second
        // time.
        QTest::newRow("english kept in place")
            << QStringList{"English.qm", "Russian.qm"} << QStringList{"English", "Russian"};
        // Even without any file there is one language to choose.
        QTest::newRow("empty folder") << QStringList{} << QStringList{"English"};
    }

    void languages()
    {
        QFETCH(QStringList, files);
        QTEST(LocaleLanguage::languageNames(files), "names");
    }

    void keysInOtherCase()
    {
        // Each section and key is spelled in another case than a getter's usual one, but the
        // values must come through unchanged: "zh_cn" stays lower case.
        writeFile(appIni(),
                  "[LOCAL]\nLANGUAGE=zh_cn\n[gui]\nTHEME=dark\nwidth=1280\n[AlarmGLOBAL]\nmotiondetect=true\n");
        QCOMPARE(CMainIni::getLanguage(), QStringLiteral("zh_cn"));
        QCOMPARE(CMainIni::getTheme(), QStringLiteral("dark"));
        QCOMPARE(CMainIni::getWindowSize().width(), 1280);
        QCOMPARE(CMainIni::getMotionDetect(), true);
        // A setter writes under the spelling the file already has, not a second key.
        CMainIni::setTheme(QStringLiteral("blue"));
        const QByteArray text = readFile(appIni());
        QCOMPARE(text.count("THEME="), 1);
        QVERIFY(!text.contains("theme=blue") || text.contains("THEME=blue"));
        // Drops what the setter left in memory, so the next line proves that "blue" can be read
        // from the file.
        CMainIni::resetForTest();
        QCOMPARE(CMainIni::getTheme(), QStringLiteral("blue"));
    }

    // One stored text is fed to two keys with different rules. The fluency level is pulled into 1
    // to 7, so 9 gives 7 and -5 gives 1; text that is no number also gives 1, not the 4 of a
    // missing key. The alarm count falls back to 30000 for zero, negatives and text, while 7 and 9
    // pass as they are.
    void rangeRules_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("fluency");
        QTest::addColumn<int>("maxAlarms");
        QTest::newRow("0") << QByteArray("0") << 1 << 30000;
        QTest::newRow("-5") << QByteArray("-5") << 1 << 30000;
        QTest::newRow("7") << QByteArray("7") << 7 << 7;
        QTest::newRow("9") << QByteArray("9") << 7 << 9;
        QTest::newRow("text") << QByteArray("abc") << 1 << 30000;
    }

    void rangeRules()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, fluency);
        QFETCH(int, maxAlarms);
        writeFile(appIni(), "[Local]\nFluencyLevel=" + stored + "\n");
        // The alarm count is a user setting, so it goes into the file of admin, the user in force
        // after init().
        writeFile(programFolder() + QStringLiteral("/data/users/admin/config.ini"),
                  "[System]\nMaxAlarmInfoNum=" + stored + "\n");
        QCOMPARE(CMainIni::getFluencyLevel(), fluency);
        QCOMPARE(CMainIni::getMaxAlarmInfoNum(), maxAlarms);
        // Both spellings of the getter must apply the same rule.
        QCOMPARE(CMainIni::maxAlarmInfoNum(), maxAlarms);
    }

    // Absurd numbers (a hand-edited or damaged file) read as the key's default before any
    // arithmetic on them: a font size of a hundred million is no overflow.
    void numbersOutOfRangeReadAsTheDefault_data()
    {
        QTest::addColumn<bool>("userFile");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("getter");
        QTest::addColumn<int>("expected");
        // Unlike the fluency level, an absurd size is not pulled to the nearest limit: a hundred
        // million reads as 10, the value of a missing key.
        QTest::newRow("font size of a hundred million")
            << false << QByteArray("[GUI]\nFontSize=100000000\n") << "font" << 10;
        // 99999999999 is past 2147483647, the largest 32-bit int, so the conversion itself can't
        // hold it.
        QTest::newRow("font size past a whole number")
            << false << QByteArray("[GUI]\nFontSize=99999999999\n") << "font" << 10;
        QTest::newRow("negative font size") << false << QByteArray("[GUI]\nFontSize=-3\n") << "font" << 10;
        QTest::newRow("font size in range") << false << QByteArray("[GUI]\nFontSize=14\n") << "font" << 14;
        QTest::newRow("title font size") << false << QByteArray("[GUI]\nBoxDialogTitleTextFontSize=2147483647\n")
                                         << "titleFont" << 11;
        QTest::newRow("window width") << false << QByteArray("[GUI]\nwidth=2147483647\n") << "width" << 1080;
        QTest::newRow("tour time per window")
            << false << QByteArray("[Local]\nOneWndTourTime=2000000000\n") << "tour" << 5;
        // Zero is a valid number but out of range for an interval, so it reads as 60.
        QTest::newRow("capture interval of 0") << false << QByteArray("[GUI]\nAutoCaptureTime=0\n") << "capture" << 60;
        // The lowest 32-bit int; negating it would overflow, so it has to be turned down before
        // any arithmetic. The default here is 0.
        QTest::newRow("pre-record time") << false << QByteArray("[AlarmGlobal]\nPreRecordTime=-2147483648\n")
                                         << "preRecord" << 0;
        QTest::newRow("disk reserve in gigabytes")
            << true << QByteArray("[Thessor]\nDiskReserveSpace=3000000\n") << "reserve" << 5;
        QTest::newRow("file packet time")
            << true << QByteArray("[Thessor]\nFilePacketTime=100000000\n") << "packet" << 60;
        // The in-range partner of the row above: 15 must come through, which shows the getter
        // reads the key and does not just return 60.
        QTest::newRow("file packet time in range")
            << true << QByteArray("[Thessor]\nFilePacketTime=15\n") << "packet" << 15;
        QTest::newRow("alarm record delay")
            << true << QByteArray("[Thessor]\nAlarmRecordDelayTime=-1\n") << "delay" << 10;
    }

    void numbersOutOfRangeReadAsTheDefault()
    {
        QFETCH(bool, userFile);
        QFETCH(QByteArray, text);
        QFETCH(QString, getter);
        QFETCH(int, expected);
        // Keys of the user's settings are read only from that user's file, so the flag must match
        // the getter named in the row.
        writeFile(userFile ? programFolder() + QStringLiteral("/data/users/admin/config.ini") : appIni(), text);
        // A data column holds the getter's name, and this table turns it into a call. A new row
        // that names another getter needs an entry here too.
        const QHash<QString, std::function<int()>> getters{
            {"font", [] { return CMainIni::getFontSize(); }},
            {"titleFont", [] { return CMainIni::getBoxDialogTitleTextFontSize(); }},
            {"width", [] { return CMainIni::getWindowSize().width(); }},
            {"tour", [] { return CMainIni::getOneWndTourTime(); }},
            {"capture", [] { return CMainIni::getAutoCaptureTime(); }},
            {"preRecord", [] { return CMainIni::getPreRecordTime(); }},
            {"reserve", [] { return CMainIni::getDiskReserveSpace(); }},
            {"packet", [] { return CMainIni::getFilePacketTime(); }},
            {"delay", [] { return CMainIni::getAlarmRecordDelayTime(); }},
        };
        // An unknown name would give an empty std::function, and calling that throws; this check
        // fails the row by name first.
        QVERIFY(getters.contains(getter));
        QCOMPARE(getters.value(getter)(), expected);
    }

    // A skin name that names no folder (empty, blank, only the comment mark) reads as the default
    // skin; any other name is taken as written.
    void blankSkinNameReadsAsTheDefault_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("theme");
        // The key is present but has no value, which must not be taken as a skin with an empty
        // name.
        QTest::newRow("empty") << QByteArray("[GUI]\ntheme=\n") << QStringLiteral("default");
        QTest::newRow("one blank") << QByteArray("[GUI]\ntheme=\" \"\n") << QStringLiteral("default");
        QTest::newRow("a lone #") << QByteArray("[GUI]\ntheme=#\n") << QStringLiteral("default");
        // Quotes make the mark a real one-character value, and it still counts as no name.
        QTest::newRow("a lone # quoted") << QByteArray("[GUI]\ntheme=\"#\"\n") << QStringLiteral("default");
        QTest::newRow("a name") << QByteArray("[GUI]\ntheme=dark\n") << QStringLiteral("dark");
    }
    void blankSkinNameReadsAsTheDefault()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, theme);
        writeFile(appIni(), text);
        QCOMPARE(CMainIni::getTheme(), theme);
    }

    // After the login is set, the user getters must turn from admin's file to ann's: 15 comes from
    // her file, where the default is 60.
    void userFileFollowsTheLogin()
    {
        writeFile(programFolder() + QStringLiteral("/data/users/ann/config.ini"), "[Thessor]\nFilePacketTime=15\n");
        CMainIni::setLoginInfo(QStringLiteral("ann"), QStringLiteral("ABCDEF0123456789"), 0);
        QCOMPARE(CMainIni::getFilePacketTime(), 15);
        // The comma is part of the value: the two folders must come back as one string, not as a
        // list.
        CMainIni::setDiskNo(QStringLiteral("/rec1,/rec2"));
        QCOMPARE(CMainIni::getDiskNo(), QStringLiteral("/rec1,/rec2"));
        // A user name from the file never leaves data/users.
        CMainIni::setLoginInfo(QStringLiteral("../../evil"), QString(), 0);
        QVERIFY(CMainIni::userIniPath().startsWith(programFolder() + QStringLiteral("/data/users/")));
        // The prefix check alone would accept "data/users/../../evil", which begins rightly and
        // still climbs out, so the path may hold no step upwards either.
        QVERIFY(!CMainIni::userIniPath().contains(QLatin1String("/../")));
    }

    // The automatic stream choice is read once for a user's file, not at every play: a value
    // set through the store is held and written at once, and another user's file is read anew.
    void autoStreamIsHeldPerUserFile()
    {
        const QString ann = programFolder() + QStringLiteral("/data/users/ann/config.ini");
        const QString bob = programFolder() + QStringLiteral("/data/users/bob/config.ini");
        // The test follows one value through its order of calls: ann's 1 is read and held, the
        // file is changed to 0 behind the store, and only a read of bob's file in between makes
        // the store look at ann's again.
        writeFile(ann, "[Monitor]\nAutoStream=1\n");
        writeFile(bob, "[monitor]\nautostream=0\n");
        QCOMPARE(CMainIni::getAutoStream(ann), true);
        writeFile(ann, "[Monitor]\nAutoStream=0\n"); // not read again
        QCOMPARE(CMainIni::getAutoStream(ann), true);
        QCOMPARE(CMainIni::getAutoStream(bob), false);
        CMainIni::setAutoStream(bob, true);
        QCOMPARE(CMainIni::getAutoStream(bob), true);
        // Reads the key by itself to show that the setter's value is in the file already, without
        // a saveData() call. The file spells the key in lower case, which must not matter.
        QCOMPARE(CMainIni::readIniKey(bob, QStringLiteral("Monitor/AutoStream"), false).toBool(), true);
        QCOMPARE(CMainIni::getAutoStream(ann), false);       // back to ann: her file as it is now
        QCOMPARE(CMainIni::getAutoStream(QString()), false); // nobody logged in
    }

    void writeBackAndOwnerOnlyFile()
    {
        // The sound file named here must not exist, for loadData() is to drop its path.
        writeFile(appIni(), "[GUI]\nFontSize=14\n[AlarmGlobal]\nSoundBD=true\nSoundFileMD=/no/such/file.wav\n");
        CMainIni::loadData();
        QCOMPARE(CMainIni::getSoundFileMD(), QString()); // a missing sound file is forgotten
        CMainIni::setSoundMD(true);
        CMainIni::setLoginInfo(QStringLiteral("admin"), QStringLiteral("00FF00FF00FF00FF"), 0);
        CMainIni::saveData();
        // From here on every value comes from the file that saveData() left, not from the setters
        // above.
        CMainIni::resetForTest();
        QCOMPARE(CMainIni::getSoundMD(), true);
        QCOMPARE(CMainIni::getSoundBD(), true);
        QCOMPARE(CMainIni::getFontSize(), 14); // not written back
        QCOMPARE(CMainIni::getSoundFileMD(), QString());
        QCOMPARE(CMainIni::getLoginInfo().password, QStringLiteral("00FF00FF00FF00FF"));
        struct stat st = {};
        QCOMPARE(::stat(QFile::encodeName(appIni()).constData(), &st), 0);
        // The mask leaves the permission bits, and 0600 means read and write for the owner alone.
        // It matters because the file keeps the login's password value, read back above.
        QCOMPARE(int(st.st_mode & 0777), 0600);
    }

    // In this mode some keys of the shared file read as fixed values: the disk-full flag is false
    // though the file says true, and the search time is 6 though the file says 2.
    void recordPlanProgramLeavesTheMainProgramsKeys()
    {
        writeFile(appIni(), "[AlarmGlobal]\nDiskFull=true\nSoundVA=true\n[Local]\nSearchDeviceTime=2\n");
        CMainIni::setRecordPlanProgram(true);
        QCOMPARE(CMainIni::getDefaultVendor(), QStringLiteral("Tern"));
        QCOMPARE(CMainIni::getDiskFull(), false);
        QCOMPARE(CMainIni::getSearchDeviceTime(), 6);
        CMainIni::saveData();
        const QByteArray text = readFile(appIni());
        // saveData() must not put this program's own false over the stored true, or the main
        // program would lose its setting. MotionDetect, absent from the file before, is still
        // written.
        QVERIFY(text.contains("DiskFull=true"));
        QVERIFY(text.contains("SoundVA=true"));
        QVERIFY(text.contains("MotionDetect=false"));
    }

    // init() removed the file, so this setter creates it; the test above covers a file that
    // existed before the store wrote to it.
    void newFileIsOwnerOnly()
    {
        CMainIni::setAutoLogin(true);
        struct stat st = {};
        QCOMPARE(::stat(QFile::encodeName(appIni()).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);
    }
};

// Supplies main and runs the private slots in the order they are declared; the moc include must
// follow the class, whose generated code it holds.
QTEST_MAIN(TestMainIni)
#include "tst_mainini.moc"
