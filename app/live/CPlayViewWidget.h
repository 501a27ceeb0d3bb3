#pragma once
// The cell of playback grids (the playback page, the decoder page's screen box): a bare video
// window without a title bar; the page keeps every control outside the cells.

#include "live/CVideoWidget.h"

class CPlayViewWidget : public CVideoWidget
{
    Q_OBJECT

public:
    CPlayViewWidget(QWidget *grid, int index, int translucency, int gridKind);

public slots:
    void slot_setBtnCheck(Btn_Type_EX, bool) override {}
    void slot_resetWnd() override { CVideoWidget::slot_resetWnd(); }
    void slot_wndMesInfo(WndMessage_type type, int value, QString text) override;

protected:
    void enterEvent(QEnterEvent *) override {}
    void leaveEvent(QEvent *) override {}
    void resizeEvent(QResizeEvent *event) override { QFrame::resizeEvent(event); }
};
