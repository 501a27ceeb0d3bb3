/*
 * Stacks the device tree and the list of saved views under two title buttons and shows one of them
 * at a time. Most operations start in CDeviceTree and pass through here by signal-to-signal
 * connections, so a page can connect to the panel alone. The view list works on the shared
 * ViewProjects model, and its click handlers store the row in m_viewRow, which the Remove command
 * reads afterwards. The checked channels come from the shared playback tree, whatever the usage of
 * this panel.
 */
#include "CDeviceTreeWidget.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/CGlobalLogic.h"
#include "devices/CDeviceTree.h"
#include "devices/CDeviceTreeView.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "widgets/CMyListView.h"
#include "widgets/FancyMessageBox.h"

CDeviceTreeWidget::CDeviceTreeWidget(QWidget *parent, int usage)
    : QFrame(parent)
    , m_tree(new CDeviceTree(this, usage))
    , m_usage(usage)
    , m_viewList(new CMyListView(this))
    , m_removeView(new QAction(tr("Remove"), this))
{
    setObjectName(QStringLiteral("DeviceTreeWidget"));
    m_tree->setObjectName(QStringLiteral("DeviceProjectTable"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto titleButton = [this](const QString &text) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("DeviceTreeTitleButton"));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setFixedHeight(25);
        b->setText(text);
        return b;
    };
    m_devicesButton = titleButton(tr("Devices"));
    m_viewsButton = titleButton(tr("View"));
    m_tree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_viewList->setObjectName(QStringLiteral("ViewProjectTable"));
    m_viewList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_viewList->setModel(CModelManager::Instance()->model(ViewProjects));
    // Double-click is left out of the edit triggers because it opens the view through
    // doubleClickedView; renaming starts with a click on a selected row or from the keyboard.
    m_viewList->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed);
    m_viewList->hide();
    layout->addWidget(m_devicesButton);
    layout->addWidget(m_tree);
    layout->addWidget(m_viewsButton);
    layout->addWidget(m_viewList);

    // Each title button shows its own part and hides the other, so the two never share the space.
    connect(m_devicesButton, &QToolButton::clicked, this, [this] {
        m_tree->show();
        m_viewList->hide();
    });
    connect(m_viewsButton, &QToolButton::clicked, this, [this] {
        m_tree->hide();
        m_viewList->show();
    });
    // These usages show the tree alone: the view list is already hidden above, and without its
    // title button nothing in the panel brings it up.
    if (usage == PlaybackDevice || usage == PlaybackLocal || usage == AlarmLink || usage == DeviceConfig
        || usage == Thessor) {
        m_devicesButton->hide();
        m_viewsButton->hide();
    }

    // Signals are forwarded unchanged. The tree's config, GetRecordDevice and GetRecordLocal are
    // not among them; a listener for those has to connect to tree() itself.
    connect(m_tree, &CDeviceTree::realPlay, this, &CDeviceTreeWidget::realPlay);
    connect(m_tree, &CDeviceTree::stopRealPlay, this, &CDeviceTreeWidget::stopRealPlay);
    connect(m_tree, &CDeviceTree::playDevice, this, &CDeviceTreeWidget::playDevice);
    connect(m_tree, &CDeviceTree::stopDevice, this, &CDeviceTreeWidget::stopDevice);
    connect(m_tree, &CDeviceTree::rebootDevice, this, &CDeviceTreeWidget::rebootDevice);
    connect(m_tree, &CDeviceTree::synDeviceTime, this, &CDeviceTreeWidget::synDeviceTime);
    connect(m_tree, &CDeviceTree::syncDeviceTimeByGroup, this, &CDeviceTreeWidget::syncDeviceTimeByGroup);
    connect(m_tree, &CDeviceTree::talk, this, &CDeviceTreeWidget::talk);
    connect(m_tree, &CDeviceTree::removeGroup, this, &CDeviceTreeWidget::removeGroup);
    connect(m_tree, &CDeviceTree::channelClicked, this, &CDeviceTreeWidget::channelClicked);
    connect(m_tree, &CDeviceTree::addDeviceToThessor, this, &CDeviceTreeWidget::addDeviceToThessor);
    connect(m_tree, &CDeviceTree::dragStart, this, &CDeviceTreeWidget::dragStart);

    connect(m_viewList, &QAbstractItemView::doubleClicked, this, &CDeviceTreeWidget::onViewRowDoubleClicked);
    connect(m_viewList, &QAbstractItemView::clicked, this, &CDeviceTreeWidget::onViewRowClicked);
    connect(m_viewList, &CMyListView::rightClicked, this, &CDeviceTreeWidget::onViewRightClicked);
    // Command 0 is the removal, the one command onViewCommand accepts.
    connect(m_removeView, &QAction::triggered, this, [this] { onViewCommand(0); });
}

// Walks groups, then devices, then channels of the playback tree. Row numbers are reported as
// channel numbers, so the channel rows of a device must stay in channel order. A recorder with id
// 7 and rows 0 to 3, of which 1 and 3 are checked while the device itself is not, gives (7,1) and
// (7,3).
QList<QPair<long, int>> CDeviceTreeWidget::checkedChannels() const
{
    QList<QPair<long, int>> out;
    QStandardItemModel *m = CModelManager::Instance()->model(PlaybackTree);
    for (int g = 0; g < m->rowCount(); ++g) {
        QStandardItem *group = m->item(g);
        if (!group || group->data(KindRole).toInt() != GroupItem)
            continue;
        for (int d = 0; d < group->rowCount(); ++d) {
            QStandardItem *device = group->child(d);
            const long id = long(device->data(IdRole).toLongLong());
            // A checked device stands for all its channels: a camera gives channel 0 although it
            // needs no row for it, a recorder gives one pair for each row. The continue keeps its
            // channels from being added twice.
            if (device->checkState() == Qt::Checked) {
                if (device->data(Kind2Role).toInt() == 1)
                    out.append({id, 0});
                else
                    for (int k = 0; k < device->rowCount(); ++k)
                        out.append({id, k});
                continue;
            }
            for (int l = 0; l < device->rowCount(); ++l)
                if (device->child(l)->checkState() == Qt::Checked)
                    out.append({id, l});
        }
    }
    return out;
}

// Sends one channelSelected for each pair and then a single closing notice, so a receiver can
// collect channels until the notice comes. With nothing checked the user gets a toast and no
// signal is sent.
void CDeviceTreeWidget::onGetSelectedChannels()
{
    const QList<QPair<long, int>> channels = checkedChannels();
    if (channels.isEmpty()) {
        FancyMessageBox::showToast(tr("Select Some Channels Please!"));
        return;
    }
    for (const auto &c : channels)
        emit channelSelected(c.first, c.second);
    emit noticeHasSelectedChannels(true);
}

void CDeviceTreeWidget::selectDevice(long deviceId)
{
    m_tree->selectDevice(deviceId);
}

void CDeviceTreeWidget::onSelectDeviceChannel(long device, int channel)
{
    // For a camera without channel rows the lookup returns the device item itself, so cameras can
    // be selected this way too.
    m_tree->selectItem(CModelManager::Instance()->findChannelItem(DeviceTree, device, channel, ChannelItem));
}

void CDeviceTreeWidget::onViewRowDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    m_viewRow = index;
    emit doubleClickedView(index.data(ValueRole).toInt());
}

void CDeviceTreeWidget::onViewRowClicked(const QModelIndex &index)
{
    m_viewRow = index;
}

void CDeviceTreeWidget::onViewRightClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The row must be stored before exec, because the Remove action reaches onViewCommand while
    // the menu is still running. The action belongs to the panel and outlives this local menu.
    m_viewRow = index;
    QMenu menu(this);
    menu.addAction(m_removeView);
    menu.exec(QCursor::pos());
}

void CDeviceTreeWidget::onViewCommand(int command)
{
    if (command != 0 || !m_viewRow.isValid())
        return;
    // A persistent index follows its row if the removal call changes the model, and turns invalid
    // if that row goes away meanwhile. The row is taken out here just when the call reports at
    // least 1 and the row is still there.
    const QPersistentModelIndex row(m_viewRow);
    if (CGlobalLogic::Instance()->removeViewProject(row.data(ValueRole).toInt()) >= 1 && row.isValid())
        CModelManager::Instance()->model(ViewProjects)->removeRow(row.row());
}
