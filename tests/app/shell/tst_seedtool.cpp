// The run command's seeding tool against the emulator: on the first run it points the LAN search
// at the emulator and adds its four devices through the library; a second run adds nothing; a
// log-in as admin then brings the four devices online.

#include <QDeadlineTimer>
#include <QProcess>
#include <QtTest>

#include "CIniFile.h"
#include "EmulatorProcess.h"
#include "ProgramFolder.h"
#include "core/CGlobalLogic.h"

// Runs the seeding program twice as a child process with the same arguments, then judges it by its
// output, by the config.ini in the program folder and by the library loaded in this process. The
// emulator has to be up before the first run, since its devices supply the arguments, and it stays
// up until the log-in has been checked. The library is first used after both runs have ended, so
// it starts from what they stored.
class TestSeedTool : public QObject
{
    Q_OBJECT

private slots:
    void seedsOnceAndDevicesComeOnline()
    {
        EmulatorProcess emulator;
        QVERIFY2(emulator.start(4, 4,
                                {QStringLiteral("--address-list"),
                                 QStringLiteral("127.0.0.1,127.0.0.2,127.0.0.3,127.0.0.4")}),
                 qPrintable(emulator.errorString()));
        // The two lists run in parallel: the first port belongs to the first address, and so on,
        // so both must be filled in the same order.
        QStringList addresses, ports;
        for (const EmulatorProcess::Device &d : emulator.devices()) {
            addresses.append(d.address);
            ports.append(QString::number(d.port));
        }
        const QString tool = qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/kvseed");
        const QStringList args{QStringLiteral("--address-list"), addresses.join(QLatin1Char(',')),
                               QStringLiteral("--port-list"),    ports.join(QLatin1Char(',')),
                               QStringLiteral("--search-port"),  QString::number(emulator.searchPort())};
        // Gives the exit code, or -1 if the tool did not start, ran longer than 60 seconds or
        // crashed. Comparing with 0 thus covers all of these.
        auto run = [&](QByteArray *output) {
            QProcess p;
            p.start(tool, args);
            if (!p.waitForFinished(60000))
                return -1;
            *output = p.readAllStandardOutput();
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        };
        QByteArray first, second;
        QCOMPARE(run(&first), 0);
        QCOMPARE(first.count("kvseed: added"), 4);
        QCOMPARE(run(&second), 0);
        QVERIFY(second.contains("earlier run"));
        CIniFile ini(programFolder() + QStringLiteral("/config.ini"));
        QCOMPARE(ini.value(QStringLiteral("Search/TargetPort")).toInt(), int(emulator.searchPort()));

        CGlobalLogic *logic = CGlobalLogic::Instance();
        QCOMPARE(logic->userLogin(QStringLiteral("admin"), QString(), 0, ""), 1);
        QDeadlineTimer deadline(60000);
        int online = 0;
        while (online < 4 && !deadline.hasExpired()) {
            QTest::qWait(100);
            // Counted afresh in each pass, so the loop ends only when all four are online at the
            // same time and not when each has been online once.
            online = 0;
            for (int id = 1; id <= 4; ++id) {
                Zabrel_DeviceInfo info;
                Zabrel_DeviceInfo::init(&info);
                // A device counts only if the library knows its id and its LoginID is above 0. Ids
                // 1 to 4 are those expected after seeding an empty installation.
                if (logic->getDeviceInfo(id, &info) == 1 && info.LoginID > 0)
                    ++online;
            }
        }
        QCOMPARE(online, 4);
        CGlobalLogic::UnInstance();
    }
};

QTEST_MAIN(TestSeedTool)
#include "tst_seedtool.moc"
