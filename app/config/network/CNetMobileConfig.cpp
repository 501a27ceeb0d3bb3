#include "CNetMobileConfig.h"

#include <QCheckBox>
#include <QIntValidator>
#include <QLineEdit>

#include "NetPageForm.h"

CNetMobileConfig::CNetMobileConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetMobileConfig", DeviceConfig_MobileMonitor, int(sizeof(NET_MOBILE_CONFIG_INFO)))
{
    setWindowTitle(QStringLiteral("CNetMobileConfig"));
    m_record = recordAs<NET_MOBILE_CONFIG_INFO>();
    NetPageForm form(this);
    m_enable = form.checkBox("checkBoxEnableMobile", tr("Enable"), 0, 0);
    m_port = form.row("labelHostPort", tr("Port"), "lineEditHostPort", 1);
    m_port->setValidator(new QIntValidator(1, 65535, m_port));
    form.spacers(1, 2, 2, 0);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetMobileConfig::onstateChanged);
}

void CNetMobileConfig::onstateChanged(int)
{
    m_port->setEnabled(m_enable->isChecked());
}

void CNetMobileConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    const MobileMonitor::Form f = MobileMonitor::read(*m_record);
    m_enable->setChecked(f.enabled);
    m_port->setEnabled(f.enabled && hasRecord());
    m_port->setText(f.port);
    CNetServicePage::onUpdateConfig(command, device, channel, record, valid);
}

void CNetMobileConfig::onSaveConfig()
{
    if (!hasRecord() || !isEnabled()) // no record delivered, or a read still on its way
        return;
    MobileMonitor::write(*m_record, {m_enable->isChecked(), m_port->text()});
    CNetServicePage::onSaveConfig();
}
