#include "CLoginDlg.h"

#include <cstring>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPropertyAnimation>
#include <QShortcut>
#include <QToolButton>

#include "CBlowFish.h"
#include "LoginParam.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/PasswordInput.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

namespace {
constexpr int kFieldChars = 32;
constexpr size_t kCipherBuffer = 256;

// The four account texts, translated once for the life of the program.
const QStringList &accountTexts()
{
    static const QStringList texts{CLoginDlg::tr("Local"), CLoginDlg::tr("Cloud"), CLoginDlg::tr("Platform"),
                                   CLoginDlg::tr("Yelt")};
    return texts;
}

QString decipher(const QString &stored)
{
    char plain[kCipherBuffer];
    std::memset(plain, 0, sizeof(plain));
    const QByteArray text = stored.toLatin1();
    if (text.isEmpty() || !CBlowFish::decrypt(text.constData(), plain, sizeof(plain)))
        return QString();
    return QString::fromLocal8Bit(plain);
}
} // namespace

CLoginDlg::CLoginDlg(QWidget *parent)
    : CBoxDialog(parent)
{
    setMinimumSize(500, 300);
    resize(500, 300);
    buildForm();
    m_noAccount->hide();
    m_register->hide();
    m_register->setOpenExternalLinks(true);
    m_register->setText(registerLinkText(CMainIni::getCloudRegisterUrl()));

    const QPixmap logo(CSkin::picture(QStringLiteral("/logos/logo_top_login.png")));
    auto *logoFrame = new QFrame(this);
    logoFrame->setGeometry(QRect(QPoint(0, 0), logo.size()));
    if (!logo.isNull()) {
        QPalette pal = logoFrame->palette();
        pal.setBrush(QPalette::Window, logo);
        logoFrame->setPalette(pal);
        if (!logo.mask().isNull())
            logoFrame->setMask(logo.mask());
        logoFrame->setAutoFillBackground(true);
    }

    m_licence->setObjectName(QStringLiteral("Licence"));
    m_licence->setText(CMainIni::getLoginLicence());
    setObjectName(QStringLiteral("LoginDlg"));
    m_accept->setObjectName(QStringLiteral("CommonToolButton"));
    m_cancel->setObjectName(QStringLiteral("CommonToolButton"));
    m_remember->setObjectName(QStringLiteral("CommonCheckButton"));

    connect(m_accept, &QToolButton::clicked, this, &CLoginDlg::onAccept);
    connect(m_cancel, &QToolButton::clicked, this, &CLoginDlg::onCancel);
    connect(m_accountType, &QComboBox::currentIndexChanged, this, &CLoginDlg::onAccountTypeChanged);
    connect(m_password, &QLineEdit::returnPressed, this, &CLoginDlg::onAccept);
    auto *enter = new QShortcut(QKeySequence(Qt::Key_Enter | Qt::KeypadModifier), this);
    connect(enter, &QShortcut::activated, this, &CLoginDlg::onAccept);

    const CMainIni::LoginInfo remembered = CMainIni::getLoginInfo();
    m_userName->setText(remembered.userName);
    m_remember->setChecked(CMainIni::getSavePassword());
    if (m_remember->isChecked())
        m_password->setText(decipher(remembered.password));
    fillAccountTypes(CGlobalLogic::Instance()->getPlatformCap(), remembered.type);

    auto *fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(500);
    fade->setStartValue(0.7);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

QString CLoginDlg::registerLinkText(const QString &url)
{
    return QStringLiteral("<a href=\"") + url.toHtmlEscaped() + QStringLiteral("\">") + tr("Register").toHtmlEscaped();
}

void CLoginDlg::buildForm()
{
    resize(500, 310);
    setMaximumSize(720, 720);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QString());
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(10, 75, 10, 30);

    m_accountLabel = new QLabel(tr("Account Type:"), this);
    m_accountLabel->setObjectName(QStringLiteral("labelAccountType"));
    m_accountType = new QComboBox(this);
    m_accountType->setObjectName(QStringLiteral("comboBoxAccountType"));
    m_accountType->setMinimumWidth(80);
    m_accountType->setMaximumWidth(100);
    m_accountType->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *typeRow = new QHBoxLayout();
    typeRow->addStretch();
    typeRow->addWidget(m_accountLabel);
    typeRow->addWidget(m_accountType);
    grid->addLayout(typeRow, 0, 1, 1, 4);

    auto field = [this](const char *name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setMinimumHeight(30);
        QFont f = edit->font();
        f.setPointSize(10);
        edit->setFont(f);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setMaxLength(kFieldChars);
        return edit;
    };
    auto *userLabel = new QLabel(tr("UserName:"), this);
    userLabel->setObjectName(QStringLiteral("label"));
    m_userName = field("UserName");
    m_userName->setMinimumWidth(160);
    grid->addWidget(userLabel, 2, 1);
    grid->addWidget(m_userName, 2, 2, 1, 3);
    auto *passLabel = new QLabel(tr("Password:"), this);
    passLabel->setObjectName(QStringLiteral("label_2"));
    m_password = field("Password");
    m_password->setEchoMode(QLineEdit::Password);
    grid->addWidget(passLabel, 3, 1);
    grid->addWidget(m_password, 3, 2, 1, 3);
    m_remember = new QCheckBox(tr("Remember Password"), this);
    m_remember->setLayoutDirection(Qt::LeftToRight);
    grid->addWidget(m_remember, 4, 2, 1, 3);

    m_noAccount = new QLabel(tr("Don't have an account?"), this);
    m_noAccount->setObjectName(QStringLiteral("labelNoAccount"));
    m_noAccount->setEnabled(false);
    m_noAccount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_register = new QLabel(this);
    m_register->setObjectName(QStringLiteral("labelRegister"));
    m_register->setTextFormat(Qt::RichText);
    m_register->setCursor(Qt::PointingHandCursor);
    m_register->setMouseTracking(true);
    m_register->setStyleSheet(QStringLiteral("color:blue; text-decoration: underline; "));
    auto *registerRow = new QHBoxLayout();
    registerRow->addStretch();
    registerRow->addWidget(m_noAccount);
    registerRow->addWidget(m_register);
    grid->addLayout(registerRow, 6, 1, 1, 4);

    m_accept = new QToolButton(this);
    m_accept->setText(tr("Login"));
    m_accept->setMinimumSize(85, 33);
    m_cancel = new QToolButton(this);
    m_cancel->setText(tr("Exit"));
    m_cancel->setMinimumSize(85, 33);
    m_licence = new QLabel(this);
    m_licence->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_licence->setTextFormat(Qt::PlainText);
    auto *buttons = new QGridLayout();
    buttons->setHorizontalSpacing(20);
    buttons->setVerticalSpacing(15);
    buttons->setContentsMargins(20, 0, 0, 0);
    buttons->addWidget(m_accept, 0, 0);
    buttons->addWidget(m_cancel, 0, 1);
    buttons->setColumnStretch(2, 1);
    buttons->addWidget(m_licence, 0, 3);
    grid->addLayout(buttons, 7, 1, 1, 4);

    grid->setRowStretch(1, 1);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(5, 1);
}

void CLoginDlg::fillAccountTypes(int capabilities, int rememberedType)
{
    for (int bit = 0; bit < 4; ++bit) {
        if (capabilities & (1 << bit))
            m_accountType->addItem(accountTexts().at(bit), bit);
    }
    if (m_accountType->count() > 1) {
        m_accountType->setCurrentIndex(m_accountType->findData(rememberedType));
    } else {
        m_accountType->setCurrentIndex(0);
    }
    m_accountType->hide();
    m_accountLabel->hide();
}

void CLoginDlg::setAcceptText(const QString &text)
{
    m_accept->setText(text);
}

void CLoginDlg::setTitle(const QString &title)
{
    setWindowTitle(title);
    update();
}

bool CLoginDlg::onAccept()
{
    const QString user = m_userName->text();
    const QString password = m_password->text();
    if (user.isEmpty()) {
        FancyMessageBox::showToast(tr("Identification failed: user is empty!"));
        return false;
    }
    const int type = m_accountType->currentIndex() < 0 ? 0 : m_accountType->currentData().toInt();
    const QByteArray server = type == LoginAccount_Cloud ? CMainIni::getCloudUrl().toLocal8Bit() : QByteArray();
    CGlobalLogic *logic = CGlobalLogic::Instance();
    int result = 0;
    if (type == LoginAccount_Cloud) {
        // The cloud answers over the network (up to its time-out): asked off the GUI thread while
        // the dialog, disabled, says that it waits.
        const QString caption = m_accept->text();
        m_accept->setText(tr("Logging in..."));
        result = logic->callWaiting([logic, user, password, type,
                                     server] { return logic->userLogin(user, password, type, server.constData()); },
                                    this);
        m_accept->setText(caption);
    } else {
        result = logic->userLogin(user, password, type, server.constData());
    }
    if (result != 1) {
        FancyMessageBox::showToast(CGlobalLogic::errorText(result));
        return false;
    }
    if (isVisible()) {
        storeLogin(user, password, type);
        hide();
        accept();
    }
    return true;
}

void CLoginDlg::storeLogin(const QString &user, const QString &password, int type)
{
    QString stored;
    if (m_remember->isChecked() && !passwordInputProblem(password).isEmpty()) {
        // The next start could not read it back: it is not remembered, and the operator is told.
        FancyMessageBox::showToast(tr("The password is not remembered: it holds a tab, a line break or another "
                                      "control character."));
    } else if (m_remember->isChecked()) {
        char cipher[kCipherBuffer];
        std::memset(cipher, 0, sizeof(cipher));
        if (CBlowFish::encrypt(password.toLocal8Bit().constData(), cipher, sizeof(cipher)))
            stored = QString::fromLatin1(cipher);
    }
    CMainIni::setLoginInfo(user, stored, type);
    CMainIni::setSavePassword(m_remember->isChecked());
}

void CLoginDlg::onCancel()
{
    hide();
    reject();
}

void CLoginDlg::onAccountTypeChanged(int index)
{
    const bool cloud = m_accountType->itemData(index).toInt() == LoginAccount_Cloud && index >= 0;
    m_noAccount->setVisible(cloud);
    m_register->setVisible(cloud);
}

void CLoginDlg::onClickedShowPassword(bool shown)
{
    m_password->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
}

int CLoginDlg::cornerRadius() const
{
    return CMainIni::getLunvikMainWidgetArcR();
}

void CLoginDlg::paintTitle(QPainter &p)
{
    paintLoginBand(p, width(), windowTitle());
}

void CLoginDlg::paintLoginBand(QPainter &p, int width, const QString &title)
{
    QLinearGradient grad(0, 0, 0, 65);
    grad.setColorAt(0, CSkin::color(LoginTitleBackBegin));
    grad.setColorAt(1, CSkin::color(LoginTitleBackEnd));
    p.fillRect(QRect(0, 0, width, 55), grad);
    p.fillRect(QRect(0, 55, width, 3), CSkin::color(LoginTitlePartBack));
    QFont font = p.font();
    font.setBold(true);
    font.setPointSize(11);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, width, 55), Qt::AlignCenter, title);
}
