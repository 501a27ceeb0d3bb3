#include "RestoreFlow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QThread>

#include "BackupRestore.h"
#include "CInstallSettings.h"
#include "RestoreArguments.h"

namespace {
// What the operator needs to know of a restore that succeeded: the entries it left out and the
// devices whose password must be entered again; empty when there is nothing.
QString restoreNotes(const BackupRestore::Outcome &outcome)
{
    QStringList notes;
    if (!outcome.leftOut.isEmpty())
        notes.append(QCoreApplication::translate("RestoreFlow",
                                                 "These entries are no plain files and were left out: %1.")
                         .arg(BackupRestore::describe(outcome.leftOut)));
    if (!outcome.replacedLinks.isEmpty())
        notes.append(QCoreApplication::translate("RestoreFlow",
                                                 "These links in the user's folder were replaced by the backup's "
                                                 "files and not kept: %1.")
                         .arg(outcome.replacedLinks.join(QStringLiteral(", "))));
    if (!outcome.unreadablePasswords.isEmpty())
        notes.append(QCoreApplication::translate("RestoreFlow",
                                                 "The passwords of these devices could not be read from the backup "
                                                 "and are empty now; enter them again in the Device Manager: %1.")
                         .arg(outcome.unreadablePasswords.join(QStringLiteral(", "))));
    return notes.join(QLatin1Char('\n'));
}
} // namespace

RestoreFlow::RestoreFlow(const QString &programFolder)
    : RestoreFlow(programFolder, Hooks())
{
}

RestoreFlow::RestoreFlow(const QString &programFolder, Hooks hooks)
    : m_programFolder(programFolder)
    , m_hooks(std::move(hooks))
{
    if (!m_hooks.pause)
        m_hooks.pause = [](int ms) { QThread::msleep(ulong(ms)); };
    if (!m_hooks.report)
        m_hooks.report = [](const QString &text) {
            QMessageBox::warning(nullptr, QCoreApplication::translate("RestoreFlow", "Recovery"), text);
        };
    if (!m_hooks.start)
        m_hooks.start = [](const QString &program) { return QProcess::startDetached(program, {}); };
}

bool RestoreFlow::waitForEnd(const QString &programName)
{
    for (int waited = 0;; waited += kPollMs) {
        if (m_hooks.probe(m_programFolder, programName) == ProgramLockState::Free)
            return true;
        if (waited >= kEndWaitMs)
            return false;
        m_hooks.pause(kPollMs);
    }
}

int RestoreFlow::run(const QList<QByteArray> &rawArguments)
{
    QStringList arguments;
    QString error;
    if (!RestoreArguments::decode(rawArguments, &arguments, &error)) {
        m_hooks.report(error);
        return 1;
    }
    return run(arguments);
}

int RestoreFlow::run(const QStringList &arguments)
{
    RestoreArguments args;
    QString error;
    if (!RestoreArguments::parse(arguments, &args, &error)) {
        m_hooks.report(error);
        return 1;
    }
    const QString program = m_programFolder + QLatin1Char('/') + args.programName;
    if (!waitForEnd(args.programName)) {
        // The program still runs: nothing is touched and it needs no new start.
        m_hooks.report(QCoreApplication::translate("RestoreFlow", "%1 did not end; the backup was not restored.")
                           .arg(args.programName));
        return 1;
    }
    BackupRestore::Options options;
    options.deviceKey = CInstallSettings(m_programFolder + QLatin1Char('/') + CInstallSettings::fileName())
                            .devicePasswordKey();
    const BackupRestore::Outcome outcome = BackupRestore::restore(args.backupFolder, args.userFolder, args.programName,
                                                                  m_hooks.clock->localTime(), options);
    if (!outcome.ok)
        m_hooks.report(QCoreApplication::translate("RestoreFlow", "Recovery failed: %1").arg(outcome.error));
    else if (const QString notes = restoreNotes(outcome); !notes.isEmpty())
        m_hooks.report(notes);
    if (m_hooks.startLeftToCaller)
        return outcome.ok ? 0 : 1;
    if (!QFileInfo(program).isExecutable() || !m_hooks.start(program)) {
        m_hooks.report(QCoreApplication::translate("RestoreFlow", "%1 could not be started again.").arg(program));
        return 1;
    }
    return outcome.ok ? 0 : 1;
}
