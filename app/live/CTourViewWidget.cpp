/*
 * Adds a close button to the video cell and shows the title bar that carries it just while the
 * cell is active.
 */
#include "CTourViewWidget.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "live/LiveIcons.h"

CTourViewWidget::CTourViewWidget(QWidget *grid, int index)
    : CVideoWidget(grid, index, 5, 5)
{
    m_close = new QToolButton(titleBar());
    m_close->setMaximumSize(18, 18);
    m_close->setFocusPolicy(Qt::TabFocus);
    m_close->setToolTip(tr("Close"));
    m_close->setIcon(LiveIcons::icon(QStringLiteral("close")));
    titleLayout()->addStretch(1);
    titleLayout()->addWidget(m_close);
    titleBar()->raise();
    connect(m_close, &QToolButton::clicked, this, &CTourViewWidget::slot_onStopClick);
}

void CTourViewWidget::slot_onStopClick()
{
    // Activation goes first, so the grid can select this cell before it handles BtnStop.
    emit sig_activWnd(handle());
    emit sig_OnBtnClick(handle(), BtnStop);
}

void CTourViewWidget::OnActive(bool active, bool)
{
    // The raise request is dropped. The base returns early on an unchanged state, but the bar's
    // visibility is still set, which undoes an earlier hide.
    CVideoWidget::OnActive(active, false);
    titleBar()->setVisible(active);
}
