#pragma once
// Files and folders the library makes for the user (databases, settings, logs, the record
// index) belong to the user alone: files 0600, folders 0700.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <sys/types.h>

class QFile;

// What setting an owner-only mode on an entry came to. A file system that holds no Unix modes
// (FAT, exFAT, most shares) answers EPERM, ENOTSUP or ENOSYS: the entry is then as private as
// that disk allows, which is no failure of the entry itself.
enum class ModeOutcome { Set, Unsupported, Failed };
// The system call that sets a mode; tests answer as a FAT stick does.
using ChmodCall = std::function<int(int fd, mode_t mode)>;
// fchmod(fd, mode) through chmod (default ::fchmod).
ModeOutcome setOwnerOnlyMode(int fd, mode_t mode, const ChmodCall &chmod = {});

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
// Copies the plain file `from` into a new file `to` (mode 0600 where the disk holds modes),
// following a link at neither: false when `from` is a link or no plain file, or `to` exists, and
// on any failure, which leaves no `to`.
bool copyOwnerOnly(const QString &from, const QString &to);
// Appends the bytes of the plain file `from` (a link or any other entry is not opened) to the
// open file `out`; false with errno of the failing call.
bool copyPlainFileInto(const QString &from, int out);
// The whole bytes of the plain file `name` of the folder dirFd (AT_FDCWD: name is a path); a
// link there is not followed and any other entry not read: nullopt.
std::optional<QByteArray> readPlainFileAt(int dirFd, const QByteArray &name);
// Writes bytes whole to fd; false with errno of the failing write.
bool writeWhole(int fd, const char *bytes, size_t size);
// Writes `name` of the folder dirFd whole (0600 where the disk holds modes): a new file beside
// it, synced, renamed into place, the folder synced, so the name holds the whole bytes or what it
// held before. *modeless is set when the disk holds no modes. False with errno of the failing call.
bool writeFileAt(int dirFd, const QByteArray &name, const QByteArray &bytes, const ChmodCall &chmod = {},
                 bool *modeless = nullptr);
// Writes `file` whole with mode 0600 (where the disk holds modes): a private temporary file beside it, then a rename,
// which replaces a link of that name instead of writing through it.
bool writeOwnerOnlyFile(const QString &file, const QByteArray &bytes);
