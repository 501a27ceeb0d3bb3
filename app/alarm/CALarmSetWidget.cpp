#include "CALarmSetWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTabWidget>

#include "CAlarmLinkWidget.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/DeviceTreeUsage.h"

CALarmSetWidget::CALarmSetWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *box = new QHBoxLayout(this);
    box->setSpacing(10);
    box->setContentsMargins(10, 10, 10, 10);
    m_tree = new CDeviceTreeWidget(this, AlarmLink);
    m_tree->setMinimumSize(200, 200);
    m_tree->setMaximumSize(200, 65535);
    m_tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_tabs = new QTabWidget(this);
    box->addWidget(m_tree);
    box->addWidget(m_tabs);
    const struct
    {
        const char *text;
        int type;
    } tabs[] = {{QT_TR_NOOP("IO Alarm"), 1},
                {QT_TR_NOOP("Motion"), 2},
                {QT_TR_NOOP("Blind"), 4},
                {QT_TR_NOOP("Loss"), 0},
                {QT_TR_NOOP("Video Analyze"), 3}};
    for (int i = 0; i < 5; ++i) {
        m_links[i] = new CAlarmLinkWidget(this);
        m_links[i]->setAlarmType(tabs[i].type);
        m_tabs->addTab(m_links[i], tr(tabs[i].text));
    }
}
