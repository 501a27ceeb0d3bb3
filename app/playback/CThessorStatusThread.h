#pragma once
// The thread that follows the record-plan program's state: every 50 ms it reads
// "Thessor/RunStatus" of the application's config.ini afresh and reports the value with
// statusRead(int), which reaches receivers on the GUI thread queued. The destructor stops the
// thread and waits for it, so no pass outlives the object.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <QObject>
#include <QString>

class CThessorStatusThread : public QObject
{
    Q_OBJECT

public:
    explicit CThessorStatusThread(const QString &iniPath, QObject *parent = nullptr);
    ~CThessorStatusThread() override;

    void start();
    void stop();
    // One read of the stored value, 0 when missing.
    static int readStatus(const QString &iniPath);

signals:
    void statusRead(int status);

private:
    void run();

    const QString m_iniPath;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_stop{false};
};
