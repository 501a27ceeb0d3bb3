#include "CLPRAutoConrolGateWidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QToolButton>

namespace {
const CLprConfigPage::Toasts kToasts{
    QT_TRANSLATE_NOOP("CLPRAutoConrolGateWidget", "Get Auto Control Gate Config Success"),
    QT_TRANSLATE_NOOP("CLPRAutoConrolGateWidget", "Get Auto Control Gate Config Failed"),
    QT_TRANSLATE_NOOP("CLPRAutoConrolGateWidget", "Set Auto Control Gate Config Success"),
    QT_TRANSLATE_NOOP("CLPRAutoConrolGateWidget", "Set Auto Control Gate Config Failed")};
} // namespace

CLPRAutoConrolGateWidget::CLPRAutoConrolGateWidget(QWidget *parent)
    : CLprConfigPage(parent, "CLPRAutoConrolGateWidget", LPRAutoControlGateConfig, &m_record, int(sizeof m_record),
                     kToasts)
{
    resize(694, 427);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(15);
    grid->setContentsMargins(20, 20, 20, 20);
    m_entry = new QCheckBox(tr("Entry Enable"), this);
    m_entry->setObjectName(QStringLiteral("checkBoxEntryEnable"));
    grid->addWidget(m_entry, 0, 0, 1, 3);
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 1, 0, 1, 3);
    m_exit = new QCheckBox(tr("Exit Enable"), this);
    m_exit->setObjectName(QStringLiteral("checkBoxExitEnable"));
    grid->addWidget(m_exit, 2, 0, 1, 3);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 0);
    grid->addWidget(applyButton(tr("Apply")), 4, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 2);
}

void CLPRAutoConrolGateWidget::showRecord()
{
    m_entry->setChecked(m_record.entryEnable != 0);
    m_exit->setChecked(m_record.exitEnable != 0);
}

void CLPRAutoConrolGateWidget::storeForm()
{
    m_record.entryEnable = m_entry->isChecked() ? 1 : 0;
    m_record.exitEnable = m_exit->isChecked() ? 1 : 0;
}
