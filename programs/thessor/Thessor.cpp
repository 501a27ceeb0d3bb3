/*
 * Joins the form, the tray icon and the run-status watcher to the login rules in m_login. Input
 * flows from the edits through login() or onBtnOk() into the rules, and the outcome comes back as
 * the tray's tool tip. Every way of ending the program from here goes through endLoop(), which
 * stops the watcher before it leaves the event loop. Cancelling or closing leads to putAway()
 * instead, and the next show event reloads the form from what is stored.
 */
#include "Thessor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QToolButton>

#include "CRunStatus.h"
#include "CRunStatusWatcher.h"
#include "CTrayMenu.h"
#include "IThessorSession.h"
#include "ProgramFolder.h"
#include "core/CAppStartup.h"
#include "core/CAutoStart.h"
#include "core/CMainIni.h"
#include "shell/CLoginDlg.h"
#include "widgets/CMessageBox.h"

namespace {

constexpr int kWindowCount = 36;

// The default for m_question. buttons.value() gives an empty string beyond the end of the list, so
// a two-button question passes an empty third caption.
int askWithMessageBox(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons)
{
    return CMessageBox::question(parent, title, text, buttons.value(0), buttons.value(1), buttons.value(2));
}

QToolButton *toolButton(const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("CommonToolButton"));
    button->setText(text);
    button->setFixedSize(80, 30);
    return button;
}

// At least 90 px wide, wider where the language's caption needs it.
QLabel *fieldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setMinimumWidth(90);
    label->setFixedHeight(30);
    return label;
}

} // namespace

// The autostart entry is named after the executable without its last suffix: "Thessor.exe" gives
// "Thessor". The form is built first because the steps after it start a thread whose requests
// reach this object.
Thessor::Thessor(IThessorSession *session, int watcherIntervalMs)
    : CBoxDialog(nullptr)
    , m_session(session)
    , m_login(session, CRunStatus::configPath())
    , m_autoStart(std::make_unique<CAutoStart>(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(),
                                               QCoreApplication::applicationFilePath()))
    , m_question(askWithMessageBox)
{
    buildForm();

    // The icon and its menu are children of the dialog, so Qt deletes them with it; the plain
    // pointers own nothing.
    m_trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/Thessor/Thessor.png")), this);
    m_trayIcon->setToolTip(CThessorLogin::trayTitle());
    m_trayMenu = new CTrayMenu(this);
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->setVisible(true);
    connect(m_trayMenu, &CTrayMenu::appShow, this, &Thessor::onShowSetWidget);
    connect(m_trayMenu, &CTrayMenu::appQuit, this, &Thessor::onExitThessor);
    connect(this, &Thessor::closeAllWindows, this, &Thessor::onCloseAllWindows);

    m_watcher = std::make_unique<CRunStatusWatcher>(watcherIntervalMs);
    // Connected before start(), so that a stop request found by the very first poll is not lost.
    // The signal is emitted on the watcher's thread and handled here in the dialog's thread, which
    // lets endLoop() wait for the watcher without the thread waiting for itself.
    connect(m_watcher.get(), &CRunStatusWatcher::closeAllWindows, this, &Thessor::closeAllWindows);
    m_watcher->start();

    m_session->registerWindows(kWindowCount);
}

// The thread is ended before the members go. endLoop() and the application's shutdown may have
// stopped it already, so stop() has to tolerate repeated calls.
Thessor::~Thessor()
{
    stopWatcher();
}

void Thessor::buildForm()
{
    setWindowIcon(QIcon(QStringLiteral(":/Thessor/Thessor.png")));
    resize(480, 320);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(80, 85, 80, 40);
    grid->setSpacing(10);

    m_autoRunCheck = new QCheckBox(tr("Auto Run with Window Start"), this);
    m_autoRunCheck->setFixedHeight(30);
    grid->addWidget(m_autoRunCheck, 0, 0, 1, 2);
    m_userEdit = new QLineEdit(this);
    m_userEdit->setFixedSize(150, 30);
    m_passwordEdit = new QLineEdit(this);
    m_passwordEdit->setFixedSize(150, 30);
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    grid->addWidget(fieldLabel(tr("User Name"), this), 2, 0);
    grid->addWidget(m_userEdit, 2, 1, 1, 2);
    grid->addWidget(fieldLabel(tr("Password"), this), 3, 0);
    grid->addWidget(m_passwordEdit, 3, 1, 1, 2);
    // Row 4 takes the spare height, which keeps the input rows together at the top and the buttons
    // at the bottom.
    auto *filler = new QWidget(this);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(filler, 4, 0, 1, 3);

    auto *row = new QWidget(this);
    row->setFixedHeight(30);
    auto *buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    // Takes the spare width, so the buttons sit at the right end of the row.
    auto *spacer = new QWidget(row);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    buttons->addWidget(spacer);
    QToolButton *ok = toolButton(tr("OK"), row);
    QToolButton *cancel = toolButton(tr("Cancel"), row);
    m_exitButton = toolButton(tr("Exit"), row); // only where no tray offers "Exit"
    m_exitButton->setVisible(!hasTray());
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(m_exitButton);
    grid->addWidget(row, 5, 0, 1, 3);
    connect(ok, &QToolButton::clicked, this, &Thessor::onBtnOk);
    connect(cancel, &QToolButton::clicked, this, &Thessor::onBtnCancel);
    connect(m_exitButton, &QToolButton::clicked, this, &Thessor::onExitThessor);

    // The logo is optional: a missing or unreadable file gives a null pixmap and no label. The
    // label is placed by hand in the top left corner, outside the grid, so it does not move the
    // fields.
    const QPixmap logo(programFolder() + QStringLiteral("/skin/default/logos/logo_top_login.png"));
    if (!logo.isNull()) {
        auto *frame = new QLabel(this);
        frame->setPixmap(logo);
        frame->setGeometry(QRect(QPoint(0, 0), logo.size()));
        if (!logo.mask().isNull())
            frame->setMask(logo.mask());
    }
}

bool Thessor::hasTray() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

QString Thessor::trayToolTip() const
{
    return m_trayIcon->toolTip();
}

void Thessor::setCredentials(const QString &user, const QString &password)
{
    m_userEdit->setText(user);
    m_passwordEdit->setText(password);
}

// Uses what the edits hold at this moment, so setCredentials() has to come first. The tool tip is
// refreshed after a failure as well.
int Thessor::login(bool storePassword)
{
    const int result = m_login.login(m_userEdit->text(), m_passwordEdit->text(), storePassword);
    m_trayIcon->setToolTip(m_login.trayToolTip());
    return result;
}

// Overwrites the edits and the check box with the stored values; input that was not confirmed with
// "OK" is dropped.
void Thessor::loadSettings()
{
    m_autoRunCheck->setChecked(m_autoStart->isEnabled());
    const CThessorLogin::Credentials stored = m_login.storedLogin();
    setCredentials(stored.user, stored.password);
}

void Thessor::stopWatcher()
{
    if (m_watcher)
        m_watcher->stop();
}

void Thessor::onBtnOk()
{
    // Applied before the account is looked at, so the autostart choice holds even when the user
    // then declines the restart.
    m_autoStart->setEnabled(m_autoRunCheck->isChecked());
    const QString user = m_userEdit->text();
    const QString password = m_passwordEdit->text();
    switch (m_login.okAction(user, password)) {
    // Index 0 is "Yes". Any other answer leaves the stored login and the running session as they
    // are.
    case CThessorLogin::OkAction::AskSwitch:
        if (m_question(QApplication::activeWindow(), tr("Prompt"),
                       tr("Switch account need to restart the software, do you want to restart?"),
                       {tr("Yes"), tr("No")})
            == 0) {
            // The new login must be in config.ini before the program ends: the restarted program
            // gets no arguments and takes its account from there.
            m_login.storeLogin(user, password);
            endLoop(CAppStartup::kRestartCode);
            return;
        }
        putAway();
        return;
    case CThessorLogin::OkAction::Hide:
        putAway();
        return;
    case CThessorLogin::OkAction::Login:
        // The window is put away whatever the log-in gives; the outcome is found in the tool tip
        // and the run status.
        login(true);
        putAway();
        return;
    }
}

void Thessor::onBtnCancel()
{
    putAway();
}

void Thessor::onShowSetWidget()
{
    // show() alone would leave an already visible window behind the others.
    show();
    raise();
    activateWindow();
}

void Thessor::onExitThessor()
{
    endLoop(0);
}

void Thessor::onCloseAllWindows()
{
    endLoop(0);
}

// exit() only makes exec() return with this code once control is back in the event loop. With the
// watcher stopped first, no new stop request is raised in the meantime.
void Thessor::endLoop(int code)
{
    stopWatcher();
    QCoreApplication::exit(code);
}

void Thessor::putAway()
{
    if (hasTray())
        hide();
    else
        showMinimized(); // no tray to bring it back from: it stays in the task list
}

void Thessor::showEvent(QShowEvent *event)
{
    // Done on each show event, so the form starts from the stored state whenever it appears.
    loadSettings();
    CBoxDialog::showEvent(event);
}

void Thessor::closeEvent(QCloseEvent *event)
{
    // Closing the window only puts it away; the program ends through "Exit".
    event->ignore();
    putAway();
}

int Thessor::cornerRadius() const
{
    return CMainIni::getLunvikMainWidgetArcR();
}

void Thessor::paintTitle(QPainter &p)
{
    CLoginDlg::paintLoginBand(p, width(), windowTitle());
}
