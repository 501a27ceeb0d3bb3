#include "UpdateArguments.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool checkFolder(const QString &arg, const char *what, QString *folder, QString *error)
{
    const QFileInfo info(arg);
    if (arg.isEmpty() || !info.isAbsolute()) {
        *error = QStringLiteral("The %1 \"%2\" is not an absolute path.").arg(QLatin1String(what), arg);
        return false;
    }
    if (!info.isDir()) {
        *error = QStringLiteral("The %1 \"%2\" does not exist.").arg(QLatin1String(what), arg);
        return false;
    }
    *folder = QDir::cleanPath(info.absoluteFilePath());
    return true;
}

} // namespace

QString safeFileComponent(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name)
        out.append((c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f) ? QChar(u'_') : c);
    out = out.trimmed();
    while (out.startsWith(u'.'))
        out.remove(0, 1);
    while (out.toUtf8().size() > 200)
        out.chop(out.size() >= 2 && out.at(out.size() - 1).isLowSurrogate() ? 2 : 1);
    return out.trimmed();
}

QString UpdateArguments::fileName() const
{
    const QString name = safeFileComponent(url.fileName(QUrl::FullyDecoded));
    return name.isEmpty() ? QStringLiteral("installer") : name;
}

bool UpdateArguments::parse(const QStringList &args, UpdateArguments *out, QString *error)
{
    if (args.size() < 4) {
        *error = QStringLiteral("The updater needs four arguments: download address, updates folder, "
                                "program name and program folder.");
        return false;
    }
    UpdateArguments a;
    a.url = QUrl(args.at(0), QUrl::StrictMode);
    const QString scheme = a.url.scheme().toLower();
    if (!a.url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || a.url.host().isEmpty()) {
        *error = QStringLiteral("The download address \"%1\" is not an HTTP address.").arg(args.at(0));
        return false;
    }
    if (!checkFolder(args.at(1), "updates folder", &a.updatesFolder, error)
        || !checkFolder(args.at(3), "program folder", &a.programFolder, error))
        return false;
    a.programName = args.at(2);
    if (!a.programName.isEmpty() && safeFileComponent(a.programName) != a.programName) {
        *error = QStringLiteral("The program name \"%1\" is not a plain name.").arg(a.programName);
        return false;
    }
    *out = a;
    return true;
}
