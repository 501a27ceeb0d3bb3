#include "CNetPhoneMultiMediaMsgConfig.h"

#include <QCheckBox>
#include <QLineEdit>

#include "NetPageForm.h"

CNetPhoneMultiMediaMsgConfig::CNetPhoneMultiMediaMsgConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetPhoneMultiMediaMsgConfig", DeviceConfig_MultimediaMessage,
                      int(sizeof(NET_PHONE_MMS_CONFIG_INFO)))
{
    setWindowTitle(QStringLiteral("CNetPhoneMultiMediaMsgConfig"));
    m_record = recordAs<NET_PHONE_MMS_CONFIG_INFO>();
    NetPageForm form(this);
    m_enable = form.checkBox("checkBoxEnable", tr("Enable"), 0, 0);
    m_numbers[0] = form.row("labelPhoneNum1", tr("PhoneNum1"), "lineEditPhoneNum1", 1);
    m_numbers[1] = form.row("labelPhoneNum2", tr("PhoneNum2"), "lineEditPhoneNum2", 2);
    m_numbers[2] = form.row("labelPhoneNum3", tr("PhoneNum3"), "lineEditPhoneNum3", 3);
    m_gatewayDomain = form.row("labelGateWayDomain", tr("GateWayDomain"), "lineEditGateWayDomain", 4);
    m_gatewayPort = form.row("labelGateWayPort", tr("GateWayPort"), "lineEditGateWayPort", 5);
    m_mmscDomain = form.row("labelMmscDomain", tr("MmscDomain"), "lineEditMmscDomain", 6);
    m_mmscPort = form.row("labelMmscPort", tr("MmscPort"), "lineEditMmscPort", 7);
    form.spacers(5, 2, 8, 1);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetPhoneMultiMediaMsgConfig::onStateChanged);
}

void CNetPhoneMultiMediaMsgConfig::onStateChanged(int state)
{
    NetPageForm::setEnabled({m_numbers[0], m_numbers[1], m_numbers[2], m_gatewayDomain, m_gatewayPort, m_mmscDomain,
                             m_mmscPort},
                            state == Qt::Checked);
}

void CNetPhoneMultiMediaMsgConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    const Phone::Form f = Phone::read(*m_record);
    m_enable->setChecked(f.enabled);
    for (int i = 0; i < 3; ++i)
        m_numbers[i]->setText(f.numbers[i]);
    m_gatewayDomain->setText(f.gatewayDomain);
    m_gatewayPort->setText(f.gatewayPort);
    m_mmscDomain->setText(f.mmscDomain);
    m_mmscPort->setText(f.mmscPort);
    onStateChanged(f.enabled && hasRecord() ? Qt::Checked : Qt::Unchecked);
    CNetServicePage::onUpdateConfig(command, device, channel, record, valid);
}

void CNetPhoneMultiMediaMsgConfig::onSaveConfig()
{
    if (!hasRecord() || !isEnabled()) // no record delivered, or a read still on its way
        return;
    Phone::Form f;
    f.enabled = m_enable->isChecked();
    for (int i = 0; i < 3; ++i)
        f.numbers[i] = m_numbers[i]->text();
    f.gatewayDomain = m_gatewayDomain->text();
    f.gatewayPort = m_gatewayPort->text();
    f.mmscDomain = m_mmscDomain->text();
    f.mmscPort = m_mmscPort->text();
    Phone::write(*m_record, f);
    CNetServicePage::onSaveConfig();
}
