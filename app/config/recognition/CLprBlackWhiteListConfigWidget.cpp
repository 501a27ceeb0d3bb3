/*
 * Builds the same set of controls for two plate lists and carries their state to and from the two
 * entries of m_record. The base page sets the pace: it calls showRecord after a successful read
 * and storeForm just before a write. Both directions pass through a ListModeForm, which
 * LprRecordRules translates from or into an entry. Clicks on the match boxes go through those
 * rules as well.
 */
#include "CLprBlackWhiteListConfigWidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace {
// The texts are only marked here; toast() translates them when shown, under the class name that
// the constructor passes as context. The two names must stay equal or the translation is not
// found.
const CLprConfigPage::Toasts kToasts{
    QT_TRANSLATE_NOOP("CLprBlackWhiteListConfigWidget", "Get Black White List Mode Config Success"),
    QT_TRANSLATE_NOOP("CLprBlackWhiteListConfigWidget", "Get Black White List Mode Config Failed"),
    QT_TRANSLATE_NOOP("CLprBlackWhiteListConfigWidget", "Set Black White List Mode Config Success"),
    nullptr}; // a failed save of the list mode shows nothing
} // namespace

// The base is constructed before m_record, so it may only keep the address and the length here,
// not read or write the record.
CLprBlackWhiteListConfigWidget::CLprBlackWhiteListConfigWidget(QWidget *parent)
    : CLprConfigPage(parent, "CLprBlackWhiteListConfigWidget", LPRBlackWhiteListMode, &m_record, int(sizeof m_record),
                     kToasts)
{
    resize(778, 441);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(10);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->addWidget(buildList(m_white, tr("White List"), "groupBox", QStringLiteral("White")), 0, 0, 1, 3);
    grid->addWidget(buildList(m_black, tr("Black List"), "groupBox_2", QStringLiteral("Black")), 1, 0, 1, 3);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 0);
    grid->addWidget(applyButton(tr("Apply")), 3, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 2);
}

// The lambdas below keep a reference to c, so it must be a member that lives as long as the page,
// never a local. The suffix keeps the object names of the two lists apart, as in
// radioButtonCloseWhite and radioButtonCloseBlack.
QGroupBox *CLprBlackWhiteListConfigWidget::buildList(ListControls &c, const QString &title, const char *groupName,
                                                     const QString &suffix)
{
    auto *box = new QGroupBox(title, this);
    box->setObjectName(QLatin1String(groupName));
    auto *grid = new QGridLayout(box);
    const auto named = [&](QWidget *w, const char *stem) {
        w->setObjectName(QLatin1String(stem) + suffix);
        return w;
    };
    grid->addWidget(named(new QLabel(tr("Work Mode"), box), "labelWorkMode"), 0, 0);
    c.work = new QButtonGroup(this);
    const char *works[3][2] = {{"radioButtonClose", QT_TR_NOOP("Close")},
                               {"radioButtonOfflineWork", QT_TR_NOOP("OffLine Work")},
                               {"radioButtonAlwaysWork", QT_TR_NOOP("Always Work")}};
    for (int mode = 0; mode < 3; ++mode) {
        auto *radio = new QRadioButton(tr(works[mode][1]), box);
        named(radio, works[mode][0]);
        // The id is the work mode itself, so checkedId() can go into the form without a table.
        c.work->addButton(radio, mode);
        grid->addWidget(radio, 0, 1 + mode);
    }
    auto *line = new QFrame(box);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 1, 0, 1, 5);
    const char *matches[4][2] = {{"checkBoxExact", QT_TR_NOOP("Exact")},
                                 {"checkBoxIgnoreChinese", QT_TR_NOOP("Iganre Chinese")},
                                 {"checkBoxSimilarChar", QT_TR_NOOP("Similar Char")},
                                 {"checkBoxPlainChar", QT_TR_NOOP("Plain Char")}};
    for (int option = 0; option < 4; ++option) {
        c.match[option] = new QCheckBox(tr(matches[option][1]), box);
        named(c.match[option], matches[option][0]);
        grid->addWidget(c.match[option], 2 + option, 0);
        // clicked comes only from the user, not from setChecked, so loading a record or correcting
        // the boxes does not run the rule again.
        connect(c.match[option], &QCheckBox::clicked, this, [this, &c, option] { onMatchClicked(c, option); });
    }
    c.match[3]->setMinimumWidth(150);
    grid->addWidget(named(new QLabel(tr("Misunderstanding length"), box), "labelMisunderstandingLength"), 5, 1);
    c.length = new QButtonGroup(this);
    for (int length = 1; length <= 3; ++length) {
        auto *radio = new QRadioButton(QString::number(length), box);
        radio->setObjectName(QStringLiteral("radioButtonMisunderstandingLength%1").arg(length) + suffix);
        // The plain box starts unchecked and stateChanged reports only changes, so the starting
        // state has to be set here.
        radio->setEnabled(false);
        c.length->addButton(radio, length);
        // Row 5 is also the row of the plain box (2 + 3); the lengths 1 to 3 take columns 2 to 4.
        grid->addWidget(radio, 5, 1 + length);
    }
    // stateChanged, unlike clicked, also follows setChecked, so the lengths are enabled or
    // disabled after a load and after a rule's correction too.
    connect(c.match[3], &QCheckBox::stateChanged, this, [&c](int state) {
        for (QAbstractButton *b : c.length->buttons())
            b->setEnabled(state != 0);
    });
    return box;
}

// Bit i stands for box i: exact 1, ignore Chinese 2, similar 4, plain 8. The clicked box is left
// out of the flags and its new state is passed separately: ticking similar while exact is on calls
// the rule with flags 1, option 2 and true.
void CLprBlackWhiteListConfigWidget::onMatchClicked(ListControls &c, int option)
{
    uint8_t flags = 0;
    for (int i = 0; i < 4; ++i)
        if (i != option && c.match[i]->isChecked())
            flags |= uint8_t(1u << i);
    flags = LprRecordRules::listMatchClick(flags, option, c.match[option]->isChecked());
    // The answer is written to all four boxes, the clicked one included, so the rule can also undo
    // the click itself.
    for (int i = 0; i < 4; ++i)
        c.match[i]->setChecked((flags >> i) & 1u);
}

LprRecordRules::ListModeForm CLprBlackWhiteListConfigWidget::formOf(const ListControls &c) const
{
    LprRecordRules::ListModeForm form;
    // checkedId() is -1 while no button of the group is checked, and the form then carries that -1
    // to the rules.
    form.workMode = c.work->checkedId();
    form.length = c.length->checkedId();
    for (int i = 0; i < 4; ++i)
        if (c.match[i]->isChecked())
            form.matchFlags |= uint8_t(1u << i);
    return form;
}

void CLprBlackWhiteListConfigWidget::showForm(ListControls &c, const LprRecordRules::ListModeForm &form)
{
    // button() returns null for an id outside the group, and the present choice then stays. A
    // length of 0, for example, leaves the length buttons alone.
    if (QAbstractButton *b = c.work->button(form.workMode))
        b->setChecked(true);
    for (int i = 0; i < 4; ++i)
        c.match[i]->setChecked((form.matchFlags >> i) & 1u);
    if (QAbstractButton *b = c.length->button(form.length))
        b->setChecked(true);
}

void CLprBlackWhiteListConfigWidget::showRecord()
{
    const std::pair<ListControls *, const LprListModeEntry *> lists[2] = {{&m_black, &m_record.entries[0]},
                                                                          {&m_white, &m_record.entries[1]}};
    // An entry of the other list's type leaves its controls as they were.
    for (int i = 0; i < 2; ++i) {
        const LprListModeEntry &entry = *lists[i].second;
        // Entry 0 is shown only with type 0 and entry 1 only with a type above 0, so a record of
        // zeros fills the black list and leaves the white one alone.
        if ((i == 0 && entry.listType != 0) || (i == 1 && entry.listType <= 0))
            continue;
        // The form starts from the widgets, so whatever listModeLoad does not set keeps the value
        // on screen.
        LprRecordRules::ListModeForm form = formOf(*lists[i].first);
        LprRecordRules::listModeLoad(form, entry);
        showForm(*lists[i].first, form);
    }
}

void CLprBlackWhiteListConfigWidget::storeForm()
{
    // The entry order and the types 0 and 1 must match what showRecord expects, or a saved list
    // would not be shown when read back.
    LprRecordRules::listModeStore(m_record.entries[0], 0, formOf(m_black));
    LprRecordRules::listModeStore(m_record.entries[1], 1, formOf(m_white));
}
