#pragma once
// The camera masking page (DeviceConfig_ShelterAlarm): whether the alarm of a covered camera is on, its
// sensitivity and the alarm linkage.

#include "CDetectionAlarmPage.h"

class CVDBlindDetect : public CDetectionAlarmPage
{
    Q_OBJECT
public:
    explicit CVDBlindDetect(QWidget *parent = nullptr);

    QComboBox *sensitivityBox() const { return m_sensitivity; }

protected:
    void readHead() override;
    void writeHead() override;

private:
    SHELTER_ALARM_CONFIG_INFO *m_record = nullptr;
    QComboBox *m_sensitivity = nullptr;
};
