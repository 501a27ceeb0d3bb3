#include "CPlayViewWidget.h"

CPlayViewWidget::CPlayViewWidget(QWidget *grid, int index, int translucency, int gridKind)
    : CVideoWidget(grid, index, translucency, gridKind)
{
    titleBar()->raise();
    titleBar()->setFixedHeight(0);
}

void CPlayViewWidget::slot_wndMesInfo(WndMessage_type type, int value, QString text)
{
    // Position and speed belong to the page's controls; the cell has neither.
    if (type == WndMesPosition || type == WndMesSpeed)
        return;
    CVideoWidget::slot_wndMesInfo(type, value, text);
}
