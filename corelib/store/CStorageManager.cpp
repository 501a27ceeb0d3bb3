#include "CStorageManager.h"

#include <algorithm>

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include "IStoreHost.h"
#include "StoreEvents.h"
#include "StoreSingleton.h"
#include "zabrel_api_init.h"

namespace {
StoreSingleton<CStorageManager> s_store;

constexpr int kOldestFilesPerPass = 10;

const QString kRowColumns = QStringLiteral(
    "Wnd, DevID, Channel, StartTime, EndTime, Type, FileSize, FilePath, Provider");
const QString kPlanColumns = QStringLiteral(
    "Enable, DaysOfWeek, Begin, End, bDaysWeek, bMon, bTue, bWedn, bThur, bFri, bSat, bSun");

QString localText(const QByteArray &text)
{
    return QString::fromUtf8(text);
}

QVariantList planValues(const Zabrel_ThessorInfo &plan)
{
    return {plan.Enable, plan.DaysOfWeek, plan.Begin, plan.End,  plan.bDaysWeek, plan.bMon,
            plan.bTue,   plan.bWedn,      plan.bThur, plan.bFri, plan.bSat,      plan.bSun};
}

bool isUnder(const QString &path, const QString &folder)
{
    const QString cleanFolder = QDir::cleanPath(folder);
    if (cleanFolder.isEmpty())
        return false;
    const QString cleanPath = QDir::cleanPath(path);
    return cleanPath.startsWith(cleanFolder.endsWith(QLatin1Char('/')) ? cleanFolder : cleanFolder + QLatin1Char('/'));
}
} // namespace

CStorageManager *CStorageManager::instance()
{
    return s_store.get(QStringLiteral("storage"), [](const StoreOwner &owner, const QString &connection) {
        return new CStorageManager(owner.userFolder, connection);
    });
}

void CStorageManager::UnInstance()
{
    s_store.destroyAll();
}

void CStorageManager::releaseForUserSwitch()
{
    s_store.retire([](CStorageManager &) {});
}

CStorageManager::CStorageManager(const QString &folder, const QString &connectionName)
    : CSqliteStore(connectionName)
{
    if (folder.isEmpty())
        return; // nobody has logged in: no file to open
    const QStringList tableSql = {
        QStringLiteral("CREATE TABLE ManualRecord (ID INTEGER PRIMARY KEY AUTOINCREMENT, Wnd INTEGER NOT NULL, "
                       "DevID INTEGER NOT NULL, Channel INTEGER NOT NULL, Date INTEGER NOT NULL, "
                       "StartTime INTEGER NOT NULL, EndTime INTEGER NOT NULL, Type INTEGER NOT NULL, "
                       "FileSize INTEGER NOT NULL, FileDriver VARCHAR(256) NOT NULL, "
                       "FilePath VARCHAR(256) NOT NULL, Provider INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE Plan (Wnd INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, Enable INTEGER NOT NULL, "
                       "DaysOfWeek INTEGER NOT NULL, Begin INTEGER NOT NULL, End INTEGER NOT NULL, "
                       "bDaysWeek INTEGER NOT NULL, bMon INTEGER NOT NULL, bTue INTEGER NOT NULL, "
                       "bWedn INTEGER NOT NULL, bThur INTEGER NOT NULL, bFri INTEGER NOT NULL, "
                       "bSat INTEGER NOT NULL, bSun INTEGER NOT NULL)")};
    QString error;
    if (!openDatabase(QStringLiteral("%1/storage.db").arg(folder), &error, tableSql)) {
        writeStoreLog(QStringLiteral("database storage open failed, last error = %1").arg(error));
        return;
    }
    for (const QString &sql : tableSql)
        createTable(sql);
}

// ---------------------------------------------------------------------------------------------
// Record-file index

QString CStorageManager::recordDiskOf(const QString &path)
{
    const QStringList disks = storeHost().settingDisks();
    QString best;
    for (const QString &disk : disks) {
        if (disk.size() > best.size() && isUnder(path, disk))
            best = disk;
    }
    if (!best.isEmpty())
        return best;
    const QString clean = QDir::cleanPath(path);
    const int records = clean.indexOf(QLatin1String("/Records/"));
    return records > 0 ? clean.left(records) : QString();
}

RecordFileRow CStorageManager::rowFrom(const QVariantList &columns)
{
    RecordFileRow row;
    row.window = columns.at(0).toUInt();
    row.deviceId = columns.at(1).toUInt();
    row.channel = columns.at(2).toUInt();
    row.startTime = static_cast<uint32_t>(columns.at(3).toLongLong());
    row.endTime = static_cast<uint32_t>(columns.at(4).toLongLong());
    row.type = static_cast<uint8_t>(columns.at(5).toUInt());
    row.fileSizeKiB = columns.at(6).toUInt();
    row.path = columns.at(7).toString().toUtf8();
    row.provider = columns.at(8).toUInt();
    return row;
}

bool CStorageManager::insertRecordFile(const RecordFileRow &row)
{
    const QString path = localText(row.path);
    // A file outside every record disk (a manual recording into a folder of the user's choice)
    // is indexed with an empty disk text.
    const QString disk = recordDiskOf(path);
    const QString diskText = disk.isNull() ? QStringLiteral("") : disk;
    const QDate day = QDateTime::fromSecsSinceEpoch(row.startTime).date();
    const int date = day.year() * 10000 + day.month() * 100 + day.day();
    const SqlResult r = run(QStringLiteral("INSERT INTO ManualRecord (Wnd, DevID, Channel, Date, StartTime, EndTime, "
                                           "Type, FileSize, FileDriver, FilePath, Provider) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                            {row.window, row.deviceId, row.channel, date, qint64(row.startTime), qint64(row.endTime),
                             row.type, row.fileSizeKiB, diskText, path, row.provider});
    if (!r.ok)
        noteStoreLine(QStringLiteral("CStorageManager::insertRecordFile %1").arg(r.error.text()));
    return r.ok;
}

int CStorageManager::queryRecordFiles(int32_t deviceId, int32_t channel, int64_t begin, int64_t end,
                                      QList<RecordFileRow> &out, int32_t type)
{
    out.clear();
    QString sql = QStringLiteral("SELECT %1 FROM ManualRecord WHERE DevID = ? AND Channel = ? AND StartTime <= ? "
                                 "AND EndTime >= ?")
                      .arg(kRowColumns);
    QVariantList values{deviceId, channel, qint64(end), qint64(begin)};
    if (type != RecordFile_Any) {
        sql += QStringLiteral(" AND Type = ?");
        values.append(type);
    }
    sql += QStringLiteral(" ORDER BY ID");
    const SqlResult r = run(sql, values);
    for (const QVariantList &columns : r.rows) {
        RecordFileRow row = rowFrom(columns);
        if (row.type == RecordFile_Motion || QFileInfo::exists(localText(row.path)))
            out.append(row);
    }
    return int(out.size());
}

bool CStorageManager::findRecordSpan(int32_t deviceId, int32_t channel, int64_t second, int64_t &start, int64_t &end)
{
    const SqlResult r = run(QStringLiteral("SELECT StartTime, EndTime FROM ManualRecord WHERE DevID = ? AND "
                                           "Channel = ? AND StartTime = ? AND EndTime > ? ORDER BY ID LIMIT 1"),
                            {deviceId, channel, qint64(second), qint64(second)});
    if (!r.ok || r.rows.isEmpty())
        return false;
    start = r.rows.first().at(0).toLongLong();
    end = r.rows.first().at(1).toLongLong();
    return true;
}

int CStorageManager::queryOldestFiles(QList<RecordFileRow> &out, const QStringList &disks)
{
    if (disks.isEmpty())
        return int(out.size());
    QStringList marks;
    QVariantList values;
    for (const QString &disk : disks) {
        marks.append(QStringLiteral("?"));
        values.append(disk);
    }
    // The main program frees only its own recordings, the record-plan program only its own.
    const bool planProgram = storeHost().clientType() == ZabrelClientType_Thessor;
    values.append(int(RecordFile_Other));
    values.append(kOldestFilesPerPass);
    const SqlResult r = run(QStringLiteral("SELECT %1 FROM ManualRecord WHERE FileDriver IN (%2) AND Type %3 ? "
                                           "ORDER BY ID LIMIT ?")
                                .arg(kRowColumns, marks.join(QLatin1String(", ")),
                                     planProgram ? QStringLiteral("<>") : QStringLiteral("=")),
                            values);
    for (const QVariantList &columns : r.rows)
        out.append(rowFrom(columns));
    return int(out.size());
}

bool CStorageManager::removeRecordByPath(const QString &path)
{
    return run(QStringLiteral("DELETE FROM ManualRecord WHERE FilePath = ?"), {path}).ok;
}

void CStorageManager::RemoveFile()
{
    const QStringList disks = storeHost().recordDisks();
    QList<RecordFileRow> oldest;
    if (queryOldestFiles(oldest, disks) == 0)
        return;
    for (int i = 0; i < std::min<int>(int(oldest.size()), kOldestFilesPerPass); ++i) {
        const QString path = localText(oldest.at(i).path);
        if (QFileInfo::exists(path)) {
            if (!QFile::remove(path))
                continue; // in use: the row stays and the next pass tries again
            noteStoreLine(QStringLiteral("RemoveFile() Files is Exists. %1").arg(path));
        } else {
            noteStoreLine(QStringLiteral("RemoveFile() Files is not Exists. %1").arg(path));
        }
        removeRecordByPath(path);
    }
}

// ---------------------------------------------------------------------------------------------
// Per-window record plans

bool CStorageManager::insertPlan(const Zabrel_ThessorInfo &plan)
{
    QVariantList values{plan.Wnd};
    values += planValues(plan);
    return run(QStringLiteral("INSERT INTO Plan (Wnd, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                   .arg(kPlanColumns),
               values)
        .ok;
}

bool CStorageManager::updatePlan(const Zabrel_ThessorInfo &plan)
{
    QVariantList values = planValues(plan);
    values.append(plan.Wnd);
    return run(QStringLiteral("UPDATE Plan SET Enable = ?, DaysOfWeek = ?, Begin = ?, End = ?, bDaysWeek = ?, "
                              "bMon = ?, bTue = ?, bWedn = ?, bThur = ?, bFri = ?, bSat = ?, bSun = ? WHERE Wnd = ?"),
               values)
        .ok;
}

bool CStorageManager::readAllPlans()
{
    const SqlResult r = run(QStringLiteral("SELECT Wnd, %1 FROM Plan").arg(kPlanColumns));
    if (!r.ok)
        return false;
    std::vector<Zabrel_ThessorInfo> plans;
    plans.reserve(size_t(r.rows.size()));
    auto flag = [](const QVariant &v) { return uint8_t(v.toLongLong() != 0 ? 1 : 0); };
    for (const QVariantList &c : r.rows) {
        Zabrel_ThessorInfo plan{};
        plan.Wnd = c.at(0).toUInt();
        plan.Enable = flag(c.at(1));
        plan.DaysOfWeek = 1;
        plan.Begin = static_cast<uint32_t>(c.at(3).toLongLong());
        plan.End = static_cast<uint32_t>(c.at(4).toLongLong());
        plan.bDaysWeek = flag(c.at(5));
        uint8_t *days[] = {&plan.bMon, &plan.bTue, &plan.bWedn, &plan.bThur, &plan.bFri, &plan.bSat, &plan.bSun};
        for (int d = 0; d < 7; ++d)
            *days[d] = flag(c.at(6 + d));
        plans.push_back(plan);
    }
    storeHost().fillPlans(plans);
    return true;
}
