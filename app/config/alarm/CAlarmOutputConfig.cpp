#include "CAlarmOutputConfig.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include "core/LunvikLog.h"
#include "pagekit/ConfigPageButtons.h"
#include "pagekit/CurrentConfigTarget.h"

using namespace AlarmOutputs;

namespace {

} // namespace

CAlarmOutputConfig::CAlarmOutputConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CAlarmOutputConfig"));
    setWindowTitle(tr("CAlarmOutputConfig"));
    void *record = nullptr;
    initConfigBuffer(DeviceConfig_AlarmOut, &record, int(sizeof(ALARM_OUT_CONFIG_INFO)));
    m_record = static_cast<ALARM_OUT_CONFIG_INFO *>(record);

    auto *grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(15);
    grid->setContentsMargins(40, 40, 40, 40);
    const char *rowNames[] = {"labelAlarmMode", "labelAuto", "labelManual", "labelClosed", "labelStatus"};
    const char *rowTexts[] = {QT_TR_NOOP("AlarmMode"), QT_TR_NOOP("Auto"), QT_TR_NOOP("Manual"), QT_TR_NOOP("Closed"),
                              QT_TR_NOOP("Status")};
    for (int row = 0; row < 5; ++row) {
        auto *label = new QLabel(tr(rowTexts[row]), this);
        label->setObjectName(QLatin1String(rowNames[row]));
        grid->addWidget(label, row, 0);
    }
    m_allLabel = new QLabel(tr("All"), this);
    m_allLabel->setObjectName(QStringLiteral("labelAll"));
    grid->addWidget(m_allLabel, 0, 1);
    for (int mode = 0; mode < ModeCount; ++mode) {
        m_all[mode] = new QRadioButton(this);
        m_all[mode]->setObjectName(QStringLiteral("radioButton0_%1").arg(mode + 1));
        m_all[mode]->setAutoExclusive(false); // each "All" button is checked on its own
        grid->addWidget(m_all[mode], mode + 1, 1);
    }
    for (int i = 0; i < kMaxShown; ++i) {
        m_labels[i] = new QLabel(QString::number(i + 1), this);
        m_labels[i]->setObjectName(i == 0 ? QStringLiteral("label") : QStringLiteral("label_%1").arg(i + 1));
        grid->addWidget(m_labels[i], 0, i + 2);
        auto *group = new QButtonGroup(this); // keeps exactly one mode of the output
        for (int mode = 0; mode < ModeCount; ++mode) {
            auto *b = new QRadioButton(this);
            b->setObjectName(QStringLiteral("radioButton%1_%2").arg(i + 1).arg(mode + 1));
            group->addButton(b);
            grid->addWidget(b, mode + 1, i + 2);
            m_mode[mode][i] = b;
        }
        m_status[i] = new QCheckBox(this);
        m_status[i]->setObjectName(QStringLiteral("checkBox%1").arg(i + 1));
        m_status[i]->setEnabled(false); // the device reports it; the operator cannot set it
        grid->addWidget(m_status[i], 4, i + 2);
    }
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 11);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 7);
    const ConfigPageButtons buttons = ConfigPageButtons::create(this, "CAlarmOutputConfig", "NormalControlButton");
    m_apply = buttons.apply, m_ok = buttons.ok, m_cancel = buttons.cancel;
    grid->addLayout(buttons.row(), 6, 0, 1, 12);

    using Slot = void (CAlarmOutputConfig::*)(bool);
    const Slot modeSlots[ModeCount] = {&CAlarmOutputConfig::onAutoBtnToggled, &CAlarmOutputConfig::onManualBtnToggled,
                                       &CAlarmOutputConfig::onCloseBtnToggled};
    const Slot allSlots[ModeCount] = {&CAlarmOutputConfig::onAutoAllToggled, &CAlarmOutputConfig::onManualAllToggled,
                                      &CAlarmOutputConfig::onCloseAllToggled};
    for (int mode = 0; mode < ModeCount; ++mode) {
        for (QRadioButton *b : m_mode[mode])
            connect(b, &QRadioButton::toggled, this, modeSlots[mode]);
        connect(m_all[mode], &QRadioButton::toggled, this, allSlots[mode]);
    }
    buttons.connectTo(this);
}

void CAlarmOutputConfig::setChildrenEnabled(bool enabled)
{
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != m_cancel)
            w->setEnabled(enabled);
    for (QCheckBox *b : m_status)
        b->setEnabled(false);
}

void CAlarmOutputConfig::onUpdateConfig(int command, long device, int channel, char *record, int valid)
{
    const CurrentConfigTarget &target = CurrentConfigTarget::instance();
    if (command != DeviceConfig_AlarmOut || device != target.device || channel != target.channel)
        return;
    qCDebug(lcLvConfig) << "update AlarmOutputConfig";
    setChildrenEnabled(valid != 0);
    const int shown = shownCount(*m_record);
    if (shown == 0) {
        m_valid = false; // nothing shown: nothing can be saved
        return;          // the page stays disabled under the overlay
    }
    m_valid = valid != 0;
    m_shown = shown;
    const bool all = target.alarmOutputs > 1;
    m_allLabel->setVisible(all);
    for (QRadioButton *b : m_all)
        b->setVisible(all);
    for (int i = 0; i < kMaxShown; ++i) {
        const bool on = i < shown;
        for (int mode = 0; mode < ModeCount; ++mode)
            m_mode[mode][i]->setVisible(on);
        m_status[i]->setVisible(on);
        m_labels[i]->setVisible(on);
    }
    for (int i = 0; i < shown; ++i) {
        const int mode = AlarmOutputs::modeButton(m_record->outputs[i].mode);
        if (mode >= 0)
            m_mode[mode][i]->setChecked(true);
        m_status[i]->setChecked(m_record->outputs[i].status != 0);
    }
    CConfigPageBase::onUpdateConfig(command, device, channel, record, valid);
}

void CAlarmOutputConfig::onAllToggled(int mode, bool checked)
{
    for (int i = 0; i < m_shown; ++i)
        m_mode[mode][i]->setChecked(checked); // the group never lets its chosen button go
    if (checked)
        for (int other = 0; other < ModeCount; ++other)
            if (other != mode)
                m_all[other]->setChecked(false);
}

void CAlarmOutputConfig::onModeToggled(int mode)
{
    int checked = 0;
    for (int i = 0; i < m_shown; ++i)
        checked += m_mode[mode][i]->isChecked() ? 1 : 0;
    m_all[mode]->setChecked(m_shown > 0 && checked == m_shown);
}

void CAlarmOutputConfig::onSaveConfig()
{
    if (!m_valid)
        return; // no delivered record on show: sending it would overwrite the device's outputs
    QList<int> modes;
    for (int i = 0; i < shownCount(*m_record); ++i)
        modes.append(m_mode[Manual][i]->isChecked() ? Manual : m_mode[Closed][i]->isChecked() ? Closed : Auto);
    write(*m_record, modes);
    CConfigPageBase::onSaveConfig();
}

void CAlarmOutputConfig::onOK()
{
    onSaveConfig();
    emit returnToMainPanel();
}

void CAlarmOutputConfig::onApply()
{
    onSaveConfig();
}
