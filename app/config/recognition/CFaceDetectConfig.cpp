#include "CFaceDetectConfig.h"

#include "CFaceDetectSelectAreaConfig.h"

namespace {
CDetectionAlarmPage::Form faceForm()
{
    CDetectionAlarmPage::Form f{"CFaceDetectConfig", "label_2", "toolButtonPeriodSetting", nullptr, true};
    f.interval = true;
    f.enableOffset = int(offsetof(FACE_CHECK_ALARM_CONFIG_INFO, enable));
    f.buzzerRowFirst = true;
    f.keepHiddenAlarmOut = true;
    return f;
}
} // namespace

CFaceDetectConfig::CFaceDetectConfig(QWidget *parent)
    : CPictureDetectionPage(parent, faceForm(), DeviceConfig_FaceCheck, int(sizeof(FACE_CHECK_ALARM_CONFIG_INFO)),
                            int(offsetof(FACE_CHECK_ALARM_CONFIG_INFO, linkage)))
{
    m_record = reinterpret_cast<FACE_CHECK_ALARM_CONFIG_INFO *>(record());
    m_dialog = new CFaceDetectSelectAreaConfig(this);
    buildSettingRow("labelDetectArea", QT_TRANSLATE_NOOP("CFaceDetectConfig", "Detect Area"),
                    "toolButtonDetectAreaSetting", m_dialog);
    buildLinkageRows(2);
}

void CFaceDetectConfig::readHead()
{
    m_dialog->setDetectArea(&m_record->area, QString());
}

void CFaceDetectConfig::writeHead()
{
    m_dialog->getDetectArea(&m_record->area);
}

void CFaceDetectConfig::setDialogPicture(const QString &path)
{
    m_dialog->setDetectArea(nullptr, path); // the rectangle held since the read, with its edits
}
