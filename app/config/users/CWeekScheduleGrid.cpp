#include "CWeekScheduleGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStringList>
#include <QTimeEdit>

namespace {
const char *const kDays[] = {
    QT_TRANSLATE_NOOP("CWeekScheduleGrid", "Sunday"),   QT_TRANSLATE_NOOP("CWeekScheduleGrid", "Monday"),
    QT_TRANSLATE_NOOP("CWeekScheduleGrid", "Tuesday"),  QT_TRANSLATE_NOOP("CWeekScheduleGrid", "Wednesday"),
    QT_TRANSLATE_NOOP("CWeekScheduleGrid", "Thursday"), QT_TRANSLATE_NOOP("CWeekScheduleGrid", "Friday"),
    QT_TRANSLATE_NOOP("CWeekScheduleGrid", "Saturday"), QT_TRANSLATE_NOOP("CWeekScheduleGrid", "All days"),
};

// The day texts, translated once for every page.
const QStringList &dayTexts(const char *context)
{
    static QStringList texts;
    if (texts.isEmpty())
        for (const char *day : kDays)
            texts << QCoreApplication::translate(context, day);
    return texts;
}

QLabel *label(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}
} // namespace

CWeekScheduleGrid::CWeekScheduleGrid(QWidget *parent, const char *context)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("weekScheduleGrid"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(20);
    m_weekLabel = label(this, QStringLiteral("labelWeek"), QCoreApplication::translate(context, "Week"));
    grid->addWidget(m_weekLabel, 0, 0);
    m_week = new QComboBox(this);
    m_week->setObjectName(QStringLiteral("comboBoxWeek"));
    m_week->setMinimumWidth(120);
    const QStringList &days = dayTexts(context);
    for (int i = 0; i < days.size(); ++i)
        m_week->addItem(days.at(i), i);
    grid->addWidget(m_week, 0, 1, 1, 2);
    const char *heads[] = {"General", "Detect", "Alarm"};
    for (int t = 0; t < 3; ++t) {
        m_heads[t] = label(this, QStringLiteral("label%1").arg(QLatin1String(heads[t])),
                           QCoreApplication::translate(context, heads[t]));
        grid->addWidget(m_heads[t], 1, 3 + t);
    }
    for (int s = 0; s < WeekSchedule::kSections; ++s) {
        const int n = s + 1;
        m_labels[s] = label(this, QStringLiteral("labelTimeSection%1").arg(n),
                            QCoreApplication::translate(context, "TimeSection%1").arg(n));
        grid->addWidget(m_labels[s], 2 + s, 0);
        for (QTimeEdit **edit : {&m_begin[s], &m_end[s]}) {
            *edit = new QTimeEdit(this);
            (*edit)->setDisplayFormat(QStringLiteral("HH:mm"));
            (*edit)->setMinimumWidth(100);
        }
        m_begin[s]->setObjectName(QStringLiteral("timeEditBeginTime%1").arg(n));
        m_end[s]->setObjectName(QStringLiteral("timeEditEndTime%1").arg(n));
        grid->addWidget(m_begin[s], 2 + s, 1);
        grid->addWidget(m_end[s], 2 + s, 2);
        for (int t = 0; t < 3; ++t) {
            m_types[s][t] = new QCheckBox(this);
            m_types[s][t]->setObjectName(QStringLiteral("checkBox%1%2").arg(QLatin1String(heads[t])).arg(n));
            grid->addWidget(m_types[s][t], 2 + s, 3 + t, Qt::AlignCenter);
        }
    }
    grid->setColumnStretch(6, 1);
    // Rows 5 and 6 take part in every fill, store, check and save, unseen.
    for (int s = 4; s < WeekSchedule::kSections; ++s)
        for (QWidget *w : std::initializer_list<QWidget *>{m_labels[s], m_begin[s], m_end[s], m_types[s][0],
                                                           m_types[s][1], m_types[s][2]})
            w->hide();
    connect(m_week, qOverload<int>(&QComboBox::currentIndexChanged), this, &CWeekScheduleGrid::onWeekChanged);
}

void CWeekScheduleGrid::bind(AlarmWeekPeriod *week, ScheduleMasks *masks)
{
    m_record = week;
    m_masks = masks;
}

void CWeekScheduleGrid::fill(int today)
{
    if (!m_record)
        return;
    // The shown entry moves with the chooser, so a change made here stores nothing.
    const QSignalBlocker block(m_week);
    m_shown = today;
    m_week->setCurrentIndex(today);
    if (WeekSchedule::allDaysEqual(*m_record, *m_masks)) {
        m_shown = WeekSchedule::kAllDays;
        m_week->setCurrentIndex(WeekSchedule::kAllDays);
    }
    showDay(today);
}

void CWeekScheduleGrid::showDay(int day)
{
    showRows(WeekSchedule::showDay(*m_record, *m_masks, day));
}

void CWeekScheduleGrid::onWeekChanged(int index)
{
    if (!m_record || index < 0)
        return;
    if (index != m_shown) {
        const WeekSchedule::Rows shown = rows();
        if (m_shown == WeekSchedule::kAllDays)
            for (int day = 0; day < 7; ++day)
                WeekSchedule::storeDay(*m_record, *m_masks, day, shown);
        else
            WeekSchedule::storeDay(*m_record, *m_masks, m_shown, shown);
    }
    showDay(index == WeekSchedule::kAllDays ? 0 : index);
    m_shown = index;
}

void CWeekScheduleGrid::save()
{
    if (m_record)
        WeekSchedule::save(*m_record, *m_masks, m_week->currentIndex(), rows());
}

bool CWeekScheduleGrid::inOrder(bool autoMode) const
{
    return WeekSchedule::sectionsInOrder(rows(), autoMode);
}

WeekSchedule::Rows CWeekScheduleGrid::rows() const
{
    WeekSchedule::Rows rows;
    for (int s = 0; s < WeekSchedule::kSections; ++s) {
        WeekSchedule::Row &row = rows[size_t(s)];
        row.beginHour = m_begin[s]->time().hour();
        row.beginMinute = m_begin[s]->time().minute();
        row.endHour = m_end[s]->time().hour();
        row.endMinute = m_end[s]->time().minute();
        row.general = m_types[s][General]->isChecked();
        row.detect = m_types[s][Detect]->isChecked();
        row.alarm = m_types[s][Alarm]->isChecked();
    }
    return rows;
}

void CWeekScheduleGrid::showRows(const WeekSchedule::Rows &rows)
{
    for (int s = 0; s < WeekSchedule::kSections; ++s) {
        const WeekSchedule::Row &row = rows[size_t(s)];
        m_begin[s]->setTime(QTime(row.beginHour, row.beginMinute));
        m_end[s]->setTime(QTime(row.endHour, row.endMinute));
        m_types[s][General]->setChecked(row.general);
        m_types[s][Detect]->setChecked(row.detect);
        m_types[s][Alarm]->setChecked(row.alarm);
    }
}

void CWeekScheduleGrid::setSectionsEnabled(bool enabled)
{
    for (int s = 0; s < WeekSchedule::kSections; ++s)
        for (QWidget *w : std::initializer_list<QWidget *>{m_labels[s], m_begin[s], m_end[s], m_types[s][0],
                                                           m_types[s][1], m_types[s][2]})
            w->setEnabled(enabled);
}

void CWeekScheduleGrid::setScheduleEnabled(bool enabled)
{
    setSectionsEnabled(enabled);
    for (QWidget *w : std::initializer_list<QWidget *>{m_week, m_weekLabel, m_heads[0], m_heads[1], m_heads[2]})
        w->setEnabled(enabled);
}

void CWeekScheduleGrid::setAlarmColumnVisible(bool visible)
{
    m_heads[Alarm]->setVisible(visible);
    for (int s = 0; s < 4; ++s)
        m_types[s][Alarm]->setVisible(visible);
}

namespace {
// The grid is looked up in the context of its page.
[[maybe_unused]] const char *const kLookedUpTexts[] = {
    QT_TRANSLATE_NOOP("CRecordConfig", "Auto"),     QT_TRANSLATE_NOOP("CRecordConfig", "Close"),
    QT_TRANSLATE_NOOP("CRecordConfig", "Manual"),   QT_TRANSLATE_NOOP("CRecordConfig", "Mode"),
    QT_TRANSLATE_NOOP("CRecordConfig", "Week"),     QT_TRANSLATE_NOOP("CSnapConfig", "Auto"),
    QT_TRANSLATE_NOOP("CSnapConfig", "Close"),      QT_TRANSLATE_NOOP("CSnapConfig", "Manual"),
    QT_TRANSLATE_NOOP("CSnapConfig", "Mode"),       QT_TRANSLATE_NOOP("CSnapConfig", "Week"),
    QT_TRANSLATE_NOOP("CRecordConfig", "Alarm"),    QT_TRANSLATE_NOOP("CRecordConfig", "All days"),
    QT_TRANSLATE_NOOP("CRecordConfig", "Detect"),   QT_TRANSLATE_NOOP("CRecordConfig", "Friday"),
    QT_TRANSLATE_NOOP("CRecordConfig", "General"),  QT_TRANSLATE_NOOP("CRecordConfig", "Monday"),
    QT_TRANSLATE_NOOP("CRecordConfig", "Saturday"), QT_TRANSLATE_NOOP("CRecordConfig", "Sunday"),
    QT_TRANSLATE_NOOP("CRecordConfig", "Thursday"), QT_TRANSLATE_NOOP("CRecordConfig", "TimeSection%1"),
    QT_TRANSLATE_NOOP("CRecordConfig", "Tuesday"),  QT_TRANSLATE_NOOP("CRecordConfig", "Wednesday"),
    QT_TRANSLATE_NOOP("CSnapConfig", "Alarm"),      QT_TRANSLATE_NOOP("CSnapConfig", "All days"),
    QT_TRANSLATE_NOOP("CSnapConfig", "Detect"),     QT_TRANSLATE_NOOP("CSnapConfig", "Friday"),
    QT_TRANSLATE_NOOP("CSnapConfig", "General"),    QT_TRANSLATE_NOOP("CSnapConfig", "Monday"),
    QT_TRANSLATE_NOOP("CSnapConfig", "Saturday"),   QT_TRANSLATE_NOOP("CSnapConfig", "Sunday"),
    QT_TRANSLATE_NOOP("CSnapConfig", "Thursday"),   QT_TRANSLATE_NOOP("CSnapConfig", "TimeSection%1"),
    QT_TRANSLATE_NOOP("CSnapConfig", "Tuesday"),    QT_TRANSLATE_NOOP("CSnapConfig", "Wednesday"),
};
} // namespace
