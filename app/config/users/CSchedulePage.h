#pragma once
// The common part of the record and snapshot schedule pages: the mode buttons (Auto, Manual,
// Close), the week editor and Apply, OK and Cancel. A page adds its own fields above them in
// fieldsLayout(), binds the editor to its record and fills and saves its own fields.

#include "pagekit/CConfigPageBase.h"

class CWeekScheduleGrid;
class QLabel;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

class CSchedulePage : public CConfigPageBase
{
    Q_OBJECT
public:
    CSchedulePage(QWidget *parent, const char *context);

    CWeekScheduleGrid *grid() const { return m_grid; }
    QRadioButton *autoButton() const { return m_auto; }
    QRadioButton *manualButton() const { return m_manual; }
    QRadioButton *closeButton() const { return m_close; }
    QToolButton *applyButton() const { return m_apply; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }

signals:
    void returnToMainPanel();

public slots:
    void onModeChanged();
    void onOK();
    void onApply();

protected:
    QVBoxLayout *fieldsLayout() const { return m_fields; }
    // The record's mode word; the mode buttons write it at once.
    void bindMode(int32_t *mode) { m_mode = mode; }
    void setChildrenEnabled(bool enabled);
    // The schedule part of a fill: the day shown and the mode buttons.
    void fillSchedule();
    // The page's own checks before a save (the time check follows them); false stops the save.
    virtual bool checkFields() { return true; }
    virtual QString timeCheckMessage() const = 0;

private:
    bool save();

    int32_t *m_mode = nullptr;
    QVBoxLayout *m_fields = nullptr;
    QLabel *m_modeLabel = nullptr;
    QRadioButton *m_auto = nullptr;
    QRadioButton *m_manual = nullptr;
    QRadioButton *m_close = nullptr;
    CWeekScheduleGrid *m_grid = nullptr;
    QToolButton *m_apply = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
