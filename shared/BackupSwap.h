#pragma once
// Puts a staged backup in place inside a backup folder, and finds and finishes one that was
// broken off. Everything works on descriptors of folders opened without following a link, so
// a name another account swaps for a link meanwhile is never followed.
//
// A staging folder ".backup-staging-XXXXXX" holds the new backup's files, "backup.keys", a
// "maps" folder with the pictures, and last its stamp "backup.info" listing the files: a staging
// folder with its stamp holds a whole backup. Putting it in place (forward) first moves the
// folder's stamp aside into the staging folder's ".replaced", then for every file still in the
// staging folder moves the folder's entry of that name aside and renames the new one in, the
// stamp last. Taken again after a kill it does what is left, so the next backup and the restore
// program finish a swap a kill broke off before doing anything else (recover). A staging folder
// without its stamp never held a whole backup or was put in place already: it is a leftover and
// is removed, links in it removed and not followed. See docs/backup-restore.md.

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

#include "UniqueFd.h"

class BackupSwap
{
public:
    // Renames `from` of the folder fromDir to `to` of toDir; default renameat(2). Tests fail it
    // or end the process at a step.
    using Rename = std::function<bool(int fromDir, const QByteArray &from, int toDir, const QByteArray &to)>;

    static const QByteArray kStagingPrefix; // ".backup-staging-"
    static const QByteArray kAside;         // ".replaced"
    static const QByteArray kStamp;         // "backup.info"
    static const QByteArray kKeys;          // "backup.keys"
    static const QByteArray kMaps;          // "maps"

    // The swap of the staging folder stagingFd (its name in target stagingName) into targetFd.
    BackupSwap(int targetFd, int stagingFd, Rename rename = {});

    // Brings the staged backup in, as far as it is not in yet. tightenMaps makes the folder's
    // "maps" 0700 (a "maps" the swap makes is so anyway). False, with failedAt(), when a step
    // fails; undo() then takes the steps of this call back.
    bool forward(bool tightenMaps = false);
    // Takes back every step forward took, last first; false when one could not be taken back
    // (the staging folder then still holds its stamp, and the next recover finishes the swap).
    bool undo();
    // The name forward failed at: "config.ini", "maps/floor.png", "maps", "backup.info".
    QString failedAt() const { return m_failedAt; }
    // Whether the swap made the folder's "maps".
    bool madeMaps() const { return m_madeMaps; }

    // Takes an exclusive lock on the backup folder for one backup or restore at a time; the lock
    // ends with the descriptor. False only when another holds it (a disk that knows no locks is
    // taken as free).
    static bool lock(int targetFd);
    // Finishes every staging folder of targetFd that holds its stamp and removes every other
    // one (each of this account's, or a file or link of that name). False, with *failedAt, when
    // a stamped one could not be finished: its steps are taken back and it stays for a later try.
    static bool recover(int targetFd, const Rename &rename = {}, QString *failedAt = nullptr);
    // Removes the entry `name` of dirFd and, when it is a folder, everything in it, following
    // no link; a stamp in a folder goes first, so a half-removed staging folder is never taken
    // for a whole one. False when something stays.
    static bool removeTree(int dirFd, const QByteArray &name);
    // Empties the folder fd as removeTree does, its stamp first.
    static bool removeContents(int folderFd);
    // Whether name is that of a staging folder.
    static bool isStagingName(const QByteArray &name);
    // The names of dirFd's entries (not "." and ".."), sorted.
    static QList<QByteArray> entryNames(int dirFd);

private:
    struct Step
    {
        int fromDir;
        QByteArray from;
        int toDir;
        QByteArray to;
    };
    bool step(int fromDir, const QByteArray &from, int toDir, const QByteArray &to);
    bool openMaps(bool tightenMaps);
    int asideFor(bool picture);

    int m_target;
    int m_staging;
    Rename m_rename;
    UniqueFd m_stagingMaps;
    UniqueFd m_targetMaps;
    UniqueFd m_aside;
    UniqueFd m_asideMaps;
    QList<Step> m_steps;
    QString m_failedAt;
    bool m_madeMaps = false;
};
