#pragma once
// The updater's one dialog: downloads the new installer, checks its signature, asks whether to
// install it, waits until the program has been quit, backs the program folder up and starts
// the installer.

#include <QDialog>
#include <QStringList>

#include <functional>

#include "UpdateArguments.h"

class CBackupThread;
class CDownloadThread;
class QLabel;
class QProgressBar;
class QPushButton;

class CBrimvale : public QDialog
{
    Q_OBJECT
public:
    // Asks a question with the given buttons and returns the index of the pressed one (-1 when
    // the box was closed otherwise); with no buttons it only tells and returns -1.
    using Prompt = std::function<int(const QString &title, const QString &text, const QStringList &buttons)>;
    // Starts the verified installer; true when it started.
    using Launcher = std::function<bool(const QString &installer)>;

    explicit CBrimvale(QWidget *parent = nullptr);
    // The prompt the dialog asks with unless told otherwise: a message box of its own.
    static int askInBox(const QString &title, const QString &text, const QStringList &buttons);
    ~CBrimvale() override;

    void setPrompt(Prompt prompt) { m_prompt = std::move(prompt); }
    void setLauncher(Launcher launcher) { m_launcher = std::move(launcher); }
    void setPublicKeyPath(const QString &path) { m_keyPath = path; }

    void startDownload(const UpdateArguments &args);
    void stopDownload();

    CDownloadThread *downloadThread() const { return m_downloadThread; }
    CBackupThread *backupThread() const { return m_backupThread; }
    QString backupFolder() const { return m_backupFolder; }
    int progress() const;
    QString tipText() const;

public slots:
    void onProgress(qint64 done, qint64 total);
    void onDownloadFinish();
    void onBackupFinish();

signals:
    // Emitted once when the updater has nothing more to do; `installerStarted` tells the outcome.
    void finished(bool installerStarted);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool waitForProgramToQuit();
    void giveUp(const QString &tip, const QString &reason);
    void end(bool installerStarted);

    QLabel *m_labelTip = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QPushButton *m_cancelButton = nullptr;
    CDownloadThread *m_downloadThread = nullptr;
    CBackupThread *m_backupThread = nullptr;

    UpdateArguments m_args;
    QString m_downloadFolder;
    QString m_backupFolder;
    QString m_keyPath;
    bool m_downloading = false;
    bool m_ended = false;
    Prompt m_prompt;
    Launcher m_launcher;
};
