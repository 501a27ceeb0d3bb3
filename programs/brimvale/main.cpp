/*
 * Starts the updater's window: it finds the installation folder, loads the configured language,
 * checks the arguments and hands them to the dialog. The translators are installed before the
 * dialog is built and the arguments are parsed, so that texts made there come out translated.
 * Unusable arguments end the program with -1 before the event loop starts.
 */
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QSettings>
#include <QTranslator>

#include "CBrimvale.h"
#include "ReadableDisabledTexts.h"
#include "UpdateArguments.h"

namespace {

QString ownProgramFolder()
{
    // InstallerSignature.cpp finds its key folder by the same rule; keep both alike, or settings
    // and key come from different installations.
    const QString home = qEnvironmentVariable("LUNVIK_HOME");
    return QDir::cleanPath(home.isEmpty() ? QCoreApplication::applicationDirPath() : home);
}

// "Local/Language" of the installation's config.ini; group and key names in any letter case.
QString configuredLanguage(const QString &folder)
{
    const QStringList names = QDir(folder).entryList(QDir::Files);
    for (const QString &name : names) {
        // Where file names are case-sensitive several files can match; one without the key is
        // passed over for the next.
        if (name.compare(QLatin1String("config.ini"), Qt::CaseInsensitive) != 0)
            continue;
        QSettings ini(folder + QLatin1Char('/') + name, QSettings::IniFormat);
        // Keys are listed and compared because a direct QSettings lookup can depend on letter
        // case. The value found becomes part of a path, hence its cleaning.
        const QStringList keys = ini.allKeys();
        for (const QString &key : keys)
            if (key.compare(QLatin1String("Local/Language"), Qt::CaseInsensitive) == 0)
                return safeFileComponent(ini.value(key).toString());
    }
    return QString();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brimvale"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Resources/update.png")));
    ReadableDisabledTexts::apply(); // Qt's own look, its disabled texts made to read

    const QString folder = ownProgramFolder();
    // The updater's own texts, and Qt's own (the message boxes' standard buttons) beside them.
    QTranslator translator, qtTexts;
    // "de" leads to "Brimvale/de.qm" and "de_Qt.qm" under translations. Each is optional; without
    // them the source texts are shown.
    const QString language = configuredLanguage(folder);
    const QString translations = folder + QStringLiteral("/translations/");
    if (!language.isEmpty()
        && translator.load(translations + QStringLiteral("Brimvale/") + language + QStringLiteral(".qm")))
        QApplication::installTranslator(&translator);
    if (!language.isEmpty() && qtTexts.load(translations + language + QStringLiteral("_Qt.qm")))
        QApplication::installTranslator(&qtTexts);

    CBrimvale dialog;
    QStringList args = QApplication::arguments();
    args.removeFirst();
    // Too few arguments end the program without a message box, before parse() would report them.
    if (args.size() < 4)
        return -1;
    UpdateArguments update;
    QString error;
    if (!UpdateArguments::parse(args, &update, &error)) {
        qWarning("Brimvale: %s", qPrintable(error));
        QMessageBox::warning(nullptr, QCoreApplication::translate("CBrimvale", "Update"), error);
        return -1;
    }
    dialog.setWindowTitle(update.programName + CBrimvale::tr("Update"));
    dialog.startDownload(update);
    dialog.show();
    return QApplication::exec();
}
