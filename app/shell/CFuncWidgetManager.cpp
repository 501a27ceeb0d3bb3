/*
 * Hands out the program's function pages, one widget for each page id: createWidget() makes a page
 * at the first request and keeps it in m_pages for later ones. Four live pages also have a use
 * flag in m_liveUsed, which allocLivePage() claims by index and releaseLivePage() clears by page
 * id. The same single object holds the tray menu, the snapshot dialog with its queue, the device
 * search thread and the list of second windows. It creates widgets, so it belongs to the GUI
 * thread.
 */
#include "CFuncWidgetManager.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QSizePolicy>

#include "CLunvikMainWidget.h"
#include "ProgramFolder.h"
#include "alarm/CAlarmConfigWidget.h"
#include "alarm/CAlarmInfoWidget.h"
#include "alarm/CEMapWidget.h"
#include "config/CDeviceConfigWidget.h"
#include "core/CAppVersionInfo.h"
#include "core/CGlobalData.h"
#include "core/CGlobalLogic.h"
#include "core/FunctionPageId.h"
#include "decoder/CDecCofingPanel.h"
#include "devicemanager/CBatchUpgradeWidget.h"
#include "devicemanager/CDeviceManagerWidget.h"
#include "devices/CSearchDeviceThread.h"
#include "live/CCaptureDialog.h"
#include "live/CRealPlayWidget.h"
#include "live/CTourConfigWidget.h"
#include "playback/CPlaybackWidget.h"
#include "playback/CRecordSettings.h"
#include "playback/CThessorWidget.h"
#include "settings/CBackupWidget.h"
#include "settings/CLogInfoWidget.h"
#include "settings/CSystemConfigWidget.h"
#include "settings/CUserManageWidget.h"
#include "widgets/CDesktopInfoTipWidget.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

namespace {
CFuncWidgetManager *g_manager = nullptr;

// The built-in administrator's user type.
constexpr int32_t kAdministratorType = 0;
} // namespace

// The first call creates the manager and makes it the current IFunctionPages, so a caller that
// must not bring it to life asks exists() first.
CFuncWidgetManager *CFuncWidgetManager::Instance()
{
    if (!g_manager) {
        g_manager = new CFuncWidgetManager();
        IFunctionPages::setCurrent(g_manager);
    }
    return g_manager;
}

// The pointer is cleared after the delete, so code that calls Instance() while the destructor runs
// does not start a second manager. A later Instance() creates a fresh one.
void CFuncWidgetManager::UnInstance()
{
    delete g_manager;
    g_manager = nullptr;
    IFunctionPages::setCurrent(nullptr);
}

bool CFuncWidgetManager::exists()
{
    return g_manager != nullptr;
}

CFuncWidgetManager::CFuncWidgetManager()
{
    createTray();
    // Snapshots are reported on a library thread; the dialog is filled on the GUI thread.
    connect(CGlobalLogic::Instance(), &CGlobalLogic::capturePicture, this, &CFuncWidgetManager::onPictureCaptured,
            Qt::QueuedConnection);
}

CCaptureDialog *CFuncWidgetManager::captureDialog()
{
    if (!m_captureDialog)
        m_captureDialog = new CCaptureDialog();
    return m_captureDialog;
}

// The dialog's exec() runs a nested event loop, in which further queued snapshots arrive here.
// m_showingCapture makes such a call only append its snapshot and return; the outer loop shows it
// later. With A on screen, B is queued and opens once A is answered, so one dialog is open at a
// time and the order of arrival is kept.
void CFuncWidgetManager::onPictureCaptured(long device, int channel, int value, const QString &path)
{
    m_captures.append(Capture{device, channel, value, path});
    if (m_showingCapture)
        return;
    m_showingCapture = true;
    while (!m_captures.isEmpty()) {
        const Capture next = m_captures.takeFirst();
        CCaptureDialog *dialog = captureDialog();
        if (dialog->setCaptureInfo(int(next.device), next.channel, next.value, next.path) < 0) {
            // Only the operator's answer throws a snapshot away; an unreadable one is kept.
            FancyMessageBox::showToast(tr("load picture failed"));
            continue;
        }
        if (dialog->exec() == QDialog::Accepted)
            continue;
        // A rejected snapshot is deleted only if its file lies inside the capture folder; an empty
        // path or one elsewhere is left alone.
        const QString folder = CGlobalLogic::Instance()->getCapturePath();
        if (!next.path.isEmpty() && isPathInside(folder, next.path))
            QFile::remove(next.path);
    }
    m_showingCapture = false;
}

// A second window already destroyed reads as null through its QPointer, and deleting null does
// nothing. The menu is deleted by hand because QSystemTrayIcon does not take ownership of its
// context menu; the icon itself is a child of the manager.
CFuncWidgetManager::~CFuncWidgetManager()
{
    for (const QPointer<QWidget> &w : std::as_const(m_secondWindows))
        delete w.data();
    m_secondWindows.clear();
    delete m_trayMenu;
    delete m_captureDialog;
}

void CFuncWidgetManager::createTray()
{
    // The menu is there on every desktop (the program's own Quit path); the icon that shows it
    // only where the desktop has a tray: without one the main window is never hidden into it.
    m_trayMenu = new QMenu();
    m_trayMenu->setObjectName(QStringLiteral("TrayMenu"));
    m_hideTipAction = m_trayMenu->addAction(tr("Hide alarm tip"));
    m_hideTipAction->setObjectName(QStringLiteral("TrayHideAlarmTip"));
    connect(m_hideTipAction, &QAction::triggered, this, &CFuncWidgetManager::setAlarmTipWidget);
    QAction *quit = m_trayMenu->addAction(tr("Quit"));
    quit->setObjectName(QStringLiteral("TrayQuit"));
    connect(quit, &QAction::triggered, this, &CFuncWidgetManager::closeAllWidget);
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_tray = new QSystemTrayIcon(this);
    m_tray->setIcon(QIcon(CSkin::picture(QStringLiteral("/icons/lunvik.png"))));
    m_tray->setToolTip(CAppVersionInfo::readBlock(QStringLiteral("info")).appName);
    m_tray->setContextMenu(m_trayMenu);
    m_tray->show();
    connect(m_tray, &QSystemTrayIcon::activated, this, &CFuncWidgetManager::activated);
}

QString CFuncWidgetManager::pageTitle(int id)
{
    switch (id) {
    case FunctionPage::Home:
        return tr("Home");
    case FunctionPage::Monitor:
        return tr("Monitor");
    case FunctionPage::Monitor1:
    case FunctionPage::Monitor2:
    case FunctionPage::Monitor3:
    case FunctionPage::Monitor4:
        // The number is taken from the id itself, not counted from Monitor1, so renumbering the
        // ids changes the titles.
        return tr("Monitor") + QStringLiteral("(%1)").arg(id - 1);
    case FunctionPage::DeviceManager:
        return tr("Device Manager");
    case FunctionPage::PlayBack:
        return tr("Playback");
    case FunctionPage::RecordSettings:
        return tr("Record Settings");
    case FunctionPage::Log:
        return tr("Log");
    case FunctionPage::TourConfig:
        return tr("Tour Config");
    case FunctionPage::SystemConfig:
        return tr("System Config");
    case FunctionPage::AlarmInfo:
        return tr("Alarm Info");
    case FunctionPage::DeviceConfig:
        return tr("Device Config");
    case FunctionPage::AlarmConfig:
        return tr("Alarm Config");
    case FunctionPage::UserManager:
        return tr("User Manager");
    case FunctionPage::Backup:
        return tr("Backup");
    case FunctionPage::Decoder:
        return tr("Decoder");
    case FunctionPage::BatchUpgrade:
        return tr("Batch Upgrade");
    case FunctionPage::Thessor:
        return tr("Record Plan");
    case FunctionPage::Map:
        return tr("Map");
    default:
        return QString();
    }
}

QString CFuncWidgetManager::pageIconFile(int id)
{
    switch (id) {
    case FunctionPage::Home:
        return QStringLiteral("/buttons/Home.png");
    case FunctionPage::Monitor:
    case FunctionPage::Monitor1:
    case FunctionPage::Monitor2:
    case FunctionPage::Monitor3:
    case FunctionPage::Monitor4:
        return QStringLiteral("/buttons/Monitor.png");
    case FunctionPage::DeviceManager:
        return QStringLiteral("/buttons/DeviceManager.png");
    case FunctionPage::PlayBack:
        return QStringLiteral("/buttons/PlayBack.png");
    case FunctionPage::RecordSettings:
        return QStringLiteral("/buttons/RecordSettings.png");
    case FunctionPage::Log:
        return QStringLiteral("/buttons/Log.png");
    case FunctionPage::TourConfig:
        return QStringLiteral("/buttons/TourConfig.png");
    case FunctionPage::SystemConfig:
        return QStringLiteral("/buttons/SystemConfig.png");
    case FunctionPage::AlarmInfo:
        return QStringLiteral("/buttons/AlarmInfo.png");
    case FunctionPage::DeviceConfig:
        return QStringLiteral("/buttons/DeviceConfig.png");
    case FunctionPage::AlarmConfig:
        return QStringLiteral("/buttons/AlarmConfig.png");
    case FunctionPage::UserManager:
        return QStringLiteral("/buttons/UserManager.png");
    case FunctionPage::Backup:
        return QStringLiteral("/buttons/Backup.png");
    case FunctionPage::Decoder:
        return QStringLiteral("/buttons/decoder.png");
    case FunctionPage::BatchUpgrade:
        return QStringLiteral("/buttons/BatchUpgrade.png");
    case FunctionPage::Thessor:
        return QStringLiteral("/buttons/Thessor.png");
    case FunctionPage::Map:
        return QStringLiteral("/buttons/Map.png");
    default:
        return QString();
    }
}

// Returns the page kept for id, or creates and keeps it. The result is null for an id without a
// case below, which includes Home and Monitor although both have a title and an icon.
QWidget *CFuncWidgetManager::createWidget(int id)
{
    // Set before the lookup, so that a live page reopened from m_pages after releaseLivePage()
    // counts as used again and allocLivePage() does not hand it out.
    if (id >= FunctionPage::Monitor1 && id <= FunctionPage::Monitor4)
        m_liveUsed[id - FunctionPage::Monitor1] = true;
    if (QWidget *page = m_pages.value(id))
        return page;
    QWidget *page = nullptr;
    switch (id) {
    case FunctionPage::DeviceManager:
        page = new CDeviceManagerWidget(nullptr, searchDeviceThread());
        break;
    case FunctionPage::BatchUpgrade:
        page = new CBatchUpgradeWidget();
        break;
    case FunctionPage::DeviceConfig:
        page = new CDeviceConfigWidget();
        break;
    case FunctionPage::DesktopAlarmTip:
        // The alarm tip counts the rows of the alarm list page, which it needs to exist.
        if (!m_pages.value(FunctionPage::AlarmInfo))
            createWidget(FunctionPage::AlarmInfo)->hide();
        // This case returns on its own, so the tip does not get the expanding size policy that the
        // other pages get below.
        page = new CDesktopInfoTipWidget(nullptr);
        m_pages.insert(id, page);
        return page;
    case FunctionPage::Monitor1:
    case FunctionPage::Monitor2:
    case FunctionPage::Monitor3:
    case FunctionPage::Monitor4:
        // The second argument steps by 64 a page, from 0 for Monitor1 to 192 for Monitor4, which
        // needs the four ids to be consecutive.
        page = new CRealPlayWidget(nullptr, (id - FunctionPage::Monitor1) * 64);
        break;
    case FunctionPage::PlayBack:
        page = new CPlaybackWidget();
        break;
    case FunctionPage::TourConfig:
        page = new CTourConfigWidget();
        break;
    case FunctionPage::RecordSettings:
        page = new CRecordSettings();
        break;
    case FunctionPage::AlarmInfo:
        page = new CAlarmInfoWidget();
        break;
    case FunctionPage::AlarmConfig:
        page = new CAlarmConfigWidget();
        break;
    case FunctionPage::Log:
        page = new CLogInfoWidget();
        break;
    case FunctionPage::UserManager:
        page = new CUserManageWidget();
        break;
    case FunctionPage::SystemConfig:
        page = new CSystemConfigWidget();
        break;
    case FunctionPage::Backup:
        page = new CBackupWidget();
        break;
    case FunctionPage::Thessor:
        page = new CThessorWidget();
        break;
    case FunctionPage::Decoder:
        page = new CDecCofingPanel();
        break;
    case FunctionPage::Map:
        page = new CEMapWidget();
        break;
    default:
        return nullptr;
    }
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pages.insert(id, page);
    return page;
}

// One search object serves both the device manager page and restartSearchDevice(), so a restart
// acts on the object that page was given.
CSearchDeviceThread *CFuncWidgetManager::searchDeviceThread()
{
    if (!m_search)
        m_search = new CSearchDeviceThread(this);
    return m_search;
}

int CFuncWidgetManager::restartSearchDevice(int timeoutMs, bool ipv6)
{
    searchDeviceThread()->restart(timeoutMs, ipv6);
    return 1;
}

QWidget *CFuncWidgetManager::existingWidget(FunctionPage::FunctionPageId id) const
{
    return m_pages.value(id);
}

bool CFuncWidgetManager::hasPower(int id)
{
    if (id == FunctionPage::UserManager) {
        // Only the built-in administrator manages the client's users.
        Zabrel_UserInfo user{};
        // The result is tested before the type: user starts zeroed and 0 is the administrator's
        // type, so the type alone would let a caller through when no user was read.
        return CGlobalLogic::Instance()->getLoginedUser(&user) == 1 && user.Type == kAdministratorType;
    }
    const int right = functionPageRight(id);
    // A negative right marks a page that needs none, so it is open whoever is logged in.
    if (right < 0)
        return true;
    return CGlobalLogic::Instance()->getUserPower(right);
}

// Claims the lowest free live page and returns its index, or -1 when all four are taken or kind is
// not 1. With 0 and 2 in use it returns 1. Only the flag is set; the page id for createWidget() is
// Monitor1 plus the index.
int CFuncWidgetManager::allocLivePage(int kind)
{
    if (kind != 1)
        return -1;
    for (int i = 0; i < 4; ++i) {
        if (!m_liveUsed[i]) {
            m_liveUsed[i] = true;
            return i;
        }
    }
    return -1;
}

// Takes a page id, not the index that allocLivePage() returns; other ids are ignored. The widget
// stays in m_pages for the next use.
void CFuncWidgetManager::releaseLivePage(int id)
{
    if (id >= FunctionPage::Monitor1 && id <= FunctionPage::Monitor4)
        m_liveUsed[id - FunctionPage::Monitor1] = false;
}

void CFuncWidgetManager::setLivePageUsed(int index, bool used)
{
    if (index >= 0 && index < 4)
        m_liveUsed[index] = used;
}

bool CFuncWidgetManager::isLivePageUsed(int index) const
{
    return index >= 0 && index < 4 && m_liveUsed[index];
}

// Copies the live pages' state into CGlobalData. For a page not in use no window count is written
// here; a page in use whose widget does not exist yet is stored with 0.
void CFuncWidgetManager::storeLivePageState()
{
    CGlobalData *data = CGlobalData::Instance();
    for (int i = 0; i < CGlobalData::kLivePages; ++i) {
        const bool used = isLivePageUsed(i);
        data->setPageOpen(i, used);
        if (used)
            data->setPageWndCount(i, livePageWindowCount(i));
    }
}

int CFuncWidgetManager::livePageWindowCount(int index) const
{
    if (auto *page = qobject_cast<CRealPlayWidget *>(m_pages.value(FunctionPage::Monitor1 + index).data()))
        return page->windowMode();
    return 0;
}

// The list holds QPointers, so a window destroyed elsewhere needs no removal here: its entry turns
// null.
int CFuncWidgetManager::addSecondWindow(QWidget *window)
{
    m_secondWindows.append(window);
    return 1;
}

// The member list is emptied before the first delete and the loop runs on a copy, so a window's
// destructor that reaches the manager cannot disturb the loop. Only main windows in mode 1 are
// deleted; other entries are just no longer tracked.
int CFuncWidgetManager::closeSecondWindows()
{
    const QList<QPointer<QWidget>> windows = m_secondWindows;
    m_secondWindows.clear();
    for (const QPointer<QWidget> &w : windows) {
        auto *window = qobject_cast<CLunvikMainWidget *>(w.data());
        if (window && window->mode() == 1)
            delete window;
    }
    return 1;
}

// Entries whose window is gone are skipped, so the result holds no null pointers.
QList<QWidget *> CFuncWidgetManager::secondWindows() const
{
    QList<QWidget *> list;
    for (const QPointer<QWidget> &w : m_secondWindows)
        if (w)
            list.append(w);
    return list;
}

// Changes only the label of the alarm tip entry; its connection to setAlarmTipWidget() stays.
void CFuncWidgetManager::onSetActionText(const QString &text)
{
    if (m_hideTipAction)
        m_hideTipAction->setText(text);
}
