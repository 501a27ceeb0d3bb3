/*
 * Holds the device list and its groups in memory, as maps keyed by ID, and for a local account
 * also writes changes to devices.db; for other accounts the maps are all there is. Lookups hand
 * out pointers into the maps, so a device taken off the list is marked Removed and retired until
 * freeRetiredRecords, while a group record is deleted at once. readAllGroups has to run before
 * readAllDevices, whose last step moves devices whose group is not in the map. Locks nest in one
 * order: instance, devices, groups.
 */
#include "CDeviceInfoManager.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

#include "DeviceRowRules.h"
#include "StoreEvents.h"
#include "StoreOwner.h"
#include "StorePasswords.h"
#include "StoreText.h"

namespace {
// Size of the zero-filled block that each listed record owns through SystemInfo; it is allocated
// in adoptRecord and readAllDevices and released by freeSystemInfo.
constexpr size_t kSystemInfoBytes = 232;
constexpr int kDefaultPort = 34567;
constexpr uint32_t kDefaultDeviceType = 2;
const char kDefaultGroupName[] = "Default Group";
constexpr uint32_t kDefaultGroupId = 0;

QMutex s_instanceLock;
CDeviceInfoManager *s_instance = nullptr;

// Records of removed devices and of previous users' stores: workers may still read them, so
// they are freed only when the library shuts down.
QMutex s_retiredLock;
std::vector<Zabrel_DeviceInfo *> s_retired;

constexpr int kPasswordColumn = 7; // position in kColumns and rowValues()
// This order is shared: rowValues() lists its values in it, updateDevice repeats it in its UPDATE,
// and readAllDevices and ruleRow read by position with the ID in front, so Password is 7 here and
// 8 there. A new column has to be added in all of these places.
const QString kColumns = QStringLiteral("GroupID, Name, Address, Port, CloudID, MAC, UserName, Password, "
                                        "AnalogChan, DigitalChan, AlarmChan, DeviceType, LoginType, Vendor, "
                                        "AlarmInputChan");

template <size_t N> QByteArray text(const char (&field)[N])
{
    return fieldText(field, N);
}
template <size_t N> void setText(char (&field)[N], const QByteArray &value)
{
    storeTextToField(field, N, value);
}

// Takes over the record. The caller must also take it out of the map, or the store's destructor
// and freeRetiredRecords would both free it.
void retire(Zabrel_DeviceInfo *record)
{
    QMutexLocker lock(&s_retiredLock);
    s_retired.push_back(record);
}

// The block was allocated as an array of bytes and has to be freed as one. Clearing the pointer
// makes a second call harmless, which happens when releaseRecord has freed the block and
// freeRetiredRecords later meets the same record.
void freeSystemInfo(Zabrel_DeviceInfo *record)
{
    delete[] reinterpret_cast<uint8_t *>(record->SystemInfo);
    record->SystemInfo = nullptr;
}
} // namespace

CDeviceInfoManager *CDeviceInfoManager::instance()
{
    {
        QMutexLocker lock(&s_instanceLock);
        if (s_instance)
            return s_instance;
    }
    const StoreOwner owner = StoreOwner::current(); // with no store lock held (StoreOwner.h)
    // Declared before the lock on purpose: locals are destroyed in reverse order, so the lock is
    // gone by the time the deferred events go out, and a handler that calls instance() does not
    // block on it.
    DeferredStoreEvents events;                     // an open failure is reported after the lock is released
    QMutexLocker lock(&s_instanceLock);
    // Tested again because another thread may have created the store while no lock was held;
    // without this a second store would replace the first.
    if (!s_instance)
        s_instance = new CDeviceInfoManager(owner.userFolder, owner.accountType);
    return s_instance;
}

// The destructor frees the device records directly instead of retiring them, so no pointer handed
// out by the store may be in use any more. A later instance() creates a new store.
void CDeviceInfoManager::UnInstance()
{
    QMutexLocker lock(&s_instanceLock);
    delete s_instance;
    s_instance = nullptr;
}

// Ends the store while workers may still hold device pointers: every record is marked Removed and
// retired, and the map is emptied so that the destructor finds nothing to free. Group records are
// not kept and go with the store.
void CDeviceInfoManager::releaseForUserSwitch()
{
    QMutexLocker lock(&s_instanceLock);
    if (!s_instance)
        return;
    {
        // The inner block releases this lock before the store is deleted, because the mutex is a
        // member of the store.
        QMutexLocker devices(&s_instance->m_deviceLock);
        for (auto &entry : s_instance->m_devices) {
            entry.second->Removed = 1;
            retire(entry.second);
        }
        s_instance->m_devices.clear();
        s_instance->m_deviceCursor = s_instance->m_devices.end();
    }
    delete s_instance;
    s_instance = nullptr;
}

void CDeviceInfoManager::freeRetiredRecords()
{
    QMutexLocker lock(&s_retiredLock);
    for (Zabrel_DeviceInfo *record : s_retired) {
        freeSystemInfo(record);
        delete record;
    }
    s_retired.clear();
}

CDeviceInfoManager::CDeviceInfoManager(const QString &folder, uint32_t accountType)
    : CSqliteStore(QStringLiteral("devices"))
    , m_accountType(accountType)
{
    m_deviceCursor = m_devices.end();
    m_groupCursor = m_groups.end();
    // Without a file there will be no readAllGroups to add the built-in group, so it is put in
    // here under ID 0. A local store starts with no groups at all until they are read.
    if (!isLocal()) {
        auto *builtIn = new Zabrel_DeviceGroupInfo();
        setText(builtIn->Name, kDefaultGroupName);
        m_groups[0] = builtIn;
        return;
    }
    if (folder.isEmpty())
        return; // nobody has logged in: no file to open
    const QString path = QStringLiteral("%1/devices.db").arg(folder);
    noteStoreLine(QStringLiteral("CDeviceInfoManager::CreateTable  TablePath: %1").arg(path));
    QString error;
    if (openDatabase(path, &error, tableSql()))
        createTables();
    else
        writeStoreLog(QStringLiteral("database devices open failed, last error = %1").arg(error));
}

CDeviceInfoManager::~CDeviceInfoManager()
{
    {
        QMutexLocker lock(&m_deviceLock);
        for (auto &entry : m_devices) {
            freeSystemInfo(entry.second);
            delete entry.second;
        }
        m_devices.clear();
    }
    QMutexLocker lock(&m_groupLock);
    for (auto &entry : m_groups)
        delete entry.second;
    m_groups.clear();
}

void CDeviceInfoManager::createTables()
{
    if (!isLocal()) {
        writeStoreLog(QStringLiteral("Create devices table failed, account type is not Account_Local"));
        return;
    }
    for (const QString &sql : tableSql())
        createTable(sql);
}

QStringList CDeviceInfoManager::tableSql()
{
    // SQLite starts these IDs at 1, which leaves 0 to the built-in group, and AUTOINCREMENT keeps
    // it from giving the ID of a deleted row to a new one, so an old ID held elsewhere does not
    // come to mean another device.
    return {
        QStringLiteral("CREATE TABLE Devices (ID INTEGER PRIMARY KEY AUTOINCREMENT, GroupID INTEGER NOT NULL, "
                       "Name VARCHAR(64) NOT NULL, Address VARCHAR(32), Port INTEGER NOT NULL, CloudID VARCHAR(64), "
                       "MAC VARCHAR(32), UserName VARCHAR(64) NOT NULL, Password VARCHAR(64), AnalogChan INTEGER, "
                       "DigitalChan INTEGER, AlarmChan INTEGER, DeviceType INTEGER, LoginType INTEGER NOT NULL, "
                       "Vendor INTEGER, AlarmInputChan INTEGER)"),
        QStringLiteral("CREATE TABLE Groups (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name VARCHAR(64) NOT NULL)")};
}

void CDeviceInfoManager::initDeviceInfo(Zabrel_DeviceInfo *device)
{
    // Overwrites pointers as well, so this is for fresh records: on one that owns a SystemInfo
    // block the block would be lost.
    std::memset(device, 0, sizeof *device);
    setText(device->UserName, "admin");
    device->Port = kDefaultPort;
    device->DeviceType = kDefaultDeviceType;
    device->UseCount = 1;
}

// The map becomes the owner of `record`, which gets a block if it has none. A record already
// listed under the same ID is retired, since others may still hold its pointer.
void CDeviceInfoManager::adoptRecord(Zabrel_DeviceInfo *record)
{
    if (!record->SystemInfo)
        record->SystemInfo = reinterpret_cast<decltype(record->SystemInfo)>(new uint8_t[kSystemInfoBytes]());
    QMutexLocker lock(&m_deviceLock);
    auto it = m_devices.find(record->ID);
    if (it != m_devices.end()) {
        // Erasing from a std::map invalidates only iterators to the erased element, so the walk
        // has to step off it first.
        if (m_deviceCursor == it)
            ++m_deviceCursor;
        it->second->Removed = 1;
        retire(it->second);
        m_devices.erase(it);
    }
    m_devices[record->ID] = record;
}

QVariantList CDeviceInfoManager::rowValues(const Zabrel_DeviceInfo *d)
{
    return {d->GroupID,
            QString::fromUtf8(text(d->Name)),
            QString::fromLatin1(text(d->Address)),
            d->Port,
            QString::fromLatin1(text(d->CloudID)),
            QString::fromLatin1(text(d->MAC)),
            QString::fromUtf8(text(d->UserName)),
            encipherDevicePassword(text(d->Password)),
            d->AnalogChan,
            d->DigitalChan,
            d->AlarmChan,
            d->DeviceType,
            d->LoginType,
            d->Vendor,
            d->AlarmInputChan};
}

bool CDeviceInfoManager::insertDevice(Zabrel_DeviceInfo *device)
{
    writeStoreLog(QStringLiteral("database insert device, type = %1").arg(m_accountType));
    if (!isLocal()) {
        QMutexLocker lock(&m_deviceLock);
        // The count plus one is only a first guess, as removals leave gaps: with IDs 1 and 3
        // listed the guess is 3, which is taken, so the device gets 4.
        uint32_t id = static_cast<uint32_t>(m_devices.size()) + 1;
        while (m_devices.count(id))
            ++id;
        device->ID = id;
    } else {
        const QVariantList values = rowValues(device);
        if (values.at(kPasswordColumn).toString().isEmpty())
            return false; // never store a password that could not be read back
        const SqlResult r = run(
            QStringLiteral("INSERT INTO Devices (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(kColumns),
            values);
        writeStoreLog(QStringLiteral("account local: database insert device, result = %1").arg(r.ok ? 1 : 0));
        if (!r.ok || !r.lastInsertId.isValid())
            return false;
        device->ID = r.lastInsertId.toUInt();
    }
    // The caller keeps its own structure, which has received the new ID; the list owns this
    // separate copy.
    auto *record = new Zabrel_DeviceInfo(*device);
    // Every stored record owns its capability block; a caller's copy may carry another
    // record's block, which must not be shared.
    record->SystemInfo = nullptr;
    record->UseCount = 1;
    record->Removed = 0;
    adoptRecord(record);
    return true;
}

bool CDeviceInfoManager::insertGroup(Zabrel_DeviceGroupInfo *group)
{
    if (!isLocal()) {
        QMutexLocker lock(&m_groupLock);
        // The built-in group is counted too: with it alone in the map the first new group gets ID
        // 2.
        uint32_t id = static_cast<uint32_t>(m_groups.size()) + 1;
        while (m_groups.count(id))
            ++id;
        group->ID = id;
    } else {
        const SqlResult r = run(QStringLiteral("INSERT INTO Groups (Name) VALUES (?)"),
                                {QString::fromUtf8(text(group->Name))});
        if (!r.ok || !r.lastInsertId.isValid())
            return false;
        group->ID = r.lastInsertId.toUInt();
    }
    auto *record = new Zabrel_DeviceGroupInfo();
    record->ID = group->ID;
    setText(record->Name, text(group->Name));
    QMutexLocker lock(&m_groupLock);
    auto it = m_groups.find(record->ID);
    if (it != m_groups.end()) {
        if (m_groupCursor == it)
            ++m_groupCursor;
        delete it->second;
        m_groups.erase(it);
    }
    m_groups[record->ID] = record;
    return true;
}

// Overwrites the listed record in place, so pointers handed out earlier show the new values.
// Memory is changed before the file: false means an ID that is not listed, but also a password
// that could not be enciphered or a failed statement, and in those two cases the record already
// holds the new values.
bool CDeviceInfoManager::updateDevice(const Zabrel_DeviceInfo *device)
{
    Zabrel_DeviceInfo *stored = nullptr;
    {
        QMutexLocker lock(&m_deviceLock);
        auto it = m_devices.find(device->ID);
        if (it == m_devices.end())
            return false;
        stored = it->second;
        const uint32_t useCount = stored->UseCount;
        auto *systemInfo = stored->SystemInfo;
        // The log-in handle and status belong to the log-in model, which may have changed them
        // since the caller took its copy: a copy never turns them back.
        const int32_t loginId = stored->LoginID;
        const int32_t loginStatus = stored->LoginStatus;
        std::memcpy(static_cast<void *>(stored), device, sizeof *stored);
        stored->UseCount = useCount;
        stored->LoginID = loginId;
        stored->LoginStatus = loginStatus;
        // The capability block belongs to the stored record; a caller's copy never replaces it.
        stored->SystemInfo = systemInfo;
    }
    if (!isLocal())
        return true;
    QVariantList values = rowValues(stored);
    if (values.at(kPasswordColumn).toString().isEmpty())
        return false;
    // The ID is the sixteenth value and fills the placeholder of the WHERE clause, after the
    // fifteen columns.
    values.append(stored->ID);
    return run(QStringLiteral("UPDATE Devices SET GroupID = ?, Name = ?, Address = ?, Port = ?, CloudID = ?, MAC = ?, "
                              "UserName = ?, Password = ?, AnalogChan = ?, DigitalChan = ?, AlarmChan = ?, "
                              "DeviceType = ?, LoginType = ?, Vendor = ?, AlarmInputChan = ? WHERE ID = ?"),
               values)
        .ok;
}

// Gives back the list's own use of the record. A count of 1 drops to 0 and the block is freed at
// once; a count of 2 drops to 1 and the block stays until freeRetiredRecords. The record itself is
// kept either way. The caller holds the device lock and erases the map entry.
void CDeviceInfoManager::releaseRecord(Zabrel_DeviceInfo *record)
{
    record->Removed = 1;
    if (record->UseCount > 0)
        --record->UseCount;
    if (record->UseCount < 1)
        freeSystemInfo(record);
    retire(record);
}

// An ID that is not listed is no error, and the DELETE runs for it too: a row left out of the
// list, being beyond the limit or refused, can be removed this way. The result does not tell
// whether a row was deleted.
bool CDeviceInfoManager::deleteDevice(uint32_t id)
{
    {
        QMutexLocker lock(&m_deviceLock);
        auto it = m_devices.find(id);
        if (it != m_devices.end()) {
            if (m_deviceCursor == it)
                ++m_deviceCursor;
            releaseRecord(it->second);
            m_devices.erase(it);
        }
    }
    if (isLocal())
        run(QStringLiteral("DELETE FROM Devices WHERE ID = ?"), {id});
    return true;
}

// Devices of the group keep its ID and are given a listed group by the next readAllDevices. The
// group's record is freed here, so pointers from getGroup or allGroups must not be kept across
// this call.
bool CDeviceInfoManager::deleteGroup(uint32_t id)
{
    if (id == kDefaultGroupId)
        return false; // the built-in group has no row and is always listed
    {
        QMutexLocker lock(&m_groupLock);
        auto it = m_groups.find(id);
        if (it == m_groups.end())
            return false;
        if (m_groupCursor == it)
            ++m_groupCursor;
        delete it->second;
        m_groups.erase(it);
    }
    if (isLocal())
        run(QStringLiteral("DELETE FROM Groups WHERE ID = ?"), {id});
    return true;
}

// Scans in ID order, so the lowest ID wins when several match. `pred` runs under the device lock,
// but the pointer is used after its release; it outlives a deleteDevice because removed records
// are retired.
template <typename Pred> Zabrel_DeviceInfo *CDeviceInfoManager::findDevice(Pred pred) const
{
    QMutexLocker lock(&m_deviceLock);
    for (const auto &entry : m_devices) {
        if (pred(*entry.second))
            return entry.second;
    }
    return nullptr;
}

Zabrel_DeviceInfo *CDeviceInfoManager::getDevice(uint32_t id) const
{
    QMutexLocker lock(&m_deviceLock);
    auto it = m_devices.find(id);
    return it == m_devices.end() ? nullptr : it->second;
}

// A copy of the bytes, so `out` points to the same SystemInfo block as the listed record. The
// block remains the record's: the receiver must not free it.
bool CDeviceInfoManager::copyDevice(uint32_t id, Zabrel_DeviceInfo *out) const
{
    QMutexLocker lock(&m_deviceLock);
    auto it = m_devices.find(id);
    if (it == m_devices.end())
        return false;
    std::memcpy(static_cast<void *>(out), it->second, sizeof *out);
    return true;
}

Zabrel_DeviceInfo *CDeviceInfoManager::findDeviceByName(const QByteArray &name) const
{
    return findDevice([&](const Zabrel_DeviceInfo &d) { return text(d.Name) == name; });
}

Zabrel_DeviceInfo *CDeviceInfoManager::findDeviceByAddress(const QByteArray &address) const
{
    return findDevice([&](const Zabrel_DeviceInfo &d) { return text(d.Address) == address; });
}

// Splits the key at its first underscore and compares the parts with CloudID and MAC, the second
// part ending at the first white space: "AB_12 x" looks for AB and 12. A key over 35 bytes, one
// without an underscore or starting with it, and one with nothing after it find no device.
Zabrel_DeviceInfo *CDeviceInfoManager::findDeviceByCloudSerial(const QByteArray &key) const
{
    if (key.size() > 35)
        return nullptr;
    const int underscore = key.indexOf('_');
    if (underscore <= 0)
        return nullptr;
    const QByteArray serial = key.left(underscore);
    QByteArray rest = key.mid(underscore + 1);
    for (int i = 0; i < rest.size(); ++i) {
        // The cast is needed because isspace is undefined for negative values, which bytes above
        // 127 become where char is signed.
        if (std::isspace(static_cast<unsigned char>(rest.at(i)))) {
            rest.truncate(i);
            break;
        }
    }
    if (rest.isEmpty())
        return nullptr;
    return findDevice([&](const Zabrel_DeviceInfo &d) { return text(d.CloudID) == serial && text(d.MAC) == rest; });
}

Zabrel_DeviceInfo *CDeviceInfoManager::findDeviceByCloudId(const QByteArray &cloudId) const
{
    return findDevice([&](const Zabrel_DeviceInfo &d) { return text(d.CloudID) == cloudId; });
}

Zabrel_DeviceInfo *CDeviceInfoManager::findDeviceByLoginHandle(int32_t handle) const
{
    return findDevice([&](const Zabrel_DeviceInfo &d) { return d.LoginID == handle; });
}

Zabrel_DeviceInfo *CDeviceInfoManager::findDeviceByUpgradeHandle(uint32_t handle) const
{
    return findDevice([&](const Zabrel_DeviceInfo &d) { return d.UpgradeHandle == handle; });
}

// Both locks are held while `use` runs, so the record can be neither removed nor released to
// another user meanwhile. `use` must not call instance(): that lock is not recursive and the
// thread would block itself. The device lock is recursive and may be taken again. False means no
// store, no such device, or that `use` returned false.
bool CDeviceInfoManager::withDeviceLocked(uint32_t id, const std::function<bool(Zabrel_DeviceInfo &)> &use)
{
    QMutexLocker lock(&s_instanceLock); // the order of releaseForUserSwitch: store, then devices
    if (!s_instance)
        return false;
    QMutexLocker devices(&s_instance->m_deviceLock);
    auto it = s_instance->m_devices.find(id);
    return it != s_instance->m_devices.end() && use(*it->second);
}

// The index is a position in ID order, not an ID, and it shifts when a device before it is added
// or removed. deviceIds() gives a list that stays put while the store changes.
Zabrel_DeviceInfo *CDeviceInfoManager::deviceAt(int index) const
{
    QMutexLocker lock(&m_deviceLock);
    if (index < 0 || index >= static_cast<int>(m_devices.size()))
        return nullptr;
    auto it = m_devices.begin();
    std::advance(it, index);
    return it->second;
}

std::vector<uint32_t> CDeviceInfoManager::deviceIds() const
{
    QMutexLocker lock(&m_deviceLock);
    std::vector<uint32_t> ids;
    ids.reserve(m_devices.size());
    for (const auto &entry : m_devices)
        ids.push_back(entry.first);
    return ids;
}

int CDeviceInfoManager::deviceCount() const
{
    QMutexLocker lock(&m_deviceLock);
    return static_cast<int>(m_devices.size());
}

int CDeviceInfoManager::groupDeviceCount(uint32_t groupId) const
{
    QMutexLocker lock(&m_deviceLock);
    int count = 0;
    for (const auto &entry : m_devices)
        count += entry.second->GroupID == groupId ? 1 : 0;
    return count;
}

Zabrel_DeviceGroupInfo *CDeviceInfoManager::getGroup(uint32_t id) const
{
    QMutexLocker lock(&m_groupLock);
    auto it = m_groups.find(id);
    return it == m_groups.end() ? nullptr : it->second;
}

Zabrel_DeviceGroupInfo *CDeviceInfoManager::findGroupByName(const QByteArray &name) const
{
    QMutexLocker lock(&m_groupLock);
    Zabrel_DeviceGroupInfo *found = nullptr;
    for (const auto &entry : m_groups) {
        if (text(entry.second->Name) == name)
            found = entry.second; // the last one in ID order
    }
    return found;
}

int CDeviceInfoManager::groupCount() const
{
    QMutexLocker lock(&m_groupLock);
    return static_cast<int>(m_groups.size());
}

namespace {
template <typename Record>
std::vector<Record *> valuesOf(const std::map<uint32_t, Record *> &map, std::recursive_mutex &lock)
{
    QMutexLocker locker(&lock);
    std::vector<Record *> all;
    all.reserve(map.size());
    for (const auto &entry : map)
        all.push_back(entry.second);
    return all;
}
} // namespace

std::vector<Zabrel_DeviceInfo *> CDeviceInfoManager::allDevices() const
{
    return valuesOf(m_devices, m_deviceLock);
}

std::vector<Zabrel_DeviceGroupInfo *> CDeviceInfoManager::allGroups() const
{
    return valuesOf(m_groups, m_groupLock);
}

// Starts the store's single walk over the devices; a second caller starting one moves the cursor
// of the first. nextDevice takes the lock again, which works because it is recursive.
Zabrel_DeviceInfo *CDeviceInfoManager::firstDevice()
{
    QMutexLocker lock(&m_deviceLock);
    writeStoreLog(QStringLiteral("Get first device info, device count = %1").arg(m_devices.size()));
    m_deviceCursor = m_devices.begin();
    return nextDevice();
}

Zabrel_DeviceInfo *CDeviceInfoManager::nextDevice()
{
    QMutexLocker lock(&m_deviceLock);
    if (m_deviceCursor == m_devices.end())
        return nullptr;
    // The cursor moves on before the record is returned, so the caller may delete the device it
    // was just given. With IDs 1, 2 and 3, after 1 was returned the cursor is on 2, and deleting 2
    // moves it to 3.
    return (m_deviceCursor++)->second;
}

Zabrel_DeviceGroupInfo *CDeviceInfoManager::firstGroup()
{
    QMutexLocker lock(&m_groupLock);
    m_groupCursor = m_groups.begin();
    return nextGroup();
}

Zabrel_DeviceGroupInfo *CDeviceInfoManager::nextGroup()
{
    QMutexLocker lock(&m_groupLock);
    if (m_groupCursor == m_groups.end())
        return nullptr;
    return (m_groupCursor++)->second;
}

namespace {
// The row as the rules of a device row read it (DeviceRowRules), from a SELECT of kColumns
// with the ID first.
QHash<QString, QVariant> ruleRow(const QVariantList &row)
{
    static const char *const names[] = {"name",       "address",   "port",       "cloudid",       "mac",
                                        "username",   "password",  "analogchan", "digitalchan",   "alarmchan",
                                        "devicetype", "logintype", "vendor",     "alarminputchan"};
    // Each name sits two places further on in the row, after ID and GroupID: "name" is column 2,
    // "alarminputchan" column 15. The group, the device type and the password are left out, so the
    // rules see them as absent.
    QHash<QString, QVariant> out;
    for (int i = 0; i < int(std::size(names)); ++i) {
        if (qstrcmp(names[i], "devicetype") != 0 && qstrcmp(names[i], "password") != 0)
            out.insert(QLatin1String(names[i]), row.value(i + 2));
    }
    return out;
}
} // namespace

bool CDeviceInfoManager::readAllDevices()
{
    DeferredStoreEvents events; // the notice of a mended list is raised once the locks are released
    const SqlResult r = run(QStringLiteral("SELECT ID, %1 FROM Devices ORDER BY ID").arg(kColumns));
    if (!r.ok) {
        writeStoreLog(QStringLiteral("read all devices from db failed, select* from devices error"));
        return false;
    }
    // A record already in memory was added, or logged in, after its row was written: it is
    // never older than the row, and its log-in handle belongs to a live link. Dropping it
    // would leave a device reported online with no handle, so only rows that are not in
    // memory yet are read in.
    QMutexLocker lock(&m_deviceLock);
    writeStoreLog(QStringLiteral("real all devices from db, query size = %1").arg(r.rows.size()));
    // A list holds at most the device limit, as adding and importing keep it; rows beyond it
    // (a restored backup, a file of an older version) stay in the file, unlisted. So do rows
    // that a record cannot hold (a text too long for its field, not its coding, a NUL inside,
    // an ID out of range: a damaged or hand-made file).
    int beyondLimit = 0;
    QStringList refused;
    QStringList flagged;    // listed rows that break the rule
    QStringList unreadable; // devices whose stored password does not decipher
    QList<QPair<uint32_t, QString>> named;
    for (QVariantList row : r.rows) {
        // Tested before the limit, so that rows listed already are not counted as beyond it when
        // the list is read again after an import.
        if (m_devices.count(row.at(0).toUInt()))
            continue;
        if (m_devices.size() >= size_t(DeviceRowRules::kDeviceLimit)) {
            ++beyondLimit;
            continue;
        }
        const bool unnamed = row.at(2).toString().isEmpty();
        if (unnamed) {
            // Earlier versions took a device without a name: it is named after its address or
            // serial, or "Device <ID>" when another device has that name.
            QString name = !row.at(3).toString().isEmpty() ? row.at(3).toString() : row.at(5).toString();
            if (name.isEmpty() || name.toUtf8().size() > DeviceRowRules::kFieldBytes || findDeviceByName(name.toUtf8()))
                name = QStringLiteral("Device %1").arg(row.at(0).toString());
            row[2] = name;
        }
        const QHash<QString, QVariant> rule = ruleRow(row);
        const QString unreadableRow = DeviceRowRules::unreadableProblem(rule);
        if (!unreadableRow.isEmpty()) {
            writeStoreLog(QStringLiteral("device %1 not listed: %2").arg(row.at(0).toString(), unreadableRow));
            refused.append(row.at(0).toString());
            continue;
        }
        // Earlier versions and the add by address wrote rows the rule now refuses (an empty
        // user name, port 0): they are listed as they are, for the operator to edit or remove.
        const QString fault = DeviceRowRules::problem(rule, [](qlonglong) { return true; });
        if (!fault.isEmpty()) {
            writeStoreLog(QStringLiteral("device %1 listed to be mended: %2").arg(row.at(0).toString(), fault));
            flagged.append(row.at(0).toString());
        }
        if (unnamed)
            named.append({row.at(0).toUInt(), row.at(2).toString()});
        auto *d = new Zabrel_DeviceInfo();
        std::memset(static_cast<void *>(d), 0, sizeof *d);
        d->ID = row.at(0).toUInt();
        d->GroupID = row.at(1).toUInt();
        setText(d->Name, row.at(2).toString().toUtf8());
        setText(d->Address, row.at(3).toString().toLatin1());
        d->Port = row.at(4).toUInt();
        setText(d->CloudID, row.at(5).toString().toLatin1());
        setText(d->MAC, row.at(6).toString().toLatin1());
        setText(d->UserName, row.at(7).toString().toUtf8());
        QByteArray password;
        // The device is listed all the same and named in the notice below. The stored text is left
        // as it is, unlike in an import, where it is replaced.
        if (!readStoredDevicePassword(row.at(8), &password))
            unreadable.append(QString::fromUtf8(d->Name));
        setText(d->Password, password);
        d->AnalogChan = row.at(9).toUInt();
        d->DigitalChan = row.at(10).toUInt();
        d->AlarmChan = row.at(11).toUInt();
        d->DeviceType = row.at(12).toUInt();
        d->LoginType = row.at(13).toUInt();
        d->Vendor = row.at(14).toUInt();
        d->AlarmInputChan = row.at(15).toUInt();
        d->SystemInfo = reinterpret_cast<decltype(d->SystemInfo)>(new uint8_t[kSystemInfoBytes]());
        m_devices[d->ID] = d;
    }
    if (beyondLimit > 0)
        writeStoreLog(QStringLiteral("devices beyond the limit of %1 not listed: %2")
                          .arg(DeviceRowRules::kDeviceLimit)
                          .arg(beyondLimit));
    // Released by hand: the notices, the name updates and the placing of devices below run without
    // this function's hold on the device lock.
    lock.unlock();
    raiseRowsDamaged(databasePath(), unreadable);
    // The names are in memory already. Where the update fails the row stays unnamed in the file,
    // and a later start names it again.
    for (const auto &name : named) {
        const bool written = run(QStringLiteral("UPDATE Devices SET Name = ? WHERE ID = ?"), {name.second, name.first})
                                 .ok;
        writeStoreLog(QStringLiteral("device %1 had no name: named %2%3")
                          .arg(name.first)
                          .arg(name.second, written ? QString() : QStringLiteral(" (not written)")));
    }
    QStringList notice = placeUnlistedDevices();
    // Same shape as the "moved" lines, with IDs in the last field: rows 4 and 9 refused give
    // "refused", 2 and "4,9", separated by tabs.
    if (!refused.isEmpty())
        notice.append(QStringLiteral("refused\t%1\t%2").arg(refused.size()).arg(refused.join(QLatin1Char(','))));
    if (!flagged.isEmpty())
        notice.append(QStringLiteral("flagged\t%1\t%2").arg(flagged.size()).arg(flagged.join(QLatin1Char(','))));
    if (!notice.isEmpty())
        raiseDeviceListMended(notice.join(QLatin1Char('\n')));
    return true;
}

QByteArray CDeviceInfoManager::freeGroupName(const QByteArray &base, int number) const
{
    QByteArray name = DeviceRowRules::numberedName(base, number);
    while (findGroupByName(name))
        name = DeviceRowRules::numberedName(base, ++number);
    return name;
}

QStringList CDeviceInfoManager::placeUnlistedDevices()
{
    // Devices no group list shows: those of a group that has no row (a removed group, an older
    // or restored file) and those beyond the 512 a group list carries. Each goes, in ID order,
    // into a group that is listed: a device of a missing group into the default group while it
    // has room, else into a group made for it ("Group 7", "Group 7 (2)", ...); a device beyond
    // its group's room into the first group with room, else into a group made after its own
    // ("<group> (2)", ...). The moved rows are written in one transaction, so the next start
    // finds the mended store; the moves are said once, in the error log and in the notice
    // (lines of "moved", the count and the group's name, tab-separated).
    std::map<uint32_t, int> room; // listed group -> free places
    std::map<uint32_t, std::vector<Zabrel_DeviceInfo *>> byGroup;
    {
        QMutexLocker groups(&m_groupLock);
        for (const auto &entry : m_groups)
            room[entry.first] = DeviceRowRules::kMaxGroupDevices;
    }
    {
        QMutexLocker devices(&m_deviceLock);
        for (const auto &entry : m_devices)
            byGroup[entry.second->GroupID].push_back(entry.second);
    }
    struct Homeless
    {
        uint32_t from;
        bool missing; // the group has no row
        Zabrel_DeviceInfo *device;
    };
    std::vector<Homeless> homeless;
    for (const auto &group : byGroup) {
        const auto r = room.find(group.first);
        // The devices of a group are in ID order, so the highest IDs lose their place: of 515
        // devices in a listed group 512 stay, three become homeless and no room is left. With 100
        // devices all stay and 412 places are free. A group that is not listed keeps none.
        const size_t keep = r == room.end() ? 0
                                            : std::min(group.second.size(), size_t(DeviceRowRules::kMaxGroupDevices));
        if (r != room.end())
            r->second -= int(keep);
        for (size_t i = keep; i < group.second.size(); ++i)
            homeless.push_back({group.first, r == room.end(), group.second[i]});
    }
    if (homeless.empty())
        return {};

    std::map<uint32_t, std::vector<Zabrel_DeviceInfo *>> into; // target group -> devices
    std::map<uint32_t, uint32_t> madeFor;                      // source group -> its last made group
    // A group made here is entered in `room` with all its places free, so devices handled later
    // can be put into it as well.
    const auto make = [this, &room](const QByteArray &base, int number) -> std::optional<uint32_t> {
        Zabrel_DeviceGroupInfo made{};
        setText(made.Name, freeGroupName(base, number));
        if (!insertGroup(&made))
            return std::nullopt;
        room[made.ID] = DeviceRowRules::kMaxGroupDevices;
        return made.ID;
    };
    for (const Homeless &h : homeless) {
        std::optional<uint32_t> target;
        if (h.missing) {
            // For a group that is not listed, room[0] would add an entry with no places, which the
            // first test then turns down.
            if (room[0] > 0 && getGroup(0))
                target = 0;
        } else {
            for (const auto &r : room) {
                if (r.second > 0) {
                    target = r.first;
                    break;
                }
            }
        }
        if (!target) {
            // Devices from one missing group share the group made for them until it is full. With
            // the default group full, 600 devices of missing group 7 put 512 into the first made
            // group; the next device finds no room there, a second group is made under the next
            // free number, and it takes the other 88.
            const auto made = madeFor.find(h.from);
            if (made != madeFor.end() && room[made->second] > 0)
                target = made->second;
        }
        if (!target) {
            const Zabrel_DeviceGroupInfo *owner = h.missing ? nullptr : getGroup(h.from);
            target = owner ? make(text(owner->Name), 2) : make("Group " + QByteArray::number(h.from), 1);
            if (!target) {
                writeStoreLog(
                    QStringLiteral("devices of group %1 are in no group list; no group could be made for them")
                        .arg(h.from));
                // Ends the placing for the remaining devices too, which keep the group they have.
                // Those given a target before this are still moved below.
                break;
            }
            madeFor[h.from] = *target;
        }
        --room[*target];
        into[*target].push_back(h.device);
    }
    // A store without a file has nothing to write and counts as written. The first failed UPDATE
    // returns false to runInTransaction, so no later move is tried.
    const bool written = !isLocal() || runInTransaction([&] {
        for (const auto &moves : into) {
            for (const Zabrel_DeviceInfo *d : moves.second) {
                if (!run(QStringLiteral("UPDATE Devices SET GroupID = ? WHERE ID = ?"), {moves.first, d->ID}).ok)
                    return false;
            }
        }
        return true;
    });
    if (!written)
        writeStoreLog(QStringLiteral("the devices moved into listed groups could not be written; the next start "
                                     "moves them again"));
    QStringList notice;
    QMutexLocker devices(&m_deviceLock);
    for (const auto &moves : into) {
        // Set whether or not the rows were written, so the running client lists the devices either
        // way. getGroup below takes the group lock inside the device lock; code holding the group
        // lock must not ask for the device lock, or two threads could wait for each other.
        for (Zabrel_DeviceInfo *d : moves.second)
            d->GroupID = moves.first;
        const Zabrel_DeviceGroupInfo *group = getGroup(moves.first);
        const QString name = group ? QString::fromUtf8(text(group->Name)) : QString::number(moves.first);
        writeStoreLog(QStringLiteral("%1 devices in no group list moved into group %2 (%3)")
                          .arg(moves.second.size())
                          .arg(moves.first)
                          .arg(name));
        notice.append(QStringLiteral("moved\t%1\t%2").arg(moves.second.size()).arg(name));
    }
    return notice;
}

// Rebuilds the groups from nothing, unlike readAllDevices, which only adds: each earlier group
// pointer is dead after a successful call. A failed query returns before the map is touched.
bool CDeviceInfoManager::readAllGroups()
{
    const SqlResult r = run(QStringLiteral("SELECT ID, Name FROM Groups"));
    if (!r.ok) {
        writeStoreLog(QStringLiteral("read all groups from db failed, select* from groups err"));
        return false;
    }
    QMutexLocker lock(&m_groupLock);
    for (auto &entry : m_groups)
        delete entry.second;
    m_groups.clear();
    // The cursor may have pointed into the map just emptied; at the end, nextGroup answers null
    // until firstGroup is called.
    m_groupCursor = m_groups.end();
    auto *builtIn = new Zabrel_DeviceGroupInfo();
    setText(builtIn->Name, kDefaultGroupName);
    m_groups[0] = builtIn;
    for (const QVariantList &row : r.rows) {
        const uint32_t id = row.at(0).toUInt();
        // The built-in group went in first, so a row with ID 0 does not replace it.
        if (m_groups.count(id))
            continue;
        auto *group = new Zabrel_DeviceGroupInfo();
        group->ID = id;
        setText(group->Name, row.at(1).toString().toUtf8());
        m_groups[id] = group;
    }
    return true;
}

int CDeviceInfoManager::exportDevices(const QString &folder)
{
    return CDeviceBackupFile(*this).exportTo(folder);
}

int CDeviceInfoManager::importDevices(const QString &folder, DeviceImportReport *report)
{
    // 0 says that the file was read to its end, not that a device was stored; the counts in
    // `report` tell that. Devices already listed keep their records and log-in state, as the read
    // adds only rows not in memory.
    const int done = CDeviceBackupFile(*this).importFrom(folder, report);
    // The imported rows join the list at once, not at the next log-in.
    if (done == 0)
        readAllDevices();
    return done;
}
