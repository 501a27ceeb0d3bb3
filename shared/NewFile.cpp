#include "NewFile.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include <QFile>

namespace {
constexpr int kMostNumbers = 10000;

// The name with "_<number>" before its last extension ("a.h264" -> "a_2.h264").
QString numbered(const QString &name, int number)
{
    if (number < 2)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype at = dot > 0 ? dot : name.size();
    return name.left(at) + QStringLiteral("_%1").arg(number) + name.mid(at);
}
} // namespace

QString createNewFile(const QString &folder, const QString &name)
{
    for (int number = 1; number <= kMostNumbers; ++number) {
        const QString path = folder + QLatin1Char('/') + numbered(name, number);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              0644);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            return QString();
    }
    return QString();
}
