/*
 * Leads an update from download to installer start, each step begun by the finish signal of the
 * one before. startDownload starts the download thread; onDownloadFinish checks the signature,
 * asks the operator, waits for the program to quit and starts the backup thread; onBackupFinish
 * checks the signature again and launches the installer. Failures after a good download go through
 * giveUp, which tells the operator and ends the dialog. m_ended ties the ways out together: it
 * keeps finished from being emitted twice and makes late worker signals do nothing.
 */
#include "CBrimvale.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>

#include <sys/stat.h>

#include "CBackupThread.h"
#include "CDownloadThread.h"
#include "InstallerSignature.h"
#include "ProgramLockProbe.h"

namespace {

QString timeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
}

// A new folder readable by its owner only.
bool makePrivateFolder(const QString &path)
{
    // mkpath also succeeds for a folder that exists, so a later update can pass the same backups
    // folder again.
    if (!QDir().mkpath(path))
        return false;
    ::chmod(QFile::encodeName(path).constData(), 0700);
    return true;
}

bool startInstaller(const QString &installer)
{
    // The file needs its owner's execute bit before it can be started as a program.
    QFile::setPermissions(installer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Detached, so the installer keeps running after the updater exits.
    return QProcess::startDetached(installer, {QString()}, QFileInfo(installer).absolutePath());
}

} // namespace

CBrimvale::CBrimvale(QWidget *parent)
    : QDialog(parent)
    , m_keyPath(InstallerSignature::installedKeyPath())
    , m_prompt(askInBox)
    , m_launcher(startInstaller)
{
    setObjectName(QStringLiteral("brimvaleClass"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(tr("Lunvik Update"));
    resize(449, 46);

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    const QMargins defaults = grid->contentsMargins();
    grid->setContentsMargins(9, 9, defaults.right(), 9);
    m_labelTip = new QLabel(tr("Downloading"), this);
    m_labelTip->setObjectName(QStringLiteral("labelTip"));
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("pushButtonCancel"));
    m_cancelButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    grid->addWidget(m_labelTip, 0, 0);
    grid->addWidget(m_progressBar, 0, 1);
    grid->addWidget(m_cancelButton, 0, 2);

    m_downloadThread = new CDownloadThread(this);
    m_backupThread = new CBackupThread(this);
    connect(m_downloadThread, &CDownloadThread::updateDownloadProgress, this, &CBrimvale::onProgress);
    // The backup thread emits from its run(), so this connection queues the call to the dialog's
    // thread, where widgets may be touched. A queued call can still arrive after the dialog has
    // ended, hence the m_ended checks in the slots.
    connect(m_backupThread, &CBackupThread::updateBackupProgress, this, &CBrimvale::onProgress);
    connect(m_downloadThread, &CDownloadThread::downloadFinished, this, &CBrimvale::onDownloadFinish);
    connect(m_backupThread, &CBackupThread::backupFinish, this, &CBrimvale::onBackupFinish);
    connect(m_cancelButton, &QPushButton::clicked, this, &CBrimvale::close);
}

int CBrimvale::askInBox(const QString &title, const QString &text, const QStringList &buttons)
{
    QMessageBox box(buttons.isEmpty() ? QMessageBox::Warning : QMessageBox::Question, title, text);
    QList<QAbstractButton *> added;
    for (const QString &label : buttons)
        added.append(box.addButton(label, added.isEmpty() ? QMessageBox::AcceptRole : QMessageBox::RejectRole));
    if (buttons.isEmpty())
        box.addButton(QMessageBox::Ok);
    else
        box.setDefaultButton(qobject_cast<QPushButton *>(added.first()));
    box.exec();
    // The Ok button is not in the list, so a box that only tells gives -1. With two labels the
    // second is the only reject button, which Escape triggers as well: the answer is then 1.
    return int(added.indexOf(box.clickedButton()));
}

CBrimvale::~CBrimvale()
{
    // Both threads are children of the dialog and are deleted with it, so they must have ended by
    // then.
    stopDownload();
    m_backupThread->stopBackup();
}

int CBrimvale::progress() const
{
    return m_progressBar->value();
}

QString CBrimvale::tipText() const
{
    return m_labelTip->text();
}

void CBrimvale::startDownload(const UpdateArguments &args)
{
    m_args = args;
    const QString stamp = timeStamp();
    const QString folder = args.updatesFolder + QLatin1Char('/') + stamp;
    // The updates folder must exist already; only the stamped folder inside it is made.
    if (!QFileInfo(args.updatesFolder).isDir() || !makePrivateFolder(folder)) {
        m_labelTip->setText(tr("Download failed"));
        m_labelTip->setToolTip(tr("The folder %1 cannot be made.").arg(folder));
        return;
    }
    m_downloadFolder = folder + QLatin1Char('/');
    m_downloadThread->setTask(args.url, folder, args.fileName());
    m_downloadThread->start();
    m_downloading = true;
}

void CBrimvale::stopDownload()
{
    m_downloading = false;
    m_downloadThread->stopDownload();
    // Returns at once for a thread that has ended or never started, so closeEvent and the
    // destructor can both come through here.
    m_downloadThread->wait();
}

void CBrimvale::onProgress(qint64 done, qint64 total)
{
    if (total <= 0)
        return; // the size is not known (yet): the bar stays where it is
    // Cut, not rounded: 1 of 3 gives 33 and 199 of 200 gives 99. onDownloadFinish relies on the
    // bar having reached 100.
    const int value = int(float(done) / float(total) * 100.0f);
    // A count beyond the total, such as 3 of 2 (150), leaves the bar as it was.
    if (value >= 0 && value <= 100)
        m_progressBar->setValue(value);
}

void CBrimvale::onDownloadFinish()
{
    m_downloading = false;
    if (m_ended)
        return;
    // Both must hold. A download that never reported a positive total leaves the bar at 0 and ends
    // here as failed.
    if (m_progressBar->value() < 100 || !m_downloadThread->succeeded()) {
        m_labelTip->setText(tr("Download failed"));
        m_labelTip->setToolTip(m_downloadThread->errorText());
        return; // the dialog stays until the operator closes it
    }
    // An empty reason means the signature holds. Checked before the question, so the operator is
    // not offered a file that fails.
    const QString reason = InstallerSignature::verify(m_downloadThread->filePath(), m_downloadThread->signaturePath(),
                                                      m_keyPath);
    if (!reason.isEmpty()) {
        giveUp(tr("Signature check failed"), reason);
        return;
    }
    // Only the first button goes on; a box closed without an answer (-1) counts as a refusal. The
    // dialog then stays open, and finished follows when it is closed.
    if (m_prompt(tr("Tip"), tr("The new application has been downloaded,Whether or not install it immediately?"),
                 {tr("OK"), tr("Cancel")})
        != 0)
        return;
    if (!waitForProgramToQuit())
        return;
    m_labelTip->setText(tr("Backup old version"));
    // The backup reports through the same onProgress, so the bar starts over.
    m_progressBar->setValue(0);
    m_backupFolder = m_args.programFolder + QStringLiteral("/backups/") + timeStamp();
    // The parent is made first, with access for its owner only; the stamped folder gets default
    // permissions but is reached through that parent.
    if (!makePrivateFolder(m_args.programFolder + QStringLiteral("/backups")) || !QDir().mkpath(m_backupFolder)) {
        giveUp(tr("Backup failed"), tr("The folder %1 cannot be made.").arg(m_backupFolder));
        return;
    }
    m_backupThread->startBackup(m_args.programFolder, m_backupFolder);
}

// Returns true once the lock is free. On false the dialog has already been closed or given up, so
// the caller just returns.
bool CBrimvale::waitForProgramToQuit()
{
    if (m_args.programName.isEmpty())
        return true;
    for (;;) {
        const ProgramLockState state = probeProgramLock(m_args.programFolder, m_args.programName);
        if (state == ProgramLockState::Free)
            return true;
        // An unreadable lock stops the update rather than passing for a program that has quit.
        if (state == ProgramLockState::Error) {
            giveUp(tr("Update stopped"),
                   tr("Whether %1 runs cannot be told: %2 cannot be read.")
                       .arg(m_args.programName, programLockPath(m_args.programFolder, m_args.programName)));
            return false;
        }
        const int answer = m_prompt(
            tr("Tip"), QStringLiteral("%1 %2 %3").arg(m_args.programName, tr("is runnig"), tr("quit it please.")),
            {tr("Continue"), tr("Cancel")});
        // Answer 0 probes the lock again; 1 or a closed box (-1) closes the dialog, and closeEvent
        // then reports finished(false).
        if (answer == 1 || answer < 0) {
            close();
            return false;
        }
    }
}

void CBrimvale::onBackupFinish()
{
    if (m_ended)
        return;
    if (!m_backupThread->succeeded()) {
        // A stopped copy sets no error text, so it gets a message of its own.
        giveUp(tr("Backup failed"),
               m_backupThread->stopped() ? tr("The backup was stopped.") : m_backupThread->errorText());
        return;
    }
    // Checked again right before the start: the file must still be the one that was verified.
    const QString installer = m_downloadThread->filePath();
    const QString reason = InstallerSignature::verify(installer, m_downloadThread->signaturePath(), m_keyPath);
    if (!reason.isEmpty()) {
        giveUp(tr("Signature check failed"), reason);
        return;
    }
    if (!m_launcher(installer)) {
        giveUp(tr("Update stopped"), tr("The installer %1 could not be started.").arg(installer));
        return;
    }
    end(true);
}

void CBrimvale::giveUp(const QString &tip, const QString &reason)
{
    qWarning("Brimvale: %s: %s", qPrintable(tip), qPrintable(reason));
    m_labelTip->setText(tip);
    m_labelTip->setToolTip(reason);
    // Asked with no buttons, so it only tells. It comes before end(), which closes the dialog.
    m_prompt(tr("Tip"), reason + QLatin1Char('\n') + tr("Nothing was installed."), {});
    end(false);
}

void CBrimvale::end(bool installerStarted)
{
    if (m_ended)
        return;
    // Set before close(), because closeEvent would otherwise emit finished(false) after the
    // outcome given here.
    m_ended = true;
    emit finished(installerStarted);
    close();
}

void CBrimvale::closeEvent(QCloseEvent *event)
{
    // Blocks until both threads have ended, so finished(false) below is emitted with no worker
    // still writing files.
    stopDownload();
    m_backupThread->stopBackup();
    // Still unset when the operator closes the dialog or presses Cancel; end() has set it already
    // when the close comes from there.
    if (!m_ended) {
        m_ended = true;
        emit finished(false);
    }
    event->accept();
}
