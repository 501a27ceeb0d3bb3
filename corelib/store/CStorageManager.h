#pragma once
// storage.db in the user folder: the index of the record files that local recording has
// closed (table ManualRecord) and the per-window record plans (table Plan). The index has no
// state in memory; every operation is a statement. The store's statement lock is the
// innermost lock: the record-settings cache lock and a window plan's lock may be held while
// it is taken, and no other lock is taken under it.

#include <cstdint>
#include <vector>

#include <QList>
#include <QString>
#include <QStringList>

#include "CSqliteStore.h"
#include "RecordFileRow.h"
#include "zabrel_records.h"

class CStorageManager : public CSqliteStore
{
    Q_OBJECT
public:
    // The store of the logged-in user's folder.
    static CStorageManager *instance();
    // Deletes the store and the retired ones (library shut-down).
    static void UnInstance();
    // Another user logs in: the store is retired (threads holding it keep a live object), the
    // next instance() opens the new user's file.
    static void releaseForUserSwitch();

    // A store on `folder` + "/storage.db"; with an empty folder no file is opened.
    explicit CStorageManager(const QString &folder, const QString &connectionName = QStringLiteral("storage"));

    // ---- record-file index ----
    // Indexes a closed file; true when the row was written.
    bool insertRecordFile(const RecordFileRow &row);
    // The files of a channel that overlap [begin, end] (type 0 any), in insertion order; files
    // gone from disk are left out unless they are motion recordings. The number in `out`.
    int queryRecordFiles(int32_t deviceId, int32_t channel, int64_t begin, int64_t end, QList<RecordFileRow> &out,
                         int32_t type);
    // The file of a channel that starts at `second` and ends after it.
    bool findRecordSpan(int32_t deviceId, int32_t channel, int64_t second, int64_t &start, int64_t &end);
    // Appends the ten oldest files of this program on the record disks `disks`.
    int queryOldestFiles(QList<RecordFileRow> &out, const QStringList &disks);
    // Deletes the rows of a path; true when the statement ran.
    bool removeRecordByPath(const QString &path);
    // The overwrite pass: removes up to ten of this program's oldest files on its record
    // disks, and their rows.
    void RemoveFile();

    // The record disk (of either program) that holds `path`: its folder, or the part before
    // the path's "/Records/" folder when no configured disk holds it; empty when neither.
    static QString recordDiskOf(const QString &path);

    // ---- per-window record plans ----
    bool insertPlan(const Zabrel_ThessorInfo &plan);
    bool updatePlan(const Zabrel_ThessorInfo &plan);
    // Fills the record-settings cache's window plans; false when the select failed.
    bool readAllPlans();

private:
    static RecordFileRow rowFrom(const QVariantList &columns);
};
