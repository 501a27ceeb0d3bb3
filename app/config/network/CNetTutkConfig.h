#pragma once
// The device's peer-to-peer identifier (DeviceConfig_PeerToPeer), shown read-only. No tab offers it.

#include "CNetServicePage.h"
#include "CloudRecords.h"

class QCheckBox;
class QLineEdit;

class CNetTutkConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetTutkConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onStateChanged(int state);

private:
    NET_TUTK_CONFIG_INFO *m_record = nullptr;
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_uid = nullptr;
};
