#include "CLPRDetectConfig.h"

#include "CLPRConfig.h"

namespace {
CDetectionAlarmPage::Form plateForm()
{
    CDetectionAlarmPage::Form f{"CLPRDetectConfig", "label_2", "toolButtonPeriodSetting", nullptr, true};
    f.interval = true;
    f.enableOffset = int(offsetof(PLATE_CHECK_ALARM_CONFIG_INFO, enable));
    f.keepHiddenAlarmOut = true;
    return f;
}
} // namespace

CLPRDetectConfig::CLPRDetectConfig(QWidget *parent)
    : CPictureDetectionPage(parent, plateForm(), DeviceConfig_PlateCheck, int(sizeof(PLATE_CHECK_ALARM_CONFIG_INFO)),
                            int(offsetof(PLATE_CHECK_ALARM_CONFIG_INFO, linkage)))
{
    m_record = reinterpret_cast<PLATE_CHECK_ALARM_CONFIG_INFO *>(record());
    m_dialog = new CLPRConfig(this);
    buildSettingRow("label_3", QT_TRANSLATE_NOOP("CLPRDetectConfig", "Lpr Info"), "toolButtonLprSetting", m_dialog);
    buildLinkageRows(2);
}

void CLPRDetectConfig::readHead()
{
    m_dialog->setLprInfo(&m_record->recognition, QString());
}

void CLPRDetectConfig::writeHead()
{
    m_dialog->getLprInfo(&m_record->recognition);
}

void CLPRDetectConfig::setDialogPicture(const QString &path)
{
    m_dialog->setLprInfo(nullptr, path); // the block held since the read, with its edits
}
