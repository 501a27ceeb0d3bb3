#pragma once
// The period editor: a frameless dialog that edits the six periods of one day of a channel's
// week and can copy the day to other days. It works on its own copy of the week; the caller
// takes it back with timeInfo() after an accepted run.

#include <QDialog>
#include <QList>

#include "widgets/CWindowMover.h"
#include "zabrel_api_recording.h"

class QCheckBox;
class QTimeEdit;

class CThessorPeriodWidget : public QDialog
{
    Q_OBJECT

public:
    CThessorPeriodWidget(const ThessorTimeInfo &week, int day, QWidget *parent = nullptr);

    void timeInfo(ThessorTimeInfo *out) const { *out = m_week; }
    void loadDay();
    void saveDay();

    QList<QTimeEdit *> startEdits, endEdits;
    QList<QCheckBox *> normalBoxes, motionBoxes, alarmBoxes, dayBoxes;
    QCheckBox *allWeekBox = nullptr;

public slots:
    void onBtnOK();
    void onBtnCancel();
    void onSelectAllWeek(int state);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The frameless editor's corners are rounded (radius 15) at every size.
    void resizeEvent(QResizeEvent *event) override;
    // A drag on a free spot (the title band) moves the frameless editor.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    CWindowMover m_mover;
    const int m_day;
    ThessorTimeInfo m_week;
};
