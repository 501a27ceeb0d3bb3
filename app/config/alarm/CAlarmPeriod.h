#pragma once
// The weekly schedule dialog of the alarm pages: a week day chooser ("All days" edits every day
// at once), the day's time sections (four shown of six) and a chart of the whole week. It edits
// a copy of the week; OK hands it over with getAlarmPeriod(), Cancel restores the loaded copy.

#include <QList>

#include "AlarmLinkageBlock.h"
#include "AlarmPeriodRules.h"
#include "widgets/CBoxDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

class CAlarmPeriod : public CBoxDialog
{
    Q_OBJECT
public:
    explicit CAlarmPeriod(QWidget *parent = nullptr);

    // Loads a week (zeros for null) as the edited and the saved copy and shows today.
    void setTimePreiod(const AlarmWeekPeriod *period, bool flag);
    const AlarmWeekPeriod &weekPeriod() const { return m_week; }

    QComboBox *weekBox() const { return m_weekBox; }
    QCheckBox *sectionBox(int section) const { return m_boxes[section]; }
    // Section s's field f (0 begin hour, 1 begin minute, 2 end hour, 3 end minute).
    QLineEdit *timeField(int section, int field) const { return m_edits[4 * section + field]; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }

signals:
    void getAlarmPeriod();

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onTimeChanged(const QString &text);
    void onWeekChanged(int index);
    void onTimeStateChanged(int state);

protected:
    void loadOnShow() override;
    void paintEvent(QPaintEvent *event) override;

private:
    AlarmPeriods::Texts texts() const;
    AlarmPeriods::Enables enables() const;
    void showDay(int day);

    AlarmWeekPeriod m_week{};
    AlarmWeekPeriod m_saved{};
    bool m_flag = false;
    bool m_loading = false;
    int m_shownDay = 0;
    QComboBox *m_weekBox = nullptr;
    QCheckBox *m_boxes[AlarmPeriods::kSections] = {};
    QLineEdit *m_edits[AlarmPeriods::kSections * 4] = {};
    QWidget *m_timeLine = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
    QRect m_chart; // the week chart, laid out on every show
};
