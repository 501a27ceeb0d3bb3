#include "CAlarmConfigWidget.h"

#include <QGridLayout>
#include <QTabWidget>

#include "CAlarmGlobalConfigWidget.h"

CAlarmConfigWidget::CAlarmConfigWidget(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget_AlarmConfigWidget"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(20, 10, 20, 10);
    m_tabs = new QTabWidget(this);
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(m_tabs, 0, 0);
    m_global = new CAlarmGlobalConfigWidget(this);
    m_global->setObjectName(QStringLiteral("AlarmGlobal"));
    m_global->setStyleSheet(QStringLiteral("#AlarmGlobal{background:transparent;}"));
    m_global->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tabs->addTab(m_global, tr("Global Config"));
}
