/*
 * Edits a copy of a weekly alarm schedule through one set of time fields that shows a single day,
 * or Sunday's times when all days are edited together. setTimePreiod() loads the week; from then
 * on each user change of a field or box is stored in m_week at once and the chart is repainted
 * from it. The order of begin and end times is checked only on a change of day and on OK.
 * m_loading keeps the slots quiet while code, not the user, writes the fields.
 */
#include "CAlarmPeriod.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QToolButton>
#include <cstring>

#include "widgets/FancyMessageBox.h"

using namespace AlarmPeriods;

namespace {
// Indexed by day with Sunday as 0, the order of the chooser entries, the label rows and the chart
// rows. The strings stay untranslated here because they also form object names such as
// labelSunday.
const char *const kDays[7] = {
    QT_TRANSLATE_NOOP("CAlarmPeriod", "Sunday"),   QT_TRANSLATE_NOOP("CAlarmPeriod", "Monday"),
    QT_TRANSLATE_NOOP("CAlarmPeriod", "Tuesday"),  QT_TRANSLATE_NOOP("CAlarmPeriod", "Wednesday"),
    QT_TRANSLATE_NOOP("CAlarmPeriod", "Thursday"), QT_TRANSLATE_NOOP("CAlarmPeriod", "Friday"),
    QT_TRANSLATE_NOOP("CAlarmPeriod", "Saturday")};
// Where each section's box and row of fields stand (the rows of the form, two sections a row).
const QPoint kSectionPlace[kSections] = {{40, 120}, {360, 120}, {40, 160}, {360, 160}, {40, 200}, {360, 200}};
} // namespace

CAlarmPeriod::CAlarmPeriod(QWidget *parent)
    : CBoxDialog(parent)
{
    setWindowTitle(tr("CAlarmPeriod"));
    resize(785, 615);
    auto *week = new QLabel(tr("Week"), this);
    week->setObjectName(QStringLiteral("labelWeek"));
    week->setGeometry(40, 80, 61, 21);
    m_weekBox = new QComboBox(this);
    m_weekBox->setObjectName(QStringLiteral("comboBoxWeek"));
    m_weekBox->setGeometry(120, 80, 161, 22);
    m_weekBox->setStyleSheet(QStringLiteral("QComboBox::drop-list{height:30}"));
    for (int d = 0; d < 7; ++d)
        m_weekBox->addItem(tr(kDays[d]), d);
    m_weekBox->addItem(tr("All days"), kAllDays);

    // Both patterns also match an empty field, a leading minus and any two digits, so 99 passes as
    // an hour; user edits then go through correct() in onTimeChanged().
    auto *hours = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^-?(24|[0-9]?\\d?)$")), this);
    auto *minutes = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^-?(60|[0-9]?\\d?)$")), this);
    for (int s = 0; s < kSections; ++s) {
        m_boxes[s] = new QCheckBox(this);
        m_boxes[s]->setObjectName(QStringLiteral("checkBoxTime%1").arg(s + 1));
        m_boxes[s]->setGeometry(kSectionPlace[s].x(), kSectionPlace[s].y(), 71, 16);
        auto *row = new QWidget(this);
        row->setGeometry(kSectionPlace[s].x() + 80, kSectionPlace[s].y(), 218, 22);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        const char *names[4] = {"lineEditBeginHour%1", "lineEditBeginMinter%1", "lineEditEndHour%1",
                                "lineEditEndMinter%1"};
        const char *separators[3] = {":", "--", ":"};
        for (int f = 0; f < 4; ++f) {
            auto *edit = new QLineEdit(row);
            edit->setObjectName(QString::fromLatin1(names[f]).arg(s + 1));
            edit->setMaxLength(2);
            edit->setValidator(f % 2 == 0 ? hours : minutes);
            layout->addWidget(edit);
            m_edits[4 * s + f] = edit;
            if (f < 3) {
                auto *separator = new QLabel(QLatin1String(separators[f]), row);
                separator->setObjectName(QStringLiteral("TimeSeparator"));
                layout->addWidget(separator);
            }
        }
        if (s >= kVisibleSections) { // the fifth and sixth sections are kept, not shown
            m_boxes[s]->hide();
            row->hide();
        }
    }
    // The day names' column is as wide as the longest name in the shown language; the chart
    // starts after it.
    QList<QLabel *> days;
    int dayWidth = 71;
    for (int d = 0; d < 7; ++d) {
        auto *label = new QLabel(tr(kDays[d]), this);
        label->setObjectName(QStringLiteral("label") + QLatin1String(kDays[d]));
        label->ensurePolished();
        dayWidth = qMax(dayWidth, label->sizeHint().width());
        days << label;
    }
    for (int d = 0; d < 7; ++d)
        days[d]->setGeometry(40, 250 + 30 * d, dayWidth, 21);
    m_timeLine = new QWidget(this);
    m_timeLine->setObjectName(QStringLiteral("widgetTimeLine"));
    // A name column of 71 puts the chart at 120, since 40 + 71 + 9 = 120; a column of 100 moves it
    // to 149.
    m_timeLine->setGeometry(qMax(120, 40 + dayWidth + 9), 250, 541, 201);
    m_ok = new QToolButton(this);
    m_ok->setText(tr("OK"));
    m_ok->setGeometry(270, 480, 81, 31);
    m_cancel = new QToolButton(this);
    m_cancel->setText(tr("Cancel"));
    m_cancel->setGeometry(410, 480, 81, 31);

    connect(m_ok, &QToolButton::clicked, this, &CAlarmPeriod::onbtnOK);
    connect(m_cancel, &QToolButton::clicked, this, &CAlarmPeriod::onbtnCancel);
    // Connected after the chooser is filled: its first entry makes index 0 current, which would
    // otherwise run onWeekChanged() before the fields exist.
    connect(m_weekBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CAlarmPeriod::onWeekChanged);
    for (QLineEdit *e : m_edits)
        connect(e, &QLineEdit::textChanged, this, &CAlarmPeriod::onTimeChanged);
    for (QCheckBox *b : m_boxes)
        connect(b, &QCheckBox::stateChanged, this, &CAlarmPeriod::onTimeStateChanged);
    m_ok->setObjectName(QStringLiteral("NormalControlButton"));
    m_cancel->setObjectName(QStringLiteral("NormalControlButton"));
    finishForm(QStringLiteral("PeriodSettingDlg"));
}

void CAlarmPeriod::setTimePreiod(const AlarmWeekPeriod *period, bool flag)
{
    if (period)
        std::memcpy(&m_week, period, sizeof m_week);
    else
        std::memset(&m_week, 0, sizeof m_week);
    m_saved = m_week;
    m_flag = flag;
    const int today = weekDay(QDate::currentDate().dayOfWeek());
    {
        // Without the blocker onWeekChanged() would run its order check on the fields of the
        // previous week and could refuse the new day.
        const QSignalBlocker blocker(m_weekBox);
        m_weekBox->setCurrentIndex(today);
    }
    showDay(today); // a load always shows the loaded week, whatever the fields held
}

Texts CAlarmPeriod::texts() const
{
    Texts t;
    for (int i = 0; i < int(t.size()); ++i)
        t[i] = m_edits[i]->text();
    return t;
}

Enables CAlarmPeriod::enables() const
{
    Enables e;
    for (int s = 0; s < kSections; ++s)
        e[s] = m_boxes[s]->isChecked();
    return e;
}

// setText() and setChecked() fire the change slots, which would store half-filled fields into
// m_week; m_loading holds them back until the whole day is shown. kAllDays shows day 0, Sunday,
// but m_shownDay keeps kAllDays so that later edits are stored under it.
void CAlarmPeriod::showDay(int day)
{
    m_loading = true;
    Texts t;
    Enables e;
    AlarmPeriods::show(m_week, day == kAllDays ? 0 : day, t, e);
    for (int i = 0; i < int(t.size()); ++i)
        m_edits[i]->setText(t[i]);
    for (int s = 0; s < kSections; ++s)
        m_boxes[s]->setChecked(e[s]);
    m_shownDay = day;
    m_loading = false;
    update();
}

// The chooser index serves as the day number, so each entry must stay at the position equal to its
// day. The day being left needs no store, as its edits are already in m_week.
void CAlarmPeriod::onWeekChanged(int index)
{
    if (index < 0 || m_loading)
        return;
    if (!inOrder(texts(), enables())) {
        // The shown day keeps its fields until its sections are in order.
        const QSignalBlocker blocker(m_weekBox);
        m_weekBox->setCurrentIndex(m_shownDay);
        FancyMessageBox::showToast(tr("begin time bigger than the end time"));
        return;
    }
    showDay(index);
}

void CAlarmPeriod::onTimeChanged(const QString &)
{
    if (m_loading)
        return;
    Texts t = texts();
    correct(t);
    m_loading = true; // the corrections write the fields again
    // Only fields that differ are written, because setText() moves the cursor to the end and would
    // disturb typing in a field that needs no correction.
    for (int i = 0; i < int(t.size()); ++i)
        if (m_edits[i]->text() != t[i])
            m_edits[i]->setText(t[i]);
    m_loading = false;
    // Stored without an order check, as times can be out of order halfway through typing; the
    // check waits for a day change or OK.
    store(m_week, m_shownDay, t, enables());
    update();
}

void CAlarmPeriod::onTimeStateChanged(int)
{
    if (m_loading)
        return;
    storeEnables(m_week, m_shownDay, enables());
    update();
}

void CAlarmPeriod::onbtnOK()
{
    if (!inOrder(texts(), enables())) {
        FancyMessageBox::showToast(tr("begin time bigger than the end time"));
        return;
    }
    // The signal carries no data and receivers read weekPeriod(), so the copy to the other days
    // has to be done before it is emitted.
    if (m_shownDay == kAllDays)
        copySundayToAll(m_week);
    accept();
    emit getAlarmPeriod();
}

void CAlarmPeriod::onbtnCancel()
{
    m_week = m_saved;
    reject();
}

// Until this has run m_chart is empty and paintEvent() draws no chart. The rectangle is in the
// dialog's coordinates, the ones its painter uses.
void CAlarmPeriod::loadOnShow()
{
    m_chart = m_timeLine->geometry();
}

void CAlarmPeriod::paintEvent(QPaintEvent *event)
{
    CBoxDialog::paintEvent(event);
    if (m_chart.isEmpty())
        return;
    QPainter p(this);
    const int left = m_chart.x(), top = m_chart.y(), width = m_chart.width();
    const int right = left + width, bottom = top + m_chart.height();
    const int rowStep = (bottom - top) / 7, columnStep = (right - left) / 12;
    // The last edge is pinned to the bottom, so the seventh row takes up what the division drops:
    // with top 250 and height 201 the step is 28, and the last row runs from 418 to 451, 33 high.
    auto rowY = [&](int d) { return d == 7 ? bottom : top + d * rowStep; };
    p.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), Qt::white);
    for (int d = 0; d < 7; ++d)
        for (const AlarmPeriodSection &s : m_week.sections[d]) {
            int x1 = 0, x2 = 0;
            // A QRect made from two points includes both, so a bar starts one pixel below its
            // upper line and ends one above the lower; a row less than two pixels high gets no
            // bar.
            if (barSpan(s, left, width, x1, x2) && rowY(d + 1) - 1 >= rowY(d) + 1)
                p.fillRect(QRect(QPoint(x1, rowY(d) + 1), QPoint(x2, rowY(d + 1) - 1)), QColor(0, 128, 0));
        }
    p.setPen(Qt::black);
    for (int d = 0; d <= 7; ++d)
        p.drawLine(left, rowY(d), right, rowY(d));
    p.drawLine(left, top, left, bottom);
    p.drawLine(right, top, right, bottom);
    for (int d = 0; d < 7; ++d)
        for (int c = 1; c <= 11; ++c)
            p.drawLine(left + c * columnStep, rowY(d), left + c * columnStep, rowY(d) + 7);
}
