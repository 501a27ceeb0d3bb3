#pragma once
// What makes a folder a backup of a user's client data, shared by the backup page and the
// restore program: the files a backup holds ("*.xml", "*.ini", "*.db" and the pictures of
// "maps") and its stamp, the file "backup.info" written once every file was copied. The stamp
// names the program whose data the folder holds; a folder without one is not a backup. Beside
// it, "backup.keys" carries the key the backup's device passwords are enciphered under, so that
// a restore into another installation can put them under that installation's key
// (docs/backup-restore.md). Both are written owner-only.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace BackupFolder {

// The files of a user folder or of a backup that a backup or a restore copies, as paths
// relative to folder ("maps/" before the pictures' names), in copy order. Plain files only,
// symbolic links left out, and the pictures too when "maps" is a link.
QStringList dataFiles(const QString &folder);
// The entries that dataFiles leaves out because they are links ("maps" itself, or names as
// dataFiles gives them), in the same order.
QStringList linkedEntries(const QString &folder);

QString stampPath(const QString &folder);
// Writes the stamp (program name, time); false when it could not be written.
bool writeStamp(const QString &folder, const QString &programName, const QDateTime &made);
void removeStamp(const QString &folder);
// Whether folder holds a backup (a stamp), and of which program (empty when there is none).
bool holdsBackup(const QString &folder);
QString stampedProgram(const QString &folder);

QString keysPath(const QString &folder);
// Writes the device-password key (8 bytes) of the installation that makes the backup.
bool writeKeys(const QString &folder, const QByteArray &deviceKey);
// The key the backup carries; empty when it carries none (an older backup) or none well formed.
QByteArray deviceKeyOf(const QString &folder);

} // namespace BackupFolder
