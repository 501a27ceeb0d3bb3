/*
 * Sets up the common alarm page with the video loss record's size and linkage offset, and adds no
 * controls of its own.
 */
#include "CVDVideoLoss.h"

namespace {
const CDetectionAlarmPage::Form kForm{"CVDVideoLoss", "label", "toolButtoPeriodSetting", "update VDVideoLoss", false};
} // namespace

CVDVideoLoss::CVDVideoLoss(QWidget *parent)
    : CDetectionAlarmPage(parent, kForm, DeviceConfig_VideoLossAlarm, int(sizeof(VIDEO_LOSS_ALARM_CONFIG_INFO)),
                          int(offsetof(VIDEO_LOSS_ALARM_CONFIG_INFO, linkage)))
{
    buildLinkageRows(1);
}
