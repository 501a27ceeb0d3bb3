#pragma once
// The "DAS" tab (DeviceConfig_AutoRegistration): the DAS server the device uses, its credentials and the device's
// serial number there.

#include "CNetServicePage.h"
#include "PlatformRecords.h"

class QCheckBox;
class QLineEdit;

class CNetDASConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetDASConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onCheckEnabledChanged(int state);

private:
    NET_DAS_CONFIG_INFO *m_record = nullptr;
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_serial = nullptr;
    QLineEdit *m_address = nullptr;
    QLineEdit *m_port = nullptr;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_password = nullptr;
};
