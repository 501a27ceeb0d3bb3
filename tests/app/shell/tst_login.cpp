// The login dialog against the real library: a good log-in, an empty user, a wrong password,
// the remembered log-in and a remembered password that does not decipher.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QToolButton>
#include <QtTest>

#include "GuiStallMeter.h"

#include "ShellTestKit.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "shell/CLoginDlg.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

namespace {
// Kept at file scope because a Qt message handler is a plain function pointer and cannot carry an
// object to write to.
QStringList g_messages;
// Only stores the text. While it is installed, messages do not reach the test's output.
void capture(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_messages.append(text);
}

// Writes the password exactly as given, without enciphering it, so a test can plant text that the
// program would not have stored itself. The reset follows every direct write of the ini in these
// tests; keep the pair together.
void writeLogin(const QString &password, bool save)
{
    CMainIni::writeIniKeys(CMainIni::appIniPath(), {{QStringLiteral("Login/username"), QStringLiteral("admin")},
                                                    {QStringLiteral("Login/password"), password},
                                                    {QStringLiteral("Login/savepassword"), save}});
    CMainIni::resetForTest();
}
} // namespace

// Qt Test runs the slots in the order they are declared, and they share one ini file and one
// CGlobalLogic, so what a test leaves stored is what the next one starts from.
class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(ShellTestKit::installBuiltSkins());
        CSkin::load();
    }

    void cleanupTestCase() { CGlobalLogic::UnInstance(); }

    void accountTypesHidden()
    {
        CLoginDlg dialog;
        QCOMPARE(dialog.accountTypeBox()->count(), 2);
        QCOMPARE(dialog.accountTypeBox()->itemData(0).toInt(), 0);
        QCOMPARE(dialog.accountTypeBox()->itemData(1).toInt(), 1);
        // isHidden() tells whether the widget itself was hidden, so it is meaningful although the
        // dialog was never shown. isVisible() would be false here for every child.
        QVERIFY(dialog.accountTypeBox()->isHidden());
        QVERIFY(dialog.registerLink()->isHidden());
        QCOMPARE(dialog.userNameEdit()->text(), QStringLiteral("admin"));
        QCOMPARE(dialog.passwordEdit()->maxLength(), 32);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("toast");
        QTest::newRow("empty user") << QString() << QString() << "Identification failed: user is empty!";
        QTest::newRow("wrong password") << "admin"
                                        << "wrong"
                                        << "Invalid Password";
        // Uses the same empty password that logs admin in elsewhere in these tests, so only the
        // name can cause the refusal.
        QTest::newRow("unknown user") << "nobody"
                                      << ""
                                      << "User Not Exist";
    }

    void refusals()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, toast);
        CLoginDlg dialog;
        // The refusals are tested on a shown dialog, since the automatic log-in test below calls
        // onAccept() on one that is not shown and expects other results.
        dialog.show();
        dialog.userNameEdit()->setText(user);
        dialog.passwordEdit()->setText(password);
        QVERIFY(!dialog.onAccept());
        QVERIFY(dialog.isVisible());
        QCOMPARE(FancyMessageBox::instance()->text(), toast);
        // Zero is the result of a dialog that was never accepted. Together with the visibility
        // check it shows that a refusal leaves the dialog open for another try.
        QCOMPARE(dialog.result(), 0);
    }

    // A cloud log-in against a cloud server that takes the connection and never answers: the
    // dialog is disabled and says it logs in while the GUI goes on; the time-out comes back as
    // the cloud's error and the dialog is usable again.
    void cloudLoginWaitsOffTheGuiThread()
    {
        // The service port is fixed, so the server takes a free loopback address of its own
        // (other suites on the machine may hold any one of them).
        QTcpServer silent;
        QString address;
        QRandomGenerator *r = QRandomGenerator::global();
        for (int tries = 0; tries < 20 && address.isEmpty(); ++tries) {
            const QString candidate =
                QStringLiteral("127.%1.%2.%3").arg(r->bounded(1, 255)).arg(r->bounded(255)).arg(r->bounded(1, 255));
            if (silent.listen(QHostAddress(candidate), 15010))
                address = candidate;
        }
        QVERIFY(!address.isEmpty());
        CMainIni::writeIniKeys(CMainIni::appIniPath(), {{QStringLiteral("Cloud/Url"), address}});
        CMainIni::resetForTest();
        CLoginDlg dialog;
        dialog.show();
        dialog.accountTypeBox()->setCurrentIndex(1);
        dialog.userNameEdit()->setText(QStringLiteral("someone"));
        dialog.passwordEdit()->setText(QStringLiteral("secret"));
        bool disabledMeanwhile = false;
        QString captionMeanwhile;
        // Fires only if the event loop runs during the log-in. If the click blocked the GUI
        // thread, both values would still be unset when they are checked after it.
        QTimer::singleShot(300, &dialog, [&] {
            disabledMeanwhile = !dialog.isEnabled();
            captionMeanwhile = dialog.acceptButton()->text();
        });
        GuiStallMeter meter;
        meter.start();
        QElapsedTimer waited;
        waited.start();
        // The click returns only when the log-in attempt has ended, so the meter and the timer
        // around it cover the whole wait.
        QTest::mouseClick(dialog.acceptButton(), Qt::LeftButton);
        meter.stop();
        QVERIFY2(waited.elapsed() > 1000, "the cloud server answered"); // it waited for the time-out
        // Works together with the check above: the wait lasted over 1000 ms while no GUI delay
        // reached 1000 ms, so a log-in that held the GUI thread for its full length cannot pass
        // both.
        QVERIFY2(meter.worstMs() < 1000, qPrintable(QStringLiteral("GUI late by %1 ms").arg(meter.worstMs())));
        QVERIFY(disabledMeanwhile);
        QCOMPARE(captionMeanwhile, QStringLiteral("Logging in..."));
        QVERIFY(dialog.isEnabled());
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        QVERIFY(!FancyMessageBox::instance()->text().isEmpty());
        QCOMPARE(dialog.acceptButton()->text(), QStringLiteral("Login"));
        // Puts the account type back to 0, because the later tests build dialogs without choosing
        // a type and expect the local log-in.
        CMainIni::writeIniKeys(CMainIni::appIniPath(), {{QStringLiteral("Login/type"), 0}});
        CMainIni::resetForTest();
    }

    // A good log-in from the shown dialog is stored, the password enciphered; the next dialog
    // shows it again.
    void loginRemembersPassword()
    {
        CLoginDlg dialog;
        dialog.show();
        dialog.userNameEdit()->setText(QStringLiteral("admin"));
        dialog.passwordEdit()->setText(QString());
        dialog.rememberBox()->setChecked(true);
        QVERIFY(dialog.onAccept());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        CMainIni::resetForTest();
        const CMainIni::LoginInfo stored = CMainIni::getLoginInfo();
        QCOMPARE(stored.userName, QStringLiteral("admin"));
        QCOMPARE(stored.password.size(), 16); // one enciphered block for the empty password
        QVERIFY(CMainIni::getSavePassword());
        CLoginDlg again;
        QVERIFY(again.rememberBox()->isChecked());
        QCOMPARE(again.passwordEdit()->text(), QString());
        Zabrel_UserInfo user{};
        QCOMPARE(CGlobalLogic::Instance()->getLoginedUser(&user), 1);
        QCOMPARE(QByteArray(user.Name), QByteArray("admin"));
    }

    // Automatic log-in: nothing is stored, the dialog is neither shown nor accepted.
    void automaticLoginStoresNothing()
    {
        writeLogin(QString(), false);
        CLoginDlg dialog;
        // The dialog was never shown, which is what marks this as the automatic case. onAccept()
        // succeeds, yet the result stays 0, so a caller has to go by the return value.
        QVERIFY(dialog.onAccept());
        QCOMPARE(dialog.result(), 0);
        CMainIni::resetForTest();
        QVERIFY(!CMainIni::getSavePassword());
    }

    // Each row departs from the stored form in its own way. One enciphered block is 16 characters:
    // the first row has 16 but in lower case, the others have 15, 12 and 200.
    void undecipherablePassword_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("lower case") << "0123456789abcdef";
        QTest::newRow("odd length") << "0123456789ABCDE";
        QTest::newRow("not a block") << "0123456789AB";
        QTest::newRow("too long") << QString(200, QLatin1Char('A'));
    }

    void undecipherablePassword()
    {
        QFETCH(QString, stored);
        writeLogin(stored, true);
        g_messages.clear();
        // The handler is installed only around the constructor, where the stored password is read.
        // It is put back before the first check because a failing check returns at once and would
        // leave capture() in place for the later tests.
        QtMessageHandler previous = qInstallMessageHandler(capture);
        CLoginDlg dialog;
        qInstallMessageHandler(previous);
        QCOMPARE(dialog.passwordEdit()->text(), QString());
        QVERIFY(dialog.rememberBox()->isChecked());
        // Compares without regard to case, so a message that quotes the stored text converted to
        // upper case is also caught.
        for (const QString &m : std::as_const(g_messages))
            QVERIFY2(!m.contains(stored, Qt::CaseInsensitive), qPrintable(m));
    }

    void registerLinkEscaped()
    {
        // The quote and bracket in this address would end the href attribute and open a new tag if
        // they were inserted as they are.
        const QString link = CLoginDlg::registerLinkText(QStringLiteral("http://x/\"><script>"));
        QVERIFY(!link.contains(QLatin1String("<script>")));
        QVERIFY(link.startsWith(QLatin1String("<a href=\"http://x/&quot;&gt;&lt;script&gt;\">")));
    }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
