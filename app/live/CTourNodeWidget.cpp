/*
 * Shows one project as a caption over a picture of its split and turns clicks into the edit and
 * remove signals with the project's id, leaving the action to the receiver. setProjectInfo stores
 * the full caption, and showCaption cuts the label's text from it anew at each resize.
 */
#include "CTourNodeWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "devices/DeviceInputRules.h"
#include "live/CTourNodeWnd.h"
#include "live/TourPageRules.h"

CTourNodeWidget::CTourNodeWidget(QWidget *parent)
    : QWidget(parent)
{
    m_title = new QLabel(this);
    m_title->setFixedHeight(20);
    // The caption takes the row's room beside the close button and elides to it.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_close = new QToolButton(this);
    m_close->setFixedSize(20, 20);
    m_close->setObjectName(QStringLiteral("TabCloseButton"));
    m_close->setToolTip(tr("Close"));
    m_area = new CTourNodeWnd(this);
    m_area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *filler = new QFrame(this);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_title, 0, 0);
    grid->addWidget(filler, 0, 1);
    grid->addWidget(m_close, 0, 2);
    grid->addWidget(m_area, 1, 0, 1, 3);
    // The caption's label has an ignored width and would claim none by itself, so its column gets
    // the stretch.
    grid->setColumnStretch(0, 1);
    connect(m_area, &QToolButton::clicked, this, &CTourNodeWidget::onEdit);
    connect(m_close, &QToolButton::clicked, this, &CTourNodeWidget::onClose);
}

void CTourNodeWidget::setProjectInfo(int id, const Zabrel_ProjectInfo &project)
{
    m_id = id;
    const QString caption = TourPageRules::tileCaption(DeviceInputRules::fieldText(project.Tour.Name),
                                                       int(project.Tour.StayTime));
    m_caption = caption;
    m_title->setToolTip(caption); // a long caption is elided at the tile's width
    showCaption();
    m_area->setWndCount(int(project.Tour.WndMode));
    // setWndCount only stores the number; the repaint has to be asked for.
    m_area->update();
}

QString CTourNodeWidget::caption() const
{
    return m_caption;
}

void CTourNodeWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showCaption();
}

void CTourNodeWidget::showCaption()
{
    // Cut from m_caption and not from the label's text, so that a tile made wider gets its lost
    // characters back.
    m_title->setText(m_title->fontMetrics().elidedText(m_caption, Qt::ElideRight, m_title->width()));
}

void CTourNodeWidget::onClose()
{
    // The tile itself stays until its owner takes it away. Before the first setProjectInfo the id
    // is -1.
    emit remove(m_id);
}
void CTourNodeWidget::onEdit()
{
    emit edit(m_id);
}
