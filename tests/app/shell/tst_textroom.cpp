// Every text the operator sees is drawn whole in every language. The main window at the
// program's default size opens each function page against the real library and an emulated
// recorder (which offers the network services); every tab and stacked page of it is turned to in
// turn, a configuration page once the device has answered; the device configuration page shows
// each of its pages for the recorder and for its first channel; the lighting controller page and
// every dialog, the program's message box and Qt's own message box, file dialog and input dialog
// among them, are shown at their own size; the live page is walked again with a plate camera
// playing and its panel open beside the grid, the playback page with a day's recordings in its
// file list. The device lists are built in each language, as the program
// starts in it. Any label, button, combo box (its current text or its longest item), group
// title, tab, column header or table cell whose text is wider or taller than its room (a wrapped
// cell or label with more lines than it is high, a font taller than its row or button), that
// reaches past a parent's edge, or any two buttons that layouts lay over one another, fails the
// test with the language, the page and the widget. Every page and window fits the smallest
// screen (1080x720): a page whose least size, beside the tab bar and margins, is larger, a tab
// bar wider than the screen or a dialog larger than it fails with its least size. The same
// screens, in each skin as the program starts in it, hold every button's text readable against
// its face in each state a page shows it, every tile's caption against its picture, every
// label's and list's text, every button's picture, every check box's and radio button's mark
// (and its checked look against its unchecked one) and the texts and icons of the cells of
// tables and trees, plain and selected, each judged by its body. In every language but English each text
// that goes through translation has an entry in the language's catalogues (the program's or
// Qt's own).

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QMovie>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetItem>
#include <QtTest>
#include <functional>
#include <memory>

#include "BodyWalk.h"
#include "CBrimvale.h"
#include "CTrayMenu.h"
#include "EmulatorProcess.h"
#include "IThessorSession.h"
#include "ModalBox.h"
#include "ObrinRecords.h"
#include "ReadableDisabledTexts.h"
#include "RestoreFlow.h"
#include "ShotSession.h"
#include "TextContrast.h"
#include "TextRoom.h"
#include "Thessor.h"
#include "UncataloguedTexts.h"
#include "UpdateArguments.h"
#include "alarm/CEditMapSources.h"
#include "alarm/CLinkProjectConfig.h"
#include "config/CBallastConfigWidget.h"
#include "config/CBallastSetWidget.h"
#include "config/CDSTSettingDlg.h"
#include "config/CDeviceConfigPanel.h"
#include "config/CDeviceConfigWidget.h"
#include "config/CDiskPartitionWidget.h"
#include "config/CLightControlDialog.h"
#include "config/CRebootDialog.h"
#include "config/CToolManagerConfig.h"
#include "config/DeviceConfigButtonRules.h"
#include "config/alarm/CAlarmIOConfig.h"
#include "config/alarm/CAlarmPeriod.h"
#include "config/alarm/CAreaSelect.h"
#include "config/alarm/CWexAreaSelect.h"
#include "config/media/CRemoteChannelDlg.h"
#include "config/media/CRemoteNetSetDlg.h"
#include "config/recognition/CFaceDetectSelectAreaConfig.h"
#include "config/recognition/CLPRConfig.h"
#include "config/recognition/CLPRPlateAreaSetDialog.h"
#include "config/recognition/CLPRRealPlayConfigWidget.h"
#include "config/recognition/CLprConfigDialog.h"
#include "config/users/CUserManagerAddGroup.h"
#include "config/users/CUserManagerAddUser.h"
#include "config/users/CUserManagerDeleteGroup.h"
#include "config/users/CUserManagerModifyPassword.h"
#include "config/users/CUserManagerModifyUser.h"
#include "core/CLanguageTranslators.h"
#include "core/CMainIni.h"
#include "core/FunctionPageId.h"
#include "decoder/CDigiChannelCfgPanel.h"
#include "decoder/CInputDialog.h"
#include "decoder/CRemoteChannelCfgPanel.h"
#include "devicemanager/CAddGroupDlg.h"
#include "devicemanager/CDeviceEditDlg.h"
#include "devicemanager/CModifyDeviceIP.h"
#include "devicemanager/CShowDimenCode.h"
#include "live/CAddViewProjectDlg.h"
#include "live/CCaptureDialog.h"
#include "live/CColorControlWidget.h"
#include "live/CDisplayWidget.h"
#include "live/CLprPanelHost.h"
#include "live/CMonitorWidget.h"
#include "live/CPointTourDialog.h"
#include "live/CPtzCtrlPanel.h"
#include "live/CRealPlayWidget.h"
#include "live/CTourProjectConfig.h"
#include "live/CVideoWnd.h"
#include "pagekit/CConfigPageBase.h"
#include "playback/CDownloadByTimeFinishedDialog.h"
#include "playback/CPlaybackRecordList.h"
#include "playback/CPlaybackToolBtnPanel.h"
#include "playback/CPlaybackWidget.h"
#include "playback/CThessorDiskSetWidget.h"
#include "playback/RecordListModel.h"
#include "settings/CUserAuthorityWidget.h"
#include "shell/CAboutDialog.h"
#include "shell/CFuncWidgetManager.h"
#include "shell/CLoginDlg.h"
#include "shell/CLunvikMainWidget.h"
#include "shell/CMainTabBar.h"
#include "shell/CWizardDlg.h"
#include "widgets/CFileDialog.h"
#include "widgets/CLoadingWidget.h"
#include "widgets/CMessageBox.h"
#include "widgets/CSkin.h"

using namespace FunctionPage;

namespace {
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

bool isContainer(const QWidget *w)
{
    if (qobject_cast<const QTabWidget *>(w))
        return true;
    // A tab widget's own stack is turned through its tabs.
    return qobject_cast<const QStackedWidget *>(w) && !qobject_cast<const QTabWidget *>(w->parentWidget());
}

// The tab widget or stack nearest above w, below root (null when there is none).
QWidget *containerAbove(QWidget *w, QWidget *root)
{
    for (QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (isContainer(p))
            return p;
    return nullptr;
}

QList<QWidget *> containersUnder(QWidget *root, QWidget *owner)
{
    QList<QWidget *> found;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (isContainer(w) && containerAbove(w, root) == owner)
            found << w;
    return found;
}

QString pageName(QWidget *container, int index)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(container))
        return tabs->tabText(index);
    QWidget *page = qobject_cast<QStackedWidget *>(container)->widget(index);
    return page->objectName().isEmpty() ? QString::fromLatin1(page->metaObject()->className()) : page->objectName();
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    return ShotSession::waitFor(done, ms);
}

// Stops the loading pictures of the pages under root that wait for an answer that will not come
// (a dialog shown without a device: the alarm inputs and outputs, the device tools) and takes
// them off the page. The picture turns over the page's middle, where it covers a control or two
// (the alarm input's output check box), so what it measured there changed with the frame the
// picture was at as the walk looked; the controls are measured as they are drawn.
void stillLoadingPictures(QWidget *root)
{
    for (CLoadingWidget *page : root->findChildren<CLoadingWidget *>()) {
        page->movie()->stop();
        page->animationLabel()->hide();
    }
}

// Calls check at every state of root: as it is, and with each page of every tab widget and
// stack turned to (the pages of a page in their turn), each restored afterwards.
void walkStates(QWidget *root, QWidget *owner, const QString &where, const std::function<void(const QString &)> &check)
{
    for (QWidget *container : containersUnder(root, owner)) {
        auto *tabs = qobject_cast<QTabWidget *>(container);
        auto *stack = qobject_cast<QStackedWidget *>(container);
        const int count = tabs ? tabs->count() : stack->count();
        const int was = tabs ? tabs->currentIndex() : stack->currentIndex();
        for (int i = 0; i < count; ++i) {
            if (tabs && !tabs->isTabVisible(i))
                continue;
            tabs ? tabs->setCurrentIndex(i) : stack->setCurrentIndex(i);
            settle();
            // A configuration page asks the device for its record when it is shown, and is
            // greyed until the answer: its controls are looked at as the device fills them.
            if (auto *page = qobject_cast<CConfigPageBase *>(tabs ? tabs->widget(i) : stack->widget(i)))
                waitFor([page] { return page->isEnabled(); }, 5000);
            const QString here = where + QStringLiteral(" / ") + pageName(container, i);
            if (container->isVisible())
                check(here);
            walkStates(root, container, here, check);
        }
        tabs ? tabs->setCurrentIndex(was) : stack->setCurrentIndex(was);
        settle();
    }
}

// The smallest screen the program is shown on, a window filling it.
const QSize kScreen(1080, 720);

// The least size a widget takes: for a window what its layout and its own minimum ask, for a
// widget in a layout what the layout gives it at the least.
QSize leastSize(QWidget *w)
{
    if (w->isWindow())
        return w->minimumSize().expandedTo(w->minimumSizeHint());
    return QWidgetItem(w).minimumSize();
}

QString overScreen(const QString &what, QSize need, QSize room)
{
    return QStringLiteral("%1: needs %2x%3 px, has %4x%5 on a screen of %6x%7")
        .arg(what)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height())
        .arg(kScreen.width())
        .arg(kScreen.height());
}

// What of a window asks for more than the screen: the main window's page shown (beside the
// tab bar and margins) and its tab bar, or any other window as a whole.
QStringList overflowingScreen(QWidget *root)
{
    QStringList over;
    auto check = [&](QWidget *w, QSize room) {
        const QSize need = leastSize(w);
        if (need.width() > room.width() || need.height() > room.height())
            over << overScreen(TextRoom::describe(w, QString()), need, room);
    };
    if (auto *window = qobject_cast<CLunvikMainWidget *>(root)) {
        // A page that asked for more room for a while (before its device answered) has grown
        // the window for good.
        if (window->width() > kScreen.width() || window->height() > kScreen.height())
            over << QStringLiteral("%1: grown to %2x%3 px on a screen of %4x%5")
                        .arg(TextRoom::describe(window, QString()))
                        .arg(window->width())
                        .arg(window->height())
                        .arg(kScreen.width())
                        .arg(kScreen.height());
        if (QWidget *page = window->currentPage())
            check(page, kScreen - (window->size() - page->size()));
        check(window->tabBar(),
              QSize(kScreen.width() - (window->width() - window->tabBar()->width()), window->tabBar()->height()));
    } else {
        check(root, kScreen);
    }
    return over;
}

QString startTheme()
{
    const QString theme = qEnvironmentVariable("KV_TEXTROOM_THEME");
    return theme.isEmpty() ? QStringLiteral("default") : theme;
}

// The record-plan program's session without the library (this process holds it for the main
// program's pages): a log-in that takes, with the Record right.
class ShownSession : public IThessorSession
{
    QString m_user, m_password;
    bool m_in = false;

public:
    int login(const QString &user, const QString &password) override
    {
        m_user = user;
        m_password = password;
        m_in = true;
        return 1;
    }
    bool hasRecordRight() override { return true; }
    bool loggedInUser(QString *name, QString *password) override
    {
        *name = m_user;
        *password = m_password;
        return m_in;
    }
    void registerWindows(int) override {}
    void stopAllRecord() override {}
};

using Factory = std::function<QWidget *()>;
template <typename T> Factory make()
{
    return [] { return new T; };
}
} // namespace

class TestTextRoom : public QObject
{
    Q_OBJECT

    using Visit = std::function<void(QWidget *, const QString &)>;

    EmulatorProcess m_emulator;
    int m_device = 0;
    EmulatorProcess m_plateEmulator; // a plate camera
    int m_plateDevice = 0;
    QSize m_windowSize;    // the window's default size, before any page could make it grow
    QTemporaryDir m_files; // what the file dialog shows
    QTemporaryDir m_disk;  // holds the record plan's disk

    // The live page with the plate camera panel open beside its grid: the plate camera plays
    // in the first window, whose plate button opens the panel; the video stops afterwards.
    void walkPlatePanel(CLunvikMainWidget &window, const std::function<void(QWidget *, const QString &)> &walk)
    {
        auto *page = qobject_cast<CRealPlayWidget *>(window.currentPage());
        QVERIFY(page);
        page->setCurrentWindow(0);
        page->onRealPlay(m_plateDevice, 0, 1, 0);
        auto *cell = qobject_cast<CMonitorWidget *>(page->displayWidget()->grid()->cellAt(0));
        QVERIFY(cell);
        QVERIFY(waitFor([&] { return cell->plateButton()->isVisible(); }, 20000));
        QTest::mouseClick(cell->plateButton(), Qt::LeftButton);
        QVERIFY(page->plateHost()->panel() && page->plateHost()->panel()->isVisible());
        walk(&window, QStringLiteral("Live / plate camera panel"));
        // The panels the cell's tool bar opens, windows of their own.
        CVideoWnd *grid = page->displayWidget()->grid();
        for (const auto &[opener, name] : {std::pair{cell->colorButton(), "Live cell colour panel"},
                                           std::pair{cell->ptzButton(), "Live cell PTZ panel"}}) {
            QTest::mouseClick(opener, Qt::LeftButton);
            QWidget *panel = opener == cell->colorButton() ? static_cast<QWidget *>(grid->colorControl())
                                                           : static_cast<QWidget *>(grid->ptzPanel());
            QVERIFY2(panel && waitFor([panel] { return panel->isVisible(); }, 5000), name);
            walk(panel, QString::fromLatin1(name));
            panel->hide();
            // The main window is the active one again, as a click on it makes it.
            QApplication::setActiveWindow(&window);
        }
        page->onStopVideo(0);
        settle();
    }

    // The playback page's file list with the emulated recorder's recordings of a day: the
    // search as the operator makes it in file mode; the list is cleared afterwards.
    void walkRecordList(CLunvikMainWidget &window, const std::function<void(QWidget *, const QString &)> &walk)
    {
        auto *page = qobject_cast<CPlaybackWidget *>(window.currentPage());
        QVERIFY(page);
        page->controlPanel()->playModeCombo()->setCurrentIndex(0);
        if (!page->recordPanelToggle()->isChecked())
            QTest::mouseClick(page->recordPanelToggle(), Qt::LeftButton);
        const QDate day = QDate::currentDate().addDays(-1);
        QVERIFY(waitFor(
            [&] {
                page->onQueryDeviceRecord(m_device, 0, QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(23, 59, 59)),
                                          0, 1);
                return waitFor([&] { return page->recordList()->model()->rowCount() > 0; }, 5000);
            },
            30000));
        walk(&window, QStringLiteral("Playback / record list"));
        page->onSearchRecord_CloseAllPlayBack();
        settle();
    }

    // The record plan's disk list shows a long record disk of the test's own (an extra disk's
    // mount point), never what the machine has mounted.
    void giveLongDisk(QWidget *page)
    {
        auto *disks = page->findChild<CThessorDiskSetWidget *>();
        QVERIFY(disks);
        const QString folder = m_disk.filePath(
            QStringLiteral("media/recorder/extra-disk-of-the-second-shelf-for-the-night-recordings"));
        QVERIFY(QDir().mkpath(folder));
        disks->setCandidateSource([folder] { return QStringList{folder}; });
        disks->scanDisks();
        QVERIFY(waitFor([disks] { return !disks->scanning(); }, 10000));
        QCOMPARE(disks->model()->rowCount(), 1);
    }

    // Shows every screen: the main window's pages, the device configuration pages, the lighting
    // page and the dialogs, and calls at with the window and where it is at each of their states.
    void visitAll(const std::function<void(QWidget *, const QString &)> &at)
    {
        QStringList walked;
        auto walk = [&](QWidget *root, const QString &where) {
            if (!walked.contains(where.section(QStringLiteral(" / "), 0, 0)))
                walked << where.section(QStringLiteral(" / "), 0, 0);
            settle();
            at(root, where);
            walkStates(root, nullptr, where, [&](const QString &here) { at(root, here); });
        };
        {
            CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
            window.resize(m_windowSize);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QApplication::setActiveWindow(&window);
            walk(&window, QStringLiteral("Home"));
            const QList<QPair<int, const char *>> pages = {{Monitor1, "Live"},
                                                           {DeviceManager, "Device Manager"},
                                                           {PlayBack, "Playback"},
                                                           {FunctionPage::RecordSettings, "Record Settings"},
                                                           {Log, "Log"},
                                                           {TourConfig, "Tour"},
                                                           {FunctionPage::SystemConfig, "System Config"},
                                                           {AlarmInfo, "Alarm Info"},
                                                           {AlarmConfig, "Alarm Config"},
                                                           {UserManager, "User Manager"},
                                                           {Backup, "Backup"},
                                                           {Decoder, "Decoder"},
                                                           {BatchUpgrade, "Batch Upgrade"},
                                                           {FunctionPage::Thessor, "Record Plan"},
                                                           {Map, "E-Map"}};
            for (const auto &[id, name] : pages) {
                window.onSelectedFuction(id);
                settle();
                QVERIFY2(window.currentPage(), name);
                if (id == FunctionPage::Thessor)
                    giveLongDisk(window.currentPage());
                walk(&window, QString::fromLatin1(name));
                if (id == Monitor1)
                    walkPlatePanel(window, walk);
                if (id == PlayBack)
                    walkRecordList(window, walk);
                if (id == BatchUpgrade) {
                    // A row in progress: the recorder sending its upgrade, 18 % done.
                    QVERIFY2(waitFor([&] { return CModelManager::Instance()->findDeviceItem(UpgradeList, m_device); },
                                     10000),
                             qPrintable(QStringLiteral("device %1 not among %2 rows")
                                            .arg(m_device)
                                            .arg(CModelManager::Instance()->model(UpgradeList)->rowCount())));
                    emit CGlobalLogic::Instance()->updateDeviceBatchUpgradeProgress(m_device, 0, 0, 18, 4, 0);
                    walk(&window, QStringLiteral("Batch Upgrade / in progress"));
                }
            }

            // The configuration of the emulated recorder: the panel, then each of its pages.
            window.onConfig(m_device);
            auto *frame = qobject_cast<CDeviceConfigWidget *>(
                CFuncWidgetManager::Instance()->existingWidget(DeviceConfig));
            QVERIFY(frame);
            QVERIFY(waitFor([&] { return frame->panel()->isEnabled(); }, 30000));
            walk(&window, QStringLiteral("Device Config"));
            for (int id : kConfigButtonIds) {
                frame->onReturnMainPanel();
                frame->onFunctionSelected(id);
                if (CConfigPageBase *page = frame->page(DeviceConfigFunctionId(id)))
                    waitFor([&] { return page->isEnabled(); }, 10000);
                walk(&window, QStringLiteral("Device Config / page %1").arg(id));
            }
            // The pages again for the recorder's first channel, as a click on it in the
            // frame's tree shows them: the rows of one channel (its name among them).
            emit frame->bindDeviceChannel(m_device, 0);
            for (int id : kConfigButtonIds) {
                frame->onReturnMainPanel();
                frame->onFunctionSelected(id);
                if (CConfigPageBase *page = frame->page(DeviceConfigFunctionId(id)))
                    waitFor([&] { return page->isEnabled(); }, 10000);
                walk(&window, QStringLiteral("Device Config / channel 1 / page %1").arg(id));
            }
            emit frame->bindDeviceChannel(m_device, -1);
            frame->onReturnMainPanel();
            for (int id = Monitor1; id <= Monitor4; ++id)
                CFuncWidgetManager::Instance()->releaseLivePage(id);
        }
        CFuncWidgetManager::UnInstance();

        {
            CBallastConfigWidget lighting;
            lighting.resize(m_windowSize);
            lighting.show();
            lighting.onBindDeviceChannel(m_device, 0);
            waitFor([&] { return lighting.page()->sensors().temperature1 != Zabrel_EBMSensorInfo::kNotConnected; },
                    10000);
            walk(&lighting, QStringLiteral("Lighting"));
        }
        {
            // Before a controller has answered (or when none does) every channel shows "OFF";
            // the page at the smallest size the window takes.
            CBallastConfigWidget lighting;
            lighting.resize(CMainIni::getMinimizeSize());
            lighting.show();
            QVERIFY(QTest::qWaitForWindowExposed(&lighting));
            walk(&lighting, QStringLiteral("Lighting / no answer"));
        }

        const QList<QPair<const char *, Factory>> dialogs = {
            {"Log-in", make<CLoginDlg>()},
            {"About", make<CAboutDialog>()},
            {"Wizard", make<CWizardDlg>()},
            {"Edit device", make<CDeviceEditDlg>()},
            {"Add group", make<CAddGroupDlg>()},
            {"Modify IP", make<CModifyDeviceIP>()},
            {"QR code", make<CShowDimenCode>()},
            {"Add view", make<CAddViewProjectDlg>()},
            {"Capture", make<CCaptureDialog>()},
            {"Preset tour", make<CPointTourDialog>()},
            {"PTZ", make<CPtzCtrlPanel>()},
            {"Tour project", make<CTourProjectConfig>()},
            {"Download finished", make<CDownloadByTimeFinishedDialog>()},
            {"Link project", make<CLinkProjectConfig>()},
            {"Map sources", make<CEditMapSources>()},
            {"Add user", make<CUserManagerAddUser>()},
            {"Modify user", make<CUserManagerModifyUser>()},
            {"Add user group", make<CUserManagerAddGroup>()},
            {"Delete user group", make<CUserManagerDeleteGroup>()},
            {"Modify password", make<CUserManagerModifyPassword>()},
            {"User rights", make<CUserAuthorityWidget>()},
            {"Disk partition", make<CDiskPartitionWidget>()},
            {"Remote channel", make<CRemoteChannelDlg>()},
            {"Remote network", make<CRemoteNetSetDlg>()},
            {"Motion area", make<CAreaSelect>()},
            {"Detection area", make<CWexAreaSelect>()},
            {"Alarm period", make<CAlarmPeriod>()},
            {"Summer time", make<CDSTSettingDlg>()},
            {"Reboot", make<CRebootDialog>()},
            {"Lighting channel", [] { return new CLightControlDialog(0); }},
            {"Decoder remote channel", make<CRemoteChannelCfgPanel>()},
            {"Decoder digital channel", make<CDigiChannelCfgPanel>()},
            {"Decoder input", make<CInputDialog>()},
            {"Face area", make<CFaceDetectSelectAreaConfig>()},
            {"Plate area", make<CLPRPlateAreaSetDialog>()},
            {"Plate recognition", make<CLPRConfig>()},
            {"Plate camera", make<CLprConfigDialog>()},
            {"Plate camera panel", make<CLPRRealPlayConfigWidget>()},
            {"Device tools", make<CToolManagerConfig>()},
            {"Alarm in and out", make<CAlarmIOConfig>()},
            {"Message box",
             [] {
                 return new CMessageBox(CMessageBox::Question,
                                        QCoreApplication::translate("CUserManagerConfig", "Prompt"),
                                        QCoreApplication::translate("CUserManagerConfig",
                                                                    "Are you sure to delete this User?"),
                                        QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
             }},
            {"Qt message box",
             [] {
                 return new QMessageBox(
                     QMessageBox::Warning, QCoreApplication::translate("CRecordSettings", "warning"),
                     QCoreApplication::translate(
                         "CRecordSettings",
                         "the start time is larger than or equal to the end time,please select the right time!"),
                     QMessageBox::Ok | QMessageBox::Cancel);
             }},
            {"Qt file dialog",
             [this] {
                 // The form the pages open to choose a folder, drawn by Qt.
                 auto *files = new CFileDialog(nullptr, QCoreApplication::translate("CSysBaseConfig", "Browse"),
                                               m_files.path());
                 files->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
                 files->setFileMode(QFileDialog::Directory);
                 return files;
             }},
            {"Qt input dialog", [] {
                 auto *input = new QInputDialog;
                 input->setLabelText(QStringLiteral("Name"));
                 return input;
             }}};
        for (const auto &[name, factory] : dialogs) {
            std::unique_ptr<QWidget> dialog(factory());
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            stillLoadingPictures(dialog.get());
            walk(dialog.get(), QString::fromLatin1(name));
        }
        qInfo("walked: %s", qPrintable(walked.join(QStringLiteral(", "))));
    }

    // Walks the box that opens runs by exec() while it is open; false when none opened.
    static bool walkModal(const std::function<void()> &opens, const Visit &walk, const QString &where)
    {
        return ModalBox::whileOpen(opens, [&](QWidget *box) {
            if (QTest::qWaitForWindowExposed(box))
                walk(box, where);
        });
    }

    // Shows the windows of the other programs, each as its program shows it, and calls at with
    // the window and where it is: the record-plan program's in the skin (its log-in, its tray
    // menu, the question its log-in asks), the updater's and the restore program's in Qt's own
    // look (neither loads a skin): the updater's dialog downloading and failed, its question and
    // its warning, and the restore program's report.
    void visitPrograms(const Visit &at)
    {
        QStringList walked;
        auto walk = [&](QWidget *root, const QString &where) {
            if (!walked.contains(where))
                walked << where;
            settle();
            at(root, where);
        };
        {
            ShownSession session;
            ::Thessor dialog(&session);
            dialog.setCredentials(QStringLiteral("admin"), QString());
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            walk(&dialog, QStringLiteral("Thessor log-in"));
            QCOMPARE(dialog.login(false), 1);
            dialog.trayMenu()->popup(dialog.mapToGlobal(QPoint(20, 20)));
            QVERIFY(QTest::qWaitForWindowExposed(dialog.trayMenu()));
            walk(dialog.trayMenu(), QStringLiteral("Thessor tray menu"));
            dialog.trayMenu()->hide();
            // Another user's log-in asks whether to switch, as the operator's OK does.
            dialog.setCredentials(QStringLiteral("operator"), QStringLiteral("pw"));
            QToolButton *ok = nullptr;
            for (QToolButton *button : dialog.findChildren<QToolButton *>())
                if (button->text() == ::Thessor::tr("OK"))
                    ok = button;
            QVERIFY(ok);
            QVERIFY(walkModal([ok] { QTest::mouseClick(ok, Qt::LeftButton); }, walk,
                              QStringLiteral("Thessor switch question")));
            dialog.stopWatcher();
        }
        // The updater and the restore program start with no style sheet, in Qt's own palette
        // with their disabled texts made to read.
        const QString sheet = qApp->styleSheet();
        const QPalette palette = QGuiApplication::palette();
        qApp->setStyleSheet(QString());
        ReadableDisabledTexts::apply();
        {
            CBrimvale dialog;
            dialog.setWindowTitle(QStringLiteral("Lunvik") + CBrimvale::tr("Update"));
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.onProgress(35, 100);
            walk(&dialog, QStringLiteral("Brimvale downloading"));
            // An updates folder that cannot be written to: the download fails at once.
            UpdateArguments args;
            args.url = QUrl(QStringLiteral("http://127.0.0.1:9/Lunvik-setup.run"));
            args.updatesFolder = m_files.filePath(QStringLiteral("no-updates-folder"));
            dialog.startDownload(args);
            QCOMPARE(dialog.tipText(), CBrimvale::tr("Download failed"));
            walk(&dialog, QStringLiteral("Brimvale download failed"));
        }
        QVERIFY(walkModal(
            [] {
                CBrimvale::askInBox(
                    CBrimvale::tr("Tip"),
                    CBrimvale::tr("The new application has been downloaded,Whether or not install it immediately?"),
                    {CBrimvale::tr("OK"), CBrimvale::tr("Cancel")});
            },
            walk, QStringLiteral("Brimvale question")));
        QVERIFY(walkModal([] { CBrimvale::askInBox(CBrimvale::tr("Signature check failed"), QStringLiteral("-"), {}); },
                          walk, QStringLiteral("Brimvale warning")));
        // Started without its arguments, the restore program reports so and touches nothing.
        QVERIFY(walkModal([this] { RestoreFlow(m_files.path()).run(QStringList()); }, walk,
                          QStringLiteral("Pelgrim report")));
        QGuiApplication::setPalette(palette);
        qApp->setStyleSheet(sheet);
        qInfo("walked: %s", qPrintable(walked.join(QStringLiteral(", "))));
        qInfo("not walked: Thessor's box telling it is running already (shown only as a second copy of the program "
              "starts, before its own window; a message box as the ones walked)");
    }

    // Fails on every finding not in the list of known ones (tests/app/shell/textroom-known.txt,
    // one finding a line without its measures); a known finding that is gone is only noted, so
    // that the list can be shortened.
    void report(const QStringList &found, const char *what)
    {
        static const QRegularExpression measure(
            QStringLiteral(": (needs|item needs|cell needs|column needs|title needs|tab needs|reaches|contrast) .*$"));
        QSet<QString> known;
        QFile list(QStringLiteral(KV_TEXTROOM_KNOWN));
        if (list.open(QIODevice::ReadOnly | QIODevice::Text))
            for (const QString &line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
                    known.insert(line);
        QStringList fresh;
        for (const QString &line : found) {
            const QString key = QString(line).remove(measure);
            if (known.contains(key))
                qInfo("%s (known): %s", what, qPrintable(line));
            else
                fresh << line;
        }
        for (const QString &line : std::as_const(fresh))
            qWarning("%s: %s", what, qPrintable(line));
        QVERIFY2(fresh.isEmpty(),
                 qPrintable(QStringLiteral("%1 %2 (listed above)").arg(fresh.size()).arg(QLatin1String(what))));
    }

private slots:
    // The measure puts each button into each state with the mouse's own events and sees what a
    // state alone makes faint: a text only under the pointer, a picture only pressed, a default
    // button's text and a picture only disabled; the same controls as they stand pass, and the
    // walk leaves them as it found them, having clicked none.
    void statesMeasured()
    {
        QWidget window;
        window.setStyleSheet(QStringLiteral("QWidget { background: #ffffff; color: #000000; }"
                                            "QPushButton#hover:hover:!pressed { color: #eeeeee; }"
                                            "QPushButton#default:default:!pressed { color: #f2f2f2; }"
                                            "QToolButton#press:pressed { background: #181818; }"));
        auto square = [](QColor colour) {
            QPixmap picture(16, 16);
            picture.fill(Qt::transparent);
            QPainter(&picture).fillRect(2, 2, 12, 12, colour);
            return picture;
        };
        auto *layout = new QVBoxLayout(&window);
        auto *hover = new QPushButton(QStringLiteral("Hover"));
        hover->setObjectName(QStringLiteral("hover"));
        auto *byDefault = new QPushButton(QStringLiteral("Default"));
        byDefault->setObjectName(QStringLiteral("default"));
        byDefault->setAutoDefault(true);
        byDefault->setFocusPolicy(Qt::NoFocus); // looks the default one only when made so
        auto *press = new QToolButton;
        press->setObjectName(QStringLiteral("press"));
        press->setToolTip(QStringLiteral("Press"));
        press->setIcon(QIcon(square(Qt::black)));
        auto *disabled = new QToolButton;
        disabled->setObjectName(QStringLiteral("disabled"));
        disabled->setToolTip(QStringLiteral("Disabled"));
        QIcon faintWhenDisabled(square(Qt::black));
        faintWhenDisabled.addPixmap(square(QColor(0xf4, 0xf4, 0xf4)), QIcon::Disabled);
        disabled->setIcon(faintWhenDisabled);
        int clicks = 0;
        for (QAbstractButton *button : QList<QAbstractButton *>{hover, byDefault, press, disabled}) {
            layout->addWidget(button);
            connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList faint;
        auto note = [&](const QString &, const QString &what, double ratio, double least) {
            if (ratio > 0 && ratio < least)
                faint << what;
        };
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
            BodyWalk::checkButton(button, QStringLiteral("fixture"), note);
        faint.sort();
        QCOMPARE(faint, QStringList({QStringLiteral("QPushButton \"Default\" (default) default"),
                                     QStringLiteral("QPushButton \"Hover\" (hover) hovered"),
                                     QStringLiteral("QToolButton \"Disabled\" (disabled) icon disabled"),
                                     QStringLiteral("QToolButton \"Press\" (press) icon pressed")}));
        QCOMPARE(clicks, 0);
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            QVERIFY(!button->isDown());
            QVERIFY(!button->underMouse());
            QVERIFY(button->isEnabled());
        }
        QVERIFY(!byDefault->isDefault());
    }

    // The walk judges only what the operator sees: a faint picture in view is found, the same
    // picture on a button scrolled out of a scroll area, half under its edge, or in a table row
    // scrolled out of the table is not measured (a grab there shows what lies over it).
    void unseenLeftOut()
    {
        QWidget window;
        window.setStyleSheet(QStringLiteral("QWidget { background: #ffffff; color: #000000; }"));
        QPixmap faintPicture(16, 16);
        faintPicture.fill(Qt::transparent);
        QPainter(&faintPicture).fillRect(2, 2, 12, 12, QColor(0xf4, 0xf4, 0xf4));
        auto faint = [&faintPicture](const QString &tip, QWidget *parent = nullptr) {
            auto *button = new QToolButton(parent);
            button->setToolTip(tip);
            button->setIcon(QIcon(faintPicture));
            button->resize(30, 30);
            return button;
        };
        auto *layout = new QVBoxLayout(&window);
        auto *area = new QScrollArea;
        area->setFixedSize(120, 100);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto *content = new QWidget;
        content->setFixedSize(100, 600);
        faint(QStringLiteral("Seen"), content)->move(10, 10);
        faint(QStringLiteral("Half"), content)->move(10, 80);
        faint(QStringLiteral("Below"), content)->move(10, 400);
        area->setWidget(content);
        layout->addWidget(area);
        auto *table = new QTableWidget(40, 1);
        table->setFixedSize(160, 120);
        table->setIndexWidget(table->model()->index(0, 0), faint(QStringLiteral("First row")));
        table->setIndexWidget(table->model()->index(35, 0), faint(QStringLiteral("Row out of view")));
        layout->addWidget(table);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList found;
        auto note = [&](const QString &, const QString &what, double ratio, double least) {
            if (ratio > 0 && ratio < least && what.endsWith(QStringLiteral(" icon")))
                found << what;
        };
        QSet<QObject *> seen;
        QSet<QString> seenCells;
        BodyWalk::checkWindow(&window, QStringLiteral("fixture"), seen, seenCells, note);
        found.sort();
        QCOMPARE(found, QStringList({QStringLiteral("QToolButton \"First row\" (no name) icon"),
                                     QStringLiteral("QToolButton \"Seen\" (no name) icon")}));
    }

    void initTestCase()
    {
        m_windowSize = CMainIni::getWindowSize();
        // The skin the process starts in, as the program takes it from its settings.
        CMainIni::setTheme(startTheme());
        // A folder of recordings in the file dialog, with its date in the operator's language.
        QVERIFY(QDir(m_files.path()).mkpath(QStringLiteral("Recordings/2026-12-30")));
        QVERIFY(ShotSession::start(m_emulator, 1, 4, {QStringLiteral("--address"), QStringLiteral("127.0.0.2")}));
        // The recorder offers the network services whose pages the frame shows by capability
        // (e-mail, FTP, DDNS and the others), so that their tabs are walked too.
        QByteArray capability(185, '\0');
        for (int b : {35, 37, 38, 40, 41, 46, 47, 48, 54, 80})
            capability[b] = 1;
        QVERIFY(m_emulator.ok(QStringLiteral("record 0 %1 -1 %2")
                                  .arg(obrin::RecordBase + obrin::SystemFunction)
                                  .arg(QString::fromLatin1(capability.toHex()))));
        // An operator beside the administrator: the card of a user that can be deleted.
        QVERIFY(CGlobalLogic::Instance()->addUser(QStringLiteral("operator"), QStringLiteral("pw"), 1) > 0);
        m_device = ShotSession::addOnlineDevice(m_emulator, QStringLiteral("Front door"));
        QVERIFY(m_device > 0);
        QVERIFY2(m_plateEmulator.start(1, 1,
                                       {QStringLiteral("--address"), QStringLiteral("127.0.0.3"),
                                        QStringLiteral("--plate-camera"), QStringLiteral("0")}),
                 qPrintable(m_plateEmulator.errorString()));
        m_plateDevice = ShotSession::addOnlineDevice(m_plateEmulator, QStringLiteral("Car park gate"));
        QVERIFY(m_plateDevice > 0);
    }

    void cleanupTestCase()
    {
        CMainIni::setLanguage(QStringLiteral("English"));
        CMainIni::setTheme(QStringLiteral("default"));
        CFuncWidgetManager::UnInstance();
        CGlobalLogic::UnInstance();
        CModelManager::UnInstance();
    }

    void textsWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"English", "SimpChinese", "TradChinese", "Russian", "Portugues(Br)"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void textsWhole()
    {
        QFETCH(QString, language);
        // Asked after every catalogue: it sees the texts no catalogue of the language holds.
        UncataloguedTexts uncatalogued;
        uncatalogued.install();
        // The program's texts and Qt's own, as the program loads them.
        auto translators = std::make_unique<CLanguageTranslators>();
        translators->install(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations"), language);
        QVERIFY(translators->programLoaded());
        CMainIni::setLanguage(language);
        // The device lists and trees in the language, as the program starts in it: their
        // headers and the default group's name are set when the lists are built.
        CModelManager::UnInstance();
        CModelManager::Instance();
        CGlobalLogic::Instance()->loadLocalDevices();
        QVERIFY(CGlobalLogic::Instance()->waitForLocalDevices(30000));
        QStringList cut;
        visitAll([&](QWidget *root, const QString &where) {
            for (const QString &text : TextRoom::cutTexts(root))
                cut << QStringLiteral("%1 | %2 | %3").arg(language, where, text);
            // Every page fits a window filling the smallest screen: a page needing more makes
            // the window grow past the screen, and its edges go out of sight.
            for (const QString &text : overflowingScreen(root))
                cut << QStringLiteral("%1 | %2 | %3").arg(language, where, text);
            // The live page with the plate camera panel open fits the window at its default
            // size, its tool panel giving way: a page needing more makes the window grow.
            if (auto *window = qobject_cast<CLunvikMainWidget *>(root);
                window && where == QLatin1String("Live / plate camera panel")) {
                const QSize need = window->minimumSizeHint();
                if (need.width() > m_windowSize.width() || need.height() > m_windowSize.height())
                    cut << QStringLiteral("%1 | %2 | %3: needs %4x%5 px, has %6x%7")
                               .arg(language, where, TextRoom::describe(window->currentPage(), QString()))
                               .arg(need.width())
                               .arg(need.height())
                               .arg(m_windowSize.width())
                               .arg(m_windowSize.height());
            }
        });
        if (QTest::currentTestFailed())
            return;
        // English shows every source text as it stands; any other language has an entry for
        // each text it shows.
        QStringList missed;
        if (language != QLatin1String("English"))
            for (const QString &text : uncatalogued.found())
                missed << QStringLiteral("%1 | no catalogue entry | %2").arg(language, text);
        translators.reset();
        CMainIni::setLanguage(QStringLiteral("English"));
        cut.removeDuplicates();
        report(cut, "texts cut");
        report(missed, "texts without a catalogue entry");
    }

    // A page and each of its tabs show one row of Apply, OK and Cancel: no two visible buttons
    // of a window carry the same one of these texts.
    void oneRowOfPageButtons()
    {
        QStringList doubled;
        visitAll([&](QWidget *root, const QString &where) {
            QMap<QString, int> seen;
            for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
                if (button->isVisible())
                    ++seen[button->text()];
            for (const char *text : {"Apply", "OK", "Cancel"})
                if (seen.value(QLatin1String(text)) > 1)
                    doubled << QStringLiteral("%1: %2 buttons \"%3\"")
                                   .arg(where)
                                   .arg(seen.value(QLatin1String(text)))
                                   .arg(QLatin1String(text));
        });
        if (QTest::currentTestFailed())
            return;
        doubled.removeDuplicates();
        report(doubled, "rows of page buttons doubled");
    }

    // Every control reads in both skins: each button's text against its face and each button's
    // picture, in each state a page shows it (enabled, disabled, a dialog's default button, the
    // pointer over it and pressed under it), the caption of each tile against its picture (in
    // the same states), the box of every check box, checked and not, that a table or tree draws
    // in its cells or that a page shows as a widget, and what BodyWalk judges (labels, progress
    // texts, menus, radio marks, the cells' texts and icons). In the skin the process started in
    // (KV_TEXTROOM_THEME, the dark one when unset): ctest runs the test once for each skin.
    void controlsReadable()
    {
        checkControls([this](const Visit &at) { visitAll(at); });
    }

    // The same for the windows of the record-plan program, the updater and the restore program,
    // each shown as its program shows it.
    void programsReadable()
    {
        checkControls([this](const Visit &at) { visitPrograms(at); });
    }

private:
    // Fails on every control that visit shows hard to read.
    void checkControls(const std::function<void(const Visit &)> &visit)
    {
        const QString theme = startTheme();
        QStringList faint;
        auto note = [&](const QString &where, const QString &what, double ratio, double least) {
            if (ratio > 0 && ratio < least)
                faint << QStringLiteral("%1 | %2 | %3: contrast %4, needs %5")
                             .arg(theme, where, what)
                             .arg(ratio, 0, 'f', 2)
                             .arg(least);
        };
        QSet<QObject *> seen, seenBodies;
        QSet<QPair<QAbstractItemView *, int>> seenColumns;
        QSet<QString> seenCells;
        QString window;
        visit([&](QWidget *root, const QString &where) {
            // A window gone frees its widgets' addresses for the next one's.
            if (where.section(QStringLiteral(" / "), 0, 0) != window) {
                window = where.section(QStringLiteral(" / "), 0, 0);
                seen.clear();
                seenColumns.clear();
                seenBodies.clear();
                seenCells.clear();
            }
            BodyWalk::checkWindow(root, where, seenBodies, seenCells, note);
            for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
                if (!BodyWalk::seenWhole(button) || seen.contains(button))
                    continue;
                seen.insert(button);
                for (QLabel *caption : TextContrast::captionsOf(button))
                    for (auto state : {BodyContrast::State::Enabled, BodyContrast::State::Disabled,
                                       BodyContrast::State::Hovered, BodyContrast::State::Pressed})
                        if (BodyContrast::takes(button, state))
                            note(where,
                                 TextRoom::describe(caption, caption->text()) + QLatin1Char(' ')
                                     + BodyContrast::stateName(state),
                                 BodyContrast::ofCaption(caption, button, state), TextContrast::kEnabled);
                auto *box = qobject_cast<QCheckBox *>(button);
                if (!box)
                    continue;
                const bool was = box->isChecked();
                const bool blocked = box->blockSignals(true);
                for (bool checked : {was, !was}) {
                    box->setChecked(checked);
                    note(where,
                         TextRoom::describe(box, box->text().isEmpty() ? box->toolTip() : box->text())
                             + (checked ? QStringLiteral(" box checked") : QStringLiteral(" box unchecked")),
                         TextContrast::ofCheckBox(box), TextContrast::kMark);
                }
                box->setChecked(was);
                box->blockSignals(blocked);
            }
            for (QAbstractItemView *view : root->findChildren<QAbstractItemView *>())
                if (BodyWalk::seenWhole(view) && view->model() && !qobject_cast<QHeaderView *>(view))
                    checkCellBoxes(view, where, seenColumns, note);
        });
        if (QTest::currentTestFailed())
            return;
        report(faint, "controls hard to read");
    }

    // The check boxes a view draws in the cells of its shown rows, checked and not: each column
    // once, at its first row that shows one.
    template <typename Note>
    void checkCellBoxes(QAbstractItemView *view, const QString &where, QSet<QPair<QAbstractItemView *, int>> &seen,
                        const Note &note)
    {
        QAbstractItemModel *model = view->model();
        const QRect shown = view->viewport()->rect();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QRect first = view->visualRect(model->index(row, 0));
            if (row > 0 && first.top() > shown.bottom())
                break;
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                const QVariant state = index.data(Qt::CheckStateRole);
                if (!state.isValid() || seen.contains({view, column}) || !view->visualRect(index).intersects(shown))
                    continue;
                seen.insert({view, column});
                const QString header = model->headerData(column, Qt::Horizontal).toString();
                const QString what = TextRoom::describe(view, header.isEmpty() ? index.data().toString() : header)
                                     + QStringLiteral(" cell");
                const bool user = model->flags(index).testFlag(Qt::ItemIsUserCheckable);
                const int was = state.toInt();
                for (int checked : {was, was == Qt::Checked ? int(Qt::Unchecked) : int(Qt::Checked)}) {
                    if (checked != was && (!user || !model->setData(index, checked, Qt::CheckStateRole)))
                        continue;
                    note(where,
                         what
                             + (checked == Qt::Checked ? QStringLiteral(" box checked")
                                                       : QStringLiteral(" box unchecked")),
                         TextContrast::ofCellCheck(view, index), TextContrast::kMark);
                }
                if (index.data(Qt::CheckStateRole).toInt() != was)
                    model->setData(index, was, Qt::CheckStateRole);
            }
        }
    }
};

QTEST_MAIN(TestTextRoom)
#include "tst_textroom.moc"
