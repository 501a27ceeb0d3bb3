#include "CProjectStore.h"

#include <algorithm>
#include <cstring>

#include <QMutexLocker>
#include <QStringList>

#include "StoreEvents.h"

CProjectStore::CProjectStore(const QString &connectionName, const QString &keyColumn, const QString &windowKeyColumn)
    : CSqliteStore(connectionName)
    , m_keyColumn(keyColumn)
    , m_windowKeyColumn(windowKeyColumn)
{
}

CProjectStore::~CProjectStore()
{
    QMutexLocker lock(&m_lock);
    m_records.clear();
}

void CProjectStore::openIn(const QString &folder, const QString &fileName, const QString &projectsTableSql)
{
    if (folder.isEmpty())
        return; // nobody has logged in: no file to open
    QString error;
    if (!openDatabase(QStringLiteral("%1/%2").arg(folder, fileName), &error, tableSql(projectsTableSql))) {
        writeStoreLog(QStringLiteral("database %1 open failed, last error = %2").arg(connectionName(), error));
        return;
    }
    // Both fail on an existing file, which keeps its rows.
    for (const QString &sql : tableSql(projectsTableSql))
        createTable(sql);
}

QStringList CProjectStore::tableSql(const QString &projectsTableSql) const
{
    return {projectsTableSql, QStringLiteral("CREATE TABLE ProjectVideo (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                                             "%1 INTEGER NOT NULL, WndNo INTEGER NOT NULL, DeviceID INTEGER NOT NULL, "
                                             "Channel INTEGER NOT NULL, Stream INTEGER NOT NULL, isValid INTEGER)")
                                  .arg(m_windowKeyColumn)};
}

// ---------------------------------------------------------------------------------------------
// Reading

bool CProjectStore::readAll()
{
    QMutexLocker write(&m_writeLock);
    const SqlResult projects = run(
        QStringLiteral("SELECT %1, %2 FROM Projects ORDER BY ID").arg(m_keyColumn, projectColumns()));
    if (!projects.ok)
        return false;
    std::map<uint32_t, Zabrel_ProjectInfo> loaded;
    for (const QVariantList &row : projects.rows) {
        Zabrel_ProjectInfo record = readProjectRow(row);
        const uint32_t key = keyOf(record);
        if (loaded.count(key))
            continue; // a second row of a key is skipped with its windows
        readWindowRows(key, record);
        loaded.emplace(key, record);
    }
    QMutexLocker lock(&m_lock);
    m_records.swap(loaded);
    return true;
}

void CProjectStore::readWindowRows(uint32_t key, Zabrel_ProjectInfo &record) const
{
    const SqlResult rows = run(QStringLiteral("SELECT WndNo, DeviceID, Channel, Stream, isValid FROM ProjectVideo "
                                              "WHERE %1 = ? ORDER BY ID")
                                   .arg(m_windowKeyColumn),
                               {key});
    auto *windows = const_cast<ProjectWindow *>(windowsOf(record));
    for (const QVariantList &row : rows.rows) {
        bool numeric = false;
        const int wnd = row.at(0).toInt(&numeric);
        if (!numeric || wnd < 0 || wnd >= WindowCount)
            continue;
        ProjectWindow &entry = windows[wnd]; // a later row of a window replaces an earlier one
        std::memset(&entry, 0, sizeof entry);
        entry.DeviceID = row.at(1).toUInt();
        entry.Channel = row.at(2).toUInt();
        entry.Stream = row.at(3).toUInt();
        entry.Valid = (!row.at(4).isNull() && row.at(4).toLongLong() != 0) ? 1 : 0;
    }
}

std::optional<Zabrel_ProjectInfo> CProjectStore::get(uint32_t key) const
{
    QMutexLocker lock(&m_lock);
    auto it = m_records.find(key);
    if (it == m_records.end())
        return std::nullopt;
    return it->second;
}

int CProjectStore::count() const
{
    QMutexLocker lock(&m_lock);
    return static_cast<int>(m_records.size());
}

std::optional<Zabrel_ProjectInfo> CProjectStore::first()
{
    QMutexLocker lock(&m_lock);
    m_cursor.reset();
    if (m_records.empty())
        return std::nullopt;
    m_cursor = m_records.begin()->first;
    return m_records.begin()->second;
}

std::optional<Zabrel_ProjectInfo> CProjectStore::next()
{
    QMutexLocker lock(&m_lock);
    if (!m_cursor)
        return std::nullopt;
    auto it = m_records.upper_bound(*m_cursor);
    if (it == m_records.end())
        return std::nullopt;
    m_cursor = it->first;
    return it->second;
}

// ---------------------------------------------------------------------------------------------
// Changes

std::optional<uint32_t> CProjectStore::nextKey() const
{
    uint32_t highest = 0;
    {
        QMutexLocker lock(&m_lock);
        if (!m_records.empty())
            highest = m_records.rbegin()->first;
    }
    // Rows that memory does not hold yet (a change before the first load) keep their keys too.
    for (const QString &sql : {QStringLiteral("SELECT MAX(%1) FROM Projects").arg(m_keyColumn),
                               QStringLiteral("SELECT MAX(%1) FROM ProjectVideo").arg(m_windowKeyColumn)}) {
        const SqlResult r = run(sql);
        if (!r.ok)
            return std::nullopt;
        if (!r.rows.isEmpty() && !r.rows.first().at(0).isNull())
            highest = std::max(highest, r.rows.first().at(0).toUInt());
    }
    return highest + 1;
}

bool CProjectStore::writeWindowRows(uint32_t key, const Zabrel_ProjectInfo &record, bool update)
{
    const QString sql = update ? QStringLiteral("UPDATE ProjectVideo SET DeviceID = ?, Channel = ?, Stream = ?, "
                                                "isValid = ? WHERE %1 = ? AND WndNo = ?")
                                     .arg(m_windowKeyColumn)
                               : QStringLiteral("INSERT INTO ProjectVideo (DeviceID, Channel, Stream, isValid, %1, "
                                                "WndNo) VALUES (?, ?, ?, ?, ?, ?)")
                                     .arg(m_windowKeyColumn);
    const ProjectWindow *windows = windowsOf(record);
    for (int wnd = 0; wnd < WindowCount; ++wnd) {
        const ProjectWindow &entry = windows[wnd];
        if (!run(sql, {entry.DeviceID, entry.Channel, entry.Stream, entry.Valid, key, wnd}).ok)
            return false;
    }
    return true;
}

bool CProjectStore::insertRecord(Zabrel_ProjectInfo &record)
{
    QMutexLocker write(&m_writeLock);
    const std::optional<uint32_t> key = nextKey();
    if (!key)
        return false;
    setKey(record, *key);
    const QStringList columns = projectColumns().split(QStringLiteral(", "));
    const QString insertProject = QStringLiteral("INSERT INTO Projects (%1, %2, isValid) VALUES (?%3, 1)")
                                      .arg(m_keyColumn, projectColumns(),
                                           QStringLiteral(", ?").repeated(columns.size()));
    const bool stored = runInTransaction([&] {
        return writeWindowRows(*key, record, false)
               && run(insertProject, QVariantList{*key} + projectValues(record)).ok;
    });
    if (!stored)
        return false;
    QMutexLocker lock(&m_lock);
    m_records[*key] = record;
    return true;
}

bool CProjectStore::updateRecord(uint32_t key, const Zabrel_ProjectInfo &record)
{
    QMutexLocker write(&m_writeLock);
    if (!get(key))
        return false; // rows the store did not load are not changed
    QStringList assignments = projectColumns().split(QStringLiteral(", "));
    for (QString &column : assignments)
        column += QStringLiteral(" = ?");
    const QString updateProject = QStringLiteral("UPDATE Projects SET %1, isValid = 1 WHERE %2 = ?")
                                      .arg(assignments.join(QStringLiteral(", ")), m_keyColumn);
    const bool stored = runInTransaction([&] {
        return writeWindowRows(key, record, true) && run(updateProject, projectValues(record) + QVariantList{key}).ok;
    });
    if (!stored)
        return false;
    QMutexLocker lock(&m_lock);
    auto it = m_records.find(key);
    if (it == m_records.end())
        return false;
    it->second = record;
    setKey(it->second, key);
    return true;
}

bool CProjectStore::deleteRecord(uint32_t key, std::optional<Zabrel_ProjectInfo> *removed)
{
    QMutexLocker write(&m_writeLock);
    const bool deleted = runInTransaction([&] {
        return run(QStringLiteral("DELETE FROM Projects WHERE %1 = ?").arg(m_keyColumn), {key}).ok
               && run(QStringLiteral("DELETE FROM ProjectVideo WHERE %1 = ?").arg(m_windowKeyColumn), {key}).ok;
    });
    if (!deleted)
        return false;
    QMutexLocker lock(&m_lock);
    auto it = m_records.find(key);
    if (it != m_records.end()) {
        if (removed)
            *removed = it->second;
        m_records.erase(it);
    }
    return true;
}
