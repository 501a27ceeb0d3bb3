#pragma once
// The restore program's command line, as the backup page passes it: 1 the backup folder, 2 the
// user's folder to restore into, 3 the program's name (`info/appname` of version.txt), which
// names both the program that must have ended and the one started again afterwards.

#include <QByteArray>
#include <QList>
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

    // The arguments as the system passed them, decoded (file names are UTF-8): false, with a
    // sentence for the operator in *error, when one is no valid UTF-8, since a path of that
    // name could not be given back to the system as it is.
    static bool decode(const QList<QByteArray> &raw, QStringList *arguments, QString *error);
};
