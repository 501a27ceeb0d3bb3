#pragma once
// Copies a backup of the user's client data into the user's folder, losing nothing: the files
// of the user folder that the backup replaces are first copied into a dated folder beside the
// user folder, <user folder>-replaced-yyyyMMdd_hhmmss (made only when something is replaced);
// files the backup does not hold stay as they are. Only a folder stamped as a backup of this
// program (BackupFolder) is restored. When keeping a file fails nothing is replaced; each
// restored file is written under a temporary name and then renamed over the old one.

#include <QDateTime>
#include <QString>
#include <QStringList>

class BackupRestore
{
public:
    struct Outcome {
        bool ok = false;
        QString error;      // a sentence for the operator when !ok
        QString keptFolder; // where the replaced files are kept (empty when none was replaced)
        QStringList restored;
    };

    static Outcome restore(const QString &backupFolder, const QString &userFolder, const QString &programName,
                           const QDateTime &now);

    // The dated folder for the files replaced at `now`, one that does not exist yet.
    static QString keptFolderFor(const QString &userFolder, const QDateTime &now);
};
