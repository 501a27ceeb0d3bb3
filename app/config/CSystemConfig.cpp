#include "CSystemConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <QToolButton>

#include "CDSTSettingDlg.h"
#include "pagekit/ConfigCommandTable.h"
#include "pagekit/ConfigPageButtons.h"
#include "pagekit/CurrentConfigTarget.h"
#include "widgets/CUnitLabel.h"

namespace {
// Refuses every keystroke that would make the number leave its range (QIntValidator lets
// "75" through as intermediate for a top of 60).
class BoundedIntValidator : public QIntValidator
{
public:
    using QIntValidator::QIntValidator;
    State validate(QString &input, int &pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        if (state == Intermediate && !input.isEmpty()) {
            bool ok = false;
            const int value = input.toInt(&ok);
            if (!ok || value > top() || value < bottom())
                return Invalid;
        }
        return state;
    }
};

QComboBox *newCombo(QWidget *parent, const char *name, int maxWidth)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    if (maxWidth > 0)
        c->setMaximumWidth(maxWidth);
    return c;
}

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}
} // namespace

CSystemConfig::CSystemConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CSystemConfig"));
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_General, &record, int(sizeof(GENERAL_CONFIG_INFO)));
    m_record = static_cast<GENERAL_CONFIG_INFO *>(record);
    resize(855, 504);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(40, 40, 40, 40);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(15);
    m_timeZoneLabel = label(this, "labelTimeZone", tr("TimeZone"));
    grid->addWidget(m_timeZoneLabel, 0, 0);
    m_timeZone = newCombo(this, "comboBoxTimeZone", 0);
    m_timeZone->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_timeZone->setMinimumWidth(280);
    grid->addWidget(m_timeZone, 0, 1, 1, 3);

    grid->addWidget(label(this, "label_2", tr("System Time")), 1, 0);
    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("dateEditDate"));
    m_date->setMaximumWidth(100);
    grid->addWidget(m_date, 1, 1);
    m_time = new QTimeEdit(this);
    m_time->setObjectName(QStringLiteral("timeEditTime"));
    m_time->setMaximumWidth(100);
    grid->addWidget(m_time, 1, 2);
    m_dst = new QCheckBox(tr("DST"), this);
    m_dst->setObjectName(QStringLiteral("checkBoxDST"));
    grid->addWidget(m_dst, 1, 3);
    m_dstSetting = new QToolButton(this);
    m_dstSetting->setObjectName(QStringLiteral("toolButtonDSTSetting"));
    m_dstSetting->setText(tr("Setting"));
    m_dstSetting->setMaximumSize(60, 30);
    grid->addWidget(m_dstSetting, 1, 4);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 5);

    const struct
    {
        const char *label;
        const char *labelName;
        QComboBox **combo;
        const char *name;
    } rows[] = {
        {QT_TR_NOOP("Date Format"), "label_3", &m_dateFormat, "comboBoxDateFormat"},
        {QT_TR_NOOP("Date Separator"), "label_4", &m_dateSeparator, "comboBoxDateSeparator"},
        {QT_TR_NOOP("Time Format"), "label_5", &m_timeFormat, "comboBoxTimeFormat"},
        {QT_TR_NOOP("Language"), "label_6", &m_language, "comboBoxLanguage"},
        {QT_TR_NOOP("Operation When Disk Full"), "label_7", &m_diskFull, "comboBoxOprWhenDiskFull"},
        {QT_TR_NOOP("Video Standard"), "label_8", &m_videoStandard, "comboBoxVideoStandard"},
    };
    int row = 2;
    for (const auto &r : rows) {
        grid->addWidget(label(this, r.labelName, tr(r.label)), row, 0);
        *r.combo = newCombo(this, r.name, 120);
        grid->addWidget(*r.combo, row, 1, 1, 2);
        ++row;
    }
    grid->addWidget(label(this, "label_9", tr("Standby Time")), row, 0);
    auto *standbyRow = new QHBoxLayout;
    m_standby = new QLineEdit(this);
    m_standby->setObjectName(QStringLiteral("lineEditStandbyTime"));
    m_standby->setMaximumWidth(120);
    m_standby->setValidator(new BoundedIntValidator(0, 60, m_standby));
    standbyRow->addWidget(m_standby);
    auto *standbyUnit = new CUnitLabel("CSystemConfig", QT_TRANSLATE_N_NOOP("CSystemConfig", "Minutes"), this);
    standbyUnit->setObjectName(QStringLiteral("label_10"));
    standbyUnit->follow(m_standby);
    standbyRow->addWidget(standbyUnit);
    grid->addLayout(standbyRow, row, 1, 1, 2);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 9, 7);
    const ConfigPageButtons buttons = ConfigPageButtons::create(this, "CSystemConfig", "NormalControlButton");
    m_apply = buttons.apply;
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    // The buttons in a row of their own at the right, under the fields rather than beside them.
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_apply);
    buttonRow->addWidget(m_ok);
    buttonRow->addWidget(m_cancel);
    grid->addLayout(buttonRow, 10, 0, 1, 9);

    for (const char *t : {QT_TR_NOOP("YYMMDD"), QT_TR_NOOP("MMDDYY"), QT_TR_NOOP("DDMMYY")})
        m_dateFormat->addItem(tr(t));
    m_dateSeparator->addItems({QStringLiteral("."), QStringLiteral("-"), QStringLiteral("/")});
    for (const char *t : {QT_TR_NOOP("24H"), QT_TR_NOOP("12H")})
        m_timeFormat->addItem(tr(t));
    for (const char *t : {QT_TR_NOOP("StopRecord"), QT_TR_NOOP("OverWrite")})
        m_diskFull->addItem(tr(t));
    for (const SystemConfig::TimeZone &z : SystemConfig::kTimeZones)
        m_timeZone->addItem(tr(z.text), z.code);

    buttons.connectTo(this);
    connect(m_dstSetting, &QToolButton::clicked, this, &CSystemConfig::onBtnDstSetting);
    connect(m_dst, &QCheckBox::stateChanged, this, &CSystemConfig::onEnableDst);
    // The device clock goes back only when the operator set it; the editors do not run.
    connect(m_date, &QDateEdit::dateChanged, this, [this] { m_clockEdited = true; });
    connect(m_time, &QTimeEdit::timeChanged, this, [this] { m_clockEdited = true; });
    m_dstSetting->setObjectName(QStringLiteral("NormalControlButton"));
}

QComboBox *CSystemConfig::combo(const char *objectName) const
{
    return findChild<QComboBox *>(QLatin1String(objectName));
}

void CSystemConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    if (!isCurrentAnswer(command, device, channel))
        return;
    enableChildWidgets(valid != 0, m_cancel);
    m_shown = SystemConfig::formFromRecord(*m_record);
    showForm(m_shown);
    m_clockEdited = false;
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CSystemConfig::showForm(const SystemConfig::Form &f)
{
    m_timeZone->setVisible(f.timeZoneShown);
    m_timeZoneLabel->setVisible(f.timeZoneShown);
    m_timeZone->setCurrentIndex(f.timeZone);
    m_dst->setChecked(f.dst);
    m_dstSetting->setEnabled(f.dst);
    m_date->setDate(f.date);
    m_time->setTime(f.time);
    m_dateFormat->setCurrentIndex(f.dateFormat);
    m_dateSeparator->setCurrentIndex(f.dateSeparator);
    m_timeFormat->setCurrentIndex(f.timeFormat);
    m_language->clear();
    for (const SystemConfig::Language &l : f.languages)
        m_language->addItem(QCoreApplication::translate("CSystemConfig", l.name.toLatin1().constData()), l.value);
    m_language->setCurrentIndex(f.language);
    m_diskFull->setCurrentIndex(f.diskFullAction);
    m_videoStandard->clear();
    for (const QString &name : f.videoStandards)
        m_videoStandard->addItem(QCoreApplication::translate("CSystemConfig", name.toLatin1().constData()));
    m_videoStandard->setCurrentIndex(f.videoStandard);
    m_standby->setText(f.standby);
}

SystemConfig::Form CSystemConfig::takeForm() const
{
    SystemConfig::Form f = m_shown;
    f.timeZoneShown = !m_timeZone->isHidden();
    f.timeZone = m_timeZone->currentIndex();
    f.dst = m_dst->isChecked();
    f.date = m_date->date();
    f.time = m_time->time();
    f.clockEdited = m_clockEdited;
    f.dateFormat = m_dateFormat->currentIndex();
    f.dateSeparator = m_dateSeparator->currentIndex();
    f.timeFormat = m_timeFormat->currentIndex();
    f.language = m_language->currentIndex();
    f.diskFullAction = m_diskFull->currentIndex();
    f.videoStandard = m_videoStandard->currentIndex();
    f.standby = m_standby->text();
    return f;
}

void CSystemConfig::onSaveConfig()
{
    SystemConfig::writeForm(*m_record, takeForm());
    CConfigPageBase::onSaveConfig();
}

void CSystemConfig::onBtnDstSetting()
{
    SystemConfig::setRuleYears(*m_record);
    CDSTSettingDlg dialog;
    dialog.setDSTRule(&m_record->dstBegin, &m_record->dstEnd);
    if (dialog.exec() == QDialog::Accepted) {
        dialog.onSaveConfig();
        dialog.getDSTRule(&m_record->dstBegin, &m_record->dstEnd);
    }
}

void CSystemConfig::onEnableDst(int state)
{
    m_dstSetting->setEnabled(state == Qt::Checked);
}

void CSystemConfig::onOK()
{
    onSaveConfig();
    emit returnToMainPanel();
}

void CSystemConfig::onApply()
{
    onSaveConfig();
}
