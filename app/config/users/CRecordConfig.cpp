/*
 * Adds recording options, record length and pre-record time to the schedule page and moves them
 * between the widgets and one record buffer. The constructor binds the grid and the mode to
 * addresses inside that buffer, onUpdateConfig fills the widgets from it, and onSaveConfig writes
 * them back. The inherited save() calls checkFields before onSaveConfig, so values refused there
 * don't reach the record.
 */
#include "CRecordConfig.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "CWeekScheduleGrid.h"
#include "pagekit/ConfigCommandTable.h"
#include "widgets/CUnitLabel.h"
#include "widgets/FancyMessageBox.h"

namespace {
// The validator limits typing to whole numbers up to top, but 0 is in its range and the text can
// still be empty; checkFields deals with both for the record length.
QLineEdit *numberField(QWidget *page, QHBoxLayout *row, const QString &caption, const char *name, const char *unit,
                       int top)
{
    auto *label = new QLabel(caption, page);
    label->setMinimumWidth(100);
    row->addWidget(label);
    auto *edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(name));
    edit->setFixedWidth(100);
    edit->setValidator(new QIntValidator(0, top, edit));
    row->addWidget(edit);
    auto *unitLabel = new CUnitLabel("CRecordConfig", unit, page);
    unitLabel->follow(edit);
    row->addWidget(unitLabel);
    row->addSpacing(30);
    return edit;
}

QCheckBox *box(QWidget *page, QHBoxLayout *row, const QString &text, const char *name)
{
    auto *b = new QCheckBox(text, page);
    b->setObjectName(QLatin1String(name));
    b->setMinimumWidth(120);
    row->addWidget(b);
    return b;
}
} // namespace

CRecordConfig::CRecordConfig(QWidget *parent)
    : CSchedulePage(parent, "CRecordConfig")
{
    void *record = nullptr;
    // The buffer must exist before the binds at the end of the constructor, which take addresses
    // inside it.
    initConfigBuffer(DeviceConfig_RecordSetting, &record, int(sizeof(RECORDSETTING_CONFIG)));
    m_record = static_cast<RECORDSETTING_CONFIG *>(record);
    setObjectName(QStringLiteral("DeviceConfigWidget_CRecordConfig"));

    auto *boxes = new QHBoxLayout;
    m_redundancy = box(this, boxes, tr("Redundancy"), "checkBoxEnableReduce");
    m_sd = box(this, boxes, tr("SD"), "checkBoxEnableSD");
    m_usb = box(this, boxes, tr("USB"), "checkBoxEnableUSB");
    boxes->addStretch();
    fieldsLayout()->addLayout(boxes);
    auto *lengths = new QHBoxLayout;
    m_length = numberField(this, lengths, tr("RecordLen"), "lineEditRecordLen",
                           QT_TRANSLATE_N_NOOP("CRecordConfig", "minute(s)"), 120);
    m_preRecord = numberField(this, lengths, tr("PreRecord"), "lineEditPreRecord",
                              QT_TRANSLATE_N_NOOP("CRecordConfig", "second(s)"), 30);
    lengths->addStretch();
    fieldsLayout()->addLayout(lengths);

    grid()->bind(&m_record->week, &m_record->masks);
    bindMode(&m_record->mode);
}

void CRecordConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!isCurrentAnswer(command, device, channel))
        return;
    setChildrenEnabled(valid != 0);
    grid()->setAlarmColumnVisible(m_record->alarmOffered != 0);
    // A box that isn't offered is only hidden; it is still filled below and read on saving, so its
    // setting survives a save.
    m_sd->setVisible(m_record->sdOffered != 0);
    m_usb->setVisible(m_record->usbOffered != 0);
    m_redundancy->setChecked(m_record->redundancy != 0);
    m_sd->setChecked(m_record->sd != 0);
    m_usb->setChecked(m_record->usb != 0);
    m_length->setText(QString::number(m_record->recordLength));
    m_preRecord->setText(QString::number(m_record->preRecord));
    fillSchedule();
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

bool CRecordConfig::checkFields()
{
    // Tested before the zero check, because toInt() also gives 0 for an empty text and the wrong
    // message would appear.
    if (m_length->text().isEmpty()) {
        FancyMessageBox::showToast(tr("record length can't empty"));
        return false;
    }
    if (m_length->text().toInt() == 0) {
        FancyMessageBox::showToast(tr("record length can't equal zero"));
        return false;
    }
    return true;
}

QString CRecordConfig::timeCheckMessage() const
{
    return tr("begin time bigger than or equal to the end time");
}

void CRecordConfig::onSaveConfig()
{
    // The mode is missing here because onModeChanged has already written it through the bound
    // pointer.
    m_record->redundancy = m_redundancy->isChecked() ? 1 : 0;
    m_record->sd = m_sd->isChecked() ? 1 : 0;
    m_record->usb = m_usb->isChecked() ? 1 : 0;
    m_record->recordLength = m_length->text().toInt();
    // An empty text is stored as 0.
    m_record->preRecord = m_preRecord->text().toInt();
    // The grid's sections must be in the record before the base class takes over the save.
    grid()->save();
    CConfigPageBase::onSaveConfig();
}
