#pragma once
// The rules of the record-plan dialog, without widgets: the log-in and its run status and tray
// text, the stored login of config.ini, and what "OK" does.

#include <QString>

class IThessorSession;

class CThessorLogin
{
public:
    enum class OkAction {
        Login,     // no log-in with the Record right yet: log in with the edits
        AskSwitch, // another account than the logged-in one: ask, then restart with it
        Hide,      // nothing changed
    };

    struct Credentials
    {
        QString user;
        QString password;
    };

    CThessorLogin(IThessorSession *session, const QString &configPath);

    // -1 before a successful log-in, 1 with the Record right, -15 without it.
    int loginState() const { return m_loginState; }
    // "%1:%2": the program's tray title and the last log-in's outcome.
    QString trayToolTip() const { return m_toolTip; }
    static QString trayTitle();

    // Logs in and writes the run status (5, 4 or 3) and the stored login. A password that came
    // on standard input (storePassword false) is never written to config.ini. Returns the
    // library's result.
    int login(const QString &user, const QString &password, bool storePassword);

    OkAction okAction(const QString &user, const QString &password) const;

    // Writes Thessor/UserName and Thessor/Password (enciphered under the installation's key).
    void storeLogin(const QString &user, const QString &password) const;
    // Thessor/UserName (default "admin") and the deciphered Thessor/Password (empty when absent
    // or when it cannot be deciphered).
    Credentials storedLogin() const;

private:
    IThessorSession *m_session;
    QString m_configPath;
    int m_loginState = -1;
    QString m_toolTip;
};
