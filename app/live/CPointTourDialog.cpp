/*
 * Lets the operator edit one stop of a cruise and emits the matching command through
 * cruiseControl. The fields are the only store: setCruise writes the cruise number into its field,
 * and each command reads the values back from the text. Add, Remove and Clear leave the dialog
 * open, so several presets can be handled in a row; the close button ends it.
 */
#include "CPointTourDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

CPointTourDialog::CPointTourDialog(QWidget *parent)
    : CBoxDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setObjectName(QStringLiteral("BoxDialog_CPointTourDialog"));
    resize(263, 176);
    setWindowTitle(tr("CPointTourDialog"));

    auto *outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(10);
    // The top margin of 40 keeps the form below the title area, where the close button sits.
    outer->setContentsMargins(20, 40, 20, 20);
    auto *form = new QGridLayout;
    form->setObjectName(QStringLiteral("gridLayout"));
    form->setSpacing(10);
    outer->addLayout(form, 0, 0);

    auto label = [this, form](const char *name, const QString &text, int row) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        form->addWidget(l, row, 0);
    };
    label("label", tr("Cruise:"), 0);
    m_cruise = new QLineEdit(QStringLiteral("1"), this);
    m_cruise->setObjectName(QStringLiteral("m_leCruise"));
    // The operator can't edit the cruise number; it starts as 1 and changes through setCruise.
    m_cruise->setEnabled(false);
    form->addWidget(m_cruise, 0, 1, 1, 2);

    label("label_2", tr("Preset:"), 1);
    m_preset = new QComboBox(this);
    m_preset->setObjectName(QStringLiteral("m_cmbPreset"));
    // Item 0 reads 1, so position and preset number differ by one. preset() takes the text and not
    // the index.
    for (int i = 1; i <= 255; ++i)
        m_preset->addItem(QString::number(i));
    m_preset->setCurrentIndex(0);
    form->addWidget(m_preset, 1, 1, 1, 2);

    label("label_3", tr("Stay Time"), 2);
    m_stay = new QLineEdit(QStringLiteral("5"), this);
    m_stay->setObjectName(QStringLiteral("m_leStayTime"));
    // One or two digits, the first not 0: 1 to 99 seconds.
    m_stay->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9][0-9]")), m_stay));
    form->addWidget(m_stay, 2, 1, 1, 2);

    auto button = [this, form](const char *name, const QString &text, int column) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        form->addWidget(b, 3, column);
        return b;
    };
    m_add = button("m_btnAdd", tr("Add"), 0);
    m_remove = button("m_btnRemove", tr("Remove"), 1);
    m_clear = button("m_btnClear", tr("Clear"), 2);
    // The style sheet styles the three by this name.
    for (QToolButton *b : {m_add, m_remove, m_clear})
        b->setObjectName(QStringLiteral("CommonToolButton"));

    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("SysClose"));
    m_close->setFixedSize(20, 20);
    m_close->setIcon(QIcon(CSkin::picture(QStringLiteral("/buttons/sys_cls.png"))));
    m_close->setToolTip(tr("Close"));
    // The button is in no layout and is placed by hand. At a width of 263 it starts at 238 and,
    // being 20 wide, leaves 5 pixels to the right edge; raise() keeps it above the other widgets.
    m_close->move(width() - 25, (titleHeight() - 20) / 2);
    m_close->raise();

    connect(m_add, &QToolButton::clicked, this, &CPointTourDialog::onAddPreset);
    connect(m_remove, &QToolButton::clicked, this, &CPointTourDialog::onRemovePreset);
    connect(m_clear, &QToolButton::clicked, this, &CPointTourDialog::onClearPreset);
    connect(m_close, &QToolButton::clicked, this, &CPointTourDialog::onBtnClose);
}

// Nothing else moves the close button when the width changes, so its position is worked out again
// with the constructor's formula.
void CPointTourDialog::resizeEvent(QResizeEvent *event)
{
    CBoxDialog::resizeEvent(event);
    // The skin's fonts may make the form wider than the dialog's own size.
    if (m_close)
        m_close->move(width() - 25, (titleHeight() - 20) / 2);
}

void CPointTourDialog::setCruise(int cruise)
{
    m_cruise->setText(QString::number(cruise));
}

int CPointTourDialog::cruise() const
{
    return m_cruise->text().toInt();
}
int CPointTourDialog::preset() const
{
    return m_preset->currentText().toInt();
}
int CPointTourDialog::stayTime() const
{
    return m_stay->text().toInt();
} // empty reads as 0

// The device answers none of these commands, so the toast says the command was handed on.
void CPointTourDialog::onAddPreset()
{
    // The stay time is read once, so the value checked is the value sent. A time that is too short
    // stops here with a toast and no command.
    const int stay = stayTime();
    if (stay < MinStayTime) {
        FancyMessageBox::showToast(tr("Stay time must be more than 5 seconds"));
        return;
    }
    emit cruiseControl(19, cruise(), preset(), stay);
    FancyMessageBox::showToast(tr("Add preset succeed"));
}

// The stay time is sent along but not checked against the minimum, unlike in onAddPreset.
void CPointTourDialog::onRemovePreset()
{
    emit cruiseControl(20, cruise(), preset(), stayTime());
    FancyMessageBox::showToast(tr("Delete preset succeed"));
}

void CPointTourDialog::onClearPreset()
{
    // Clearing concerns the whole cruise, so preset and stay time are sent as 0 whatever the
    // fields show.
    emit cruiseControl(21, cruise(), 0, 0);
    FancyMessageBox::showToast(tr("Clear preset succeed"));
}

void CPointTourDialog::onBtnClose()
{
    // Ends the dialog with the rejected result; commands already emitted are not taken back.
    reject();
}
