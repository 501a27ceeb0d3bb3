#pragma once
// The frame of the program's small frameless dialogs: a title band in the skin's box-dialog
// colours with the window title centred, a 3-pixel strip under it, rounded corners, and moving
// by a drag of any spot where no child widget lies. Dialogs derive from it and lay out their
// own contents below the band (GUI/BoxDialogTitleHeight).
//
// A dialog's constructor builds its form, gives it its design size and ends with
// finishForm(name): the object name "BoxDialog_" + name (the style sheet's handle), the name
// "NormalControlButton" on its push buttons, and the place centred on the desktop. Its page
// keeps it hidden and shows it with exec(); loadOnShow() runs on every showing.

#include <QDialog>
#include <QPoint>
#include <QSize>

#include "CWindowMover.h"

class CBoxDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CBoxDialog(QWidget *parent = nullptr, Qt::WindowFlags extraFlags = {});

    static int titleHeight();
    // The top-left corner that centres a dialog on a desktop: integer halves of the differences,
    // truncated toward zero, so a dialog larger than the desktop lands at a negative place.
    static QPoint centredPosition(const QSize &desktop, const QSize &dialog);
    CWindowMover &mover() { return m_mover; }

protected:
    // The last step of a dialog's constructor (see above).
    void finishForm(const QString &name);
    // The dialog's own step on every showing (filling its fields, laying out a chart).
    virtual void loadOnShow() {}

    // The corner radius of the mask (GUI/BoxDialogTitleArcR unless a dialog says otherwise).
    virtual int cornerRadius() const;
    // Paints the title band; dialogs with another band override it.
    virtual void paintTitle(class QPainter &p);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    CWindowMover m_mover;
};
