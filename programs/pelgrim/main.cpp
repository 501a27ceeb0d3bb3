#include <QApplication>
#include <QDir>
#include <QTranslator>

#include "CIniFile.h"
#include "ProgramFolder.h"
#include "RestoreFlow.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelgrim"));

    const QString folder = programFolder();
    QTranslator translator;
    const QString language = safePathComponent(
        CIniFile(folder + QStringLiteral("/config.ini")).value(QStringLiteral("Local/language")).toString());
    if (translator.load(folder + QStringLiteral("/translations/Pelgrim/") + language + QStringLiteral(".qm")))
        QApplication::installTranslator(&translator);

    QStringList args = QApplication::arguments();
    args.removeFirst();
    return RestoreFlow(folder).run(args);
}
