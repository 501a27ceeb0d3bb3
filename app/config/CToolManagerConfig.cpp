/*
 * Builds a tab container around three ready-made pages and puts one row of Apply, OK and Cancel
 * under them. Result signals emitted on the container go down to the page that handles them, while
 * a page's upgrade request and its wish to leave come up as the container's own signals. Apply
 * acts on the tab in front alone, OK does the same and then leaves, and Cancel just leaves.
 */
#include "CToolManagerConfig.h"

#include <QFrame>
#include <QGridLayout>
#include <QTabWidget>
#include <QToolButton>

#include "COtherToolFunctionConfig.h"
#include "CResumeDefaultConfig.h"
#include "config/users/CUserManagerConfig.h"
#include "pagekit/CSaveButtonGate.h"
#include "pagekit/ConfigPageButtons.h"

CToolManagerConfig::CToolManagerConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CToolManagerConfig"));
    auto *grid = new QGridLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    m_tabs->setStyleSheet(QStringLiteral("QTabWidget{background:transparent;}"));
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The tabs span four columns because the row below them holds a filler and three buttons.
    grid->addWidget(m_tabs, 0, 0, 1, 4);
    m_defaults = new CResumeDefaultConfig(this);
    m_users = new CUserManagerConfig(this);
    m_tools = new COtherToolFunctionConfig(this);
    m_tabs->addTab(m_defaults, tr("Resume Default"));
    m_tabs->addTab(m_users, tr("User Manager"));
    m_tabs->addTab(m_tools, tr("Other Function"));
    // The container's row below the tabs serves every tab.
    for (QWidget *page :
         {static_cast<QWidget *>(m_defaults), static_cast<QWidget *>(m_users), static_cast<QWidget *>(m_tools)})
        ConfigPageButtons::hideRowOf(page);

    // The filler takes the spare width of column 0, which keeps the fixed-size buttons together at
    // the right, in columns 1 to 3.
    auto *filler = new QFrame(this);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(filler, 1, 0);
    const ConfigPageButtons buttons = ConfigPageButtons::create(this, "CToolManagerConfig", "NormalControlButton");
    m_apply = buttons.apply;
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    int column = 1;
    for (QToolButton *b : {m_apply, m_ok, m_cancel}) {
        b->setFixedSize(80, 35);
        grid->addWidget(b, 1, column++);
    }

    // Whoever emits one of these signals on the container reaches the page without needing a
    // pointer to it.
    connect(this, &CToolManagerConfig::updateUserManagerResult, m_users,
            &CUserManagerConfig::onUpdateUserManagerResult);
    connect(this, &CToolManagerConfig::updateUserManagerInfo, m_users, &CUserManagerConfig::onUpdateUserManagerInfo);
    connect(this, &CToolManagerConfig::updateDeviceExportConfig, m_tools,
            &COtherToolFunctionConfig::onUpdateExportDeviceConfig);
    connect(this, &CToolManagerConfig::updateDeviceImportConfigResult, m_tools,
            &COtherToolFunctionConfig::onUpdateDeviceImportConfigResult);
    connect(m_tools, &COtherToolFunctionConfig::startUpgrade, this, &CToolManagerConfig::startUpgrade);
    // Every tab's own OK and Cancel leave the container, so none of them is a dead button.
    connect(m_tools, &COtherToolFunctionConfig::returnToMainPanel, this, &CToolManagerConfig::returnToMainPanel);
    connect(m_defaults, &CResumeDefaultConfig::returnToMainPanel, this, &CToolManagerConfig::returnToMainPanel);
    connect(m_users, &CUserManagerConfig::returnToMainPanel, this, &CToolManagerConfig::returnToMainPanel);
    connect(m_apply, &QToolButton::clicked, this, &CToolManagerConfig::onApply);
    connect(m_ok, &QToolButton::clicked, this, &CToolManagerConfig::onOk);
    connect(m_cancel, &QToolButton::clicked, this, &CToolManagerConfig::onCancel);
    // Leaving on Cancel comes from this connection, since onCancel itself does nothing; a direct
    // call of onCancel does not leave the page.
    connect(m_cancel, &QToolButton::clicked, this, &CToolManagerConfig::returnToMainPanel);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CToolManagerConfig::onTabChanged);
    // Only Apply and OK are handed to the gate; Cancel stays out of it.
    new CSaveButtonGate(m_tabs, {m_apply, m_ok});
}

// Every showing starts on the first tab, whichever one was in front when the container was hidden.
void CToolManagerConfig::showEvent(QShowEvent *event)
{
    m_tabs->setCurrentIndex(0);
    QWidget::showEvent(event);
}

void CToolManagerConfig::onApply()
{
    // Each page applies as its own Apply does, so the defaults still ask first.
    QWidget *current = m_tabs->currentWidget();
    // The page is found by pointer and not by tab index, so reordering the addTab calls does not
    // change what gets applied.
    if (current == m_defaults)
        m_defaults->onApply();
    else if (current == m_users)
        m_users->onApply();
    else if (current == m_tools)
        m_tools->onApply();
}

void CToolManagerConfig::onOk()
{
    // Applying comes before the signal, so the page is still in front when its values are taken.
    onApply();
    emit returnToMainPanel();
}

void CToolManagerConfig::onCancel()
{
}

void CToolManagerConfig::onTabChanged(int)
{
}
