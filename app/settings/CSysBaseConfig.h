#pragma once
// The client's basic settings (the one tab of the local settings page): log retention, alarm
// list size, language, fluency, automatic capture, the log-in and start-up options and the
// snapshot and download folders. Every show reads the values from their stores (the
// application's and the logged-in user's config.ini, the library, the autostart entry);
// "Apply" writes them; "Default" puts the factory values back, a few of them stored at once.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

class CSysBaseConfig : public QWidget
{
    Q_OBJECT

public:
    explicit CSysBaseConfig(QWidget *parent = nullptr);

    // The restart after a change of language ends the event loop with this code; tests put a
    // recorder in its place.
    using ExitHook = void (*)(int code);
    static void setExitHook(ExitHook hook);

    QComboBox *retentionBox() const { return m_retention; }
    QComboBox *alarmRowsBox() const { return m_alarmRows; }
    QComboBox *languageBox() const { return m_language; }
    QComboBox *fluencyBox() const { return m_fluency; }
    QCheckBox *autoCaptureBox() const { return m_autoCapture; }
    QLineEdit *captureEdit() const { return m_captureTime; }
    QCheckBox *autoLoginBox() const { return m_autoLogin; }
    QCheckBox *rememberBox() const { return m_remember; }
    QCheckBox *autoStartBox() const { return m_autoStart; }
    QCheckBox *autoStreamBox() const { return m_autoStream; }
    QCheckBox *resumePreviewBox() const { return m_resumePreview; }
    QCheckBox *syncTimeBox() const { return m_syncTime; }
    QCheckBox *showWizardBox() const { return m_showWizard; }
    QLineEdit *pictureEdit() const { return m_picturePath; }
    QLineEdit *downloadEdit() const { return m_downloadPath; }
    QToolButton *applyButton() const { return m_apply; }
    QToolButton *defaultButton() const { return m_default; }

    // The logged-in user's settings file.
    static QString userFile();

signals:
    void sig_autoCapture(bool enabled, int seconds);

public slots:
    void onApply();
    void onOpenFilePath();
    void onSettingDefault();
    void onShowWizard();
    void onOpenDownloadFilePath();
    void onCheckRememberPswStateChanged(int state);
    void onCheckAutoLoginStateChanged(int state);
    void onCheckAutoStartAppStateChanged(int state);
    void onAutoCaptureStateChanged(int state);
    void onOpenPlateFilePath();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void load();
    void restartForLanguage();
    void chooseFolder(QLineEdit *edit, bool limited, const QString &tooLong);

    QComboBox *m_retention;
    QComboBox *m_alarmRows;
    QComboBox *m_language;
    QComboBox *m_fluency;
    QCheckBox *m_autoCapture;
    QLineEdit *m_captureTime;
    QCheckBox *m_autoLogin;
    QCheckBox *m_remember;
    QCheckBox *m_autoStart;
    QCheckBox *m_autoStream;
    QCheckBox *m_resumePreview;
    QCheckBox *m_syncTime;
    QCheckBox *m_showWizard;
    QToolButton *m_showWizardButton;
    QLineEdit *m_picturePath;
    QToolButton *m_pictureBrowse;
    QLineEdit *m_downloadPath;
    QToolButton *m_downloadBrowse;
    QLineEdit *m_platePath;
    QToolButton *m_apply;
    QToolButton *m_default;
};
