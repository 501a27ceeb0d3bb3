#pragma once
// The small always-on-top tip on the desktop that counts the unhandled alarms: the number
// turns red and the alarm picture moves while there are any; a double-click opens the alarm
// list; it is dragged anywhere and hidden from its own menu or the tray.

#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QMenu;
class QMovie;

class CDesktopInfoTipWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CDesktopInfoTipWidget(QWidget *parent = nullptr);

    QLabel *countLabel() const { return m_count; }
    QMovie *movie() const { return m_movie; }
    QMenu *contextMenu() const { return m_menu; }
    bool shownFlag() const { return m_shown; }

    // Keeps the tip off the controls of `window` (the main window): whenever a control of the
    // page shown lies under it (a page change, a resize, a panel that opens), the tip moves to
    // the nearest place of the screen where none is. And in front of it: where no window
    // manager keeps the tip above other windows, it comes to the front again whenever the
    // window is shown, changes its state or is activated; while the window is full screen the
    // tip is its own (transient for it), the only way to stand above it under a window manager.
    void keepClearOf(QWidget *window);
    // One such check now; true when the tip moved.
    bool moveAside();

signals:
    void showFunction(int page);
    void setActionText(const QString &text);

public slots:
    void onUpdateUnprocessedInfoNum(int rows, int unprocessed);
    void onSetAlarmTipWidget();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_movieLabel;
    QLabel *m_count;
    QMenu *m_menu = nullptr;
    QMovie *m_movie;
    bool m_shown = true;
    bool m_dragging = false;
    QPointer<QWidget> m_clearOf;
    QTimer m_clearCheck;
};
