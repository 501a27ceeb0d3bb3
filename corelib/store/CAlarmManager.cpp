#include "CAlarmManager.h"

#include <QMutexLocker>

#include "StoreEvents.h"
#include "StoreOwner.h"

QMutex CAlarmManager::s_instanceLock;
CAlarmManager *CAlarmManager::s_instance = nullptr;

namespace {
int flag(uint8_t value)
{
    return value ? 1 : 0;
}

QString soundFileText(const std::string &localText)
{
    return QString::fromUtf8(localText.data(), static_cast<qsizetype>(localText.size()));
}
} // namespace

CAlarmManager *CAlarmManager::instance()
{
    {
        QMutexLocker lock(&s_instanceLock);
        if (s_instance)
            return s_instance;
    }
    const StoreOwner owner = StoreOwner::current(); // with no store lock held (StoreOwner.h)
    DeferredStoreEvents events;                     // an open failure is reported after the lock is released
    QMutexLocker lock(&s_instanceLock);
    if (!s_instance)
        s_instance = new CAlarmManager(owner.userFolder);
    return s_instance;
}

void CAlarmManager::UnInstance()
{
    QMutexLocker lock(&s_instanceLock);
    delete s_instance;
    s_instance = nullptr;
}

CAlarmManager::CAlarmManager(const QString &folder)
    : CSqliteStore(QStringLiteral("alarmSetting"))
{
    if (folder.isEmpty())
        return; // nobody has logged in: no file to open
    const QString alarmTableSql = QStringLiteral(
        "CREATE TABLE Alarm (ID INTEGER PRIMARY KEY AUTOINCREMENT, DevID INTEGER NOT NULL, "
        "Channel INTEGER NOT NULL, Type INTEGER NOT NULL, Enable INTEGER NOT NULL, "
        "Sound INTEGER NOT NULL, SoundFile VARCHAR(256) NOT NULL, MaxWnd INTEGER NOT NULL)");
    if (openDatabase(QStringLiteral("%1/alarmSetting.db").arg(folder), nullptr, {alarmTableSql}))
        createTable(alarmTableSql);
}

bool CAlarmManager::insertAlarm(const AlarmSettingRecord &record)
{
    bool all = true;
    for (int slot = 0; slot < AlarmSettingSlotCount; ++slot) {
        const AlarmSettingEntry &e = record.Entries[slot];
        all = run(QStringLiteral("INSERT INTO Alarm (DevID, Channel, Type, Enable, Sound, SoundFile, MaxWnd) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {record.DevID, record.Channel, slot, flag(e.Enable), flag(e.Sound), soundFileText(e.SoundFile),
                   flag(e.MaxWnd)})
                  .ok
              && all;
    }
    return all;
}

bool CAlarmManager::updateAlarm(const AlarmSettingRecord &record)
{
    bool all = true;
    for (int slot = 0; slot < AlarmSettingSlotCount; ++slot) {
        const AlarmSettingEntry &e = record.Entries[slot];
        const QVariantList values{
            flag(e.Enable), flag(e.Sound), soundFileText(e.SoundFile), flag(e.MaxWnd), record.DevID,
            record.Channel, slot};
        all = run(QStringLiteral("UPDATE Alarm SET Enable = ?, Sound = ?, SoundFile = ?, MaxWnd = ? "
                                 "WHERE DevID = ? AND Channel = ? AND Type = ?"),
                  values)
                  .ok
              && all;
        // A channel whose record came from an incomplete table lacks rows; without them the
        // change would be lost at the next start.
        all = run(QStringLiteral("INSERT INTO Alarm (Enable, Sound, SoundFile, MaxWnd, DevID, Channel, Type) "
                                 "SELECT ?, ?, ?, ?, ?, ?, ? WHERE NOT EXISTS "
                                 "(SELECT 1 FROM Alarm WHERE DevID = ? AND Channel = ? AND Type = ?)"),
                  values + QVariantList{record.DevID, record.Channel, slot})
                  .ok
              && all;
    }
    return all;
}

bool CAlarmManager::readAllAlarms(IAlarmRowSink &cache)
{
    const SqlResult r = run(QStringLiteral("SELECT * FROM Alarm"));
    if (!r.ok)
        return false;
    std::vector<AlarmSettingRow> rows;
    rows.reserve(static_cast<size_t>(r.rows.size()));
    for (const QVariantList &columns : r.rows) {
        if (columns.size() < 8)
            continue;
        AlarmSettingRow row;
        row.devId = static_cast<uint32_t>(columns.at(1).toLongLong());
        row.channel = columns.at(2).toInt();
        const qlonglong slot = columns.at(3).toLongLong();
        row.slot = slot >= 0 && slot < AlarmSettingSlotCount ? static_cast<int32_t>(slot) : -1;
        row.enable = columns.at(4).toLongLong() != 0;
        row.sound = columns.at(5).toLongLong() != 0;
        row.soundFile = columns.at(6).toString().toStdString();
        row.maxWnd = columns.at(7).toLongLong() != 0;
        rows.push_back(std::move(row));
    }
    cache.fileRows(rows);
    return true;
}
