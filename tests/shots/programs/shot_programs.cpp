// Screenshots of the record-plan program's, the updater's and the restore program's windows in
// each skin, each skin in a process of its own started in it as the programs start in the kept
// skin: the record-plan program's log-in, its tray menu and the question a switched log-in asks;
// the updater downloading and failed, its question and its warning; the restore program's report.
// The updater and the restore program load no skin: their pictures show Qt's own look in both.
#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include "CBrimvale.h"
#include "CLibrarySession.h"
#include "CTrayMenu.h"
#include "ModalBox.h"
#include "ReadableDisabledTexts.h"
#include "RestoreFlow.h"
#include "ShellTestKit.h"
#include "ShotKit.h"
#include "ShotSession.h"
#include "Thessor.h"
#include "UpdateArguments.h"

namespace {
using ShotKit::save;
using ShotKit::settle;

// The box opens shows, saved under name.
void saveBox(const std::function<void()> &opens, const QString &name)
{
    if (!ModalBox::whileOpen(opens, [&](QWidget *box) {
            settle(300);
            save(box->grab(), name);
        })) {
        qWarning("no box for %s", qPrintable(name));
        ShotKit::ok = false;
    }
}

void saveThessor(const QString &theme)
{
    CLibrarySession session;
    Thessor dialog(&session);
    dialog.setCredentials(QStringLiteral("admin"), QString());
    dialog.show();
    settle(400);
    save(dialog.grab(), QStringLiteral("programs-%1-thessor-login.png").arg(theme));
    dialog.login(false);
    dialog.trayMenu()->popup(dialog.mapToGlobal(QPoint(20, 20)));
    settle(300);
    save(dialog.trayMenu()->grab(), QStringLiteral("programs-%1-thessor-tray-menu.png").arg(theme));
    dialog.trayMenu()->hide();
    dialog.setCredentials(QStringLiteral("operator"), QStringLiteral("pw"));
    QToolButton *ok = nullptr;
    for (QToolButton *button : dialog.findChildren<QToolButton *>())
        if (button->text() == Thessor::tr("OK"))
            ok = button;
    if (ok)
        saveBox([ok] { ok->click(); }, QStringLiteral("programs-%1-thessor-switch-question.png").arg(theme));
    dialog.stopWatcher();
}

void saveBrimvale(const QString &theme, const QString &files)
{
    {
        CBrimvale dialog;
        dialog.setWindowTitle(QStringLiteral("Lunvik") + CBrimvale::tr("Update"));
        dialog.show();
        dialog.onProgress(35, 100);
        settle(300);
        save(dialog.grab(), QStringLiteral("programs-%1-brimvale-downloading.png").arg(theme));
        UpdateArguments args;
        args.url = QUrl(QStringLiteral("http://127.0.0.1:9/Lunvik-setup.run"));
        args.updatesFolder = files + QStringLiteral("/no-updates-folder");
        dialog.startDownload(args);
        settle(300);
        save(dialog.grab(), QStringLiteral("programs-%1-brimvale-failed.png").arg(theme));
    }
    saveBox(
        [] {
            CBrimvale::askInBox(
                CBrimvale::tr("Tip"),
                CBrimvale::tr("The new application has been downloaded,Whether or not install it immediately?"),
                {CBrimvale::tr("OK"), CBrimvale::tr("Cancel")});
        },
        QStringLiteral("programs-%1-brimvale-question.png").arg(theme));
}

int runTheme(const QString &theme)
{
    ShotKit::begin();
    if (!ShellTestKit::installBuiltSkins()) {
        qWarning("no built skins");
        return 1;
    }
    QTemporaryDir xdg; // the autostart entry stays in a temporary folder
    qputenv("XDG_CONFIG_HOME", xdg.path().toUtf8());
    ShotSession::applySkin(theme);
    saveThessor(theme);
    // The updater and the restore program as they start: no style sheet, Qt's palette with its
    // disabled texts made to read.
    qApp->setStyleSheet(QString());
    ReadableDisabledTexts::apply();
    QTemporaryDir files;
    saveBrimvale(theme, files.path());
    saveBox([&files] { RestoreFlow(files.path()).run(QStringList()); },
            QStringLiteral("programs-%1-pelgrim-report.png").arg(theme));
    return ShotKit::ok ? 0 : 1;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return ShotKit::runThemes(runTheme);
}
