/*
 * Provides the shared frame of the schedule pages: a layout for the derived page's fields, the
 * three mode buttons, the week grid and the bottom buttons. The derived page binds a mode value,
 * which fillSchedule shows and onModeChanged updates. OK and Apply both go through save(), which
 * runs the page's checks before onSaveConfig.
 */
#include "CSchedulePage.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "CWeekScheduleGrid.h"
#include "config/alarm/AlarmPeriodRules.h"
#include "pagekit/ConfigPageButtons.h"
#include "pagekit/FormParts.h"
#include "widgets/FancyMessageBox.h"

CSchedulePage::CSchedulePage(QWidget *parent, const char *context)
    : CConfigPageBase(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 20, 30, 20);
    layout->setSpacing(14);
    m_fields = new QVBoxLayout;
    m_fields->setSpacing(10);
    layout->addLayout(m_fields);

    auto *modeRow = new QHBoxLayout;
    m_modeLabel = new QLabel(QCoreApplication::translate(context, "Mode"), this);
    m_modeLabel->setObjectName(QStringLiteral("labelMode"));
    m_modeLabel->setMinimumWidth(100);
    modeRow->addWidget(m_modeLabel);
    auto *group = new QButtonGroup(this);
    const struct
    {
        // Points to the member that receives the button, so one loop can create all three.
        QRadioButton **button;
        const char *name;
        const char *text;
    } modes[] = {
        {&m_auto, "radioButtonAuto", "Auto"},
        {&m_manual, "radioButtonManual", "Manual"},
        {&m_close, "radioButtonClosed", "Close"},
    };
    for (const auto &m : modes) {
        *m.button = new QRadioButton(QCoreApplication::translate(context, m.text), this);
        (*m.button)->setObjectName(QLatin1String(m.name));
        (*m.button)->setMinimumWidth(90);
        group->addButton(*m.button);
        modeRow->addWidget(*m.button);
        // clicked, unlike toggled, isn't emitted by setChecked, so fillSchedule can tick a button
        // without writing the mode back.
        connect(*m.button, &QRadioButton::clicked, this, &CSchedulePage::onModeChanged);
    }
    modeRow->addStretch();
    layout->addLayout(modeRow);

    m_grid = new CWeekScheduleGrid(this, context);
    layout->addWidget(m_grid);
    layout->addStretch();

    const ConfigPageButtons buttons = ConfigPageButtons::create(this, context, "NormalControlButton");
    m_apply = buttons.apply;
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    m_apply->setProperty("formName", QStringLiteral("toolButtonApply"));
    m_ok->setProperty("formName", QStringLiteral("toolButtonOK"));
    m_cancel->setProperty("formName", QStringLiteral("toolButtonCancel"));
    layout->addLayout(buttons.row());
    buttons.connectTo(this);
}

void CSchedulePage::setChildrenEnabled(bool enabled)
{
    enableChildWidgets(enabled, m_cancel);
}

void CSchedulePage::fillSchedule()
{
    // Qt counts the days from Monday as 1 to Sunday as 7; weekDay converts that before the grid is
    // filled for today.
    m_grid->fill(AlarmPeriods::weekDay(QDate::currentDate().dayOfWeek()));
    const int32_t mode = m_mode ? *m_mode : -1;
    // Another value ticks no button; one ticked by an earlier fill stays ticked.
    if (mode == ScheduleAuto)
        m_auto->setChecked(true);
    else if (mode == ScheduleManual)
        m_manual->setChecked(true);
    else if (mode == ScheduleClose)
        m_close->setChecked(true);
    // A mode outside the known range leaves the sections enabled or disabled as they were.
    if (mode >= ScheduleClose && mode <= ScheduleAuto)
        m_grid->setSectionsEnabled(mode == ScheduleAuto);
}

void CSchedulePage::onModeChanged()
{
    const QObject *s = sender();
    const int32_t mode = s == m_auto ? ScheduleAuto : s == m_manual ? ScheduleManual : ScheduleClose;
    // Any other sender would have come out as ScheduleClose above, so it is turned away before the
    // mode is used.
    if (s != m_auto && s != m_manual && s != m_close)
        return;
    m_grid->setScheduleEnabled(mode == ScheduleAuto);
    // Writes straight into the bound value, so saving needn't read the buttons.
    if (m_mode)
        *m_mode = mode;
}

bool CSchedulePage::save()
{
    if (!checkFields())
        return false;
    // The page's own fields are checked first, so just one message appears per attempt. The grid
    // is told whether automatic mode is ticked.
    if (!m_grid->inOrder(m_auto->isChecked())) {
        FancyMessageBox::showToast(timeCheckMessage());
        return false;
    }
    onSaveConfig();
    return true;
}

void CSchedulePage::onOK()
{
    // A refused save keeps the page open with the user's entries.
    if (save())
        emit returnToMainPanel();
}

void CSchedulePage::onApply()
{
    save();
}
