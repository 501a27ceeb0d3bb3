#pragma once
// Copies the logged-in user's client data into a backup folder: the user folder's "*.xml",
// "*.ini" and "*.db" files, and the pictures of its "maps" folder into the backup's "maps". A
// file of the same name in the backup is replaced; other files there stay. Runs on any thread.

#include <QString>
#include <QStringList>
#include <functional>

class UserDataBackup
{
public:
    struct Result
    {
        int copied = 0;
        QStringList failed;   // names of the files that could not be copied
    };

    // The files a backup of source copies (paths relative to source), in copy order.
    static QStringList filesToCopy(const QString &source);

    // progress(done, total) after each file.
    static Result copy(const QString &source, const QString &target,
                       const std::function<void(int, int)> &progress = {});
};
