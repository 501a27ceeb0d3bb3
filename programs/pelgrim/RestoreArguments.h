#pragma once
// The restore program's command line, as the backup page passes it: 1 the backup folder, 2 the
// user's folder to restore into, 3 the program's name (`info/appname` of version.txt), which
// names both the program that must have ended and the one started again afterwards.

#include <QString>
#include <QStringList>

struct RestoreArguments
{
    QString backupFolder;
    QString userFolder;
    QString programName;

    // False, with a sentence for the operator in *error, when an argument is missing or unfit:
    // folders must be absolute (the backup folder existing), the name one plain path component.
    static bool parse(const QStringList &arguments, RestoreArguments *out, QString *error);
};
