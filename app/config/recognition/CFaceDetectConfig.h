#pragma once
// The face detection page (command 74): the alarm's switch, the face detection rectangle
// (dragged on a fresh snapshot in CFaceDetectSelectAreaConfig), the schedule, the interval and
// the alarm linkage. A hidden alarm-output row (a camera without outputs) is saved as the camera
// sent it.

#include "CPictureDetectionPage.h"
#include "FaceCheckAlarmRecord.h"

class CFaceDetectSelectAreaConfig;

class CFaceDetectConfig : public CPictureDetectionPage
{
    Q_OBJECT
public:
    explicit CFaceDetectConfig(QWidget *parent = nullptr);

    CFaceDetectSelectAreaConfig *areaDialog() const { return m_dialog; }

protected:
    void readHead() override;
    void writeHead() override;
    void setDialogPicture(const QString &path) override;

private:
    FACE_CHECK_ALARM_CONFIG_INFO *m_record = nullptr;
    CFaceDetectSelectAreaConfig *m_dialog = nullptr;
};
