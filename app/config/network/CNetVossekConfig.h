#pragma once
// The "Vossek" tab (DeviceConfig_SurveillancePlatform): the main and the extra address and port of the surveillance
// platform the device uses.

#include "CNetServicePage.h"
#include "PlatformRecords.h"

class QCheckBox;
class QLineEdit;

class CNetVossekConfig : public CNetServicePage
{
    Q_OBJECT
public:
    explicit CNetVossekConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onStateChanged(int state);

private:
    NET_VOSSEK_CONFIG_INFO *m_record = nullptr;
    QCheckBox *m_enable = nullptr;
    QLineEdit *m_mainAddress = nullptr;
    QLineEdit *m_mainPort = nullptr;
    QLineEdit *m_extraAddress = nullptr;
    QLineEdit *m_extraPort = nullptr;
};
