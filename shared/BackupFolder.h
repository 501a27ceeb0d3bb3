#pragma once
// What makes a folder a backup of a user's client data, shared by the backup page and the
// restore program: the files a backup holds ("*.xml", "*.ini", "*.db" and the pictures of
// "maps") and its stamp, the file "backup.info" written once every file was copied. The stamp
// names the program whose data the folder holds; a folder without one is not a backup.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace BackupFolder {

// The files of a user folder or of a backup that a backup or a restore copies, as paths
// relative to folder ("maps/" before the pictures' names), in copy order. Plain files only,
// symbolic links left out.
QStringList dataFiles(const QString &folder);

QString stampPath(const QString &folder);
// Writes the stamp (program name, time); false when it could not be written.
bool writeStamp(const QString &folder, const QString &programName, const QDateTime &made);
void removeStamp(const QString &folder);
// Whether folder holds a backup (a stamp), and of which program (empty when there is none).
bool holdsBackup(const QString &folder);
QString stampedProgram(const QString &folder);

} // namespace BackupFolder
