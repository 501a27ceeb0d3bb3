#pragma once
// Shared by the screenshot programs: the folder the pictures go to (KV_SHOT_DIR), saving one
// picture, letting the event loop run for a while so that windows finish painting, and running
// the program again for one language.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QPixmap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <functional>

namespace ShotKit {

inline QString out;    // set from KV_SHOT_DIR by the program's main()
inline bool ok = true; // false once a picture could not be written

// The opening every screenshot program's main() shares, once its application object exists: the
// program's name, which the settings and folders it reads follow, and the folder the pictures
// go to (KV_SHOT_DIR, else the current folder), made where it is missing.
inline void begin()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lunvik"));
    out = qEnvironmentVariable("KV_SHOT_DIR", QDir::currentPath());
    QDir().mkpath(out);
}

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
    if (!translator.load(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations/") + language
                         + QStringLiteral(".qm"))) {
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

// The screens of a language are taken in a process of their own: a page, a table or a list that
// keeps texts from the language it was first built in would otherwise show them in the next
// language's pictures. A program started with "--language <name>" takes that language's
// screens; languageArgument() gives the name (empty for the first process).
inline QString languageArgument()
{
    const QStringList args = QCoreApplication::arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--language"));
    return at > 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

// This program again with the arguments "--language" and language, in the program folder home
// where one is given; false, with a warning, when the run fails.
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

// Runs this program again for each language, each in a program folder of its own below this
// one's, and waits for it; false when one of them fails.
inline bool runEachLanguage(const QStringList &languages)
{
    bool all = true;
    const QString home = qEnvironmentVariable("LUNVIK_HOME", QDir::tempPath());
    for (const QString &language : languages) {
        QTemporaryDir folder(home + QStringLiteral("/language-XXXXXX"));
        all = runLanguage(language, folder.path()) && all;
    }
    return all;
}

// The screens of a skin are taken in a process of their own started in it, as a program starts in
// its kept skin: a program started with "--theme <name>" takes that skin's screens;
// themeArgument() gives the name (empty for the first process).
inline QString themeArgument()
{
    const QStringList args = QCoreApplication::arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--theme"));
    return at > 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

// Runs this program again in each skin, each in a program folder of its own, and waits for it;
// false when one of them fails.
inline bool runEachTheme()
{
    bool all = true;
    const QString home = qEnvironmentVariable("LUNVIK_HOME", QDir::tempPath());
    for (const QString &theme : {QStringLiteral("default"), QStringLiteral("light")}) {
        QTemporaryDir folder(home + QStringLiteral("/theme-XXXXXX"));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUNVIK_HOME"), folder.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--theme"), theme});
        if (!child.waitForFinished(15 * 60 * 1000) || child.exitStatus() != QProcess::NormalExit
            || child.exitCode() != 0) {
            qWarning("the screens of the %s skin failed", qPrintable(theme));
            all = false;
        }
    }
    return all;
}

// What the main() of a program whose screens are taken in each skin does: runTheme in the
// process started for a skin, else this program again for each skin.
inline int runThemes(const std::function<int(const QString &)> &runTheme)
{
    const QString theme = themeArgument();
    if (!theme.isEmpty())
        return runTheme(theme);
    return runEachTheme() ? 0 : 1;
}

} // namespace ShotKit
