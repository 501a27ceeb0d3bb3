#pragma once
// The RTSP tab (DeviceConfig_Rtsp): the device's RTSP service switch and port, in the page's own copy
// of the network record; the other ports of that copy take part in the port rules only.

#include "CNetServicePage.h"
#include "NetConfigRecord.h"

class QCheckBox;
class QLineEdit;

class CNetRTSPConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetRTSPConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onCheckEnabledChanged(int state);
    void onPortChanged(int oldPosition, int newPosition);

private:
    NET_CONFIG_INFO *m_record = nullptr;
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_port = nullptr;
};
