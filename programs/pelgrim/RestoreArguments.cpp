#include "RestoreArguments.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ProgramFolder.h"

bool RestoreArguments::parse(const QStringList &arguments, RestoreArguments *out, QString *error)
{
    if (arguments.size() != 3) {
        *error = QCoreApplication::translate(
            "RestoreArguments", "The restore program needs the backup folder, the user's folder and the program name.");
        return false;
    }
    const QString backup = arguments.at(0);
    const QString user = arguments.at(1);
    const QString name = arguments.at(2);
    if (!QDir::isAbsolutePath(backup) || !QFileInfo(backup).isDir()) {
        *error = QCoreApplication::translate("RestoreArguments", "The backup folder %1 does not exist.").arg(backup);
        return false;
    }
    if (!QDir::isAbsolutePath(user)) {
        *error = QCoreApplication::translate("RestoreArguments", "The user's folder %1 is not an absolute path.")
                     .arg(user);
        return false;
    }
    if (name.isEmpty() || safePathComponent(name) != name) {
        *error = QCoreApplication::translate("RestoreArguments", "The program name %1 is not a plain name.").arg(name);
        return false;
    }
    out->backupFolder = QDir::cleanPath(backup);
    out->userFolder = QDir::cleanPath(user);
    out->programName = name;
    return true;
}

bool RestoreArguments::decode(const QList<QByteArray> &raw, QStringList *arguments, QString *error)
{
    const QStringList roles = {
        QCoreApplication::translate("RestoreArguments", "The backup folder"),
        QCoreApplication::translate("RestoreArguments", "The user's folder"),
        QCoreApplication::translate("RestoreArguments", "The program"),
    };
    arguments->clear();
    for (int i = 0; i < raw.size(); ++i) {
        const QString text = QFile::decodeName(raw.at(i));
        if (QFile::encodeName(text) != raw.at(i)) {
            *error = QCoreApplication::translate("RestoreArguments",
                                                 "%1 has a name that is not valid UTF-8 and cannot be opened: %2. "
                                                 "Give it a name of UTF-8 characters and try again.")
                         .arg(i < roles.size() ? roles.at(i) : QString::number(i + 1), text);
            return false;
        }
        arguments->append(text);
    }
    return true;
}
