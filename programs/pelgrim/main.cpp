#include <QApplication>
#include <QDir>
#include <QTranslator>

#include "CIniFile.h"
#include "ProgramFolder.h"
#include "ReadableDisabledTexts.h"
#include "RestoreFlow.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelgrim"));
    ReadableDisabledTexts::apply(); // Qt's own look, its disabled texts made to read

    const QString folder = programFolder();
    // The restore program's own texts, and Qt's own (the message box's standard buttons) beside them.
    QTranslator translator, qtTexts;
    const QString language = safePathComponent(
        CIniFile(folder + QStringLiteral("/config.ini")).value(QStringLiteral("Local/language")).toString());
    if (translator.load(folder + QStringLiteral("/translations/Pelgrim/") + language + QStringLiteral(".qm")))
        QApplication::installTranslator(&translator);
    if (!language.isEmpty()
        && qtTexts.load(folder + QStringLiteral("/translations/") + language + QStringLiteral("_Qt.qm")))
        QApplication::installTranslator(&qtTexts);

    // The arguments as the system passed them (QApplication has taken out its own): a folder
    // name that is no valid UTF-8 is said, not turned into another name.
    QList<QByteArray> args;
    for (int i = 1; i < argc; ++i)
        args.append(QByteArray(argv[i]));
    RestoreFlow::Hooks hooks;
    // Started by a program that a caller restarts (the run command sets this, the program passes
    // it on): the program waits for this run to end and its caller starts it again.
    hooks.startLeftToCaller = qEnvironmentVariableIntValue("LUNVIK_RESTART_BY_CALLER") == 1;
    return RestoreFlow(folder, hooks).run(args);
}
