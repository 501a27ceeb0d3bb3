/*
 * Covers the table with a child widget while the table is disabled. Showing the table and changing
 * its enabled state both lead to followEnabledState, whose signals show or hide the overlay and
 * start or stop the movie together. The overlay is in no layout, so each resize fits it to the
 * table by hand.
 */
#include "CLoadingTableView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QScrollBar>

#include "CSkin.h"

CLoadingTableView::CLoadingTableView(QWidget *parent, int unused, bool unusedFlag)
    : FreezeTableWidget(parent, unused, unusedFlag)
{
    verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    m_overlay = new QWidget(this);
    m_overlay->setObjectName(QStringLiteral("LoadingOverlay"));
    m_overlay->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(m_overlay);
    layout->setAlignment(Qt::AlignCenter);
    auto *animation = new QLabel(m_overlay);
    animation->setObjectName(QStringLiteral("PageDisabledForwordPic"));
    animation->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    animation->setFixedSize(124, 124);
    animation->setBaseSize(124, 124);
    animation->setAlignment(Qt::AlignCenter);
    m_movie = new QMovie(CSkin::picture(QStringLiteral("/image/loading_64_64.gif")), QByteArray(), this);
    // Without a readable picture the label stays empty, but the overlay still covers the disabled
    // table.
    if (m_movie->isValid()) {
        animation->setMovie(m_movie);
        m_movie->start();
    }
    layout->addWidget(animation);
    m_overlay->raise();
    connect(this, &CLoadingTableView::showLoading, m_overlay, &QWidget::show);
    connect(this, &CLoadingTableView::hideLoading, m_overlay, &QWidget::hide);
    connect(this, &CLoadingTableView::showLoading, m_movie, &QMovie::start);
    connect(this, &CLoadingTableView::hideLoading, m_movie, &QMovie::stop);
}

void CLoadingTableView::followEnabledState()
{
    if (isEnabled())
        emit hideLoading();
    else
        emit showLoading();
}

void CLoadingTableView::resizeEvent(QResizeEvent *event)
{
    m_overlay->setGeometry(rect());
    FreezeTableWidget::resizeEvent(event);
}

void CLoadingTableView::showEvent(QShowEvent *event)
{
    m_overlay->raise();
    // The overlay isn't hidden at construction and appears along with the table, so an enabled
    // table has to hide it here.
    followEnabledState();
    FreezeTableWidget::showEvent(event);
}

void CLoadingTableView::changeEvent(QEvent *event)
{
    // Qt sends this after the state has changed, also when a parent is disabled or enabled, so
    // isEnabled() already gives the new value.
    if (event->type() == QEvent::EnabledChange)
        followEnabledState();
    FreezeTableWidget::changeEvent(event);
}
