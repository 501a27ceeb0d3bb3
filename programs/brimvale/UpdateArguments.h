#pragma once
// The updater's command line: download address, updates folder, program name, program folder.

#include <QString>
#include <QStringList>
#include <QUrl>

struct UpdateArguments
{
    QUrl url;
    QString updatesFolder; // absolute, existing, without a trailing slash
    QString programName;   // empty: no check for the running program
    QString programFolder; // absolute, existing, without a trailing slash

    // The name under which the download is stored: the last segment of the address's path,
    // reduced to one safe file name ("installer" when nothing usable is left).
    QString fileName() const;

    // Reads the four arguments (the program's own path not included). Returns false with a
    // reason in `error` when one of them is unusable; `args` with fewer than four entries is
    // reported as such (the caller ends with -1).
    static bool parse(const QStringList &args, UpdateArguments *out, QString *error);
};

// One path component that is safe to join below a folder: separators, NUL and control
// characters become '_', leading dots and surrounding blanks are dropped, at most 200 bytes.
// Empty when nothing usable is left.
QString safeFileComponent(const QString &name);
