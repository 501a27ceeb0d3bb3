// The operator's day in the started program: every row gets a fresh program folder with the
// emulator's four devices seeded (as the run command does), then starts the main program
// (kvdayrun: Lunvik's own start-up with a driver inside) once per scenario of the row, offscreen
// or on an X display of its own (with openbox or without a window manager), and expects each run
// to end by itself with exit code 0 within a bound.

#include <QTcpServer>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

#include "CIniFile.h"
#include "DayRunFleet.h"
#include "DayRunFreshRestore.h"
#include "DayRunner.h"
#include "EmulatorProcess.h"
#include "ProgramLockProbe.h"

using Settings = DayRunner::Settings;
Q_DECLARE_METATYPE(Settings)

class TestDayRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_emulator.start(4, 4,
                                  {QStringLiteral("--address-list"),
                                   QStringLiteral("127.0.0.1,127.0.0.2,127.0.0.3,127.0.0.4"),
                                   // The third device a plate camera, the fourth a face camera.
                                   QStringLiteral("--plate-camera"), QStringLiteral("2"),
                                   QStringLiteral("--face-camera"), QStringLiteral("3")}),
                 qPrintable(m_emulator.errorString()));
    }

    void operatorDay_data()
    {
        QTest::addColumn<QStringList>("scenarios");
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<int>("display");
        const auto row = [](const char *name, const QStringList &scenarios, DayRunner::Display display,
                            const Settings &settings = {}) {
            QTest::newRow(name) << scenarios << settings << int(display);
        };
        row("seeded devices show Connected", {QStringLiteral("seededDevicesShowConnected")}, DayRunner::Offscreen);
        row("tray Quit ends the program", {QStringLiteral("trayQuitEndsProgram")}, DayRunner::Offscreen);
        row("the automatic tour starts", {QStringLiteral("addTourProject"), QStringLiteral("automaticTourRuns")},
            DayRunner::Offscreen, {{QStringLiteral("Gui/AutoStartTour"), true}});
        row("a 9-window layout comes back after a restart",
            {QStringLiteral("openNineWindows"), QStringLiteral("nineWindowsRestored")}, DayRunner::Offscreen);
        // The restored run ends through the event loop, not by the window's close steps.
        row("a restored layout comes back again after a run that quits",
            {QStringLiteral("openNineWindows"), QStringLiteral("nineWindowsRestored"),
             QStringLiteral("nineWindowsRestored")},
            DayRunner::Offscreen);
        row("Pause after a double-click pauses the playing cell", {QStringLiteral("pauseAfterDoubleClick")},
            DayRunner::Offscreen);
        row("a whole device dropped on a cell opens its channels", {QStringLiteral("wholeDeviceDrop")},
            DayRunner::Offscreen);
        row("an unreachable device says the connection failed", {QStringLiteral("unreachableDeviceSaysWhy")},
            DayRunner::Offscreen);
        row("Manual Add of an address where nothing answers says so", {QStringLiteral("manualAddOfUnreachableSaysWhy")},
            DayRunner::Offscreen);
        row("a detection page follows the channel picked in the tree; the face tab is reachable",
            {QStringLiteral("detectionPageFollowsChannel")}, DayRunner::Offscreen);
        // On a screen as large as the window at its default size (the offscreen one is smaller,
        // and the window keeps within its screen).
        row("the plate-camera panel says once what does not reach the camera",
            {QStringLiteral("plateCameraPanelSaysOnce")}, DayRunner::OwnX);
        row("first Apply keeps the language shown", {QStringLiteral("firstApplyKeepsLanguage")}, DayRunner::Offscreen);
        row("a toast over a dialog is above it under openbox", {QStringLiteral("toastAboveDialog")},
            DayRunner::OwnXOpenbox);
        row("a toast over a dialog is above it without a window manager", {QStringLiteral("toastAboveDialog")},
            DayRunner::OwnX);
        row("the alarm tip covers no control and stays above the main window under openbox",
            {QStringLiteral("alarmTipClearOnEveryPage")}, DayRunner::OwnXOpenbox);
        row("the alarm tip covers no control without a window manager", {QStringLiteral("alarmTipClearOnEveryPage")},
            DayRunner::OwnX);
        row("full screen fills the screen without a window manager", {QStringLiteral("fullScreenFillsScreen")},
            DayRunner::OwnX);
        row("a device's alarm makes its map marker blink, its end stops it",
            {QStringLiteral("mapMarkerBlinksOnDeviceAlarm")}, DayRunner::Offscreen,
            {{QStringLiteral("AlarmGlobal/IOAlarm"), true}});
        row("a cell's PTZ button shows the PTZ panel and leaves it open under openbox",
            {QStringLiteral("ptzPanelFromCellButton")}, DayRunner::OwnXOpenbox);
        row("a cell's PTZ button shows the PTZ panel and leaves it open without a window manager",
            {QStringLiteral("ptzPanelFromCellButton")}, DayRunner::OwnX);
        row("cells of a stalled device show video again and stay in the saved layout",
            {QStringLiteral("cellsBackAfterStall"), QStringLiteral("stalledCellsRestored")}, DayRunner::OwnX);
        row("the PTZ panel stays in front of the main window after a click into it under openbox",
            {QStringLiteral("ptzPanelStaysInFront")}, DayRunner::OwnXOpenbox);
        row("the alarm tip stays in front of a main window maximized by its Max button under openbox",
            {QStringLiteral("alarmTipAboveMaximizedMain")}, DayRunner::OwnXOpenbox,
            {{QStringLiteral("AlarmGlobal/IOAlarm"), true}});
        row("the alarm tip stays in front of a main window maximized by its Max button without a window manager",
            {QStringLiteral("alarmTipAboveMaximizedMain")}, DayRunner::OwnX,
            {{QStringLiteral("AlarmGlobal/IOAlarm"), true}});
        row("the toast of a store damaged at start-up stands in front of the main window under openbox",
            {QStringLiteral("damageUserStore"), QStringLiteral("damagedStoreToastInFront")}, DayRunner::OwnXOpenbox);
        row("the toast of a store damaged at start-up stands in front of the main window without a window manager",
            {QStringLiteral("damageUserStore"), QStringLiteral("damagedStoreToastInFront")}, DayRunner::OwnX);
        row("the start-up splash goes when the loading ends under openbox",
            {QStringLiteral("splashGoesWithTheLoading")}, DayRunner::OwnXOpenbox);
        row("the start-up splash goes when the loading ends without a window manager",
            {QStringLiteral("splashGoesWithTheLoading")}, DayRunner::OwnX);
        row("three stores damaged at once are named in one toast, the device list first",
            {QStringLiteral("damageThreeStores"), QStringLiteral("threeDamagedStoresNamed")}, DayRunner::Offscreen);
        row("a device back after a short outage is online again at once",
            {QStringLiteral("quickReconnectAfterShortOutage")}, DayRunner::Offscreen);
        // Every run in a language other than English also fails on a text without a catalogue
        // entry of that language: a page's toast, and every page turned to.
        for (const char *language : {"Russian", "Portugues(Br)"})
            row(qPrintable(QStringLiteral("a save toast and every page in %1 have their texts in its catalogues")
                               .arg(QLatin1String(language))),
                {QStringLiteral("configSaveToastNamesPage"), QStringLiteral("alarmTipClearOnEveryPage")},
                DayRunner::OwnX, {{QStringLiteral("Local/language"), QString::fromLatin1(language)}});
    }

    void operatorDay()
    {
        QFETCH(QStringList, scenarios);
        QFETCH(Settings, settings);
        QFETCH(int, display);
        QTemporaryDir dir(qEnvironmentVariable("LUNVIK_HOME") + QStringLiteral("/day-XXXXXX"));
        QVERIFY(dir.isValid());
        DayRunner runner(QStringLiteral(KV_DAYRUN_PROGRAM), QStringLiteral(KV_DAYRUN_OPENBOX),
                         qEnvironmentVariable("KV_TOOLS_DIR"));
        QVERIFY2(runner.prepare(dir.path(), m_emulator, settings), qPrintable(runner.error()));
        for (const QString &scenario : scenarios) {
            const bool passed = runner.run(scenario, DayRunner::Display(display));
            if (!passed)
                qWarning().noquote() << "kvdayrun" << scenario << "\n" << runner.output();
            // What a scenario measured is shown whether it passed or not.
            for (const QString &line : runner.output().split(QLatin1Char('\n')))
                if (line.startsWith(QLatin1String("kvdayrun: measured: ")))
                    qInfo().noquote() << line;
            QVERIFY2(passed, qPrintable(scenario));
        }
    }

    // Backup, a change, Recovery: the restore program waits for the program to end, restores
    // the backup, keeps what it replaced and starts the program again, which finds the state
    // of the backup. The program's name (version.txt) is the started program's own, so the
    // restore program waits for its lock and starts it again from the program folder.
    void recoveryBringsBackTheBackup()
    {
        QTemporaryDir dir(qEnvironmentVariable("LUNVIK_HOME") + QStringLiteral("/day-XXXXXX"));
        QVERIFY(dir.isValid());
        DayRunner runner(QStringLiteral(KV_DAYRUN_PROGRAM), QStringLiteral(KV_DAYRUN_OPENBOX),
                         qEnvironmentVariable("KV_TOOLS_DIR"));
        QVERIFY2(runner.prepare(dir.path(), m_emulator, {}), qPrintable(runner.error()));
        const QString name = QFileInfo(QStringLiteral(KV_DAYRUN_PROGRAM)).fileName();
        QVERIFY(nameStartedProgram(dir.path()));
        QVERIFY(QFile::link(QStringLiteral(KV_DAYRUN_PROGRAM), dir.filePath(name)));
        const bool passed = runner.run(QStringLiteral("backupChangeRecover"), DayRunner::Offscreen);
        if (!passed)
            qWarning().noquote() << runner.output();
        QVERIFY(passed);

        // The program started again by the restore program reports through the result file.
        const QString result = dir.filePath(QStringLiteral("restarted.result"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(result), 240000);
        QTRY_COMPARE_WITH_TIMEOUT(probeProgramLock(dir.path(), name), ProgramLockState::Free, 60000);
        QFile log(result + QStringLiteral(".log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QFile outcome(result);
        QVERIFY(outcome.open(QIODevice::ReadOnly));
        QVERIFY2(outcome.readAll() == "0", log.readAll().constData());

        // What the restore replaced is kept beside the user's folder.
        const QStringList kept = QDir(dir.filePath(QStringLiteral("data/users")))
                                     .entryList({QStringLiteral("admin-replaced-*")}, QDir::Dirs);
        QCOMPARE(kept.size(), 1);
        const QString keptFolder = dir.filePath(QStringLiteral("data/users/") + kept.first());
        QCOMPARE(CIniFile(keptFolder + QStringLiteral("/config.ini")).value(QStringLiteral("DayRun/State")).toString(),
                 QStringLiteral("changed"));
        QVERIFY(QFile::exists(keptFolder + QStringLiteral("/devices.db")));
    }

    void restoreIntoFreshInstallation() { DayRunFreshRestore::run(m_emulator); }

    // The run command (scripts/run.sh, with its own emulator) follows the program through the
    // restart that a language change or a Recovery asks for, and the restarted program finds the
    // devices of the same emulator. The program's name (version.txt) is the started program's
    // own, so the restore program waits for its lock.
    void restartUnderRunCommand_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("display");
        QTest::addColumn<QString>("restarted");
        QTest::newRow("a language change") << QStringLiteral("restartUnderRunCommand") << int(DayRunner::Offscreen)
                                           << QStringLiteral("kvdayrun: restarted with the devices online");
        QTest::newRow("Recovery under openbox")
            << QStringLiteral("recoveryUnderRunCommand") << int(DayRunner::OwnXOpenbox)
            << QStringLiteral("kvdayrun: recovered beside the same emulator with the devices online");
        QTest::newRow("Recovery keeps four open cells")
            << QStringLiteral("recoveryKeepsLiveLayout") << int(DayRunner::Offscreen)
            << QStringLiteral("kvdayrun: the four cells are back after Recovery");
    }

    void restartUnderRunCommand()
    {
        QFETCH(QString, scenario);
        QFETCH(int, display);
        QFETCH(QString, restarted);
        QTemporaryDir dir(qEnvironmentVariable("LUNVIK_HOME") + QStringLiteral("/run-XXXXXX"));
        QVERIFY(dir.isValid());
        DayRunner runner(QStringLiteral(KV_DAYRUN_PROGRAM), QStringLiteral(KV_DAYRUN_OPENBOX),
                         qEnvironmentVariable("KV_TOOLS_DIR"));
        QVERIFY2(runner.prepareFolder(dir.path(), {}), qPrintable(runner.error()));
        QVERIFY(nameStartedProgram(dir.path()));
        const bool passed = runner.runUnderRunCommand(QStringLiteral(KV_RUN_SCRIPT), scenario,
                                                      DayRunner::Display(display));
        if (!passed)
            qWarning().noquote() << "run.sh" << scenario << "\n" << runner.output();
        QVERIFY2(passed, "the run command failed");
        QVERIFY2(runner.output().contains(QLatin1String("run: the client restarts")), qPrintable(runner.output()));
        QVERIFY2(runner.output().contains(restarted), qPrintable(runner.output()));
    }

    // The run command stopped by SIGTERM while its client runs (another program ending it) ends
    // at once and takes its client and its emulator with it. The client here is a stand-in that
    // only waits.
    void runCommandStoppedTakesItsPrograms()
    {
        QTemporaryDir dir(qEnvironmentVariable("LUNVIK_HOME") + QStringLiteral("/run-XXXXXX"));
        QVERIFY(dir.isValid());
        DayRunner runner(QStringLiteral(KV_DAYRUN_PROGRAM), QStringLiteral(KV_DAYRUN_OPENBOX),
                         qEnvironmentVariable("KV_TOOLS_DIR"));
        QVERIFY2(runner.prepareFolder(dir.path(), {}), qPrintable(runner.error()));
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        QVERIFY(runner.startRunCommand(run, QStringLiteral(KV_RUN_SCRIPT), QStringLiteral("/bin/sleep"), {"600"}));
        QTRY_VERIFY_WITH_TIMEOUT((run.waitForReadyRead(50), run.peek(1 << 16).contains("run: device emulator ready")),
                                 60000);
        QMap<qint64, QByteArray> children;
        QTRY_VERIFY_WITH_TIMEOUT((children = childrenOf(run.processId())).values()
                                         == (QList<QByteArray>{"zvemu", "sleep"})
                                     || children.values() == (QList<QByteArray>{"sleep", "zvemu"}),
                                 60000);
        ::kill(pid_t(run.processId()), SIGTERM);
        const bool ended = run.waitForFinished(20000);
        if (!ended) {
            run.kill();
            for (qint64 child : children.keys())
                ::kill(pid_t(child), SIGKILL);
        }
        QVERIFY2(ended, "the run command did not end on SIGTERM");
        for (qint64 child : children.keys())
            QTRY_VERIFY2_WITH_TIMEOUT(::kill(pid_t(child), 0) != 0, children.value(child).constData(), 20000);
    }

    // The run command's emulator started by the runner takes the ports of the checkout's own
    // base when LUNVIK_RUN_PORT_BASE is set, and none elsewhere when one of them is held.
    void runCommandPortsKeepToTheBase_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("udp");
        QTest::newRow("none held") << QString() << 0 << false;
        QTest::newRow("the first device's port held") << QStringLiteral("127.0.0.1") << 0 << false;
        QTest::newRow("the fourth device's port held") << QStringLiteral("127.0.0.4") << 3 << false;
        QTest::newRow("the control port held") << QStringLiteral("127.0.0.1") << 20 << false;
        QTest::newRow("the search port held") << QStringLiteral("127.0.0.1") << 21 << true;
    }

    void runCommandPortsKeepToTheBase()
    {
        QFETCH(QString, address);
        QFETCH(int, offset);
        QFETCH(bool, udp);
        const QByteArray given = qgetenv("LUNVIK_RUN_PORT_BASE");
        // The checkout's own base, or (without one) a base found free for this test.
        const int base = given.isEmpty() ? DayRunner::freePortBase() : given.toInt();
        QVERIFY(base > 0);
        qputenv("LUNVIK_RUN_PORT_BASE", QByteArray::number(base));
        QTcpServer tcp;
        QUdpSocket search;
        if (!address.isEmpty())
            QVERIFY(udp ? search.bind(QHostAddress(address), quint16(base + offset))
                        : tcp.listen(QHostAddress(address), quint16(base + offset)));
        const int found = DayRunner::freePortBase();
        if (given.isEmpty())
            qunsetenv("LUNVIK_RUN_PORT_BASE");
        QCOMPARE(found, address.isEmpty() ? base : 0);
    }

    // 600 devices seeded by kvseed (DayRunFleet) are all in the device tree and the Device Manager.
    void fleetIsInSight()
    {
        QTemporaryDir dir(qEnvironmentVariable("LUNVIK_HOME") + QStringLiteral("/fleet-XXXXXX"));
        QVERIFY(dir.isValid());
        DayRunner runner(QStringLiteral(KV_DAYRUN_PROGRAM), QStringLiteral(KV_DAYRUN_OPENBOX),
                         qEnvironmentVariable("KV_TOOLS_DIR"));
        QVERIFY2(runner.prepareFolder(dir.path(), {}), qPrintable(runner.error()));
        QString error;
        QVERIFY2(seedFleet(qEnvironmentVariable("KV_TOOLS_DIR"), dir.path(), 600, &error), qPrintable(error));
        const bool passed = runner.run(QStringLiteral("fleetIsInSight"), DayRunner::Offscreen);
        if (!passed)
            qWarning().noquote() << "kvdayrun fleetIsInSight\n" << runner.output();
        QVERIFY(passed);
    }

private:
    // The processes whose parent is `parent`, with their names.
    static QMap<qint64, QByteArray> childrenOf(qint64 parent)
    {
        QMap<qint64, QByteArray> children;
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
            const int open = line.indexOf('(');
            if (open >= 0 && rest.size() > 1 && rest[1].toLongLong() == parent)
                children.insert(entry.toLongLong(), line.mid(open + 1, line.lastIndexOf(')') - open - 1));
        }
        return children;
    }

    // The program folder's version.txt names the started program (kvdayrun) as the program.
    static bool nameStartedProgram(const QString &folder)
    {
        CIniFile version(folder + QStringLiteral("/version.txt"));
        version.setValue(QStringLiteral("info/appname"), QFileInfo(QStringLiteral(KV_DAYRUN_PROGRAM)).fileName());
        return version.sync();
    }

    EmulatorProcess m_emulator;
};

int main(int argc, char *argv[])
{
    // Every row starts the program once or twice and waits for the devices: more than the
    // default five minutes per test function in all.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "1800000");
    QCoreApplication app(argc, argv);
    TestDayRun test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dayrun.moc"
