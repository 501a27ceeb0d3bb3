#pragma once
// Copies the logged-in user's client data into a backup folder: the user folder's "*.xml",
// "*.ini" and "*.db" files, and the pictures of its "maps" folder into the backup's "maps". A
// file of the same name in the backup is replaced; other files there stay. Runs on any thread.
//
// Nothing of the program or of any user is ever written over: a target inside the user folder
// or inside the program folder (where every user's folder lies) is refused before anything is
// touched, on paths with links and ".." resolved. All or nothing: the new backup is written
// whole into a staging folder inside the target, with its key (BackupFolder::writeKeys) and its
// stamp, and only then are its files renamed into their places, the stamp last; a failure at any
// step (a full disk, a file that cannot be read, an entry in the way) leaves the earlier backup
// as it was, removes what was staged and names the file. Databases are copied through SQLite's
// backup interface, so a log writer in the middle of a write never leaves a torn copy.
// Everything a backup writes is its owner's alone (files 0600, folders 0700), and it reads and
// follows only plain files and folders: any other entry of the user folder (a link, a FIFO, a
// socket, a device node, a folder in place of a file) is left out and named in the result, and
// a database that is such an entry fails the backup. See docs/backup-restore.md.

#include <QString>
#include <QStringList>
#include <functional>

#include "BackupFolder.h"

class UserDataBackup
{
public:
    struct Result
    {
        bool refused = false; // the target is the source or lies inside it: nothing was done
        int copied = 0;       // files of the new backup put in place; 0 when it failed
        // The files the backup failed at (a database that is no plain file, the file that could
        // not be copied or put in place); the target then holds the earlier backup as it was.
        QStringList failed;
        QList<BackupFolder::LeftOutEntry> leftOut; // entries neither read nor written
    };

    struct Options
    {
        // Writes the staged copy `to` of the user's file `from` (a new file); default: SQLite's
        // backup for a database, copyOwnerOnly for the others. Tests fail it.
        std::function<bool(const QString &from, const QString &to)> write;
        // Renames an entry within the target when the staged backup is put in place; default
        // rename(2). Tests fail it.
        std::function<bool(const QString &from, const QString &to)> rename;
    };

    enum class Refusal {
        None,
        UserFolder,    // the user's own folder or a folder inside it
        ProgramFolder, // the program folder, its data or another user's folder, or inside them
    };

    // The files a backup of source copies (paths relative to source), in copy order.
    static QStringList filesToCopy(const QString &source);

    // Whether target is source itself or a folder inside it (links resolved).
    static bool targetInsideSource(const QString &source, const QString &target);

    // Why a backup of userFolder into target would write over data of the program or of a
    // user, on the resolved paths; Refusal::None when it would not.
    static Refusal refusalOf(const QString &userFolder, const QString &programFolder, const QString &target);

    // Whether target already holds a backup or a file that a backup of source would replace.
    static bool replacesEarlierBackup(const QString &source, const QString &target);

    // A consistent copy of an SQLite database into a new file (replaced when it exists).
    static bool copyDatabase(const QString &from, const QString &to);

    // progress(done, total) after each file. The stamp names programName.
    static Result copy(const QString &source, const QString &target, const std::function<void(int, int)> &progress = {},
                       const QString &programName = QString(), const Options &options = Options());

    // The entries for the operator: "view.db (FIFO), maps (link)".
    static QString describe(const QList<BackupFolder::LeftOutEntry> &entries);
    // The names of failed, each with what it is when it is a left-out entry.
    static QString describeFailed(const Result &result);
};
