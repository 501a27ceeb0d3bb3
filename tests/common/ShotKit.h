#pragma once
// Shared by the screenshot programs: the folder the pictures go to (KV_SHOT_DIR), saving one
// picture, letting the event loop run for a while so that windows finish painting, and running
// the program again for one language.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QProcess>
#include <QString>
#include <QTranslator>

namespace ShotKit {

inline QString out;      // set from KV_SHOT_DIR by the program's main()
inline bool ok = true;   // false once a picture could not be written

inline void save(const QPixmap &picture, const QString &name)
{
    const QString path = out + QLatin1Char('/') + name;
    if (picture.isNull() || !picture.save(path)) {
        qWarning("cannot write %s", qPrintable(path));
        ok = false;
    }
}

// Loads the program's translation into the given language (from KV_TOOLS_DIR) and installs it;
// a missing one is warned about and fails the program.
inline bool installTranslation(QTranslator &translator, const QString &language)
{
    if (!translator.load(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations/") + language + QStringLiteral(".qm"))) {
        qWarning("no translation %s", qPrintable(language));
        ok = false;
        return false;
    }
    QCoreApplication::installTranslator(&translator);
    return true;
}

inline void settle(int ms = 300)
{
    QDeadlineTimer t(ms);
    while (!t.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// This program again with the arguments "--language" and language, in the program folder home
// where one is given, so that each language builds its windows in a process of its own; false,
// with a warning, when the run fails.
inline bool runLanguage(const QString &language, const QString &home = QString())
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!home.isEmpty())
        env.insert(QStringLiteral("LUNVIK_HOME"), home);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--language"), language});
    if (!child.waitForFinished(15 * 60 * 1000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        qWarning("the screens of %s failed", qPrintable(language));
        return false;
    }
    return true;
}

} // namespace ShotKit
