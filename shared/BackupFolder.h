#pragma once
// What makes a folder a backup of a user's client data, shared by the backup page and the
// restore program: the files a backup holds ("*.xml", "*.ini", "*.db" and the pictures of
// "maps") and its stamp, the file "backup.info" written once every file was copied. The stamp
// names the program whose data the folder holds; a folder without one is not a backup. Beside
// it, "backup.keys" carries the key the backup's device passwords are enciphered under, so that
// a restore into another installation can put them under that installation's key
// (docs/backup-restore.md). Both are written owner-only.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace BackupFolder {

// What stands at a path, the path itself not followed.
enum class EntryKind { Missing, File, Folder, Link, Fifo, Socket, DeviceNode };
EntryKind entryKind(const QString &path);

// An entry of the names a backup holds that is no plain file, and so is neither read nor copied.
struct LeftOutEntry
{
    QString name; // as dataFiles gives names: "devices.db", "maps", "maps/floor.png"
    EntryKind kind;
    bool operator==(const LeftOutEntry &other) const { return name == other.name && kind == other.kind; }
};

// The files of a user folder or of a backup that a backup or a restore copies, as paths
// relative to folder ("maps/" before the pictures' names), in copy order. Plain files only:
// links, FIFOs, sockets, device nodes and folders are left out, and the pictures too when
// "maps" is no folder.
QStringList dataFiles(const QString &folder);
// Every entry of those names that dataFiles leaves out ("maps" itself when it is no folder), in
// the same order, with what it is.
QList<LeftOutEntry> leftOutEntries(const QString &folder);
// The names of entries.
QStringList namesOf(const QList<LeftOutEntry> &entries);
// Whether a name of dataFiles is one of the user's databases ("*.db"): a backup or a restore
// without one of them is no whole one.
bool isStore(const QString &name);

QString stampPath(const QString &folder);
// Writes the stamp (program name, time); false when it could not be written.
bool writeStamp(const QString &folder, const QString &programName, const QDateTime &made);
// Whether folder holds a backup (a stamp), and of which program (empty when there is none).
bool holdsBackup(const QString &folder);
QString stampedProgram(const QString &folder);

QString keysPath(const QString &folder);
// Writes the device-password key (8 bytes) of the installation that makes the backup.
bool writeKeys(const QString &folder, const QByteArray &deviceKey);
// The key the backup carries; empty when it carries none (an older backup) or none well formed.
QByteArray deviceKeyOf(const QString &folder);

} // namespace BackupFolder
