#include "CNetYeltConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

#include "NetPageForm.h"
#include "widgets/CMyIpAddrEdit.h"

CNetYeltConfig::CNetYeltConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetYeltConfig", DeviceConfig_ActiveRegistration, int(sizeof(NET_YELT_CONFIG_INFO)))
{
    setWindowTitle(QStringLiteral("CNetYeltConfig"));
    m_record = recordAs<NET_YELT_CONFIG_INFO>();
    NetPageForm form(this);
    form.label("labelDDNSType", tr("DDNS Type"), 0, 0);
    m_kind = form.comboBox("comboBoxDDNSType", 0, 1);
    m_enable = form.checkBox("checkBoxEnableDDNS", tr("Enable"), 0, 2);
    form.label("labelHostIP", tr("Server Address"), 3, 0);
    m_address = form.addressEdit("lineEditHostIP", 3, 1);
    m_address->setMinimumHeight(20);
    m_port = form.row("labelHostPort", tr("Server Port"), "lineEditHostPort", 4);
    m_port->setValidator(new QIntValidator(1, 65535, m_port));
    m_interval = form.row("labelUpdateInterval", tr("Update Interval"), "lineEditUpdateInterval", 5);
    m_userName = form.row("labelFtpUser", tr("UserName"), "lineEditFtpUser", 6);
    form.label("labelPassWord", tr("Password"), 7, 0);
    m_password = form.passwordEdit("lineEditPassWord", 7, 1);
    form.label("labelDomainName", tr("Domain"), 8, 0)->hide();
    form.lineEdit("lineEditDomainName", 8, 1)->hide();
    form.label("labelTip", tr("Tip"), 9, 0)->hide();
    form.spacers(0, 3, 10, 0);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetYeltConfig::onstateChanged);
}

NET_YELT_ENTRY &CNetYeltConfig::entryOf(int item)
{
    const QVariant entry = m_kind->itemData(item);
    return m_record->entries[entry.isValid() ? std::clamp(entry.toInt(), 0, ServerEntries::kEntryCount - 1) : 0];
}

void CNetYeltConfig::enableEditors(bool enabled)
{
    m_address->setEnabled(enabled);
    NetPageForm::setEnabled({m_port, m_interval, m_userName, m_password}, enabled);
}

void CNetYeltConfig::onstateChanged(int state)
{
    if (state == Qt::Unchecked || state == Qt::Checked)
        enableEditors(state == Qt::Checked);
}

void CNetYeltConfig::showEntry(const NET_YELT_ENTRY &entry)
{
    const Yelt::Form f = Yelt::read(entry);
    m_enable->setChecked(f.enabled);
    enableEditors(f.enabled && hasRecord());
    m_address->setText(f.address);
    m_port->setText(f.port);
    m_interval->setText(f.updateInterval);
    m_userName->setText(f.userName);
    m_password->setText(f.password);
}

void CNetYeltConfig::writeEntry(NET_YELT_ENTRY &entry) const
{
    Yelt::write(entry, {m_enable->isChecked(), m_address->text(), m_port->text(), m_interval->text(),
                        m_userName->text(), m_password->text()});
}

void CNetYeltConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    // Rebuilt without the change slot, so the new record never takes the old record's edits.
    disconnect(m_kind, &QComboBox::currentIndexChanged, this, &CNetYeltConfig::onchangedDDNSType);
    m_kind->clear();
    for (const ServerEntries::Item &item : Yelt::items(*m_record))
        m_kind->addItem(item.text, item.entry);
    m_kind->setCurrentIndex(0);
    showEntry(entryOf(0));
    m_shown = 0;
    connect(m_kind, &QComboBox::currentIndexChanged, this, &CNetYeltConfig::onchangedDDNSType);
    CNetServicePage::onUpdateConfig(command, device, channel, record, valid);
}

void CNetYeltConfig::onchangedDDNSType(int index)
{
    if (index == m_shown || index < 0)
        return;
    writeEntry(entryOf(m_shown));
    showEntry(entryOf(index));
    m_shown = index;
}

void CNetYeltConfig::onSaveConfig()
{
    if (!hasRecord() || !isEnabled()) // no record delivered, or a read still on its way
        return;
    writeEntry(entryOf(m_kind->currentIndex()));
    CNetServicePage::onSaveConfig();
}
