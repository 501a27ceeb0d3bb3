/*
 * Runs the motion page's own controls and its two region dialogs. The region button only emits
 * catchPicture; the dialog opens when the snapshot's path arrives in onUpdateCapturePic. readHead
 * loads both dialogs from the record, and writeHead takes the region from the dialog that the
 * humanoid box selects. A region accepted with OK therefore stays in its dialog until writeHead
 * runs.
 */
#include "CVDMotionDetect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "CAreaSelect.h"
#include "CWexAreaSelect.h"
#include "pagekit/CurrentConfigTarget.h"
#include "pagekit/FormParts.h"

namespace {
CDetectionAlarmPage::Form motionForm()
{
    CDetectionAlarmPage::Form f{"CVDMotionDetect", "label_2", "toolButtonPeriodSetting", "update VDMotionDetect", true};
    f.interval = true;
    // In this record the grid size stands between the head and the switch, so enable is at byte
    // 28, while the masking and video loss records have it at byte 20.
    f.enableOffset = int(offsetof(MOTION_ALARM_CONFIG_INFO, enable));
    return f;
}
const char *const kSensitivities[] = {
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Lowest"),    QT_TRANSLATE_NOOP("CVDMotionDetect", "Lower"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Middle"),    QT_TRANSLATE_NOOP("CVDMotionDetect", "Higher"),
    QT_TRANSLATE_NOOP("CVDMotionDetect", "Very High"), QT_TRANSLATE_NOOP("CVDMotionDetect", "Highest"),
};
constexpr int kHumanoidByte = 31; // capability byte of humanoid detection
} // namespace

CVDMotionDetect::CVDMotionDetect(QWidget *parent)
    : CDetectionAlarmPage(parent, motionForm(), DeviceConfig_MotionAlarm, int(sizeof(MOTION_ALARM_CONFIG_INFO)),
                          int(offsetof(MOTION_ALARM_CONFIG_INFO, linkage)))
{
    m_record = reinterpret_cast<MOTION_ALARM_CONFIG_INFO *>(record());
    m_humanoid = new QCheckBox(tr("HumanoidDetect"), this);
    m_humanoid->setObjectName(QStringLiteral("checkBoxHumanoidDetect"));
    grid()->addWidget(m_humanoid, 0, 3);
    grid()->addWidget(formLabel("label", QT_TRANSLATE_NOOP("CVDMotionDetect", "Sensitivity")), 1, 0);
    m_sensitivity = new QComboBox(this);
    m_sensitivity->setObjectName(QStringLiteral("comboBoxSensitivity"));
    m_sensitivity->setMinimumWidth(130);
    for (const char *s : kSensitivities)
        m_sensitivity->addItem(tr(s));
    grid()->addWidget(m_sensitivity, 1, 1, 1, 2);
    grid()->addWidget(formLabel("label_3", QT_TRANSLATE_NOOP("CVDMotionDetect", "Region")), 1, 3);
    m_regionButton = new QToolButton(this);
    m_regionButton->setObjectName(QStringLiteral("toolButtonRegionSetting"));
    m_regionButton->setText(tr("Setting"));
    m_regionButton->setMinimumSize(80, 25);
    // Stays off until onEnableCheckStatusChanged finds the alarm switched on and a grid size in
    // the record.
    m_regionButton->setEnabled(false);
    grid()->addWidget(m_regionButton, 1, 4);
    buildLinkageRows(2);

    // Both dialogs are created up front, because readHead and writeHead use the two of them
    // without a null check.
    m_wexArea = new CWexAreaSelect(this);
    m_wexArea->hide();
    m_area = new CAreaSelect(this);
    m_area->hide();
    keepFromEnableSwitch(m_wexArea);
    keepFromEnableSwitch(m_area);
    connect(m_regionButton, &QToolButton::clicked, this, &CVDMotionDetect::onBtnRegionSetting);
    FormParts::setStyleName(m_regionButton, QStringLiteral("NormalControlButton"));
}

bool CVDMotionDetect::gridUsable() const
{
    return m_record->gridRows > 0 && m_record->gridColumns > 0;
}

// Both counts are 0 when the record doesn't vouch for its grid size: 18 rows with gridSizeValid 0
// come out as 0. readHead then leaves m_regionLoaded false.
void CVDMotionDetect::dialogGrid(short &rows, short &columns) const
{
    const bool valid = m_record->gridSizeValid != 0;
    rows = valid ? short(m_record->gridRows) : 0;
    columns = valid ? short(m_record->gridColumns) : 0;
}

void CVDMotionDetect::onEnableCheckStatusChanged(int state)
{
    CDetectionAlarmPage::onEnableCheckStatusChanged(state);
    // Set after the base class's handler, so this condition has the last word on the button. A
    // partially checked state counts as off.
    m_regionButton->setEnabled(state == Qt::Checked && gridUsable());
}

void CVDMotionDetect::readHead()
{
    m_sensitivity->setCurrentIndex(DetectionAlarm::sensitivityIndex(m_record->sensitivity));
    const uint8_t *capability = CurrentConfigTarget::instance().capability;
    // Without a capability record the feature counts as missing.
    const bool humanoid = capability && capability[kHumanoidByte];
    m_humanoid->setVisible(humanoid);
    // Each read sets the box to the capability. On a device without the feature it is hidden and
    // unchecked, which makes the free cell dialog the one in use.
    m_humanoid->setChecked(humanoid);
    short rows, columns;
    dialogGrid(rows, columns);
    m_area->setRegion(rows, columns, &m_record->region);
    m_wexArea->setRegion(rows, columns, &m_record->region);
    // A row count of 0, or one above MaxRows, marks the dialogs as holding nothing that writeHead
    // may save.
    m_regionLoaded = rows >= 1 && rows <= MotionRegionMask::MaxRows;
}

void CVDMotionDetect::writeHead()
{
    m_record->sensitivity = DetectionAlarm::sensitivityValue(m_sensitivity->currentIndex(), m_record->sensitivity);
    short rows, columns;
    dialogGrid(rows, columns);
    // The two dialog classes are siblings, so the conditional needs one side cast to their common
    // base.
    CMotionRegionDialog *used = m_humanoid->isChecked() ? static_cast<CMotionRegionDialog *>(m_wexArea) : m_area;
    CMotionRegionDialog *other = used == m_area ? static_cast<CMotionRegionDialog *>(m_wexArea) : m_area;
    // Without a grid from this read the dialogs hold no region of this record (none, or an
    // earlier read's): the device's region is kept.
    if (!m_regionLoaded)
        return;
    used->getRegion(&m_record->region);
    // The dialog not in use gets the region just saved, so both hold the same one if the humanoid
    // box changes later. This must follow getRegion, which puts the new region into the record.
    other->setRegion(rows, columns, &m_record->region);
}

void CVDMotionDetect::onBtnRegionSetting()
{
    emit catchPicture();
}

void CVDMotionDetect::onUpdateCapturePic(const QString &path)
{
    // A path can arrive while the page is hidden or a region dialog is already open. It is dropped
    // then, so the picture doesn't change under a selection in progress.
    if (!isVisible() || m_area->isVisible() || m_wexArea->isVisible())
        return;
    // The box is read when the picture arrives, not when the button was clicked.
    CMotionRegionDialog *dialog = m_humanoid->isChecked() ? static_cast<CMotionRegionDialog *>(m_wexArea) : m_area;
    dialog->setPicture(path);
    dialog->open();
}

void CVDMotionDetect::onUpdateHumanoidDetectCheckState(bool checked)
{
    m_humanoid->setChecked(checked);
}
