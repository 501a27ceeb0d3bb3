#include "CAlarmIOConfig.h"

#include <QFrame>
#include <QGridLayout>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>

#include "CAlarmInputConfig.h"
#include "CAlarmOutputConfig.h"
#include "pagekit/CSaveButtonGate.h"
#include "pagekit/ConfigPageButtons.h"

CAlarmIOConfig::CAlarmIOConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CAlarmIOConfig"));
    auto *grid = new QGridLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tabs->setStyleSheet(QStringLiteral("QTabWidget{background:transparent;}"));
    grid->addWidget(m_tabs, 0, 0, 1, 4);
    auto *filler = new QFrame(this);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(filler, 1, 0);
    const ConfigPageButtons buttons = ConfigPageButtons::create(this, "CAlarmIOConfig", "NormalControlButton");
    m_apply = buttons.apply, m_ok = buttons.ok, m_cancel = buttons.cancel;
    int column = 1;
    for (QToolButton *b : {m_apply, m_ok, m_cancel}) {
        b->setFixedSize(80, 35);
        grid->addWidget(b, 1, column++);
    }
    connect(m_apply, &QToolButton::clicked, this, &CAlarmIOConfig::onApply);
    connect(m_ok, &QToolButton::clicked, this, &CAlarmIOConfig::onOk);
    connect(m_cancel, &QToolButton::clicked, this, &CAlarmIOConfig::returnToMainPanel);
    new CSaveButtonGate(m_tabs, {m_apply, m_ok});
}

void CAlarmIOConfig::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    // The pages are built once: a page's pending read fills its record later, so a page is
    // never destroyed while its frame lives. Each show reads the current tab's record afresh.
    if (m_tabs->count() == 0) {
        auto *input = new CAlarmInputConfig(this);
        auto *output = new CAlarmOutputConfig(this);
        m_tabs->addTab(input, tr("Alarm Input"));
        m_tabs->addTab(output, tr("Alarm Output"));
        // The container's row below the tabs serves both.
        ConfigPageButtons::hideRowOf(input);
        ConfigPageButtons::hideRowOf(output);
        // The pages' own OK and Cancel leave the container like its own.
        connect(input, &CAlarmInputConfig::returnToMainPanel, this, &CAlarmIOConfig::returnToMainPanel);
        connect(output, &CAlarmOutputConfig::returnToMainPanel, this, &CAlarmIOConfig::returnToMainPanel);
    }
    m_tabs->setCurrentIndex(0);
}

void CAlarmIOConfig::onApply()
{
    if (auto *page = qobject_cast<CConfigPageBase *>(m_tabs->currentWidget()))
        page->onSaveConfig();
}

void CAlarmIOConfig::onOk()
{
    onApply();
    emit returnToMainPanel();
}
