/*
 * Copies a folder tree on a worker thread, depth first and by name, and ends at the first failure.
 * startBackup stores the paths and resets the result before the thread starts; run sets the result
 * and then emits backupFinish. The cancel flag is looked at before each entry, so a file being
 * copied is finished first.
 */
#include "CBackupThread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

CBackupThread::CBackupThread(QObject *parent)
    : QThread(parent)
{
}

CBackupThread::~CBackupThread()
{
    stopBackup();
}

bool CBackupThread::isSkippedFolder(const QString &name)
{
    // Matched exactly, case included: "Data" is copied. Skipping "backups" also keeps the copy out
    // of its own target, which CBrimvale puts there.
    static const QStringList skipped = {QStringLiteral("data"),    QStringLiteral("datas"),  QStringLiteral("update"),
                                        QStringLiteral("updates"), QStringLiteral("backup"), QStringLiteral("backups")};
    return skipped.contains(name);
}

void CBackupThread::startBackup(const QString &source, const QString &target)
{
    if (isRunning())
        return;
    m_source = source;
    m_target = target;
    m_ok = false;
    m_error.clear();
    // Cleared here and not in run(), so a stop requested before the thread gets going still
    // counts.
    m_cancel = false;
    start();
}

void CBackupThread::stopBackup()
{
    requestStop();
    wait();
}

void CBackupThread::run()
{
    // A cancelled copy also returns true, so the flag decides whether it was complete.
    m_ok = copyFolder(m_source, m_target, true) && !m_cancel;
    emit backupFinish();
}

bool CBackupThread::copyFolder(const QString &source, const QString &target, bool overwrite)
{
    if (!QDir().mkpath(target)) {
        m_error = tr("The folder %1 cannot be made.").arg(target);
        return false;
    }
    const QFileInfoList entries = QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                 | QDir::NoDotAndDotDot,
                                                             QDir::Name);
    const qint64 n = entries.size();
    qint64 i = 0;
    for (const QFileInfo &entry : entries) {
        ++i;
        if (m_cancel)
            return true;
        emit updateBackupProgress(i, n);
        // Tested before isDir and isFile, which follow a link to its target.
        if (entry.isSymLink())
            continue; // links may point anywhere: neither followed nor copied
        const QString to = target + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (isSkippedFolder(entry.fileName()))
                continue;
            if (!copyFolder(entry.filePath(), to, overwrite))
                return false;
        } else if (entry.isFile()) {
            // QFile::copy refuses to overwrite, so an existing file has to go first.
            if (overwrite && QFileInfo::exists(to) && !QFile::remove(to)) {
                m_error = QStringLiteral("%1 cannot be replaced.").arg(to);
                return false;
            }
            QFile file(entry.filePath());
            if (!file.copy(to)) {
                m_error = QStringLiteral("%1 cannot be copied: %2").arg(entry.filePath(), file.errorString());
                return false;
            }
        }
        // sockets, pipes and devices are not program files
    }
    return true;
}
