#include "DayRunScenarios.h"
#include "DayRunChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDeadlineTimer>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QStandardItem>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <functional>

#include "ProgramFolder.h"
#include "alarm/CEMapView.h"
#include "alarm/CEMapWidget.h"
#include "alarm/CMapLabelItem.h"
#include "alarm/CMapScene.h"
#include "alarm/MyMimeData.h"
#include "config/CDeviceConfigPanel.h"
#include "config/CDeviceConfigWidget.h"
#include "config/recognition/CLPRLedShowConfigWidget.h"
#include "config/recognition/CLPRRealPlayConfigWidget.h"
#include "config/recognition/CLprBlackWhiteListConfigWidget.h"
#include "config/recognition/CLprConfigDialog.h"
#include "config/recognition/CLprFunctionClient.h"
#include "core/CGlobalData.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/FunctionPageId.h"
#include "devicemanager/CDeviceEditDlg.h"
#include "devices/CDeviceTree.h"
#include "devices/CDeviceTreeView.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "live/CDisplayWidget.h"
#include "live/CLprPanelHost.h"
#include "live/CMonitorWidget.h"
#include "live/CRealPlayWidget.h"
#include "live/CVToolBtnPanel.h"
#include "live/CVideoFrame.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWnd.h"
#include "pagekit/ConfigFileDialogs.h"
#include "playback/CPlaybackRecordList.h"
#include "playback/CPlaybackSearchDevice.h"
#include "playback/CPlaybackToolBtnPanel.h"
#include "playback/CPlaybackWidget.h"
#include "playback/RecordListModel.h"
#include "settings/CBackupWidget.h"
#include "settings/CSysBaseConfig.h"
#include "shell/CFuncWidgetManager.h"
#include "shell/CHomeWidget.h"
#include "shell/CLunvikMainWidget.h"
#include "shell/CMainTabBar.h"
#include "widgets/CButtonPanel.h"
#include "widgets/CFunToolButton.h"
#include "widgets/CMessageBox.h"
#include "widgets/FancyMessageBox.h"

using namespace DayRunChecks;

CLunvikMainWidget *DayRunScenarios::mainWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("MainWindow") && top->isVisible())
            return qobject_cast<CLunvikMainWidget *>(top);
    return nullptr;
}

void DayRunScenarios::pressHomeTile(const QString &name)
{
    CLunvikMainWidget *window = mainWindow();
    QVERIFY(window);
    window->tabBar()->selectTab(FunctionPage::Home);
    auto *tile = window->homePage()->findChild<CFunToolButton *>(QStringLiteral("HomeTile_") + name);
    QVERIFY2(tile, qPrintable(name));
    QTRY_VERIFY(tile->isVisible());
    QTest::mouseClick(tile, Qt::LeftButton);
}

CRealPlayWidget *DayRunScenarios::livePage(int index)
{
    if (!CFuncWidgetManager::exists() || !CFuncWidgetManager::Instance()->isLivePageUsed(index))
        return nullptr;
    return qobject_cast<CRealPlayWidget *>(CFuncWidgetManager::Instance()->createWidget(FunctionPage::Monitor1
                                                                                        + index));
}

void DayRunScenarios::openSystemConfig(QComboBox **languageBox, QToolButton **apply)
{
    pressHomeTile(QStringLiteral("SystemConfig"));
    auto *box = mainWindow()->findChild<QComboBox *>(QStringLiteral("comboBoxLanguage"));
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    auto *page = mainWindow()->findChild<CSysBaseConfig *>();
    QVERIFY(page);
    for (QToolButton *b : page->findChildren<QToolButton *>())
        if (b->isVisible() && b->text() == QCoreApplication::translate("CSysBaseConfig", "Apply"))
            *apply = b;
    *languageBox = box;
}

void DayRunScenarios::closeMainWindowToEnd()
{
    CMessageBox::setPromptHook(pressYes);
    m_endsByItself = true;
    mainWindow()->close();
}

QList<CVideoWidget *> DayRunScenarios::visibleCells(CRealPlayWidget *page)
{
    QList<CVideoWidget *> cells;
    for (CVideoWidget *cell : page->displayWidget()->grid()->findChildren<CVideoWidget *>())
        if (cell->isVisible())
            cells.append(cell);
    std::sort(cells.begin(), cells.end(), [page](CVideoWidget *a, CVideoWidget *b) {
        return page->displayWidget()->windowOf(a->handle()) < page->displayWidget()->windowOf(b->handle());
    });
    return cells;
}

QPushButton *DayRunScenarios::manualAddButton()
{
    for (QPushButton *b : mainWindow()->findChildren<QPushButton *>())
        if (b->text() == QCoreApplication::translate("CDeviceManagerWidget", "Manual Add") && b->isVisible())
            return b;
    return nullptr;
}

quint16 DayRunScenarios::closedLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress(QStringLiteral("127.0.0.9"))))
        return 0;
    return probe.serverPort();
}

// The four seeded devices log in while the operator logs in; the device manager must say so.
void DayRunScenarios::seededDevicesShowConnected()
{
    pressHomeTile(QStringLiteral("DeviceManager"));
    auto *table = mainWindow()->findChild<QTableView *>(QStringLiteral("AddedDeviceTable"));
    QVERIFY(table);
    QTRY_VERIFY(table->isVisible());
    QAbstractItemModel *model = table->model();
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 4, kOnlineMs);
    for (int row = 0; row < 4; ++row) {
        const QModelIndex cell = model->index(row, 6);
        const long id = long(model->index(row, 0).data(IdRole).toLongLong());
        QTRY_VERIFY_WITH_TIMEOUT(deviceOnline(id), kOnlineMs);
        QTRY_COMPARE_WITH_TIMEOUT(cell.data().toString(), QCoreApplication::translate("CModelManager", "Connected"),
                                  5000);
    }
    saveShot(QStringLiteral("dayrun_device_manager"));
}

// The tray's Quit closes the main window through its close question and ends the program.
void DayRunScenarios::trayQuitEndsProgram()
{
    QMenu *menu = CFuncWidgetManager::Instance()->trayMenu();
    QVERIFY(menu);
    auto *quit = menu->findChild<QAction *>(QStringLiteral("TrayQuit"));
    QVERIFY(quit);
    CMessageBox::setPromptHook(pressYes);
    m_endsByItself = true;
    quit->trigger();
}

// A tour project for the automatic tour of the next start.
void DayRunScenarios::addTourProject()
{
    QTRY_VERIFY_WITH_TIMEOUT(deviceOnline(1), kOnlineMs);
    Zabrel_ProjectInfo tour{};
    std::strncpy(tour.Tour.Name, "Day tour", 63);
    tour.Tour.StayTime = 10;
    tour.Tour.WndMode = 4;
    for (int i = 0; i < 4; ++i) {
        tour.Tour.Wnd[i].Valid = 1;
        tour.Tour.Wnd[i].DeviceID = 1;
        tour.Tour.Wnd[i].Channel = uint32_t(i);
    }
    QCOMPARE(CGlobalLogic::Instance()->appendTourProject(&tour), 1);
}

// With Gui/AutoStartTour set the first live page is shown touring, its tour button checked.
void DayRunScenarios::automaticTourRuns()
{
    QTRY_VERIFY(CGlobalLogic::Instance()->isTouring());
    CRealPlayWidget *page = livePage(0);
    QVERIFY(page);
    QCOMPARE(CGlobalLogic::Instance()->tourPage(), page);
    QTRY_VERIFY(page->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(playingWindows(0, 4), 4, kOnlineMs);
}

// Opens nine channels in a 9-window live page and keeps the live layout for the next start.
void DayRunScenarios::openNineWindows()
{
    CMainIni::writeIniKeys(userIni(), {{QStringLiteral("Monitor/ResumePreview"), true}});
    for (long id = 1; id <= 3; ++id)
        QTRY_VERIFY_WITH_TIMEOUT(deviceOnline(id), kOnlineMs);
    pressHomeTile(QStringLiteral("Monitor"));
    CRealPlayWidget *page = livePage(0);
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    auto *panel = page->findChild<CVToolBtnPanel *>(QStringLiteral("VToolBtnPanel"));
    QVERIFY(panel);
    QToolButton *nine = panel->countButton(9);
    QVERIFY(nine);
    QTest::mouseClick(nine, Qt::LeftButton);
    QCOMPARE(page->windowMode(), 9);
    // A channel dropped on each cell, as the operator drags them from the device tree.
    QTRY_COMPARE(visibleCells(page).size(), 9);
    const QList<CVideoWidget *> cells = visibleCells(page);
    for (int k = 0; k < 9; ++k) {
        CVideoWidget *cell = cells[k];
        QVERIFY(page->openDropped(1 + k / 4, k % 4, cell->mapTo(page, cell->rect().center())));
        QTRY_COMPARE_WITH_TIMEOUT(playingWindows(0, 9), k + 1, 20000);
    }
    QCOMPARE(playingWindows(0, 9), 9);
    closeMainWindowToEnd();
}

// The layout of openNineWindows comes back: the first live page with nine playing windows.
void DayRunScenarios::nineWindowsRestored()
{
    CRealPlayWidget *page = livePage(0);
    QVERIFY2(page, "the first live page is not open");
    QTRY_VERIFY(page->isVisible());
    QCOMPARE(page->windowMode(), 9);
    QTRY_COMPARE_WITH_TIMEOUT(playingWindows(0, 9), 9, kOnlineMs);
    if (!qEnvironmentVariableIsEmpty("KV_SHOT_DIR")) {
        // Pictures in every cell before the picture of the page.
        CVideoWnd *grid = page->displayWidget()->grid();
        QTRY_VERIFY_WITH_TIMEOUT(
            [grid] {
                int shown = 0;
                for (CVideoWidget *cell : grid->findChildren<CVideoWidget *>())
                    shown += cell->isVisible() && cell->videoFrame() && cell->videoFrame()->hasPicture();
                return shown >= 9;
            }(),
            30000);
        saveShot(QStringLiteral("dayrun_restored_layout"));
    }
}

// On a fresh install the language box shows the language in use, and Apply keeps it (English,
// or the language every row of a run is given).
void DayRunScenarios::firstApplyKeepsLanguage()
{
    const QString before = CMainIni::getLanguage();
    QCOMPARE(before, qEnvironmentVariable("KV_DAYRUN_LANGUAGE", QStringLiteral("English")));
    QComboBox *box = nullptr;
    QToolButton *apply = nullptr;
    openSystemConfig(&box, &apply);
    QVERIFY(box && apply);
    QCOMPARE(box->currentData().toString(), before);
    QTest::mouseClick(apply, Qt::LeftButton);
    QCOMPARE(CMainIni::getLanguage(), before);
    QCOMPARE(box->currentData().toString(), before);
}

// A record double-clicked in the list plays in the current cell; Pause then pauses that cell
// (not the empty next one), and a new playback starts the slider from the beginning.
void DayRunScenarios::pauseAfterDoubleClick()
{
    constexpr int kFirst = 256;
    QTRY_VERIFY_WITH_TIMEOUT(deviceOnline(1), kOnlineMs);
    pressHomeTile(QStringLiteral("PlayBack"));
    auto *page = mainWindow()->findChild<CPlaybackWidget *>();
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    QStandardItem *device = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((device = CModelManager::Instance()->findDeviceItem(PlaybackTree, 1)) != nullptr
                                 && device->rowCount() > 0,
                             kOnlineMs);
    device->child(0)->setCheckState(Qt::Checked);
    CPlaybackSearchDevice *form = page->deviceSearch();
    const QDate day(2026, 3, 4);
    form->beginEdit()->setDateTime(QDateTime(day, QTime(8, 0)));
    form->endEdit()->setDateTime(QDateTime(day, QTime(11, 59, 59)));
    QTest::mouseClick(form->searchButton(), Qt::LeftButton);
    RecordListModel *files = page->recordList()->model();
    // The found files come in rounds, alarm recordings among them: wait for two regular ones.
    QList<int> regular;
    const auto regularRows = [&] {
        regular.clear();
        for (int r = 0; r < files->rowCount(); ++r)
            if (files->record(r).RecordType != 2)
                regular.append(r);
        return regular.size() >= 2;
    };
    QTRY_VERIFY_WITH_TIMEOUT(regularRows(), kOnlineMs);
    QTableView *table = page->recordList()->table();
    QTRY_VERIFY(table->isVisible());
    auto doubleClickRow = [table](int row) {
        const QRect rect = table->visualRect(table->model()->index(row, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, rect.center());
    };
    CGlobalLogic *logic = CGlobalLogic::Instance();
    QSlider *slider = page->positionSlider();
    doubleClickRow(regular[0]);
    QTRY_COMPARE_WITH_TIMEOUT(logic->getPlaybackStatus(kFirst), 1, kOnlineMs);
    QCOMPARE(page->currentWindow(), kFirst);
    QTRY_VERIFY_WITH_TIMEOUT(slider->value() > 0, kOnlineMs);
    QTest::mouseClick(page->controlPanel()->button(CPlaybackToolBtnPanel::PlayPause), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(logic->getPlaybackStatus(kFirst), 2, 10000);
    QCOMPARE(logic->getPlaybackStatus(kFirst + 1), 0);

    // Seek far, stop, and play the next file of the list: the slider starts from 0 again.
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() * 3 / 4, slider->height() / 2));
    QVERIFY(slider->value() > 500);
    QTest::mouseClick(page->controlPanel()->button(CPlaybackToolBtnPanel::Stop), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(logic->getPlaybackStatus(kFirst), 0, 10000);
    doubleClickRow(regular[1]);
    QVERIFY2(slider->value() < 100, qPrintable(QString::number(slider->value())));
    QTRY_COMPARE_WITH_TIMEOUT(logic->getPlaybackStatus(kFirst), 1, kOnlineMs);
}

// A whole device dropped on a cell opens its channels from that cell on; a device that is not
// online opens nothing, and no window is marked playing without a channel.
void DayRunScenarios::wholeDeviceDrop()
{
    QTRY_VERIFY_WITH_TIMEOUT(deviceOnline(2), kOnlineMs);
    pressHomeTile(QStringLiteral("Monitor"));
    CRealPlayWidget *page = livePage(0);
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    QCOMPARE(page->windowMode(), 4);
    CVideoWidget *first = nullptr;
    for (CVideoWidget *cell : page->displayWidget()->grid()->findChildren<CVideoWidget *>())
        if (cell->isVisible() && page->displayWidget()->windowOf(cell->handle()) == page->windowBase())
            first = cell;
    QVERIFY(first);
    const QPoint at = first->mapTo(page, first->rect().center());
    QVERIFY(!page->openDropped(99, -1, at));
    QCOMPARE(playingWindows(0, 4), 0);
    QVERIFY(page->openDropped(2, -1, at));
    QTRY_COMPARE_WITH_TIMEOUT(playingWindows(0, 4), 4, kOnlineMs);
    QSet<int> channels;
    for (const WindowEntry &e : CGlobalData::Instance()->openWindows()) {
        QCOMPARE(e.device, 2);
        QVERIFY2(e.channel >= 0 && e.window >= 0 && e.window < 4, qPrintable(QString::number(e.channel)));
        channels.insert(e.channel);
    }
    QCOMPARE(channels, (QSet<int>{0, 1, 2, 3}));
}

void DayRunScenarios::saveShot(const QString &name)
{
    const QString folder = qEnvironmentVariable("KV_SHOT_DIR");
    if (folder.isEmpty())
        return;
    QTest::qWait(300); // let the last paints reach the screen
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    if (!screen.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")))
        qWarning("kvdayrun: cannot write the picture %s", qPrintable(name));
}

// A device added where nothing answers: its row in the device manager says that the
// connection failed, not "Unknow Error".
void DayRunScenarios::unreachableDeviceSaysWhy()
{
    const quint16 closedPort = closedLoopbackPort();
    QVERIFY(closedPort != 0);
    const int id = CGlobalLogic::Instance()->addDevice(0, 0, QStringLiteral("127.0.0.9"), closedPort, QString(),
                                                       QStringLiteral("admin"), QString(), QStringLiteral("Nowhere"), 0,
                                                       1, 2);
    QVERIFY2(id > 0, qPrintable(QString::number(id)));
    pressHomeTile(QStringLiteral("DeviceManager"));
    auto *table = mainWindow()->findChild<QTableView *>(QStringLiteral("AddedDeviceTable"));
    QVERIFY(table);
    QAbstractItemModel *model = table->model();
    const auto statusOf = [model, id] {
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data(IdRole).toLongLong() == id)
                return model->index(row, 6).data().toString();
        return QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(statusOf(), QCoreApplication::translate("CGlobalLogic", "Connect Device Failed"),
                              kOnlineMs);
}

// Manual Add of an address where nothing answers: a toast says so in words, naming the
// address, and the row's Connect cell shows its state whole, with the state as its tool tip.
void DayRunScenarios::manualAddOfUnreachableSaysWhy()
{
    const quint16 closedPort = closedLoopbackPort();
    QVERIFY(closedPort != 0);
    const QString where = QStringLiteral("127.0.0.9:%1").arg(closedPort);
    pressHomeTile(QStringLiteral("DeviceManager"));
    QPushButton *manual = manualAddButton();
    QVERIFY(manual);
    bool pressed = false;
    QTimer watcher;
    watcher.setInterval(100);
    connect(&watcher, &QTimer::timeout, this, [&] {
        CDeviceEditDlg *dialog = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && qobject_cast<CDeviceEditDlg *>(top))
                dialog = qobject_cast<CDeviceEditDlg *>(top);
        if (!dialog || pressed)
            return;
        pressed = true;
        watcher.stop();
        QTest::keyClicks(dialog->nameEdit(), QStringLiteral("Nowhere"));
        QTest::keyClicks(dialog->addressEdit(), QStringLiteral("127.0.0.9"));
        dialog->portEdit()->selectAll();
        QTest::keyClicks(dialog->portEdit(), QString::number(closedPort));
        saveShot(QStringLiteral("dayrun_manual_add_nowhere"));
        QTest::mouseClick(dialog->acceptButton(), Qt::LeftButton);
    });
    watcher.start();
    QTest::mouseClick(manual, Qt::LeftButton);
    QVERIFY(pressed);

    // The toast names the address where nothing answered, in words, not a bare error code.
    FancyMessageBox *toast = FancyMessageBox::instance();
    QTRY_VERIFY2_WITH_TIMEOUT(toast->isVisible() && toast->text().contains(where), qPrintable(toast->text()),
                              kOnlineMs);
    const QString failed = QCoreApplication::translate("CGlobalLogic", "Connect Device Failed");
    QVERIFY2(toast->text() != failed && toast->text().contains(QStringLiteral("Nowhere")), qPrintable(toast->text()));
    saveShot(QStringLiteral("dayrun_manual_add_unreachable"));

    auto *table = mainWindow()->findChild<QTableView *>(QStringLiteral("AddedDeviceTable"));
    QVERIFY(table);
    QAbstractItemModel *model = table->model();
    int row = -1;
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 1).data().toString() == QLatin1String("Nowhere"))
            row = r;
    QVERIFY(row >= 0);
    const QModelIndex connect = model->index(row, 6);
    QTRY_COMPARE_WITH_TIMEOUT(connect.data().toString(), failed, kOnlineMs);
    QCOMPARE(connect.data(Qt::ToolTipRole).toString(), failed);
    // The row's buttons are in view without a sideways scroll, and the state shows whole where
    // the table has room for it: the text and the item view's margins on both sides fit the
    // column unless the other columns' headers gave way too (then the cell elides and its tool
    // tip, above, holds the whole state).
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const int textWidth = QFontMetrics(table->font()).horizontalAdvance(failed) + 2 * margin;
    QHeaderView *header = table->horizontalHeader();
    QTRY_VERIFY2(table->horizontalScrollBar()->maximum() == 0,
                 qPrintable(QStringLiteral("the table scrolls by %1 px").arg(table->horizontalScrollBar()->maximum())));
    QStringList headersGaveWay;
    for (int c = 1; c < model->columnCount() - 1; ++c)
        if (c != 6 && table->columnWidth(c) < header->sectionSizeHint(c))
            headersGaveWay << QStringLiteral("%1 %2 of %3 px")
                                  .arg(model->headerData(c, Qt::Horizontal).toString())
                                  .arg(table->columnWidth(c))
                                  .arg(header->sectionSizeHint(c));
    QVERIFY2(table->columnWidth(6) >= textWidth || !headersGaveWay.isEmpty(),
             qPrintable(QStringLiteral("Connect %1 < %2 px").arg(table->columnWidth(6)).arg(textWidth)));
    if (!headersGaveWay.isEmpty())
        qInfo("headers gave way: %s", qPrintable(headersGaveWay.join(QStringLiteral(", "))));
}

bool DayRunScenarios::clickTreeChannel(CDeviceTreeView *view, long device, int channel)
{
    QAbstractItemModel *model = view->model();
    QModelIndex found;
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int r = 0; r < model->rowCount(parent) && !found.isValid(); ++r) {
            const QModelIndex index = model->index(r, 0, parent);
            long d = 0;
            int c = -1;
            CDeviceTreeView::deviceAndChannel(index, &d, &c);
            if (d == device && c == channel)
                found = index;
            else
                walk(index);
        }
    };
    walk(QModelIndex());
    if (!found.isValid())
        return false;
    view->scrollTo(found);
    const QRect rect = view->visualRect(found);
    if (!rect.isValid())
        return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    return true;
}

// Device Config on the face camera (device 4) and the plate camera (device 3): the
// intelligent-alarm function shows the camera's detection tab, and picking another channel in
// the tree while it is open shows that channel's page, with its tab.
void DayRunScenarios::detectionPageFollowsChannel()
{
    constexpr long kPlate = 3, kFace = 4;
    for (long id : {kPlate, kFace})
        QTRY_VERIFY_WITH_TIMEOUT(deviceOnline(id), kOnlineMs);
    pressHomeTile(QStringLiteral("DeviceConfig"));
    auto *frame = mainWindow()->findChild<CDeviceConfigWidget *>();
    QVERIFY(frame);
    QTRY_VERIFY(frame->isVisible());
    CDeviceTreeView *view = frame->tree()->tree()->view();
    QTRY_VERIFY_WITH_TIMEOUT(clickTreeChannel(view, kFace, 0), kOnlineMs);
    CFunToolButton *intelligent = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (CButtonPanel *group : frame->panel()->findChildren<CButtonPanel *>())
                if (CFunToolButton *b = group->button(26); b && b->isVisible() && b->isEnabled())
                    intelligent = b;
            return intelligent != nullptr;
        }(),
        30000);
    QTest::mouseClick(intelligent, Qt::LeftButton);
    QWidget *container = frame->container(ConfigFunction_IntelligentAlarm);
    QVERIFY(container);
    auto *tabs = container->findChild<QTabWidget *>();
    QVERIFY(tabs);
    const auto shows = [&](const QString &tab) {
        return frame->currentPage() == container && tabs->count() == 1 && tabs->tabText(0) == tab
               && tabs->currentWidget() && tabs->currentWidget()->isVisible() && tabs->currentWidget()->isEnabled();
    };
    const QString face = QCoreApplication::translate("CIntelligentAlarmConfig", "Face Detect");
    const QString plate = QCoreApplication::translate("CIntelligentAlarmConfig", "Plate Detect");
    QTRY_VERIFY2_WITH_TIMEOUT(shows(face), qPrintable(QString::number(tabs->count())), 30000);
    saveShot(QStringLiteral("dayrun_face_detect_tab"));

    // Another channel of the same camera, then a channel of the plate camera, then back.
    const struct
    {
        long device;
        int channel;
        QString tab;
    } picks[] = {{kFace, 1, face}, {kPlate, 0, plate}, {kFace, 2, face}};
    for (const auto &pick : picks) {
        QVERIFY(clickTreeChannel(view, pick.device, pick.channel));
        QTRY_VERIFY2_WITH_TIMEOUT(shows(pick.tab),
                                  qPrintable(QStringLiteral("device %1 channel %2: %3 tabs, front %4")
                                                 .arg(pick.device)
                                                 .arg(pick.channel)
                                                 .arg(tabs->count())
                                                 .arg(frame->currentPage() ? frame->currentPage()->objectName()
                                                                           : QStringLiteral("none"))),
                                  30000);
    }
    saveShot(QStringLiteral("dayrun_detection_after_channel_change"));
}

// Page by page, the alarm tip covers no control of the page shown (Playback's Type and Begin
// fields among them) and, under a window manager, stays above the main window after the main
// window is raised and active, without taking the focus from it.
void DayRunScenarios::alarmTipClearOnEveryPage()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs an X display");
    const bool managed = run(QStringLiteral("xprop"),
                             {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                             .contains(QStringLiteral("window id"));
    QWidget *tip = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("DesktopInfoTipWidget") && top->isVisible())
            tip = top;
    QVERIFY(tip);
    CLunvikMainWidget *window = mainWindow();
    // The controls of the shown page that lie under the tip, by object name or class.
    const auto covered = [window, tip] {
        QStringList under;
        const QRect area = tip->frameGeometry();
        for (QWidget *w : window->findChildren<QWidget *>()) {
            const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)
                                 || qobject_cast<QLineEdit *>(w) || qobject_cast<QDateTimeEdit *>(w);
            if (control && w->isVisible() && QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).intersects(area))
                under << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                    : w->objectName());
        }
        return under.join(QLatin1Char(' '));
    };
    const QStringList pages{
        QStringLiteral("Monitor"),        QStringLiteral("DeviceManager"), QStringLiteral("PlayBack"),
        QStringLiteral("RecordSettings"), QStringLiteral("Log"),           QStringLiteral("AlarmInfo"),
        QStringLiteral("DeviceConfig"),   QStringLiteral("AlarmConfig"),   QStringLiteral("TourConfig"),
        QStringLiteral("UserManager"),    QStringLiteral("SystemConfig"),  QStringLiteral("Map"),
        QStringLiteral("Decoder"),        QStringLiteral("Backup")};
    if (managed) {
        // The window manager keeps the tip in the layer above ordinary windows, and does not
        // give it the keyboard.
        const QString tipId = QString::number(tip->winId());
        QTRY_VERIFY(run(QStringLiteral("xprop"), {QStringLiteral("-id"), tipId, QStringLiteral("_NET_WM_STATE")})
                        .contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
        QVERIFY(run(QStringLiteral("xprop"), {QStringLiteral("-id"), tipId, QStringLiteral("WM_HINTS")})
                    .contains(QStringLiteral("Client accepts input or input focus: False")));
    }
    for (const QString &page : pages) {
        pressHomeTile(page);
        QTest::qWait(200);
        QTRY_VERIFY2_WITH_TIMEOUT(covered().isEmpty(), qPrintable(page + QStringLiteral(": ") + covered()), 5000);
        if (page == QLatin1String("PlayBack")) {
            auto *playback = window->findChild<CPlaybackWidget *>();
            QVERIFY(playback);
            const QRect area = tip->frameGeometry();
            for (QWidget *field : {static_cast<QWidget *>(playback->deviceSearch()->typeCombo()),
                                   static_cast<QWidget *>(playback->deviceSearch()->beginEdit())})
                QVERIFY(!QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).intersects(area));
            saveShot(managed ? QStringLiteral("dayrun_alarm_tip_playback_openbox")
                             : QStringLiteral("dayrun_alarm_tip_playback_nowm"));
        }
        if (!managed)
            continue;
        window->activateWindow();
        window->raise();
        // One read of the stack per try: each read runs a program, slow on a loaded machine.
        const auto tipAbove = [tip, window] {
            const QList<quint64> order = stackingOrder();
            return order.contains(window->winId()) && order.indexOf(tip->winId()) > order.indexOf(window->winId());
        };
        QTRY_VERIFY2(tipAbove(), qPrintable(page + QStringLiteral(": the alarm tip is under the main window")));
        QTRY_VERIFY(window->isActiveWindow());
        QVERIFY2(!tip->isActiveWindow(), qPrintable(page));
    }
}

// The plate-camera panel of a cell playing the plate camera (device 3): opening it toasts no
// failure, the panel says once, in words, which functions do not reach the camera, and its plate
// list fits it without a horizontal scroll bar. In its configuration dialog, the LED tab keeps
// an unapplied Audio change when the role changes, and a list-mode save that fails shows nothing.
void DayRunScenarios::plateCameraPanelSaysOnce()
{
    constexpr long kPlate = 3;
    QTRY_VERIFY_WITH_TIMEOUT(deviceOnline(kPlate), kOnlineMs);
    pressHomeTile(QStringLiteral("Monitor"));
    CRealPlayWidget *page = livePage(0);
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    auto *cell = qobject_cast<CMonitorWidget *>(page->displayWidget()->grid()->cellAt(0));
    QVERIFY(cell);
    QVERIFY(page->openDropped(kPlate, 0, cell->mapTo(page, cell->rect().center())));
    QTRY_VERIFY_WITH_TIMEOUT(cell->plateButton()->isVisible(), kOnlineMs);
    FancyMessageBox *toast = FancyMessageBox::instance();
    toast->setText(QString());
    QTest::mouseClick(cell->plateButton(), Qt::LeftButton);
    CLPRRealPlayConfigWidget *panel = page->plateHost()->panel();
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    // Every read the panel asked for has its answer, and none was toasted.
    QTRY_COMPARE_WITH_TIMEOUT(CLprFunctionClient::instance()->openRequests(), 0, 30000);
    QTest::qWait(300);
    QVERIFY2(toast->text().isEmpty(), qPrintable(toast->text()));
    auto *notice = panel->findChild<QLabel *>(QStringLiteral("labelNotReached"));
    QVERIFY(notice && notice->isVisible() && !notice->text().isEmpty());
    auto *plates = panel->findChild<QTableView *>(QStringLiteral("tableViewLPRInfo"));
    QVERIFY(plates);
    QTRY_VERIFY(!plates->horizontalScrollBar()->isVisible());
    saveShot(QStringLiteral("dayrun_plate_panel_") + CMainIni::getLanguage());

    QTest::mouseClick(panel->findChild<QToolButton *>(QStringLiteral("toolButtonLedConfig")), Qt::LeftButton);
    CLprConfigDialog *dialog = panel->configDialog();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    dialog->tabs()->setCurrentWidget(dialog->ledPage());
    auto *audio = dialog->ledPage()->findChild<QCheckBox *>(QStringLiteral("checkBoxAudio"));
    QVERIFY(audio);
    QTRY_VERIFY(audio->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(CLprFunctionClient::instance()->openRequests(), 0, 30000);
    const bool before = audio->isChecked();
    QTest::mouseClick(audio, Qt::LeftButton, {}, QPoint(8, audio->height() / 2));
    QCOMPARE(audio->isChecked(), !before);
    for (const char *role : {"radioButtonOut", "radioButtonIn"}) {
        auto *radio = dialog->ledPage()->findChild<QRadioButton *>(QLatin1String(role));
        QVERIFY(radio);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        QVERIFY(radio->isChecked());
        QVERIFY2(audio->isChecked() == !before, role);
    }

    dialog->tabs()->setCurrentWidget(dialog->listModePage());
    QTRY_COMPARE_WITH_TIMEOUT(CLprFunctionClient::instance()->openRequests(), 0, 30000);
    toast->setText(QString());
    QToolButton *apply = nullptr;
    for (QToolButton *b : dialog->listModePage()->findChildren<QToolButton *>())
        if (b->isVisible() && b->objectName() == QLatin1String("toolButtonApply"))
            apply = b;
    QVERIFY(apply);
    QTest::mouseClick(apply, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(CLprFunctionClient::instance()->openRequests(), 0, 30000);
    QTest::qWait(300);
    QVERIFY2(toast->text().isEmpty(), qPrintable(toast->text()));
    dialog->reject();
}

QString DayRunScenarios::run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(5000))
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QList<quint64> DayRunScenarios::stackingOrder()
{
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    const auto ids = [](const QString &text) {
        QList<quint64> found;
        for (auto it = id.globalMatch(text); it.hasNext();)
            found.append(it.next().captured(0).mid(2).toULongLong(nullptr, 16));
        return found;
    };
    const QString managed = run(QStringLiteral("xprop"),
                                {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    const int list = managed.indexOf(QLatin1Char('#'));
    if (list >= 0)
        return ids(managed.mid(list)); // bottom to top
    // xwininfo lists the root window's children from the top of the stack down.
    const QString tree = run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    const int children = tree.indexOf(QStringLiteral("children"));
    QList<quint64> order = ids(children >= 0 ? tree.mid(children) : QString());
    std::reverse(order.begin(), order.end());
    return order;
}

// On a real X display (under openbox, or without a window manager) the toast of a modal
// dialog's check is stacked above the dialog, and the alarm tip above the main window.
void DayRunScenarios::toastAboveDialog()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs an X display");
    pressHomeTile(QStringLiteral("DeviceManager"));
    QPushButton *manual = manualAddButton();
    QVERIFY(manual);
    QList<quint64> order;
    quint64 dialogId = 0;
    bool pressed = false;
    QTimer watcher;
    watcher.setInterval(100);
    int waits = 0;
    connect(&watcher, &QTimer::timeout, this, [&] {
        QDialog *dialog = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("BoxDialog_CDeviceEditDlg") && top->isVisible())
                dialog = qobject_cast<QDialog *>(top);
        if (!dialog)
            return;
        if (!pressed) {
            // OK with empty fields: the dialog's check answers with a toast.
            for (QToolButton *b : dialog->findChildren<QToolButton *>())
                if (b->text() == QCoreApplication::translate("CDeviceEditDlg", "OK"))
                    QTest::mouseClick(b, Qt::LeftButton);
            pressed = true;
            return;
        }
        const quint64 toast = FancyMessageBox::instance()->winId();
        order = stackingOrder();
        dialogId = dialog->winId();
        // The window manager maps and stacks the toast in its own time: read the stack until
        // the toast is above the dialog, for at most five seconds.
        if (!(order.contains(toast) && order.contains(dialogId) && order.indexOf(toast) > order.indexOf(dialogId))
            && ++waits < 50)
            return;
        watcher.stop();
        if (!qEnvironmentVariableIsEmpty("KV_SHOT_DIR")) {
            // The toast fades in: its picture once it is fully shown.
            QDeadlineTimer shown(3000);
            while (FancyMessageBox::instance()->opacity() < 0.9 && !shown.hasExpired())
                QTest::qWait(50);
            saveShot(QStringLiteral("dayrun_toast_over_dialog"));
        }
        dialog->reject();
    });
    watcher.start();
    QTest::mouseClick(manual, Qt::LeftButton);
    QVERIFY(pressed);
    const quint64 toast = FancyMessageBox::instance()->winId();
    QVERIFY2(order.contains(toast) && order.contains(dialogId), "toast or dialog not in the stacking order");
    QVERIFY2(order.indexOf(toast) > order.indexOf(dialogId), "the toast is under the dialog");

    QWidget *tip = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("DesktopInfoTipWidget") && top->isVisible())
            tip = top;
    QVERIFY(tip);
    mainWindow()->activateWindow();
    mainWindow()->raise();
    const quint64 main = mainWindow()->winId();
    QTRY_VERIFY(stackingOrder().contains(main) && stackingOrder().contains(tip->winId()));
    QTRY_VERIFY2(stackingOrder().indexOf(tip->winId()) > stackingOrder().indexOf(main),
                 "the alarm tip is under the main window");
}

// Full screen fills the screen without a window manager; a close of the full-screen grid
// puts the video area back into the page.
void DayRunScenarios::fullScreenFillsScreen()
{
    pressHomeTile(QStringLiteral("Monitor"));
    CRealPlayWidget *page = livePage(0);
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    QToolButton *maximise = nullptr;
    for (QToolButton *b : page->findChildren<QToolButton *>())
        if (b->toolTip() == QCoreApplication::translate("CVToolBtnPanel", "Maximize Window"))
            maximise = b;
    QVERIFY(maximise);
    CVideoWnd *grid = page->displayWidget()->grid();
    QTest::mouseClick(maximise, Qt::LeftButton);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QTRY_VERIFY(grid->isWindow() && grid->isVisible());
    QTRY_COMPARE(grid->geometry(), screen);
    grid->close();
    QTRY_VERIFY(!grid->isWindow());
    QTRY_VERIFY(grid->isVisible());
    QVERIFY(grid->width() > 100 && grid->height() > 100);
}

QString DayRunScenarios::emulatorCommand(const QString &line)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(qEnvironmentVariableIntValue("KV_EMU_CONTROL_PORT")));
    if (!socket.waitForConnected(5000))
        return QString();
    socket.write(line.toUtf8() + '\n');
    QDeadlineTimer deadline(5000);
    while (!socket.canReadLine() && !deadline.hasExpired() && socket.state() == QAbstractSocket::ConnectedState)
        socket.waitForReadyRead(200);
    return socket.canReadLine() ? QString::fromUtf8(socket.readLine()).trimmed() : QString();
}

// An input alarm raised at the device makes the marker of its camera on the shown map blink;
// the alarm's end, raised at the device too, stops it.
void DayRunScenarios::mapMarkerBlinksOnDeviceAlarm()
{
    QTRY_VERIFY_WITH_TIMEOUT(deviceOnline(1), kOnlineMs);
    pressHomeTile(QStringLiteral("Map"));
    auto *page = mainWindow()->findChild<CEMapWidget *>();
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    QTemporaryDir dir;
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(QColor(120, 160, 200));
    const QString path = dir.filePath(QStringLiteral("site.png"));
    QVERIFY(picture.save(path));
    page->onMapAdded(path, QStringLiteral("Site"));
    CEMapView *view = page->view();
    QVERIFY(view->currentScene());
    // Channel 1 of the first device dragged onto the map in edit mode.
    view->setEditMode(true);
    MyMimeData data;
    data.setData(QStringLiteral("id"), QByteArrayLiteral("1_0"));
    QDropEvent drop(QPointF(view->mapFromScene(QPointF(200, 100))), Qt::MoveAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    view->dropEvent(&drop);
    view->setEditMode(false);
    auto *marker = qobject_cast<CMapLabelItem *>(view->currentScene()->itemById(QStringLiteral("1_0")));
    QVERIFY(marker);
    QCOMPARE(marker->blinkTimerId(), 0);
    // Sent as soon as the device's link listens for alarms.
    QVERIFY(QTest::qWaitFor(
        [] { return emulatorCommand(QStringLiteral("alarm 0 0 1 1")) == QLatin1String("ok sent=1"); }, 30000));
    QTRY_VERIFY_WITH_TIMEOUT(marker->blinkTimerId() != 0, 30000);
    QCOMPARE(emulatorCommand(QStringLiteral("alarm 0 0 1 0")), QStringLiteral("ok sent=1"));
    QTRY_COMPARE_WITH_TIMEOUT(marker->blinkTimerId(), 0, 30000);
    QCOMPARE(marker->textColor(), Qt::white);
}

namespace {
QString g_chosenFolder;

// The n-th tool button of the page that reads `text` (translated in the page's context).
QToolButton *pageButton(QWidget *page, const char *text, int n = 0)
{
    const QString wanted = QCoreApplication::translate("CBackupWidget", text);
    for (QToolButton *b : page->findChildren<QToolButton *>())
        if (b->text() == wanted && n-- == 0)
            return b;
    return nullptr;
}

QString backupFolder()
{
    return programFolder() + QStringLiteral("-backup");
}
} // namespace

// The operator backs the data up on the backup page, then changes it (a device removed, a
// setting changed) and restores the backup: the page starts the restore program and the
// program ends. The restore program starts the program again, which runs recoveredStateIsBack.
void DayRunScenarios::backupChangeRecover()
{
    QToolButton *recovery = nullptr;
    backUpAndChange(&recovery);
    QVERIFY(recovery);
    // The program started again plays the second half and leaves its outcome in a file.
    qputenv("KV_DAYRUN_SCENARIO", "recoveredStateIsBack");
    qputenv("KV_DAYRUN_RESULT", QFile::encodeName(programFolder() + QStringLiteral("/restarted.result")));
    CMessageBox::setPromptHook(pressYes);
    m_endsByItself = true;
    QTest::mouseClick(recovery, Qt::LeftButton);
    ConfigFileDialogs::setHooks(nullptr, nullptr);
}

void DayRunScenarios::backUpAndChange(QToolButton **recoveryButton)
{
    for (long id = 1; id <= 4; ++id)
        QTRY_VERIFY_WITH_TIMEOUT(deviceOnline(id), kOnlineMs);
    CMainIni::writeIniKeys(userIni(), {{QStringLiteral("DayRun/State"), QStringLiteral("first")}});
    QVERIFY(QDir().mkpath(backupFolder()));
    ConfigFileDialogs::setHooks([](const QString &, const QString &) { return g_chosenFolder; },
                                [](const QString &) { return g_chosenFolder; });
    pressHomeTile(QStringLiteral("Backup"));
    auto *page = qobject_cast<CBackupWidget *>(CFuncWidgetManager::Instance()->createWidget(FunctionPage::Backup));
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    QToolButton *browseBackup = pageButton(page, "Browse", 0);
    QToolButton *browseRecovery = pageButton(page, "Browse", 1);
    QToolButton *backup = pageButton(page, "Backup");
    QToolButton *recovery = pageButton(page, "Recovery");
    QVERIFY(browseBackup && browseRecovery && backup && recovery);

    g_chosenFolder = backupFolder();
    QTest::mouseClick(browseBackup, Qt::LeftButton);
    QSignalSpy done(page, &CBackupWidget::backupFinished);
    QTest::mouseClick(backup, Qt::LeftButton);
    QVERIFY(done.wait(30000));
    QCOMPARE(done.first().at(1).toInt(), 0);
    QCOMPARE(FancyMessageBox::instance()->text(), QCoreApplication::translate("CBackupWidget", "Backup data succeed"));

    QVERIFY(CGlobalLogic::Instance()->removeDevice(4) >= 1);
    CMainIni::writeIniKeys(userIni(), {{QStringLiteral("DayRun/State"), QStringLiteral("changed")}});

    QTest::mouseClick(browseRecovery, Qt::LeftButton);
    QCOMPARE(page->importPathEdit()->text(), backupFolder());
    *recoveryButton = recovery;
}

// Started again by the restore program: the state of the backup is back.
void DayRunScenarios::recoveredStateIsBack()
{
    QCOMPARE(CMainIni::readIniKey(userIni(), QStringLiteral("DayRun/State"), QString()).toString(),
             QStringLiteral("first"));
    Zabrel_DeviceInfo info;
    Zabrel_DeviceInfo::init(&info);
    QCOMPARE(CGlobalLogic::Instance()->getDeviceInfo(4, &info), 1);
    QTRY_VERIFY_WITH_TIMEOUT(deviceOnline(4), kOnlineMs);
}
