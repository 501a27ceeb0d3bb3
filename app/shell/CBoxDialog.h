#pragma once
// The frame of the program's small frameless dialogs: a title band in the skin's box-dialog
// colours with the window title centred, a 3-pixel strip under it, rounded corners, and moving
// by a drag of any spot where no child widget lies. Dialogs derive from it and lay out their
// own contents below the band (GUI/BoxDialogTitleHeight).

#include <QDialog>

#include "CWindowMover.h"

class CBoxDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CBoxDialog(QWidget *parent = nullptr, Qt::WindowFlags extraFlags = {});

    static int titleHeight();
    CWindowMover &mover() { return m_mover; }

protected:
    // The corner radius of the mask (GUI/BoxDialogTitleArcR unless a dialog says otherwise).
    virtual int cornerRadius() const;
    // Paints the title band; dialogs with another band override it.
    virtual void paintTitle(class QPainter &p);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    CWindowMover m_mover;
};
