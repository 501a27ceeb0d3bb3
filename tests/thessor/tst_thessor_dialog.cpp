// The record-plan dialog's rules (log-in outcome, stored login, what "OK" does) and the ends of
// its event loop, with a fake library session.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "CIniFile.h"
#include "CRunStatus.h"
#include "CThessorApp.h"
#include "CThessorLogin.h"
#include "IThessorSession.h"
#include "ProgramFolder.h"
#include "Thessor.h"
#include "core/CSingleInstance.h"

namespace {

// Plays the library's part: a test sets result and right before it calls login(), and the
// remembered account is what the rules later compare typed credentials with.
struct FakeSession : IThessorSession
{
    int result = 1;
    bool right = true;
    QString loggedUser, loggedPassword;
    int windows = 0;
    int login(const QString &user, const QString &password) override
    {
        // Only 1 counts as logged in. After any other result the earlier account stays, as it does
        // when a second log-in fails in okActions().
        if (result == 1) {
            loggedUser = user;
            loggedPassword = password;
        }
        return result;
    }
    bool hasRecordRight() override { return right; }
    bool loggedInUser(QString *name, QString *password) override
    {
        // An empty name means nobody is logged in; the output strings are then left untouched.
        if (loggedUser.isEmpty())
            return false;
        *name = loggedUser;
        *password = loggedPassword;
        return true;
    }
    void registerWindows(int count) override { windows = count; }
    void stopAllRecord() override {}
};

// Reads the raw file instead of going through CIniFile, so the tests see what is really on disk. A
// missing file gives an empty text.
QString iniText()
{
    QFile f(CRunStatus::configPath());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestThessorDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void loginOutcome_data();
    void loginOutcome();
    void passwordFromStandardInputIsNotStored();
    void storedLogin_data();
    void storedLogin();
    void okActions();
    void switchingAccountEndsWith799();
    void stopRequestEndsWithZero();
    void restartComesAfterTheLockIsReleased_data();
    void restartComesAfterTheLockIsReleased();

private:
    // Holds the settings of all slots and is deleted with the test object.
    QTemporaryDir m_xdg;
};

void TestThessorDialog::initTestCase()
{
    // On Linux, Qt derives the user's configuration folder from this variable. It is set before
    // init() first runs, because init() deletes the file at configPath().
    qputenv("XDG_CONFIG_HOME", m_xdg.path().toUtf8());
}

void TestThessorDialog::init()
{
    // Runs before every data row too, so a login stored by one row cannot show up in the next.
    QFile::remove(CRunStatus::configPath());
}

// The result alone does not settle the outcome: 1 without the record right gives status 4 and
// state -15. The failing rows have the right set, which shows that it does not matter once the
// log-in itself fails.
void TestThessorDialog::loginOutcome_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("tip");
    QTest::newRow("record right") << 1 << true << 5 << 1 << QStringLiteral("Lunvik-Thessor:Login Success");
    QTest::newRow("no record right") << 1 << false << 4 << -15
                                     << QStringLiteral("Lunvik-Thessor:Login Success(No Power)");
    QTest::newRow("wrong password") << -7 << true << 3 << -1 << QStringLiteral("Lunvik-Thessor:Login Failed");
    QTest::newRow("unknown user") << -8 << true << 3 << -1 << QStringLiteral("Lunvik-Thessor:Login Failed");
}

void TestThessorDialog::loginOutcome()
{
    QFETCH(int, result);
    QFETCH(bool, right);
    QFETCH(int, status);
    QFETCH(int, state);
    QFETCH(QString, tip);
    FakeSession session;
    session.result = result;
    session.right = right;
    CThessorLogin rules(&session, CRunStatus::configPath());
    QCOMPARE(rules.login(QStringLiteral("op"), QStringLiteral("pw"), true), result);
    // The -1 is none of the expected statuses, so a status that was not written cannot pass for
    // one.
    QCOMPARE(CRunStatus::read(-1), status);
    QCOMPARE(rules.loginState(), state);
    QCOMPARE(rules.trayToolTip(), tip);
    // the typed login is kept for the next start, whatever the outcome
    QCOMPARE(rules.storedLogin().user, QStringLiteral("op"));
    QCOMPARE(rules.storedLogin().password, QStringLiteral("pw"));
    // The password can be read back through storedLogin(), yet must not stand in the file as
    // typed.
    QVERIFY(!iniText().contains(QLatin1String("=pw")));
}

// The last argument of login() decides whether the password is kept; the user name is stored
// either way. The search ignores case and looks for the key, so even an encoded or empty entry
// would fail.
void TestThessorDialog::passwordFromStandardInputIsNotStored()
{
    FakeSession session;
    CThessorLogin rules(&session, CRunStatus::configPath());
    QCOMPARE(rules.login(QStringLiteral("op"), QStringLiteral("from-stdin"), false), 1);
    QVERIFY2(!iniText().contains(QLatin1String("Password"), Qt::CaseInsensitive), qPrintable(iniText()));
    QCOMPARE(rules.storedLogin().user, QStringLiteral("op"));
}

void TestThessorDialog::storedLogin_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("absent") << QString();
    QTest::newRow("not hex") << QStringLiteral("plain text");
    QTest::newRow("odd length") << QStringLiteral("ABC");
    // Valid hex, but only 4 bytes.
    QTest::newRow("not whole blocks") << QStringLiteral("00112233");
}

void TestThessorDialog::storedLogin()
{
    QFETCH(QString, stored);
    // A null string means that no entry is written at all, which is different from an empty entry.
    if (!stored.isNull()) {
        CIniFile ini(CRunStatus::configPath());
        ini.setValue(QStringLiteral("Thessor/Password"), stored);
        // Puts the entry into the file before the rules below open it.
        ini.sync();
    }
    FakeSession session;
    const CThessorLogin::Credentials c = CThessorLogin(&session, CRunStatus::configPath()).storedLogin();
    // No row stores a user name, so this is the default. An undecodable password turns into an
    // empty one instead of being passed on as it stands.
    QCOMPARE(c.user, QStringLiteral("admin"));
    QCOMPARE(c.password, QString());
}

// The steps build on each other through one session, so their order matters.
void TestThessorDialog::okActions()
{
    FakeSession session;
    CThessorLogin rules(&session, CRunStatus::configPath());
    QCOMPARE(rules.okAction(QStringLiteral("a"), QStringLiteral("b")), CThessorLogin::OkAction::Login);
    session.right = false;
    rules.login(QStringLiteral("a"), QStringLiteral("b"), true);
    // Logged in with the same account but without the record right: "OK" logs in again instead of
    // hiding the dialog.
    QCOMPARE(rules.okAction(QStringLiteral("a"), QStringLiteral("b")), CThessorLogin::OkAction::Login);
    session.right = true;
    rules.login(QStringLiteral("a"), QStringLiteral("b"), true);
    // Hiding needs the right and both typed values equal to the logged-in account; the next two
    // lines change one value each.
    QCOMPARE(rules.okAction(QStringLiteral("a"), QStringLiteral("b")), CThessorLogin::OkAction::Hide);
    QCOMPARE(rules.okAction(QStringLiteral("c"), QStringLiteral("b")), CThessorLogin::OkAction::AskSwitch);
    QCOMPARE(rules.okAction(QStringLiteral("a"), QStringLiteral("x")), CThessorLogin::OkAction::AskSwitch);
    // a failed log-in later keeps the state of the last successful one
    session.result = -7;
    rules.login(QStringLiteral("c"), QStringLiteral("d"), true);
    // Compare loginOutcome(), where a failure with no earlier success gives -1.
    QCOMPARE(rules.loginState(), 1);
}

void TestThessorDialog::switchingAccountEndsWith799()
{
    FakeSession session;
    Thessor dialog(&session);
    // The dialog registers its windows while it is being constructed, before any log-in.
    QCOMPARE(session.windows, 36);
    dialog.setCredentials(QStringLiteral("a"), QStringLiteral("b"));
    QCOMPARE(dialog.login(), 1);
    QStringList asked;
    // Replaces the question box, which would otherwise wait for a click, and records the text that
    // was asked.
    dialog.setQuestion([&](QWidget *, const QString &, const QString &text, const QStringList &) {
        asked << text;
        return 0; // "Yes"
    });
    // Runs only once exec() below has started its event loop; an exit requested before that would
    // have no effect.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.setCredentials(QStringLiteral("other"), QStringLiteral("secret"));
        dialog.onBtnOk();
    });
    QCOMPARE(QApplication::exec(), 799);
    QCOMPARE(asked,
             QStringList{QStringLiteral("Switch account need to restart the software, do you want to restart?")});
    // The new account is stored before the loop ends, so the restarted program finds it.
    QCOMPARE(dialog.rules().storedLogin().user, QStringLiteral("other"));
    QCOMPARE(dialog.rules().storedLogin().password, QStringLiteral("secret"));
}

void TestThessorDialog::stopRequestEndsWithZero()
{
    FakeSession session;
    Thessor dialog(&session, 5);
    // The request comes through the status file: the running dialog has to notice the 7 by itself
    // and end the loop.
    QTimer::singleShot(50, [] { CRunStatus::write(7); });
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(timer.elapsed() < 30000);
}

void TestThessorDialog::restartComesAfterTheLockIsReleased_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("seen");
    QTest::newRow("799") << 799 << QStringLiteral("free\n");
    // An empty text means that the successor must not be started at all.
    QTest::newRow("0") << 0 << QString();
}

void TestThessorDialog::restartComesAfterTheLockIsReleased()
{
    QFETCH(int, code);
    QFETCH(QString, seen);
    // The successor stands in for the program: it tells whether it finds the lock free.
    QTemporaryDir dir;
    const QString marker = dir.path() + QStringLiteral("/marker");
    const QString successor = dir.path() + QStringLiteral("/successor");
    QFile script(successor);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // flock -n gives up at once when the lock is taken, so a successor started too early writes
    // "held" instead of "free".
    script.write(QStringLiteral("#!/bin/sh\nif flock -n '%1' true; then echo free > '%2'; else echo held > '%2'; fi\n")
                     .arg(programFolder() + QStringLiteral("/SystemObject_Thessor"), marker)
                     .toUtf8());
    // Writes the text out and drops the write handle; Linux refuses to execute a file that is
    // still open for writing.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    CSingleInstance instance(QStringLiteral("Thessor"));
    QVERIFY(instance.acquire());
    CThessorApp::finish(code, instance, successor);
    QVERIFY(!instance.isHeld());
    // Holds for both exit codes: the status is back at 0 whether or not a successor follows.
    QCOMPARE(CRunStatus::read(-1), 0);
    if (seen.isEmpty()) {
        // A start that must not happen cannot be waited for, so the script just gets some time in
        // which it would have left its marker.
        QTest::qWait(300);
        QVERIFY(!QFileInfo::exists(marker));
        return;
    }
    // Waits for content and not just for the file, because the shell creates the marker before
    // echo writes to it. A new QFileInfo for each try avoids a cached size.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(marker).size() > 0, 30000);
    QFile result(marker);
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(result.readAll()), seen);
}

// The dialog is a widget, so unlike the spine tests this one needs a full QApplication.
QTEST_MAIN(TestThessorDialog)
#include "tst_thessor_dialog.moc"
