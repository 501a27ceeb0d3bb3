#include "CLPREntryExitSetWidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "config/recognition/LprRecordRules.h"

namespace {
const CLprConfigPage::Toasts kToasts{QT_TRANSLATE_NOOP("CLPREntryExitSetWidget", "Get Entry Exit Set Config Success"),
                                     QT_TRANSLATE_NOOP("CLPREntryExitSetWidget", "Get Entry Exit Set Config Failed"),
                                     QT_TRANSLATE_NOOP("CLPREntryExitSetWidget", "Set Entry Exit Set Config Success"),
                                     QT_TRANSLATE_NOOP("CLPREntryExitSetWidget", "Set Entry Exit Set Config Failed")};
} // namespace

CLPREntryExitSetWidget::CLPREntryExitSetWidget(QWidget *parent)
    : CLprConfigPage(parent, "CLPREntryExitSetWidget", LPREntryExitSetConfig, &m_record, int(sizeof m_record), kToasts)
{
    resize(684, 392);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(15);
    grid->setContentsMargins(20, 20, 20, 20);
    auto *modeLabel = new QLabel(tr("Camera Mode"), this);
    modeLabel->setObjectName(QStringLiteral("labelCameraMode"));
    grid->addWidget(modeLabel, 0, 0, 2, 1);
    m_mode = new QComboBox(this);
    m_mode->setObjectName(QStringLiteral("comboBoxCameraMode"));
    m_mode->setMinimumWidth(120);
    m_mode->addItem(tr("Entry"), 0);
    m_mode->addItem(tr("Exit"), 1);
    grid->addWidget(m_mode, 0, 1, 2, 1);
    grid->addItem(new QSpacerItem(412, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2, 2, 1);
    auto *nameLabel = new QLabel(tr("Camera Name"), this);
    nameLabel->setObjectName(QStringLiteral("labelCameraName"));
    grid->addWidget(nameLabel, 2, 0);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("lineEditCameraName"));
    m_name->setMinimumWidth(120);
    grid->addWidget(m_name, 2, 1);
    grid->addItem(new QSpacerItem(20, 237, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(applyButton(tr("Apply")));
    row->addStretch(1);
    grid->addLayout(row, 4, 0, 1, 3);
}

void CLPREntryExitSetWidget::showRecord()
{
    m_mode->setCurrentIndex(m_record.cameraMode >= 0 && m_record.cameraMode <= 1 ? m_record.cameraMode : -1);
    m_name->setText(LprRecordRules::entryExitName(m_record));
}

void CLPREntryExitSetWidget::storeForm()
{
    m_record = LprRecordRules::entryExit(m_mode->currentIndex(), m_name->text());
}
