#pragma once
// Copies a backup of the user's client data into the user's folder, losing nothing: the files
// of the user folder that the backup replaces are first copied into a dated folder beside the
// user folder, <user folder>-replaced-yyyyMMdd_hhmmss (made only when something is replaced);
// files the backup does not hold stay as they are. Only a folder stamped as a backup of this
// program (BackupFolder) is restored, and of it the files its stamp lists, each checked against
// its size and checksum (a stamp of an earlier version lists none: its folder's data files are
// restored); a backup a kill broke off is first finished (BackupSwap). All or nothing: every restored file is first
// written beside its place, and only when all are written are they renamed over the old ones; a rename that fails puts
// back the files replaced before it. Device passwords are put under the receiving installation's key
// (DevicePasswordRekey). Everything written is owner-only, and only plain files and folders are read or followed: a
// user's folder that is a link is refused, other entries of the backup are left out and named, and a backup whose
// database is no plain file is not restored. See docs/backup-restore.md.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "BackupFolder.h"

class BackupRestore
{
public:
    struct Outcome
    {
        bool ok = false;
        QString error;      // a sentence for the operator when !ok
        QString keptFolder; // where the replaced files are kept (empty when none was replaced)
        QStringList restored;
        // Entries that are no plain files (links, FIFOs, sockets, device nodes, folders in place
        // of files): of the backup, neither read nor copied; of the user's folder, replaced and
        // not kept. A database of the backup among them fails the restore.
        QList<BackupFolder::LeftOutEntry> leftOut;
        QStringList replacedLinks;       // files of the user's folder that were links: replaced, not kept
        QStringList unreadablePasswords; // devices whose password could not be deciphered (emptied)
    };

    struct Options
    {
        // The receiving installation's device-password key; empty: passwords stay as they are.
        QByteArray deviceKey;
        // Writes a new file `to` with the bytes of `from`; default copyOwnerOnly. Tests fail it.
        std::function<bool(const QString &from, const QString &to)> write;
    };

    static Outcome restore(const QString &backupFolder, const QString &userFolder, const QString &programName,
                           const QDateTime &now, const Options &options = Options());

    // The entries for the operator: "view.db (FIFO), maps (link)".
    static QString describe(const QList<BackupFolder::LeftOutEntry> &entries);

    // The dated folder for the files replaced at `now`, one that does not exist yet.
    static QString keptFolderFor(const QString &userFolder, const QDateTime &now);
};
