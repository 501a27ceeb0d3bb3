#pragma once
// The "Mobile" tab: the device's service for mobile monitoring clients and its port
// (command 19).

#include "MobileNetRecords.h"
#include "config/frame/CConfigPageBase.h"

class QCheckBox;
class QLineEdit;

class CNetMobileConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetMobileConfig(QWidget *parent = nullptr);
    void setChildrenEnabled(bool enabled) { enableChildWidgets(enabled, nullptr); }

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onstateChanged(int state);

private:
    NET_MOBILE_CONFIG_INFO *m_record = nullptr;
    bool m_valid = false; // the last read delivered the record
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_port = nullptr;
};
