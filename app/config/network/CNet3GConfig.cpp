#include "CNet3GConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "NetPageForm.h"
#include "widgets/CMyIpAddrEdit.h"

CNet3GConfig::CNet3GConfig(QWidget *parent)
    : CNetServicePage(parent, "CNet3GConfig", DeviceConfig_MobileDialUp, int(sizeof(NET_3G_CONFIG_INFO)))
{
    setWindowTitle(QStringLiteral("CNet3GConfig"));
    m_record = recordAs<NET_3G_CONFIG_INFO>();
    NetPageForm form(this);
    m_enable = form.checkBox("checkBoxEnableWireless", tr("Enable"), 0, 0);
    form.label("labelType", tr("Type"), 1, 0);
    m_type = form.comboBox("comboBoxWirelessType", 1, 1, 180);
    m_type->addItems(MobileNet::typeTexts());
    m_accessPoint = form.lineEdit("lineEditWirelessAP", 2, 1, 180);
    form.label("labelAP", tr("AP"), 2, 0);
    m_dialNumber = form.lineEdit("lineEditWirelessDialNum", 3, 1, 180);
    form.label("labelDialNum", tr("Dial Num"), 3, 0);
    m_userName = form.lineEdit("lineEditUserName", 4, 1, 180);
    form.label("labelUserName", tr("User Name"), 4, 0);
    m_password = form.passwordEdit("lineEditPassWord", 5, 1, 180);
    form.label("labelPassWord", tr("Password"), 5, 0);
    form.label("labelSeparator", QString(51, QLatin1Char('-')), 6, 0, 2);
    form.label("labelIPAddress", tr("IP"), 7, 0);
    m_address = form.addressEdit("lineEditIPAddress", 7, 1);
    form.spacers(4, 2, 8, 0);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNet3GConfig::onstateChanged);
}

void CNet3GConfig::enableEditors(bool enabled)
{
    NetPageForm::setEnabled({m_type, m_accessPoint, m_dialNumber, m_userName, m_password}, enabled);
    m_address->setEnabled(enabled);
}

void CNet3GConfig::onstateChanged(int state)
{
    if (state == Qt::Unchecked || state == Qt::Checked)
        enableEditors(state == Qt::Checked);
}

void CNet3GConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    const MobileNet::Form f = MobileNet::read(*m_record);
    m_enable->setChecked(f.enabled);
    enableEditors(f.enabled && hasRecord());
    m_type->setCurrentIndex(f.type);
    m_accessPoint->setText(f.accessPoint);
    m_dialNumber->setText(f.dialNumber);
    m_userName->setText(f.userName);
    m_password->setText(f.password);
    m_address->setText(f.address);
    CNetServicePage::onUpdateConfig(command, device, channel, record, valid);
}

void CNet3GConfig::onSaveConfig()
{
    if (!hasRecord() || !isEnabled()) // no record delivered, or a read still on its way
        return;
    MobileNet::Form f;
    f.enabled = m_enable->isChecked();
    f.type = m_type->currentIndex();
    f.accessPoint = m_accessPoint->text();
    f.dialNumber = m_dialNumber->text();
    f.userName = m_userName->text();
    f.password = m_password->text();
    f.address = m_address->text();
    MobileNet::write(*m_record, f);
    CNetServicePage::onSaveConfig();
}
