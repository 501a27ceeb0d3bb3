#pragma once
// The backup function page: backs the logged-in user's client data up into a folder, restores
// a backup through the restore program (the main program ends for it), and converts a local
// ".h264" record file into an AVI file. Copying and converting run on a worker thread while a
// progress bar shows how far they are.

#include "UserDataBackup.h"
#include "widgets/CDropWidget.h"

class QLineEdit;
class QProgressBar;
class QToolButton;

class CBackupWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CBackupWidget(QWidget *parent = nullptr);

    // The restore ends the event loop with this code; tests put a recorder in its place.
    using ExitHook = void (*)(int code);
    static void setExitHook(ExitHook hook);
    // The restore program, program folder + "/Pelgrim" unless a test names another.
    static void setRestoreProgram(const QString &path);

    QLineEdit *exportPathEdit() const { return m_exportPath; }
    QLineEdit *importPathEdit() const { return m_importPath; }
    QLineEdit *h264FileEdit() const { return m_h264File; }
    QLineEdit *aviFolderEdit() const { return m_aviFolder; }
    QProgressBar *backupProgress() const { return m_backupProgress; }
    QProgressBar *convertProgress() const { return m_convertProgress; }
    bool isBusy() const { return m_busy; }

    // Whether a path may be used: a path with an apostrophe is refused with a toast.
    static bool pathAccepted(const QString &path);
    // The AVI file of a conversion: the folder and the record's file name with ".avi".
    static QString aviTarget(const QString &source, const QString &folder);
    // Whether a finished conversion left a whole AVI file (RIFF "AVI " whose declared length
    // is the file's, with its "movi" list).
    static bool aviComplete(const QString &path);
    // The toast after a backup: success with what was left out and what the folder cannot keep
    // safe, or the failed file with its cause.
    static QString outcomeText(const UserDataBackup::Result &result, const QString &failedText, const QString &leftOut);

signals:
    void backupFinished(int copied, int failed);
    void conversionFinished(bool ok);

public slots:
    void onDevicesExportPathBtnClicked();
    void onDevicesExportClicked();
    void onDevicesImportPathBtnClicked();
    void onDevicesImportClicked();
    void onbtnH264BackClicked();
    void onbtnAviBrowseClicked();
    void onbtnConvertClicked();

private:
    void chooseFolderInto(QLineEdit *edit);
    void setBusy(bool busy);

    QLineEdit *m_exportPath;
    QLineEdit *m_importPath;
    QLineEdit *m_h264File;
    QLineEdit *m_aviFolder;
    QProgressBar *m_backupProgress;
    QProgressBar *m_convertProgress;
    QList<QToolButton *> m_actions;
    bool m_busy = false;
};
