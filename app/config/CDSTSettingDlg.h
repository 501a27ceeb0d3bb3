#pragma once
// "DST Setting": the daylight-saving rule of a device, a begin and an end point, both by date
// or both by weekday of a month (the begin point's mode), each with an hour and a minute.
// The system page hands it the record's two points, runs it, and on acceptance calls
// onSaveConfig() and takes the points back with getDSTRule.

#include "GeneralConfigRecord.h"
#include "widgets/CBoxDialog.h"

class QComboBox;
class QDateEdit;
class QRadioButton;
class QTimeEdit;
class QToolButton;

class CDSTSettingDlg : public CBoxDialog
{
    Q_OBJECT
public:
    explicit CDSTSettingDlg(QWidget *parent = nullptr);

    // Both pointers must be set; otherwise nothing happens.
    void setDSTRule(const DSTRulePoint *begin, const DSTRulePoint *end);
    void getDSTRule(DSTRulePoint *begin, DSTRulePoint *end) const;

    QRadioButton *weekButton() const { return m_week; }
    QRadioButton *dateButton() const { return m_date; }

public slots:
    void onSelectWeek(bool byWeek);
    // Takes the rule from the widgets and accepts the dialog.
    void onSaveConfig();

private:
    struct RowWidgets
    {
        QComboBox *month = nullptr;
        QComboBox *ordinal = nullptr;
        QComboBox *weekday = nullptr;
        QDateEdit *date = nullptr;
        QTimeEdit *time = nullptr;
    };
    class QHBoxLayout *buildRow(RowWidgets &row, const QString &caption, const char *labelName, const char *suffix);
    void showMode(bool byWeek);
    void showRow(RowWidgets &row, const DSTRulePoint &p, const QDate &fallback, bool withLists);
    void takeRow(const RowWidgets &row, DSTRulePoint &p, bool weekMode) const;

    DSTRulePoint m_begin = {};
    DSTRulePoint m_end = {};
    QRadioButton *m_week = nullptr;
    QRadioButton *m_date = nullptr;
    RowWidgets m_beginRow;
    RowWidgets m_endRow;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
