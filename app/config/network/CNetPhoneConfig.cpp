#include "CNetPhoneConfig.h"

#include <QCheckBox>
#include <QLineEdit>

#include "NetPageForm.h"

CNetPhoneConfig::CNetPhoneConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetPhoneConfig", DeviceConfig_AlarmPhone, int(sizeof(NET_PHONE_CONFIG_INFO)))
{
    setWindowTitle(QStringLiteral("CNetPhoneConfig"));
    m_record = recordAs<NET_PHONE_CONFIG_INFO>();
    NetPageForm form(this);
    m_enable = form.checkBox("checkBoxEnable", tr("Enable"), 0, 0);
    m_numbers[0] = form.row("labelPhoneNum1", tr("PhoneNum1"), "lineEditPhoneNum1", 1, 16);
    m_numbers[1] = form.row("labelPhoneNum2", tr("PhoneNum2"), "lineEditPhoneNum2", 2, 16);
    m_numbers[2] = form.row("labelPhoneNum3", tr("PhoneNum3"), "lineEditPhoneNum3", 3, 16);
    m_sendTimes = form.row("labelSendTimes", tr("SendTimes"), "lineEditSendTimes", 4);
    form.spacers(3, 2, 5, 0);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetPhoneConfig::onStateChanged);
}

void CNetPhoneConfig::onStateChanged(int state)
{
    NetPageForm::setEnabled({m_numbers[0], m_numbers[1], m_numbers[2], m_sendTimes}, state == Qt::Checked);
}

void CNetPhoneConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    const Phone::Form f = Phone::read(*m_record);
    m_enable->setChecked(f.enabled);
    for (int i = 0; i < 3; ++i)
        m_numbers[i]->setText(f.numbers[i]);
    m_sendTimes->setText(f.sendTimes);
    onStateChanged(f.enabled && hasRecord() ? Qt::Checked : Qt::Unchecked);
    CNetServicePage::onUpdateConfig(command, device, channel, record, valid);
}

void CNetPhoneConfig::onSaveConfig()
{
    if (!hasRecord() || !isEnabled()) // no record delivered, or a read still on its way
        return;
    Phone::Form f;
    f.enabled = m_enable->isChecked();
    for (int i = 0; i < 3; ++i)
        f.numbers[i] = m_numbers[i]->text();
    f.sendTimes = m_sendTimes->text();
    Phone::write(*m_record, f);
    CNetServicePage::onSaveConfig();
}
