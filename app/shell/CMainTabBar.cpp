#include "CMainTabBar.h"

#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QToolButton>
#include <QUrl>
#include <QWidgetItem>

#include "CAboutDialog.h"
#include "CFuncWidgetManager.h"
#include "CLunvikMainBackWidget.h"
#include "CMainTab.h"
#include "ProgramFolder.h"
#include "core/CAppStartup.h"
#include "core/CAppVersionInfo.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/FunctionPageId.h"
#include "widgets/CMessageBox.h"
#include "widgets/CSkin.h"
#include "widgets/WindowMaximize.h"

namespace {
// The names of the skins the installation brings, for the translations of the skin menu.
[[maybe_unused]] const char *const kSkinNames[] = {QT_TRANSLATE_NOOP("CMainTabBar", "default"),
                                                   QT_TRANSLATE_NOOP("CMainTabBar", "light")};

QToolButton *smallButton(QWidget *parent, const char *name, const QSize &size, const QString &icon,
                         const QSize &iconSize, const QString &tip)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(size);
    b->setIcon(QIcon(CSkin::picture(icon)));
    b->setIconSize(iconSize);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
} // namespace

CMainTabBar::CMainTabBar(QWidget *window)
    : CTitleBar(window)
{
    setObjectName(QStringLiteral("MainTabBar"));
    setAcceptDrops(true);
    setButtonSize(QSize(18, 18));
    CTitleBar::setSkinPath(CSkin::skinPath());
    setObjectName(QStringLiteral("MainTabBar"));

    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 5, 90, 0);
    m_layout->setSpacing(0);

    const QPixmap logo(CSkin::picture(QStringLiteral("/logos/logo_top_main.png")));
    m_logo = new QFrame(this);
    m_logo->setFixedSize(logo.isNull() ? QSize(0, 0) : logo.size());
    if (!logo.isNull()) {
        QPalette pal = m_logo->palette();
        pal.setBrush(QPalette::Window, logo);
        m_logo->setPalette(pal);
        m_logo->setAutoFillBackground(true);
        if (!logo.mask().isNull())
            m_logo->setMask(logo.mask());
    }
    m_layout->addWidget(m_logo, 0, Qt::AlignVCenter);

    m_stretch = new QWidget(this);
    m_stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_stretch->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_layout->addWidget(m_stretch);

    m_hiddenButton = smallButton(this, "BtnHidenTabs", QSize(20, 40), QStringLiteral("/buttons/arrowdown.png"),
                                 QSize(20, 20), QString());
    m_hiddenButton->hide();
    m_layout->addWidget(m_hiddenButton);
    m_updateButton = smallButton(this, "BtnUpdate", QSize(22, 22), QStringLiteral("/buttons/update.png"), QSize(20, 20),
                                 tr("Application of a new version is released, click to download"));
    m_updateButton->hide();
    m_layout->addWidget(m_updateButton);
    auto *gap = new QFrame(this);
    gap->setFixedSize(15, 20);
    m_layout->addWidget(gap);
    m_skinButton = smallButton(this, "BtnSkin", QSize(20, 20), QStringLiteral("/buttons/skin.png"), QSize(18, 18),
                               tr("Change skin"));
    m_skinButton->setVisible(CMainIni::getShowTheme());
    m_layout->addWidget(m_skinButton);
    m_aboutButton = new QToolButton(this);
    m_aboutButton->setObjectName(QStringLiteral("BtnAbout"));
    m_aboutButton->setText(tr("About"));
    m_aboutButton->setFocusPolicy(Qt::NoFocus);
    if (QFile::exists(programFolder() + QStringLiteral("/version.txt"))) {
        m_layout->addWidget(m_aboutButton);
        connect(m_aboutButton, &QToolButton::clicked, this, &CMainTabBar::onAbout);
    } else {
        m_aboutButton->hide();
    }
    if (CMainIni::getShowLunvikHelp() && CMainIni::getLanguage() == QLatin1String("SimpChinese")) {
        m_helpButton = smallButton(this, "BtnSkin", QSize(20, 20), QStringLiteral("/buttons/sys_help.png"),
                                   QSize(18, 18), tr("Help"));
        m_layout->addWidget(m_helpButton);
        connect(m_helpButton, &QToolButton::clicked, this, &CMainTabBar::onHelp);
    }

    connect(m_buttonGroup, &QButtonGroup::idClicked, this, &CMainTabBar::selectedFunction);
    connect(m_hiddenButton, &QToolButton::clicked, this, &CMainTabBar::onShowHidenTab);
    connect(m_updateButton, &QToolButton::clicked, this, &CMainTabBar::updateApp);
    connect(m_updateButton, &QToolButton::clicked, this, &CMainTabBar::onUpdate);
    connect(m_skinButton, &QToolButton::clicked, this, &CMainTabBar::onSkin);
}

// The width the tabs may take: the strip less its margins (the window buttons stand in the right
// one), the arrow of the hidden tabs and every other part shown, as large as the strip's layout
// gives them in the operator's language and skin.
int CMainTabBar::limit() const
{
    const QMargins margins = m_layout->contentsMargins();
    int others = margins.left() + margins.right() + m_hiddenButton->width();
    for (int i = 0; i < m_layout->count(); ++i) {
        QWidget *w = m_layout->itemAt(i)->widget();
        if (w && !w->isHidden() && w != m_hiddenButton && !qobject_cast<CMainTab *>(w))
            others += QWidgetItem(w).minimumSize().width();
    }
    return width() - others;
}

int CMainTabBar::tabWidth() const
{
    return CMainIni::getMainTabBarFunctionButtonSize();
}

QString CMainTabBar::displayTitle(const QString &title)
{
    if (title.size() <= 15)
        return title;
    for (int i = 5; i < title.size(); ++i) {
        if (title.at(i).isSpace()) {
            QString broken = title;
            broken.insert(i, QLatin1Char('\n'));
            return broken;
        }
    }
    return title;
}

int CMainTabBar::addTab(const QString &title, const QIcon &icon, bool closable, QWidget *widget, int id)
{
    if (id == -1)
        id = m_nextTabId++;
    if (!m_tabs.contains(id)) {
        auto *tab = new CMainTab(this);
        tab->setFixedWidth(tabWidth());
        connect(tab, &CMainTab::dropWidget, this, &CMainTabBar::dropWidget);
        sTabInfo info;
        info.id = id;
        info.title = displayTitle(title);
        info.icon = icon;
        info.closable = closable;
        info.widget = widget;
        tab->setTabInfo(info);
        if (closable)
            tab->setToolTip(tr("Drag Out of the window"));
        tab->show();
        m_buttonGroup->addButton(tab->button(), id);
        m_tabs.insert(id, tab);
        m_layout->insertWidget(closable ? 2 : 1, tab);
        if (m_usedWidth + tabWidth() <= limit() || !isVisible()) {
            m_usedWidth += tabWidth();
        } else if (!m_visible.isEmpty()) {
            CMainTab *last = m_visible.takeLast();
            m_hidden.append(last);
            last->hide();
        }
        m_visible.insert(closable ? qMin<qsizetype>(1, m_visible.size()) : 0, tab);
        connect(tab, &CMainTab::closed, this, &CMainTabBar::onClosed);
    }
    setCurrentIndex(id);
    updateHiddenButton();
    return id;
}

void CMainTabBar::setCurrentIndex(int id)
{
    CMainTab *tab = m_tabs.value(id);
    if (!tab)
        return;
    if (m_hidden.contains(tab)) {
        const bool home = !tab->tabInfo().closable;
        m_layout->removeWidget(tab);
        m_layout->insertWidget(home ? 1 : 2, tab);
        tab->show();
        m_hidden.removeAll(tab);
        m_visible.insert(home ? 0 : qMin<qsizetype>(1, m_visible.size()), tab);
        if (m_visible.size() > 1) {
            CMainTab *last = m_visible.takeLast();
            last->hide();
            m_hidden.append(last);
        }
        updateHiddenButton();
    }
    tab->setChecked(true);
}

bool CMainTabBar::selectTab(int id)
{
    setCurrentIndex(id);
    emit selectedFunction(id);
    return true;
}

void CMainTabBar::removeTab(int id, bool release)
{
    if (release && CFuncWidgetManager::exists())
        CFuncWidgetManager::Instance()->releaseLivePage(id);
    CMainTab *tab = m_tabs.value(id);
    if (tab) {
        tab->hide();
        m_tabs.remove(id);
        if (m_visible.removeAll(tab)) {
            if (!m_hidden.isEmpty()) {
                CMainTab *back = m_hidden.takeLast();
                back->show();
                m_visible.append(back);
            } else {
                m_usedWidth -= tabWidth();
            }
        } else {
            m_hidden.removeAll(tab);
        }
        if (m_tabs.isEmpty()) {
            emit tabIsEmpty();
        } else if (!m_visible.isEmpty()) {
            const int first = m_visible.first()->tabInfo().id;
            setCurrentIndex(first);
            emit selectedFunction(first);
        }
        --m_nextTabId;
    }
    updateHiddenButton();
}

void CMainTabBar::onClosed(QToolButton *button)
{
    if (!button)
        return;
    for (auto it = m_tabs.constBegin(); it != m_tabs.constEnd(); ++it) {
        if (it.value()->button() == button) {
            removeTab(it.key(), true);
            return;
        }
    }
}

QList<int> CMainTabBar::visibleTabIds() const
{
    QList<int> ids;
    for (CMainTab *t : m_visible)
        ids.append(t->tabInfo().id);
    return ids;
}

QList<int> CMainTabBar::hiddenTabIds() const
{
    QList<int> ids;
    for (CMainTab *t : m_hidden)
        ids.append(t->tabInfo().id);
    return ids;
}

void CMainTabBar::updateHiddenButton()
{
    m_hiddenButton->setVisible(!m_hidden.isEmpty());
}

void CMainTabBar::contextMenuEvent(QContextMenuEvent *event)
{
    CFuncWidgetManager *pages = CFuncWidgetManager::exists() ? CFuncWidgetManager::Instance() : nullptr;
    if (!pages || pages->trayIcon() || !pages->trayMenu()) {
        CTitleBar::contextMenuEvent(event);
        return;
    }
    pages->trayMenu()->popup(event->globalPos());
    event->accept();
}

void CMainTabBar::resizeEvent(QResizeEvent *event)
{
    // The tabs shown always fit: the strip's least width never passes the window's.
    while (m_usedWidth > limit() && !m_visible.isEmpty()) {
        CMainTab *last = m_visible.takeLast();
        last->hide();
        m_usedWidth -= tabWidth();
        m_hidden.append(last);
    }
    while (m_usedWidth + tabWidth() <= limit() && !m_hidden.isEmpty()) {
        CMainTab *back = m_hidden.takeLast();
        back->show();
        m_visible.append(back);
        m_usedWidth += tabWidth();
    }
    updateHiddenButton();
    CTitleBar::resizeEvent(event);
}

QMenu *CMainTabBar::buildHiddenTabsMenu()
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (CMainTab *tab : std::as_const(m_hidden)) {
        const sTabInfo info = tab->tabInfo();
        QAction *action = menu->addAction(info.icon, info.title);
        const int id = info.id;
        connect(action, &QAction::triggered, this, [this, id] {
            setCurrentIndex(id);
            emit selectedFunction(id);
        });
    }
    return menu;
}

void CMainTabBar::onShowHidenTab()
{
    QMenu *menu = buildHiddenTabsMenu();
    menu->popup(m_hiddenButton->mapToGlobal(QPoint(-40, m_hiddenButton->height())));
}

QMenu *CMainTabBar::buildSkinMenu()
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString current = CMainIni::getTheme();
    const QStringList skins = QDir(programFolder() + QStringLiteral("/skin"))
                                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &name : skins) {
        QAction *action = menu->addAction(tr(name.toUtf8().constData()));
        if (name == current) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        connect(action, &QAction::triggered, this, [this, name] { onSelectSkin(name); });
    }
    return menu;
}

void CMainTabBar::onSkin()
{
    buildSkinMenu()->popup(QCursor::pos());
}

void CMainTabBar::onSelectSkin(const QString &name)
{
    if (name == CMainIni::getTheme())
        return;
    CMainIni::setTheme(name);
    const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                             tr("Do you want to restart this application immediately?"), tr("Yes"),
                                             tr("No"));
    if (answer != 0)
        return;
    CAppStartup::endLoopToRestart(CAppStartup::kRestartCode);
}

void CMainTabBar::onHelp()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(programFolder() + QLatin1Char('/') + tr("Lunvik help document")
                                                  + QStringLiteral(".pdf")));
}

void CMainTabBar::onUpdate()
{
    CAppVersionInfo::Instance()->startUpdate();
}

void CMainTabBar::onAbout()
{
    CAboutDialog about(nullptr);
    about.exec();
}

void CMainTabBar::setMaximized(bool maximized)
{
    m_maxButton->setChecked(maximized);
    doMaxNormal(maximized);
}

void CMainTabBar::doMinimal()
{
    if (m_window)
        m_window->showMinimized();
}

void CMainTabBar::doMaxNormal(bool)
{
    if (!m_window)
        return;
    auto *back = qobject_cast<CLunvikMainBackWidget *>(m_window);
    if (m_maximized) {
        WindowMaximize::restore(m_window, m_normalGeometry);
        if (back)
            back->setMaximizedFrom(QRect());
        m_maxButton->setIcon(QIcon(CSkin::picture(QStringLiteral("/buttons/sys_max.png"))));
        m_maxButton->setToolTip(tr("Max"));
    } else {
        m_normalGeometry = m_window->geometry();
        WindowMaximize::maximize(m_window);
        if (back)
            back->setMaximizedFrom(m_normalGeometry);
        m_maxButton->setIcon(QIcon(CSkin::picture(QStringLiteral("/buttons/sys_normal.png"))));
        m_maxButton->setToolTip(tr("Normal"));
    }
    m_maximized = !m_maximized;
    m_maxButton->setChecked(m_maximized);
}

void CMainTabBar::doClose()
{
    if (m_window)
        m_window->close();
}

void CMainTabBar::closeWindow(int result)
{
    if (!m_window || (result != 0 && result != 2))
        return;
    if (result == 2)
        CGlobalLogic::Instance()->stopAllRecord();
    CFuncWidgetManager::Instance()->storeLivePageState();
    for (QAbstractButton *button : m_buttonGroup->buttons())
        CFuncWidgetManager::Instance()->releaseLivePage(m_buttonGroup->id(button));
    if (result == 2)
        CFuncWidgetManager::Instance()->closeSecondWindows();
    close();
}

void CMainTabBar::enterEvent(QEnterEvent *event)
{
    setCursor(Qt::ArrowCursor);
    CTitleBar::enterEvent(event);
}

void CMainTabBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient grad(0, 0, 0, height());
    grad.setColorAt(0, CSkin::color(MainTitleBackBegin));
    grad.setColorAt(1, CSkin::color(MainTitleBackEnd));
    p.fillRect(rect(), grad);
}

CMainTab *CMainTabBar::ourTab(QDropEvent *event) const
{
    // Drags of other programs have no source here and are never looked into further.
    auto *tab = qobject_cast<CMainTab *>(event->source());
    const QMimeData *mime = event->mimeData();
    if (!tab || !mime || mime->data(QLatin1String(CMainTab::kDragFormat)) != CMainTab::kDragData)
        return nullptr;
    if (!mime->data(QStringLiteral("id")).isEmpty()
        || mime->hasFormat(QStringLiteral("application/x-qabstractitemmodeldatalist"))
        || mime->hasFormat(QStringLiteral("recordChannel_id")))
        return nullptr;
    return tab;
}

void CMainTabBar::dragEnterEvent(QDragEnterEvent *event)
{
    if (ourTab(event))
        event->acceptProposedAction();
}

void CMainTabBar::dragMoveEvent(QDragMoveEvent *event)
{
    if (ourTab(event))
        event->acceptProposedAction();
}

void CMainTabBar::dropEvent(QDropEvent *event)
{
    takeDrop(event);
}

bool CMainTabBar::takeDrop(QDropEvent *event)
{
    CMainTab *source = ourTab(event);
    if (!source)
        return false;
    if (source->parent() == this) {
        // Back on its own strip: the dragging tab ignores a link.
        event->setDropAction(Qt::LinkAction);
    } else {
        event->setDropAction(Qt::TargetMoveAction);
        m_dropAccepted = true;
        emit dropWidget(source->tabInfo(), 1);
    }
    event->accept();
    return true;
}
