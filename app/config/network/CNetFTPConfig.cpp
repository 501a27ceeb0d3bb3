#include "CNetFTPConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

CNetFTPConfig::CNetFTPConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetFTPConfig", DeviceConfig_Ftp, int(sizeof(NET_FTP_CONFIG_INFO)))
{
    m_record = recordAs<NET_FTP_CONFIG_INFO>();
    auto *grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setVerticalSpacing(15);
    grid->setContentsMargins(40, 40, 20, 20);
    auto box = [this, grid](int row, const QString &text, const char *name) {
        auto *b = new QCheckBox(text, this);
        b->setObjectName(QLatin1String(name));
        grid->addWidget(b, row, 0, 1, 3);
        return b;
    };
    m_enable = box(0, tr("Enable"), "checkBoxEnable");
    m_server = addEditor(grid, 1, tr("Server Address"), "lineEditServerAddr", 2);
    m_port = addEditor(grid, 2, tr("Server Port"), "lineEditServerPort", 2);
    m_port->setValidator(new QIntValidator(1, 65535, this));
    m_anonymous = box(3, tr("Anonymous"), "checkBoxAnonymous");
    m_userName = addEditor(grid, 4, tr("UserName"), "lineEditUserName", 2);
    m_password = addEditor(grid, 5, tr("Password"), "lineEditPassword", 2);
    m_password->setEchoMode(QLineEdit::Password);
    m_maxFileLength = addEditor(grid, 6, tr("Max File Len"), "lineEditMaxFileLen", 1);
    m_maxFileLength->setMinimumWidth(80);
    m_maxFileLength->setFixedWidth(80);
    m_maxFileLength->setMaxLength(5);
    m_maxFileLength->setValidator(new QIntValidator(1, 65535, this));
    grid->addWidget(new QLabel(tr("MB"), this), 6, 2);
    m_remotePath = addEditor(grid, 7, tr("Remote Path"), "lineEditRemotePath", 2);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 8, 0);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetFTPConfig::onCheckEnabledChanged);
    connect(m_port, &QLineEdit::cursorPositionChanged, this, &CNetFTPConfig::onServerPortChanged);
    connect(m_anonymous, &QCheckBox::stateChanged, this, &CNetFTPConfig::oncheckBoxAnonymousChanged);
}

void CNetFTPConfig::setEditorsEnabled(const NetFtp::Enabled &enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_anonymous, m_server, m_port, m_maxFileLength, m_remotePath})
        w->setEnabled(enabled.editors);
    m_userName->setEnabled(enabled.account);
    m_password->setEnabled(enabled.account);
}

void CNetFTPConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    m_anonymous->setChecked(false);
    const NetFtp::Form f = NetFtp::form(*m_record);
    m_enable->setChecked(f.enabled);
    m_anonymous->setChecked(f.anonymous);
    m_server->setText(f.server);
    m_port->setText(f.port);
    m_userName->setText(f.userName);
    m_password->setText(f.password);
    m_maxFileLength->setText(f.maxFileLength);
    m_remotePath->setText(f.remotePath);
    setEditorsEnabled(NetFtp::enabled(f.enabled && valid != 0, f.anonymous));
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CNetFTPConfig::onCheckEnabledChanged(int state)
{
    setEditorsEnabled(NetFtp::enabled(state != 0 && hasRecord(), m_anonymous->isChecked()));
}

void CNetFTPConfig::oncheckBoxAnonymousChanged(int state)
{
    const NetFtp::Enabled e = NetFtp::enabled(m_enable->isChecked() && hasRecord(), state != 0);
    m_userName->setEnabled(e.account);
    m_password->setEnabled(e.account);
}

void CNetFTPConfig::onServerPortChanged(int, int)
{
    correctPort(m_port);
}

void CNetFTPConfig::onSaveConfig()
{
    if (!hasRecord())
        return;
    NetFtp::Form f;
    f.enabled = m_enable->isChecked();
    f.server = m_server->text();
    f.port = m_port->text();
    f.anonymous = m_anonymous->isChecked();
    f.userName = m_userName->text();
    f.password = m_password->text();
    f.maxFileLength = m_maxFileLength->text();
    f.remotePath = m_remotePath->text();
    NetFtp::write(f, *m_record);
    CConfigPageBase::onSaveConfig();
}
