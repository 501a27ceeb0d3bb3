#include "CRunStatusWatcher.h"

#include <QThread>

#include "CRunStatus.h"

CRunStatusWatcher::CRunStatusWatcher(int intervalMs, Reader read, QObject *parent)
    : QObject(parent)
    , m_intervalMs(intervalMs)
    , m_read(std::move(read))
{
    if (!m_read)
        m_read = [] { return CRunStatus::read(RunStatus_Running); };
}

CRunStatusWatcher::~CRunStatusWatcher()
{
    stop();
}

void CRunStatusWatcher::start()
{
    if (m_thread)
        return;
    m_stop = false;
    m_thread.reset(QThread::create([this] { loop(); }));
    m_thread->start();
}

void CRunStatusWatcher::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_wake.notify_all();
    }
    if (m_thread) {
        m_thread->wait();
        m_thread.reset();
    }
}

bool CRunStatusWatcher::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

bool CRunStatusWatcher::pollOnce()
{
    if (m_read() != RunStatus_StopRequest)
        return false;
    m_stop = true;
    emit closeAllWindows();
    return true;
}

void CRunStatusWatcher::loop()
{
    while (!m_stop) {
        if (pollOnce())
            break;
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_stop)
            m_wake.wait_for(lock, std::chrono::milliseconds(m_intervalMs));
    }
}
