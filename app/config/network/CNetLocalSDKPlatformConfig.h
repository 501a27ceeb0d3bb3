#pragma once
// The "LocalSDKPlatForm" tab (DeviceConfig_PlatformAccess): the management platform the device reports to,
// with the network operator, the platform's address and port and the device's credentials.

#include "CNetServicePage.h"
#include "PlatformRecords.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class CNetLocalSDKPlatformConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetLocalSDKPlatformConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onStateChanged(int state);

private:
    NET_LOCAL_SDK_PLATFORM_CONFIG_INFO *m_record = nullptr;
    QCheckBox *m_enable = nullptr;
    QComboBox *m_isp = nullptr;
    QLineEdit *m_port = nullptr;
    QLineEdit *m_id = nullptr;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_address = nullptr;
    QLineEdit *m_netService = nullptr;
    QList<QWidget *> m_hidden; // parts of the form bound to no field
};
