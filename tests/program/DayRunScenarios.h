#pragma once
// The scenarios of the operator's day, each one Qt Test function that kvdayrun runs inside the
// started program once the administrator is logged in and the main window is up. Rows of
// tst_dayrun name one or more of them; a row with several runs the program once for each, in
// the same program folder (so a later run sees what an earlier one saved).

#include <QList>
#include <QObject>
#include <QStringList>

class CDeviceTreeView;
class QPushButton;
class CLunvikMainWidget;
class CRealPlayWidget;
class CVideoWidget;
class QComboBox;
class QToolButton;

class DayRunScenarios : public QObject
{
    Q_OBJECT

public:
    bool endsByItself() const { return m_endsByItself; }

private slots:
    void seededDevicesShowConnected();
    void trayQuitEndsProgram();
    void addTourProject();
    void automaticTourRuns();
    void openNineWindows();
    void nineWindowsRestored();
    void firstApplyKeepsLanguage();
    void pauseAfterDoubleClick();
    void wholeDeviceDrop();
    void unreachableDeviceSaysWhy();
    void manualAddOfUnreachableSaysWhy();
    void detectionPageFollowsChannel();
    void alarmTipClearOnEveryPage();
    void plateCameraPanelSaysOnce();
    void toastAboveDialog();
    void fullScreenFillsScreen();
    void mapMarkerBlinksOnDeviceAlarm();
    void backupChangeRecover();
    void recoveredStateIsBack();
    // DayRunRecoveryScenarios.cpp: the PTZ panel, cells after a stall, the restart under the
    // run command and the reconnection after a short outage.
    void ptzPanelFromCellButton();
    void cellsBackAfterStall();
    void stalledCellsRestored();
    void restartUnderRunCommand();
    void quickReconnectAfterShortOutage();
    // DayRunRestoreScenarios.cpp: a backup restored into another installation.
    void backupForAnotherInstallation();
    void recoverIntoFreshInstallation();
    // DayRunFleetScenarios.cpp: a fleet of 600 devices in sight.
    void fleetIsInSight();
    // DayRunRunCommandScenarios.cpp: Recovery under the run command.
    void recoveryUnderRunCommand();
    void recoveryKeepsLiveLayout();
    // DayRunWindowScenarios.cpp: the windows the main window owns stay in front of it, the
    // start-up splash no longer than the loading.
    void ptzPanelStaysInFront();
    void alarmTipAboveMaximizedMain();
    void damageUserStore();
    void damagedStoreToastInFront();
    void damageThreeStores();
    void threeDamagedStoresNamed();
    void splashGoesWithTheLoading();
    // DayRunLanguageScenarios.cpp: the texts of a page's toast in the language shown.
    void configSaveToastNamesPage();

private:
    static CLunvikMainWidget *mainWindow();
    // Presses the home page's tile of a page (the home tab first).
    static void pressHomeTile(const QString &name);
    static CRealPlayWidget *livePage(int index);
    // Opens the system settings page: its language box and its Apply button (null when missing).
    static void openSystemConfig(QComboBox **languageBox, QToolButton **apply);
    // Closes the main window through its close question ("Yes"); the program then ends by itself
    // (and saves what it saves at its end, such as the live layout).
    void closeMainWindowToEnd();
    // The shown cells of a live page, in window order.
    static QList<CVideoWidget *> visibleCells(CRealPlayWidget *page);
    // Clicks the tree item of a device's channel (-1: the device), as the operator does; false
    // when the view has no such item yet.
    static bool clickTreeChannel(CDeviceTreeView *view, long device, int channel);

    // The program's top-level X windows from the bottom of the stack to the top: the window
    // manager's stacking list where one runs, else the root window's children.
    // The device manager's "Manual Add" button, once its page is shown; null before.
    static QPushButton *manualAddButton();
    // A port on 127.0.0.9 where nothing listens (0 when none could be found).
    static quint16 closedLoopbackPort();
    static QList<quint64> stackingOrder();
    // On the backup page: the data backed up (device 4 and "DayRun/State" "first" in it), then
    // changed (device 4 removed, "changed"), and the backup chosen for Recovery; the page's
    // Recovery button, not yet pressed (left null by a failed check).
    static void backUpAndChange(QToolButton **recoveryButton);
    // Runs a program (five seconds at most); its standard output.
    static QString run(const QString &program, const QStringList &args);
    // With KV_SHOT_DIR set (the screenshot command): the whole screen as <name>.png there.
    static void saveShot(const QString &name);
    // One line to the emulator's control port (KV_EMU_CONTROL_PORT); its answer line.
    static QString emulatorCommand(const QString &line);
    // A double-click on a channel's row in the live page's device tree, as the operator opens it.
    static void doubleClickChannel(CRealPlayWidget *page, long device, int channel);
    // The live page's first cells opened with the given (device, channel) pairs by double-click.
    static void openByDoubleClick(CRealPlayWidget *page, const QList<QPair<long, int>> &channels);
    // Whether the top-level window is shown on the screen (on X: mapped and viewable).
    static bool shownOnScreen(QWidget *window);
    // Whether the cell presents new frames within the bound.
    static bool cellShowsVideo(CVideoWidget *cell, int withinMs);
    // Raises and activates the main window as a window manager does on a click into it.
    static void activateMainWindow();

    bool m_endsByItself = false;
};
