#include "CNetAlarmCenterConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>

#include "NetPageForm.h"

CNetAlarmCenterConfig::CNetAlarmCenterConfig(QWidget *parent)
    : CNetServicePage(parent, "CNetAlarmCenterConfig", DeviceConfig_AlarmCenter,
                      int(sizeof(NET_ALARM_CENTER_CONFIG_INFO)))
{
    setWindowTitle(QStringLiteral("CNetAlarmCenterConfig"));
    m_record = recordAs<NET_ALARM_CENTER_CONFIG_INFO>();
    NetPageForm form(this);
    form.label("labelProtoType", tr("Type"), 0, 0);
    m_type = form.comboBox("comboBoxProtoType", 0, 1);
    m_enable = form.checkBox("checkBoxEnableAlarmCenter", tr("Enable"), 0, 2);
    m_address = form.row("labelServerName", tr("Server Address"), "lineEditServerName", 2);
    m_address->setContextMenuPolicy(Qt::NoContextMenu);
    m_address->setInputMask(QStringLiteral("000.000.000.000"));
    m_port = form.row("labelFtpHostPort", tr("Server Port"), "lineEditFtpHostPort", 3);
    m_port->setContextMenuPolicy(Qt::NoContextMenu);
    m_port->setValidator(new QIntValidator(1, 65535, m_port));
    m_alarmReport = form.checkBox("checkBoxEnableAlarmReport", tr("Alarm Report"), 5, 0);
    m_logReport = form.checkBox("checkBoxEnableLogReport", tr("Log Report"), 6, 0);
    form.spacers(0, 3, 7, 1);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetAlarmCenterConfig::onstateChanged);
}

NET_ALARM_CENTER_ENTRY &CNetAlarmCenterConfig::entryOf(int item)
{
    const QVariant entry = m_type->itemData(item);
    return m_record->entries[entry.isValid() ? std::clamp(entry.toInt(), 0, ServerEntries::kEntryCount - 1) : 0];
}

void CNetAlarmCenterConfig::onstateChanged(int state)
{
    NetPageForm::setEnabled({m_address, m_port, m_alarmReport, m_logReport}, state != Qt::Unchecked);
}

void CNetAlarmCenterConfig::showEntry(const NET_ALARM_CENTER_ENTRY &entry)
{
    const AlarmCenter::Form f = AlarmCenter::read(entry);
    m_enable->setChecked(f.enabled);
    onstateChanged(f.enabled && hasRecord() ? Qt::Checked : Qt::Unchecked);
    m_address->setText(f.address);
    m_port->setText(f.port);
    m_alarmReport->setChecked(f.alarmReport);
    m_logReport->setChecked(f.logReport);
}

void CNetAlarmCenterConfig::writeEntry(NET_ALARM_CENTER_ENTRY &entry) const
{
    AlarmCenter::write(entry, {m_enable->isChecked(), m_address->text(), m_port->text(), m_alarmReport->isChecked(),
                               m_logReport->isChecked()});
}

void CNetAlarmCenterConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!takeAnswer(command, device, channel, valid))
        return;
    // Rebuilt without the change slot, so the new record never takes the old record's edits.
    disconnect(m_type, &QComboBox::currentIndexChanged, this, &CNetAlarmCenterConfig::updateChangedType);
    m_type->clear();
    for (const ServerEntries::Item &item : AlarmCenter::items(*m_record))
        m_type->addItem(item.text, item.entry);
    m_type->setCurrentIndex(0);
    showEntry(entryOf(0));
    m_shown = 0;
    connect(m_type, &QComboBox::currentIndexChanged, this, &CNetAlarmCenterConfig::updateChangedType);
    CNetServicePage::onUpdateConfig(command, device, channel, record, valid);
}

void CNetAlarmCenterConfig::updateChangedType(int index)
{
    if (index == m_shown || index < 0)
        return;
    writeEntry(entryOf(m_shown));
    showEntry(entryOf(index));
    m_shown = index;
}

void CNetAlarmCenterConfig::onSaveConfig()
{
    if (!hasRecord() || !isEnabled()) // no record delivered, or a read still on its way
        return;
    writeEntry(entryOf(m_type->currentIndex()));
    CNetServicePage::onSaveConfig();
}
