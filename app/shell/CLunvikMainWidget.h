#pragma once
// The operator's main window: the function tab bar across the top and a stack of function
// pages below it, the home page first. Mode 0 is the main window; mode 1 a second window opened
// by dragging a tab out. Pages come from CFuncWidgetManager and live in one window at a time.

#include <QMap>
#include <QSystemTrayIcon>

#include "CLunvikMainBackWidget.h"
#include "sTabInfo.h"

class QStackedLayout;
class CBottomWidget;
class CHomeWidget;
class CMainTabBar;

class CLunvikMainWidget : public CLunvikMainBackWidget
{
    Q_OBJECT

public:
    CLunvikMainWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {}, int mode = 0);

    int mode() const { return m_mode; }
    void showByMode(int windowState);
    int addPage(int id, const QString &title, const QIcon &icon, bool addTab, bool closable);
    int addPageAndTab(QWidget *widget, const QString &title, const QIcon &icon, bool addTab, bool closable, int id);
    int closePrompt();
    CMainTabBar *tabBar() const { return m_tabBar; }
    CHomeWidget *homePage() const { return m_home; }
    QWidget *currentPage() const;
    bool hasPageEntry(int id) const { return m_pages.contains(id); }
    // Where a dragged-out tab opens its window (the mouse cursor unless a test says otherwise).
    static void setSecondWindowPlacement(QPoint (*placement)());

public slots:
    void onSelectedFuction(int id);
    void onDropWidget(const sTabInfo &info, int kind);
    void onWidgetRemoved(int index);
    void OnSystemTrayClicked(QSystemTrayIcon::ActivationReason reason);
    void onConfig(long device);
    void onCommand(int command);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Shows the window again from minimized (or hidden), maximized where it was.
    void showUnminimized();
    void fillPages();
    void writeLogoutEntry();

    CMainTabBar *m_tabBar;
    QStackedLayout *m_stack;
    CBottomWidget *m_status;
    CHomeWidget *m_home;
    QMap<int, sTabInfo> m_pages;
    QMap<int, int> m_stackIds;
    int m_mode;
};
