// The scenarios of the operator's day about the windows the main window owns, on a real X
// display: the PTZ panel stays in front of the main window after a click into it, the alarm tip
// stays in front of a main window maximized by its own Max button, and the toast of a store
// found damaged at start-up stands in front of the main window, on the screen, and names every
// store found damaged at once (the scenario class is declared in DayRunScenarios.h).

#include <QApplication>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QtTest>
#include <cstdio>

#include "DayRunChecks.h"
#include "DayRunScenarios.h"
#include "StartupWatch.h"
#include "core/CGlobalLogic.h"
#include "devices/CDeviceTreeView.h"
#include "live/CDisplayWidget.h"
#include "live/CPtzCtrlPanel.h"
#include "live/CRealPlayWidget.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWnd.h"
#include "shell/CLunvikMainWidget.h"
#include "shell/CMainTabBar.h"
#include "widgets/CDesktopInfoTipWidget.h"
#include "widgets/FancyMessageBox.h"

using namespace DayRunChecks;

namespace {
// Whether `upper` stands above `lower` in the program's stack of top-level windows.
bool standsAbove(const QList<quint64> &order, QWidget *upper, QWidget *lower)
{
    const qsizetype up = order.indexOf(upper->winId()), low = order.indexOf(lower->winId());
    return up >= 0 && low >= 0 && up > low;
}

QString stackText(const QList<quint64> &order)
{
    QStringList ids;
    for (quint64 id : order)
        ids << QString::number(id, 16);
    return ids.join(QLatin1Char(' '));
}
} // namespace

void DayRunScenarios::activateMainWindow()
{
    // What a window manager does on a click into a window: it raises and activates it.
    CLunvikMainWidget *window = mainWindow();
    window->activateWindow();
    window->raise();
    QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), 10000);
    QTest::qWait(500); // the window manager restacks in its own time
}

// A channel opened by double-click, PTZ pressed: the panel is on the screen. A click into the
// device tree raises the main window, and the panel stays on the screen and in front of it; the
// next press of PTZ leaves it open. Only its close control closes it.
void DayRunScenarios::ptzPanelStaysInFront()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs an X display");
    pressHomeTile(QStringLiteral("Monitor"));
    CRealPlayWidget *page = livePage(0);
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    openByDoubleClick(page, {{1, 0}});
    CVideoWidget *cell = visibleCells(page).value(0);
    QVERIFY(cell && cellShowsVideo(cell, 30000));
    QToolButton *ptz = nullptr;
    for (QToolButton *b : cell->findChildren<QToolButton *>())
        if (b->toolTip() == QCoreApplication::translate("CMonitorWidget", "PTZ"))
            ptz = b;
    QVERIFY(ptz);
    QTRY_VERIFY(ptz->isVisible());
    CPtzCtrlPanel *panel = page->displayWidget()->grid()->ptzPanel();
    QVERIFY(panel);
    QTest::mouseClick(ptz, Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(shownOnScreen(panel), "the PTZ panel is not on the screen", 10000);

    auto *view = page->findChild<CDeviceTreeView *>();
    QVERIFY(view);
    QVERIFY(clickTreeChannel(view, 1, 1));
    activateMainWindow();
    QVERIFY2(shownOnScreen(panel), "a click into the device tree took the PTZ panel off the screen");
    const QList<quint64> order = stackingOrder();
    QVERIFY2(standsAbove(order, panel, mainWindow()),
             qPrintable(QStringLiteral("the PTZ panel %1 is under the main window %2: %3")
                            .arg(panel->winId(), 0, 16)
                            .arg(mainWindow()->winId(), 0, 16)
                            .arg(stackText(order))));
    saveShot(QStringLiteral("dayrun_ptz_panel_after_click"));

    QTest::mouseClick(ptz, Qt::LeftButton);
    QTest::qWait(300);
    QVERIFY2(shownOnScreen(panel), "a second press of PTZ closed the PTZ panel");
    auto *close = panel->findChild<QToolButton *>(QStringLiteral("PtzPanelClose"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY2(!panel->isVisible(), "the close control leaves the PTZ panel shown");
    QTest::mouseClick(ptz, Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(shownOnScreen(panel), "PTZ does not show the closed panel again", 10000);
}

// The main window maximized by the Max button of its title strip, an alarm raised at a device:
// the alarm tip counts it and stands on the screen in front of the main window.
void DayRunScenarios::alarmTipAboveMaximizedMain()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs an X display");
    CLunvikMainWidget *window = mainWindow();
    CDesktopInfoTipWidget *tip = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("DesktopInfoTipWidget") && top->isVisible())
            tip = qobject_cast<CDesktopInfoTipWidget *>(top);
    QVERIFY(tip);
    QToolButton *max = window->tabBar()->maxButton();
    QVERIFY(max && max->isVisible());
    QTest::mouseClick(max, Qt::LeftButton);
    const QRect available = window->screen()->availableGeometry();
    QTRY_COMPARE_WITH_TIMEOUT(window->frameGeometry(), available, 10000);

    QTRY_VERIFY_WITH_TIMEOUT(deviceOnline(1), kOnlineMs);
    // Sent as soon as the device's link listens for alarms.
    QVERIFY(QTest::qWaitFor(
        [] { return emulatorCommand(QStringLiteral("alarm 0 0 1 1")) == QLatin1String("ok sent=1"); }, 30000));
    QTRY_VERIFY_WITH_TIMEOUT(tip->countLabel()->text() != QLatin1String("0"), 30000);
    activateMainWindow();
    QVERIFY2(shownOnScreen(tip), "the alarm tip is not on the screen");
    const QList<quint64> order = stackingOrder();
    QVERIFY2(standsAbove(order, tip, window),
             qPrintable(QStringLiteral("the alarm tip %1 is under the maximized main window %2: %3")
                            .arg(tip->winId(), 0, 16)
                            .arg(window->winId(), 0, 16)
                            .arg(stackText(order))));
    saveShot(QStringLiteral("dayrun_alarm_tip_over_maximized"));
    QCOMPARE(emulatorCommand(QStringLiteral("alarm 0 0 1 0")), QStringLiteral("ok sent=1"));
}

// The user's alarm settings store overwritten with what is no database, for the next start.
void DayRunScenarios::damageUserStore()
{
    QFile store(CGlobalLogic::Instance()->loginedUserFolder() + QStringLiteral("/alarmSetting.db"));
    QVERIFY(store.exists());
    QVERIFY(store.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(store.write(QByteArray(8192, 'x')) == 8192);
    store.close();
    closeMainWindowToEnd();
}

// Started after damageUserStore: the toast that says so (with the long path of the kept copy)
// stands in front of the main window, whole on the screen.
void DayRunScenarios::damagedStoreToastInFront()
{
    FancyMessageBox *toast = FancyMessageBox::instance();
    QTRY_VERIFY2_WITH_TIMEOUT(toast->isVisible() && toast->text().contains(QLatin1String("alarmSetting.db")),
                              qPrintable(toast->text()), 3000);
    const QRect screen = toast->screen()->availableGeometry();
    QVERIFY2(screen.contains(toast->frameGeometry()), qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                                                     .arg(toast->width())
                                                                     .arg(toast->height())
                                                                     .arg(toast->x())
                                                                     .arg(toast->y())));
    // A busy machine maps the toast a little after Qt shows it: wait for it within the toast's life.
    QTRY_VERIFY2_WITH_TIMEOUT(shownOnScreen(toast), "the toast is not on the screen", 2500);
    QList<quint64> order;
    (void)QTest::qWaitFor([&] { return standsAbove(order = stackingOrder(), toast, mainWindow()); }, 2000);
    QVERIFY2(standsAbove(order, toast, mainWindow()),
             qPrintable(QStringLiteral("the toast %1 is under the main window %2: %3")
                            .arg(toast->winId(), 0, 16)
                            .arg(mainWindow()->winId(), 0, 16)
                            .arg(stackText(order))));
    saveShot(QStringLiteral("dayrun_damaged_store_toast"));
}

// The device list, the views and the tours of the user, damaged at once.
void DayRunScenarios::damageThreeStores()
{
    for (const char *name : {"tour.db", "view.db", "devices.db"}) {
        QFile store(CGlobalLogic::Instance()->loginedUserFolder() + QLatin1Char('/') + QLatin1String(name));
        QVERIFY2(store.exists(), name);
        QVERIFY(store.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(store.write(QByteArray(8192, 'x')) == 8192);
    }
    closeMainWindowToEnd();
}

// Started after damageThreeStores: one toast names every store kept aside, the device list
// first, and no later toast takes a name back.
void DayRunScenarios::threeDamagedStoresNamed()
{
    FancyMessageBox *toast = FancyMessageBox::instance();
    const auto namesAll = [toast] {
        const QString text = toast->text();
        return toast->isVisible() && text.contains(QLatin1String("devices.db"))
               && text.contains(QLatin1String("view.db")) && text.contains(QLatin1String("tour.db"));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(namesAll(), qPrintable(toast->text()), 10000);
    const QString text = toast->text();
    QVERIFY2(text.indexOf(QLatin1String("devices.db")) < text.indexOf(QLatin1String("view.db"))
                 && text.indexOf(QLatin1String("devices.db")) < text.indexOf(QLatin1String("tour.db")),
             qPrintable(text));
    const QString folder = CGlobalLogic::Instance()->loginedUserFolder();
    for (const char *name : {"tour.db", "view.db", "devices.db"}) {
        const QStringList kept = QDir(folder).entryList({QLatin1String(name) + QStringLiteral(".damaged-*")});
        QVERIFY2(!kept.isEmpty(), name);
    }
    saveShot(QStringLiteral("dayrun_three_damaged_stores"));
}

// The start-up splash stands in front of the shown main window while the device list loads into
// the models, and goes when that has ended: past the end it stays no longer than the few turns of
// the event loop its going takes (the watch looks at the loading every 10 ms). The times are
// printed.
void DayRunScenarios::splashGoesWithTheLoading()
{
    StartupWatch *watch = StartupWatch::instance();
    QVERIFY(watch);
    QTRY_VERIFY_WITH_TIMEOUT(watch->done(), 20000);
    QVERIFY2(watch->splashSeen(), "no start-up splash was shown");
    const qint64 inFront = qMax<qint64>(0, watch->splashGoneMs() - watch->mainWindowShownMs());
    const qint64 loading = watch->loadingEndedMs() - watch->mainWindowShownMs();
    std::printf(
        "kvdayrun: measured: the splash stood %lld ms in front of the shown main window; the loading ended %lld ms "
        "after it showed\n",
        qlonglong(inFront), qlonglong(loading));
    std::fflush(stdout);
    QVERIFY2(inFront <= loading + 250,
             qPrintable(QStringLiteral("the splash outstayed the loading by %1 ms").arg(inFront - loading)));
}
