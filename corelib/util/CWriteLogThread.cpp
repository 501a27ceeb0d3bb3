#include "CWriteLogThread.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QMutexLocker>
#include <QRegularExpression>

#include "OwnerOnly.h"
#include "ProgramFolder.h"

namespace {
QMutex g_instanceMutex;
CWriteLogThread *g_instance = nullptr;
} // namespace

CWriteLogThread *CWriteLogThread::instance()
{
    QMutexLocker lock(&g_instanceMutex);
    if (g_instance == nullptr)
        g_instance = new CWriteLogThread(folderIn(programFolder()));
    return g_instance;
}

CWriteLogThread *CWriteLogThread::existing()
{
    QMutexLocker lock(&g_instanceMutex);
    return g_instance;
}

void CWriteLogThread::note(const QString &text)
{
    QMutexLocker lock(&g_instanceMutex); // the log is not released while the line is queued
    if (g_instance)
        g_instance->writeLine(text);
}

void CWriteLogThread::UnInstance()
{
    CWriteLogThread *log = nullptr;
    {
        QMutexLocker lock(&g_instanceMutex);
        log = g_instance;
        g_instance = nullptr;
    }
    release(log);
}

bool CWriteLogThread::release(CWriteLogThread *log, unsigned long waitMs)
{
    if (log == nullptr)
        return true;
    // A thread stuck on the disk keeps its object: leaking it is safe, freeing it is not.
    if (!log->stopAndWait(waitMs) && !log->wait(waitMs))
        return false;
    delete log;
    return true;
}

namespace {
void appendToFile(QFile &file, const QByteArray &bytes)
{
    if (openOwnerOnlyForAppend(file)) {
        file.write(bytes);
        file.close();
    }
}
} // namespace

CWriteLogThread::CWriteLogThread(const QString &folder, const QDateTime &created, FileWriter writer,
                                 CBoundedLogFile::Limits limits)
    : m_writer(writer ? std::move(writer) : FileWriter(appendToFile))
    , m_log(QString(), limits, [this](const QString &, const QByteArray &bytes) {
        m_writer(m_file, bytes);
        return true;
    })
{
    makeOwnerOnlyFolder(folder);
    const QString name = QStringLiteral("Lunvik_Error_Log_") + created.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"))
                         + QStringLiteral(".txt");
    m_file.setFileName(QDir(folder).filePath(name));
    m_log.setPath(m_file.fileName());
    m_queue.enqueue(banner());
    start(QThread::InheritPriority);
}

CWriteLogThread::~CWriteLogThread()
{
    if (!stopAndWait())
        wait(kStopWaitMs);
}

void CWriteLogThread::writeLine(const QString &text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.enqueue(text);
    m_wake.notify_one();
}

bool CWriteLogThread::stopAndWait(unsigned long waitMs)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_wake.notify_one();
    }
    return wait(waitMs);
}

int CWriteLogThread::pruneOldRuns(const QString &folder, const QString &current, int keptRuns)
{
    // A run's files: "Lunvik_Error_Log_<yyyy_MM_dd_hh_mm_ss>.txt" and its rotated ".txt.<n>";
    // the time in the name orders the runs.
    static const QRegularExpression runFile(
        QStringLiteral("^(Lunvik_Error_Log_\\d{4}(?:_\\d\\d){5}\\.txt)(?:\\.\\d+)?$"));
    const QDir dir(folder);
    const QString currentRun = QFileInfo(current).fileName();
    QMap<QString, QStringList> runs; // run -> its files, runs in time order
    for (const QString &name : dir.entryList(QDir::Files)) {
        const QRegularExpressionMatch m = runFile.match(name);
        if (m.hasMatch() && m.captured(1) != currentRun)
            runs[m.captured(1)].append(name);
    }
    int deleted = 0;
    const int excess = int(runs.size()) - qMax(0, keptRuns);
    int n = 0;
    for (auto it = runs.cbegin(); it != runs.cend() && n < excess; ++it, ++n)
        for (const QString &name : it.value())
            deleted += QFile::remove(dir.filePath(name)) ? 1 : 0;
    return deleted;
}

void CWriteLogThread::run()
{
    pruneOldRuns(QFileInfo(m_file.fileName()).absolutePath(), m_file.fileName());
    for (;;) {
        QString line;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_queue.isEmpty()) {
                if (m_stop) {
                    lock.unlock();
                    m_log.flush();
                    return;
                }
                m_wake.wait_for(lock, std::chrono::milliseconds(kIdleWaitMs));
                continue;
            }
            line = m_queue.dequeue();
        }
        m_log.append(line.toUtf8() + "\r\n");
    }
}
