#include "CBlurCheckAlarmConfig.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace {
const CDetectionAlarmPage::Form kForm{"CBlurCheckAlarmConfig", "label", "toolButtoPeriodSetting", "update BlurCheck",
                                      false};
} // namespace

int32_t BlurCheck::fieldValue(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

CBlurCheckAlarmConfig::CBlurCheckAlarmConfig(QWidget *parent)
    : CDetectionAlarmPage(parent, kForm, DeviceConfig_BlurCheck, int(sizeof(BLUR_CHECK_ALARM_CONFIG_INFO)),
                          int(offsetof(BLUR_CHECK_ALARM_CONFIG_INFO, linkage)))
{
    m_record = reinterpret_cast<BLUR_CHECK_ALARM_CONFIG_INFO *>(record());
    grid()->addWidget(formLabel("labelCheckFrequency", QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "Check Frequency")),
                      1, 0);
    m_frequency = new QLineEdit(this);
    m_frequency->setObjectName(QStringLiteral("lineEditCheckFrequency"));
    grid()->addWidget(m_frequency, 1, 1);
    grid()->addWidget(formLabel("labelLevel", QT_TRANSLATE_NOOP("CBlurCheckAlarmConfig", "Level")), 2, 0);
    m_level = new QLineEdit(this);
    m_level->setObjectName(QStringLiteral("lineEditLevel"));
    m_level->setValidator(new QIntValidator(1, 6, m_level));
    grid()->addWidget(m_level, 2, 1);
    buildLinkageRows(3);
}

void CBlurCheckAlarmConfig::onStateChanged(int state)
{
    m_frequency->setEnabled(state != 0);
}

void CBlurCheckAlarmConfig::readHead()
{
    m_frequency->setText(QString::number(m_record->checkFrequency));
    m_level->setText(QString::number(m_record->level));
}

void CBlurCheckAlarmConfig::writeHead()
{
    m_record->checkFrequency = BlurCheck::fieldValue(m_frequency->text());
    m_record->level = BlurCheck::fieldValue(m_level->text());
}
