#include "CRestoreLauncher.h"

#include <memory>

#include <QProcess>

#include "CAppStartup.h"
#include "core/LunvikLog.h"

namespace {
// The restore program run as a child, kept until the program has waited for it.
std::unique_ptr<QProcess> &restoreChild()
{
    static std::unique_ptr<QProcess> child;
    return child;
}
} // namespace

bool CRestoreLauncher::start(const QString &program, const QStringList &arguments)
{
    if (!CAppStartup::restartedByCaller())
        return QProcess::startDetached(program, arguments);
    auto child = std::make_unique<QProcess>();
    // Its messages go where the program's own go; it reads nothing.
    child->setProcessChannelMode(QProcess::ForwardedChannels);
    child->setStandardInputFile(QProcess::nullDevice());
    child->start(program, arguments);
    if (!child->waitForStarted())
        return false;
    restoreChild() = std::move(child);
    return true;
}

int CRestoreLauncher::exitCode()
{
    return restoreChild() ? CAppStartup::kRestartCode : 0;
}

void CRestoreLauncher::waitForRestore()
{
    std::unique_ptr<QProcess> child = std::move(restoreChild());
    if (!child)
        return;
    // The restore program bounds its own wait for this program; restoring and a failure's
    // message box take as long as they take.
    child->waitForFinished(-1);
    qCDebug(lcLvCore) << "restore program ended with" << child->exitCode();
}
