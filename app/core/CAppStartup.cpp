/*
 * Runs the program from the first setting read to the exit code. run() builds the application,
 * settings, language and windows in turn, stays in the event loop while a user is logged in, and
 * then takes everything down in an order where each step still finds what it uses. A page asks for
 * a restart through endLoopToRestart, whose code comes back from the loop and reaches
 * restartIfAsked at the very end.
 */
#include "CAppStartup.h"

#include <cstring>
#include <memory>

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QFont>
#include <QProcess>

#include "CAlarmRecordHandle.h"
#include "CAppVersionInfo.h"
#include "CAutoCapture.h"
#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "CIniFile.h"
#include "CLanguageTranslators.h"
#include "CMainIni.h"
#include "CRestoreLauncher.h"
#include "CSingleInstance.h"
#include "CrashHandler.h"
#include "IFunctionPages.h"
#include "IStartupWindows.h"
#include "ProgramFolder.h"
#include "core/LunvikLog.h"

QString CAppStartup::applicationNameOf(const QString &programFile)
{
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole text. "/opt/app/Viewer.EXE"
    // becomes "Viewer".
    QString name = programFile.mid(programFile.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

bool CAppStartup::restartIfAsked(int exitCode, const QString &programFile, const QStringList &arguments)
{
    if (exitCode != kRestartCode || restartedByCaller())
        return false;
    return QProcess::startDetached(programFile, arguments);
}

void CAppStartup::endLoopToRestart(int code)
{
    // The page state has to be stored while the pages still exist; once the loop ends, shut-down
    // closes the main window.
    if (IFunctionPages *pages = IFunctionPages::current())
        pages->storeLivePageState();
    QCoreApplication::exit(code);
}

bool CAppStartup::restartedByCaller()
{
    // An unset or non-numeric variable reads as 0, which means that no caller restarts the
    // program.
    return qEnvironmentVariableIntValue(kRestartByCallerVariable) == 1;
}

int CAppStartup::run(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installCrashHandler(crashReport);

    const QString folder = programFolder();
    // Taken now and used again for the restart at the end.
    const QString programFile = QCoreApplication::applicationFilePath();
    const QString appName = applicationNameOf(programFile);
    QCoreApplication::setApplicationName(appName);
    prepareCrashReport("info");

    // Settings come first because the language, sound folder, font and log-in below are all read
    // from them.
    CMainIni::loadData();
    const QString language = CMainIni::getLanguage();
    CLanguageTranslators translators;
    translators.install(folder + QStringLiteral("/translations"), language);

    CGlobalData::Instance()->setSoundDir(folder + QStringLiteral("/sound/") + language + QStringLiteral("/"));
    QCoreApplication::addLibraryPath(folder + QStringLiteral("/plugins"));

    IStartupWindows &windows = startupWindows();
    windows.loadSkin(app);
    QFont font = QApplication::font();
    font.setFamily(CMainIni::getFont());
    // Qt accepts only point sizes above 0, so a zero or negative setting becomes 1.
    font.setPointSize(qMax(1, CMainIni::getFontSize()));
    QApplication::setFont(font);

    CSingleInstance instance(appName);
    // A second instance leaves here, before the log-in and without running the shut-down, so it
    // does not write the settings of the running one.
    if (!instance.acquire()) {
        windows.showAlreadyRunning(QStringLiteral("%1 %2").arg(appName, QObject::tr("is running")));
        return 0;
    }

    windows.createModels();
    // A failed or cancelled log-in skips the block below but still goes through the whole
    // shut-down, with exit code 0.
    const bool loggedIn = windows.logIn(CMainIni::getAutoLogin());
    int exitCode = 0;
    QWidget *mainWindow = nullptr;
    QString userFolder;
    if (loggedIn) {
        app.setQuitOnLastWindowClosed(true);
        mainWindow = windows.openMainWindow(appName);
        userFolder = CGlobalLogic::Instance()->loginedUserFolder();
        const QString userIni = userFolder + QStringLiteral("/config.ini");
        // An empty folder means there is no user file to read, so the layout is neither resumed
        // here nor saved at shut-down.
        if (!userFolder.isEmpty()
            && CMainIni::readIniKey(userIni, QStringLiteral("Monitor/ResumePreview"), false).toBool()) {
            CGlobalData::Instance()->setResumePreview(true);
            if (CGlobalData::Instance()->loadPreview(userFolder, mainWindow))
                CGlobalLogic::Instance()->resumeOnlineDevices();
        }
        if (CMainIni::readIniKey(CMainIni::appIniPath(), QStringLiteral("Gui/AutoStartTour"), false).toBool())
            windows.startTour(mainWindow);
        CGlobalLogic::Instance()->enableAutoModifyIP(
            !userFolder.isEmpty()
            && CMainIni::readIniKey(userIni, QStringLiteral("System/automodifyip"), false).toBool());
        Zabrel_UserInfo user{};
        // user starts zeroed, so AccountType could read 0 without any user having been read; the
        // result of getLoginedUser is therefore tested first.
        if (CMainIni::getShowWizard() && CGlobalLogic::Instance()->getLoginedUser(&user) >= 1 && user.AccountType == 0)
            windows.showWizard(mainWindow);
        std::memset(user.Password, 0, sizeof(user.Password));
        // Called for its effect: the first call reads version.txt and starts the update check
        // thread.
        CAppVersionInfo::Instance();
        CAutoCapture::Instance()->onAutoCapture(CMainIni::getAutoCapture(), CMainIni::getAutoCaptureTime());
        // Local to this block on purpose of order: it is destroyed when the loop has ended, so its
        // destructor stops running recordings while CGlobalLogic still exists.
        CAlarmRecordHandle alarmRecord;
        QObject::connect(CGlobalLogic::Instance(), &CGlobalLogic::alarmInfo, &alarmRecord,
                         &CAlarmRecordHandle::onAlarmInfo);
        exitCode = app.exec();
    }

    // Shut-down.
    windows.closeMainWindow(mainWindow);
    // The key is read again because it may have changed during the session; the value from
    // start-up is not reused.
    if (loggedIn && !userFolder.isEmpty()
        && CMainIni::readIniKey(userFolder + QStringLiteral("/config.ini"), QStringLiteral("Monitor/ResumePreview"),
                                false)
               .toBool())
        CGlobalData::Instance()->savePreview(userFolder);
    // Automatic capture goes before CGlobalLogic, since its timer rounds call into it.
    CAutoCapture::UnInstance();
    CGlobalLogic::UnInstance();
    qCDebug(lcLvCore) << "CMainIni::saveData"
                      << "before";
    CMainIni::saveData();
    windows.releaseWindows();
    // The lock must be free before the restart below, or the new process could find it held and
    // leave as a second instance.
    instance.release();
    // A restore program that the run command's restart waits for restores only now.
    CRestoreLauncher::waitForRestore();
    // mid(1) drops the program name, which startDetached receives separately.
    restartIfAsked(exitCode, programFile, QCoreApplication::arguments().mid(1));
    // A restart left to the caller ends with the restart code, which the caller sees (as
    // 799 % 256 = 31 where only eight bits of an exit status reach it).
    return exitCode == kRestartCode && !restartedByCaller() ? 0 : exitCode;
}
