#include "CLunvikMainWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QFrame>
#include <QPainter>
#include <QScreen>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "CBottomWidget.h"
#include "CFuncWidgetManager.h"
#include "CHomeWidget.h"
#include "CMainTabBar.h"
#include "config/CDeviceConfigWidget.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/CSqlLogManager.h"
#include "core/FunctionPageId.h"
#include "widgets/CCurrentPageStack.h"
#include "widgets/CMessageBox.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"
#include "widgets/WindowShape.h"

namespace {
QPoint cursorPlacement()
{
    return QCursor::pos();
}
QPoint (*g_secondPlacement)() = cursorPlacement;

// The home tiles, group by group, with the page each opens.
struct Tile
{
    int group;
    int id;
    const char *image;
};
const Tile kTiles[] = {
    {0, FunctionPage::Monitor, "Monitor"},
    {0, FunctionPage::DeviceManager, "DeviceManager"},
    {0, FunctionPage::PlayBack, "PlayBack"},
    {0, FunctionPage::RecordSettings, "RecordSettings"},
    {0, FunctionPage::Log, "Log"},
    {0, FunctionPage::AlarmInfo, "AlarmInfo"},
    {1, FunctionPage::DeviceConfig, "DeviceConfig"},
    {1, FunctionPage::AlarmConfig, "AlarmConfig"},
    {1, FunctionPage::TourConfig, "TourConfig"},
    {1, FunctionPage::UserManager, "UserManager"},
    {1, FunctionPage::SystemConfig, "SystemConfig"},
    {2, FunctionPage::Map, "Map"},
    {2, FunctionPage::Decoder, "Decoder"},
    {2, FunctionPage::Backup, "Backup"},
    {2, FunctionPage::BatchUpgrade, "BatchUpgrade"},
    {2, FunctionPage::Thessor, "Thessor"},
};
} // namespace

void CLunvikMainWidget::setSecondWindowPlacement(QPoint (*placement)())
{
    g_secondPlacement = placement ? placement : cursorPlacement;
}

CLunvikMainWidget::CLunvikMainWidget(QWidget *parent, Qt::WindowFlags flags, int mode)
    : CLunvikMainBackWidget(parent, flags)
    , m_mode(mode)
{
    setObjectName(QStringLiteral("MainWindow"));
    setMouseTracking(true);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *top = new QFrame(this);
    top->setObjectName(QStringLiteral("MainTop"));
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    m_tabBar = new CMainTabBar(this);
    m_tabBar->setTitle(QString());
    m_tabBar->setFixedHeight(80);
    topLayout->addWidget(m_tabBar);
    top->setFixedHeight(80);
    outer->addWidget(top);
    connect(m_tabBar, &CMainTabBar::dropWidget, this, &CLunvikMainWidget::onDropWidget);

    auto *content = new QVBoxLayout();
    content->setContentsMargins(3, 0, 3, 10);
    outer->addLayout(content);
    // The window's least size follows the page shown: a page turned away from leaves it.
    m_stack = new CCurrentPageStack();
    m_stack->setContentsMargins(0, 0, 0, 0);
    content->addLayout(m_stack);
    m_tabBar->setCurrentIndex(0);
    m_stack->setCurrentIndex(0);

    m_status = new CBottomWidget(this);
    content->addWidget(m_status);
    m_status->hide();
    m_home = new CHomeWidget(this);
    m_home->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    fillPages();

    connect(m_tabBar, &CMainTabBar::selectedFunction, this, &CLunvikMainWidget::onSelectedFuction);
    connect(m_tabBar, &CMainTabBar::tabIsEmpty, this, &QWidget::close);
    connect(m_stack, &QStackedLayout::widgetRemoved, this, &CLunvikMainWidget::onWidgetRemoved);
    connect(m_home, &CHomeWidget::selectedFuction, this, &CLunvikMainWidget::onSelectedFuction);
    connect(CGlobalLogic::Instance(), &CGlobalLogic::config, this, &CLunvikMainWidget::onConfig);
    // The main window fills the LAN search list once at its start.
    if (m_mode == 0)
        CFuncWidgetManager::Instance()->restartSearchDevice(4000, false);
}

void CLunvikMainWidget::fillPages()
{
    Zabrel_UserInfo user{};
    const bool known = CGlobalLogic::Instance()->getLoginedUser(&user) == 1;
    const bool administrator = known && user.Type == 0;
    const bool cloudLogin = known && user.AccountType == 1;
    // A tab's icon lies on the title band, the current tab's on the page's ground: the checked
    // look is the skin's picture drawn for that ground.
    auto iconOf = [](int id) {
        const QString file = CFuncWidgetManager::pageIconFile(id);
        QIcon icon(CSkin::picture(file));
        QString current = file;
        current.insert(current.lastIndexOf(QLatin1Char('.')), QStringLiteral("_current"));
        icon.addFile(CSkin::picture(current), QSize(), QIcon::Normal, QIcon::On);
        return icon;
    };
    auto tile = [&](int id) {
        for (const Tile &t : kTiles) {
            if (t.id == id) {
                const QString title = CFuncWidgetManager::pageTitle(id);
                m_home->addFunction(t.group, title, title, iconOf(id), id, QLatin1String(t.image));
            }
        }
    };
    addPage(FunctionPage::Home, CFuncWidgetManager::pageTitle(FunctionPage::Home), iconOf(FunctionPage::Home), true,
            false);
    tile(FunctionPage::Monitor);
    const int order[] = {FunctionPage::Monitor1,       FunctionPage::Monitor2,      FunctionPage::Monitor3,
                         FunctionPage::Monitor4,       FunctionPage::DeviceManager, FunctionPage::PlayBack,
                         FunctionPage::RecordSettings, FunctionPage::Log,           FunctionPage::AlarmInfo,
                         FunctionPage::DeviceConfig,   FunctionPage::AlarmConfig,   FunctionPage::TourConfig,
                         FunctionPage::UserManager,    FunctionPage::SystemConfig,  FunctionPage::Map,
                         FunctionPage::Decoder,        FunctionPage::Backup,        FunctionPage::BatchUpgrade,
                         FunctionPage::Thessor};
    for (int id : order) {
        if (id == FunctionPage::UserManager && !administrator)
            continue;
        if (id == FunctionPage::Backup && cloudLogin)
            continue;
        addPage(id, CFuncWidgetManager::pageTitle(id), iconOf(id), false, true);
        tile(id);
    }
}

void CLunvikMainWidget::showByMode(int windowState)
{
    if (!m_tabBar)
        return;
    if (windowState == 1 || windowState == 2 || windowState == 4) {
        m_tabBar->setMaximized(true);
        show();
    } else {
        showNormal();
    }
}

int CLunvikMainWidget::addPage(int id, const QString &title, const QIcon &icon, bool addTab, bool closable)
{
    return addPageAndTab(id == FunctionPage::Home ? static_cast<QWidget *>(m_home) : nullptr, title, icon, addTab,
                         closable, id);
}

int CLunvikMainWidget::addPageAndTab(QWidget *widget, const QString &title, const QIcon &icon, bool addTab,
                                     bool closable, int id)
{
    sTabInfo info;
    info.id = id;
    info.title = title;
    info.icon = icon;
    info.closable = closable;
    info.widget = widget;
    if (addTab) {
        m_tabBar->addTab(title, icon, closable, widget, id);
        if (widget && m_stack->indexOf(widget) < 0)
            m_stackIds.insert(m_stack->addWidget(widget), id);
        if (id >= FunctionPage::Monitor1 && id <= FunctionPage::Monitor4)
            CFuncWidgetManager::Instance()->setLivePageUsed(id - FunctionPage::Monitor1, true);
    }
    m_pages.insert(id, info);
    return id;
}

QWidget *CLunvikMainWidget::currentPage() const
{
    return m_stack->currentWidget();
}

void CLunvikMainWidget::onSelectedFuction(int id)
{
    if (isMinimized())
        showUnminimized();
    if (m_tabBar->tabCount() == 0)
        hide();
    if (!m_pages.contains(id))
        return;
    CFuncWidgetManager *pages = CFuncWidgetManager::Instance();
    if (!pages->hasPower(id)) {
        FancyMessageBox::showToast(tr("No Power!"));
        return;
    }
    sTabInfo &info = m_pages[id];
    m_tabBar->setCurrentIndex(id);
    if (!info.widget) {
        info.widget = pages->createWidget(id);
        // A live page asks for the record settings page from its record prompt.
        if (info.widget && info.widget->metaObject()->indexOfSignal("emitGotoFunctionWidget(int)") >= 0)
            connect(info.widget, SIGNAL(emitGotoFunctionWidget(int)), this, SLOT(onSelectedFuction(int)),
                    Qt::UniqueConnection);
    }
    if (!m_tabBar->hasTab(id))
        m_tabBar->addTab(info.title, info.icon, true, info.widget, id);
    if (QWidget *page = info.widget) {
        int index = m_stack->indexOf(page);
        if (index < 0)
            index = m_stack->addWidget(page);
        m_stack->setCurrentIndex(index);
        m_stackIds.insert(index, id);
    }
}

void CLunvikMainWidget::onDropWidget(const sTabInfo &info, int kind)
{
    if (kind == 0) {
        if (!m_pages.contains(info.id))
            return;
        const sTabInfo record = m_pages.value(info.id);
        Qt::WindowFlags flags = CMainIni::getHasFrame() ? Qt::WindowFlags() : Qt::FramelessWindowHint;
        auto *second = new CLunvikMainWidget(nullptr, flags, 1);
        CFuncWidgetManager::Instance()->addSecondWindow(second);
        second->setWindowTitle(QCoreApplication::applicationName());
        const QPoint corner = g_secondPlacement();
        QScreen *screen = QGuiApplication::screenAt(corner);
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        const QSize minimum = openingMinimum(second, screen);
        second->setMinimumSize(minimum);
        second->setGeometry(QRect(corner, fittingSize(CMainIni::getWindowSize(), screen).expandedTo(minimum)));
        second->showNormal();
        second->addPageAndTab(record.widget, record.title, record.icon, true, true, record.id);
        second->onSelectedFuction(record.id);
    } else if (kind == 1) {
        addPageAndTab(info.widget, info.title, info.icon, true, true, info.id);
        m_tabBar->selectTab(info.id);
    }
}

void CLunvikMainWidget::onWidgetRemoved(int index)
{
    const int id = m_stackIds.value(index, -1);
    if (id >= 0) {
        m_tabBar->removeTab(id, false);
        m_stackIds[index] = -1;
    }
    // The stack renumbers the pages after the removed one.
    QMap<int, int> renumbered;
    for (auto it = m_stackIds.constBegin(); it != m_stackIds.constEnd(); ++it) {
        if (it.key() < index)
            renumbered.insert(it.key(), it.value());
        else if (it.key() > index)
            renumbered.insert(it.key() - 1, it.value());
    }
    m_stackIds = renumbered;
}

void CLunvikMainWidget::OnSystemTrayClicked(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
        activateWindow();
        showUnminimized();
    }
}

void CLunvikMainWidget::showUnminimized()
{
    // As it was before: a window maximized by its Max button stays maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
}

void CLunvikMainWidget::onConfig(long device)
{
    if (QApplication::activeWindow() != this)
        return;
    onSelectedFuction(FunctionPage::DeviceConfig);
    // The device configuration page selects the device in its own tree, which binds it.
    if (auto *frame = qobject_cast<CDeviceConfigWidget *>(
            CFuncWidgetManager::Instance()->existingWidget(FunctionPage::DeviceConfig)))
        frame->selectDevice(device);
}

void CLunvikMainWidget::onCommand(int command)
{
    if (command == 0)
        QApplication::closeAllWindows();
}

int CLunvikMainWidget::closePrompt()
{
    if (m_mode == 1)
        return 0;
    const int answer = CMessageBox::question(this, tr("Prompt"),
                                             QStringLiteral("%1 %2?").arg(tr("Do you want to close"),
                                                                          QCoreApplication::applicationName()),
                                             tr("Yes"), tr("No"));
    return answer == 0 ? 2 : 1;
}

void CLunvikMainWidget::writeLogoutEntry()
{
    Zabrel_LogInfo entry{};
    const QDateTime now = QDateTime::currentDateTime();
    entry.LogType = 0;
    entry.SubLogType = 2;
    entry.Year = now.date().year();
    entry.Month = now.date().month();
    entry.Day = now.date().day();
    entry.Hour = now.time().hour();
    entry.Minute = now.time().minute();
    entry.Second = now.time().second();
    entry.DeviceID = uint32_t(-1);
    entry.ChannelID = uint32_t(-1);
    entry.Unused112 = uint32_t(-1);
    CSqlLogManager::Instance()->addLog(entry);
}

void CLunvikMainWidget::closeEvent(QCloseEvent *event)
{
    const int result = closePrompt();
    if (result == 1) {
        event->ignore();
        return;
    }
    if (result == 2)
        writeLogoutEntry();
    m_tabBar->closeWindow(result);
    event->accept();
}

void CLunvikMainWidget::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(CSkin::color(Border));
        p.drawRoundedRect(rect().adjusted(-1, -1, 1, 1), 5, 5);
    }
    CLunvikMainBackWidget::paintEvent(event);
}

void CLunvikMainWidget::resizeEvent(QResizeEvent *event)
{
    if (!CMainIni::getHasFrame())
        WindowShape::applyRoundedMask(this, CMainIni::getLunvikMainWidgetArcR());
    CLunvikMainBackWidget::resizeEvent(event);
}
