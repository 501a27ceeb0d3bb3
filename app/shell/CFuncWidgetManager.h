#pragma once
// The one factory and cache of the function pages: a page is made the first time its id is
// asked for and the same object is returned for the whole run, whichever main window shows it.
// The manager also decides whether the logged-in user may open a page, keeps the "in use" flags
// of the four live pages, owns the tray icon (where the desktop has a tray), the second main
// windows opened by dragging a tab out, and the capture dialog hook.

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include "core/IFunctionPages.h"

class QAction;
class CCaptureDialog;
class CSearchDeviceThread;
class QMenu;
class QWidget;

class CFuncWidgetManager : public QObject, public IFunctionPages
{
    Q_OBJECT

public:
    static CFuncWidgetManager *Instance();
    static void UnInstance();
    static bool exists();

    QWidget *createWidget(int id) override;
    // The page of id if it has been made, else null (makes nothing).
    QWidget *existingWidget(FunctionPage::FunctionPageId id) const override;
    bool hasPower(int id);
    int allocLivePage(int kind);
    void releaseLivePage(int id);
    void setLivePageUsed(int index, bool used);
    bool isLivePageUsed(int index) const override;
    void storeLivePageState() override;
    // The window count of live page index (0-3); 0 when the page does not exist.
    int livePageWindowCount(int index) const;
    int addSecondWindow(QWidget *window);
    int closeSecondWindows();
    QList<QWidget *> secondWindows() const;
    QSystemTrayIcon *trayIcon() const { return m_tray; }
    // The tray's menu ("Hide alarm tip", "Quit"); made whether or not the desktop has a tray.
    QMenu *trayMenu() const { return m_trayMenu; }
    // The one LAN-search thread of the program, made on first use.
    CSearchDeviceThread *searchDeviceThread();
    // A search of timeoutMs over IPv4 or IPv6; a search that runs already goes on as it is.
    int restartSearchDevice(int timeoutMs, bool ipv6);
    // The translated title of a page id (empty for an id without a page).
    static QString pageTitle(int id);
    // The tab icon file of a page id below the skin folder.
    static QString pageIconFile(int id);
    // The one capture dialog, made on first use.
    CCaptureDialog *captureDialog();

signals:
    void setAlarmTipWidget();
    void closeAllWidget();
    void activated(QSystemTrayIcon::ActivationReason reason);

public slots:
    void onSetActionText(const QString &text);
    // Shows a snapshot the library has written: kept when the operator saves it, deleted when
    // the operator throws it away (only ever inside the capture folder). A snapshot that
    // arrives while the dialog is up waits for its turn.
    void onPictureCaptured(long device, int channel, int value, const QString &path);

private:
    CFuncWidgetManager();
    ~CFuncWidgetManager() override;
    void createTray();

    QList<QPointer<QWidget>> m_secondWindows;
    QMap<int, QPointer<QWidget>> m_pages;
    bool m_liveUsed[4] = {false, false, false, false};
    CSearchDeviceThread *m_search = nullptr;
    struct Capture
    {
        long device;
        int channel;
        int value;
        QString path;
    };
    QList<Capture> m_captures; // waiting for the dialog
    bool m_showingCapture = false;
    CCaptureDialog *m_captureDialog = nullptr;
    QAction *m_hideTipAction = nullptr;
    QSystemTrayIcon *m_tray = nullptr;
    QMenu *m_trayMenu = nullptr;
};
