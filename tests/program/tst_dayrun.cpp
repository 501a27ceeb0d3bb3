// The operator's day in the started program: every row gets a fresh program folder with the
// emulator's four devices seeded (as the run command does), then starts the main program
// (kvdayrun: Lunvik's own start-up with a driver inside) once per scenario of the row, offscreen,
// and expects each run to end by itself with exit code 0 within a bound.

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "DayRunHome.h"
#include "EmulatorProcess.h"

using Settings = QList<QPair<QString, QVariant>>;
Q_DECLARE_METATYPE(Settings)

class TestDayRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_emulator.start(4, 4, {QStringLiteral("--address-list"),
                                         QStringLiteral("127.0.0.1,127.0.0.2,127.0.0.3,127.0.0.4")}),
                 qPrintable(m_emulator.errorString()));
    }

    void operatorDay_data()
    {
        QTest::addColumn<QStringList>("scenarios");
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QString>("display"); // "" offscreen; "openbox" or "bare" on Xvfb
        QTest::newRow("seeded devices show Connected") << QStringList{QStringLiteral("seededDevicesShowConnected")}
                                                       << Settings{} << QString();
        QTest::newRow("tray Quit ends the program") << QStringList{QStringLiteral("trayQuitEndsProgram")} << Settings{} << QString();
        QTest::newRow("the automatic tour starts")
            << QStringList{QStringLiteral("addTourProject"), QStringLiteral("automaticTourRuns")}
            << Settings{{QStringLiteral("Gui/AutoStartTour"), true}} << QString();
        QTest::newRow("a 9-window layout comes back after a restart")
            << QStringList{QStringLiteral("openNineWindows"), QStringLiteral("nineWindowsRestored")} << Settings{} << QString();
        QTest::newRow("Pause after a double-click pauses the playing cell")
            << QStringList{QStringLiteral("pauseAfterDoubleClick")} << Settings{} << QString();
        QTest::newRow("a whole device dropped on a cell opens its channels")
            << QStringList{QStringLiteral("wholeDeviceDrop")} << Settings{} << QString();
        QTest::newRow("a toast over a dialog is above it under openbox")
            << QStringList{QStringLiteral("toastAboveDialog")} << Settings{} << QStringLiteral("openbox");
        QTest::newRow("a toast over a dialog is above it without a window manager")
            << QStringList{QStringLiteral("toastAboveDialog")} << Settings{} << QStringLiteral("bare");
        QTest::newRow("full screen fills the screen without a window manager")
            << QStringList{QStringLiteral("fullScreenFillsScreen")} << Settings{} << QStringLiteral("bare");
        QTest::newRow("first Apply keeps the language shown")
            << QStringList{QStringLiteral("firstApplyKeepsLanguage")} << Settings{} << QString();
    }

    void operatorDay()
    {
        QFETCH(QStringList, scenarios);
        QFETCH(Settings, settings);
        QFETCH(QString, display);
        QTemporaryDir dir(qEnvironmentVariable("LUNVIK_HOME") + QStringLiteral("/day-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString folder = dir.path();
        const QString built = qEnvironmentVariable("KV_TOOLS_DIR");
        QVERIFY(DayRunHome::prepare(folder, built, m_emulator.searchPort(), settings));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUNVIK_HOME"), folder);
        QVERIFY(seed(env, built));
        for (const QString &scenario : scenarios) {
            env.insert(QStringLiteral("KV_DAYRUN_SCENARIO"), scenario);
            QProcess program;
            program.setProcessEnvironment(env);
            program.setProcessChannelMode(QProcess::MergedChannels);
            if (display.isEmpty()) {
                program.start(QStringLiteral(KV_DAYRUN_PROGRAM), {});
            } else {
                // A real X server of its own (xvfb-run -a picks a free display), with openbox
                // or without any window manager.
                env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
                program.setProcessEnvironment(env);
                QStringList args{QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x800x24")};
                if (display == QLatin1String("openbox"))
                    args << QStringLiteral("bash") << QStringLiteral(KV_DAYRUN_OPENBOX);
                args << QStringLiteral(KV_DAYRUN_PROGRAM);
                program.start(QStringLiteral("xvfb-run"), args);
            }
            QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
            const bool ended = program.waitForFinished(150000);
            if (!ended) {
                program.kill();
                program.waitForFinished(10000);
            }
            const QByteArray output = program.readAll();
            const bool passed = ended && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
            if (!passed)
                qWarning().noquote() << "kvdayrun" << scenario << (ended ? "ended with" : "did not end; killed")
                                     << program.exitCode() << "\n" << filtered(output);
            QVERIFY2(passed, qPrintable(scenario));
        }
    }

private:
    bool seed(const QProcessEnvironment &env, const QString &built)
    {
        QStringList addresses, ports;
        for (const EmulatorProcess::Device &d : m_emulator.devices()) {
            addresses.append(d.address);
            ports.append(QString::number(d.port));
        }
        QProcess seeder;
        seeder.setProcessEnvironment(env);
        seeder.start(built + QStringLiteral("/kvseed"),
                     {QStringLiteral("--address-list"), addresses.join(QLatin1Char(',')), QStringLiteral("--port-list"),
                      ports.join(QLatin1Char(',')), QStringLiteral("--search-port"),
                      QString::number(m_emulator.searchPort())});
        return seeder.waitForFinished(60000) && seeder.exitStatus() == QProcess::NormalExit && seeder.exitCode() == 0;
    }

    // The scenario's own lines and every failure, without the program's debug chatter.
    static QString filtered(const QByteArray &output)
    {
        QStringList kept;
        for (const QByteArray &line : output.split('\n'))
            if (line.startsWith("kvdayrun") || line.startsWith("FAIL") || line.startsWith("PASS") ||
                line.startsWith("   Loc") || line.startsWith("   Actual") || line.startsWith("   Expected") ||
                line.startsWith("QWARN") || line.startsWith("Totals") || line.contains("QObject::connect"))
                kept.append(QString::fromLocal8Bit(line));
        return kept.join(QLatin1Char('\n'));
    }

    EmulatorProcess m_emulator;
};

QTEST_GUILESS_MAIN(TestDayRun)
#include "tst_dayrun.moc"
