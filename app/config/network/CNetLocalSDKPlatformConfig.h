#pragma once
// The "LocalSDKPlatForm" tab (command 31): the management platform the device reports to,
// with the network operator, the platform's address and port and the device's credentials.

#include "PlatformRecords.h"
#include "config/frame/CConfigPageBase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class CNetLocalSDKPlatformConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetLocalSDKPlatformConfig(QWidget *parent = nullptr);
    void setChildrenEnabled(bool enabled) { enableChildWidgets(enabled, nullptr); }

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onStateChanged(int state);

private:
    NET_LOCAL_SDK_PLATFORM_CONFIG_INFO *m_record = nullptr;
    bool m_valid = false; // the last read delivered the record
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
