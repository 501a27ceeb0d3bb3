#pragma once
// The "Cloud" tab: the device's connection to the maker's cloud and its MTU (command 4). The
// form's status row and app pictures stay hidden.

#include "CloudRecords.h"
#include "config/frame/CConfigPageBase.h"

class QCheckBox;
class QLineEdit;

class CNetTernCloudConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetTernCloudConfig(QWidget *parent = nullptr);
    void setChildrenEnabled(bool enabled) { enableChildWidgets(enabled, nullptr); }

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onCheckEnabledChanged(int state);

private:
    NET_TERNCLOUD_CONFIG_INFO *m_record = nullptr;
    bool m_valid = false; // the last read delivered the record
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_mtu = nullptr;
};
