#include "CThessorManager.h"

#include <cstring>

#include <QDebug>
#include <QMutexLocker>

#include "IStoreHost.h"
#include "StoreEvents.h"
#include "StorePasswords.h"
#include "StoreSingleton.h"
#include "StoreText.h"
#include "zabrel_api_init.h"
#include "zabrel_api_recording.h"

namespace {
StoreSingleton<CThessorManager> s_store;

constexpr int kDays = 7;
constexpr int kPeriods = 6;

const QString kDeviceColumns = QStringLiteral(
    "ID, DeviceID, Name, Address, Port, CloudID, MAC, UserName, Password, RecordChannel, ChannelName, "
    "StreamType, DeviceType, LoginType, VendorType, RecordLen, AlarmRecordLen");
const QString kLookupFailed = QStringLiteral("database insert device failed, select* from devices");

template <size_t N> QString text(const char (&field)[N])
{
    return QString::fromUtf8(fieldText(field, N));
}
template <size_t N> void setText(char (&field)[N], const QVariant &value)
{
    storeTextToField(field, N, value.toString().toUtf8());
}

QString periodColumns()
{
    QStringList columns{QStringLiteral("PeriodNum")};
    for (int k = 0; k < kPeriods; ++k)
        columns << QStringLiteral("RecordType_%1").arg(k) << QStringLiteral("StartTime_%1").arg(k)
                << QStringLiteral("EndTime_%1").arg(k);
    return columns.join(QLatin1String(", "));
}

QVariantList dayValues(const ThessorDayPlan &day)
{
    QVariantList values{day.PeriodNum};
    for (const ThessorPeriod &p : day.Periods)
        values << p.RecordType << p.StartTime << p.EndTime;
    return values;
}

// Columns from `first` on: PeriodNum, then the eighteen period columns.
void fillDay(ThessorDayPlan &day, const QVariantList &row, int first)
{
    day.PeriodNum = row.at(first).toInt();
    for (int k = 0; k < kPeriods; ++k) {
        day.Periods[k].RecordType = static_cast<uint32_t>(row.at(first + 1 + 3 * k).toLongLong());
        day.Periods[k].StartTime = row.at(first + 2 + 3 * k).toInt();
        day.Periods[k].EndTime = row.at(first + 3 + 3 * k).toInt();
    }
}

// The slot's columns after ID, as the insert and the update bind them.
QVariantList deviceValues(const ThessorDeviceInfo &d)
{
    return {d.DeviceID,       text(d.Name),
            text(d.Address),  d.Port,
            text(d.CloudID),  text(d.MAC),
            text(d.UserName), encipherDevicePassword(fieldText(d.Password, sizeof d.Password)),
            d.RecordChannel,  text(d.ChannelName),
            d.StreamType,     d.DeviceType,
            d.LoginType,      d.VendorType,
            d.RecordLen,      d.AlarmRecordLen};
}

const char *clientTypeName(int32_t type)
{
    return type == ZabrelClientType_Thessor ? "ZabrelClientType_Thessor" : "ZabrelClientType_Lunvik";
}
} // namespace

CThessorManager *CThessorManager::instance()
{
    return s_store.get(QStringLiteral("thessor"), [](const StoreOwner &owner, const QString &connection) {
        return new CThessorManager(owner.userFolder, owner.accountType, connection);
    });
}

void CThessorManager::UnInstance()
{
    s_store.destroyAll();
}

void CThessorManager::releaseForUserSwitch()
{
    s_store.retire([](CThessorManager &store) {
        {
            QMutexLocker lock(&store.m_deviceLock);
            store.m_devices.clear();
        }
        QMutexLocker lock(&store.m_timeLock);
        store.m_times.clear();
    });
}

CThessorManager::CThessorManager(const QString &folder, uint32_t accountType, const QString &connectionName)
    : CSqliteStore(connectionName)
    , m_accountType(accountType)
{
    if (folder.isEmpty())
        return; // nobody has logged in: no file to open
    QString periods;
    for (int k = 0; k < kPeriods; ++k)
        periods += QStringLiteral(", RecordType_%1 INTEGER NOT NULL, StartTime_%1 INTEGER NOT NULL, "
                                  "EndTime_%1 INTEGER NOT NULL")
                       .arg(k);
    const QStringList tableSql = {
        QStringLiteral("CREATE TABLE Devices (ID INTEGER PRIMARY KEY AUTOINCREMENT, DeviceID INTEGER NOT NULL, "
                       "Name VARCHAR(64) NOT NULL, Address VARCHAR(64), Port INTEGER NOT NULL, "
                       "CloudID VARCHAR(64), MAC VARCHAR(32), UserName VARCHAR(64) NOT NULL, "
                       "Password VARCHAR(64), RecordChannel INTEGER NOT NULL, ChannelName VARCHAR(64), "
                       "StreamType INTEGER, DeviceType INTEGER, LoginType INTEGER NOT NULL, "
                       "VendorType INTEGER, RecordLen INTEGER, AlarmRecordLen INTEGER)"),
        QStringLiteral("CREATE TABLE Time (ID INTEGER PRIMARY KEY AUTOINCREMENT, DeviceID INTEGER NOT NULL, "
                       "Channel INTEGER NOT NULL, WeekDay INTEGER NOT NULL, PeriodNum INTEGER NOT NULL%1)")
            .arg(periods)};
    QString error;
    if (!openDatabase(QStringLiteral("%1/thessor.db").arg(folder), &error, tableSql)) {
        writeStoreLog(QStringLiteral("database thessor open failed, last error = %1").arg(error));
        return;
    }
    for (const QString &sql : tableSql)
        createTable(sql);
}

CThessorManager::~CThessorManager() = default;

void CThessorManager::createTable(const QString &sql)
{
    if (m_accountType != 0) {
        writeStoreLog(QStringLiteral("Create thessor table failed, account type is not Account_Local"));
        return;
    }
    CSqliteStore::createTable(sql);
}

QString CThessorManager::timeKey(int32_t deviceId, int32_t channel)
{
    return QStringLiteral("%1:%2").arg(deviceId).arg(channel);
}

// ---------------------------------------------------------------------------------------------
// Slots

void CThessorManager::cacheDevice(const ThessorDeviceInfo &device)
{
    QMutexLocker lock(&m_deviceLock);
    std::unique_ptr<ThessorDeviceInfo> &slot = m_devices[device.ID];
    if (slot)
        *slot = device;
    else
        slot = std::make_unique<ThessorDeviceInfo>(device);
}

bool CThessorManager::saveDevice(ThessorDeviceInfo device)
{
    const SqlResult lookup = run(QStringLiteral("SELECT ID FROM Devices WHERE ID = ?"), {device.ID});
    if (!lookup.ok) {
        writeStoreLog(kLookupFailed);
        return false;
    }
    if (!lookup.rows.isEmpty())
        return updateDevice(device);

    // A record naming its slot gets a row of that ID, so the channel opens in that slot's
    // window even when the slots are not saved in order; any other ID takes the next free one.
    const bool namedSlot = device.ID >= 1 && device.ID <= ZabrelThessorSlots;
    QVariantList values = deviceValues(device);
    if (namedSlot)
        values.prepend(device.ID);
    const SqlResult insert = run(
        QStringLiteral("INSERT INTO Devices (%1) VALUES (%2?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(namedSlot ? kDeviceColumns : kDeviceColumns.section(QLatin1String(", "), 1),
                 namedSlot ? QStringLiteral("?, ") : QString()),
        values);
    writeStoreLog(QStringLiteral("database insert device, result = %1").arg(insert.ok ? 1 : 0));
    if (!insert.ok)
        return false;
    bool idOk = false;
    const int32_t id = insert.lastInsertId.toInt(&idOk);
    if (!idOk) {
        writeStoreLog(QStringLiteral("database insert device failed, select* from devices, device name = %1 "
                                     ",deviceid=%2 ,channel=%3")
                          .arg(text(device.Name))
                          .arg(device.DeviceID)
                          .arg(device.RecordChannel));
        return false;
    }
    device.ID = id;
    cacheDevice(device);
    return true;
}

bool CThessorManager::updateDevice(const ThessorDeviceInfo &device)
{
    QVariantList values = deviceValues(device);
    values.append(device.ID);
    const SqlResult r = run(QStringLiteral("UPDATE Devices SET DeviceID = ?, Name = ?, Address = ?, Port = ?, "
                                           "CloudID = ?, MAC = ?, UserName = ?, Password = ?, RecordChannel = ?, "
                                           "ChannelName = ?, StreamType = ?, DeviceType = ?, LoginType = ?, "
                                           "VendorType = ?, RecordLen = ?, AlarmRecordLen = ? WHERE ID = ?"),
                            values);
    if (!r.ok) {
        noteStoreLine(QStringLiteral("CThessorManager::updateDevice %1").arg(r.error.text()));
        writeStoreLog(kLookupFailed);
        return false;
    }
    cacheDevice(device);
    return true;
}

bool CThessorManager::readAllDevices()
{
    const int32_t clientType = storeHost().clientType();
    if (clientType != ZabrelClientType_Lunvik && clientType != ZabrelClientType_Thessor)
        return true;
    noteStoreLine(
        QStringLiteral("CThessorManager::readAllDevices %1 Begin").arg(QString::fromUtf8(clientTypeName(clientType))));
    const SqlResult r = run(QStringLiteral("SELECT %1 FROM Devices ORDER BY ID").arg(kDeviceColumns));
    if (!r.ok) {
        writeStoreLog(kLookupFailed);
        return true;
    }
    QStringList unreadable;
    for (int i = 0; i < std::min<int>(int(r.rows.size()), ZabrelThessorSlots); ++i) {
        const QVariantList &c = r.rows.at(i);
        ThessorDeviceInfo d{};
        d.ID = c.at(0).toInt();
        d.DeviceID = c.at(1).toInt();
        setText(d.Name, c.at(2));
        setText(d.Address, c.at(3));
        d.Port = c.at(4).toInt();
        setText(d.CloudID, c.at(5));
        setText(d.MAC, c.at(6));
        setText(d.UserName, c.at(7));
        // The whole stored text is deciphered, so a saved record read back and saved again
        // keeps its password; a text that does not decipher under this installation's key
        // gives no password (never noise), said once.
        QByteArray clear;
        if (!readStoredDevicePassword(c.at(8), &clear) && m_damageSaid.insert(d.ID).second)
            unreadable.append(text(d.Name));
        storeTextToField(d.Password, sizeof d.Password, clear);
        d.RecordChannel = c.at(9).toInt();
        setText(d.ChannelName, c.at(10));
        d.StreamType = c.at(11).toInt();
        d.DeviceType = c.at(12).toInt();
        d.LoginType = c.at(13).toInt();
        d.VendorType = c.at(14).toInt();
        d.RecordLen = c.at(15).toInt();
        d.AlarmRecordLen = c.at(16).toInt();
        if (clientType == ZabrelClientType_Thessor)
            noteStoreLine(QStringLiteral("CThessorManager::readAllDevices %1 %2 %3 %4")
                              .arg(QString::fromUtf8(clientTypeName(clientType)), text(d.Address))
                              .arg(d.DeviceID)
                              .arg(d.RecordChannel));
        cacheDevice(d);
    }
    raiseRowsDamaged(databasePath(), unreadable);
    return true;
}

int CThessorManager::getAllDevices(ThessorDeviceInfo *out)
{
    if (!out)
        return 0;
    QMutexLocker lock(&m_deviceLock);
    int copied = 0;
    for (const auto &entry : m_devices) {
        if (copied == ZabrelThessorSlots)
            break;
        if (entry.second->DeviceID > 0)
            out[copied++] = *entry.second;
    }
    return copied;
}

bool CThessorManager::findDevice(int32_t deviceId) const
{
    QMutexLocker lock(&m_deviceLock);
    for (const auto &entry : m_devices) {
        if (entry.second->DeviceID == deviceId)
            return true;
    }
    return false;
}

int32_t CThessorManager::findDeviceChannel(int32_t deviceId, int32_t channel) const
{
    QMutexLocker lock(&m_deviceLock);
    for (const auto &entry : m_devices) {
        if (entry.second->DeviceID == deviceId && entry.second->RecordChannel == channel)
            return entry.first;
    }
    return 0;
}

int32_t CThessorManager::streamType(int32_t deviceId, int32_t channel) const
{
    QMutexLocker lock(&m_deviceLock);
    int32_t stream = 0;
    for (const auto &entry : m_devices) {
        if (entry.second->DeviceID == deviceId && entry.second->RecordChannel == channel)
            stream = entry.second->StreamType > 0 ? 1 : 0; // the highest slot decides
    }
    return stream;
}

// ---------------------------------------------------------------------------------------------
// Weeks

bool CThessorManager::saveTime(const ThessorTimeInfo *times)
{
    if (!times)
        return true;
    for (int day = 0; day < kDays; ++day) {
        const SqlResult lookup = run(QStringLiteral("SELECT ID FROM Time WHERE DeviceID = ? AND Channel = ? AND "
                                                    "WeekDay = ?"),
                                     {times->DeviceID, times->Channel, day});
        if (lookup.ok && !lookup.rows.isEmpty()) {
            updateTime(*times, day);
            continue;
        }
        QVariantList values{times->DeviceID, times->Channel, day};
        values += dayValues(times->Days[day]);
        QStringList marks;
        for (int i = 0; i < values.size(); ++i)
            marks << QStringLiteral("?");
        const SqlResult insert = run(QStringLiteral("INSERT INTO Time (DeviceID, Channel, WeekDay, %1) VALUES (%2)")
                                         .arg(periodColumns(), marks.join(QLatin1String(", "))),
                                     values);
        writeStoreLog(QStringLiteral("database insert device, result = %1").arg(insert.ok ? 1 : 0));
    }
    return true;
}

bool CThessorManager::updateTime(const ThessorTimeInfo &times, int weekDay)
{
    QStringList sets;
    for (const QString &column : periodColumns().split(QLatin1String(", ")))
        sets << column + QStringLiteral(" = ?");
    QVariantList values = dayValues(times.Days[weekDay]);
    values << times.DeviceID << times.Channel << weekDay;
    const SqlResult r = run(QStringLiteral("UPDATE Time SET %1 WHERE DeviceID = ? AND Channel = ? AND WeekDay = ?")
                                .arg(sets.join(QLatin1String(", "))),
                            values);
    if (!r.ok)
        writeStoreLog(QStringLiteral("database insert Time, result = 0"));
    return true;
}

bool CThessorManager::removeTime(const ThessorTimeInfo *times)
{
    if (times)
        run(QStringLiteral("DELETE FROM Time WHERE DeviceID = ? AND Channel = ?"), {times->DeviceID, times->Channel});
    return true;
}

bool CThessorManager::readAllTimes()
{
    QMutexLocker lock(&m_timeLock);
    const SqlResult r = run(
        QStringLiteral("SELECT ID, DeviceID, Channel, WeekDay, %1 FROM Time ORDER BY ID").arg(periodColumns()));
    if (!r.ok)
        return false;
    bool taken = false;
    for (const QVariantList &row : r.rows) {
        const int32_t deviceId = row.at(1).toInt();
        const int32_t channel = row.at(2).toInt();
        const int weekDay = row.at(3).toInt();
        if (weekDay < 0 || weekDay >= kDays)
            continue;
        std::unique_ptr<ThessorTimeInfo> &week = m_times[timeKey(deviceId, channel)];
        if (!week) {
            week = std::make_unique<ThessorTimeInfo>();
            std::memset(week.get(), 0, sizeof(ThessorTimeInfo));
            week->DeviceID = deviceId;
            week->Channel = channel;
        }
        fillDay(week->Days[weekDay], row, 4);
        taken = true;
    }
    return taken;
}

bool CThessorManager::getTime(ThessorTimeInfo *out, int32_t deviceId, int32_t channel, Source source) const
{
    if (!out)
        return false;
    if (source == Source::Cache) {
        QMutexLocker lock(&m_timeLock);
        const auto it = m_times.find(timeKey(deviceId, channel));
        if (it == m_times.end())
            return false;
        *out = *it->second;
        return true;
    }
    bool result = false;
    for (int day = 0; day < kDays; ++day) {
        const SqlResult r = run(QStringLiteral("SELECT ID, DeviceID, Channel, WeekDay, %1 FROM Time WHERE DeviceID = ? "
                                               "AND Channel = ? AND WeekDay = ? ORDER BY ID LIMIT 1")
                                    .arg(periodColumns()),
                                {deviceId, channel, day});
        if (!r.ok) {
            result = false;
            continue;
        }
        if (r.rows.isEmpty())
            continue;
        out->DeviceID = deviceId;
        out->Channel = channel;
        fillDay(out->Days[day], r.rows.first(), 4);
        result = true;
    }
    return result;
}
