#pragma once
// The title strip of a frameless window: a title, minimise, maximise and close buttons, moving
// the window by a drag of the strip and maximising it by a double-click. What the three buttons
// do is left to subclasses (CDialogTitle, CMainTabBar).

#include <QColor>
#include <QFrame>
#include <QPixmap>

#include "CWindowMover.h"

class QToolButton;

class CTitleBar : public QFrame
{
    Q_OBJECT

public:
    explicit CTitleBar(QWidget *window);

    virtual void doMinimal() = 0;
    virtual void doMaxNormal(bool maximize) = 0;
    virtual void doClose() = 0;

    // The buttons' pictures of the skin folder: <prefix>_min.png, _max.png and _cls.png of its
    // buttons (the main window's title takes "sys", a dialog's title band "title").
    void setSkinPath(const QString &skinPath, const QString &prefix = QStringLiteral("sys"));
    void setColor(const QColor &color);
    void setTitleAlignment(Qt::Alignment alignment);
    void hideMinButton(bool hide);
    void hideMaxButton();
    void setButtonSize(const QSize &size) { m_buttonSize = size; }
    QString title() const { return m_title; }
    bool isMaximized() const { return m_maximized; }
    QWidget *targetWindow() const { return m_window; }
    QToolButton *minButton() const { return m_minButton; }
    QToolButton *maxButton() const { return m_maxButton; }
    QToolButton *closeButton() const { return m_closeButton; }
    CWindowMover &mover() { return m_mover; }

public slots:
    void setTitle(const QString &title);
    void onMinimal();
    void onMaxNormal(bool maximize);
    void onMaxNormal();
    void onClose();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void placeButtons();

    QWidget *m_window;
    QToolButton *m_minButton;
    QToolButton *m_maxButton;
    QToolButton *m_closeButton;
    QSize m_buttonSize{20, 20};
    QString m_title{QStringLiteral("test title")};
    QColor m_titleColor{Qt::black};
    Qt::Alignment m_titleAlignment{Qt::AlignLeft | Qt::AlignVCenter};
    QPixmap m_logo;
    bool m_maximized = false;
    bool m_doubleClickLock = false;
    CWindowMover m_mover;
};
