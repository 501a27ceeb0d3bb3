#include "CRemoteNetSetDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "RemoteChannelRules.h"
#include "RemoteNetSetRules.h"
#include "pagekit/FormParts.h"

namespace {
QLineEdit *edit(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setFixedSize(150, 25);
    return e;
}

QToolButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setFixedSize(75, 30);
    return b;
}
} // namespace

CRemoteNetSetDlg::CRemoteNetSetDlg(QWidget *parent)
    : CBoxDialog(parent)
{
    resize(389, 357);
    setWindowTitle(tr("Net Set"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(40, 60, 40, 30);
    grid->setSpacing(10);
    const struct
    {
        const char *label;
        const char *text;
        QLineEdit **edit;
        const char *editName;
    } rows[] = {
        {"labelIPAddress", QT_TR_NOOP("IPAddress"), &m_address, "lineEditIPAddress"},
        {"labelNetMask", QT_TR_NOOP("NetMask"), &m_mask, "lineEditNetMask"},
        {"labelDefaultGateWay", QT_TR_NOOP("DefaultGateWay"), &m_gateway, "lineEditDefaultGateWay"},
        {"labelUserName", QT_TR_NOOP("User Name"), &m_user, "lineEditUserName"},
        {"labelPassword", QT_TR_NOOP("Password"), &m_password, "lineEditPassword"},
    };
    const int gridRows[] = {0, 1, 2, 3, 5};
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(tr(rows[i].text), this);
        label->setObjectName(QLatin1String(rows[i].label));
        label->setMinimumSize(90, 25);
        *rows[i].edit = edit(this, rows[i].editName);
        grid->addWidget(label, gridRows[i], 0);
        grid->addWidget(*rows[i].edit, gridRows[i], 1);
    }
    m_user->setMinimumSize(150, 25);
    m_user->setMaximumHeight(QWIDGETSIZE_MAX);
    m_password->setEchoMode(QLineEdit::Password);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_auto = button(this, "toolButtonAuto", tr("Auto"));
    m_ok = button(this, "toolButtonOK", tr("OK"));
    m_cancel = button(this, "toolButtonCancel", tr("Cancel"));
    for (QToolButton *b : {m_auto, m_ok, m_cancel}) {
        buttons->addWidget(b);
        FormParts::setStyleName(b, QStringLiteral("NormalControlButton"));
    }
    buttons->addStretch();
    grid->addLayout(buttons, 6, 0, 1, 2);

    connect(m_auto, &QToolButton::clicked, this, &CRemoteNetSetDlg::onBtnAuto);
    connect(m_ok, &QToolButton::clicked, this, &CRemoteNetSetDlg::onbtnOK);
    connect(m_cancel, &QToolButton::clicked, this, &CRemoteNetSetDlg::onbtnCancel);
    finishForm(QStringLiteral("CRemoteNetSetDlg"));
}

void CRemoteNetSetDlg::loadOnShow()
{
    using RemoteChannels::dotted;
    // The remote channel's credentials are offered until the operator types others.
    if (m_user->text().isEmpty())
        m_user->setText(userName);
    if (m_password->text().isEmpty())
        m_password->setText(password);
    if (fromSearch) {
        m_address->setText(dotted(net.address));
        m_mask->setText(dotted(net.mask));
        m_gateway->setText(dotted(net.gateway));
        return;
    }
    m_address->setText(configuredAddress);
    m_mask->setText(dotted(configuredMask));
    m_gateway->setText(dotted(configuredGateway));
    newAddress = configuredAddress;
}

void CRemoteNetSetDlg::onBtnAuto()
{
    m_address->setText(RemoteNetSet::autoAddress(recorderAddress));
    m_mask->setText(RemoteChannels::dotted(recorderMask));
    m_gateway->setText(RemoteChannels::dotted(recorderGateway));
}

void CRemoteNetSetDlg::onbtnOK()
{
    net.address = RemoteNetSet::parseAddress(m_address->text());
    net.mask = RemoteNetSet::parseAddress(m_mask->text());
    net.gateway = RemoteNetSet::parseAddress(m_gateway->text());
    userName = m_user->text();
    password = m_password->text();
    RemoteNetSet::Inputs in;
    in.channel = channel;
    in.deviceType = deviceType;
    in.net = net;
    in.userName = userName;
    in.password = password;
    in.fromSearch = fromSearch;
    m_cfg = RemoteNetSet::build(in);
    accept();
}

void CRemoteNetSetDlg::onbtnCancel()
{
    reject();
}
