#pragma once
// The device's peer-to-peer identifier (command 35), shown read-only. No tab offers it.

#include "CloudRecords.h"
#include "config/frame/CConfigPageBase.h"

class QCheckBox;
class QLineEdit;

class CNetTutkConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetTutkConfig(QWidget *parent = nullptr);
    void setChildrenEnabled(bool enabled) { enableChildWidgets(enabled, nullptr); }

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onStateChanged(int state);

private:
    NET_TUTK_CONFIG_INFO *m_record = nullptr;
    bool m_valid = false; // the last read delivered the record
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_uid = nullptr;
};
