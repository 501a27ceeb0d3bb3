/*
 * Turns the raw command line into checked values and derives a local file name from the address.
 * parse() tests the arguments in turn and stops at the first fault with a translated reason.
 * safeFileComponent() serves two ends: it repairs the name taken from the address, but for the
 * program name it is only a test.
 */
#include "UpdateArguments.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Takes the text at run time, so callers mark their literals with QT_TRANSLATE_NOOP for the
// translation tools to find.
QString translated(const char *text)
{
    return QCoreApplication::translate("UpdateArguments", text);
}

// A folder argument; notAbsolute and missing are the messages of its two faults, with the
// argument as %1.
bool checkFolder(const QString &arg, const char *notAbsolute, const char *missing, QString *folder, QString *error)
{
    const QFileInfo info(arg);
    if (arg.isEmpty() || !info.isAbsolute()) {
        *error = translated(notAbsolute).arg(arg);
        return false;
    }
    // isDir() follows links: a link to a folder passes, and the link's own path is kept.
    if (!info.isDir()) {
        *error = translated(missing).arg(arg);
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
    // The limit counts UTF-8 bytes, not characters: 101 times "é" is 202 bytes and loses one
    // character. A surrogate pair goes as a whole, since half of one is no valid text.
    while (out.toUtf8().size() > 200)
        out.chop(out.size() >= 2 && out.at(out.size() - 1).isLowSurrogate() ? 2 : 1);
    // The cut can leave a blank at the end.
    return out.trimmed();
}

QString UpdateArguments::fileName() const
{
    // Decoding comes first, so "My%20Setup.run" is stored as "My Setup.run" and an encoded control
    // character is replaced too. An address ending in "/" has no last segment and gives
    // "installer".
    const QString name = safeFileComponent(url.fileName(QUrl::FullyDecoded));
    return name.isEmpty() ? QStringLiteral("installer") : name;
}

bool UpdateArguments::parse(const QStringList &args, UpdateArguments *out, QString *error)
{
    if (args.size() < 4) {
        *error = translated(QT_TRANSLATE_NOOP("UpdateArguments", "The updater needs four arguments: download address, "
                                                                 "updates folder, program name and program folder."));
        return false;
    }
    // Filled locally and copied at the end, so *out is unchanged after a failure. Arguments after
    // the fourth are ignored.
    UpdateArguments a;
    a.url = QUrl(args.at(0), QUrl::StrictMode);
    const QString scheme = a.url.scheme().toLower();
    if (!a.url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || a.url.host().isEmpty()) {
        *error = translated(QT_TRANSLATE_NOOP("UpdateArguments", "The download address \"%1\" is not an HTTP address."))
                     .arg(args.at(0));
        return false;
    }
    if (!checkFolder(args.at(1),
                     QT_TRANSLATE_NOOP("UpdateArguments", "The updates folder \"%1\" is not an absolute path."),
                     QT_TRANSLATE_NOOP("UpdateArguments", "The updates folder \"%1\" does not exist."),
                     &a.updatesFolder, error)
        || !checkFolder(args.at(3),
                        QT_TRANSLATE_NOOP("UpdateArguments", "The program folder \"%1\" is not an absolute path."),
                        QT_TRANSLATE_NOOP("UpdateArguments", "The program folder \"%1\" does not exist."),
                        &a.programFolder, error))
        return false;
    a.programName = args.at(2);
    // A name the cleaning would alter is refused, not altered: "a/b" would become "a_b". An empty
    // name passes.
    if (!a.programName.isEmpty() && safeFileComponent(a.programName) != a.programName) {
        *error = translated(QT_TRANSLATE_NOOP("UpdateArguments", "The program name \"%1\" is not a plain name."))
                     .arg(a.programName);
        return false;
    }
    *out = a;
    return true;
}
