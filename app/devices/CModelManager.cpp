/*
 * Owns the item models shared by the panels and keeps them in step with the events of
 * CGlobalLogic. A facade signal passes the follow gate, which finds the living manager, and then
 * dispatch, which either applies the matching slot at once or queues it for the drain timer.
 * Models are therefore changed on the manager's own thread, while the gate and the queue, each
 * with its own lock, may be entered from others. Lookups by device id go through a row index where
 * a model has one. The last parts handle check states of the playback tree and build the items,
 * whose roles the tree views read.
 */
#include "CModelManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include "core/CGlobalData.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/GroupNameText.h"
#include "devices/DeviceInputRules.h"
#include "widgets/CSkin.h"

using DeviceInputRules::fieldText;

std::atomic<CModelManager *> CModelManager::s_instance{nullptr};

namespace {
std::mutex g_instanceLock; // two threads asking first get one manager
} // namespace

// The first load spares the lock once a manager exists; the second, under the lock, catches one
// made by another thread meanwhile. The constructor runs with this non-recursive lock held and
// before s_instance is set, so nothing it calls on this thread may ask for Instance().
CModelManager *CModelManager::Instance()
{
    if (CModelManager *made = s_instance.load())
        return made;
    std::lock_guard<std::mutex> lock(g_instanceLock);
    if (!s_instance.load())
        s_instance = new CModelManager;
    return s_instance.load();
}

void CModelManager::UnInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceLock);
    // Still the instance while it goes, as before: what follows its models may ask for it.
    delete s_instance.load();
    s_instance = nullptr;
}

// Lets a caller look for a manager without creating one, as Instance() would.
bool CModelManager::exists()
{
    return s_instance.load() != nullptr;
}

CModelManager::FollowGate &CModelManager::followGate()
{
    // Never destroyed: the facade's connections, which hold no manager, may outlive every one.
    static auto *gate = new FollowGate;
    return *gate;
}

// Connects a facade signal to a slot without tying the connection to one manager: the target is
// looked up in the gate each time the signal is raised. Arguments are captured by value because
// the slot may run long after the signal has returned.
template <typename... Args, typename... SlotArgs>
void CModelManager::follow(void (CGlobalLogic::*signal)(Args...), void (CModelManager::*slot)(SlotArgs...),
                           bool immediate)
{
    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(
        logic, signal, logic,
        [slot, immediate](std::decay_t<Args>... args) {
            FollowGate &gate = followGate();
            // The slot call is wrapped as a work item, so dispatch decides whether it runs now or
            // waits its turn.
            auto apply = [&](CModelManager *m) { m->dispatch([m, slot, args...] { (m->*slot)(args...); }, immediate); };
            // The manager is made and given up on its own thread: there it cannot go meanwhile.
            if (QThread::currentThread() == gate.home.load()) {
                if (CModelManager *m = gate.target.load())
                    apply(m);
                return;
            }
            // On other threads the lock is held until the work is queued. The destructor needs the
            // same lock to clear the target, so the manager cannot go between the load and the
            // push.
            std::lock_guard<std::mutex> lock(gate.lock);
            if (CModelManager *m = gate.target.load())
                apply(m);
        },
        Qt::DirectConnection);
}

// Points the gate at this manager and makes the connections once for each facade. A second manager
// on the same facade just replaces the target, and the existing connections reach it.
void CModelManager::followFacade()
{
    // The facade these connections were made on; a facade made anew needs its own.
    static QPointer<CGlobalLogic> followed;
    {
        std::lock_guard<std::mutex> lock(followGate().lock);
        followGate().home = thread();
        followGate().target = this;
    }
    // A QPointer turns null when its object is deleted, so a new facade is recognised even if it
    // lands at the old address. Connecting twice to the same one would apply each event twice.
    if (followed == CGlobalLogic::Instance())
        return;
    followed = CGlobalLogic::Instance();
    follow(&CGlobalLogic::updateChannelNames, &CModelManager::onUpdateChannelName);
    follow(&CGlobalLogic::updateDecoderStatus, &CModelManager::onUpdateDecoderStatus);
    follow(&CGlobalLogic::updateFishEyeEnable, &CModelManager::onUpdateFishEyeEnable);
    follow(&CGlobalLogic::updateOemDeviceStatusInfo, &CModelManager::onUpdateOemDeviceStatusInfo);
    follow(&CGlobalLogic::outputModeConfigChanged, &CModelManager::onOutputModeConfigChanged);
    follow(&CGlobalLogic::groupAdded, &CModelManager::onGroupAdded, true);
    follow(&CGlobalLogic::deviceAdded, &CModelManager::onDeviceAdded, true);
    follow(&CGlobalLogic::deviceRemoved, &CModelManager::onDeviceRemoved, true);
    follow(&CGlobalLogic::groupRemoved, &CModelManager::onGroupRemoved, true);
    follow(&CGlobalLogic::deviceConnected, &CModelManager::onDeviceConnected);
    follow(&CGlobalLogic::deviceDisconected, &CModelManager::onDeviceDisconnected);
    follow(&CGlobalLogic::realPlayStarted, &CModelManager::onRealPlayStarted);
    follow(&CGlobalLogic::realPlayStoped, &CModelManager::onRealPlayStoped);
    follow(&CGlobalLogic::viewProjectAdded, &CModelManager::onViewProjectAdded, true);
    follow(&CGlobalLogic::searchedOneDevice, &CModelManager::onDeviceSearched);
    follow(&CGlobalLogic::updateDeviceStatus, &CModelManager::onDeviceStatusChanged);
    follow(&CGlobalLogic::updateDeviceInfo, &CModelManager::onUpdateDeviceInfo, true);
    follow(&CGlobalLogic::clearAddedDevice, &CModelManager::onClearAddedDevice, true);
    follow(&CGlobalLogic::alarmInfo, &CModelManager::onAlarmInfo);
}

CModelManager::CModelManager()
    : QObject(nullptr)
{
    qRegisterMetaType<Zabrel_DeviceInfo>("Zabrel_DeviceInfo");
    qRegisterMetaType<Zabrel_DeviceGroupInfo>("Zabrel_DeviceGroupInfo");
    qRegisterMetaType<Zabrel_LanDeviceInfo>("Zabrel_LanDeviceInfo");
    qRegisterMetaType<Zabrel_LogInfo>("Zabrel_LogInfo");
    for (int i = 0; i < ItemModelCount; ++i)
        m_models[i] = new QStandardItemModel(this);
    // The tree models get an index that looks for devices below groups, the two lists one for
    // top-level rows. The remaining models have no index, and rowsOfDevice scans them instead.
    for (int i = DeviceTree; i <= SpareTree; ++i)
        m_deviceRows[i] = new DeviceRowIndex(m_models[i], DeviceRowIndex::Shape::Tree, this);
    for (int i : {int(AddedDevices), int(UpgradeList)})
        m_deviceRows[i] = new DeviceRowIndex(m_models[i], DeviceRowIndex::Shape::Flat, this);
    m_drainTimer.setSingleShot(true);
    m_drainTimer.setInterval(1);
    connect(&m_drainTimer, &QTimer::timeout, this, &CModelManager::drainSlice);
    setHeaders();
    // Filtering the application object is how a language change is noticed while running.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);

    CGlobalLogic *logic = CGlobalLogic::Instance();
    // Only the playback tree passes check states between its items.
    connect(m_models[PlaybackTree], &QStandardItemModel::itemChanged, this, &CModelManager::onTreeItemChanged);
    connect(this, &CModelManager::getChannelName, logic, &CGlobalLogic::onGetChannelName);
    connect(this, &CModelManager::getDecoderStatus, logic, &CGlobalLogic::onGetDecoderStatus);
    connect(this, &CModelManager::rebootDevice, logic, &CGlobalLogic::rebootDevice);
    // This comes last because other threads can reach the manager as soon as the gate names it;
    // the models, indexes and timer must exist by then.
    followFacade();
}

CModelManager::~CModelManager()
{
    {
        std::lock_guard<std::mutex> lock(followGate().lock);
        // The target is cleared only if it is still this manager, so one that has taken its place
        // stays connected.
        if (followGate().target == this)
            followGate().target = nullptr;
    }
    stopThread();
}

// Every event of the facade goes through one queue, in the order raised. The results of the
// facade's own calls (a device or group added or removed, a device edited, a view saved) are
// applied at once when raised on the GUI thread, after whatever is still queued, since their
// callers rely on the models having changed when the call returns. Everything else is applied
// in slices of at most kSliceMs, so that a burst (a thousand devices coming online, a large
// search answer) never freezes the event loop.
void CModelManager::dispatch(std::function<void()> work, bool immediate)
{
    // Immediate work raised on another thread is queued like the rest, since the models may be
    // touched only on the manager's thread.
    if (immediate && QThread::currentThread() == thread()) {
        // This leaves m_drainPosted set. The timer started for the drained items still fires,
        // finds the queue empty and clears the flag.
        drainAll();
        work();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_pendingLock);
        m_pending.push_back(std::move(work));
        // A set flag means a drain is already on its way and will reach this item too, so a burst
        // of 1000 events starts the timer once.
        if (m_drainPosted)
            return;
        m_drainPosted = true;
    }
    // A QTimer may be started only from its own thread; other threads post the start to it.
    if (QThread::currentThread() == thread())
        m_drainTimer.start();
    else
        QMetaObject::invokeMethod(
            this, [this] { m_drainTimer.start(); }, Qt::QueuedConnection);
}

// Takes the oldest item and returns false when there is none. The lock is released before the work
// runs, because the work may itself call dispatch, which takes the same lock.
bool CModelManager::runOnePending()
{
    std::function<void()> work;
    {
        std::lock_guard<std::mutex> lock(m_pendingLock);
        if (m_pending.empty())
            return false;
        work = std::move(m_pending.front());
        m_pending.pop_front();
    }
    work();
    return true;
}

void CModelManager::drainAll()
{
    // Work queued by the items being run is applied in the same loop, so the queue is empty at the
    // moment this ends.
    while (runOnePending()) {
    }
}

void CModelManager::drainSlice()
{
    QElapsedTimer slice;
    slice.start();
    // The time is checked between items; one that has started runs to its end.
    while (slice.elapsed() < kSliceMs) {
        if (!runOnePending()) {
            std::lock_guard<std::mutex> lock(m_pendingLock);
            // Another thread may have queued an item since runOnePending found nothing, and it
            // started no timer because the flag was still set. Clearing the flag without this
            // second look would leave that item waiting until the next event.
            if (m_pending.empty()) {
                m_drainPosted = false;
                return;
            }
        }
    }
    // More to do: let timers, input and painting run first (a zero-time single shot would be a
    // posted event, handled in the same pass as this one).
    m_drainTimer.start();
}

int CModelManager::pendingEvents() const
{
    std::lock_guard<std::mutex> lock(m_pendingLock);
    return int(m_pending.size());
}

bool CModelManager::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object sees the events of other objects too, hence the test on
    // watched. The event is passed on, not consumed.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {
        setHeaders();
        retitleGroups();
    }
    return QObject::eventFilter(watched, event);
}

// Sets all translated column titles; it runs at construction and again on each language change, so
// it must be repeatable.
void CModelManager::setHeaders()
{
    QStringList lan{QString(), tr("Name"), cloudNameTitle(), tr("IP/Port")};
    // The vendor column is there when the library speaks more than the maker's protocols.
    m_hasVendorColumn = (CGlobalLogic::Instance()->getVendorCap() & ~1) != 0;
    if (m_hasVendorColumn)
        lan << tr("Vendor");
    lan << tr("Group");
    // The Group column moves with the vendor column: index 4 without it, 5 with it. Code that
    // fills the search list has to use this member, not a fixed number.
    m_lanGroupColumn = lan.size() - 1;
    m_models[LanSearch]->setHorizontalHeaderLabels(lan);
    m_models[AddedDevices]->setHorizontalHeaderLabels({QString(), tr("Name"), cloudNameTitle(), tr("IP/Port"),
                                                       tr("Version"), tr("Group"), tr("Connect"), tr("Disk Status"),
                                                       tr("Record Status"), tr("Connections"), tr("Operation")});
    m_models[AlarmList]->setHorizontalHeaderLabels({tr("No."), tr("Processing Status"), tr("Alarm Type"), tr("Time"),
                                                    tr("Device"), tr("Channel")});
    m_models[TourPlans]->setHorizontalHeaderLabels({tr("Plan Name"), tr("Plan Description"), tr("Operation")});
    m_models[UpgradeList]->setHorizontalHeaderLabels({QString(), tr("Device Name"), tr("Device Status"),
                                                      tr("Device Type"), tr("Group"), tr("Upgrade Progress"),
                                                      tr("Result")});
    // A header that gives way to the table's width elides; its tool tip holds its whole text.
    for (int id : {int(LanSearch), int(AddedDevices), int(AlarmList), int(TourPlans), int(UpgradeList)})
        for (int c = 0; c < m_models[id]->columnCount(); ++c)
            if (QStandardItem *header = m_models[id]->horizontalHeaderItem(c))
                header->setToolTip(header->text());
}

// Empties the device trees and lists, groups included. Rows are removed instead of calling
// clear(), which would drop the column titles as well.
void CModelManager::onClearAddedDevice()
{
    for (int id : {int(DeviceTree), int(PlaybackTree), int(DecoderTree), int(DecoderTree2), int(SpareTree),
                   int(AddedDevices), int(UpgradeList)})
        m_models[id]->removeRows(0, m_models[id]->rowCount());
    m_staleStatus.clear();
}

QString CModelManager::cloudNameTitle()
{
    const QString name = CMainIni::getCloudName();
    return name.isEmpty() ? tr("CloudID") : name;
}

QString CModelManager::deviceTypeText(int type)
{
    switch (type) {
    case 1:
        return QStringLiteral("NVR");
    case 2:
        return QStringLiteral("IPC");
    case 0:
    case 3:
    case 4:
    case 5:
        return QStringLiteral("DVR");
    default:
        return QStringLiteral("-");
    }
}

// Returns null for an id outside the model range.
QStandardItemModel *CModelManager::model(int id) const
{
    return id >= 0 && id < ItemModelCount ? m_models[id] : nullptr;
}

QIcon CModelManager::icon(const QString &name) const
{
    // Each name is loaded through the skin on first use and then served from the cache.
    auto it = m_icons.find(name);
    if (it == m_icons.end())
        it = m_icons.insert(name, CSkin::listIcon(name));
    return *it;
}

// Returns false when the facade has no record for the id; callers must test this before relying on
// the fields.
bool CModelManager::readDevice(long id, Zabrel_DeviceInfo *d) const
{
    Zabrel_DeviceInfo::init(d);
    return CGlobalLogic::Instance()->getDeviceInfo(id, d) > 0;
}

QStandardItem *CModelManager::findGroupItem(int modelId, long groupId) const
{
    // Groups are top-level rows of the tree models, whose ids must stay contiguous from DeviceTree
    // to SpareTree for this test and for the constructor's loop.
    if (modelId < DeviceTree || modelId > SpareTree)
        return nullptr;
    QStandardItemModel *m = m_models[modelId];
    for (int r = 0; r < m->rowCount(); ++r) {
        QStandardItem *g = m->item(r);
        if (g && g->data(KindRole).toInt() == GroupItem && g->data(IdRole).toLongLong() == groupId)
            return g;
    }
    return nullptr;
}

QStandardItem *CModelManager::findDeviceItem(int modelId, long deviceId) const
{
    if (modelId < 0 || modelId >= ItemModelCount || !m_deviceRows[modelId])
        return nullptr;
    return m_deviceRows[modelId]->item(deviceId);
}

QStandardItem *CModelManager::findChannelItem(int modelId, long deviceId, int channel, int kind) const
{
    QStandardItem *d = findDeviceItem(modelId, deviceId);
    if (!d)
        return nullptr;
    // A camera without channel rows stands for its own channel, whatever channel and kind were
    // asked for.
    if (d->rowCount() == 0 && d->data(Kind2Role).toInt() == 1)
        return d;
    for (int r = 0; r < d->rowCount(); ++r) {
        QStandardItem *c = d->child(r);
        // Matches the stored channel number and kind, not the row, so child rows of another kind
        // are passed over.
        if (c && c->data(KindRole).toInt() == kind && c->data(IdRole).toInt() == channel)
            return c;
    }
    return nullptr;
}

// Gives the name shown in the playback tree, or a numbered default, where channel 0 reads as 1.
// Here the child row is the channel number; with 4 analog and 2 digital channels, rows 0 to 5 are
// read and channel 6 gets the default.
QString CModelManager::channelText(long deviceId, int channel) const
{
    const QString fallback = QStringLiteral("%1%2").arg(tr("Channel")).arg(channel + 1);
    Zabrel_DeviceInfo d;
    if (!readDevice(deviceId, &d) || d.DeviceType == kIpCameraType)
        return fallback;
    QStandardItem *item = findDeviceItem(PlaybackTree, deviceId);
    if (!item || channel < 0 || channel >= int(d.AnalogChan + d.DigitalChan) || !item->child(channel))
        return fallback;
    return item->child(channel)->text();
}

// Cameras and analog channels count as 1 without a look at the tree. Digital channels follow the
// analog ones: with 4 analog and 2 digital, channel 3 gives 1 and channel 4 gives the state stored
// in row 4. Unknown devices and channels out of range give 0.
int CModelManager::digitalChannelState(long deviceId, int channel) const
{
    Zabrel_DeviceInfo d;
    if (!readDevice(deviceId, &d))
        return 0;
    if (d.DeviceType == kIpCameraType || (channel >= 0 && channel < int(d.AnalogChan)))
        return 1;
    QStandardItem *item = findDeviceItem(PlaybackTree, deviceId);
    if (!item || channel < 0 || channel >= int(d.AnalogChan + d.DigitalChan) || !item->child(channel))
        return 0;
    return item->child(channel)->data(SourceStateRole).toInt();
}

// Sends the request by signal, with a buffer for the answer, and only if one could be taken. The
// result is 1 in either case, so it does not tell whether a request went out.
int CModelManager::requestDecoderStatus(long deviceId)
{
    if (char *buffer = m_buffers.take(deviceId, CAnswerBuffers::DecoderStatus))
        emit getDecoderStatus(deviceId, buffer);
    return 1;
}

int CModelManager::requestChannelNames(long deviceId)
{
    if (char *buffer = m_buffers.take(deviceId, CAnswerBuffers::ChannelNames))
        emit getChannelName(deviceId, buffer);
    return 1;
}

// ---- Check states of the playback tree ----

namespace {

void setSubtreeChecked(QStandardItem *item, bool checked)
{
    // Children are set before the item, so when its own change is signalled the rows below already
    // agree and the nested handler finds nothing to alter.
    for (int r = 0; r < item->rowCount(); ++r)
        if (QStandardItem *c = item->child(r))
            setSubtreeChecked(c, checked);
    if (item->isCheckable())
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// 1 mixed, 2 all checked, 0 otherwise.
int siblingsCheckState(QStandardItem *item)
{
    QStandardItem *p = item->parent();
    // The numbers match Qt::CheckState (0 unchecked, 1 partial, 2 checked), so the state of an
    // item without a parent can be returned directly.
    if (!p)
        return item->checkState();
    int checked = 0, unchecked = 0;
    for (int r = 0; r < p->rowCount(); ++r) {
        QStandardItem *c = p->child(r);
        if (!c)
            continue;
        if (c->checkState() == Qt::PartiallyChecked)
            return 1;
        (c->checkState() == Qt::Checked ? checked : unchecked)++;
        // One of each is enough to call the siblings mixed; with checked, checked, unchecked the
        // third row decides.
        if (checked && unchecked)
            return 1;
    }
    return unchecked == 0 ? 2 : 0;
}

} // namespace

// Passes a change down from a group or device to everything below it, and up from a channel to its
// device. Each setCheckState raises this signal again; the chain ends because QStandardItem
// reports nothing when a value stays the same.
void CModelManager::onTreeItemChanged(QStandardItem *item)
{
    if (!item || !item->isCheckable())
        return;
    if (item->data(KindRole).toInt() != ChannelItem)
        setSubtreeChecked(item, item->checkState() == Qt::Checked);
    else
        onTreeCheckChildChanged(item);
}

void CModelManager::onTreeCheckChildChanged(QStandardItem *item)
{
    const int s = siblingsCheckState(item);
    QStandardItem *p = item->parent();
    if (!p || !p->isCheckable())
        return;
    if (s == 1) {
        if (p->isUserTristate() || p->isAutoTristate())
            p->setCheckState(Qt::PartiallyChecked);
        return;
    }
    // The parent's own change comes back through onTreeItemChanged and is passed down to children
    // that already have this state.
    p->setCheckState(s == 2 ? Qt::Checked : Qt::Unchecked);
}

// ---- Item construction ----

QStandardItem *CModelManager::makeDeviceItem(const Zabrel_DeviceInfo &d, int tree, const QString &iconName) const
{
    const QString name = fieldText(d.Name);
    auto *item = new QStandardItem(icon(iconName), name);
    item->setData(DeviceItem, KindRole);
    item->setData(d.DeviceType == kIpCameraType ? 1 : 0, Kind2Role);
    item->setData(qlonglong(d.ID), IdRole);
    item->setData(name, NameRole);
    // On a device item 0 here means offline: CDeviceTreeView::deviceAndChannel reports such a
    // device as (0, -1), so it cannot be dragged.
    item->setData(0, DeviceIdRole);
    item->setData(int(d.Vendor), VendorRole);
    item->setData(int(d.GroupID), GroupIdRole);
    item->setData(tree, TreeRole);
    item->setData(int(d.DeviceType), DeviceKindRole);
    item->setData(2, PlayStreamRole);
    item->setData(0, PlayingRole);
    item->setData(1, SourceStateRole);
    item->setEditable(false);
    item->setToolTip(name);
    if (tree == PlaybackTree)
        item->setCheckable(true);
    // Children go into column 0; having it before the first child keeps row and column
    // insertions apart for the views.
    item->setColumnCount(1);
    return item;
}

// Builds a channel row. The number is stored from 0 and shown from 1, so channel 0 reads as 1;
// lookups must use IdRole, not the text.
QStandardItem *CModelManager::makeChannelItem(long deviceId, int channel, int tree, int vendor) const
{
    const QString text = QStringLiteral("%1%2").arg(tr("Channel")).arg(channel + 1);
    auto *c = new QStandardItem(icon(QStringLiteral("/icons/Channel_Disconnected.png")), text);
    c->setData(ChannelItem, KindRole);
    c->setData(0, Kind2Role);
    c->setData(1, SourceStateRole);
    c->setData(channel, IdRole);
    // Here the role holds the owning device's id, unlike on a device item.
    c->setData(qlonglong(deviceId), DeviceIdRole);
    c->setData(2, PlayStreamRole);
    c->setData(0, PlayingRole);
    c->setData(vendor, VendorRole);
    c->setData(tree, TreeRole);
    c->setEditable(false);
    c->setToolTip(text);
    // Items that are not checkable are ignored by the check state handling.
    if (tree != DeviceTree && tree != DecoderTree2)
        c->setCheckable(true);
    return c;
}

// Id 0 is the default group and is answered without asking the facade. For an id the facade does
// not know, the flag chooses between the default group's name and an empty text.
QString CModelManager::groupText(long groupId, bool fallbackToDefault) const
{
    if (groupId == 0)
        return GroupNameText::defaultGroup();
    Zabrel_DeviceGroupInfo g{};
    if (CGlobalLogic::Instance()->getGroupInfo(int(groupId), &g) > 0)
        return GroupNameText::shown(uint32_t(groupId), fieldText(g.Name));
    return fallbackToDefault ? GroupNameText::defaultGroup() : QString();
}

// Uses the index where the model has one, otherwise compares IdRole in column 0 of each top-level
// row. The model id is not range-checked here, so it must be valid.
QList<int> CModelManager::rowsOfDevice(int modelId, long deviceId) const
{
    if (DeviceRowIndex *index = m_deviceRows[modelId])
        return index->rows(deviceId);
    QList<int> rows;
    QStandardItemModel *m = m_models[modelId];
    for (int r = 0; r < m->rowCount(); ++r)
        if (QStandardItem *i = m->item(r, 0); i && i->data(IdRole).toLongLong() == deviceId)
            rows << r;
    return rows;
}

// Creates the cell on first use and afterwards changes only its text, so other data on the item
// survives updates. The model owns the new item. Without the tooltip flag an earlier tool tip
// stays as it was.
void CModelManager::setCell(QStandardItemModel *m, int row, int column, const QString &text, bool tooltip)
{
    QStandardItem *item = m->item(row, column);
    if (!item) {
        item = new QStandardItem;
        item->setTextAlignment(Qt::AlignCenter);
        item->setEditable(false);
        m->setItem(row, column, item);
    }
    item->setText(text);
    if (tooltip)
        item->setToolTip(text);
}
