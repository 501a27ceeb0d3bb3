#pragma once
// Copies the program folder aside before the installer runs, without its data, update and
// backup folders. Symbolic links are not followed and not copied; a request to stop is
// honoured between two entries.

#include <QString>
#include <QThread>

#include <atomic>

class CBackupThread : public QThread
{
    Q_OBJECT
public:
    explicit CBackupThread(QObject *parent = nullptr);
    ~CBackupThread() override;

    void startBackup(const QString &source, const QString &target);
    // Asks a running copy to stop at its next entry (thread-safe, returns at once).
    void requestStop() { m_cancel = true; }
    // Asks a running copy to stop and waits until the thread has ended.
    void stopBackup();

    // Valid after backupFinish().
    bool succeeded() const { return m_ok; }
    bool stopped() const { return m_cancel; }
    QString errorText() const { return m_error; }

    // Folder names that are never copied, wherever they occur.
    static bool isSkippedFolder(const QString &name);

signals:
    void updateBackupProgress(qint64 done, qint64 total);
    void backupFinish();

protected:
    void run() override;

private:
    bool copyFolder(const QString &source, const QString &target, bool overwrite);

    QString m_source;
    QString m_target;
    std::atomic<bool> m_cancel{true};
    std::atomic<bool> m_ok{false};
    QString m_error; // written by the thread before backupFinish, read after it
};
