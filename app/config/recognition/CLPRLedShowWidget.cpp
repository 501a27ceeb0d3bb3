#include "CLPRLedShowWidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "config/recognition/LprRecordRules.h"

namespace {
const CLprConfigPage::Toasts kToasts{QT_TRANSLATE_NOOP("CLPRLedShowWidget", "Get Led Show Config Success"),
                                     QT_TRANSLATE_NOOP("CLPRLedShowWidget", "Get Led Show Config Failed"),
                                     QT_TRANSLATE_NOOP("CLPRLedShowWidget", "Set Led Show Config Success"),
                                     QT_TRANSLATE_NOOP("CLPRLedShowWidget", "Set Led Show Config Failed")};
} // namespace

CLPRLedShowWidget::CLPRLedShowWidget(QWidget *parent)
    : CLprConfigPage(parent, "CLPRLedShowWidget", LPRLedShowConfig, &m_record, int(sizeof m_record), kToasts)
{
    resize(623, 458);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(15);
    grid->setContentsMargins(10, 10, 10, 10);
    const auto label = [this, grid](const char *name, const QString &text, int row, int column) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        grid->addWidget(l, row, column);
        return l;
    };
    const auto edit = [this, grid](const char *name, int row) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMinimumSize(120, 20);
        grid->addWidget(e, row, 1);
        return e;
    };
    label("labelShowType", tr("Show Type"), 0, 0)->setMinimumWidth(100);
    m_showType = new QComboBox(this);
    m_showType->setObjectName(QStringLiteral("comboBoxShowType"));
    m_showType->addItem(tr("Free parking"), 0);
    m_showType->addItem(tr("Amount"), 1);
    m_showType->setCurrentIndex(-1);
    grid->addWidget(m_showType, 0, 1);
    label("labelLineNo", tr("Line No"), 1, 0);
    m_lineNo = new QComboBox(this);
    m_lineNo->setObjectName(QStringLiteral("comboBoxLineNo"));
    m_lineNo->addItem(QStringLiteral("1"), 1);
    m_lineNo->addItem(QStringLiteral("2"), 2);
    m_lineNo->setCurrentIndex(-1);
    grid->addWidget(m_lineNo, 1, 1);
    label("labelInterval", tr("Interval"), 2, 0);
    m_interval = edit("lineEditInterval", 2);
    label("labelSecond", tr("s"), 2, 2);
    grid->addItem(new QSpacerItem(310, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 3);
    m_dataCaption = label("labelData", tr("Data"), 3, 0);
    m_data = edit("lineEditData", 3);
    m_dataUnit = label("labelData2", tr("ge"), 3, 2);
    grid->addItem(new QSpacerItem(20, 292, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(applyButton(tr("Apply")));
    buttons->addStretch(1);
    grid->addLayout(buttons, 5, 0, 1, 4);
    connect(m_showType, &QComboBox::currentIndexChanged, this, &CLPRLedShowWidget::onShowTypeChanged);
}

void CLPRLedShowWidget::onShowTypeChanged(int index)
{
    QString caption, unit;
    if (LprRecordRules::ledShowCaptions("CLPRLedShowWidget", index, caption, unit)) {
        m_dataCaption->setText(caption);
        m_dataUnit->setText(unit);
    }
}

void CLPRLedShowWidget::showRecord()
{
    m_showType->setCurrentIndex(m_record.showType >= 0 && m_record.showType <= 1 ? m_record.showType : -1);
    m_lineNo->setCurrentIndex(m_record.lineNumber >= 1 && m_record.lineNumber <= 2 ? m_record.lineNumber - 1 : -1);
    m_interval->setText(QStringLiteral("%1").arg(m_record.interval));
    m_data->setText(QStringLiteral("%1").arg(m_record.data));
}

void CLPRLedShowWidget::storeForm()
{
    m_record = LprRecordRules::ledShow(m_showType->currentIndex(), m_lineNo->currentIndex(), m_interval->text(),
                                       m_data->text());
}
