#pragma once
// The "Yelt" tab (DeviceConfig_ActiveRegistration): active registration, the servers the device registers with,
// one per server kind it offers. Like the alarm centre page it edits one entry at a time and
// keeps the edits of an entry when another kind is chosen.

#include "CNetServicePage.h"
#include "ServerEntryRecords.h"

class CMyIpAddrEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;

class CNetYeltConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetYeltConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onchangedDDNSType(int index);
    void onstateChanged(int state);

private:
    NET_YELT_ENTRY &entryOf(int item);
    void showEntry(const NET_YELT_ENTRY &entry);
    void writeEntry(NET_YELT_ENTRY &entry) const;
    void enableEditors(bool enabled);

    NET_YELT_CONFIG_INFO *m_record = nullptr;
    int m_shown = 0; // the kind-list item whose entry the editors show
    QComboBox *m_kind = nullptr;
    QCheckBox *m_enable = nullptr;
    CMyIpAddrEdit *m_address = nullptr;
    QLineEdit *m_port = nullptr;
    QLineEdit *m_interval = nullptr;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_password = nullptr;
};
