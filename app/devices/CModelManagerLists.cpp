// CModelManager: the search results, the saved views, the alarm list and the device refresher.

#include "CModelManager.h"

#include <cstring>
#include <vector>

#include <QDateTime>
#include <QMetaObject>

#include "core/AlarmState.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/GroupNameText.h"
#include "devices/DeviceInputRules.h"
#include "zabrel_vendor.h"

using DeviceInputRules::fieldText;

namespace {

// Fields of the search record beyond its IPv4 part (offsets in the record).
QString lanText(const Zabrel_LanDeviceInfo &r, int offset, int size)
{
    return fieldText(reinterpret_cast<const char *>(&r) + offset, size_t(size));
}
int lanWord(const Zabrel_LanDeviceInfo &r, int offset)
{
    int32_t v = 0;
    std::memcpy(&v, reinterpret_cast<const char *>(&r) + offset, 4);
    return v;
}

} // namespace

// ---- LAN search ----

void CModelManager::onStartSearchDevice()
{
    m_models[LanSearch]->removeRows(0, m_models[LanSearch]->rowCount());
}

void CModelManager::onDeviceSearched(Zabrel_LanDeviceInfo r, int family)
{
    const bool v6 = family == 1;
    const QString address = v6 ? lanText(r, 288, 64) : fieldText(r.IP);
    const QString mask = v6 ? lanText(r, 256, 32) : fieldText(r.Mask);
    const QString gateway = v6 ? lanText(r, 352, 64) : fieldText(r.Gateway);
    const QString serial = fieldText(r.SerialNo);
    const QString mac = fieldText(r.MAC);
    const int protocol = int(r.AnswerKind); // the protocol value the device is added with
    const int type = lanWord(r, 248);

    // A device that is added already is not listed again. Empty texts match nothing: a search
    // answer without serial is not a duplicate of every device added by address.
    QStandardItemModel *added = m_models[AddedDevices];
    for (int row = 0; row < added->rowCount(); ++row) {
        const QStandardItem *i = added->item(row, 0);
        if (!address.isEmpty() && i->data(AddressRole).toString() == address)
            return;
        if (!serial.isEmpty() && i->data(SerialRole).toString() == serial)
            return;
    }

    QString vendor, key;
    switch (protocol) {
    case Vendor_Tern:
        vendor = fieldText(r.Name) == QLatin1String("Marlo") ? QStringLiteral("Marlo") : CMainIni::getDefaultVendor();
        key = QStringLiteral("%1_%2").arg(serial, mac);
        break;
    case Vendor_Onvif:
        vendor = tr("Onvif");
        key = QStringLiteral("%1_%2").arg(serial, serial);
        break;
    case Vendor_Dahua:
        vendor = tr("DH");
        break;
    case Vendor_VispelStream:
        vendor = tr("JC");
        key = QStringLiteral("%1_%2").arg(serial, serial);
        break;
    case Vendor_Marlo:
        vendor = tr("Marlo");
        key = QStringLiteral("%1_%2").arg(serial, mac);
        break;
    case Vendor_Talmora:
        vendor = tr("Talmora");
        key = QStringLiteral("%1_%2").arg(serial, mac);
        break;
    default:
        break;
    }
    const bool ours = vendorIsTern(protocol);

    auto cell = [](const QString &text, bool editable) {
        auto *item = new QStandardItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        item->setEditable(editable);
        item->setToolTip(text);
        return item;
    };
    QList<QStandardItem *> row;
    QStandardItem *first = cell(QString(), false);
    first->setCheckable(true);
    row << first << cell(address, true)
        << cell(ours || protocol == Vendor_VispelStream ? serial : tr("Not Available"), false);
    QStandardItem *addr = cell(QStringLiteral("%1:%2").arg(address).arg(r.TcpPort), ours);
    addr->setData(address, AddressRole);
    addr->setData(int(r.TcpPort), PortRole);
    addr->setData(mask, MaskRole);
    addr->setData(gateway, GatewayRole);
    addr->setData(mac, MacRole);
    addr->setData(serial, SerialRole);
    row << addr;
    if (m_hasVendorColumn) {
        QStandardItem *v = cell(vendor, false);
        v->setData(protocol, VendorRole);
        row << v;
    }
    QStandardItem *group = cell(GroupNameText::defaultGroup(), true);
    group->setData(0, GroupIdRole);
    row << group;

    first->setData(address, RowNameRole);
    first->setData(address, AddressRole);
    first->setData(int(r.TcpPort), PortRole);
    first->setData(mask, MaskRole);
    first->setData(gateway, GatewayRole);
    first->setData(mac, MacRole);
    first->setData(serial, SerialRole);
    first->setData(type, TypeRole);
    first->setData(protocol, VendorRole);
    first->setData(key, NameRole);
    first->setData(-1, SpareRole);
    first->setData(0, StatusRole);
    first->setData(0, GroupIdRole);
    first->setData(QStringLiteral("admin"), UserNameRole);
    first->setData(QString(), PasswordRole);
    first->setData(0, PlayingRole);
    m_models[LanSearch]->appendRow(row);
}

// ---- Views ----

void CModelManager::onViewProjectAdded(int id, const QString &name)
{
    auto *item = new QStandardItem(icon(QStringLiteral("/icons/View.png")), name);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    item->setEditable(false);
    item->setToolTip(name);
    item->setData(id, ValueRole);
    m_models[ViewProjects]->appendRow(item);
}

// ---- Alarms ----

namespace {

QString alarmKindText(int kind)
{
    switch (kind) {
    case 0:
        return CModelManager::tr("Video Loss");
    case 1:
        return CModelManager::tr("Exteranl");
    case 2:
        return CModelManager::tr("Motion Detect");
    case 3:
        return CModelManager::tr("VideoAnalyse");
    case 4:
        return CModelManager::tr("Video Blind");
    case 5:
        return CModelManager::tr("Disk  Full");
    case 6:
        return CModelManager::tr("Disk Error");
    default:
        return CModelManager::tr("Alarm %1").arg(kind);
    }
}

QString alarmStateText(int kind, int state)
{
    if (state != 0 && state != 1)
        return QString();
    // Every alarm type starts with 1 and ends with 0. The input alarm's start text has no
    // trailing blank; the texts stay as the translations know them.
    if (!AlarmState::begins(uint32_t(state)))
        return CModelManager::tr("Stop");
    return kind == 1 ? CModelManager::tr("Happen") : CModelManager::tr("Happen ");
}

void paintStatus(QStandardItem *cell, bool processed)
{
    if (processed) {
        cell->setForeground(QBrush(Qt::black));
        cell->setBackground(QBrush(QColor(219, 221, 225)));
    } else {
        cell->setForeground(QBrush(QColor(255, 255, 255)));
        cell->setBackground(QBrush(QColor(255, 0, 0)));
    }
}

} // namespace

// A full list makes room by dropping its oldest handled rows; only when no row is handled do
// the oldest unhandled ones go. The list never empties itself.
void CModelManager::checkAlarmLimit()
{
    QStandardItemModel *m = m_models[AlarmList];
    const int limit = qMax(1, CMainIni::maxAlarmInfoNum());
    int excess = m->rowCount() - limit + 1;
    if (excess <= 0)
        return;
    for (int row = 0; row < m->rowCount() && excess > 0;) {
        if (m->item(row, 1)->data(ValueRole).toBool()) {
            m->removeRow(row);
            --excess;
        } else {
            ++row;
        }
    }
    if (excess > 0) {
        m->removeRows(0, excess);
        m_unprocessed = 0;
        for (int row = 0; row < m->rowCount(); ++row)
            if (!m->item(row, 1)->data(ValueRole).toBool())
                ++m_unprocessed;
    }
}

void CModelManager::onAlarmInfo(Zabrel_LogInfo a)
{
    QStandardItemModel *m = m_models[AlarmList];
    checkAlarmLimit();
    ++m_unprocessed;
    emit updateUnprocessedAlarmNum(m->rowCount() + 1, m_unprocessed);

    auto cell = [](const QString &text) {
        auto *item = new QStandardItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        return item;
    };
    QList<QStandardItem *> row;
    row << cell(QStringLiteral("%1").arg(++m_alarmNumber));
    QStandardItem *status = cell(tr("Unprocess"));
    status->setData(false, ValueRole);
    status->setEditable(false);
    paintStatus(status, false);
    row << status;
    row << cell(QStringLiteral("%1 %2").arg(alarmKindText(int(a.SubLogType)),
                                            alarmStateText(int(a.SubLogType), int(a.Status))));
    const QDateTime when(QDate(int(a.Year), int(a.Month), int(a.Day)),
                         QTime(int(a.Hour), int(a.Minute), int(a.Second)));
    row << cell(when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    QString device;
    if (int32_t(a.DeviceID) > 0) {
        Zabrel_DeviceInfo d;
        if (readDevice(long(a.DeviceID), &d))
            device = fieldText(d.Name);
    }
    row << cell(device);
    row << cell(int32_t(a.ChannelID) >= 0 ? QStringLiteral("%1").arg(int32_t(a.ChannelID) + 1) : QString());
    m->appendRow(row);
}

void CModelManager::onClearList()
{
    QStandardItemModel *m = m_models[AlarmList];
    m->removeRows(0, m->rowCount());
    m_unprocessed = 0;
    m_alarmNumber = 0;
    emit updateUnprocessedAlarmNum(0, 0);
}

void CModelManager::onProcessSatusChanged(int row, bool processed)
{
    QStandardItemModel *m = m_models[AlarmList];
    const int from = row < 0 ? 0 : row;
    const int to = row < 0 ? m->rowCount() - 1 : qMin(row, m->rowCount() - 1);
    for (int r = from; r <= to; ++r) {
        QStandardItem *status = m->item(r, 1);
        if (!status)
            continue;
        status->setText(processed ? tr("Processed") : tr("Unprocess"));
        status->setTextAlignment(Qt::AlignCenter);
        if (status->data(ValueRole).toBool() == processed)
            continue;
        status->setData(processed, ValueRole);
        paintStatus(status, processed);
        m_unprocessed += processed ? -1 : 1;
    }
    emit updateUnprocessedAlarmNum(m->rowCount(), m_unprocessed);
}

// ---- Device refresher ----

void CModelManager::startThread()
{
    if (m_refresher.joinable())
        return;
    m_stop = false;
    m_refresher = std::thread([this] { refreshLoop(); });
}

void CModelManager::stopThread()
{
    if (!m_refresher.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_waitLock);
        m_stop = true;
    }
    m_wake.notify_all();
    m_refresher.join();
}

void CModelManager::refreshLoop()
{
    while (!m_stop) {
        refreshPass();
        std::unique_lock<std::mutex> lock(m_waitLock);
        m_wake.wait_for(lock, std::chrono::milliseconds(m_refreshPeriodMs), [this] { return m_stop.load(); });
    }
}

// One pass over the user's devices. The requests whose buffers the models own are made on the
// GUI thread (queued calls); the status request goes to the library from here.
void CModelManager::refreshPass()
{
    CGlobalLogic *logic = CGlobalLogic::Instance();
    std::vector<Zabrel_DeviceGroupInfo> groups(128);
    int groupCount = 128;
    logic->getGroupList(groups.data(), &groupCount);
    groupCount = qBound(0, groupCount, 128);
    std::vector<Zabrel_DeviceInfo> devices(512);
    for (int g = 0; g < groupCount && !m_stop; ++g) {
        for (Zabrel_DeviceInfo &d : devices)
            Zabrel_DeviceInfo::init(&d);
        int count = 512;
        logic->getLocalDeviceList(int(groups[size_t(g)].ID), devices.data(), &count);
        count = qBound(0, count, 512);
        for (int i = 0; i < count && !m_stop; ++i) {
            const Zabrel_DeviceInfo &d = devices[size_t(i)];
            if (d.LoginID <= 0)
                continue;
            const long id = long(d.ID);
            if (d.DigitalChan > 0)
                QMetaObject::invokeMethod(
                    this, [this, id] { requestDecoderStatus(id); }, Qt::QueuedConnection);
            if (d.DeviceType != kIpCameraType)
                QMetaObject::invokeMethod(
                    this, [this, id] { requestChannelNames(id); }, Qt::QueuedConnection);
            logic->getOemDeviceStatusInfo(id);
        }
    }
}
