#pragma once
// The "Alarm Center" tab (DeviceConfig_AlarmCenter): the servers the device reports its alarms and its log
// to, one per protocol the device offers. The type list is built from the record; the editors
// show one entry at a time, and a change of type keeps the edits of the entry left, so a save
// sends every entry as last edited.

#include "CNetServicePage.h"
#include "ServerEntryRecords.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class CNetAlarmCenterConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetAlarmCenterConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void updateChangedType(int index);
    void onstateChanged(int state);

private:
    // The entry an item of the type list edits (entry 0 without one).
    NET_ALARM_CENTER_ENTRY &entryOf(int item);
    void showEntry(const NET_ALARM_CENTER_ENTRY &entry);
    void writeEntry(NET_ALARM_CENTER_ENTRY &entry) const;

    NET_ALARM_CENTER_CONFIG_INFO *m_record = nullptr;
    int m_shown = 0; // the type-list item whose entry the editors show
    QComboBox *m_type = nullptr;
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_address = nullptr;
    QLineEdit *m_port = nullptr;
    QCheckBox *m_alarmReport = nullptr;
    QCheckBox *m_logReport = nullptr;
};
