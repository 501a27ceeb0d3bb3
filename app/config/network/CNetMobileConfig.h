#pragma once
// The "Mobile" tab: the device's service for mobile monitoring clients and its port
// (DeviceConfig_MobileMonitor).

#include "CNetServicePage.h"
#include "MobileNetRecords.h"

class QCheckBox;
class QLineEdit;

class CNetMobileConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetMobileConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onstateChanged(int state);

private:
    NET_MOBILE_CONFIG_INFO *m_record = nullptr;
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_port = nullptr;
};
