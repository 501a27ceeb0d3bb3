// The main window against the real library: the page factory and its rights ("No Power!"),
// the tab bar's order and overflow menu, tab drops (foreign drags ignored), dragging a tab out,
// the home tiles, the close question, and the skin switch that ends the program with 799.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMovie>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "ProgramFolder.h"
#include "ShellTestKit.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/FunctionPageId.h"
#include "devices/CModelManager.h"
#include "shell/CAboutDialog.h"
#include "shell/CFuncWidgetManager.h"
#include "shell/CHomeWidget.h"
#include "shell/CLunvikMainWidget.h"
#include "shell/CMainTab.h"
#include "shell/CMainTabBar.h"
#include "shell/CShellStartup.h"
#include "shell/CStartupSplash.h"
#include "widgets/CButtonPanel.h"
#include "widgets/CDesktopInfoTipWidget.h"
#include "widgets/CFunToolButton.h"
#include "widgets/CLoadingTableView.h"
#include "widgets/CLoadingWidget.h"
#include "widgets/CMessageBox.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

using namespace FunctionPage;

namespace {
int g_answer = 0;
void answer(CMessageBox *box)
{
    QTest::mouseClick(box->buttons().at(g_answer), Qt::LeftButton);
}

QPoint fixedPlacement()
{
    return QPoint(40, 50);
}

QString g_boxTitle;
QString g_boxText;
QStringList g_boxButtons;
void noteBox(CMessageBox *box)
{
    g_boxTitle = box->windowTitle();
    g_boxText = box->textLabel()->text();
    g_boxButtons.clear();
    for (QAbstractButton *b : box->buttons())
        g_boxButtons.append(b->text());
    QTest::mouseClick(box->buttons().at(0), Qt::LeftButton);
}

// The splashes on screen, with their messages.
QStringList splashMessages()
{
    QStringList messages;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *splash = qobject_cast<CStartupSplash *>(top); splash && splash->isVisible())
            messages.append(splash->message());
    return messages;
}

bool logIn(const QString &user, const QString &password)
{
    return CGlobalLogic::Instance()->userLogin(user, password, 0, "") == 1;
}
} // namespace

class TestShellPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(ShellTestKit::installBuiltSkins());
        ShellTestKit::pointSearchAtLoopback(9);
        CSkin::load();
        CMessageBox::setPromptHook(answer);
        CLunvikMainWidget::setSecondWindowPlacement(fixedPlacement);
        CModelManager::Instance();
        QVERIFY(logIn(QStringLiteral("admin"), QString()));
        // An operator with the monitor right only.
        QVERIFY(CGlobalLogic::Instance()->addUser(QStringLiteral("operator"), QStringLiteral("pw"), 1) > 0);
    }

    void cleanupTestCase()
    {
        // The page manager first: its search thread (a LAN search the device manager started)
        // still calls the facade until it has ended.
        CFuncWidgetManager::UnInstance();
        CGlobalLogic::UnInstance();
        CModelManager::UnInstance();
    }

    void factoryCachesPages()
    {
        CFuncWidgetManager *pages = CFuncWidgetManager::Instance();
        QWidget *first = pages->createWidget(Monitor1);
        QVERIFY(first);
        QVERIFY(pages->isLivePageUsed(0));
        pages->releaseLivePage(Monitor1);
        QCOMPARE(pages->createWidget(Monitor1), first);
        QVERIFY(pages->isLivePageUsed(0));
        for (int id : {0, 1, 16, 17})
            QVERIFY(!pages->createWidget(id));
        // The alarm tip also makes the alarm list page, hidden.
        QVERIFY(pages->createWidget(DesktopAlarmTip));
        QVERIFY(pages->existingWidget(AlarmInfo));
        QVERIFY(!pages->existingWidget(AlarmInfo)->isVisible());
        pages->releaseLivePage(DeviceManager);
        QCOMPARE(pages->allocLivePage(0), -1);
        QCOMPARE(pages->allocLivePage(1), 1);
        QCOMPARE(pages->allocLivePage(1), 2);
        QCOMPARE(pages->allocLivePage(1), 3);
        QCOMPARE(pages->allocLivePage(1), -1);
        for (int id = Monitor1; id <= Monitor4; ++id)
            pages->releaseLivePage(id);
    }

    void rights_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("admin: users page") << "admin" << int(UserManager) << true;
        QTest::newRow("admin: batch upgrade") << "admin" << int(BatchUpgrade) << true;
        QTest::newRow("operator: live page") << "operator" << int(Monitor1) << true;
        QTest::newRow("operator: tours need nothing") << "operator" << int(TourConfig) << true;
        QTest::newRow("operator: alarm list needs nothing") << "operator" << int(AlarmInfo) << true;
        QTest::newRow("operator: device manager") << "operator" << int(DeviceManager) << false;
        QTest::newRow("operator: system page asks the log right") << "operator" << int(SystemConfig) << false;
        QTest::newRow("operator: users page") << "operator" << int(UserManager) << false;
        QTest::newRow("operator: batch upgrade") << "operator" << int(BatchUpgrade) << false;
    }

    void rights()
    {
        QFETCH(QString, user);
        QFETCH(int, page);
        QFETCH(bool, allowed);
        QVERIFY(logIn(user, user == QLatin1String("admin") ? QString() : QStringLiteral("pw")));
        QCOMPARE(CFuncWidgetManager::Instance()->hasPower(page), allowed);
        QVERIFY(logIn(QStringLiteral("admin"), QString()));
    }

    // The main window refuses a page without its right with the toast and opens no tab.
    void noPower()
    {
        QVERIFY(logIn(QStringLiteral("operator"), QStringLiteral("pw")));
        {
            CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
            QVERIFY(!window.hasPageEntry(UserManager));
            window.onSelectedFuction(DeviceManager);
            QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("No Power!"));
            QVERIFY(!window.tabBar()->hasTab(DeviceManager));
            window.onSelectedFuction(TourConfig);
            QVERIFY(window.tabBar()->hasTab(TourConfig));
        }
        QVERIFY(logIn(QStringLiteral("admin"), QString()));
    }

    void tabOrderAndOverflow()
    {
        CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
        window.resize(1080, 720);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CMainTabBar *bar = window.tabBar();
        const int opened[] = {DeviceManager, PlayBack, Log, AlarmInfo, DeviceConfig, Map, Decoder, Backup};
        for (int id : opened)
            window.onSelectedFuction(id);
        // Home first, then the newest; what does not fit is in the overflow menu.
        const QList<int> visible = bar->visibleTabIds();
        const QList<int> hidden = bar->hiddenTabIds();
        QCOMPARE(visible.first(), int(Home));
        QCOMPARE(visible.at(1), int(Backup));
        QCOMPARE(visible.size() + hidden.size(), 9);
        QVERIFY(!hidden.isEmpty());
        QVERIFY(bar->hiddenTabsButton()->isVisible());
        QCOMPARE(hidden.first(), int(DeviceManager));
        QMenu *menu = bar->buildHiddenTabsMenu();
        QCOMPARE(menu->actions().size(), hidden.size());
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Device Manager"));
        QSignalSpy selected(bar, &CMainTabBar::selectedFunction);
        menu->actions().first()->trigger();
        delete menu;
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().first().toInt(), int(DeviceManager));
        QCOMPARE(bar->visibleTabIds().at(1), int(DeviceManager));
        QVERIFY(!bar->hiddenTabIds().contains(DeviceManager));
        // Opening a page again reuses its object and its tab.
        QWidget *page = window.currentPage();
        window.onSelectedFuction(DeviceManager);
        QCOMPARE(window.currentPage(), page);
        QCOMPARE(bar->tabCount(), 9);
        // Wider: the hidden tabs come back, the arrow goes.
        window.resize(2400, 720);
        bar->resize(2400, 80);
        QTRY_VERIFY(bar->hiddenTabIds().isEmpty());
        QVERIFY(!bar->hiddenTabsButton()->isVisible());
        // Closing the current tab shows the home page.
        bar->onClosed(bar->tab(DeviceManager)->button());
        QVERIFY(!bar->hasTab(DeviceManager));
        QCOMPARE(window.currentPage(), static_cast<QWidget *>(window.homePage()));
        window.onSelectedFuction(DeviceManager);
        QCOMPARE(window.currentPage(), page);
    }

    void titles()
    {
        QCOMPARE(CMainTabBar::displayTitle(QStringLiteral("Record Settings")), QStringLiteral("Record Settings"));
        QCOMPARE(CMainTabBar::displayTitle(QStringLiteral("Alarm configuration")),
                 QStringLiteral("Alarm\n configuration"));
        QCOMPARE(CButtonPanel::wrapCaption(QStringLiteral("Record Settings")), QStringLiteral("Record\nSettings"));
        QCOMPARE(CButtonPanel::wrapCaption(QStringLiteral("Device Manager")), QStringLiteral("Device Manager"));
        QCOMPARE(CButtonPanel::wrapCaption(QStringLiteral("Abc defghijklmnop")), QStringLiteral("Abc defghijklmnop"));
    }

    // Drops act only on our own tab data: a drag from another program is ignored.
    void drops()
    {
        CLunvikMainWidget first(nullptr, Qt::FramelessWindowHint, 0);
        CLunvikMainWidget second(nullptr, Qt::FramelessWindowHint, 1);
        first.onSelectedFuction(Log);
        CMainTab *tab = first.tabBar()->tab(Log);
        QSignalSpy taken(second.tabBar(), &CMainTabBar::dropWidget);

        QMimeData foreign;
        foreign.setData(QLatin1String(CMainTab::kDragFormat), CMainTab::kDragData);
        QDropEvent fromOutside(QPointF(5, 5), Qt::MoveAction, &foreign, Qt::LeftButton, {});
        QVERIFY(!second.tabBar()->takeDrop(&fromOutside));
        QVERIFY(!fromOutside.isAccepted());
        QCOMPARE(taken.size(), 0);

        // A tab of another window taken by this strip moves its page here (the source of a
        // drop exists only during a real drag, so the window's half is driven directly).
        QVERIFY(!second.tabBar()->dropAccepted());
        second.onDropWidget(tab->tabInfo(), 1);
        QVERIFY(second.tabBar()->hasTab(Log));
        QVERIFY(!first.tabBar()->hasTab(Log));
        QCOMPARE(second.currentPage(), CFuncWidgetManager::Instance()->existingWidget(Log));
    }

    void dragOutOpensSecondWindow()
    {
        CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
        window.onSelectedFuction(Monitor2);
        CMainTab *tab = window.tabBar()->tab(Monitor2);
        QVERIFY(tab);
        const int before = CFuncWidgetManager::Instance()->secondWindows().size();
        tab->finishDrag(Qt::IgnoreAction);
        const QList<QWidget *> seconds = CFuncWidgetManager::Instance()->secondWindows();
        QCOMPARE(seconds.size(), before + 1);
        auto *second = qobject_cast<CLunvikMainWidget *>(seconds.last());
        QVERIFY(second);
        QCOMPARE(second->mode(), 1);
        QCOMPARE(second->pos(), QPoint(40, 50));
        QVERIFY(second->tabBar()->hasTab(Monitor2));
        QVERIFY(!window.tabBar()->hasTab(Monitor2));
        QVERIFY(CFuncWidgetManager::Instance()->isLivePageUsed(1));
        // A drop back on a tab bar leaves the tab alone.
        CMainTab *moved = second->tabBar()->tab(Monitor2);
        moved->finishDrag(Qt::LinkAction);
        QVERIFY(second->tabBar()->hasTab(Monitor2));
        // Closing a second window asks nothing and releases its live pages.
        g_answer = 1;
        QVERIFY(second->close());
        QVERIFY(!CFuncWidgetManager::Instance()->isLivePageUsed(1));
        CFuncWidgetManager::Instance()->closeSecondWindows();
    }

    void homeMonitorTile()
    {
        CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
        for (int id = Monitor1; id <= Monitor4; ++id)
            CFuncWidgetManager::Instance()->releaseLivePage(id);
        QSignalSpy asked(window.homePage(), &CHomeWidget::selectedFuction);
        CFunToolButton *monitor = window.homePage()->panel(0)->button(Monitor);
        QVERIFY(monitor);
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(monitor, Qt::LeftButton);
        QList<int> ids;
        for (const auto &call : asked)
            ids.append(call.first().toInt());
        QCOMPARE(ids, (QList<int>{2, 3, 4, 5, 5}));
        // Outside the tile or with the right button: nothing.
        QTest::mouseClick(monitor, Qt::RightButton);
        QCOMPARE(asked.size(), 5);
        QVERIFY(window.homePage()->panel(1)->button(UserManager));
        QVERIFY(monitor->pressedImage().endsWith(QLatin1String("/buttons/Monitor_press.png")));
        for (int id = Monitor1; id <= Monitor4; ++id)
            CFuncWidgetManager::Instance()->releaseLivePage(id);
    }

    void closeQuestion()
    {
        CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
        window.show();
        g_answer = 1; // "No"
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QCOMPARE(window.closePrompt(), 1);
        g_answer = 0; // "Yes"
        QCOMPARE(window.closePrompt(), 2);
    }

    void loadingOverlay()
    {
        CLoadingWidget page;
        page.resize(400, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(page.overlay()->isVisible());
        QCOMPARE(page.overlay()->geometry(), page.rect());
        QVERIFY(page.movie()->isValid());
        page.setEnabled(true);
        emit page.hideLoading();
        QVERIFY(!page.overlay()->isVisible());
        page.setEnabled(false);
        QVERIFY(page.overlay()->isVisible());
        QCOMPARE(page.movie()->state(), QMovie::Running);
        page.setEnabled(true);
        QVERIFY(!page.overlay()->isVisible());
        QCOMPARE(page.movie()->state(), QMovie::NotRunning);
        page.updateUpgradeProgress(0, 40, 5);
        QVERIFY(page.overlay()->isVisible() && !page.animationLabel()->isVisible());
        QCOMPARE(page.upgradeProgress()->minimum(), 1);
        QCOMPARE(page.upgradeProgress()->maximum(), 99);
        QCOMPARE(page.upgradeText()->text(), QStringLiteral("Upgrading"));
        page.updateUpgradeProgress(0, 10, 3);
        QCOMPARE(page.upgradeProgress()->minimum(), 0);
        QCOMPARE(page.upgradeProgress()->value(), 10);
        // A device the library does not know: no address between "Device:" and the blank.
        page.updateUpgradeProgress(987654, 0, 0);
        QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Device: Upgrade Failed"));
        QVERIFY(!page.overlay()->isVisible() && !page.animationLabel()->isHidden());
    }

    void loadingTable()
    {
        CLoadingTableView table;
        table.resize(300, 200);
        table.setEnabled(false);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QVERIFY(table.overlay()->isVisible());
        QCOMPARE(table.overlay()->geometry(), table.rect());
        table.setEnabled(true);
        QVERIFY(!table.overlay()->isVisible());
    }

    void aboutRows()
    {
        const QString path = programFolder() + QStringLiteral("/version.txt");
        QFile::remove(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[info]\nappname=Lunvik\nversion=V1.2.3.4.5\nreleasedate=2026133\n");
        file.close();
        CAboutDialog about;
        QCOMPARE(about.valueLabel("labelName")->text(), QStringLiteral("Lunvik"));
        QVERIFY(!about.valueLabel("labelVersion")->isHidden());
        QVERIFY(about.valueLabel("labelReleaseDate")->isHidden());
        QVERIFY(about.valueLabel("labelEmail")->isHidden());
        QVERIFY(about.valueLabel("labelHomePage")->isHidden());
        QCOMPARE(about.closeButton()->pos(), QPoint(291, 7));
        QFile::remove(path);
    }

    // Choosing another skin and answering "Yes" ends the event loop with 799; the program
    // started again loads the other skin.
    void skinSwitchRestarts()
    {
        CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
        const QString before = CMainIni::getTheme();
        QCOMPARE(before, QStringLiteral("default"));
        QMenu *menu = window.tabBar()->buildSkinMenu();
        QStringList names;
        for (QAction *a : menu->actions())
            names.append(a->text());
        delete menu;
        QVERIFY(names.contains(QStringLiteral("default")) && names.contains(QStringLiteral("light")));
        // The current skin: nothing happens.
        window.tabBar()->onSelectSkin(QStringLiteral("default"));
        g_answer = 0;
        QTimer::singleShot(0, &window, [&window] { window.tabBar()->onSelectSkin(QStringLiteral("light")); });
        QCOMPARE(QCoreApplication::exec(), 799);
        CMainIni::resetForTest();
        QCOMPARE(CMainIni::getTheme(), QStringLiteral("light"));
        CSkin::load();
        QVERIFY(CSkin::skinPath().endsWith(QLatin1String("/skin/light")));
        // "No" keeps the new setting without a restart.
        g_answer = 1;
        window.tabBar()->onSelectSkin(QStringLiteral("default"));
        CMainIni::resetForTest();
        QCOMPARE(CMainIni::getTheme(), QStringLiteral("default"));
    }
    // Without a system tray the tip that the operator hid from its own menu comes back from
    // the tray's menu, which a right-click on the main window's title strip opens.
    void hiddenTipBackWithoutTray()
    {
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("this desktop has a system tray");
        CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
        window.resize(1280, 760);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CShellStartup::openAlarmTip(&window);
        auto *tip = qobject_cast<CDesktopInfoTipWidget *>(
            CFuncWidgetManager::Instance()->createWidget(DesktopAlarmTip));
        QVERIFY(tip && tip->isVisible());
        QAction *entry = CFuncWidgetManager::Instance()->trayMenu()->findChild<QAction *>(
            QStringLiteral("TrayHideAlarmTip"));
        QVERIFY(entry);
        QTimer::singleShot(0, [] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            menu->actions().at(0)->trigger(); // "Hide"
            menu->close();
        });
        QTest::mousePress(tip, Qt::RightButton, {}, QPoint(10, 10));
        QVERIFY(!tip->isVisible());
        QCOMPARE(entry->text(), QStringLiteral("Show alarm tip"));

        const QPoint free(window.tabBar()->width() / 2, 5);
        QContextMenuEvent click(QContextMenuEvent::Mouse, free, window.tabBar()->mapToGlobal(free));
        QApplication::sendEvent(window.tabBar(), &click);
        QTRY_COMPARE(QApplication::activePopupWidget(), CFuncWidgetManager::Instance()->trayMenu());
        entry->trigger();
        CFuncWidgetManager::Instance()->trayMenu()->close();
        QVERIFY(tip->isVisible());
        QCOMPARE(entry->text(), QStringLiteral("Hide alarm tip"));
    }

    // Start-up's splash says "Loading" and stays over the shown main window while the device
    // list loads into the models (the event loop runs meanwhile), and goes when that has ended,
    // long before its hold would pass; shut-down shows the log-out splash from the main window's
    // end until the managers are released.
    void startUpAndShutDownSplashes_data()
    {
        QTest::addColumn<int>("devices");
        QTest::newRow("devices to load") << 3;
        QTest::newRow("nothing to load") << 0;
    }

    void startUpAndShutDownSplashes()
    {
        QFETCH(int, devices);
        CGlobalLogic *logic = CGlobalLogic::Instance();
        QList<long> added;
        for (int i = 0; i < devices; ++i) {
            // One device an address (the library keeps one to an address); nobody answers there.
            const int id = logic->addDevice(0, 0, QStringLiteral("127.0.9.%1").arg(i + 1), 9, QString(),
                                            QStringLiteral("admin"), QString(), QStringLiteral("Splash %1").arg(i), 1,
                                            1, 2);
            QVERIFY(id > 0);
            added << id;
        }
        logic->setLocalDeviceSliceMs(0); // one device a turn of the event loop
        CShellStartup shell;
        QWidget *window = shell.openMainWindow(QStringLiteral("Lunvik"));
        QVERIFY(window && window->isVisible());
        QCOMPARE(splashMessages(), QStringList{QStringLiteral("Loading")});
        CStartupSplash *splash = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *shown = qobject_cast<CStartupSplash *>(top))
                splash = shown;
        QVERIFY(splash);
        QCOMPARE(logic->localDevicesLoading(), devices > 1);
        QVERIFY(splash->holdTimer()->isActive());
        // A hold far longer than any loading: only the loading's end makes the splash go.
        splash->holdTimer()->start(3600 * 1000);
        QPointer<CStartupSplash> gone(splash);
        QTRY_VERIFY(!gone);
        QVERIFY(!logic->localDevicesLoading());
        QVERIFY(window->isVisible());
        QCOMPARE(splashMessages(), QStringList());

        shell.closeMainWindow(window);
        QCOMPARE(splashMessages(), QStringList{QStringLiteral("Logouting")});
        shell.releaseWindows();
        QCOMPARE(splashMessages(), QStringList());
        logic->setLocalDeviceSliceMs(15); // the fill's own slice
        for (long id : std::as_const(added))
            QVERIFY(logic->removeDevice(id) >= 0);
        CModelManager::Instance();
    }

    // The size kept for the next start is the window's size shown normal, no larger than its
    // screen: a window maximized by its button or by the window manager keeps the size it had
    // before, a window grown past the screen the screen's room.
    void keptWindowSize_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QSize>("shown");
        const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
        QTest::newRow("shown normal") << QStringLiteral("normal") << QSize(640, 480);
        QTest::newRow("maximized by its button") << QStringLiteral("button") << QSize(640, 480);
        QTest::newRow("maximized by the window manager") << QStringLiteral("manager") << QSize(640, 480);
        QTest::newRow("grown past the screen") << QStringLiteral("grown") << room + QSize(400, 300);
    }

    void keptWindowSize()
    {
        QFETCH(QString, how);
        QFETCH(QSize, shown);
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        CMainIni::setWindowSize(QSize(1, 1));
        {
            CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
            // As the start-up does, a least size of the window's own below its pages'.
            window.setMinimumSize(320, 240);
            window.setGeometry(QRect(room.topLeft(), shown));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            if (how == QLatin1String("button")) {
                QTest::mouseClick(window.tabBar()->maxButton(), Qt::LeftButton);
                QCOMPARE(window.geometry(), room);
            } else if (how == QLatin1String("manager")) {
                window.setWindowState(Qt::WindowMaximized);
                QTRY_COMPARE(window.size(), room.size());
            }
        }
        QCOMPARE(CMainIni::getWindowSize(), shown.boundedTo(room.size()));
    }

    // A start with a kept size larger than the screen (kept by an older version) opens the
    // window whole on the screen, shown normal or maximized; it keeps no more than the screen.
    void startWithOversizeKeptSize()
    {
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        CMainIni::setWindowSize(room.size() * 3);
        std::unique_ptr<QWidget> window(CShellStartup::createMainWindow(QStringLiteral("Lunvik")));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->geometry(), room);
        QVERIFY(window->minimumWidth() <= room.width() && window->minimumHeight() <= room.height());
        auto *main = static_cast<CLunvikMainWidget *>(window.get());
        QTest::mouseClick(main->tabBar()->maxButton(), Qt::LeftButton);
        QCOMPARE(window->geometry(), room);
        window.reset();
        QCOMPARE(CMainIni::getWindowSize(), room.size());
        CMainIni::setWindowSize(QSize(1080, 720));
    }

    // Window sizes of config.ini below the window's minimum open it at the minimum, and a
    // minimum below what the window's layout needs opens it at that: one-pixel sizes written by
    // hand never make the window invisible.
    void startWithOnePixelSizes()
    {
        CMainIni::writeIniKeys(CMainIni::appIniPath(), {{QStringLiteral("GUI/width"), 1},
                                                        {QStringLiteral("GUI/height"), 1},
                                                        {QStringLiteral("GUI/minimizewidth"), 1},
                                                        {QStringLiteral("GUI/minimizeheight"), 1}});
        CMainIni::resetForTest(); // read the file again
        QCOMPARE(CMainIni::getMinimizeSize(), QSize(1, 1));
        std::unique_ptr<QWidget> window(CShellStartup::createMainWindow(QStringLiteral("Lunvik")));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The least the window's layout needs when it is made (its title strip and page area).
        const QSize least = window->minimumSize();
        QVERIFY2(least.width() >= 200 && least.height() >= 100,
                 qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
        QCOMPARE(window->size(), least);
        window.reset();
        CMainIni::writeIniKeys(CMainIni::appIniPath(), {{QStringLiteral("GUI/width"), 1080},
                                                        {QStringLiteral("GUI/height"), 720},
                                                        {QStringLiteral("GUI/minimizewidth"), 1080},
                                                        {QStringLiteral("GUI/minimizeheight"), 720}});
        CMainIni::resetForTest();
    }

    // A second copy: the box has no title, the application name and "is running", and OK.
    void alreadyRunningBox()
    {
        CMessageBox::setPromptHook(noteBox);
        CShellStartup().showAlreadyRunning(QStringLiteral("Lunvik is running"));
        CMessageBox::setPromptHook(answer);
        QCOMPARE(g_boxTitle, QString());
        QCOMPARE(g_boxText, QStringLiteral("Lunvik is running"));
        QCOMPARE(g_boxButtons, QStringList{QStringLiteral("OK")});
    }
};

QTEST_MAIN(TestShellPages)
#include "tst_shellpages.moc"
