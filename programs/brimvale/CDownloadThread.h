#pragma once
// Fetches the new installer and its detached signature over HTTP into a folder. The installer
// is written through QSaveFile as it arrives; a transfer that breaks off is resumed with
// "Range: bytes=N-" from the bytes already written. The file appears only when every byte of
// the size the server told has been written.

#include <QMutex>
#include <QString>
#include <QThread>
#include <QUrl>

#include <atomic>

class QNetworkAccessManager;
class QSaveFile;

class CDownloadThread : public QThread
{
    Q_OBJECT
public:
    explicit CDownloadThread(QObject *parent = nullptr);
    ~CDownloadThread() override;

    // `folder` receives the file; `fileName` is one safe path component.
    void setTask(const QUrl &url, const QString &folder, const QString &fileName);
    // How often a broken transfer is tried again, and the pause before each new try.
    void setRetryPolicy(int attempts, int delayMs);

    // Thread-safe; ends a running download, which then fails.
    void stopDownload();

    // Valid after downloadFinished().
    bool succeeded() const;
    QString filePath() const;      // the installer, set only on success
    QString signaturePath() const; // the detached signature beside it
    QString errorText() const;

signals:
    void updateDownloadProgress(qint64 received, qint64 total);
    void downloadFinished();

protected:
    void run() override;

private:
    enum class Attempt { Complete, Broken, Refused };
    bool download(QNetworkAccessManager &nam, const QUrl &url, const QString &path, bool progress, qint64 maxBytes);
    Attempt attempt(QNetworkAccessManager &nam, const QUrl &url, QSaveFile &out, qint64 &written, qint64 &total,
                    bool progress, qint64 maxBytes);
    bool pause(int ms);
    void fail(const QString &text);

    QUrl m_url;
    QString m_folder;
    QString m_fileName;
    int m_attempts = 5;
    int m_delayMs = 2000;
    std::atomic<bool> m_stop{false};

    mutable QMutex m_mutex;
    bool m_ok = false;
    QString m_filePath;
    QString m_error;
};
