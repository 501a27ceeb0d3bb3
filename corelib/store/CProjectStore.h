#pragma once
// The common part of the view and tour stores. Both keep window layouts in the same two tables:
// one row per layout in Projects and 64 rows per layout (one per window, WndNo 0-63) in
// ProjectVideo. Each layout lives in memory as a copy of its 1,100-byte Zabrel_ProjectInfo, keyed
// by the store's own key column; every record handed out is a copy taken under the map's lock.
//
// A layout and its window rows are written, changed and removed in one transaction, so a failed
// statement leaves no partial layout in the file.

#include <cstdint>
#include <map>
#include <optional>

#include <QMutex>
#include <QString>
#include <mutex>

#include "CSqliteStore.h"
#include "zabrel_records.h"

class CProjectStore : public CSqliteStore
{
    Q_OBJECT
public:
    static constexpr int WindowCount = 64;

    ~CProjectStore() override;

    // Replaces the in-memory table by the file's layouts; false (memory kept) when the layout
    // query fails. A layout whose window query fails keeps empty windows.
    bool readAll();

    std::optional<Zabrel_ProjectInfo> get(uint32_t key) const;
    int count() const;

    // Walk in ascending key; layouts added or removed meanwhile neither break nor repeat it.
    std::optional<Zabrel_ProjectInfo> first();
    std::optional<Zabrel_ProjectInfo> next();

protected:
    // keyColumn names the key in Projects, windowKeyColumn the owner's key in ProjectVideo.
    CProjectStore(const QString &connectionName, const QString &keyColumn, const QString &windowKeyColumn);

    // Opens folder + "/" + fileName and creates the tables; nothing without a folder (nobody has
    // logged in yet). `projectsTableSql` is the CREATE statement of Projects.
    void openIn(const QString &folder, const QString &fileName, const QString &projectsTableSql);

    // The record fields that differ between the two layouts of Zabrel_ProjectInfo.
    virtual uint32_t keyOf(const Zabrel_ProjectInfo &record) const = 0;
    virtual void setKey(Zabrel_ProjectInfo &record, uint32_t key) const = 0;
    virtual const ProjectWindow *windowsOf(const Zabrel_ProjectInfo &record) const = 0;
    // The columns of Projects behind the key, in the order that readProjectRow() reads them.
    virtual QString projectColumns() const = 0;
    virtual QVariantList projectValues(const Zabrel_ProjectInfo &record) const = 0;
    // A zero-filled record from a Projects row (key first, then projectColumns()).
    virtual Zabrel_ProjectInfo readProjectRow(const QVariantList &row) const = 0;

    // Gives the record a new key (the highest key in memory or in the file, plus 1; 1 for an
    // empty store), written into `record` also when storing then fails; stores the layout and
    // keeps a copy. False on any failed statement, with nothing written and memory unchanged.
    bool insertRecord(Zabrel_ProjectInfo &record);
    // Changes the layout of `key` (everything but the key) in the file and in memory. False
    // when the key is not in memory or a statement failed (then nothing is changed).
    bool updateRecord(uint32_t key, const Zabrel_ProjectInfo &record);
    // Removes the layout with its window rows; false when a statement failed (nothing removed).
    // `removed` receives the record that memory held, if any.
    bool deleteRecord(uint32_t key, std::optional<Zabrel_ProjectInfo> *removed = nullptr);

    // Finds, under the map's lock, the first layout in key order for which `match` is true.
    template <typename Match> std::optional<Zabrel_ProjectInfo> findFirst(Match match) const
    {
        QMutexLocker lock(&m_lock);
        for (const auto &entry : m_records) {
            if (match(entry.second))
                return entry.second;
        }
        return std::nullopt;
    }

private:
    // The CREATE TABLE statements of both tables.
    QStringList tableSql(const QString &projectsTableSql) const;
    std::optional<uint32_t> nextKey() const;
    bool writeWindowRows(uint32_t key, const Zabrel_ProjectInfo &record, bool update);
    void readWindowRows(uint32_t key, Zabrel_ProjectInfo &record) const;

    QString m_keyColumn;
    QString m_windowKeyColumn;

    // Serialises the changes and the load, so that a new key is chosen and kept atomically.
    // Taken before the statement lock and the map's lock.
    QMutex m_writeLock;
    mutable std::recursive_mutex m_lock;
    std::map<uint32_t, Zabrel_ProjectInfo> m_records;
    std::optional<uint32_t> m_cursor;
};
