/*
 * Turns a log-in attempt into three results that are kept in step: the login state in memory, the
 * run status in config.ini and the tray text. The state then decides what "OK" means, because
 * okAction() compares the edits with the logged-in account only after a log-in that had the Record
 * right. The stored login goes through encipher() on its way to config.ini and through decipher()
 * on its way back.
 */
#include "CThessorLogin.h"

#include <QCoreApplication>

#include <cstring>

#include "CIniFile.h"
#include "CRunStatus.h"
#include "IThessorSession.h"
#include "PasswordCipher.h"

namespace {

constexpr int kRecordRightState = 1;
constexpr int kNoRecordRightState = -15;

// Gives the free functions and the widget-less class a tr() in the context "Thessor", the one the
// dialog's own texts use.
struct TrContext
{
    Q_DECLARE_TR_FUNCTIONS(Thessor)
};

// Gives an empty string when enciphering fails; storeLogin() then writes an empty password entry.
QString encipher(const QString &password)
{
    char out[2 * kLoginStoredMaxBytes + 2] = {};
    const QByteArray clear = password.toUtf8();
    if (!encryptToBuffer(clear.constData(), out, sizeof out, PasswordKey::User, kLoginPasswordMaxBytes))
        return QString();
    return QString::fromLatin1(out);
}

QString decipher(const QString &stored)
{
    if (stored.isEmpty())
        return QString();
    char out[kLoginStoredMaxBytes + 1] = {};
    const QByteArray text = stored.toLatin1();
    if (!decryptToBuffer(text.constData(), out, sizeof out, PasswordKey::User, kLoginStoredMaxBytes))
        return QString();
    const QString clear = QString::fromUtf8(out);
    std::memset(out, 0, sizeof out);
    return clear;
}

} // namespace

CThessorLogin::CThessorLogin(IThessorSession *session, const QString &configPath)
    : m_session(session)
    , m_configPath(configPath)
    , m_toolTip(trayTitle())
{
}

QString CThessorLogin::trayTitle()
{
    return TrContext::tr("Lunvik-Thessor");
}

int CThessorLogin::login(const QString &user, const QString &password, bool storePassword)
{
    QString text = TrContext::tr("Login Failed");
    const int result = m_session->login(user, password);
    if (result == 1) {
        text = TrContext::tr("Login Success");
        if (m_session->hasRecordRight()) {
            m_loginState = kRecordRightState;
            CRunStatus::write(RunStatus_Running, m_configPath);
        } else {
            // Example: the tool tip becomes "Lunvik-Thessor:Login Success(No Power)" when
            // untranslated. The library's result stays 1 in this case, so callers must look at
            // loginState() to tell it apart.
            text += QStringLiteral("(%1)").arg(TrContext::tr("No Power"));
            m_loginState = kNoRecordRightState;
            CRunStatus::write(RunStatus_NoRecordRight, m_configPath);
        }
    } else {
        CRunStatus::write(RunStatus_LoginFailed, m_configPath);
    }
    // Runs whatever the result was, so a failed attempt is stored too. Without storePassword only
    // the user name is written.
    if (storePassword) {
        storeLogin(user, password);
    } else {
        CIniFile ini(CRunStatus::preparePrivate(m_configPath));
        ini.setValue(QStringLiteral("Thessor/UserName"), user);
        ini.sync();
    }
    m_toolTip = QStringLiteral("%1:%2").arg(trayTitle(), text);
    return result;
}

CThessorLogin::OkAction CThessorLogin::okAction(const QString &user, const QString &password) const
{
    if (m_loginState != kRecordRightState)
        return OkAction::Login;
    QString name, current;
    // Without a logged-in user there is nothing to compare with, so the edits are used for a new
    // log-in.
    if (!m_session->loggedInUser(&name, &current))
        return OkAction::Login;
    return (user != name || password != current) ? OkAction::AskSwitch : OkAction::Hide;
}

void CThessorLogin::storeLogin(const QString &user, const QString &password) const
{
    CIniFile ini(CRunStatus::preparePrivate(m_configPath));
    ini.setValue(QStringLiteral("Thessor/UserName"), user);
    ini.setValue(QStringLiteral("Thessor/Password"), encipher(password));
    ini.sync();
}

CThessorLogin::Credentials CThessorLogin::storedLogin() const
{
    const CIniFile ini(m_configPath);
    Credentials c;
    c.user = ini.value(QStringLiteral("Thessor/UserName"), QStringLiteral("admin")).toString();
    c.password = decipher(ini.value(QStringLiteral("Thessor/Password")).toString());
    return c;
}
