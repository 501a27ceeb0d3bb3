#pragma once
// The "Cloud" tab: the device's connection to the maker's cloud and its MTU (DeviceConfig_CloudService). The
// form's status row and app pictures stay hidden.

#include "CNetServicePage.h"
#include "CloudRecords.h"

class QCheckBox;
class QLineEdit;

class CNetTernCloudConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetTernCloudConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onCheckEnabledChanged(int state);

private:
    NET_TERNCLOUD_CONFIG_INFO *m_record = nullptr;
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_mtu = nullptr;
};
