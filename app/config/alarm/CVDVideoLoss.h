#pragma once
// The video loss page (DeviceConfig_VideoLossAlarm): whether the alarm of a lost video signal is on and the
// alarm linkage.

#include "CDetectionAlarmPage.h"

class CVDVideoLoss : public CDetectionAlarmPage
{
    Q_OBJECT
public:
    explicit CVDVideoLoss(QWidget *parent = nullptr);
};
