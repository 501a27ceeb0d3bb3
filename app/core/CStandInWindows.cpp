#include "CStandInWindows.h"

#include <cstring>

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include "CBlowFish.h"
#include "CGlobalLogic.h"
#include "CMainIni.h"

namespace {

IStartupWindows *g_windows = nullptr;

// A plain dialog that asks for user name and password and logs in through the facade.
class CStandInLoginDialog : public QDialog
{
public:
    CStandInLoginDialog()
    {
        setWindowTitle(QApplication::applicationName());
        auto *form = new QFormLayout(this);
        m_user = new QLineEdit(CMainIni::getLoginInfo().userName, this);
        m_password = new QLineEdit(this);
        m_password->setEchoMode(QLineEdit::Password);
        m_error = new QLabel(this);
        form->addRow(QObject::tr("User"), m_user);
        form->addRow(QObject::tr("Password"), m_password);
        form->addRow(m_error);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        form->addRow(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, [this] { tryLogIn(); });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }

private:
    void tryLogIn()
    {
        const int result = CGlobalLogic::Instance()->userLogin(m_user->text(), m_password->text(), 0, "");
        if (result == 1) {
            accept();
            return;
        }
        m_error->setText(CGlobalLogic::errorText(result));
    }

    QLineEdit *m_user;
    QLineEdit *m_password;
    QLabel *m_error;
};

} // namespace

IStartupWindows &startupWindows()
{
    static CStandInWindows standIn;
    return g_windows != nullptr ? *g_windows : standIn;
}

void setStartupWindows(IStartupWindows *windows)
{
    g_windows = windows;
}

void CStandInWindows::loadSkin(QApplication &)
{
}

void CStandInWindows::showAlreadyRunning(const QString &text)
{
    QMessageBox::information(nullptr, QString(), text, QMessageBox::Ok);
}

void CStandInWindows::createModels()
{
    CGlobalLogic::Instance();
}

bool CStandInWindows::logInRemembered()
{
    const CMainIni::LoginInfo login = CMainIni::getLoginInfo();
    char password[256] = {};
    if (!login.password.isEmpty() && !CBlowFish::decrypt(login.password.toLatin1().constData(), password, sizeof(password)))
        return false;
    const int result =
        CGlobalLogic::Instance()->userLogin(login.userName, QString::fromLocal8Bit(password), login.type, "");
    std::memset(password, 0, sizeof(password));
    return result == 1;
}

bool CStandInWindows::logIn(bool autoLogin)
{
    if (autoLogin && logInRemembered())
        return true;
    CStandInLoginDialog dialog;
    return dialog.exec() == QDialog::Accepted;
}

QWidget *CStandInWindows::openMainWindow(const QString &title)
{
    auto *window = new QWidget;
    if (!CMainIni::getHasFrame())
        window->setWindowFlags(Qt::FramelessWindowHint);
    window->setWindowTitle(title);
    auto *label = new QLabel(title, window);
    label->move(20, 20);
    CGlobalLogic::Instance()->loadLocalDevices();
    CGlobalLogic::Instance()->loadViewProjects();
    window->setMinimumSize(CMainIni::getMinimizeSize());
    const QSize size = CMainIni::getWindowSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        window->setMaximumSize(desk.size());
        window->setGeometry(desk.x() + (desk.width() - size.width()) / 2, desk.y() + (desk.height() - size.height()) / 2,
                            size.width(), size.height());
    } else {
        window->resize(size);
    }
    window->show();
    return window;
}

void CStandInWindows::showWizard(QWidget *)
{
}

void CStandInWindows::showLivePage(QWidget *, int, int)
{
}

void CStandInWindows::startTour(QWidget *)
{
}

void CStandInWindows::closeMainWindow(QWidget *mainWindow)
{
    delete mainWindow;
}

void CStandInWindows::releaseWindows()
{
}

void CStandInWindows::showToast(const QString &text)
{
    qInfo().noquote() << "toast:" << text;
}
