#include "CHomeWidget.h"

#include <QIcon>
#include <QVBoxLayout>

#include "CFuncWidgetManager.h"
#include "core/FunctionPageId.h"
#include "widgets/CButtonPanel.h"
#include "widgets/CSkin.h"

CHomeWidget::CHomeWidget(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("HomeWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_general = new CButtonPanel(this);
    m_general->setTitle(tr("General Functions"));
    m_config = new CButtonPanel(this);
    m_config->setTitle(tr("Config Manager"));
    m_extensions = new CButtonPanel(this);
    m_extensions->setTitle(tr("Extensions"));
    for (CButtonPanel *p : {m_general, m_config, m_extensions}) {
        p->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(p);
        connect(p, &CButtonPanel::btnClicked, this, &CHomeWidget::onFuctionSelected);
    }
}

CButtonPanel *CHomeWidget::panel(int group) const
{
    switch (group) {
    case 0:
        return m_general;
    case 1:
        return m_config;
    case 2:
        return m_extensions;
    default:
        return nullptr;
    }
}

int CHomeWidget::addFunction(int group, const QString &caption, const QString &tip, const QIcon &icon, int id,
                             const QString &imageName)
{
    CButtonPanel *target = panel(group);
    if (!target)
        return -1;
    QSize size(140, 100);
    const QIcon image(CSkin::picture(QStringLiteral("/buttons/") + imageName + QStringLiteral("_normal.png")));
    if (!image.availableSizes().isEmpty())
        size = image.availableSizes().first();
    return target->addButton(caption, tip, icon, id, size, imageName);
}

void CHomeWidget::onFuctionSelected(int id)
{
    if (id == FunctionPage::Monitor) {
        const int index = CFuncWidgetManager::Instance()->allocLivePage(1);
        id = index < 0 ? FunctionPage::Monitor4 : index + FunctionPage::Monitor1;
    }
    emit selectedFuction(id);
}
