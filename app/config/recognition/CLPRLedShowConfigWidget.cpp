#include "CLPRLedShowConfigWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "config/recognition/CLprLedScreenLabel.h"

namespace {
const CLprConfigPage::Toasts kToasts{QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Get Led Set Config Success"),
                                     QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Get Led Set Config Failed"),
                                     QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Set Led Set Config Success"),
                                     QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Set Led Set Config Failed")};
const char *const kCaptions[8] = {QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Time"),
                                  QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Veh Left"),
                                  QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Plate Code"),
                                  QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Welcome"),
                                  QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Veh Pay"),
                                  QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Veh Time"),
                                  QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Veh Period"),
                                  QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Custom")};

// As wide as the widget's text, 25 pixels high: the longer texts of some languages fill the row
// beside the preview, so no box takes more room than its text needs.
void fitText(QWidget *w)
{
    w->setFixedHeight(25);
    w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}
} // namespace

CLPRLedShowConfigWidget::CLPRLedShowConfigWidget(QWidget *parent)
    : CLprConfigPage(parent, "CLPRLedShowConfigWidget", LPRLedSetConfig, &m_record, int(sizeof m_record), kToasts)
{
    resize(744, 490);
    setMaximumSize(720, 480);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(10);
    grid->setContentsMargins(20, 20, 20, 20);
    auto *audioLabel = new QLabel(tr("Audio Enable"), this);
    audioLabel->setObjectName(QStringLiteral("labelAudioEnable"));
    audioLabel->setMinimumWidth(120);
    grid->addWidget(audioLabel, 0, 0);
    m_audio = new QCheckBox(this);
    m_audio->setObjectName(QStringLiteral("checkBoxAudio"));
    grid->addWidget(m_audio, 0, 2);
    auto *showLabel = new QLabel(tr("Led Show"), this);
    showLabel->setObjectName(QStringLiteral("label"));
    showLabel->setMinimumWidth(120);
    grid->addWidget(showLabel, 1, 0);
    m_in = new QRadioButton(tr("In"), this);
    m_in->setObjectName(QStringLiteral("radioButtonIn"));
    m_in->setMinimumWidth(75);
    grid->addWidget(m_in, 1, 2);
    m_out = new QRadioButton(tr("Out"), this);
    m_out->setObjectName(QStringLiteral("radioButtonOut"));
    m_out->setMinimumWidth(75);
    grid->addWidget(m_out, 1, 3);
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 2, 0, 1, 5);

    auto *outer = new QGroupBox(tr("Led Show"), this);
    outer->setObjectName(QStringLiteral("groupBox_3"));
    outer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *states = new QGridLayout(outer);
    states->setSpacing(10);
    for (int state = 0; state < 2; ++state) {
        auto *box = new QGroupBox(state == 0 ? tr("Idle") : tr("Busy"), outer);
        box->setObjectName(state == 0 ? QStringLiteral("groupBoxIdle") : QStringLiteral("groupBoxBusy"));
        auto *rows = new QGridLayout(box);
        rows->setSpacing(10);
        for (int line = 0; line < 2; ++line) {
            const int group = state * 2 + line;
            auto *row = new QHBoxLayout;
            auto *caption = new QLabel(line == 0 ? tr("First Line") : tr("Second Line"), box);
            fitText(caption);
            row->addWidget(caption);
            for (int type = 0; type < 8; ++type) {
                auto *check = new QCheckBox(QCoreApplication::translate("CLPRLedShowConfigWidget", kCaptions[type]),
                                            box);
                check->setObjectName(QStringLiteral("checkBoxLed%1").arg(group * 8 + type));
                fitText(check);
                m_checks[group][type] = check;
                row->addWidget(check);
                connect(check, &QCheckBox::clicked, this, [this, group, type] { onCheckClicked(group * 8 + type); });
            }
            m_custom[group] = new QLineEdit(box);
            m_custom[group]->setObjectName(QStringLiteral("lineEditCustom%1").arg(group));
            m_custom[group]->setFixedSize(90, 25);
            row->addWidget(m_custom[group]);
            row->addStretch(1);
            rows->addLayout(row, line, 0);
        }
        m_previews[state] = new CLprLedScreenLabel(box);
        m_previews[state]->setObjectName(state == 0 ? QStringLiteral("labelIdleScreen")
                                                    : QStringLiteral("labelBusyScreen"));
        m_previews[state]->setFixedSize(150, 80);
        rows->addWidget(m_previews[state], 0, 1, 2, 1);
        states->addWidget(box, state, 0);
    }
    grid->addWidget(outer, 3, 0, 1, 5);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(applyButton(tr("Apply")));
    buttons->addStretch(1);
    grid->addLayout(buttons, 4, 0, 1, 5);

    connect(m_in, &QRadioButton::clicked, this, [this] { setRole(LprRecordRules::EntryRole); });
    connect(m_out, &QRadioButton::clicked, this, [this] { setRole(LprRecordRules::ExitRole); });
    m_in->setChecked(true);
    applyContentMask();
}

LprRecordRules::LedContentForm CLPRLedShowConfigWidget::form() const
{
    LprRecordRules::LedContentForm f;
    for (int g = 0; g < 4; ++g) {
        f.custom[g] = m_custom[g]->text();
        for (int t = 0; t < 8; ++t)
            f.checked[g][t] = m_checks[g][t]->isChecked();
    }
    return f;
}

void CLPRLedShowConfigWidget::showForm(const LprRecordRules::LedContentForm &f)
{
    for (int g = 0; g < 4; ++g) {
        m_custom[g]->setText(f.custom[g]);
        for (int t = 0; t < 8; ++t)
            m_checks[g][t]->setChecked(f.checked[g][t]);
    }
}

void CLPRLedShowConfigWidget::onCheckClicked(int id)
{
    LprRecordRules::LedContentForm f = form();
    LprRecordRules::ledClick(f, id, m_checks[id / 8][id % 8]->isChecked());
    showForm(f);
}

void CLPRLedShowConfigWidget::applyContentMask()
{
    for (int g = 0; g < 4; ++g) {
        for (int t = 0; t < 8; ++t)
            m_checks[g][t]->setVisible(LprRecordRules::ledOffered(m_role, g / 2, t));
        m_custom[g]->setVisible(LprRecordRules::ledOffered(m_role, g / 2, LprLedContentType::Custom));
    }
}

// The role is the page's own: switching shows the record's items of the other role and drops
// the items of this role that were not applied. Audio belongs to the whole record, not to a
// role: an unapplied change of it stays.
void CLPRLedShowConfigWidget::setRole(int role)
{
    (role == LprRecordRules::EntryRole ? m_in : m_out)->setChecked(true);
    if (role == m_role)
        return;
    m_role = role;
    applyContentMask();
    showRoleItems();
}

void CLPRLedShowConfigWidget::showRecord()
{
    m_audio->setChecked(m_record.audio != 0);
    showRoleItems();
}

void CLPRLedShowConfigWidget::showRoleItems()
{
    const LprRecordRules::LedContentForm f = LprRecordRules::ledRead(m_record, m_role);
    showForm(f);
    const QDateTime now = QDateTime::currentDateTime();
    m_shown[0] = LprRecordRules::ledPreview(f, LprRecordRules::Idle, now);
    m_shown[1] = LprRecordRules::ledPreview(f, LprRecordRules::Busy, now);
    refreshPreview();
}

void CLPRLedShowConfigWidget::storeForm()
{
    m_record.audio = m_audio->isChecked() ? 1 : 0;
    LprRecordRules::ledWrite(m_record, m_role, form());
}

void CLPRLedShowConfigWidget::saved(bool ok)
{
    if (!ok)
        return;
    const LprRecordRules::LedContentForm f = LprRecordRules::ledRead(m_record, m_role);
    const QDateTime now = QDateTime::currentDateTime();
    m_shown[0] = LprRecordRules::ledPreview(f, LprRecordRules::Idle, now);
    m_shown[1] = LprRecordRules::ledPreview(f, LprRecordRules::Busy, now);
    refreshPreview();
}

void CLPRLedShowConfigWidget::refreshPreview()
{
    for (int state = 0; state < 2; ++state) {
        m_previews[state]->stopScroll();
        m_previews[state]->setLines(m_shown[state].first, m_shown[state].second);
        if (isVisible())
            m_previews[state]->startScroll();
    }
}

void CLPRLedShowConfigWidget::hideEvent(QHideEvent *event)
{
    CLprConfigPage::hideEvent(event);
    for (CLprLedScreenLabel *screen : m_previews)
        screen->stopScroll();
}
