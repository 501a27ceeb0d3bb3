#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

#include "TextCodec.h"

namespace {
// The running executable's folder, empty when it cannot be read. It does not change while the
// process runs, so the link is read once (the log-in log asks for the folder on every line).
const QString &executableFolder()
{
    static const QString folder = [] {
        const QFileInfo exe(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
        return exe.filePath().isEmpty() ? QString() : QDir::cleanPath(exe.absolutePath());
    }();
    return folder;
}
} // namespace

QString programFolder()
{
    const QString home = qEnvironmentVariable("LUNVIK_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(QDir(home).absolutePath());
    if (!executableFolder().isEmpty())
        return executableFolder();
    return QDir::cleanPath(QDir::currentPath());
}

QString safePathComponent(const QString &name, int maxBytes)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool unsafe = u < 0x20 || u == 0x7F || u == '/' || u == '\\' || (u >= 0x80 && u < 0xA0);
        out.append(unsafe ? QChar('_') : c);
    }
    out = out.trimmed();
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    out = out.trimmed();
    if (maxBytes > 0)
        out = cutUtf8(out, size_t(maxBytes));
    if (out.isEmpty())
        out = QStringLiteral("_");
    return out;
}

namespace {
// Canonical form of a path whose tail may not exist yet: the longest existing ancestor is
// resolved (symbolic links included) and the missing rest is appended, cleaned.
QString resolvedPath(const QString &path)
{
    QString existing = QDir::cleanPath(path);
    QStringList missing;
    for (;;) {
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty()) {
            missing.prepend(canonical);
            return QDir::cleanPath(missing.join(QLatin1Char('/')));
        }
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0 || existing == QLatin1String("/"))
            return QDir::cleanPath(path);
        missing.prepend(existing.mid(slash + 1));
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
}
} // namespace

bool isPathInside(const QString &folder, const QString &path)
{
    if (folder.isEmpty() || path.isEmpty())
        return false;
    const QString base = resolvedPath(QDir(folder).absolutePath());
    const QString target = resolvedPath(QDir(base).absoluteFilePath(path));
    if (target == base)
        return true;
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    return target.startsWith(prefix);
}
