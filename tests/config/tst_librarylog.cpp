#include <QtTest>

#include <algorithm>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "EmulatorProcess.h"

// The library's diagnostic lines: a configuration call writes nothing on standard output, and
// its debug lines reach standard error only when QT_LOGGING_RULES switches them on. The library
// runs in a child process (kvconfigcall) so that both of its output streams can be read apart.
class tst_librarylog : public QObject
{
    Q_OBJECT

    EmulatorProcess emu;
    QTemporaryDir config; // an empty settings folder: no qtlogging.ini of the machine's user

    struct Run
    {
        int exitCode = -1;
        QByteArray out;
        QList<QByteArray> errLines;
    };

    Run runConfigCall(const QString &rules)
    {
        Run run;
        QTemporaryDir home; // each run adds the device to a program folder of its own
        if (!home.isValid())
            return run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUNVIK_HOME"), home.path());
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        env.remove(QStringLiteral("QT_LOGGING_CONF"));
        env.remove(QStringLiteral("QT_LOGGING_TO_CONSOLE"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), config.path());
        // Each line tells its type and category, so that debug lines are told apart from warnings.
        env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type} %{category}: %{message}"));
        if (!rules.isEmpty())
            env.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(KV_CONFIGCALL_PROGRAM), {emu.address(0), QString::number(emu.port(0))});
        if (!child.waitForStarted(10000) || !child.waitForFinished(90000)) {
            child.kill();
            child.waitForFinished();
            return run;
        }
        run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        run.out = child.readAllStandardOutput();
        run.errLines = child.readAllStandardError().split('\n');
        return run;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        QVERIFY2(emu.start(1, 1), qPrintable(emu.errorString()));
    }

    void configurationCallOutput_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("debugShown");
        QTest::newRow("default") << QString() << false;
        QTest::newRow("library debug on") << QStringLiteral("kovalin.*.debug=true") << true;
        QTest::newRow("configuration debug on") << QStringLiteral("kovalin.config.debug=true") << true;
        QTest::newRow("other library debug on") << QStringLiteral("kovalin.live.debug=true") << false;
    }

    void configurationCallOutput()
    {
        QFETCH(QString, rules);
        QFETCH(bool, debugShown);
        const Run run = runConfigCall(rules);
        QVERIFY2(run.exitCode == 0, run.errLines.join('\n').constData());
        QVERIFY2(run.out.isEmpty(), run.out.constData());

        // The read's own line, word for word (the device command is the one the record maps to).
        static const QRegularExpression readLine(
            QStringLiteral("^debug kovalin\\.config: Get Dev Config Type = \\d+ lRet= 1$"));
        const bool readLineShown = std::any_of(run.errLines.begin(), run.errLines.end(), [](const QByteArray &l) {
            return readLine.match(QString::fromUtf8(l)).hasMatch();
        });
        QCOMPARE(readLineShown, debugShown);
        if (!debugShown) {
            for (const QByteArray &l : run.errLines) {
                // Debug lines of other categories than the one switched on stay off, and none
                // is written outside a category.
                const bool allowed = !rules.isEmpty()
                                     && l.startsWith("debug " + rules.section('.', 0, 1).toLatin1() + ':');
                QVERIFY2(!l.startsWith("debug ") || allowed, l.constData());
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_librarylog)
#include "tst_librarylog.moc"
