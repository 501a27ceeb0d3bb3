// Screenshots of the updater in the middle of a download from nginx on loopback: in English,
// and in Russian and Portuguese, each language in a process of its own.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QIcon>
#include <QTemporaryDir>
#include <QTranslator>

#include "CBrimvale.h"
#include "NginxServer.h"
#include "ShotKit.h"

// Without arguments the process has the two translated pictures made first, then goes on and takes
// the English one itself, with an empty suffix. With --language and a name it loads that
// translation and takes one picture.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Resources/update.png")));
    const QString out = qEnvironmentVariable("KV_SHOT_DIR");
    const QStringList arguments = QCoreApplication::arguments();
    QString suffix;
    QTranslator translator;
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--language")) {
        const QString language = arguments.at(2);
        const QString file = qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations/Brimvale/") + language
                             + QStringLiteral(".qm");
        if (!translator.load(file)) {
            qWarning("no translation %s", qPrintable(file));
            return 1;
        }
        QCoreApplication::installTranslator(&translator);
        // Any name but Russian gets -pt, which holds as long as the list below names two
        // languages.
        suffix = language == QLatin1String("Russian") ? QStringLiteral("-ru") : QStringLiteral("-pt");
    } else {
        for (const char *language : {"Russian", "Portugues(Br)"})
            if (!ShotKit::runLanguage(QString::fromLatin1(language)))
                return 1;
    }
    NginxServer server(128 * 1024);
    server.addFile(QStringLiteral("slow/Lunvik-setup.run"), QByteArray(1024 * 1024, 'x'));
    if (!server.start()) {
        qWarning("%s", qPrintable(server.errorString()));
        return 1;
    }
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("updates"));
    UpdateArguments args;
    QString error;
    if (!UpdateArguments::parse({server.url(QStringLiteral("/slow/Lunvik-setup.run")),
                                 folder.path() + QStringLiteral("/updates"), QStringLiteral("Lunvik"), folder.path()},
                                &args, &error)) {
        qWarning("%s", qPrintable(error));
        return 1;
    }
    CBrimvale dialog;
    dialog.setWindowTitle(args.programName + CBrimvale::tr("Update"));
    dialog.startDownload(args);
    dialog.show();
    QDeadlineTimer deadline(30000);
    // app.exec() is not called, so events have to be run here. The loop ends once progress()
    // reaches 35 or after 30 seconds.
    while (dialog.progress() < 35 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Progress is read again because the loop may have ended by the deadline. In that case &&
    // skips the picture, and the exit code is 1 just as for a file that could not be written.
    const bool ok = dialog.progress() >= 35
                    && dialog.grab().save(out + QStringLiteral("/brimvale-downloading%1.png").arg(suffix));
    // The download ends while server and folder still exist; both are destroyed on return, after
    // the dialog.
    dialog.stopDownload();
    return ok ? 0 : 1;
}
