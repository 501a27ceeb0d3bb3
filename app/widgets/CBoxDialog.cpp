#include "CBoxDialog.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "CComboWidthKeeper.h"
#include "COwnedWindow.h"
#include "CSkin.h"
#include "WindowShape.h"
#include "core/CMainIni.h"

CBoxDialog::CBoxDialog(QWidget *parent, Qt::WindowFlags extraFlags)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | extraFlags)
    , m_mover(this)
{
    // Owned by its parent's window, whichever that is when it is shown (a page may have moved
    // to a second main window).
    COwnedWindow::attach(this);
}

int CBoxDialog::titleHeight()
{
    return CMainIni::getBoxDialogTitleHeight();
}

QPoint CBoxDialog::centredPosition(const QSize &desktop, const QSize &dialog)
{
    return QPoint((desktop.width() - dialog.width()) / 2, (desktop.height() - dialog.height()) / 2);
}

void CBoxDialog::finishForm(const QString &name)
{
    setObjectName(QStringLiteral("BoxDialog_") + name);
    const auto buttons = findChildren<QPushButton *>();
    for (QPushButton *b : buttons)
        b->setObjectName(QStringLiteral("NormalControlButton"));
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen)
        move(screen->geometry().topLeft() + centredPosition(screen->geometry().size(), size()));
}

int CBoxDialog::cornerRadius() const
{
    return CMainIni::getBoxDialogTitleArcR();
}

void CBoxDialog::paintTitle(QPainter &p)
{
    const int h = titleHeight();
    QLinearGradient grad(0, 0, 0, 65);
    grad.setColorAt(0, CSkin::color(BoxDialogTitleBackBegin));
    grad.setColorAt(1, CSkin::color(BoxDialogTitleBackEnd));
    p.fillRect(QRect(1, 1, width() - 2, h), grad);
    p.setOpacity(0.6);
    p.fillRect(QRect(1, h, width() - 2, 3), CSkin::color(BoxDialogTitlePartBack));
    p.setOpacity(1.0);
    QFont font = p.font();
    font.setBold(true);
    font.setPointSize(qMax(1, CMainIni::getBoxDialogTitleTextFontSize()));
    p.setFont(font);
    p.setPen(CSkin::color(BoxDialogTitleText));
    p.drawText(QRect(1, 1, width() - 2, h), Qt::AlignCenter, windowTitle());
}

void CBoxDialog::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        paintTitle(p);
    }
    QDialog::paintEvent(event);
}

void CBoxDialog::resizeEvent(QResizeEvent *event)
{
    WindowShape::applyRoundedMask(this, cornerRadius());
    QDialog::resizeEvent(event);
}

void CBoxDialog::showEvent(QShowEvent *event)
{
    if (event->type() == QEvent::Show)
        loadOnShow();
    CComboWidthKeeper::keepAllUnder(this);
    QDialog::showEvent(event);
}

void CBoxDialog::mousePressEvent(QMouseEvent *event)
{
    // Only a free spot moves the dialog: a press on a label, a logo or a button does not.
    if (!childAt(event->position().toPoint()))
        m_mover.press(event);
    QDialog::mousePressEvent(event);
}

void CBoxDialog::mouseMoveEvent(QMouseEvent *event)
{
    m_mover.move(event);
    QDialog::mouseMoveEvent(event);
}

void CBoxDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_mover.release(event);
    QDialog::mouseReleaseEvent(event);
}
