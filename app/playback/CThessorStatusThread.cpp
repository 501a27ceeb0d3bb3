#include "playback/CThessorStatusThread.h"

#include <chrono>

#include "CIniFile.h"

CThessorStatusThread::CThessorStatusThread(const QString &iniPath, QObject *parent)
    : QObject(parent)
    , m_iniPath(iniPath)
{
}

CThessorStatusThread::~CThessorStatusThread()
{
    stop();
}

void CThessorStatusThread::start()
{
    if (m_thread.joinable())
        return;
    m_stop = false;
    m_thread = std::thread([this] { run(); });
}

void CThessorStatusThread::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

int CThessorStatusThread::readStatus(const QString &iniPath)
{
    // A new settings object on every read, so that the other program's writes are seen; through
    // the settings helper, whose lock every other use of a settings file in the process takes too.
    const CIniFile ini(iniPath);
    return ini.value(QStringLiteral("Thessor/RunStatus"), 0).toInt();
}

void CThessorStatusThread::run()
{
    while (!m_stop) {
        emit statusRead(readStatus(m_iniPath));
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_stop.load(); });
    }
}
