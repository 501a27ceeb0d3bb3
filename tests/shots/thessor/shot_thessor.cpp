// Screenshots of the record-plan dialog over the real library in record-plan mode: its log-in in
// Russian, then logged in (English) with its tray menu.
#include <QApplication>
#include <QTemporaryDir>

#include "CIniFile.h"
#include "CLibrarySession.h"
#include "CRunStatus.h"
#include "CThessorApp.h"
#include "CTrayMenu.h"
#include "ProgramFolder.h"
#include "Thessor.h"
#include "core/CLanguageTranslators.h"
#include "widgets/CSkin.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir xdg; // the autostart entry of the screenshot run stays in a temporary folder
    qputenv("XDG_CONFIG_HOME", xdg.path().toUtf8());
    const QString out = qEnvironmentVariable("KV_SHOT_DIR");
    // The skins of the build beside the temporary program folder, loaded as the program does.
    QFile::link(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/skin"),
                programFolder() + QStringLiteral("/skin"));
    CSkin::load();
    app.setStyleSheet(CSkin::styleSheet());
    bool ok = false;
    // The log-in in Russian, whose captions are long, beside the English one below.
    QFile::link(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations"),
                programFolder() + QStringLiteral("/translations"));
    {
        {
            CIniFile ini(CRunStatus::configPath());
            ini.setValue(QStringLiteral("Local/Language"), QStringLiteral("Russian"));
            ini.sync();
        }
        CLanguageTranslators translators;
        CThessorApp::installTranslators(translators);
        CLibrarySession session;
        Thessor dialog(&session);
        dialog.setCredentials(QStringLiteral("admin"), QString());
        dialog.show();
        QApplication::processEvents();
        ok = dialog.grab().save(out + QStringLiteral("/thessor-login-Russian.png"));
        dialog.stopWatcher();
        CIniFile ini(CRunStatus::configPath());
        ini.setValue(QStringLiteral("Local/Language"), QString());
        ini.sync();
    }
    {
        CLibrarySession session;
        Thessor dialog(&session);
        dialog.setCredentials(QStringLiteral("admin"), QString());
        dialog.login(false);
        dialog.show();
        QApplication::processEvents();
        ok = dialog.grab().save(out + QStringLiteral("/thessor-record-plan-dialog.png")) && ok;
        dialog.trayMenu()->popup(QPoint(0, 0));
        QApplication::processEvents();
        ok = dialog.trayMenu()->grab().save(out + QStringLiteral("/thessor-tray-menu.png")) && ok;
        dialog.stopWatcher();
    }
    return ok ? 0 : 1;
}
