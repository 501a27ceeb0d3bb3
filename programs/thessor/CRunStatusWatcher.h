#pragma once
// The record-plan program's watcher: a thread that reads "Thessor/RunStatus" afresh every
// 20 ms and asks the program to end when it reads 7 (the main program's stop request). A
// missing key reads as "running". stop() wakes the thread at once.

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

class CRunStatusWatcher : public QObject
{
    Q_OBJECT
public:
    // `read` gives the current value (tests inject one); by default the config.ini of the
    // program folder is read.
    using Reader = std::function<int()>;

    explicit CRunStatusWatcher(int intervalMs = 20, Reader read = {}, QObject *parent = nullptr);
    ~CRunStatusWatcher() override;

    void start();
    // Sets the stop flag, wakes the thread and waits until it has ended.
    void stop();
    bool isRunning() const;
    bool stopFlag() const { return m_stop; }

    // One pass: reads the value; on 7 sets the stop flag and emits closeAllWindows. Returns
    // whether it asked to stop.
    bool pollOnce();

signals:
    // Emitted on the watcher thread; receivers in the GUI thread get it queued.
    void closeAllWindows();

private:
    void loop();

    const int m_intervalMs;
    Reader m_read;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex; // standard primitives: the thread checker sees the wait give the lock up
    std::condition_variable m_wake;
    std::unique_ptr<QThread> m_thread;
};
