// The login dialog against the real library: a good log-in, an empty user, a wrong password,
// the remembered log-in and a remembered password that does not decipher.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "ShellTestKit.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "shell/CLoginDlg.h"
#include "shell/CSkin.h"
#include "shell/FancyMessageBox.h"

namespace {
QStringList g_messages;
void capture(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_messages.append(text);
}

void writeLogin(const QString &password, bool save)
{
    CMainIni::writeIniKeys(CMainIni::appIniPath(), {{QStringLiteral("Login/username"), QStringLiteral("admin")},
                                                    {QStringLiteral("Login/password"), password},
                                                    {QStringLiteral("Login/savepassword"), save}});
    CMainIni::resetForTest();
}
} // namespace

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
        QTest::newRow("wrong password") << "admin" << "wrong" << "Invalid Password";
        QTest::newRow("unknown user") << "nobody" << "" << "User Not Exist";
    }

    void refusals()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, toast);
        CLoginDlg dialog;
        dialog.show();
        dialog.userNameEdit()->setText(user);
        dialog.passwordEdit()->setText(password);
        QVERIFY(!dialog.onAccept());
        QVERIFY(dialog.isVisible());
        QCOMPARE(FancyMessageBox::instance()->text(), toast);
        QCOMPARE(dialog.result(), 0);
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
        QCOMPARE(stored.password.size(), 16);   // one enciphered block for the empty password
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
        QVERIFY(dialog.onAccept());
        QCOMPARE(dialog.result(), 0);
        CMainIni::resetForTest();
        QVERIFY(!CMainIni::getSavePassword());
    }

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
        QtMessageHandler previous = qInstallMessageHandler(capture);
        CLoginDlg dialog;
        qInstallMessageHandler(previous);
        QCOMPARE(dialog.passwordEdit()->text(), QString());
        QVERIFY(dialog.rememberBox()->isChecked());
        for (const QString &m : std::as_const(g_messages))
            QVERIFY2(!m.contains(stored, Qt::CaseInsensitive), qPrintable(m));
    }

    void registerLinkEscaped()
    {
        const QString link = CLoginDlg::registerLinkText(QStringLiteral("http://x/\"><script>"));
        QVERIFY(!link.contains(QLatin1String("<script>")));
        QVERIFY(link.startsWith(QLatin1String("<a href=\"http://x/&quot;&gt;&lt;script&gt;\">")));
    }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
