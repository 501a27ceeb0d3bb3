#pragma once
// Makes sure a program runs only once at a time: an exclusive flock on the file
// "SystemObject_" + application name in the program folder, held for the whole run. The kernel
// drops the lock when the process ends, however it ends; the updater probes the same file.

#include <QString>

class CSingleInstance
{
public:
    explicit CSingleInstance(const QString &applicationName);
    ~CSingleInstance();
    CSingleInstance(const CSingleInstance &) = delete;
    CSingleInstance &operator=(const CSingleInstance &) = delete;

    // Takes the lock; false when another copy holds it (or the file cannot be opened).
    bool acquire();
    void release();
    bool isHeld() const { return m_fd >= 0; }
    QString lockPath() const { return m_path; }

    // True when a copy of the program runs (its lock is held), without taking it.
    static bool isRunning(const QString &applicationName);

private:
    QString m_path;
    int m_fd = -1;
};
