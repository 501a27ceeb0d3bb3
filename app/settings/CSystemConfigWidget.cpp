/*
 * Builds a transparent page whose grid holds one tab widget, with the basic settings form as its
 * single tab. Everything happens once, in the constructor; loading and applying the values is left
 * to the form.
 */
#include "CSystemConfigWidget.h"

#include <QGridLayout>
#include <QTabWidget>

#include "CSysBaseConfig.h"

CSystemConfigWidget::CSystemConfigWidget(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("SystemConfigWidget"));
    // The selector names this object, so the transparent background does not spread to the child
    // widgets.
    setStyleSheet(QStringLiteral("#SystemConfigWidget{background:transparent;}"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(35, 30, 35, 30);
    m_tabs = new QTabWidget(this);
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_basic = new CSysBaseConfig(this);
    m_basic->setObjectName(QStringLiteral("BasicConfig"));
    m_basic->setStyleSheet(QStringLiteral("#BasicConfig{background:transparent;}"));
    m_basic->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tabs->addTab(m_basic, tr("Basic Config"));
    grid->addWidget(m_tabs, 0, 0);
}
