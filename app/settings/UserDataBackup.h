#pragma once
// Copies the logged-in user's client data into a backup folder: the user folder's "*.xml",
// "*.ini" and "*.db" files, and the pictures of its "maps" folder into the backup's "maps". A
// file of the same name in the backup is replaced; other files there stay. Runs on any thread.
//
// Nothing of the source is ever lost: a target that is the user folder itself or lies inside
// it is refused before anything is touched, each file is first written under a temporary name
// and only then put in the place of the old one, and databases are copied through SQLite's
// backup interface, so a log writer in the middle of a write never leaves a torn copy.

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
        QStringList failed;   // names of the files that could not be copied
    };

    // The files a backup of source copies (paths relative to source), in copy order.
    static QStringList filesToCopy(const QString &source);

    // Whether target is source itself or a folder inside it (links resolved).
    static bool targetInsideSource(const QString &source, const QString &target);

    // A consistent copy of an SQLite database into a new file (replaced when it exists).
    static bool copyDatabase(const QString &from, const QString &to);

    // progress(done, total) after each file.
    static Result copy(const QString &source, const QString &target,
                       const std::function<void(int, int)> &progress = {});
};
