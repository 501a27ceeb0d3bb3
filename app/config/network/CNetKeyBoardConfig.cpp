#include "CNetKeyBoardConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "NetPageForm.h"

CNetKeyBoardConfig::CNetKeyBoardConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetKeyBoardConfig", DeviceConfig_NetworkKeyboard, int(sizeof(NET_KEYBOARD_CONFIG_INFO)))
{
    setWindowTitle(QStringLiteral("CNetKeyBoardConfig"));
    m_record = recordAs<NET_KEYBOARD_CONFIG_INFO>();
    NetPageForm form(this);
    m_enable = form.checkBox("checkBox", tr("Enable"), 0, 0);
    form.label("labelTransferPro", tr("TransferPro"), 1, 0);
    m_transfer = form.comboBox("comboBoxTransferPro", 1, 1);
    m_port = form.row("labelHostPort", tr("Port"), "lineEditHostPort", 2);
    form.label("labelProtocol", tr("Protocol"), 3, 0);
    m_protocol = form.comboBox("comboBoxProtocol", 3, 1);
    m_address = form.row("labelAddress", tr("Address"), "lineEditAddress", 4);
    form.spacers(0, 2, 5, 0);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetKeyBoardConfig::onStateChanged);
}

void CNetKeyBoardConfig::onStateChanged(int state)
{
    NetPageForm::setEnabled({m_transfer, m_port, m_protocol, m_address}, state == Qt::Checked);
}

void CNetKeyBoardConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    m_shown = Keyboard::read(*m_record);
    m_enable->setChecked(m_shown.enabled);
    onStateChanged(m_shown.enabled && hasRecord() ? Qt::Checked : Qt::Unchecked);
    m_port->setText(m_shown.port);
    m_address->setText(m_shown.address);
    m_transfer->clear();
    m_transfer->addItems(m_shown.transferNames);
    m_transfer->setCurrentIndex(m_shown.transfer);
    m_protocol->clear();
    m_protocol->addItems(m_shown.keyboardNames);
    m_protocol->setCurrentIndex(m_shown.keyboard);
    CNetServicePage::onUpdateConfig(command, device, channel, record, valid);
}

void CNetKeyBoardConfig::onSaveConfig()
{
    if (!hasRecord() || !isEnabled()) // no record delivered, or a read still on its way
        return;
    Keyboard::Form f = m_shown;
    f.enabled = m_enable->isChecked();
    f.port = m_port->text();
    f.address = m_address->text();
    f.transfer = m_transfer->currentIndex();
    f.keyboard = m_protocol->currentIndex();
    Keyboard::write(*m_record, f);
    CNetServicePage::onSaveConfig();
}
