// Screenshot of the updater in the middle of a download from nginx on loopback.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QIcon>
#include <QTemporaryDir>

#include "CBrimvale.h"
#include "NginxServer.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Resources/update.png")));
    const QString out = qEnvironmentVariable("KV_SHOT_DIR");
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
    if (!UpdateArguments::parse({server.url(QStringLiteral("/slow/Lunvik-setup.run")), folder.path() + QStringLiteral("/updates"),
                                 QStringLiteral("Lunvik"), folder.path()},
                                &args, &error)) {
        qWarning("%s", qPrintable(error));
        return 1;
    }
    CBrimvale dialog;
    dialog.setWindowTitle(args.programName + CBrimvale::tr("Update"));
    dialog.startDownload(args);
    dialog.show();
    QDeadlineTimer deadline(30000);
    while (dialog.progress() < 35 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const bool ok = dialog.progress() >= 35 && dialog.grab().save(out + QStringLiteral("/brimvale-downloading.png"));
    dialog.stopDownload();
    return ok ? 0 : 1;
}
