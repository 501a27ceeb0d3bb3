#pragma once
// A thread that runs one stored function once with one stored argument. The owner stops the
// function through a flag of its own (or the public stop flag) and waits for the thread before
// deleting it.

#include <atomic>

#include <QThread>

class CMyThread : public QThread
{
    Q_OBJECT

public:
    using Function = void (*)(void *);

    explicit CMyThread(QObject *parent = nullptr);
    ~CMyThread() override;

    void setFunction(Function function, void *argument);
    static void msleep(unsigned long ms) { QThread::msleep(ms); }

    // Polled by functions that have no stop flag of their own.
    std::atomic<bool> stop{false};

protected:
    void run() override;

private:
    Function m_function = nullptr;
    void *m_argument = nullptr;
};
