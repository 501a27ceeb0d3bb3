#include "CConfigTabContainer.h"

#include <QFrame>
#include <QGridLayout>
#include <QTabWidget>
#include <QToolButton>

#include "CConfigPageBase.h"
#include "CSaveButtonGate.h"
#include "FormParts.h"

CConfigTabContainer::CConfigTabContainer(QWidget *parent, const char *objectName)
    : QWidget(parent)
{
    setObjectName(QLatin1String(objectName));
    auto *grid = new QGridLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setStyleSheet(QStringLiteral("QTabWidget{background:transparent;}"));
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(m_tabs, 0, 0, 1, 4);
    auto *filler = new QFrame(this);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(filler, 1, 0);
    auto button = [this](const char *formName, const QString &text) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(formName));
        b->setText(text);
        b->setFixedSize(80, 35);
        FormParts::setStyleName(b, QStringLiteral("NormalControlButton"));
        return b;
    };
    m_apply = button("toolButtonApply", tr("Apply"));
    m_ok = button("toolButtonOK", tr("OK"));
    m_cancel = button("toolButtonCancel", tr("Cancel"));
    grid->addWidget(m_apply, 1, 1);
    grid->addWidget(m_ok, 1, 2);
    grid->addWidget(m_cancel, 1, 3);
    connect(m_apply, &QToolButton::clicked, this, &CConfigTabContainer::onApply);
    connect(m_ok, &QToolButton::clicked, this, &CConfigTabContainer::onOk);
    connect(m_cancel, &QToolButton::clicked, this, &CConfigTabContainer::returnToMainPanel);
    new CSaveButtonGate(m_tabs, {m_apply, m_ok});
}

void CConfigTabContainer::onApply()
{
    if (auto *page = qobject_cast<CConfigPageBase *>(m_tabs->currentWidget()))
        page->onSaveConfig();
}

void CConfigTabContainer::onOk()
{
    onApply();
    emit returnToMainPanel();
}
