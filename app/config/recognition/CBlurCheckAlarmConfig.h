#pragma once
// The blur detection page (command 73): whether the device raises an alarm when the picture
// becomes blurred, the detection level and check frequency, the schedule and the alarm linkage.

#include "BlurCheckAlarmRecord.h"
#include "config/alarm/CDetectionAlarmPage.h"

class QLineEdit;

class CBlurCheckAlarmConfig : public CDetectionAlarmPage
{
    Q_OBJECT
public:
    explicit CBlurCheckAlarmConfig(QWidget *parent = nullptr);

    QLineEdit *levelEdit() const { return m_level; }
    QLineEdit *frequencyEdit() const { return m_frequency; }

public slots:
    // Enables the frequency field when state is not 0.
    void onStateChanged(int state);

protected:
    void readHead() override;
    void writeHead() override;

private:
    BLUR_CHECK_ALARM_CONFIG_INFO *m_record = nullptr;
    QLineEdit *m_frequency = nullptr;
    QLineEdit *m_level = nullptr;
};
