#include "CMainTab.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/CMainIni.h"

const char *const CMainTab::kDragFormat = "Type";
const QByteArray CMainTab::kDragData = QByteArrayLiteral("123456");

CMainTab::CMainTab(QWidget *bar)
    : QWidget(bar)
{
    setObjectName(QStringLiteral("MainTab"));
    setAcceptDrops(false);
    setCursor(Qt::PointingHandCursor);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("MainTapButton"));
    m_button->setCheckable(true);
    m_button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_button->setFixedHeight(75);
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_button->setFocusPolicy(Qt::NoFocus);
    // Presses on the button also start a tab drag.
    m_button->installEventFilter(this);
    layout->addWidget(m_button);
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("TabCloseButton"));
    m_close->setFixedSize(20, 20);
    m_close->hide();
    connect(m_button, &QToolButton::clicked, this, &CMainTab::clicked);
    connect(m_button, &QToolButton::toggled, this, &CMainTab::onToggled);
    connect(m_close, &QToolButton::clicked, this, &CMainTab::onClosed);
}

void CMainTab::setTabInfo(const sTabInfo &info)
{
    m_button->setText(info.title);
    m_button->setIcon(info.icon);
    const int s = CMainIni::getMainTabBarFunctionButtonIconSize();
    m_button->setIconSize(QSize(s, s));
    m_info = info;
}

void CMainTab::setChecked(bool checked)
{
    m_button->setChecked(checked);
}

void CMainTab::onClosed()
{
    emit closed(m_button);
}

void CMainTab::onToggled(bool)
{
}

void CMainTab::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPos = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void CMainTab::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && m_info.closable && m_button->isChecked()
        && (event->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance())
        startDrag();
    QWidget::mouseMoveEvent(event);
}

bool CMainTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_button && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        auto *me = static_cast<QMouseEvent *>(event);
        const QPoint pos = m_button->mapTo(this, me->position().toPoint());
        if (event->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
            m_pressPos = pos;
        } else if (event->type() == QEvent::MouseMove && (me->buttons() & Qt::LeftButton) && m_info.closable
                   && m_button->isChecked()
                   && (pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
            startDrag();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CMainTab::startDrag()
{
    auto *drag = new QDrag(this);
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(kDragFormat), kDragData);
    drag->setMimeData(mime);
    QPixmap picture;
    if (m_info.widget)
        picture = m_info.widget->window()->grab().scaled(320, 180, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    else
        picture = m_info.icon.pixmap(50, 50);
    drag->setPixmap(picture);
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    finishDrag(action);
}

void CMainTab::finishDrag(Qt::DropAction action)
{
    if (action != Qt::IgnoreAction && action != Qt::MoveAction)
        return;
    const sTabInfo info = m_info;
    emit closed(m_button);
    emit dropWidget(info, 0);
}

void CMainTab::enterEvent(QEnterEvent *event)
{
    if (m_info.closable) {
        m_close->show();
        m_close->raise();
    }
    QWidget::enterEvent(event);
}

void CMainTab::leaveEvent(QEvent *event)
{
    m_close->hide();
    QWidget::leaveEvent(event);
}

void CMainTab::resizeEvent(QResizeEvent *event)
{
    m_close->move(width() - 20, -1);
    QWidget::resizeEvent(event);
}
