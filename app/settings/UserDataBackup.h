#pragma once
// Copies the logged-in user's client data into a backup folder: the user folder's "*.xml",
// "*.ini" and "*.db" files, and the pictures of its "maps" folder into the backup's "maps". A
// file of the same name in the backup is replaced; other files there stay. Runs on any thread.
//
// Nothing of the program or of any user is ever written over: a target inside the user folder
// or inside the program folder (where every user's folder lies) is refused before anything is
// touched, on paths with links and ".." resolved; each file is first written under a temporary
// name and only then put in the place of the old one, and databases are copied through SQLite's
// backup interface, so a log writer in the middle of a write never leaves a torn copy. A backup
// that copied every file gets the stamp of BackupFolder, which the restore program asks for,
// and the key of the device passwords (BackupFolder::writeKeys). Everything a backup writes is
// its owner's alone (files 0600, folders 0700), and it follows no link: an entry of the user
// folder or of the target that is a link is left out and named in the result.

#include <QString>
#include <QStringList>
#include <functional>

class UserDataBackup
{
public:
    struct Result
    {
        bool refused = false; // the target is the source or lies inside it: nothing was done
        int copied = 0;
        QStringList failed;  // names of the files that could not be copied
        QStringList leftOut; // entries left out because they are links ("maps", file names)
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
                       const QString &programName = QString());
};
