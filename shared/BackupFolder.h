#pragma once
// What makes a folder a backup of a user's client data, shared by the backup page and the
// restore program: the files a backup holds ("*.xml", "*.ini", "*.db" and the pictures of
// "maps") and its stamp, the file "backup.info" written once every file was copied. The stamp
// names the program whose data the folder holds and lists the backup's own files with their
// sizes and checksums (a stamp of an earlier version has no list); a folder without one is not a
// backup. Beside
// it, "backup.keys" carries the key the backup's device passwords are enciphered under, so that
// a restore into another installation can put them under that installation's key
// (docs/backup-restore.md). Both are written owner-only.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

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

// A file of the backup as its stamp lists it.
struct ListedFile
{
    QString name; // as dataFiles gives names
    qint64 size = 0;
    QByteArray sha256; // hexadecimal, lower case
    bool operator==(const ListedFile &other) const
    {
        return name == other.name && size == other.size && sha256 == other.sha256;
    }
};
// The size and checksum of the open file fd, read from its start; false when it cannot be read.
bool measure(int fd, ListedFile *file);

QString stampPath(const QString &folder);
// The stamp's text: program name, time and, when files is set, the list of the backup's files.
QByteArray stampText(const QString &programName, const QDateTime &made,
                     const std::optional<QList<ListedFile>> &files = std::nullopt);
// Writes the stamp (program name, time) without a list; false when it could not be written.
bool writeStamp(const QString &folder, const QString &programName, const QDateTime &made);
// The files a stamp's text lists; nullopt when it lists none (a stamp of an earlier version)
// or its list is damaged (a line that is not "checksum size name", a name that is no data file's).
std::optional<QList<ListedFile>> filesListedIn(const QByteArray &stamp);
// The files the stamp of folder lists, as filesListedIn; a stamp that is a link lists none.
std::optional<QList<ListedFile>> listedFiles(const QString &folder);
// Whether the stamp of folder has a list that cannot be read.
bool listDamaged(const QString &folder);
// Whether name is one a backup holds (a data file or a picture of "maps").
bool isDataName(const QString &name);
// Whether folder holds a backup (a stamp), and of which program (empty when there is none).
bool holdsBackup(const QString &folder);
QString stampedProgram(const QString &folder);

QString keysPath(const QString &folder);
// The text of the device-password key file; empty when the key is no 8 bytes.
QByteArray keysText(const QByteArray &deviceKey);
// Writes the device-password key (8 bytes) of the installation that makes the backup.
bool writeKeys(const QString &folder, const QByteArray &deviceKey);
// The key the backup carries; empty when it carries none (an older backup) or none well formed.
QByteArray deviceKeyOf(const QString &folder);

} // namespace BackupFolder
