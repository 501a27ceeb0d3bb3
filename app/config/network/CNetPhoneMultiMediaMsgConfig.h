#pragma once
// The "PhoneMultiMsg" tab (command 27): the device's MMS service, three numbers, the gateway
// and the MMS centre.

#include "KeyboardPhoneRecords.h"
#include "config/frame/CConfigPageBase.h"

class QCheckBox;
class QLineEdit;

class CNetPhoneMultiMediaMsgConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetPhoneMultiMediaMsgConfig(QWidget *parent = nullptr);
    void setChildrenEnabled(bool enabled) { enableChildWidgets(enabled, nullptr); }

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onStateChanged(int state);

private:
    NET_PHONE_MMS_CONFIG_INFO *m_record = nullptr;
    bool m_valid = false; // the last read delivered the record
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_numbers[3] = {};
    QLineEdit *m_gatewayDomain = nullptr;
    QLineEdit *m_gatewayPort = nullptr;
    QLineEdit *m_mmscDomain = nullptr;
    QLineEdit *m_mmscPort = nullptr;
};
