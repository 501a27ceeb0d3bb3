/*
 * Carries one run of the program from its first status write to its exit code. run() works on
 * locals, and their order matters: the instance lock outlives the session, the session outlives
 * the dialog, and finish() comes after both of these are gone. Two kinds of start meet here: with
 * a user name as first argument the password is read from standard input, without one the login
 * kept in config.ini is used.
 */
#include "CThessorApp.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QLoggingCategory>
#include <QThread>

#include <unistd.h>

#include "CIniFile.h"
#include "CLibrarySession.h"
#include "CRunStatus.h"
#include "ProgramFolder.h"
#include "StdinPassword.h"
#include "Thessor.h"
#include "core/CAppStartup.h"
#include "core/CLanguageTranslators.h"
#include "core/CSingleInstance.h"
#include "core/CrashHandler.h"
#include "widgets/CMessageBox.h"
#include "widgets/CSkin.h"

namespace {
// Debug lines of the record-plan program, off by default ("thessor.debug=true" shows them).
Q_LOGGING_CATEGORY(lcThessor, "thessor", QtInfoMsg)

constexpr int kDrainRounds = 200;
// 200 rounds with a sleep of 10 ms each make a drain of at least 2 s.
constexpr int kDrainSleepMs = 10;

void tellAlreadyRunning()
{
    CMessageBox box(CMessageBox::Information, QString(),
                    QStringLiteral("%1 %2").arg(QStringLiteral("Thessor.exe"), Thessor::tr("is running")),
                    QDialogButtonBox::Ok);
    box.setWindowIcon(QIcon(QStringLiteral("Thessor.png")));
    box.exec();
}

} // namespace

int CThessorApp::run()
{
    installCrashHandler(crashReport);
    prepareCrashReport("ThessorInfo");
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Thessor/Thessor.png")));
    CLanguageTranslators translators;
    installTranslators(translators);
    QCoreApplication::addLibraryPath(programFolder() + QStringLiteral("/plugins"));
    CRunStatus::write(RunStatus_LoggingIn);
    CSkin::load();
    qApp->setStyleSheet(CSkin::styleSheet());

    const QStringList args = QCoreApplication::arguments();
    const QString user = args.size() > 1 ? args.at(1) : QString();
    QString password;
    // Standard input is read only when a user name was given; a start without one could otherwise
    // block here, waiting for a line.
    if (!user.isEmpty()) {
        QByteArray line = readPasswordLine(STDIN_FILENO);
        password = QString::fromUtf8(line);
        line.fill('\0');
    }

    CSingleInstance instance(QStringLiteral("Thessor"));
    // A second start ends with code 0. The message is shown only when no user name was passed; a
    // start with one ends silently.
    if (!instance.acquire()) {
        if (user.isEmpty())
            tellAlreadyRunning();
        return 0;
    }

    int code = 0;
    {
        // Declared before the dialog, which keeps a pointer to it: locals are destroyed in reverse
        // order, so the dialog goes first.
        CLibrarySession session;
        Thessor dialog(&session);
        qCDebug(lcThessor, "Thessor.exe : %s %s", qPrintable(QCoreApplication::applicationFilePath()),
                qPrintable(user));
        if (user.isEmpty()) {
            const CThessorLogin::Credentials stored = dialog.rules().storedLogin();
            dialog.setCredentials(stored.user, stored.password);
            dialog.login(true);
        } else {
            dialog.setCredentials(user, password);
            dialog.login(false); // a password from standard input is never stored
        }
        password.fill(QChar(u'\0'));
        if (dialog.hasTray())
            dialog.hide();
        else
            dialog.show();
        code = QApplication::exec();

        // Covers an exec() that returned by another way than the dialog's endLoop(), which stops
        // the watcher itself.
        dialog.stopWatcher();
        session.stopAllRecord();
        for (int i = 0; i < kDrainRounds; ++i) { // the library's last events are delivered
            QCoreApplication::processEvents();
            QThread::msleep(kDrainSleepMs);
        }
    } // the library shuts down with the session
    finish(code, instance, QCoreApplication::applicationFilePath());
    return code;
}

bool CThessorApp::installTranslators(CLanguageTranslators &translators)
{
    const CIniFile ini(CRunStatus::configPath());
    const QString chosen = ini.value(QStringLiteral("Local/Language")).toString();
    if (chosen.isEmpty())
        return false;
    translators.install(programFolder() + QStringLiteral("/translations"), safePathComponent(chosen),
                        QStringLiteral("Thessor"));
    return true;
}

void CThessorApp::finish(int code, CSingleInstance &instance, const QString &programFile)
{
    // Written while the lock is still held, so that it cannot overwrite what a successor writes
    // once it has taken the lock.
    CRunStatus::write(RunStatus_NotRunning);
    instance.release(); // the successor's single-instance test must find the lock free
    CAppStartup::restartIfAsked(code, programFile);
}
