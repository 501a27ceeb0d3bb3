/*
 * Drives the client library's user functions through its public interface: log-in, adding, editing
 * and removing users, rights, damaged rows and cloud accounts. Before each test the data folder is
 * wiped and the library started again, so a test begins with the administrator as the one user and
 * nobody logged in. Tests of persistence stop and start the library without wiping. Some open
 * users.db directly, either to see what was stored or to plant rows while the library is stopped.
 * Log-ins that succeed start a loader pass, whose closing event the tests wait for before they
 * look at devices.
 */
#include <QtTest>

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "CDataCenter.h"
#include "CDeviceInfoManager.h"
#include "CUserInfoManager.h"
#include "DataTestKit.h"
#include "FakeCloudClient.h"
#include "FakeDeviceLoginService.h"
#include "StoreEvents.h"
#include "StorePasswords.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {
// Written to the installation file before the first start, which makes it the administrator's
// password in every fresh store. Its 12 characters need more than one cipher block.
const char kAdminPassword[] = "Adm1n-Secret";

// Rows of users.db read straight from the file: name -> (stored password, type, rights).
QMap<QString, QVariantList> usersInFile()
{
    QMap<QString, QVariantList> rows;
    {
        // The named connection keeps this look apart from the library's own connections. The inner
        // block destroys the database and query objects before removeDatabase, which Qt requires:
        // a connection still in use cannot be removed cleanly. A file that does not open gives an
        // empty map.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(programFolder() + QStringLiteral("/data/users/users.db"));
        if (db.open()) {
            QSqlQuery q(QStringLiteral("SELECT Name, Password, Type, Right FROM Users"), db);
            while (q.next())
                rows.insert(q.value(0).toString(), {q.value(1), q.value(2), q.value(3)});
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return rows;
}
} // namespace

class tst_clientusers : public QObject
{
    Q_OBJECT
    EventRecorder events;

private slots:
    void initTestCase()
    {
        // An installation that sets the administrator's initial password.
        QFile file(programFolder() + QStringLiteral("/installation.ini"));
        // This runs before init starts the library for the first time, so the store is already
        // created with this password. The file object closes, and so flushes, at the end of the
        // function.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[Installation]\nDevicePasswordKey=0123456789ABCDEF\nUserPasswordKey=FEDCBA9876543210\n"
                              "AdminPassword=")
                   + kAdminPassword + "\n");
    }
    void init()
    {
        // The order matters: the stop comes first, then the recorder is emptied, so events of the
        // last test are dropped while those of the new start are kept for the tests that count
        // them.
        wipeLibrary();
        events.clear();
        startLibrary(events);
    }
    void cleanupTestCase() { wipeLibrary(); }

    void freshFolderHoldsAdministratorWithEncipheredPassword()
    {
        const auto rows = usersInFile();
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows.contains(QStringLiteral("admin")));
        const QString stored = rows.value(QStringLiteral("admin")).at(0).toString();
        QVERIFY(!stored.contains(QLatin1String(kAdminPassword)));
        // A block is 8 bytes, or 16 hexadecimal digits. The 12-character password fills two
        // blocks, which gives 32 digits.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(stored).hasMatch());
        QCOMPARE(decipherUserPassword(stored), QByteArray(kAdminPassword));
        QCOMPARE(rows.value(QStringLiteral("admin")).at(1).toInt(), 0);
        // The administrator has type 0 and the full rights word, 16 set bits; users added later
        // have type 1.
        QCOMPARE(rows.value(QStringLiteral("admin")).at(2).toInt(), 65535);
    }

    void removedAdministratorIsNotRecreated()
    {
        // Nobody is logged in, so the rule that protects the administrator from removal does not
        // apply yet.
        QCOMPARE(Zabrel_Client_RemoveUser("admin"), 1);
        Zabrel_Client_UnInit();
        // Started again on the same folder: a user table that exists but is empty must not be
        // taken for a new installation, which would bring back the administrator and his initial
        // password.
        startLibrary(events);
        QCOMPARE(Zabrel_Client_CheckUserExist("admin"), 0);
        QVERIFY(usersInFile().isEmpty());
        // A table that holds no user is said once, and a log-in says "damaged store", not
        // "user does not exist".
        QCOMPARE(events.count(ClientEvent_MessageText, MessageTextEvent_StoreEmpty), 1);
        QCOMPARE(Zabrel_Client_UserLogin("admin", kAdminPassword, 0, nullptr), kStoreDamagedResult);
        // An empty store is not a dead end: with nobody logged in a user can still be added, and
        // he can log in at once.
        QVERIFY(Zabrel_Client_AddUser("first", "pw", 1) > 0);
        QCOMPARE(loginAndWait(events, "first", "pw"), 1);
        // Still 1: neither the refused log-in nor the new user repeats the message.
        QCOMPARE(events.count(ClientEvent_MessageText, MessageTextEvent_StoreEmpty), 1);
    }

    // Random cipher texts of one block, with every right: none opens with the empty password
    // (any text of whole blocks deciphers to something; only a text that its clear text
    // enciphers back to is a password), and the damaged rows are said once with their names.
    void randomCipherTextNeverOpensWithTheEmptyPassword()
    {
        constexpr int kRows = 1000;
        // The library is stopped while the rows are planted, so it reads them at its next start.
        Zabrel_Client_UnInit();
        // The fixed seed gives the same cipher texts on each run, so a failure can be repeated.
        QRandomGenerator random(20261231);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("noise"));
            db.setDatabaseName(programFolder() + QStringLiteral("/data/users/users.db"));
            QVERIFY(db.open());
            // One transaction for the whole batch spares SQLite a commit for each of the 1000
            // rows.
            QVERIFY(db.transaction());
            QSqlQuery q(db);
            QVERIFY(
                q.prepare(QStringLiteral("INSERT INTO Users (Name, Password, Type, Right) VALUES (?, ?, 1, 65535)")));
            for (int i = 0; i < kRows; ++i) {
                q.addBindValue(QStringLiteral("u%1").arg(i));
                // The number is padded to 16 digits because a shorter text would be no whole
                // block: 0xab becomes 00000000000000AB. Upper case is needed too, since lower-case
                // cipher text counts as damaged whatever it deciphers to.
                q.addBindValue(QString::number(random.generate64(), 16).rightJustified(16, QLatin1Char('0')).toUpper());
                QVERIFY(q.exec());
            }
            QVERIFY(db.commit());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("noise"));
        // Emptied before the start, because the damaged rows are reported while the store is read.
        events.clear();
        startLibrary(events);
        int damaged = 0;
        for (int i = 0; i < kRows; ++i) {
            const QByteArray name = "u" + QByteArray::number(i);
            const int32_t result = Zabrel_Client_UserLogin(name.constData(), "", 0, nullptr);
            // A few random texts may happen to be valid cipher texts. Their password is then
            // simply not the empty one, and the log-in fails with -7 instead of the damaged
            // result.
            QVERIFY2(result == kStoreDamagedResult || result == -7, name.constData());
            damaged += result == kStoreDamagedResult ? 1 : 0;
        }
        // More than 900 of the 1000 rows must be found damaged; a lower count would mean that the
        // check of the deciphered text lets noise through.
        QVERIFY2(damaged > kRows * 9 / 10, qPrintable(QString::number(damaged)));
        QCOMPARE(events.count(ClientEvent_MessageText, MessageTextEvent_RowsDamaged), 1);
        for (const RecordedEvent &e : events.events()) {
            if (e.eventClass == ClientEvent_MessageText && e.code == MessageTextEvent_RowsDamaged) {
                const QList<QByteArray> lines = e.text.split('\n');
                QVERIFY(lines.first().endsWith("/data/users/users.db"));
                // The message holds the path of the file on its first line and then one line for
                // each damaged row, hence one line more than there were damaged log-ins.
                QCOMPARE(lines.size(), damaged + 1);
            }
        }
        // The noise around him does not lock out the administrator, whose row is sound.
        QCOMPARE(loginAndWait(events, "admin", kAdminPassword), 1);
    }

    void loginMakesFolderAndReportsLoadedData()
    {
        QCOMPARE(loginAndWait(events, "admin", kAdminPassword), 1);
        QVERIFY(QFileInfo(userFolder("admin")).isDir());
        QVERIFY(QFileInfo::exists(userFolder("admin") + QStringLiteral("/devices.db")));
        Zabrel_UserInfo user{};
        QCOMPARE(Zabrel_Client_GetLoginedUser(&user), 1);
        QCOMPARE(QByteArray(user.Name), QByteArray("admin"));
        QCOMPARE(Zabrel_Client_GetUserPower(9), 1);
        // The same user again: no second pass.
        QCOMPARE(Zabrel_Client_UserLogin("admin", kAdminPassword, 0, nullptr), 1);
        // Stopping the loader before counting makes the count final: no pass can still be running
        // that would add its event afterwards.
        QVERIFY(CDataCenter::instance()->stopLoader(20000));
        QCOMPARE(events.count(ClientEvent_Media, MediaEvent_UserDataLoaded), 1);
    }

    // The kind selects the account: 0 is a local user and 1 a cloud account, which needs a server
    // address and gives -1 without one. Kinds 2 and 7 are refused with different results although
    // name and password are right.
    void loginFailures_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("expected");
        QTest::newRow("unknown user") << QByteArray("nobody") << QByteArray("x") << 0 << -8;
        QTest::newRow("case differs") << QByteArray("Admin") << QByteArray(kAdminPassword) << 0 << -8;
        QTest::newRow("wrong password") << QByteArray("admin") << QByteArray("wrong") << 0 << -7;
        QTest::newRow("kind 2") << QByteArray("admin") << QByteArray(kAdminPassword) << 2 << -25;
        QTest::newRow("kind 7") << QByteArray("admin") << QByteArray(kAdminPassword) << 7 << 0;
        QTest::newRow("cloud without server") << QByteArray("cloudy") << QByteArray("pw") << 1 << -1;
    }
    void loginFailures()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, password);
        QFETCH(int, kind);
        QFETCH(int, expected);
        QCOMPARE(Zabrel_Client_UserLogin(name.constData(), password.constData(), kind, nullptr), expected);
        Zabrel_UserInfo user{};
        Zabrel_Client_GetLoginedUser(&user);
        // A refused log-in leaves no user behind, not even a name, and so not a single right: even
        // right 0 is denied.
        QCOMPARE(user.Name[0], '\0');
        QCOMPARE(Zabrel_Client_GetUserPower(0), 0);
    }

    void refusedUserNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("slash") << QByteArray("a/b");
        QTest::newRow("parent path") << QByteArray("../evil");
        QTest::newRow("backslash") << QByteArray("a\\b");
        QTest::newRow("control character") << QByteArray("a\tb");
        QTest::newRow("delete character") << QByteArray("a\x7f");
        QTest::newRow("dot") << QByteArray(".");
        QTest::newRow("dot dot") << QByteArray("..");
        QTest::newRow("leading dot") << QByteArray(".hidden");
        // One byte over the limit; acceptedUserNames shows that 63 bytes still pass.
        QTest::newRow("64 bytes") << QByteArray(64, 'n');
        QTest::newRow("invalid UTF-8") << QByteArray("\xff\xfe");
        // constData of a null QByteArray points to an empty text, so this row tests the empty name
        // and not a null pointer.
        QTest::newRow("empty") << QByteArray();
    }
    void refusedUserNames()
    {
        QFETCH(QByteArray, name);
        QCOMPARE(Zabrel_Client_AddUser(name.constData(), "pw", 1), -1);
        QCOMPARE(Zabrel_Client_CheckUserExist(name.constData()), 0);
        // Renaming goes through the same name check as adding. The administrator must still be
        // there under his old name afterwards.
        QCOMPARE(Zabrel_Client_EditUser("admin", name.constData(), "pw", 1), -1);
        QCOMPARE(Zabrel_Client_CheckUserExist("admin"), 1);
        QCOMPARE(Zabrel_Client_UserLogin(name.constData(), "pw", 0, nullptr), -1);
        // The name becomes a folder name at log-in, so a refused one must not leave a folder
        // behind. A name such as ../evil would otherwise reach outside the users folder.
        QCOMPARE(QDir(programFolder() + QStringLiteral("/data/users")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void acceptedUserNames()
    {
        // The limit counts bytes, not characters: a name with letters outside ASCII reaches it
        // earlier, as these take two bytes or more in UTF-8.
        const QByteArray longest(63, 'n');
        QVERIFY(Zabrel_Client_AddUser(longest.constData(), "pw", 1) > 0);
        QVERIFY(Zabrel_Client_AddUser("Zoë Ünal", "pw", 1) > 0);
        QVERIFY(Zabrel_Client_AddUser("a.b", "pw", 1) > 0);
        // The folder is looked up under the name decoded from UTF-8, so this also shows that the
        // name reaches the file system without being garbled.
        QCOMPARE(loginAndWait(events, "Zoë Ünal", "pw"), 1);
        QVERIFY(QFileInfo(userFolder("Zoë Ünal")).isDir());
    }

    void addEditRemove()
    {
        // The id is kept for the end of the test, where it must be unchanged although password and
        // rights were edited in between.
        const int id = Zabrel_Client_AddUser("op", "pw", 0x3);
        QVERIFY(id > 0);
        QCOMPARE(Zabrel_Client_AddUser("op", "other", 1), -38);
        QVERIFY(Zabrel_Client_AddUser("OP", "pw", 1) > 0); // names differ in case: two users
        QCOMPARE(Zabrel_Client_AddUser(nullptr, "pw", 1), -1);
        QCOMPARE(Zabrel_Client_AddUser("x", nullptr, 1), -1);
        // A password of 64 bytes is refused; passwordsSurviveRestart shows that 63 are taken.
        QCOMPARE(Zabrel_Client_AddUser("long", QByteArray(64, 'p').constData(), 1), -1);

        QCOMPARE(Zabrel_Client_EditUser("op", "OP", "pw", 1), -2);   // the name of another user
        // Keeping the name is no clash with an existing user. The rights go from 0x3 to 0x7 and
        // the password changes, both of which the log-in below relies on.
        QCOMPARE(Zabrel_Client_EditUser("op", "op", "new", 0x7), 1); // its own name
        QCOMPARE(Zabrel_Client_EditUser("ghost", "g", "pw", 1), -8);
        QCOMPARE(Zabrel_Client_EditUser("op", nullptr, "pw", 1), -1);

        QCOMPARE(Zabrel_Client_RemoveUser("ghost"), -8);
        QCOMPARE(Zabrel_Client_RemoveUser(nullptr), -1);
        QCOMPARE(Zabrel_Client_RemoveUser("OP"), 1);
        QCOMPARE(Zabrel_Client_CheckUserExist("OP"), 0);

        QCOMPARE(loginAndWait(events, "op", "new"), 1);
        Zabrel_UserInfo user{};
        Zabrel_Client_GetLoginedUser(&user);
        QCOMPARE(int(user.ID), id);
        QCOMPARE(user.Type, 1u);
        QCOMPARE(user.Right, 0x7u);
        // 0x7 sets bits 0 to 2, so right 2 is granted and right 3 is not. The number is taken
        // modulo 32, which turns 34 into 2.
        QCOMPARE(Zabrel_Client_GetUserPower(2), 1);
        QCOMPARE(Zabrel_Client_GetUserPower(3), 0);
        QCOMPARE(Zabrel_Client_GetUserPower(34), 1); // bit 34 is bit 2
    }

    // While someone is logged in the store keeps its rights rules: only the built-in
    // administrator adds and removes users and sets another user's rights; an operator edits
    // only himself and gains no right; the administrator is never removed nor loses a right.
    void rightsRulesWhileLoggedIn_data()
    {
        QTest::addColumn<QByteArray>("login");
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<int>("result");
        // An action is a verb, a user name and, for an edit, the new rights word. A refused edit
        // or addition gives -15, a refused removal 0.
        QTest::newRow("admin sets an operator's rights") << QByteArray("admin") << QByteArray("edit op 1") << 1;
        QTest::newRow("admin lowers his own rights") << QByteArray("admin") << QByteArray("edit admin 1") << -15;
        QTest::newRow("admin keeps his rights") << QByteArray("admin") << QByteArray("edit admin 65535") << 1;
        QTest::newRow("admin removes an operator") << QByteArray("admin") << QByteArray("remove op") << 1;
        QTest::newRow("admin is not removed") << QByteArray("admin") << QByteArray("remove admin") << 0;
        QTest::newRow("operator keeps his rights") << QByteArray("op") << QByteArray("edit op 3") << 1;
        QTest::newRow("operator drops a right") << QByteArray("op") << QByteArray("edit op 1") << 1;
        // 3 is bits 0 and 1. Going to 1 drops a bit and is allowed; going to 7 adds bit 2 and is
        // refused.
        QTest::newRow("operator raises his rights") << QByteArray("op") << QByteArray("edit op 7") << -15;
        QTest::newRow("operator edits another") << QByteArray("op") << QByteArray("edit op2 3") << -15;
        QTest::newRow("operator removes another") << QByteArray("op") << QByteArray("remove op2") << 0;
        QTest::newRow("operator removes himself") << QByteArray("op") << QByteArray("remove op") << 0;
        QTest::newRow("operator removes admin") << QByteArray("op") << QByteArray("remove admin") << 0;
        QTest::newRow("operator adds a user") << QByteArray("op") << QByteArray("add op3") << -15;
    }

    void rightsRulesWhileLoggedIn()
    {
        QFETCH(QByteArray, login);
        QFETCH(QByteArray, action);
        // Both operators are added while nobody is logged in, since an operator's session could
        // not add them.
        QVERIFY(Zabrel_Client_AddUser("op", "pw", 0x3) > 0);
        QVERIFY(Zabrel_Client_AddUser("op2", "pw", 0x3) > 0);
        QCOMPARE(loginAndWait(events, login.constData(), login == "admin" ? kAdminPassword : "pw"), 1);
        const QList<QByteArray> words = action.split(' ');
        const QByteArray name = words.at(1);
        int result = 0;
        // Name and password are passed unchanged, so the rights word is the only thing the edit
        // can be refused for.
        if (words.at(0) == "edit")
            result = Zabrel_Client_EditUser(name.constData(), name.constData(), name == "admin" ? kAdminPassword : "pw",
                                            words.at(2).toUInt());
        else if (words.at(0) == "remove")
            result = Zabrel_Client_RemoveUser(name.constData());
        else
            result = Zabrel_Client_AddUser(name.constData(), "pw", 65535);
        // QTEST compares with the column of that name in the current row.
        QTEST(result, "result");
        // A refused change leaves the store as it was.
        if (result != 1)
            QVERIFY(words.at(0) == "add" ? !Zabrel_Client_CheckUserExist(name.constData())
                                         : Zabrel_Client_CheckUserExist(name.constData()) == 1);
    }

    void passwordsSurviveRestart_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("empty") << QByteArray();
        // 8 and 32 characters fill whole blocks exactly, while 63 do not; the empty password has
        // nothing to encipher at all. Each length must come back unchanged from the file.
        QTest::newRow("8 characters") << QByteArray("12345678");
        QTest::newRow("32 characters") << QByteArray(32, 'p');
        QTest::newRow("63 characters") << QByteArray(63, 'q');
    }
    void passwordsSurviveRestart()
    {
        QFETCH(QByteArray, password);
        QVERIFY(Zabrel_Client_AddUser("keeper", password.constData(), 1) > 0);
        // Stopping without wiping keeps the file, so the log-in below uses the password as read
        // back from it and not a copy left in memory.
        Zabrel_Client_UnInit();
        startLibrary(events);
        QCOMPARE(loginAndWait(events, "keeper", password.constData()), 1);
    }

    // Adding and editing a user refuse (-1) a password the store could not read back; what they
    // take logs the user in after a restart.
    void userPasswordsWorkAfterARestartOrAreRefused_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<bool>("taken");
        addPasswordRows();
    }
    void userPasswordsWorkAfterARestartOrAreRefused()
    {
        QFETCH(QByteArray, password);
        QFETCH(bool, taken);
        // An addition gives the new id, which is above 0, or a negative result, so the comparison
        // reduces it to taken or refused.
        QCOMPARE(Zabrel_Client_AddUser("added", password.constData(), 1) > 0, taken);
        QVERIFY(Zabrel_Client_AddUser("edited", "before", 1) > 0);
        // A refused edit must keep the old password in force, which the last log-in of this test
        // proves with "before".
        QCOMPARE(Zabrel_Client_EditUser("edited", "edited", password.constData(), 1), taken ? 1 : -1);
        Zabrel_Client_UnInit();
        startLibrary(events);
        QCOMPARE(Zabrel_Client_CheckUserExist("added"), taken ? 1 : 0);
        if (taken)
            QCOMPARE(loginAndWait(events, "added", password.constData()), 1);
        // The second restart ends the session of the user added above, so the edited one is also
        // checked against what the file holds.
        Zabrel_Client_UnInit();
        startLibrary(events);
        QCOMPARE(loginAndWait(events, "edited", taken ? password.constData() : "before"), 1);
    }

    // A row whose password is missing, empty, not a text or does not decipher, or whose rights
    // word lies outside the rights table, refuses its log-in as damaged; it never logs in with
    // the empty password. The other users log in as before.
    void damagedUserRowRefusesItsLogin_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("lower-case cipher text") << "Password = lower(Password)";
        // 10 digits are 5 bytes, less than one 8-byte block.
        QTest::newRow("cipher text that is no whole block") << "Password = substr(Password, 1, 10)";
        QTest::newRow("NULL password") << "Password = NULL";
        QTest::newRow("empty text password") << "Password = ''";
        QTest::newRow("cipher text as a blob") << "Password = CAST(Password AS BLOB)";
        QTest::newRow("empty blob password") << "Password = X''";
        // The highest rights word is 65535, so 70000 has a bit beyond the table.
        QTest::newRow("rights beyond the table") << "Right = 70000";
        QTest::newRow("negative rights") << "Right = -1";
        QTest::newRow("rights that are no number") << "Right = 'all'";
    }
    void damagedUserRowRefusesItsLogin()
    {
        QFETCH(QString, change);
        QVERIFY(Zabrel_Client_AddUser("bent", "pw", 1) > 0);
        // The second user shows that one damaged row does not affect its neighbours.
        QVERIFY(Zabrel_Client_AddUser("sound", "pw2", 1) > 0);
        Zabrel_Client_UnInit();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bend"));
            db.setDatabaseName(programFolder() + QStringLiteral("/data/users/users.db"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            // The row's text is put into the statement as SQL, which lets it change the column's
            // storage type (NULL, blob or text) as well as its value.
            QVERIFY(q.exec(QStringLiteral("UPDATE Users SET %1 WHERE Name = 'bent'").arg(change)));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bend"));
        startLibrary(events);
        QCOMPARE(Zabrel_Client_UserLogin("bent", "", 0, nullptr), kStoreDamagedResult);
        // The right password gets the same answer as the empty one: the row itself is refused, not
        // what the caller typed.
        QCOMPARE(Zabrel_Client_UserLogin("bent", "pw", 0, nullptr), kStoreDamagedResult);
        QCOMPARE(loginAndWait(events, "sound", "pw2"), 1);
    }

    // "Every right" given as all 32 bits is kept as the table's rights: the row reads back as
    // sound and logs in after a restart.
    void allRightsWordLogsInAfterARestart()
    {
        // Stored as it stands, this word would lie beyond 65535 and mark the row as damaged at the
        // next start, as 70000 does above. It has to be cut to the table's 16 bits when the user
        // is added.
        QVERIFY(Zabrel_Client_AddUser("every", "pw", 0xffffffffu) > 0);
        Zabrel_Client_UnInit();
        startLibrary(events);
        QCOMPARE(loginAndWait(events, "every", "pw"), 1);
    }

    void walkSurvivesRemovalOfCurrentUser()
    {
        Zabrel_Client_AddUser("u1", "pw", 1);
        Zabrel_Client_AddUser("u2", "pw", 1);
        Zabrel_UserInfo user{};
        QCOMPARE(Zabrel_Client_GetFirstUser(&user), 1);
        QCOMPARE(QByteArray(user.Name), QByteArray("admin"));
        QCOMPARE(Zabrel_Client_GetNextUser(&user), 1);
        QCOMPARE(QByteArray(user.Name), QByteArray("u1"));
        // The user at the walk's current place is removed. The next step must go on to u2, neither
        // stopping, nor starting over at admin, nor skipping a user.
        QCOMPARE(Zabrel_Client_RemoveUser("u1"), 1);
        QCOMPARE(Zabrel_Client_GetNextUser(&user), 1);
        QCOMPARE(QByteArray(user.Name), QByteArray("u2"));
        Zabrel_UserInfo untouched{};
        // A recognisable id shows that the end of the walk gives 0 and leaves the caller's record
        // alone.
        untouched.ID = 77;
        QCOMPARE(Zabrel_Client_GetNextUser(&untouched), 0);
        QCOMPARE(untouched.ID, 77u);
        QCOMPARE(Zabrel_Client_GetFirstUser(nullptr), 0);
    }

    // A second user in the same process gets its own stores, and the first user's file keeps
    // only the first user's devices.
    void secondUserGetsOwnStores()
    {
        Zabrel_Client_AddUser("alice", "pw", 65535);
        Zabrel_Client_AddUser("bob", "pw", 65535);
        QCOMPARE(loginAndWait(events, "alice", "pw"), 1);
        QVERIFY(Zabrel_Client_AddDeviceByIP("127.0.0.2", 34567, "admin", "", 0, "alice-cam", 0, 0, 0) > 0);
        // Logging in as bob while alice is logged in replaces her session; no log-out is called in
        // between.
        QCOMPARE(loginAndWait(events, "bob", "pw"), 1);
        Zabrel_DeviceInfo device{};
        // Bob's list is empty although alice's device was added in the same process a moment ago.
        QCOMPARE(Zabrel_Client_GetFirstDevice(&device, 0), 0);
        QVERIFY(Zabrel_Client_AddDeviceByIP("127.0.0.3", 34567, "admin", "", 0, "bob-cam", 0, 0, 0) > 0);
        QCOMPARE(loginAndWait(events, "alice", "pw"), 1);
        QCOMPARE(Zabrel_Client_GetFirstDevice(&device, 0), 1);
        QCOMPARE(QByteArray(device.Name), QByteArray("alice-cam"));
        // Exactly one device comes back for alice: bob's was not written to her file.
        QCOMPARE(Zabrel_Client_GetNextDevice(&device, 0), 0);
    }

    // A renamed user finds his devices and tours at his next log-in, under the new name; a
    // user made later with the old name starts empty. A rename that cannot move the folder
    // changes nothing.
    void renameMovesTheUserFolder_data()
    {
        QTest::addColumn<QByteArray>("blocker"); // what stands at the new name's folder
        QTest::addColumn<int>("result");
        QTest::newRow("free name") << QByteArray() << 1;
        QTest::newRow("a folder left under the new name") << QByteArray("folder") << -1;
        // The folder of a logged-in user is in use, so his rename is refused even though the new
        // name is free.
        QTest::newRow("the logged-in user") << QByteArray("logged-in") << -1;
    }
    void renameMovesTheUserFolder()
    {
        QFETCH(QByteArray, blocker);
        QFETCH(int, result);
        Zabrel_Client_AddUser("carol", "pw", 65535);
        QCOMPARE(loginAndWait(events, "carol", "pw"), 1);
        QVERIFY(Zabrel_Client_AddDeviceByIP("127.0.0.2", 34567, "admin", "", 0, "carol-cam", 0, 0, 0) > 0);
        Zabrel_ProjectInfo tour{};
        std::strcpy(tour.Tour.Name, "carol-tour");
        tour.Tour.StayTime = 5;
        tour.Tour.WndMode = 4;
        QCOMPARE(Zabrel_Client_AppendTourProject(&tour), 1);
        // In the other rows the administrator takes over the session, so carol's folder is no
        // longer in use when she is renamed.
        if (blocker != "logged-in")
            QCOMPARE(loginAndWait(events, "admin", kAdminPassword), 1);
        const QString users = programFolder() + QStringLiteral("/data/users/");
        // A folder without a user, as if left over: moving into it would mix two users' stores, so
        // the rename has to fail.
        if (blocker == "folder")
            QVERIFY(QDir().mkpath(users + "dave"));
        QCOMPARE(Zabrel_Client_EditUser("carol", "dave", "pw", 65535), result);
        // Whichever name the user ends up with must lead to the same device and tour, so a refused
        // rename is checked for losses too.
        const char *kept = result == 1 ? "dave" : "carol";
        QCOMPARE(Zabrel_Client_CheckUserExist(kept), 1);
        // Carol is still logged in here. Logging her in again would start no loader pass, and
        // loginAndWait would wait in vain for its event, so the administrator logs in between.
        if (blocker == "logged-in")
            QCOMPARE(loginAndWait(events, "admin", kAdminPassword), 1);
        QCOMPARE(loginAndWait(events, kept, "pw"), 1);
        Zabrel_DeviceInfo device{};
        QCOMPARE(Zabrel_Client_GetFirstDevice(&device, 0), 1);
        QCOMPARE(QByteArray(device.Name), QByteArray("carol-cam"));
        Zabrel_ProjectInfo first{};
        QCOMPARE(Zabrel_Client_GetFirstTourProject(&first), 1);
        QCOMPARE(QByteArray(first.Tour.Name), QByteArray("carol-tour"));
        if (result != 1)
            return;
        // The folder was moved and not copied; otherwise the new carol added below would inherit
        // the old devices.
        QVERIFY(!QFileInfo::exists(users + "carol"));
        QCOMPARE(loginAndWait(events, "admin", kAdminPassword), 1);
        QVERIFY(Zabrel_Client_AddUser("carol", "pw", 65535) > 0);
        QCOMPARE(loginAndWait(events, "carol", "pw"), 1);
        QCOMPARE(Zabrel_Client_GetFirstDevice(&device, 0), 0);
    }

    void failedCloudLoginLeavesNoUser_data()
    {
        QTest::addColumn<QByteArray>("account");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("unreachable");
        QTest::addColumn<int>("expected");
        // The client's own numbers are translated: -30 becomes -5 and -12 becomes -4. With 0 the
        // fake is reachable, and its -21 for an unknown name and -22 for a wrong password become
        // -8 and -7, the results a local log-in gives.
        QTest::newRow("server unreachable") << QByteArray("cloudy") << QByteArray("pw") << -30 << -5;
        QTest::newRow("no answer") << QByteArray("cloudy") << QByteArray("pw") << -12 << -4;
        QTest::newRow("unknown account") << QByteArray("stranger") << QByteArray("pw") << 0 << -8;
        QTest::newRow("wrong password") << QByteArray("cloudy") << QByteArray("bad") << 0 << -7;
    }
    void failedCloudLoginLeavesNoUser()
    {
        QFETCH(QByteArray, account);
        QFETCH(QByteArray, password);
        QFETCH(int, unreachable);
        QFETCH(int, expected);
        FakeCloudClient cloud;
        cloud.unreachableResult = unreachable;
        // Set before the log-in, which then asks the fake instead of a server; the address passed
        // below only has to be present.
        CDataCenter::instance()->setCloudClient(&cloud);
        QCOMPARE(Zabrel_Client_UserLogin(account.constData(), password.constData(), 1, "127.0.0.1"), expected);
        Zabrel_UserInfo user{};
        Zabrel_Client_GetLoginedUser(&user);
        QCOMPARE(user.Name[0], '\0');
        QCOMPARE(user.Right, 0u);
        QCOMPARE(Zabrel_Client_GetUserPower(4), 0);
        // The fake lives on this function's stack, so the data centre gives up its pointer before
        // the object ends.
        CDataCenter::instance()->setCloudClient(nullptr);
    }

    void cloudLoginKeepsDevicesInMemory()
    {
        FakeCloudClient cloud;
        cloud.devices = {FakeCloudClient::entry("SN1", "gate"), FakeCloudClient::entry("SN2", "yard"),
                         FakeCloudClient::entry("SN3", "gate")}; // a second "gate" is refused
        CDataCenter::instance()->setCloudClient(&cloud);
        // The count is taken before the log-in, so a load event that arrives before the wait
        // begins is still noticed.
        const int before = events.count(ClientEvent_Media, MediaEvent_UserDataLoaded);
        QCOMPARE(Zabrel_Client_UserLogin("cloudy", "pw", 1, "127.0.0.1"), 1);
        QVERIFY(events.waitFor(3, 21, before + 1));
        Zabrel_UserInfo user{};
        Zabrel_Client_GetLoginedUser(&user);
        QCOMPARE(user.AccountType, 1u);
        QCOMPARE(user.Right, 65535u);
        QVERIFY(QFileInfo(programFolder() + QStringLiteral("/data/cloudusers/cloudy")).isDir());
        // The account has a folder, but its devices come from the cloud at log-in and are not
        // written to a database there.
        QVERIFY(!QFileInfo::exists(programFolder() + QStringLiteral("/data/cloudusers/cloudy/devices.db")));
        Zabrel_DeviceInfo device[4] = {};
        // On entry the count tells the room in the array. Of the three bound devices two come
        // back, because SN3 repeats the name of SN1.
        int32_t count = 4;
        QCOMPARE(Zabrel_Client_GetLocalDeviceList(0, device, &count), 2);
        QCOMPARE(QByteArray(device[0].CloudID), QByteArray("SN1"));
        QCOMPARE(device[0].LoginType, 2u);
        QCOMPARE(device[0].Reserved404, 1u);
        QCOMPARE(QByteArray(device[1].Name), QByteArray("yard"));
        // Groups of a cloud account count the built-in one.
        QCOMPARE(Zabrel_Client_AddGroup("first"), 2);
        // As above, the pointer is withdrawn before the fake goes out of scope.
        CDataCenter::instance()->setCloudClient(nullptr);
    }
};

QTEST_GUILESS_MAIN(tst_clientusers)
#include "tst_clientusers.moc"
