#pragma once
// Copies the logged-in user's client data into a backup folder: the user folder's "*.xml",
// "*.ini" and "*.db" files, and the pictures of its "maps" folder into the backup's "maps". A
// file of the same name in the backup is replaced; other files there stay. Runs on any thread.
//
// Nothing of the program or of any user is ever written over: a target inside the user folder
// or inside the program folder (where every user's folder lies) is refused before anything is
// touched, on paths with links and ".." resolved. All or nothing: the new backup is written
// whole into a staging folder inside the target, with its key (BackupFolder::keysText) and last
// its stamp listing the files, and only then are its files renamed into their places, the stamp
// last (BackupSwap); a failure at any step (a full disk, a file that cannot be read, an entry in
// the way) leaves the earlier backup as it was, removes what was staged and names the file, and
// a kill at any step leaves what the next backup or the restore program finishes first. Inside
// the target everything goes through descriptors of the folders the backup made or opened
// without following a link, so a name another account swaps meanwhile is never followed; one
// backup into a folder at a time. Databases are copied through SQLite's backup interface, so a
// log writer in the middle of a write never leaves a torn copy. Everything a backup writes is
// its owner's alone (files 0600, folders 0700) where the disk holds modes, and it reads and
// follows only plain files and folders: any other entry of the user folder (a link, a FIFO, a
// socket, a device node, a folder in place of a file) is left out and named in the result, and
// a database that is such an entry fails the backup. See docs/backup-restore.md.

#include <QString>
#include <QStringList>
#include <functional>

#include "BackupFolder.h"
#include "BackupSwap.h"
#include "OwnerOnly.h"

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

        // Why it failed, where the operator is told more than the file.
        enum class Cause {
            None,
            DiskFull,  // a write found no room (or the quota spent)
            Busy,      // another backup into the folder is under way
            BrokenOff, // a backup a kill broke off could not be finished
        };
        Cause cause = Cause::None;
        bool notPrivate = false;     // the disk holds no Unix modes: others may read the backup there
        bool othersMayWrite = false; // the folder lets other accounts write and has no sticky bit
    };

    struct Options
    {
        // Writes the staged copy of the user's file `from` into the new, empty file fd; default:
        // SQLite's backup for a database, copyPlainFileInto for the others. Tests fail it, or
        // change the target meanwhile.
        std::function<bool(const QString &from, int fd)> write;
        // Each rename of putting the staged backup in place and of taking it back; default
        // renameat(2). Tests fail it, or end the process there.
        BackupSwap::Rename rename;
        // Sets the mode of what the backup makes; default fchmod(2). Tests answer as FAT does.
        ChmodCall chmod;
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

    // A consistent copy of an SQLite database, written into the open, empty file fd. False with
    // errno of the failing write when the copy was made and could not be written.
    static bool copyDatabase(const QString &from, int fd);

    // progress(done, total) after each file. The stamp names programName.
    static Result copy(const QString &source, const QString &target, const std::function<void(int, int)> &progress = {},
                       const QString &programName = QString(), const Options &options = Options());

    // The entries for the operator: "view.db (FIFO), maps (link)".
    static QString describe(const QList<BackupFolder::LeftOutEntry> &entries);
    // The names of failed, each with what it is when it is a left-out entry.
    static QString describeFailed(const Result &result);
};
