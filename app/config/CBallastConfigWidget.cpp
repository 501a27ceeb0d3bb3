#include "CBallastConfigWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QTreeView>

#include "CBallastSetWidget.h"
#include "LightingPalette.h"
#include "core/CGlobalLogic.h"
#include "devices/CDeviceTreeWidget.h"
#include "widgets/ScrollingForm.h"
#include "zabrel_vendor.h"

CBallastConfigWidget::CBallastConfigWidget(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget_BallastConfigWidget"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 10, 20, 10);
    layout->setSpacing(10);
    m_tree = new CDeviceTreeWidget(this, 8);
    m_tree->setFixedWidth(180);
    m_tree->setMinimumHeight(200);
    m_tree->setMaximumHeight(600);
    m_tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The tree keeps the skin's own look on the form's ground: its icons are drawn for the skin's rows.
    layout->addWidget(m_tree);
    m_page = new CBallastSetWidget(this);
    m_page->setObjectName(QStringLiteral("BallastSet"));
    m_page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The controller's settings scroll where the window is smaller than they are.
    layout->addWidget(ScrollingForm::wrap(m_page, this));
    connect(m_tree, &CDeviceTreeWidget::channelClicked, this, &CBallastConfigWidget::onBindDeviceChannel);
    connect(this, &CBallastConfigWidget::deviceChanged, m_page, &CBallastSetWidget::deviceChanged);
    connect(this, &CBallastConfigWidget::updateBallastThreadStatus, m_page,
            &CBallastSetWidget::updateBallastStatusThread);
}

void CBallastConfigWidget::onBindDeviceChannel(long device, int channel)
{
    if (device != m_device || channel != m_channel) {
        m_device = device;
        m_channel = channel;
        if (channel != -1) {
            // Only the maker's own devices are polled before their settings arrive.
            Zabrel_DeviceInfo info;
            Zabrel_DeviceInfo::init(&info);
            if (CGlobalLogic::Instance()->getDeviceInfo(device, &info) < 1 || !vendorIsTern(info.Vendor))
                emit updateBallastThreadStatus(false);
        }
    }
    emit deviceChanged(device, channel);
}

bool CBallastConfigWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter p(this);
        p.setBrush(QColor(LightingPalette::kGroundRed, LightingPalette::kGroundGreen, LightingPalette::kGroundBlue));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        break;
    }
    case QEvent::Hide:
        emit updateBallastThreadStatus(false);
        break;
    default:
        break;
    }
    return CDropWidget::event(event);
}

void CBallastConfigWidget::showEvent(QShowEvent *event)
{
    if (m_device > 0)
        emit updateBallastThreadStatus(true);
    CDropWidget::showEvent(event);
    // Once the tree has its rows and its size.
    QTimer::singleShot(0, this, &CBallastConfigWidget::fitTree);
}

void CBallastConfigWidget::fitTree()
{
    // 180 pixels wide, or wider where a group's name needs it (the default group's in a
    // language with a long name for it): the groups are the tree's top rows.
    QTreeView *view = nullptr;
    for (QTreeView *v : m_tree->findChildren<QTreeView *>())
        if (v->isVisible() && v->model())
            view = v;
    if (!view)
        return;
    int missing = 0;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        missing = qMax(missing, view->sizeHintForIndex(index).width() - view->visualRect(index).width());
    }
    if (missing > 0)
        m_tree->setFixedWidth(qMax(180, m_tree->width() + missing));
}
