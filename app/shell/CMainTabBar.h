#pragma once
// The 80-pixel title strip of every main window: the logo, one tab per open function page (the
// home tab first, then the newest), an arrow with a menu of the tabs that do not fit, the skin,
// about, help and update buttons, and the window buttons. Dragging the strip moves the window;
// a current closable tab can be dragged out (a second window opens with its page) or onto
// another main window's strip (the page moves there). Only our own tab drags are taken.

#include <QList>
#include <QMap>

#include "sTabInfo.h"
#include "widgets/CTitleBar.h"

class QButtonGroup;
class QDropEvent;
class QFrame;
class QHBoxLayout;
class QMenu;
class QToolButton;
class CMainTab;

class CMainTabBar : public CTitleBar
{
    Q_OBJECT

public:
    explicit CMainTabBar(QWidget *window);

    int addTab(const QString &title, const QIcon &icon = QIcon(), bool closable = false, QWidget *widget = nullptr,
               int id = -1);
    bool selectTab(int id);
    void removeTab(int id, bool release);
    bool hasTab(int id) const { return m_tabs.contains(id); }
    int tabCount() const { return int(m_tabs.size()); }
    bool dropAccepted() const { return m_dropAccepted; }
    void setMaximized(bool maximized);
    void closeWindow(int result);
    CMainTab *tab(int id) const { return m_tabs.value(id); }
    QList<int> visibleTabIds() const;
    QList<int> hiddenTabIds() const;
    QToolButton *hiddenTabsButton() const { return m_hiddenButton; }
    QToolButton *updateButton() const { return m_updateButton; }
    QToolButton *aboutButton() const { return m_aboutButton; }
    QToolButton *helpButton() const { return m_helpButton; }
    // The menu of hidden tabs as onShowHidenTab shows it (built, not shown).
    QMenu *buildHiddenTabsMenu();
    QMenu *buildSkinMenu();
    // The title as a tab shows it: a line break before the first blank at position 5 or later
    // when the title is longer than 15 characters.
    static QString displayTitle(const QString &title);
    // A drop on the bar: taken only when it is one of our own tabs from another window.
    bool takeDrop(QDropEvent *event);

    void doMinimal() override;
    void doMaxNormal(bool maximize) override;
    void doClose() override;

signals:
    void selectedFunction(int id);
    void dropWidget(const sTabInfo &info, int kind);
    void tabIsEmpty();
    void updateApp();

public slots:
    void setCurrentIndex(int id);
    void onClosed(QToolButton *button);
    void onShowHidenTab();
    void onSkin();
    void onSelectSkin(const QString &name);
    void onHelp();
    void onUpdate();
    void onAbout();

protected:
    void enterEvent(QEnterEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // On a desktop without a system tray the tray's menu (alarm tip shown or hidden, Quit)
    // opens on a right-click of the strip, so a tip the operator hid can be shown again.
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    int tabWidth() const;
    int limit() const;
    void updateHiddenButton();
    // The source of a drag when it is one of our tabs carrying our tab data, else null.
    CMainTab *ourTab(QDropEvent *event) const;

    int m_nextTabId = 0;
    QButtonGroup *m_buttonGroup;
    QHBoxLayout *m_layout;
    QWidget *m_stretch;
    QMap<int, CMainTab *> m_tabs;
    int m_usedWidth = 0;
    QList<CMainTab *> m_visible;
    QList<CMainTab *> m_hidden;
    bool m_dropAccepted = false;
    QFrame *m_logo;
    QToolButton *m_hiddenButton;
    QToolButton *m_updateButton;
    QToolButton *m_skinButton;
    QToolButton *m_aboutButton;
    QToolButton *m_helpButton = nullptr;
    QRect m_normalGeometry;
};
