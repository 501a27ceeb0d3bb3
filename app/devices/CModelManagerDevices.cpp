// CModelManager: the slots that follow groups and devices, their connection state, live video,
// channel names, digital-channel states, status blocks and fish-eye flags.

#include "CModelManager.h"

#include <cstring>

#include <QDebug>

#include "core/CGlobalData.h"
#include "core/CGlobalLogic.h"
#include "core/GroupNameText.h"
#include "core/LunvikLog.h"
#include "devices/DeviceInputRules.h"
#include "zabrel_vendor.h"

using DeviceInputRules::fieldText;

namespace {

bool isCamera(const Zabrel_DeviceInfo &d)
{
    return d.DeviceType == kIpCameraType;
}

QString disconnectedIcon(bool camera)
{
    return camera ? QStringLiteral("/icons/IPC_Disconnected.png") : QStringLiteral("/icons/DVR_Disconnected.png");
}
QString connectedIcon(bool camera)
{
    return camera ? QStringLiteral("/icons/IPC_Connected.png") : QStringLiteral("/icons/DVR_Connected.png");
}

// Status block fields.
constexpr int kStatusBytes = 232;
constexpr int kVersionOffset = 168;

QString statusVersion(const QByteArray &block)
{
    if (block.size() < kStatusBytes)
        return QString();
    return fieldText(block.constData() + kVersionOffset, size_t(kStatusBytes - kVersionOffset));
}

uint32_t statusConnections(const QByteArray &block)
{
    uint32_t n = 0;
    if (block.size() >= 4)
        std::memcpy(&n, block.constData(), 4);
    return n;
}

} // namespace

QByteArray CModelManager::statusBlock(long id) const
{
    if (m_staleStatus.contains(id))
        return QByteArray();
    QByteArray block;
    CGlobalLogic::Instance()->getOemDeviceStatusBlock(id, &block);
    return block;
}

// ---- Groups ----

void CModelManager::onGroupAdded(Zabrel_DeviceGroupInfo group)
{
    const QString text = GroupNameText::shown(group.ID, fieldText(group.Name));
    for (int i = DeviceTree; i <= SpareTree; ++i) {
        auto *item = new QStandardItem(icon(QStringLiteral("/icons/Group.png")), text);
        item->setData(GroupItem, KindRole);
        item->setData(qlonglong(group.ID), IdRole);
        item->setData(text, NameRole);
        item->setToolTip(text);
        item->setEditable(false);
        if (i == PlaybackTree)
            item->setCheckable(true);
        item->setColumnCount(1);
        m_models[i]->appendRow(item);
    }
}

void CModelManager::retitleGroups()
{
    for (int i = DeviceTree; i <= SpareTree; ++i) {
        QStandardItemModel *m = m_models[i];
        for (int row = 0; row < m->rowCount(); ++row) {
            QStandardItem *item = m->item(row);
            if (!item || item->data(KindRole).toInt() != GroupItem)
                continue;
            const QString text = groupText(long(item->data(IdRole).toLongLong()), false);
            if (text.isEmpty())
                continue;
            item->setText(text);
            item->setData(text, NameRole);
            item->setToolTip(text);
        }
    }
    QStandardItemModel *added = m_models[AddedDevices];
    for (int row = 0; row < added->rowCount(); ++row)
        if (QStandardItem *key = added->item(row, 0))
            setCell(added, row, 5, groupText(key->data(GroupIdRole).toLongLong(), true));
    QStandardItemModel *lan = m_models[LanSearch];
    for (int row = 0; row < lan->rowCount(); ++row)
        if (QStandardItem *group = lan->item(row, m_lanGroupColumn))
            group->setText(groupText(group->data(GroupIdRole).toLongLong(), true));
}

void CModelManager::onGroupRemoved(long id)
{
    for (int i = DeviceTree; i <= SpareTree; ++i)
        if (QStandardItem *g = findGroupItem(i, id))
            m_models[i]->removeRow(g->row());
}

// ---- Devices added, changed and removed ----

void CModelManager::onDeviceAdded(Zabrel_DeviceInfo d)
{
    Zabrel_DeviceInfo stored;
    if (!readDevice(d.ID, &stored))
        return;
    const bool camera = isCamera(d);
    for (int i : {int(DeviceTree), int(PlaybackTree), int(SpareTree)}) {
        QStandardItem *group = findGroupItem(i, d.GroupID);
        if (!group)
            continue;
        QStandardItem *item = makeDeviceItem(d, i, disconnectedIcon(camera));
        if (i == PlaybackTree && !camera) {
            QList<QStandardItem *> channels;
            for (int c = 0; c < int(d.AnalogChan + d.DigitalChan); ++c)
                channels << makeChannelItem(d.ID, c, PlaybackTree, int(d.Vendor));
            item->appendRows(channels);
        }
        group->appendRow(item);
    }

    // The row's id is there before the row is, so that whoever follows the insertion (the
    // device manager's row buttons) finds its device.
    QStandardItemModel *added = m_models[AddedDevices];
    const int row = added->rowCount();
    QList<QStandardItem *> cells;
    for (int c = 0; c < added->columnCount(); ++c)
        cells << new QStandardItem;
    cells[0]->setData(qlonglong(d.ID), IdRole);
    added->appendRow(cells);
    fillAddedRow(row, d, false);

    QStandardItemModel *up = m_models[UpgradeList];
    QList<QStandardItem *> ups;
    for (int c = 0; c < up->columnCount(); ++c) {
        auto *cell = new QStandardItem;
        cell->setTextAlignment(Qt::AlignCenter);
        cell->setEditable(c == 2 || c >= 5);
        ups << cell;
    }
    ups[0]->setCheckable(true);
    ups[0]->setData(qlonglong(d.ID), IdRole);
    ups[0]->setData(0, StatusRole);
    ups[1]->setText(fieldText(d.Name));
    ups[2]->setText(stored.LoginID > 0 ? tr("Connected") : tr("Not Connected"));
    ups[3]->setText(deviceTypeText(int(d.DeviceType)));
    ups[4]->setText(groupText(d.GroupID, true));
    up->appendRow(ups);

    auto *entry = new DeviceEntry;
    entry->kind = int32_t(d.Vendor);
    entry->deviceId = int32_t(d.ID);
    CGlobalData::Instance()->addDeviceEntry(entry);

    // A reload runs in slices while the library logs devices in: a device that came online
    // before its row existed shows so at once (its connect and status events found no row).
    if (stored.LoginID > 0) {
        onDeviceConnected(d.ID);
        onDeviceStatusChanged(d.ID, 1);
    }
}

// One row of the added-device table: its column-0 roles and its texts.
void CModelManager::fillAddedRow(int row, const Zabrel_DeviceInfo &d, bool update)
{
    QStandardItemModel *m = m_models[AddedDevices];
    QStandardItem *key = m->item(row, 0);
    const QString name = fieldText(d.Name);
    const QString cloud = fieldText(d.CloudID);
    key->setData(qlonglong(d.ID), IdRole);
    key->setData(name, RowNameRole);
    key->setData(fieldText(d.Address), AddressRole);
    key->setData(int(d.Port), PortRole);
    key->setData(cloud, SerialRole);
    key->setData(int(d.DeviceType), TypeRole);
    key->setData(int(d.Vendor), VendorRole);
    key->setData(QStringLiteral("%1_%2").arg(cloud, fieldText(d.MAC)), NameRole);
    key->setData(int(d.GroupID), GroupIdRole);
    key->setData(fieldText(d.UserName), UserNameRole);
    key->setData(fieldText(d.Password), PasswordRole);
    if (!update) {
        key->setData(-1, SpareRole);
        key->setData(0, StatusRole);
        key->setData(0, PlayingRole);
        key->setCheckable(true);
        key->setEditable(false);
        key->setTextAlignment(Qt::AlignCenter);
    }
    setCell(m, row, 1, name);
    if (!update) {
        m->item(row, 1)->setEditable(true);
        m->item(row, 1)->setTextAlignment(Qt::AlignCenter);
    }
    const bool showCloud = vendorIsTern(d.Vendor) && (!update || !cloud.isEmpty());
    setCell(m, row, 2, showCloud ? cloud : tr("Not Available"));
    setCell(m, row, 3, QStringLiteral("%1:%2").arg(fieldText(d.Address)).arg(d.Port));
    const QByteArray block = statusBlock(d.ID);
    setCell(m, row, 4, statusVersion(block));
    setCell(m, row, 5, groupText(d.GroupID, true));
    if (!update)
        setCell(m, row, 6, tr("Not Connected"));
    setCell(m, row, 9, QStringLiteral("%1").arg(statusConnections(block)));
    for (int c = 1; c < m->columnCount(); ++c)
        if (QStandardItem *cell = m->item(row, c); cell && c != 1) {
            cell->setEditable(false);
            cell->setTextAlignment(Qt::AlignCenter);
        }
}

void CModelManager::onUpdateDeviceInfo(Zabrel_DeviceInfo d)
{
    const QString name = fieldText(d.Name);
    for (int i = DeviceTree; i <= SpareTree; ++i) {
        QStandardItem *item = findDeviceItem(i, d.ID);
        if (!item)
            continue;
        if (item->data(GroupIdRole).toLongLong() != qlonglong(d.GroupID) && item->parent()) {
            if (QStandardItem *to = findGroupItem(i, d.GroupID)) {
                QList<QStandardItem *> row = item->parent()->takeRow(item->row());
                to->appendRow(row);
                item->setData(int(d.GroupID), GroupIdRole);
            }
        }
        item->setText(name);
        item->setData(name, NameRole);
        item->setToolTip(name);
        item->setData(DeviceItem, KindRole);
        item->setData(isCamera(d) ? 1 : 0, Kind2Role);
        item->setData(qlonglong(d.ID), IdRole);
        item->setData(int(d.Vendor), VendorRole);
        item->setData(int(d.DeviceType), DeviceKindRole);
        item->setData(i, TreeRole);
    }
    for (int row : rowsOfDevice(AddedDevices, d.ID))
        fillAddedRow(row, d, true);
    for (int row : rowsOfDevice(UpgradeList, d.ID)) {
        QStandardItemModel *up = m_models[UpgradeList];
        up->item(row, 1)->setText(name);
        up->item(row, 3)->setText(deviceTypeText(int(d.DeviceType)));
        up->item(row, 4)->setText(groupText(d.GroupID, true));
        up->item(row, 0)->setData(qlonglong(d.ID), IdRole);
        up->item(row, 0)->setData(1, StatusRole);
    }
}

void CModelManager::onDeviceRemoved(Zabrel_DeviceInfo d)
{
    for (int i = DeviceTree; i <= SpareTree; ++i) {
        QStandardItem *item = findDeviceItem(i, d.ID);
        if (item && item->parent())
            item->parent()->removeRow(item->row());
    }
    const QList<int> rows = rowsOfDevice(AddedDevices, d.ID);
    for (int k = rows.size() - 1; k >= 0; --k)
        m_models[AddedDevices]->removeRow(rows[k]);
    emit removeDevice(d.ID);
    const QList<int> ups = rowsOfDevice(UpgradeList, d.ID);
    for (int k = ups.size() - 1; k >= 0; --k)
        m_models[UpgradeList]->removeRow(ups[k]);
    m_staleStatus.remove(d.ID);
    CGlobalData::Instance()->removeDeviceEntry(d.ID);
}

// ---- Connection state ----

void CModelManager::onDeviceConnected(long id)
{
    Zabrel_DeviceInfo d;
    const bool known = readDevice(id, &d);
    qCDebug(lcLvDevices) << "CModelManager::onDeviceConnected id =" << id << "ip =" << fieldText(d.Address)
                         << "type =" << d.DeviceType;
    if (!known)
        return;
    const bool camera = isCamera(d);
    const int channels = int(d.AnalogChan + d.DigitalChan);
    if (d.DeviceType == 3 && d.DigitalChan > 0 && !findDeviceItem(DecoderTree, id))
        if (QStandardItem *g = findGroupItem(DecoderTree, d.GroupID))
            g->appendRow(makeDeviceItem(d, DecoderTree, connectedIcon(false)));
    if ((camera || d.AnalogChan > 0) && !findDeviceItem(DecoderTree2, id))
        if (QStandardItem *g = findGroupItem(DecoderTree2, d.GroupID))
            g->appendRow(makeDeviceItem(d, DecoderTree2, connectedIcon(camera)));

    for (int i = DeviceTree; i <= SpareTree; ++i) {
        QStandardItem *item = findDeviceItem(i, id);
        if (!item)
            continue;
        if (i == DeviceTree && item->data(DeviceIdRole).toInt() > 0)
            continue; // already connected: its channels stay
        if (i != DeviceTree && item->rowCount() > 0)
            item->removeRows(0, item->rowCount());
        item->setData(1, DeviceIdRole);
        item->setData(camera ? 1 : 0, Kind2Role);
        item->setData(1, SourceStateRole);
        item->setIcon(icon(connectedIcon(camera)));
        if (camera || i == DecoderTree || i == SpareTree) {
            if (item->rowCount() > 0)
                item->removeRows(0, item->rowCount());
            item->setData(2, PlayStreamRole);
            continue;
        }
        const int count = i == DecoderTree2 ? int(d.AnalogChan) : channels;
        QList<QStandardItem *> rows;
        for (int c = 0; c < count; ++c)
            rows << makeChannelItem(id, c, i, int(d.Vendor));
        item->appendRows(rows);
    }
    requestChannelNames(id);
    requestDecoderStatus(id);
    CGlobalLogic::Instance()->getOemDeviceStatusInfo(id);
}

void CModelManager::onDeviceDisconnected(long id)
{
    for (int i = DeviceTree; i <= SpareTree; ++i) {
        QStandardItem *item = findDeviceItem(i, id);
        if (!item)
            continue;
        item->setData(0, DeviceIdRole);
        item->setIcon(icon(disconnectedIcon(item->data(Kind2Role).toInt() == 1)));
        if (i == DeviceTree && item->rowCount() > 0)
            item->removeRows(0, item->rowCount());
    }
}

void CModelManager::onDeviceStatusChanged(long id, int status)
{
    const QString text = status > 0 ? tr("Connected") : status == 0 ? tr("Offline") : CGlobalLogic::errorText(status);
    QStandardItemModel *added = m_models[AddedDevices];
    bool clearStatus = false;
    for (int row : rowsOfDevice(AddedDevices, id)) {
        setCell(added, row, 6, text); // its tool tip the whole state where the cell is narrow
        added->item(row, 0)->setData(status, StatusRole);
        added->item(row, 0)->setToolTip(text);
        clearStatus = status <= 0;
    }
    if (clearStatus && !statusVersion(statusBlock(id)).isEmpty()) {
        // The library's block is its own; the tables forget it until the next status answer.
        m_staleStatus.insert(id);
        showStatusBlock(id);
    }
    QStandardItemModel *up = m_models[UpgradeList];
    for (int row : rowsOfDevice(UpgradeList, id)) {
        up->item(row, 2)->setText(text);
        up->item(row, 0)->setData(status, StatusRole);
    }
}

// ---- Live video ----

// Live video of a channel (or of an IP camera) opened with a stream, or closed (stream 2). An
// opened camera with stream -1 keeps its icon.
void CModelManager::showLiveVideo(long id, int channel, bool open, int stream)
{
    for (int i : {int(DeviceTree), int(PlaybackTree)}) {
        QStandardItem *item = findDeviceItem(i, id);
        if (!item)
            continue;
        QStandardItem *target = item->data(Kind2Role).toInt() == 0 ? item->child(channel) : item;
        if (!target)
            continue;
        target->setData(open ? 1 : 0, PlayingRole);
        target->setData(stream, PlayStreamRole);
        if (target != item)
            target->setIcon(icon(open ? QStringLiteral("/icons/Channel_Connected.png")
                                      : QStringLiteral("/icons/Channel_Disconnected.png")));
        else if (open && stream == -1)
            return;
        else
            target->setIcon(icon(open ? QStringLiteral("/icons/IPC_RealPlayed.png")
                                      : QStringLiteral("/icons/IPC_Connected.png")));
    }
}

void CModelManager::onRealPlayStarted(long id, int channel, int stream)
{
    showLiveVideo(id, channel, true, stream);
}

void CModelManager::onRealPlayStoped(long id, int channel)
{
    showLiveVideo(id, channel, false, 2);
}

// ---- Answers of the devices ----

void CModelManager::onUpdateChannelName(long id, char *buffer, int count)
{
    // Only a buffer in flight is read: an answer that comes again after its buffer was freed, or
    // one naming a buffer never handed out, changes nothing.
    if (!m_buffers.owns(buffer))
        return;
    Zabrel_DeviceInfo d;
    if (buffer && count > 0 && readDevice(id, &d) && !isCamera(d)) {
        const int channels = qMin(int(d.AnalogChan + d.DigitalChan), 64);
        for (int i = DeviceTree; i <= DecoderTree2; ++i) {
            QStandardItem *item = findDeviceItem(i, id);
            if (!item)
                continue;
            for (int n = 0; n < channels; ++n) {
                QStandardItem *c = item->child(n);
                if (!c)
                    continue;
                const QString name = fieldText(buffer + n * 64, 64);
                if (name.isEmpty())
                    continue; // a device without its own names keeps "Channel n"
                c->setText(name);
                c->setToolTip(name);
            }
        }
    }
    m_buffers.release(buffer);
}

void CModelManager::onOutputModeConfigChanged(long id, int)
{
    requestChannelNames(id);
}

void CModelManager::onUpdateDecoderStatus(long id, char *buffer, int count)
{
    if (!m_buffers.owns(buffer))
        return; // not in flight (see onUpdateChannelName)
    Zabrel_DeviceInfo d;
    if (buffer && count > 0 && readDevice(id, &d) && !isCamera(d)) {
        const int first = int(d.AnalogChan);
        const int last = first + qMin(int(d.DigitalChan), 64);
        for (int i = DeviceTree; i <= DecoderTree2; ++i) {
            QStandardItem *item = findDeviceItem(i, id);
            if (!item)
                continue;
            for (int c = first; c < last; ++c) {
                QStandardItem *child = item->child(c);
                if (!child)
                    continue;
                const char *entry = buffer + (c - first) * 214;
                const bool connected = fieldText(entry + 164, 214 - 164) == QLatin1String("Connected");
                if (connected) {
                    child->setIcon(icon(child->data(PlayStreamRole).toInt() != 2
                                            ? QStringLiteral("/icons/Channel_Connected.png")
                                            : QStringLiteral("/icons/Channel_Disconnected.png")));
                    child->setData(1, SourceStateRole);
                } else {
                    child->setIcon(icon(QStringLiteral("/icons/Channel_NoSource.png")));
                    child->setData(0, SourceStateRole);
                }
            }
        }
    }
    m_buffers.release(buffer);
}

void CModelManager::onUpdateOemDeviceStatusInfo(long id)
{
    m_staleStatus.remove(id); // a fresh answer of the device
    showStatusBlock(id);
}

void CModelManager::showStatusBlock(long id)
{
    Zabrel_DeviceInfo d;
    if (!readDevice(id, &d))
        return;
    const QList<int> rows = rowsOfDevice(AddedDevices, id);
    if (rows.isEmpty())
        return;
    const QByteArray block = statusBlock(id);
    for (int row : rows) {
        setCell(m_models[AddedDevices], row, 4, statusVersion(block));
        setCell(m_models[AddedDevices], row, 9, QStringLiteral("%1").arg(statusConnections(block)));
    }
    emit updateOemDeviceStatusInfo(id);
}

void CModelManager::onUpdateFishEyeEnable(long id, bool enabled, int value, int count)
{
    if (count <= 0)
        enabled = false;
    Zabrel_DeviceInfo d;
    if (!readDevice(id, &d))
        return;
    for (int i = DeviceTree; i <= DecoderTree2; ++i) {
        QStandardItem *item = findDeviceItem(i, id);
        if (!item)
            continue;
        item->setData(enabled, FishEyeRole);
        item->setData(value, FishEyeModeRole);
        if (isCamera(d))
            continue;
        for (int c = 0; c < int(d.AnalogChan + d.DigitalChan); ++c)
            if (QStandardItem *child = item->child(c)) {
                child->setData(enabled, FishEyeRole);
                child->setData(value, FishEyeModeRole);
            }
    }
}
