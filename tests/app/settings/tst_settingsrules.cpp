// The rules of the client settings, users and log pages, without widgets: the texts of device
// log entries, the client log's page buttons and column widths, the user card's name test and
// rights word, and the choices and limits of the basic settings.

#include <QtTest>

#include "settings/DeviceLogTexts.h"
#include "settings/LogPageRules.h"
#include "settings/SysBaseConfigRules.h"
#include "settings/UserCardRules.h"

// Checks pure rule functions by comparing what they return for given input with literal expected
// values. Qt Test finds the private slots through the meta-object. For a slot with a partner
// ending in "_data" it first runs the partner to fill a table, then runs the slot once per row,
// where QFETCH and QTEST look up the columns by name. The slots share no members, so none depends
// on another having run before it.
class TestSettingsRules : public QObject
{
    Q_OBJECT

private slots:
    void deviceLogTexts_data()
    {
        // Each row below must stream its values in this column order and with these types: two
        // ints, then three strings. The literals become QString because the columns are declared
        // so.
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("remark");
        // The data word is replaced by a readable text only when it is known for this code.
        // "TimeChanged" becomes "Check Time", while "abc" in the next row passes through unchanged
        // behind the same tag.
        QTest::newRow("time changed word") << 1 << 1 << "TimeChanged"
                                           << "SystemManager"
                                           << "[Time Changed]Check Time";
        QTest::newRow("time changed data") << 1 << 1 << "abc"
                                           << "SystemManager"
                                           << "[Time Changed]abc";
        QTest::newRow("ntp server error") << 1 << 4 << "ServerError"
                                          << "SystemManager"
                                          << "[NTP]Server Error";
        // The same word as in the row above, under code 0: it must stay "ServerError" without the
        // space, so the replacement has to depend on the code and not on the word alone.
        QTest::newRow("server error only for ntp") << 1 << 0 << "ServerError"
                                                   << "SystemManager"
                                                   << "[Shut Down]ServerError";
        // Some codes give a fixed remark with no brackets and drop the data; the "x" here must not
        // show up in the result.
        QTest::newRow("recover time alone") << 1 << 3 << "x"
                                            << "SystemManager"
                                            << "Recover Time";
        QTest::newRow("reboot") << 1 << 6 << "admin"
                                << "SystemManager"
                                << "[Reboot]admin";
        QTest::newRow("logout alone") << 6 << 1 << "x"
                                      << "UserManager"
                                      << "Logout";
        QTest::newRow("login") << 6 << 0 << "admin"
                               << "UserManager"
                               << "[Login]admin";
        QTest::newRow("disk over alone") << 3 << 2 << "x"
                                         << "StorageManager"
                                         << "Disk Over";
        QTest::newRow("config word") << 2 << 0 << "GUISet"
                                     << "ConfigOperation"
                                     << "[Save Config]GUI";
        QTest::newRow("config word same text") << 2 << 0 << "NetNTP"
                                               << "ConfigOperation"
                                               << "[Save Config]NetNTP";
        // Lookup of configuration words is case-sensitive: "GUISet" turns into "GUI", but "guiset"
        // is kept as it came.
        QTest::newRow("config word other case") << 2 << 0 << "guiset"
                                                << "ConfigOperation"
                                                << "[Save Config]guiset";
        QTest::newRow("config empty") << 2 << 0 << ""
                                      << "ConfigOperation"
                                      << "[Save Config]";
        // The word lookup and the tag belong to code 0 of this category. With code 1 even the
        // known word "GUISet" comes back raw and untagged.
        QTest::newRow("config other code") << 2 << 1 << "GUISet"
                                           << "ConfigOperation"
                                           << "GUISet";
        // An alarm code carries both the action in the brackets and the event after them. The data
        // is set directly behind the event name and followed by " Channel", so "2" gives "Motion
        // Detect2 Channel".
        QTest::newRow("alarm stop motion") << 4 << 15 << "2"
                                           << "AlarmEvent"
                                           << "[Event Stop]Motion Detect2 Channel";
        // A code can name an event yet have no action word; the brackets then stay, empty. With
        // empty data the remark has no " Channel" ending either.
        QTest::newRow("alarm kind 3") << 4 << 42 << ""
                                      << "AlarmEvent"
                                      << "[]Video Split";
        QTest::newRow("alarm start storage") << 4 << 7 << ""
                                             << "AlarmEvent"
                                             << "[Event Start]Storage Failure";
        QTest::newRow("alarm latch local") << 4 << 24 << "1"
                                           << "AlarmEvent"
                                           << "[Event Latch]Local Alarm1 Channel";
        // A negative code must not be used to index a text list. The category is still recognised,
        // and the data alone becomes the remark.
        QTest::newRow("alarm negative") << 4 << -5 << "d"
                                        << "AlarmEvent"
                                        << "d";
        QTest::newRow("record close") << 5 << 2 << "x"
                                      << "RecordOperation"
                                      << "[Record]Close Record";
        QTest::newRow("file search") << 7 << 1 << "abc"
                                     << "FileAccess"
                                     << "[File Search]abc";
        QTest::newRow("unlisted code") << 7 << 9 << "abc"
                                       << "FileAccess"
                                       << "abc";
        // An unknown category gives an empty type but keeps the data as the remark, so the entry's
        // content is not lost.
        QTest::newRow("category 9") << 9 << 0 << "abc"
                                    << ""
                                    << "abc";
        QTest::newRow("category 0") << 0 << 0 << ""
                                    << ""
                                    << "";
    }

    void deviceLogTexts()
    {
        QFETCH(int, category);
        QFETCH(int, code);
        QFETCH(QString, data);
        const DeviceLogTexts texts = makeDeviceLogTexts(category, code, data);
        QTEST(texts.type, "type");
        QTEST(texts.remark, "remark");
        // The operation text is checked only outside categories 1 to 7, where it has to be empty;
        // for the known categories this test leaves it open.
        if (category < 1 || category > 7)
            QVERIFY(texts.operation.isEmpty());
    }

    void clientPageButtons_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        // Pages count from 0. 128 entries count as a full page, which is the only sign that more
        // may follow, so "next" is on; 3 entries on page 0 turn both buttons off.
        QTest::newRow("full first page") << 0 << 128 << false << true;
        QTest::newRow("short first page") << 0 << 3 << false << false;
        QTest::newRow("empty first page") << 0 << 0 << false << false;
        QTest::newRow("full later page") << 2 << 128 << true << true;
        QTest::newRow("short later page") << 1 << 5 << true << false;
        // Paging on from an exactly full last page can land on an empty one; "previous" must stay
        // on there so that the user can get back.
        QTest::newRow("empty later page") << 1 << 0 << true << false;
    }

    void clientPageButtons()
    {
        QFETCH(int, page);
        QFETCH(int, count);
        const LogPageRules::PageButtons b = LogPageRules::clientPageButtons(page, count);
        QTEST(b.previous, "previous");
        QTEST(b.next, "next");
    }

    void clientKinds()
    {
        const QList<int> codes = LogPageRules::clientKindCodes();
        QCOMPARE(codes.first(), 0);
        QCOMPARE(codes.last(), 20);
        // The list of codes has gaps and ends at 20, yet code 23 below still has a text: having a
        // text does not put a code in the list.
        QVERIFY(!codes.contains(3) && !codes.contains(21));
        QCOMPARE(LogPageRules::clientKindText(5), QStringLiteral("Start Preview"));
        QCOMPARE(LogPageRules::clientKindText(23), QStringLiteral("Call Tour"));
        QVERIFY(LogPageRules::clientKindText(26).isEmpty());
    }

    void columnWidths()
    {
        // The extra parentheses keep the preprocessor from splitting the braced list into several
        // macro arguments at its commas.
        QCOMPARE(LogPageRules::deviceColumnWidths(640), (QList<int>{200, 100, 100, 180}));
        QCOMPARE(LogPageRules::clientColumnWidths(640), (QList<int>{100, 100, 100, 100, 50, 80}));
    }
    void userNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("check");
        const int ok = int(UserCardRules::NameCheck::Accepted);
        const int amp = int(UserCardRules::NameCheck::LeadingAmpersand);
        const int bad = int(UserCardRules::NameCheck::RefusedCharacter);
        // Accepted does not mean that there is a name: empty and blank input pass this check too.
        QTest::newRow("empty") << "" << ok;
        QTest::newRow("spaces only") << "   " << ok;
        QTest::newRow("space inside") << "op one" << ok;
        QTest::newRow("ampersand inside") << "a&b" << ok;
        QTest::newRow("leading ampersand") << "&a" << amp;
        // The ampersand is looked for after trimming, so leading spaces cannot hide it, whereas
        // "a&b" above is accepted.
        QTest::newRow("ampersand after trimmed spaces") << "  &a" << amp;
        QTest::newRow("dot") << "a.b" << bad;
        QTest::newRow("backslash") << "a\\b" << bad;
        QTest::newRow("quote") << "a'b" << bad;
        QTest::newRow("question mark") << "a?" << bad;
        QTest::newRow("chinese") << QString::fromUtf8("\xe7\x94\xa8\xe6\x88\xb7") << ok;
    }

    void userNames()
    {
        QFETCH(QString, name);
        QTEST(int(UserCardRules::checkUserName(name)), "check");
    }

    void rightsWordKeepsTenBits()
    {
        // Ten set bits make 1023, so entries 10 to 15 of the list are ignored. In the next line
        // entries 0, 1 and 9 are set, giving 1 + 2 + 512 = 515: entry i is bit i.
        QCOMPARE(UserCardRules::rightsWord(QList<bool>(16, true)), 1023u);
        QCOMPARE(UserCardRules::rightsWord({true, true, false, false, false, false, false, false, false, true}), 515u);
        QCOMPARE(UserCardRules::editErrorText(-8), QStringLiteral("User edit error!-8"));
        QCOMPARE(UserCardRules::rightText(4), QStringLiteral("DeviceManger"));
    }

    void basicSettingChoices_data()
    {
        QTest::addColumn<bool>("rows");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("applied");
        QTest::newRow("60 days") << false << 60 << 1 << 60;
        // Only an exact match selects a choice. 45 falls back to index 0, and applying that index
        // yields 30, so a stored value outside the choices is not preserved.
        QTest::newRow("45 days shows 30") << false << 45 << 0 << 30;
        QTest::newRow("missing shows 30") << false << 0 << 0 << 30;
        QTest::newRow("90000 rows") << true << 90000 << 2 << 90000;
        QTest::newRow("50000 rows shows 30000") << true << 50000 << 0 << 30000;
    }

    void basicSettingChoices()
    {
        QFETCH(bool, rows);
        QFETCH(int, stored);
        QFETCH(int, index);
        QCOMPARE(rows ? SysBaseConfigRules::alarmRowsIndex(stored) : SysBaseConfigRules::retentionIndex(stored), index);
        // Maps the expected index back to a value, the opposite direction to the comparison above.
        QTEST(rows ? SysBaseConfigRules::alarmRows(index) : SysBaseConfigRules::retentionDays(index), "applied");
    }

    void limits()
    {
        QCOMPARE(SysBaseConfigRules::captureSeconds(QString()), 0);
        // The limits are tested on both sides of the edge: 29 seconds is refused and 30 accepted,
        // a folder text of 170 characters passes and one of 171 does not.
        QVERIFY(!SysBaseConfigRules::captureIntervalAccepted(SysBaseConfigRules::captureSeconds("29")));
        QVERIFY(SysBaseConfigRules::captureIntervalAccepted(SysBaseConfigRules::captureSeconds("30")));
        QVERIFY(SysBaseConfigRules::folderAccepted(QString(170, 'a')));
        QVERIFY(!SysBaseConfigRules::folderAccepted(QString(171, 'a')));
    }
};

// Creates no application object, so the rules tested here must work without one.
QTEST_APPLESS_MAIN(TestSettingsRules)
#include "tst_settingsrules.moc"
