#include "CNetPPOEConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "widgets/CMyIpAddrEdit.h"

CNetPPOEConfig::CNetPPOEConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetPPOEConfig", DeviceConfig_Pppoe, int(sizeof(NET_PPPOE_CONFIG_INFO)))
{
    m_record = recordAs<NET_PPPOE_CONFIG_INFO>();
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(40, 40, 40, 20);
    grid->setSpacing(10);
    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setObjectName(QStringLiteral("checkBoxEnable"));
    grid->addWidget(m_enable, 0, 0, 1, 3);
    m_userName = addEditor(grid, 1, tr("UserName"), "lineEditUserName");
    m_password = addEditor(grid, 2, tr("Password"), "lineEditPassword");
    m_password->setEchoMode(QLineEdit::Password);
    grid->addWidget(new QLabel(tr("IP"), this), 3, 0);
    m_address = new CMyIpAddrEdit(this);
    m_address->setObjectName(QStringLiteral("lineEditIP"));
    m_address->setFixedSize(200, 25);
    grid->addWidget(m_address, 3, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetPPOEConfig::onCheckEnabledChanged);
}

void CNetPPOEConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    const NetPppoe::Form f = NetPppoe::form(*m_record);
    m_enable->setChecked(f.enabled);
    m_userName->setText(f.userName);
    m_password->setText(f.password);
    m_address->setText(f.address);
    const bool on = f.enabled && valid != 0;
    m_password->setEnabled(on);
    m_userName->setEnabled(on);
    m_address->setEnabled(on);
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CNetPPOEConfig::onCheckEnabledChanged(int state)
{
    // The address is the device's own on the link: after any change of the box it is shown only.
    const bool on = state != 0 && hasRecord();
    m_password->setEnabled(on);
    m_userName->setEnabled(on);
    m_address->setEnabled(false);
}

void CNetPPOEConfig::onSaveConfig()
{
    if (!hasRecord())
        return;
    NetPppoe::write(NetPppoe::Form{m_enable->isChecked(), m_userName->text(), m_password->text(), m_address->text()},
                    *m_record);
    CConfigPageBase::onSaveConfig();
}
