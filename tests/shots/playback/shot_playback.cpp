// Screenshots of the record-plan page: the run state (the record-plan program not started) and
// the "Disk Set" tab with the machine's record disks and the stored storage options.

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QSettings>

#include "ShellTestKit.h"
#include "core/CMainIni.h"
#include "playback/CThessorWidget.h"
#include "shell/CSkin.h"

namespace {
void settle(int ms)
{
    QDeadlineTimer t(ms);
    while (!t.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString out = qEnvironmentVariable("KV_SHOT_DIR", QDir::currentPath());
    QDir().mkpath(out);
    if (!ShellTestKit::installBuiltSkins()) {
        qWarning("no built skins");
        return 1;
    }
    CSkin::load();
    qApp->setStyleSheet(CSkin::styleSheet());
    QSettings(CMainIni::appIniPath(), QSettings::IniFormat).setValue(QStringLiteral("Thessor/RunStatus"), 0);

    CThessorWidget page;
    page.resize(1000, 600);
    page.show();
    settle(800);
    const QString path = out + QStringLiteral("/playback_thessor_disks.png");
    if (!page.grab().save(path)) {
        qWarning("cannot write %s", qPrintable(path));
        return 1;
    }
    return 0;
}
