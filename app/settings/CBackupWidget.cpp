/*
 * Runs three jobs from one page: a folder backup, a restore handed to a separate program, and a
 * record conversion. Backup and conversion check their input in the click handler, mark the page
 * busy, work off the page's thread and then report by toast and signal. Both share m_busy and the
 * list of buttons, so neither starts while the other runs. Their callbacks hold the page through a
 * QPointer, because it may be destroyed before the work ends. The restore instead starts its
 * program first and ends the event loop only once that has worked.
 */
#include "CBackupWidget.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

#include "ProgramFolder.h"
#include "UserDataBackup.h"
#include "core/CAppStartup.h"
#include "core/CAppVersionInfo.h"
#include "core/CGlobalLogic.h"
#include "core/CRestoreLauncher.h"
#include "core/LunvikLog.h"
#include "pagekit/ConfigFileDialogs.h"
#include "widgets/CMessageBox.h"
#include "widgets/FancyMessageBox.h"

namespace {
// Both values are shared by all instances of the page and changed through the static setters.
CBackupWidget::ExitHook g_exit = CAppStartup::endLoopToRestart;
QString g_restoreProgram;

// An empty override stands for the default program beside the main one.
QString restoreProgram()
{
    return g_restoreProgram.isEmpty() ? programFolder() + QStringLiteral("/Pelgrim") : g_restoreProgram;
}

// Disabled, so the user cannot type into it; the browse handlers fill it, after pathAccepted() has
// seen the path.
QLineEdit *pathEdit(QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setEnabled(false);
    return e;
}

// Hidden until a job shows it, and hidden again by that job's callback.
QProgressBar *progressBar(QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setTextVisible(true);
    bar->hide();
    return bar;
}

// One group: a fixed inner widget at (30, 30) holding the grid, and a progress bar below it.
QGridLayout *groupGrid(QVBoxLayout *page, QWidget *parent, const QString &title, QSize inner, QProgressBar *bar)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(QStringLiteral("ButtonPanelGroup"));
    // The extra 70 pixels are 30 above the content, 20 for the bar and 20 below it. With an inner
    // height of 150 the bar spans 180 to 200 in a group at least 220 high.
    group->setMinimumHeight(inner.height() + 70);
    auto *content = new QWidget(group);
    content->setGeometry(30, 30, inner.width(), inner.height());
    content->setFixedSize(inner);
    // The bar is moved into the group first, so that the geometry set next counts from the group's
    // corner and not the page's.
    bar->setParent(group);
    bar->setGeometry(30, 30 + inner.height(), inner.width(), 20);
    page->addWidget(group);
    return new QGridLayout(content);
}
} // namespace

void CBackupWidget::setExitHook(ExitHook hook)
{
    // A null hook brings the normal exit back.
    g_exit = hook ? hook : CAppStartup::endLoopToRestart;
}

void CBackupWidget::setRestoreProgram(const QString &path)
{
    g_restoreProgram = path;
}

CBackupWidget::CBackupWidget(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget_CBackupWidget"));
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(20, 20, 20, 4);
    // Both bars must exist before the groups are built, since groupGrid() takes them over and
    // places them.
    m_backupProgress = progressBar(this);
    m_convertProgress = progressBar(this);

    // Buttons made here are also entered in m_actions, the list setBusy() walks. One created some
    // other way would stay clickable during a job.
    auto button = [this](const QString &text, void (CBackupWidget::*slot)()) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("CommonToolButton"));
        b->setText(text);
        connect(b, &QToolButton::clicked, this, slot);
        m_actions.append(b);
        return b;
    };

    QGridLayout *data = groupGrid(page, this, tr("Database Backup"), QSize(700, 150), m_backupProgress);
    m_exportPath = pathEdit(this);
    m_importPath = pathEdit(this);
    data->addWidget(new QLabel(tr("Backup data path:"), this), 0, 0);
    data->addWidget(m_exportPath, 0, 1);
    data->addWidget(button(tr("Browse"), &CBackupWidget::onDevicesExportPathBtnClicked), 0, 2);
    data->addWidget(button(tr("Backup"), &CBackupWidget::onDevicesExportClicked), 0, 3);
    data->addWidget(new QLabel(tr("Recovery data path:"), this), 1, 0);
    data->addWidget(m_importPath, 1, 1);
    data->addWidget(button(tr("Browse"), &CBackupWidget::onDevicesImportPathBtnClicked), 1, 2);
    data->addWidget(button(tr("Recovery"), &CBackupWidget::onDevicesImportClicked), 1, 3);

    QGridLayout *record = groupGrid(page, this, tr("Record Backup"), QSize(780, 150), m_convertProgress);
    m_h264File = pathEdit(this);
    m_aviFolder = pathEdit(this);
    m_aviFolder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    record->addWidget(new QLabel(tr("H264 Record file:"), this), 0, 0);
    record->addWidget(m_h264File, 0, 1);
    record->addWidget(button(tr("Browse"), &CBackupWidget::onbtnH264BackClicked), 0, 2);
    record->addWidget(new QLabel(tr("Save avi File path:"), this), 1, 0);
    record->addWidget(m_aviFolder, 1, 1);
    record->addWidget(button(tr("Browse"), &CBackupWidget::onbtnAviBrowseClicked), 1, 2);
    record->addWidget(button(tr("H264 to avi Convert"), &CBackupWidget::onbtnConvertClicked), 1, 3);
    page->addStretch();
}

// An empty path passes, as it holds no apostrophe; handlers that need a path test for emptiness
// themselves.
bool CBackupWidget::pathAccepted(const QString &path)
{
    if (!path.contains(QLatin1Char('\'')))
        return true;
    FancyMessageBox::showToast(tr("path name can't contains American single quotes!"));
    return false;
}

bool CBackupWidget::aviComplete(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A RIFF file starts with "RIFF", a four-byte length and the form type, here "AVI " with its
    // trailing space. A shorter file is refused before the bytes are indexed.
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "AVI ")
        return false;
    // The length is stored lowest byte first. The uchar casts keep bytes from 0x80 upwards from
    // turning negative where char is signed. Bytes 00 10 00 00 give 4096.
    const quint32 length = quint32(uchar(head[4])) | quint32(uchar(head[5])) << 8 | quint32(uchar(head[6])) << 16
                           | quint32(uchar(head[7])) << 24;
    // The declared length leaves out the first eight bytes, so 4096 calls for a file of 4104. The
    // sum is taken in 64 bits, since it could wrap in 32. A file cut short fails here.
    if (qint64(length) + 8 != file.size())
        return false;
    // The "movi" list follows the headers; it is looked for in the first megabyte.
    return file.read(1 << 20).contains("movi");
}

// Expects a source ending in ".h264", which onbtnConvertClicked() has checked, and cuts those five
// characters off. The slash stays with the name and joins it to the folder: "/rec/cam1.h264" and
// "/out" give "/out/cam1.avi".
QString CBackupWidget::aviTarget(const QString &source, const QString &folder)
{
    const QString file = source.mid(source.lastIndexOf(QLatin1Char('/')));
    return folder + file.left(file.size() - 5) + QStringLiteral(".avi");
}

// A failed entry decides between failure and success; the cause only picks the wording. Uses no
// widget, so the backup worker can call it.
QString CBackupWidget::outcomeText(const UserDataBackup::Result &result, const QString &failedText,
                                   const QString &leftOut)
{
    using Cause = UserDataBackup::Result::Cause;
    if (!result.failed.isEmpty()) {
        switch (result.cause) {
        case Cause::Busy:
            return tr("Another backup into this folder is under way; start this one when it has ended");
        case Cause::BrokenOff:
            return tr("Backup data failed: a backup broken off earlier could not be finished at %1").arg(failedText);
        case Cause::DiskFull:
            return tr("Backup data failed at %1: the disk is full; the backup folder holds what it held before")
                .arg(failedText);
        // No special cause: leaves the switch for the general message below.
        case Cause::None:
            break;
        }
        return tr("Backup data failed at %1; the backup folder holds what it held before").arg(failedText);
    }
    QString text = leftOut.isEmpty()
                       ? tr("Backup data succeed")
                       : tr("Backup data succeed; these entries are no plain files and were left out: %1").arg(leftOut);
    // Both warnings can follow the success text, one after the other, which is why each begins
    // with a semicolon.
    if (result.notPrivate)
        text += tr("; the folder's disk holds no private modes, so other accounts may read the backup");
    if (result.othersMayWrite)
        text += tr("; other accounts may write into the folder (it has no sticky bit) and move what a backup leaves "
                   "there");
    return text;
}

void CBackupWidget::setBusy(bool busy)
{
    // One copy or conversion at a time; the paths stay as chosen meanwhile.
    m_busy = busy;
    // as_const keeps the loop from detaching the implicitly shared list.
    for (QToolButton *b : std::as_const(m_actions))
        b->setEnabled(!busy);
}

void CBackupWidget::chooseFolderInto(QLineEdit *edit)
{
    const QString folder = ConfigFileDialogs::chooseFolder(this, tr("browse folder"));
    // A refused path has already been reported by pathAccepted(); the field keeps its former
    // folder.
    if (pathAccepted(folder))
        edit->setText(folder);
}

void CBackupWidget::onDevicesExportPathBtnClicked()
{
    chooseFolderInto(m_exportPath);
}

void CBackupWidget::onDevicesImportPathBtnClicked()
{
    chooseFolderInto(m_importPath);
}

void CBackupWidget::onbtnAviBrowseClicked()
{
    chooseFolderInto(m_aviFolder);
}

void CBackupWidget::onbtnH264BackClicked()
{
    const QString file = ConfigFileDialogs::openFile(this, tr("Look up File"),
                                                     tr("H264 Record File") + QStringLiteral("(*.h264)"));
    if (pathAccepted(file))
        m_h264File->setText(file);
}

// The checks and the question run here, the copy on a worker thread, and the outcome comes back
// through qApp. A refused folder or a declined replacement still emits backupFinished(0, 0); the
// returns for a missing path, a missing user folder or a busy page emit nothing.
void CBackupWidget::onDevicesExportClicked()
{
    const QString target = m_exportPath->text();
    // m_busy is tested although the buttons are disabled during a job, because this public slot
    // can also be called directly.
    if (!pathAccepted(target) || m_busy)
        return;
    if (target.isEmpty() || !QFileInfo::exists(target)) {
        FancyMessageBox::showToast(tr("please select file path"));
        return;
    }
    const QString source = CGlobalLogic::Instance()->loginedUserFolder();
    if (source.isEmpty() || !QFileInfo(source).isDir())
        return;
    // A backup never writes over the program's files or any user's data.
    switch (UserDataBackup::refusalOf(source, programFolder(), target)) {
    case UserDataBackup::Refusal::UserFolder:
        FancyMessageBox::showToast(tr("The backup folder must not be the user's data folder or lie inside it"));
        emit backupFinished(0, 0);
        return;
    case UserDataBackup::Refusal::ProgramFolder:
        FancyMessageBox::showToast(tr("The backup folder must not be the program's folder or lie inside it"));
        emit backupFinished(0, 0);
        return;
    case UserDataBackup::Refusal::None:
        break;
    }
    // Asked only when the target already holds a backup. Answer 0 is Yes; any other answer leaves
    // the folder as it is.
    if (UserDataBackup::replacesEarlierBackup(source, target)
        && CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                 tr("The folder already holds a backup. Do you want to replace it?"), tr("Yes"),
                                 tr("No"))
               != 0) {
        emit backupFinished(0, 0);
        return;
    }
    // Fetched before the thread starts and passed in by value, like source and target.
    const QString programName = CAppVersionInfo::readBlock(QStringLiteral("info")).appName;

    setBusy(true);
    // A range of 0 to 1 shows an empty bar until the first progress report brings the real total;
    // 0 to 0 would show the endless animation.
    m_backupProgress->setRange(0, 1);
    m_backupProgress->setValue(0);
    m_backupProgress->show();
    QPointer<CBackupWidget> self(this);
    // The worker reads no member of the page: it works on captured copies, and the page may be
    // gone before the copy ends. The thread gets no parent, so destroying the page does not
    // destroy a running thread.
    QThread *worker = QThread::create([self, source, target, programName] {
        const auto progress = [self](int done, int total) {
            // Called on the worker, so the lambda is queued to the application's thread. The
            // pointer is tested there, where widgets live, and not before posting, since the page
            // could vanish in between.
            QMetaObject::invokeMethod(qApp, [self, done, total] {
                if (self) {
                    self->m_backupProgress->setRange(0, total);
                    self->m_backupProgress->setValue(done);
                }
            });
        };
        const UserDataBackup::Result result = UserDataBackup::copy(source, target, progress, programName);
        const int copied = result.copied;
        const int failed = int(result.failed.size());
        const QString failedText = UserDataBackup::describeFailed(result);
        const QString leftOut = UserDataBackup::describe(result.leftOut);
        const QString said = outcomeText(result, failedText, leftOut);
        // The receiver is qApp and not the page, so the log entry below is written even when the
        // page has been destroyed.
        QMetaObject::invokeMethod(qApp, [self, target, copied, failed, failedText, leftOut, said] {
            if (failed > 0)
                qCWarning(lcLvSettings).noquote() << "Backup into" << target << "failed at" << failedText;
            else if (!leftOut.isEmpty())
                qCWarning(lcLvSettings).noquote() << "Backup into" << target << "left out" << leftOut;
            if (!self)
                return;
            // The page is free again before the signal goes out, so a receiver may start the next
            // job at once.
            self->setBusy(false);
            self->m_backupProgress->hide();
            FancyMessageBox::showToast(said);
            emit self->backupFinished(copied, failed);
        });
    });
    // The thread object deletes itself once it has finished; nothing else keeps a pointer to it.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

// Order matters: folder check, consent, start of the restore program, and only then the exit. Any
// earlier return leaves the application running.
void CBackupWidget::onDevicesImportClicked()
{
    const QString source = m_importPath->text();
    if (!pathAccepted(source))
        return;
    if (source.isEmpty() || !QFileInfo(source).isDir()) {
        FancyMessageBox::showToast(tr("please select file path"));
        return;
    }
    const int answer = CMessageBox::question(
        QApplication::activeWindow(), tr("Prompt"),
        tr("Recovery data need reboot the application, do you reboot application now?"), tr("Yes"), tr("No"));
    if (answer != 0)
        return;
    const QString program = restoreProgram();
    // The restore program gets three arguments in this order: the backup folder, the logged-in
    // user's data folder and the application name.
    const QStringList arguments = {source, CGlobalLogic::Instance()->loginedUserFolder(),
                                   CAppVersionInfo::readBlock(QStringLiteral("info")).appName};
    qCDebug(lcLvSettings) << "Pelgrim Path:" << program;
    // The program keeps running when the restore program could not be started.
    if (!CRestoreLauncher::start(program, arguments)) {
        FancyMessageBox::showToast(tr("The recovery program could not be started"));
        return;
    }
    g_exit(CRestoreLauncher::exitCode());
}

void CBackupWidget::onbtnConvertClicked()
{
    const QString source = m_h264File->text();
    if (m_busy)
        return;
    // The suffix test is case-sensitive, so "a.H264" is refused; aviTarget() relies on exactly
    // these five characters.
    if (source.isEmpty() || !source.endsWith(QLatin1String(".h264"))) {
        FancyMessageBox::showToast(tr("Please select record file format in h264"));
        return;
    }
    const QString folder = m_aviFolder->text();
    if (folder.isEmpty()) {
        FancyMessageBox::showToast(tr("please select file path"));
        return;
    }
    if (!QFileInfo(folder).isDir()) {
        FancyMessageBox::showToast(tr("Directory does not exist"));
        return;
    }
    const QString target = aviTarget(source, folder);
    qCDebug(lcLvSettings) << source.mid(source.lastIndexOf(QLatin1Char('/'))) << target;

    // The library converts on the calling thread and says nothing of the outcome: the page
    // waits on a worker thread and looks at the file it was to write.
    // The conversion writes under a name of its own; an AVI already at the target is replaced
    // only by a new one that checks out, so a failed conversion keeps the earlier file.
    setBusy(true);
    // An empty range makes the bar run without end, as no progress figures arrive during a
    // conversion.
    m_convertProgress->setRange(0, 0);
    m_convertProgress->show();
    // Appending to the target keeps the temporary file in the same folder, so the later rename
    // needs no copy across disks.
    const QString temporary = target + QStringLiteral(".part");
    // A leftover from an earlier run must go first, or aviComplete() could take it for the result
    // of this one.
    QFile::remove(temporary);
    CGlobalLogic *logic = CGlobalLogic::Instance();
    QPointer<CBackupWidget> self(this);
    logic->callAsync([logic, source, temporary] { return logic->changedRecordFormatFromH264ToAVI(source, temporary); },
                     [self, target, temporary](int) {
                         // The rename is tried only after the file has passed the check.
                         // std::rename() is used because QFile::rename() refuses a target that
                         // exists. All this precedes the test of the page pointer, so the file is
                         // put in place or removed even when the page is gone.
                         const bool ok = aviComplete(temporary)
                                         && std::rename(QFile::encodeName(temporary).constData(),
                                                        QFile::encodeName(target).constData())
                                                == 0;
                         if (!ok)
                             QFile::remove(temporary);
                         if (!self)
                             return;
                         self->setBusy(false);
                         self->m_convertProgress->hide();
                         FancyMessageBox::showToast(ok ? tr("Convert succeed") : tr("Convert failed"));
                         emit self->conversionFinished(ok);
                     });
}
