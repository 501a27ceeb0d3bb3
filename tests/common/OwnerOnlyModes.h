#pragma once
// Checks that files and folders are their owner's alone: the entries below a folder whose mode
// is looser or other than 0600 (files) and 0700 (folders), and a scope that sets the umask a
// test runs under and puts the old one back however the test ends.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <sys/stat.h>

namespace OwnerOnlyModes {

// Every entry below folder (itself left out) whose permission bits are not 0700 for a folder
// and 0600 for anything else, as "name 0644". Links are looked at, not followed.
inline QStringList notOwnerOnly(const QString &folder)
{
    QStringList loose;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        const unsigned wanted = S_ISDIR(st.st_mode) ? 0700 : 0600;
        if ((st.st_mode & 07777) != wanted)
            loose.append(QDir(folder).relativeFilePath(path) + QLatin1Char(' ')
                         + QString::number(st.st_mode & 07777, 8).rightJustified(4, QLatin1Char('0')));
    }
    return loose;
}

class UmaskScope
{
public:
    explicit UmaskScope(mode_t mask)
        : m_old(::umask(mask))
    {
    }
    ~UmaskScope() { ::umask(m_old); }
    UmaskScope(const UmaskScope &) = delete;
    UmaskScope &operator=(const UmaskScope &) = delete;

private:
    mode_t m_old;
};

} // namespace OwnerOnlyModes
