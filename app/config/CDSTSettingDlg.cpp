/*
 * Edits the begin and end of daylight saving time, each either as a weekday rule (month, ordinal,
 * weekday) or as a fixed date, with a time of day in both cases. setDSTRule loads two points into
 * m_begin and m_end and fills the controls, the radio buttons swap the visible controls, and
 * onSaveConfig writes the controls back into the points for getDSTRule to copy out. The conversion
 * between a point and a row of controls is left to DstRule. One mode applies to both rows.
 */
#include "CDSTSettingDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "DstRuleRows.h"

namespace {
// The texts are only marked for translation here; list() translates them when a dialog is built.
// The order matters, as positions in these tables become combo box indices.
const char *const kMonths[] = {
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "January"),   QT_TRANSLATE_NOOP("CDSTSettingDlg", "February"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "March"),     QT_TRANSLATE_NOOP("CDSTSettingDlg", "April"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "May"),       QT_TRANSLATE_NOOP("CDSTSettingDlg", "June"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "July"),      QT_TRANSLATE_NOOP("CDSTSettingDlg", "August"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "September"), QT_TRANSLATE_NOOP("CDSTSettingDlg", "October"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "November"),  QT_TRANSLATE_NOOP("CDSTSettingDlg", "December"),
};
const char *const kOrdinals[] = {
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "First"), QT_TRANSLATE_NOOP("CDSTSettingDlg", "Second"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "Third"), QT_TRANSLATE_NOOP("CDSTSettingDlg", "Fourth"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "Last"),
};
const char *const kWeekdays[] = {
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "Sunday"),   QT_TRANSLATE_NOOP("CDSTSettingDlg", "Monday"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "Tuesday"),  QT_TRANSLATE_NOOP("CDSTSettingDlg", "Wednesday"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "Thursday"), QT_TRANSLATE_NOOP("CDSTSettingDlg", "Friday"),
    QT_TRANSLATE_NOOP("CDSTSettingDlg", "Saturday"),
};

// N comes from the array itself, so the item count cannot drift from the table. The context passed
// to translate must be the one used in the markers, or the texts stay untranslated.
template <size_t N> QComboBox *list(QWidget *parent, const QString &name, const char *const (&items)[N], int firstData)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (size_t i = 0; i < N; ++i)
        combo->addItem(QCoreApplication::translate("CDSTSettingDlg", items[i]), int(i) + firstData);
    return combo;
}

QToolButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setFixedSize(80, 25);
    return b;
}
} // namespace

CDSTSettingDlg::CDSTSettingDlg(QWidget *parent)
    : CBoxDialog(parent)
{
    resize(521, 234);
    setWindowTitle(tr("DST Setting"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(10, 50, 10, 20);

    auto *modeRow = new QHBoxLayout;
    modeRow->addStretch();
    m_week = new QRadioButton(tr("Week"), this);
    m_week->setObjectName(QStringLiteral("radioButtonWeek"));
    m_week->setMinimumWidth(80);
    m_date = new QRadioButton(tr("Date"), this);
    m_date->setObjectName(QStringLiteral("radioButtonDate"));
    m_date->setMinimumWidth(80);
    modeRow->addWidget(m_week);
    modeRow->addWidget(m_date);
    modeRow->addStretch();
    layout->addLayout(modeRow);
    layout->addLayout(buildRow(m_beginRow, tr("Begin"), "label", "Begin"));
    layout->addLayout(buildRow(m_endRow, tr("End"), "label_2", "End"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = button(this, "toolButtonOK", tr("OK"));
    m_cancel = button(this, "toolButtonCancel", tr("Cancel"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    layout->addLayout(buttons);

    // The two radio buttons share a parent and so exclude each other. Choosing either one toggles
    // m_week, which is why a single connection covers both directions.
    connect(m_ok, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QToolButton::clicked, this, &QDialog::reject);
    connect(m_week, &QRadioButton::toggled, this, &CDSTSettingDlg::onSelectWeek);
    // Replaces the names given by button(); from here on both buttons have the same object name.
    m_ok->setObjectName(QStringLiteral("NormalControlButton"));
    m_cancel->setObjectName(QStringLiteral("NormalControlButton"));
    finishForm(QStringLiteral("CDSTSettingDlg"));
    // m_week has not been checked up to here, so checking m_date does not toggle it and
    // onSelectWeek does not run. The first visibility is therefore set directly.
    m_date->setChecked(true);
    showMode(false);
}

// Creates the controls of both modes side by side and stores them in row; showMode later picks
// which are seen. The suffix keeps the names of the two rows apart, as in comboBoxMonthBegin and
// comboBoxMonthEnd. The returned layout has no parent until the caller adds it.
QHBoxLayout *CDSTSettingDlg::buildRow(RowWidgets &row, const QString &caption, const char *labelName,
                                      const char *suffix)
{
    const QString s = QLatin1String(suffix);
    auto *line = new QHBoxLayout;
    line->setSpacing(6);
    line->addStretch();
    auto *label = new QLabel(caption, this);
    label->setObjectName(QLatin1String(labelName));
    label->setFixedWidth(70);
    line->addWidget(label);
    // Item data starts at 1 for months and ordinals, but the rest of the dialog uses the index:
    // March has index 2 and data 3. Mixing the two would shift a rule by one month.
    row.month = list(this, QStringLiteral("comboBoxMonth") + s, kMonths, 1);
    row.ordinal = list(this, QStringLiteral("comboBoxIndex") + s, kOrdinals, 1);
    row.weekday = list(this, QStringLiteral("comboBoxWeek") + s, kWeekdays, 0);
    row.date = new QDateEdit(this);
    row.date->setObjectName(QStringLiteral("dateEdit") + s);
    row.time = new QTimeEdit(this);
    row.time->setObjectName(QStringLiteral("timeEdit") + s);
    row.time->setDisplayFormat(QStringLiteral("hh:mm"));
    for (QWidget *w :
         {static_cast<QWidget *>(row.month), static_cast<QWidget *>(row.ordinal), static_cast<QWidget *>(row.weekday),
          static_cast<QWidget *>(row.date), static_cast<QWidget *>(row.time)})
        line->addWidget(w);
    line->addStretch();
    return line;
}

// The time field is left out because both modes need it.
void CDSTSettingDlg::showMode(bool byWeek)
{
    for (const RowWidgets *row : {&m_beginRow, &m_endRow}) {
        row->month->setVisible(byWeek);
        row->ordinal->setVisible(byWeek);
        row->weekday->setVisible(byWeek);
        row->date->setVisible(!byWeek);
    }
}

// With withLists false the month and ordinal keep the operator's choice, and only the weekday and
// date are set from the point. The time is never touched here.
void CDSTSettingDlg::showRow(RowWidgets &row, const DSTRulePoint &p, const QDate &fallback, bool withLists)
{
    const DstRule::Row r = DstRule::rowFromPoint(p, fallback);
    if (withLists) {
        row.month->setCurrentIndex(r.month);
        row.ordinal->setCurrentIndex(r.ordinal);
    }
    row.weekday->setCurrentIndex(r.weekday);
    row.date->setDate(r.date);
}

// Does nothing if either point is missing, so the dialog never holds half a rule. The points are
// copied, and the caller's need not outlive the call.
void CDSTSettingDlg::setDSTRule(const DSTRulePoint *begin, const DSTRulePoint *end)
{
    if (!begin || !end)
        return;
    m_begin = *begin;
    m_end = *end;
    // The begin point alone decides the mode for both rows.
    const bool byWeek = DstRule::byWeek(m_begin);
    {
        // The mode and the rows are set here in one step, not through the toggle.
        const QSignalBlocker block(m_week);
        (byWeek ? m_week : m_date)->setChecked(true);
    }
    // Needed because m_week's signal was blocked above, so onSelectWeek did not do it.
    showMode(byWeek);
    showRow(m_beginRow, m_begin, DstRule::beginFallback(), true);
    showRow(m_endRow, m_end, DstRule::endFallback(), true);
    // showRow leaves the time out, so it is set here. Only the time of the converted row is used,
    // hence the empty fallback date.
    m_beginRow.time->setTime(DstRule::rowFromPoint(m_begin, {}).time);
    m_endRow.time->setTime(DstRule::rowFromPoint(m_end, {}).time);
}

// Runs for both directions of the switch. The points come from m_begin and m_end, so a weekday or
// date edited but not yet stored is lost, while month, ordinal and time remain.
void CDSTSettingDlg::onSelectWeek(bool byWeek)
{
    showMode(byWeek);
    // Switching resets the rows to the points the dialog was given.
    showRow(m_beginRow, m_begin, DstRule::beginFallback(), false);
    showRow(m_endRow, m_end, DstRule::endFallback(), false);
}

// Collects every control, including the hidden ones; weekMode tells writeRow which mode applies.
// The lists are read by index, matching what showRow sets.
void CDSTSettingDlg::takeRow(const RowWidgets &row, DSTRulePoint &p, bool weekMode) const
{
    DstRule::Row r;
    r.month = row.month->currentIndex();
    r.ordinal = row.ordinal->currentIndex();
    r.weekday = row.weekday->currentIndex();
    r.date = row.date->date();
    r.time = row.time->time();
    DstRule::writeRow(p, r, weekMode);
}

// Both points are written before accept, so they are complete by the time the dialog closes. The
// mode is read once, which keeps the two points in the same mode.
void CDSTSettingDlg::onSaveConfig()
{
    const bool weekMode = m_week->isChecked();
    takeRow(m_beginRow, m_begin, weekMode);
    takeRow(m_endRow, m_end, weekMode);
    accept();
}

// Hands out the stored points, not the present state of the controls. If either pointer is null,
// neither point is written.
void CDSTSettingDlg::getDSTRule(DSTRulePoint *begin, DSTRulePoint *end) const
{
    if (!begin || !end)
        return;
    *begin = m_begin;
    *end = m_end;
}
