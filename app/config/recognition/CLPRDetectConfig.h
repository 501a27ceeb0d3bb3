#pragma once
// The plate detection page (command 72): the alarm's switch, the plate recognition settings
// (edited in CLPRConfig on a fresh snapshot), the schedule, the interval and the alarm linkage.
// A hidden alarm-output row (a camera without outputs) is saved as the camera sent it.

#include "CPictureDetectionPage.h"
#include "PlateCheckAlarmRecord.h"

class CLPRConfig;

class CLPRDetectConfig : public CPictureDetectionPage
{
    Q_OBJECT
public:
    explicit CLPRDetectConfig(QWidget *parent = nullptr);

    CLPRConfig *lprDialog() const { return m_dialog; }

protected:
    void readHead() override;
    void writeHead() override;
    void setDialogPicture(const QString &path) override;

private:
    PLATE_CHECK_ALARM_CONFIG_INFO *m_record = nullptr;
    CLPRConfig *m_dialog = nullptr;
};
