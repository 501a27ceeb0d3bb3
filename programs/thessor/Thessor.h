#pragma once
// The record-plan program's one window: the login under which the library records, the switch
// for starting with the desktop session, the tray icon with its menu and the run-status
// watcher. It stays hidden while the program runs; where no tray exists it stays on screen.

#include <QStringList>

#include <functional>
#include <memory>

#include "CThessorLogin.h"
#include "widgets/CBoxDialog.h"

class CAutoStart;
class CRunStatusWatcher;
class CTrayMenu;
class IThessorSession;
class QCheckBox;
class QLineEdit;
class QSystemTrayIcon;
class QToolButton;

class Thessor : public CBoxDialog
{
    Q_OBJECT
public:
    // Asks a question and returns the index of the pressed button (tests answer it).
    using Question =
        std::function<int(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons)>;

    // `session` outlives the dialog. `watcherIntervalMs` is the run-status poll period.
    explicit Thessor(IThessorSession *session, int watcherIntervalMs = 20);
    ~Thessor() override;

    void setQuestion(Question question) { m_question = std::move(question); }
    void setCredentials(const QString &user, const QString &password);
    // Logs in with the edits' contents; the password is stored unless it came on standard input.
    int login(bool storePassword = true);
    void loadSettings();

    // Whether the program can live in the tray; without one the dialog stays reachable.
    bool hasTray() const;
    CThessorLogin &rules() { return m_login; }
    CTrayMenu *trayMenu() const { return m_trayMenu; }
    QString trayToolTip() const;
    // Stops the watcher (no later stop request is acted on).
    void stopWatcher();

signals:
    void closeAllWindows();

public slots:
    void onBtnOk();
    void onBtnCancel();
    void onShowSetWidget();
    void onExitThessor();
    void onCloseAllWindows();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    int cornerRadius() const override;
    void paintTitle(QPainter &p) override;

private:
    void buildForm();
    void putAway();
    void endLoop(int code);

    IThessorSession *m_session;
    CThessorLogin m_login;
    std::unique_ptr<CRunStatusWatcher> m_watcher;
    std::unique_ptr<CAutoStart> m_autoStart;
    QSystemTrayIcon *m_trayIcon = nullptr;
    CTrayMenu *m_trayMenu = nullptr;
    QLineEdit *m_userEdit = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
    QCheckBox *m_autoRunCheck = nullptr;
    QToolButton *m_exitButton = nullptr;
    Question m_question;
};
