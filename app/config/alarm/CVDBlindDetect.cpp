/*
 * Adds a sensitivity list to the common alarm page and moves its value between the list and the
 * record. The base page gets the record's size and the offset of its linkage block, and owns the
 * bytes. readHead and writeHead work on those bytes directly through m_record.
 */
#include "CVDBlindDetect.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {
const CDetectionAlarmPage::Form kForm{"CVDBlindDetect", "label_2", "toolButtonPeriodSetting", "update CVDBlindDetect",
                                      true};
// The order is the mapping: an item's index plus 1 is the record's value, so "Higher" at index 3
// is stored as 4.
const char *const kSensitivities[] = {
    QT_TRANSLATE_NOOP("CVDBlindDetect", "Lowest"),    QT_TRANSLATE_NOOP("CVDBlindDetect", "Lower"),
    QT_TRANSLATE_NOOP("CVDBlindDetect", "Middle"),    QT_TRANSLATE_NOOP("CVDBlindDetect", "Higher"),
    QT_TRANSLATE_NOOP("CVDBlindDetect", "Very High"), QT_TRANSLATE_NOOP("CVDBlindDetect", "Highest"),
};
} // namespace

CVDBlindDetect::CVDBlindDetect(QWidget *parent)
    : CDetectionAlarmPage(parent, kForm, DeviceConfig_ShelterAlarm, int(sizeof(SHELTER_ALARM_CONFIG_INFO)),
                          int(offsetof(SHELTER_ALARM_CONFIG_INFO, linkage)))
{
    // Kept for the page's whole life, so the buffer behind record() must not move.
    m_record = reinterpret_cast<SHELTER_ALARM_CONFIG_INFO *>(record());
    grid()->addWidget(formLabel("label", QT_TRANSLATE_NOOP("CVDBlindDetect", "Sensitivity")), 1, 0);
    m_sensitivity = new QComboBox(this);
    m_sensitivity->setObjectName(QStringLiteral("comboBoxSensitivity"));
    m_sensitivity->setMinimumWidth(130);
    for (const char *s : kSensitivities)
        m_sensitivity->addItem(tr(s));
    grid()->addWidget(m_sensitivity, 1, 1);
    buildLinkageRows(2);
}

void CVDBlindDetect::readHead()
{
    m_sensitivity->setCurrentIndex(DetectionAlarm::sensitivityIndex(m_record->sensitivity));
}

void CVDBlindDetect::writeHead()
{
    // A stored value outside 1 to 6, say 9, shows as no selection (index -1) and is written back
    // as 9.
    m_record->sensitivity = DetectionAlarm::sensitivityValue(m_sensitivity->currentIndex(), m_record->sensitivity);
}
