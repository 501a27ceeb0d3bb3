#include "CNetVPNConfig.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "NetPageForm.h"

CNetVPNConfig::CNetVPNConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetVPNConfig", DeviceConfig_Vpn, int(sizeof(NET_VPN_CONFIG_INFO)))
{
    setWindowTitle(QStringLiteral("CNetVPNConfig"));
    m_record = recordAs<NET_VPN_CONFIG_INFO>();
    NetPageForm form(this);
    m_enable = form.checkBox("checkBoxEnable", tr("Enable"), 0, 0);
    m_userName = form.row("labelUserName", tr("UserName"), "lineEditUserName", 1, 64);
    form.label("labelPassword", tr("Password"), 2, 0);
    m_password = form.passwordEdit("lineEditPassword", 2, 1, 150, 64);
    m_serverNameLabel = form.label("labelServerName", tr("ServerName"), 3, 0);
    m_serverName = form.lineEdit("lineEditServerName", 3, 1, 150, 64);
    m_serverAddressLabel = form.label("labelHostIP", tr("IP"), 3, 2);
    m_serverAddress = form.lineEdit("lineEditHostIP", 3, 3);
    m_address = form.row("labelIPAddress", tr("Address"), "lineEditIPAddress", 4);
    m_portLabel = form.label("labelPort", tr("Port"), 5, 0);
    m_port = form.lineEdit("lineEditPort", 5, 1);
    form.spacers(3, 4, 6, 0);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetVPNConfig::onStateChanged);
}

void CNetVPNConfig::onStateChanged(int state)
{
    NetPageForm::setEnabled({m_password, m_userName, m_serverAddress}, state == Qt::Checked);
}

void CNetVPNConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    const Vpn::Form f = Vpn::read(*m_record);
    const bool byName = f.serverNameMode;
    m_serverAddressLabel->setVisible(!byName);
    m_serverAddress->setVisible(!byName);
    for (QWidget *w : {static_cast<QWidget *>(m_serverNameLabel), static_cast<QWidget *>(m_serverName),
                       static_cast<QWidget *>(m_portLabel), static_cast<QWidget *>(m_port)})
        w->setVisible(byName);
    m_serverName->setText(f.serverName);
    m_port->setText(f.port);
    m_port->setEnabled(false);
    m_enable->setChecked(f.enabled);
    m_password->setText(f.password);
    m_userName->setText(f.userName);
    m_address->setText(f.address);
    m_serverAddress->setText(f.serverAddress);
    onStateChanged(f.enabled && hasRecord() ? Qt::Checked : Qt::Unchecked);
    CNetServicePage::onUpdateConfig(command, device, channel, record, valid);
}

void CNetVPNConfig::onSaveConfig()
{
    if (!hasRecord() || !isEnabled()) // no record delivered, or a read still on its way
        return;
    Vpn::Form f;
    f.enabled = m_enable->isChecked();
    f.userName = m_userName->text();
    f.password = m_password->text();
    f.serverName = m_serverName->text();
    f.port = m_port->text();
    f.serverAddress = m_serverAddress->text();
    Vpn::write(*m_record, f);
    CNetServicePage::onSaveConfig();
}
