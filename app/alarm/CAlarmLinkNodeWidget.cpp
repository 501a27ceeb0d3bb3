/*
 * Builds the tile of one project and passes clicks on its picture and its close button on as the
 * edit and remove signals. Both carry the index last given to setProject, or -1 before the first
 * call.
 */
#include "CAlarmLinkNodeWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "live/CTourNodeWnd.h"

CAlarmLinkNodeWidget::CAlarmLinkNodeWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_title = new QLabel(QStringLiteral("Project 1"), this);
    m_title->setFixedHeight(20);
    grid->addWidget(m_title, 0, 0);
    auto *gap = new QFrame(this);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(gap, 0, 1);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("TabCloseButton"));
    close->setFixedSize(20, 20);
    grid->addWidget(close, 0, 2);
    m_tile = new CTourNodeWnd(this);
    m_tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(m_tile, 1, 0, 1, 3);
    connect(close, &QToolButton::clicked, this, &CAlarmLinkNodeWidget::onClose);
    connect(m_tile, &CTourNodeWnd::clicked, this, &CAlarmLinkNodeWidget::onEdit);
}

void CAlarmLinkNodeWidget::setProject(int index, const AlarmLinkSetInfo &project)
{
    // The title is the same for each project, so the index is what tells the tiles apart. The
    // layout picture depends on the window count alone.
    m_title->setText(tr("Alarm Link Project"));
    m_index = index;
    m_tile->setWndCount(project.wndNum);
    m_tile->update();
}
