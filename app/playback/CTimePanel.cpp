#include "playback/CTimePanel.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWheelEvent>

#include "playback/CTimeAxle.h"
#include "playback/CTimePanelItem.h"
#include "widgets/CSkin.h"
#include "widgets/SkinColorIndex.h"

CTimePanel::CTimePanel(QWidget *parent)
    : QFrame(parent)
    , m_axis(new CTimeAxle(this))
    , m_tree(new QTreeWidget(this))
{
    m_axis->installEventFilter(this);
    m_tree->setObjectName(QStringLiteral("TimeLinePanel"));
    m_tree->setFocusPolicy(Qt::NoFocus);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setIndentation(0);
    m_tree->header()->hide();
    m_tree->header()->setStretchLastSection(true);
    m_tree->setColumnCount(2);
    m_tree->setTextElideMode(Qt::ElideMiddle);
    m_tree->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    m_tree->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_tree->setColumnWidth(0, kNameColumnWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMouseTracking(true);
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current, QTreeWidgetItem *) { onCurrentChuanged(current); });
    for (int i = 0; i < 4; ++i)
        addRow(QString());
    setCurrentRow(0);
}

void CTimePanel::addRow(const QString &name)
{
    const QString title = name.isNull() ? tr("(%1)").arg(m_items.size() + 1) : name;
    auto *row = new QTreeWidgetItem(m_tree);
    row->setText(0, title);
    row->setTextAlignment(0, Qt::AlignCenter);
    auto *bar = new CTimePanelItem(m_axis, m_items.size());
    bar->setObjectName(title);
    bar->setMouseTracking(true);
    bar->installEventFilter(this);
    m_tree->setItemWidget(row, 1, bar);
    m_items.append(bar);
    m_names.append(title);
}

void CTimePanel::setDate(const QDate &date)
{
    m_axis->setDate(date);
}

void CTimePanel::setRowTitle(int row, const QString &suffix)
{
    QTreeWidgetItem *item = row >= 0 && row < m_names.size() ? m_tree->topLevelItem(row) : nullptr;
    if (!item)
        return;
    item->setText(0, suffix.isEmpty() ? m_names.at(row) : tr("%1 %2").arg(m_names.at(row), suffix));
}

QString CTimePanel::rowTitle(int row) const
{
    QTreeWidgetItem *item = m_tree->topLevelItem(row);
    return item ? item->text(0) : QString();
}

void CTimePanel::clear(int row)
{
    if (validRow(row)) {
        m_items.at(row)->clear();
        m_items.at(row)->update();
        return;
    }
    for (int i = 0; i < m_items.size(); ++i) {
        setRowTitle(i, QString());
        m_items.at(i)->clear();
        m_items.at(i)->update();
    }
}

void CTimePanel::addTime(int row, QDateTime begin, QDateTime end, QColor colour)
{
    if (!validRow(row))
        return;
    m_items.at(row)->addSegment(begin, end, colour);
    m_items.at(row)->update();
}

void CTimePanel::clearHighlight(int row)
{
    if (validRow(row))
        m_items.at(row)->clearHighlight();
}

void CTimePanel::addHighlight(int row, QDateTime begin, QDateTime end)
{
    if (validRow(row))
        m_items.at(row)->addHighlight(begin, end);
}

void CTimePanel::setCurrentTime(int row, QDateTime time)
{
    if (validRow(row))
        m_items.at(row)->setCurrentTime(time);
}

void CTimePanel::setCurrentRow(int row)
{
    if (QTreeWidgetItem *item = m_tree->topLevelItem(row))
        m_tree->setCurrentItem(item);
}

void CTimePanel::onCurrentChuanged(QTreeWidgetItem *current)
{
    if (current)
        emit currentRowChanged(m_tree->indexOfTopLevelItem(current));
}

void CTimePanel::renewHoverText()
{
    m_hoverText = m_axis->xToTime(m_mouse.x()).toString(QStringLiteral("hh:mm:ss"));
    update();
}

bool CTimePanel::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        m_mouse = mouse->position().toPoint();
        const int dx = m_drag.move(m_mouse);
        if (mouse->buttons() == Qt::LeftButton)
            m_axis->scrollBy(dx);
        renewHoverText();
        break;
    }
    case QEvent::MouseButtonPress:
        m_drag.press(static_cast<QMouseEvent *>(event)->position().toPoint());
        break;
    case QEvent::MouseButtonRelease: {
        auto *bar = qobject_cast<CTimePanelItem *>(watched);
        if (bar && m_drag.releaseIsClick())
            emit currentTimeChanged(bar->rowIndex(), m_axis->xToTime(m_drag.lastPosition().x()));
        break;
    }
    case QEvent::Wheel: {
        if (TimePanelDrag::zoomStep(static_cast<QWheelEvent *>(event)->angleDelta().y()) > 0)
            m_axis->zoomOut();
        else
            m_axis->zoomIn();
        for (CTimePanelItem *bar : std::as_const(m_items))
            bar->update();
        renewHoverText();
        return true;
    }
    default:
        break;
    }
    // A drag moves every bar with the ruler.
    if (event->type() == QEvent::MouseMove && static_cast<QMouseEvent *>(event)->buttons() == Qt::LeftButton)
        for (CTimePanelItem *bar : std::as_const(m_items))
            bar->update();
    return QFrame::eventFilter(watched, event);
}

void CTimePanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const int c = m_tree->columnWidth(0);
    m_axis->setGeometry(c, 0, width() - c, kRulerHeight);
    m_tree->setGeometry(0, kRulerHeight, width(), height() - kRulerHeight);
}

void CTimePanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(QRect(1, 1, width(), 16), CSkin::color(PlayBackTimeBack));
    painter.setPen(CSkin::color(TitleTextColor));
    painter.drawLine(0, kRulerHeight, width(), kRulerHeight);
    if (!m_hovering)
        return;
    painter.setPen(QPen(Qt::white, 1, Qt::DashDotLine));
    painter.drawText(m_mouse.x() + 127, kRulerHeight, m_hoverText);
    const int x = m_mouse.x() + m_tree->columnWidth(0);
    painter.drawLine(x, kRulerHeight, x, height());
}

void CTimePanel::enterEvent(QEnterEvent *event)
{
    QFrame::enterEvent(event);
    m_hovering = true;
}

void CTimePanel::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    m_hovering = false;
    update();
}
