#include "CNetDomainServerSetConfig.h"

#include <QCheckBox>
#include <QLineEdit>

#include "NetPageForm.h"

CNetDomainServerSetConfig::CNetDomainServerSetConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetDomainServerSetConfig", DeviceConfig_DomainServer,
                      int(sizeof(NET_DOMAIN_SERVER_CONFIG_INFO)))
{
    setWindowTitle(QStringLiteral("CNetDomainServerSetConfig"));
    m_record = recordAs<NET_DOMAIN_SERVER_CONFIG_INFO>();
    NetPageForm form(this);
    m_enable = form.checkBox("checkBoxEnable", tr("Enable"), 0, 0);
    m_serverName = form.row("labelServerName", tr("Server Name"), "lineEditServerName", 1);
    m_port = form.row("labelHostPort", tr("Server Port"), "lineEditHostPort", 2);
    form.row("labelHeart", tr("Heart"), "lineEdit_3", 3);
    m_userName = form.row("labelUserName", tr("UserName"), "lineEditUserName", 4);
    form.label("labelPassword", tr("Password"), 5, 0);
    m_password = form.passwordEdit("lineEditPassword", 5, 1);
    form.spacers(0, 2, 6, 0);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetDomainServerSetConfig::onStateChanged);
}

void CNetDomainServerSetConfig::onStateChanged(int state)
{
    NetPageForm::setEnabled({m_serverName, m_port, m_userName, m_password}, state == Qt::Checked);
}

void CNetDomainServerSetConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    const DomainServer::Form f = DomainServer::read(*m_record);
    m_enable->setChecked(f.enabled);
    onStateChanged(f.enabled && hasRecord() ? Qt::Checked : Qt::Unchecked);
    m_serverName->setText(f.serverName);
    m_port->setText(f.port);
    m_userName->setText(f.userName);
    m_password->setText(f.password);
    CNetServicePage::onUpdateConfig(command, device, channel, record, valid);
}

void CNetDomainServerSetConfig::onSaveConfig()
{
    if (!hasRecord() || !isEnabled()) // no record delivered, or a read still on its way
        return;
    DomainServer::write(*m_record, {m_enable->isChecked(), m_serverName->text(), m_port->text(), m_userName->text(),
                                    m_password->text()});
    CNetServicePage::onSaveConfig();
}
