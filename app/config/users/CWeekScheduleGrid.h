#pragma once
// The week editor of the record and snapshot schedule pages: a week chooser ("All days" edits
// every day at once) and six time sections with their General, Detect and Alarm boxes, of which
// the first four are shown. It edits the week and masks of its page's record in place: a change
// of day stores the rows into the day shown before, a save stores them as WeekSchedule::save
// says.

#include <QWidget>

#include "WeekScheduleRules.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTimeEdit;

class CWeekScheduleGrid : public QWidget
{
    Q_OBJECT
public:
    enum Type { General, Detect, Alarm };

    // Texts in the translation context of the page.
    CWeekScheduleGrid(QWidget *parent, const char *context);

    // The record's week and masks; both must live as long as the grid.
    void bind(AlarmWeekPeriod *week, ScheduleMasks *masks);
    // After a read: today (Sunday 0 ... Saturday 6), or every day when all seven are equal.
    void fill(int today);
    void save();
    bool inOrder(bool autoMode) const;
    void setSectionsEnabled(bool enabled);
    // The week chooser and the labels of the grid with the rows (the mode buttons switch them).
    void setScheduleEnabled(bool enabled);
    void setAlarmColumnVisible(bool visible);

    int shownEntry() const { return m_shown; }
    QComboBox *weekBox() const { return m_week; }
    QTimeEdit *beginEdit(int section) const { return m_begin[section]; }
    QTimeEdit *endEdit(int section) const { return m_end[section]; }
    QCheckBox *typeBox(int section, Type type) const { return m_types[section][type]; }

public slots:
    void onWeekChanged(int index);

private:
    WeekSchedule::Rows rows() const;
    void showRows(const WeekSchedule::Rows &rows);
    void showDay(int day);

    AlarmWeekPeriod *m_record = nullptr;
    ScheduleMasks *m_masks = nullptr;
    int m_shown = 0;
    QLabel *m_weekLabel = nullptr;
    QComboBox *m_week = nullptr;
    QLabel *m_heads[3] = {};
    QLabel *m_labels[WeekSchedule::kSections] = {};
    QTimeEdit *m_begin[WeekSchedule::kSections] = {};
    QTimeEdit *m_end[WeekSchedule::kSections] = {};
    QCheckBox *m_types[WeekSchedule::kSections][3] = {};
};
