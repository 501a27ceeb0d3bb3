#pragma once
// The cell of tour and alarm-link preview grids: one close button, shown on the active cell.

#include "live/CVideoWidget.h"

class QToolButton;

class CTourViewWidget : public CVideoWidget
{
    Q_OBJECT

public:
    CTourViewWidget(QWidget *grid, int index);

    void OnActive(bool active, bool raise) override;
    QToolButton *closeButton() const { return m_close; }

public slots:
    void slot_onStopClick();

protected:
    void showEvent(QShowEvent *event) override { QFrame::showEvent(event); }

private:
    QToolButton *m_close = nullptr;
};
