#pragma once
// Files and folders the library makes for the user (databases, settings, logs, the record
// index) belong to the user alone: files 0600, folders 0700.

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
