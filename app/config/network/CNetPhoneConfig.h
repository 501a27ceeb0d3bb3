#pragma once
// The "Phone" tab (DeviceConfig_AlarmPhone): the device's alarm phone service, three numbers and a send
// count.

#include "CNetServicePage.h"
#include "KeyboardPhoneRecords.h"

class QCheckBox;
class QLineEdit;

class CNetPhoneConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetPhoneConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onStateChanged(int state);

private:
    NET_PHONE_CONFIG_INFO *m_record = nullptr;
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_numbers[3] = {};
    QLineEdit *m_sendTimes = nullptr;
};
