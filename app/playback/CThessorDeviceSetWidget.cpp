/*
 * Keeps a list of entry widgets in step with the stored record plan. Double-clicks and drops both
 * end in onAddDeviceToThessor, which checks the channel, stores it and only then adds an entry. A
 * removal takes the entry out, clears the channel's stored times and has onBtnSave renumber the
 * rest. The order of m_items is the order of the plan: positions and grid cells both follow from
 * it, so a change to the list must be followed by updateItemListLayout.
 */
#include "CThessorDeviceSetWidget.h"

#include <cstring>
#include <vector>

#include <QApplication>
#include <QDebug>
#include <QDrag>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>

#include "core/CGlobalLogic.h"
#include "core/LunvikLog.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeUsage.h"
#include "playback/CScrollArea.h"
#include "playback/CThessorDeviceSetItem.h"
#include "playback/ThessorChannelRules.h"
#include "widgets/CMessageBox.h"
#include "widgets/FancyMessageBox.h"

using namespace ThessorChannelRules;

CThessorDeviceSetWidget::CThessorDeviceSetWidget(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAcceptDrops(true);
    m_tree = new CDeviceTreeWidget(this, Thessor);
    m_tree->setFixedWidth(220);
    m_tree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_scroll = new CScrollArea(this);
    m_scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_scroll->setObjectName(QStringLiteral("ButtonPanelGroup"));
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content keeps the fixed size that updateItemListLayout gives it; the scroll area must
    // not stretch it.
    m_scroll->setWidgetResizable(false);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("ButtonPanelGroup"));
    m_grid = new QGridLayout(m_content);
    m_grid->setContentsMargins(kGap, kGap, kGap, kGap);
    m_grid->setSpacing(kGap);
    m_scroll->setWidget(m_content);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(m_tree, 0, 0);
    layout->addWidget(m_scroll, 0, 1);

    connect(m_tree, &CDeviceTreeWidget::addDeviceToThessor, this, &CThessorDeviceSetWidget::onAddDeviceToThessor);
    connect(m_tree, &CDeviceTreeWidget::dragStart, this, &CThessorDeviceSetWidget::onDragStart);
    connect(m_scroll, &CScrollArea::addDevicePlanByDrag, this, &CThessorDeviceSetWidget::onAddDevicePlanByDrag);
    updateItemListLayout();
}

bool CThessorDeviceSetWidget::isChannelAdded(long device, int channel) const
{
    for (const CThessorDeviceSetItem *item : m_items)
        if (item->deviceInfo().DeviceID == device && item->deviceInfo().RecordChannel == channel)
            return true;
    return false;
}

int CThessorDeviceSetWidget::storeChannel(const ThessorDeviceInfo &info)
{
    return CGlobalLogic::Instance()->addThessorDevice(info);
}

CThessorDeviceSetItem *CThessorDeviceSetWidget::newItem()
{
    // The content widget owns the entry, so entries still listed go away with the page.
    auto *item = new CThessorDeviceSetItem(m_content);
    item->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(item, &CThessorDeviceSetItem::removeDevice, this, &CThessorDeviceSetWidget::onRemoveDevice);
    return item;
}

void CThessorDeviceSetWidget::onAddDeviceToThessor(long device, int channel, const QString &)
{
    Zabrel_DeviceInfo d;
    Zabrel_DeviceInfo::init(&d);
    if (CGlobalLogic::Instance()->getDeviceInfo(device, &d) > 0) {
        // The checks see the list as it is before the add, including whether this channel is
        // already in it.
        const QString refusal = checkAdd(d, int(m_items.size()), isChannelAdded(device, channel));
        if (!refusal.isEmpty()) {
            FancyMessageBox::showToast(refusal);
            return;
        }
        // New channels go to the end: with 4 entries listed, the record gets position 5.
        const ThessorDeviceInfo record = channelRecord(d, channel, int(m_items.size()) + 1,
                                                       CModelManager::Instance()->channelText(device, channel));
        // An entry appears only if the store took the record, so the list doesn't show a channel
        // that wasn't saved.
        if (storeChannel(record) > 0) {
            CThessorDeviceSetItem *item = newItem();
            item->setDeviceInfo(record);
            m_items << item;
        }
    }
    updateItemListLayout();
}

void CThessorDeviceSetWidget::onAddDevicePlanByDrag(long device, int channel)
{
    // Channel -1 stands for the whole device; anything lower, or a device id of 0 or less, is
    // dropped silently.
    if (device <= 0 || channel < -1)
        return;
    Zabrel_DeviceInfo d;
    Zabrel_DeviceInfo::init(&d);
    if (channel >= 0) {
        if (CGlobalLogic::Instance()->getDeviceInfo(device, &d) <= 0) {
            FancyMessageBox::showToast(tr("Device is not existing."));
            return;
        }
        onAddDeviceToThessor(device, channel);
        return;
    }
    const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                             tr("Do you want to add all channel of this device?"), tr("Yes"), tr("No"));
    // The answer is the index of the button, so 0 is Yes.
    if (answer != 0)
        return;
    // Read only after the question is answered, so the channel counts are current when the loop
    // starts.
    if (CGlobalLogic::Instance()->getDeviceInfo(device, &d) <= 0)
        return;
    // With 4 analog and 2 digital channels, the loop adds channels 0 to 5. Each goes through the
    // checks on its own and can be refused with its own message.
    const int channels = int(d.AnalogChan + d.DigitalChan);
    for (int c = 0; c < channels; ++c)
        onAddDeviceToThessor(device, c);
}

void CThessorDeviceSetWidget::onRemoveDevice(long device, int channel, long)
{
    for (int i = 0; i < m_items.size(); ++i) {
        CThessorDeviceSetItem *item = m_items[i];
        if (item->deviceInfo().DeviceID != device || item->deviceInfo().RecordChannel != channel)
            continue;
        // Must come before onBtnSave, which numbers whatever is still in m_items.
        m_items.removeAt(i);
        item->hide();
        item->deleteLater(); // its close button's click may still be on the stack
        CGlobalLogic::Instance()->removeThessorTime(device, channel);
        onBtnSave();
        break;
    }
    updateItemListLayout();
}

void CThessorDeviceSetWidget::onBtnSave()
{
    QList<ThessorDeviceInfo> records;
    for (const CThessorDeviceSetItem *item : m_items)
        records << item->deviceInfo();
    // Adjusts the positions in records as well and returns the records to be written back.
    const QList<ThessorDeviceInfo> writes = positionWrites(&records);
    for (const ThessorDeviceInfo &w : writes) {
        qCDebug(lcLvPlayback) << "record-plan position" << w.ID << "device" << w.DeviceID << "channel"
                              << w.RecordChannel;
        storeChannel(w);
    }
    // records was built from m_items in the same order, so index i means the same channel in both.
    // Entries whose position changed take over the new record, which keeps later saves working
    // from current numbers.
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i]->deviceInfo().ID != records[i].ID)
            m_items[i]->setDeviceInfo(records[i]);
}

void CThessorDeviceSetWidget::onDragStart(long device, int channel, int usage)
{
    if (usage != Thessor)
        return;
    auto *data = new QMimeData;
    data->setData(QLatin1String(dragFormat()), dragData(device, channel));
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    // Runs until the drag ends, so a drop on the grid is handled inside this call. The drag object
    // owns the data.
    drag->exec(Qt::MoveAction);
}

void CThessorDeviceSetWidget::reload()
{
    // The buffer has room for the full kMaxChannels records and starts zeroed, since the store
    // fills it through a bare pointer.
    std::vector<ThessorDeviceInfo> records(kMaxChannels);
    std::memset(records.data(), 0, sizeof(ThessorDeviceInfo) * records.size());
    const int count = CGlobalLogic::Instance()->getAllThessorDevices(records.data());
    // A negative count becomes 0, which empties the list; a count above kMaxChannels can't read
    // past the buffer.
    setChannels(records.data(), qBound(0, count, kMaxChannels));
}

void CThessorDeviceSetWidget::setChannels(const ThessorDeviceInfo *records, int count)
{
    // Existing entries are reused in place and new ones made only past the end. Going from 3
    // entries to 5 records refreshes 3 and creates 2.
    for (int i = 0; i < count; ++i) {
        if (i < m_items.size()) {
            m_items[i]->setDeviceInfo(records[i]);
        } else {
            CThessorDeviceSetItem *item = newItem();
            item->setDeviceInfo(records[i]);
            m_items << item;
        }
    }
    // Going from 5 entries to 3 records deletes the last two at once; deleting a widget also takes
    // it out of the grid.
    while (m_items.size() > count)
        delete m_items.takeLast();
    updateItemListLayout();
}

void CThessorDeviceSetWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    reload();
}

void CThessorDeviceSetWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateItemListLayout();
}

void CThessorDeviceSetWidget::updateItemListLayout()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int desktop = screen ? screen->availableGeometry().width() : 1920;
    // The room beside a vertical scroll bar, which a long list shows.
    const int room = m_scroll->width() - 2 * m_scroll->frameWidth() - m_scroll->verticalScrollBar()->sizeHint().width();
    // The horizontal scroll bar is off, so columns that don't fit the room would be out of reach.
    const int columns = columnsWithin(columnsFor(width(), desktop), room);
    m_content->setFixedSize(contentSize(int(m_items.size()), columns));
    // All entries leave the grid first, because a new column count or a removed entry shifts the
    // cells of those after it.
    for (CThessorDeviceSetItem *item : m_items)
        m_grid->removeWidget(item);
    for (int j = 0; j < m_items.size() && j < kMaxChannels; ++j) {
        // Fills row by row: with 5 columns, entry 7 lands in row 1, column 2.
        m_grid->addWidget(m_items[j], j / columns, j % columns);
        m_items[j]->show();
    }
}
