#pragma once
// Makes an entry of a given kind at a path where a data file is expected: a FIFO, a socket, a
// device node (a character device like /dev/null's, root only), a folder or a link.

#include <QDir>
#include <QFile>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "BackupFolder.h"

namespace SpecialEntries {

// False when the system would not make it (a device node without the right).
inline bool make(const QString &path, BackupFolder::EntryKind kind)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case BackupFolder::EntryKind::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case BackupFolder::EntryKind::DeviceNode:
        return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    case BackupFolder::EntryKind::Folder:
        return QDir().mkpath(path);
    case BackupFolder::EntryKind::Link:
        return QFile::link(QStringLiteral("/etc/hostname"), path);
    case BackupFolder::EntryKind::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
        return bound;
    }
    case BackupFolder::EntryKind::File:
    case BackupFolder::EntryKind::Missing:
        break;
    }
    return false;
}

} // namespace SpecialEntries
