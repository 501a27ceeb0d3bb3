/*
 * Edits one day of a private copy of the week. loadDay spreads the day's periods over the time
 * edits and check boxes, and saveDay gathers them back and copies the day to the other ticked
 * days. The copy changes only in saveDay, which OK runs before it accepts, so a cancelled dialog
 * leaves the week as it was passed in. The rest paints a title band and handles dragging, as the
 * window has no frame of its own.
 */
#include "playback/CThessorPeriodWidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "playback/ThessorWeekRules.h"
#include "widgets/WindowShape.h"

using namespace ThessorWeekRules;

CThessorPeriodWidget::CThessorPeriodWidget(const ThessorTimeInfo &week, int day, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_mover(this)
    , m_day(day)
    , m_week(week)
{
    setWindowTitle(tr("Record Plan Time"));
    resize(552, 497);
    auto *main = new QVBoxLayout(this);
    // The top margin of 45 keeps the controls clear of the title band, which paintEvent draws down
    // to y 37.
    main->setContentsMargins(20, 45, 20, 15);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Normal"), this), 0, 4);
    grid->addWidget(new QLabel(tr("Motion"), this), 0, 5);
    grid->addWidget(new QLabel(tr("Alarm"), this), 0, 6);
    for (int i = 0; i < kPeriods; ++i) {
        grid->addWidget(new QLabel(tr("Period%1").arg(i + 1), this), i + 1, 0);
        auto *start = new QTimeEdit(this), *end = new QTimeEdit(this);
        start->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        end->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        startEdits.append(start);
        endEdits.append(end);
        grid->addWidget(start, i + 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("--"), this), i + 1, 2);
        grid->addWidget(end, i + 1, 3);
        // The order of the lists must match the headings in columns 4 to 6: c = 1 fills
        // motionBoxes under "Motion".
        QList<QCheckBox *> *lists[] = {&normalBoxes, &motionBoxes, &alarmBoxes};
        for (int c = 0; c < 3; ++c) {
            auto *box = new QCheckBox(this);
            lists[c]->append(box);
            grid->addWidget(box, i + 1, 4 + c);
        }
    }
    main->addLayout(grid);

    auto *weekGroup = new QGroupBox(tr("Week Day"), this);
    auto *weekGrid = new QGridLayout(weekGroup);
    const char *names[] = {QT_TR_NOOP("Sunday"),   QT_TR_NOOP("Monday"), QT_TR_NOOP("Tuesday"), QT_TR_NOOP("Wednesday"),
                           QT_TR_NOOP("Thursday"), QT_TR_NOOP("Friday"), QT_TR_NOOP("Saturday")};
    for (int d = 0; d < kDays; ++d) {
        auto *box = new QCheckBox(tr(names[d]), weekGroup);
        dayBoxes.append(box);
        // Four days to a row: Saturday, d = 6, lands in row 1, column 2, which leaves column 3 of
        // that row free for the "All Week" box.
        weekGrid->addWidget(box, d / 4, d % 4);
    }
    allWeekBox = new QCheckBox(tr("All Week"), weekGroup);
    weekGrid->addWidget(allWeekBox, 1, 3);
    main->addWidget(weekGroup);
    if (m_day >= 0 && m_day < kDays) {
        // The edited day is ticked and locked, since it is the source of the copy and cannot be
        // left out.
        dayBoxes[m_day]->setChecked(true);
        dayBoxes[m_day]->setEnabled(false);
    }

    auto *buttons = new QHBoxLayout;
    auto *ok = new QToolButton(this), *cancel = new QToolButton(this);
    ok->setText(tr("OK"));
    cancel->setText(tr("Cancel"));
    ok->setObjectName(QStringLiteral("CommonToolButton"));
    cancel->setObjectName(QStringLiteral("CommonToolButton"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    main->addLayout(buttons);
    connect(ok, &QToolButton::clicked, this, &CThessorPeriodWidget::onBtnOK);
    connect(cancel, &QToolButton::clicked, this, &CThessorPeriodWidget::onBtnCancel);
    connect(allWeekBox, &QCheckBox::stateChanged, this, &CThessorPeriodWidget::onSelectAllWeek);
    loadDay();
}

void CThessorPeriodWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each show fills the fields from m_week again, so entries that saveDay has not taken over are
    // dropped.
    loadDay();
}

void CThessorPeriodWidget::loadDay()
{
    // A day outside the week leaves the fields untouched here, and saveDay then changes nothing
    // either.
    if (m_day < 0 || m_day >= kDays)
        return;
    for (int i = 0; i < kPeriods; ++i) {
        const PeriodForm form = periodForm(m_week.Days[m_day].Periods[i]);
        startEdits[i]->setTime(form.begin);
        endEdits[i]->setTime(form.end);
        normalBoxes[i]->setChecked(form.normal);
        motionBoxes[i]->setChecked(form.motion);
        alarmBoxes[i]->setChecked(form.alarm);
    }
}

// Writes the fields into m_week first and copies afterwards, because copyDay takes the edited day
// out of m_week as its source.
void CThessorPeriodWidget::saveDay()
{
    if (m_day < 0 || m_day >= kDays)
        return;
    for (int i = 0; i < kPeriods; ++i) {
        const PeriodForm form{startEdits[i]->time(), endEdits[i]->time(), normalBoxes[i]->isChecked(),
                              motionBoxes[i]->isChecked(), alarmBoxes[i]->isChecked()};
        m_week.Days[m_day].Periods[i] = periodFromForm(form);
    }
    unsigned mask = 0;
    for (int d = 0; d < kDays; ++d) {
        // Bit d stands for day d, with Sunday as bit 0. With Monday edited and Sunday and
        // Wednesday ticked, the mask is 1 + 8 = 9; Monday's own box is ticked too but is left out
        // as the source.
        if (d != m_day && dayBoxes[d]->isChecked())
            mask |= 1u << d;
    }
    copyDay(m_week, m_day, mask);
}

void CThessorPeriodWidget::onBtnOK()
{
    // Must come before accept(), as the caller reads the week with timeInfo() once the dialog has
    // closed.
    saveDay();
    accept();
}

void CThessorPeriodWidget::onBtnCancel()
{
    reject();
}

void CThessorPeriodWidget::onSelectAllWeek(int state)
{
    // Clearing "All Week" unticks the other days as well, also those ticked by hand. The edited
    // day is skipped so that its locked tick stays.
    for (int d = 0; d < kDays; ++d) {
        if (d != m_day)
            dayBoxes[d]->setChecked(state > 0);
    }
}

void CThessorPeriodWidget::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    // The gradient runs to y 65 while the band ends at 35, so the band shows only about the upper
    // half of the colour change.
    QLinearGradient gradient(0, 0, 0, 65);
    gradient.setColorAt(0, QColor(233, 233, 233));
    gradient.setColorAt(1, QColor(158, 158, 158));
    const QRect title(1, 1, width() - 2, 35);
    painter.fillRect(title, gradient);
    painter.setOpacity(0.6);
    painter.fillRect(QRect(1, 35, width() - 2, 3), Qt::gray);
    painter.setOpacity(1);
    QFont font = painter.font();
    font.setPointSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(title, Qt::AlignCenter, windowTitle());
}

void CThessorPeriodWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The mask has to follow the window's size, so it is applied again on each resize.
    WindowShape::applyRoundedMask(this, 15);
}

void CThessorPeriodWidget::mousePressEvent(QMouseEvent *event)
{
    // A press on a child, a label included, does not start a drag. Moves and releases are passed
    // to the mover wherever they happen.
    if (!childAt(event->position().toPoint()))
        m_mover.press(event);
    QDialog::mousePressEvent(event);
}

void CThessorPeriodWidget::mouseMoveEvent(QMouseEvent *event)
{
    m_mover.move(event);
    QDialog::mouseMoveEvent(event);
}

void CThessorPeriodWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_mover.release(event);
    QDialog::mouseReleaseEvent(event);
}
