#pragma once
// One tab of the function tab bar: the tab button, a close button shown while the mouse is over
// a closable tab, and the drag of the current closable tab out of the window or onto another
// window's tab bar.

#include <QPoint>
#include <QWidget>

#include "sTabInfo.h"

class QToolButton;

class CMainTab : public QWidget
{
    Q_OBJECT

public:
    // The data format of a tab drag and its fixed content.
    static const char *const kDragFormat;
    static const QByteArray kDragData;

    explicit CMainTab(QWidget *bar);

    void setTabInfo(const sTabInfo &info);
    sTabInfo tabInfo() const { return m_info; }
    QToolButton *button() const { return m_button; }
    QToolButton *closeButton() const { return m_close; }
    void setChecked(bool checked);
    // What a finished drag does: with no drop or a move the tab leaves this bar and its page
    // opens in a new window; any other end (a tab bar took it) leaves the tab alone.
    void finishDrag(Qt::DropAction action);

signals:
    void clicked(bool checked);
    void closed(QToolButton *button);
    void dropWidget(const sTabInfo &info, int kind);

public slots:
    void onClosed();
    void onToggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startDrag();

    QToolButton *m_button;
    QToolButton *m_close;
    QPoint m_pressPos;
    sTabInfo m_info;
};
