#pragma once
// The "Phone" tab (command 26): the device's alarm phone service, three numbers and a send
// count.

#include "KeyboardPhoneRecords.h"
#include "config/frame/CConfigPageBase.h"

class QCheckBox;
class QLineEdit;

class CNetPhoneConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetPhoneConfig(QWidget *parent = nullptr);
    void setChildrenEnabled(bool enabled) { enableChildWidgets(enabled, nullptr); }

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onStateChanged(int state);

private:
    NET_PHONE_CONFIG_INFO *m_record = nullptr;
    bool m_valid = false; // the last read delivered the record
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_numbers[3] = {};
    QLineEdit *m_sendTimes = nullptr;
};
