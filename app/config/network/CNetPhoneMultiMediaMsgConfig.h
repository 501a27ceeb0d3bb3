#pragma once
// The "PhoneMultiMsg" tab (DeviceConfig_MultimediaMessage): the device's MMS service, three numbers, the gateway
// and the MMS centre.

#include "CNetServicePage.h"
#include "KeyboardPhoneRecords.h"

class QCheckBox;
class QLineEdit;

class CNetPhoneMultiMediaMsgConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetPhoneMultiMediaMsgConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onStateChanged(int state);

private:
    NET_PHONE_MMS_CONFIG_INFO *m_record = nullptr;
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_numbers[3] = {};
    QLineEdit *m_gatewayDomain = nullptr;
    QLineEdit *m_gatewayPort = nullptr;
    QLineEdit *m_mmscDomain = nullptr;
    QLineEdit *m_mmscPort = nullptr;
};
