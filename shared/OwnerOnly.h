#pragma once
// Files and folders the library makes for the user (databases, settings, logs, the record
// index) belong to the user alone: files 0600, folders 0700.

#include <QByteArray>
#include <QString>

class QFile;

// Makes every missing level of `folder`; each level it makes is 0700. True when it exists.
bool makeOwnerOnlyFolder(const QString &folder);
// Creates `file` empty with mode 0600 when it is missing and makes an existing one 0600, so a
// program that opens it afterwards (SQLite, say) never writes into a readable file. True when
// the file exists with that mode.
bool makeOwnerOnlyFile(const QString &file);
// Opens `file` for appending, created with mode 0600 when missing.
bool openOwnerOnlyForAppend(QFile &file);

// Whether the entry at `path` is a symbolic link (not followed).
bool isLinkEntry(const QString &path);
// Whether anything, a dangling link too, stands at `path`.
bool entryExists(const QString &path);
// Copies the plain file `from` into a new file `to` (mode 0600), following a link at neither:
// false when `from` is a link or no plain file, or `to` exists, and on any failure, which leaves no `to`.
bool copyOwnerOnly(const QString &from, const QString &to);
// Writes `file` whole with mode 0600: a private temporary file beside it, then a rename, which
// replaces a link of that name instead of writing through it.
bool writeOwnerOnlyFile(const QString &file, const QByteArray &bytes);
