// The longest stall of the GUI thread while the operator works: a 1 ms timer on the GUI thread
// and its worst lateness, per scene, against devices that stall (the emulator's stall option),
// that are stopped (SIGSTOP), that refuse connections, a disk that hangs, and a cloud server
// that takes the connection and never answers (a log-in, and an add under a cloud account). Goal: under 50 ms in every
// scene.

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <csignal>

#include "BenchFigures.h"
#include "EmulatorProcess.h"
#include "FakeCloudServer.h"
#include "GuiStallMeter.h"
#include "LiveSessionKit.h"
#include "ProgramFolder.h"
#include "RunLoopback.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "devicemanager/CDeviceEditDlg.h"
#include "devicemanager/CDeviceManagerWidget.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "live/CDisplayWidget.h"
#include "live/CMonitorWidget.h"
#include "live/CRealPlayWidget.h"
#include "live/CVideoFrame.h"
#include "live/CVideoWnd.h"
#include "playback/CRecordSettings.h"
#include "shell/CLoginDlg.h"
#include "widgets/CMessageBox.h"

namespace {

const QString kTarget = QStringLiteral("< 50 ms");
// The port the library reaches the cloud on.
constexpr quint16 kCloudPort = 15010;

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

void report(const QString &scene, const GuiStallMeter &meter)
{
    bench::figure(QStringLiteral("GUI stall: ") + scene, QStringLiteral("%1 ms").arg(meter.worstMs(), 0, 'f', 1),
                  kTarget, bench::verdict(meter.worstMs() < 50));
}

struct Session
{
    EmulatorProcess emulator;
    CGlobalLogic *logic = nullptr;
    QList<long> devices;
    CRealPlayWidget *page = nullptr;

    CMonitorWidget *cell(int i) const
    {
        return qobject_cast<CMonitorWidget *>(page->displayWidget()->grid()->cellAt(i));
    }
    void open(int window, long device, int channel)
    {
        page->setCurrentWindow(window);
        page->onRealPlay(device, channel, 1, 1);
    }
    void work(int i)
    {
        QTest::mouseClick(cell(i)->videoFrame(), Qt::LeftButton);
        QTest::mouseClick(cell(i)->recordButton(), Qt::LeftButton);
        QTest::mouseClick(cell(i)->recordButton(), Qt::LeftButton);
    }
};

// Opens a healthy channel and two channels of the silent device, works all three windows for
// three seconds and closes them; the worst lateness of that run.
double liveRun(Session &s, long silent)
{
    GuiStallMeter meter;
    meter.start();
    s.open(0, s.devices[0], 0);
    s.open(1, silent, 0);
    s.open(2, silent, 1);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 3000) {
        for (int i : {0, 1, 2})
            s.work(i);
        settle(50);
    }
    for (int i : {1, 2, 0})
        QTest::mouseClick(s.cell(i)->closeButton(), Qt::LeftButton);
    settle(300);
    meter.stop();
    waitFor([&] { return !s.cell(0)->isPlaying() && !s.cell(1)->isPlaying() && !s.cell(2)->isPlaying(); }, 60000);
    return meter.worstMs();
}

// Three runs: a loaded machine that does not schedule the GUI thread shows in single runs.
void liveScene(Session &s, long silent, const QString &scene)
{
    bench::Runs runs;
    for (int i = 0; i < 3; ++i)
        runs.add(liveRun(s, silent));
    // A stall is judged on the worst run, not the median: one stall is what the operator sees.
    bench::figure(QStringLiteral("GUI stall: ") + scene,
                  runs.text("%.1f", "ms") + QStringLiteral(", worst %1 ms").arg(runs.high(), 0, 'f', 1),
                  kTarget + QStringLiteral(" in every run"), bench::verdict(runs.high() < 50));
}

void removalScene(long device, const QString &scene)
{
    CDeviceManagerWidget manager;
    manager.resize(1200, 700);
    manager.show();
    QStandardItem *row = CModelManager::Instance()->findDeviceItem(AddedDevices, device);
    if (!row) {
        std::printf("bench_guistall: device %ld has no row\n", device);
        return;
    }
    row->setCheckState(Qt::Checked);
    GuiStallMeter meter;
    meter.start();
    QTest::mouseClick(manager.removeButton(), Qt::LeftButton);
    waitFor(
        [&] {
            return !CModelManager::Instance()->findDeviceItem(AddedDevices, device)
                   && manager.removeButton()->isEnabled();
        },
        60000);
    settle(100);
    meter.stop();
    report(scene, meter);
}

void diskScene()
{
    GuiStallMeter meter;
    meter.start();
    CRecordSettings page;
    // A record disk on a network mount that takes three seconds to answer.
    page.setDiskSource([] {
        QThread::msleep(3000);
        return QStringList{programFolder()};
    });
    page.show();
    waitFor([&] { return !page.probingDisks(); }, 10000);
    settle(100);
    meter.stop();
    report(QStringLiteral("record settings page, a disk that answers after 3 s"), meter);
}

void cloudScene()
{
    // The cloud port is fixed: the server takes a loopback address of this run's own.
    QTcpServer silent;
    const QString address = bench::bindRunLoopback(93, [&](const QString &a) {
        return silent.listen(QHostAddress(a), kCloudPort);
    });
    if (address.isEmpty()) {
        std::printf("bench_guistall: cannot listen for the silent cloud server\n");
        return;
    }
    CMainIni::writeIniKeys(CMainIni::appIniPath(), {{QStringLiteral("Cloud/Url"), address}});
    CMainIni::resetForTest();
    CLoginDlg dialog;
    dialog.show();
    dialog.accountTypeBox()->setCurrentIndex(1);
    dialog.userNameEdit()->setText(QStringLiteral("someone"));
    dialog.passwordEdit()->setText(QStringLiteral("secret"));
    GuiStallMeter meter;
    meter.start();
    QTest::mouseClick(dialog.acceptButton(), Qt::LeftButton);
    settle(100);
    meter.stop();
    report(QStringLiteral("cloud log-in, server that never answers"), meter);
}

// A device added by its cloud serial under a cloud account while the cloud answers the
// handshake and never the request: OK pressed, until the dialog has the cloud client's time-out.
void cloudAddScene()
{
    FakeCloudServer server;
    if (bench::bindRunLoopback(95, [&](const QString &a) {
            return server.start(a.toStdString(), kCloudPort);
        }).isEmpty()) {
        std::printf("bench_guistall: cannot listen for the cloud server\n");
        return;
    }
    server.addAccount("owner", "Cl0ud-s3cret");
    CGlobalLogic *logic = CGlobalLogic::Instance();
    if (logic->userLogin(QStringLiteral("owner"), QStringLiteral("Cl0ud-s3cret"), 1, server.address().c_str()) != 1) {
        std::printf("bench_guistall: no cloud log-in\n");
        return;
    }
    server.setBehaviour(FakeCloudServer::Behaviour::StallRequest);
    CDeviceEditDlg dialog;
    dialog.setDeviceId(-1);
    dialog.show();
    dialog.nameEdit()->setText(QStringLiteral("cloud camera"));
    dialog.cloudIdEdit()->setText(QStringLiteral("0123456789ab"));
    GuiStallMeter meter;
    meter.start();
    QTest::mouseClick(dialog.acceptButton(), Qt::LeftButton);
    waitFor([&] { return !dialog.saving(); }, 30000);
    settle(100);
    meter.stop();
    report(QStringLiteral("adding a device under a cloud account, cloud that never answers"), meter);
    server.stop();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    CMessageBox::setPromptHook([](CMessageBox *box) {
        if (!box->buttons().isEmpty())
            box->buttons().first()->click();
    });
    Session s;
    // Device 0 answers, 1 stalls, 2 is stopped, 3 refuses; one address each (the library keeps
    // one device per address).
    if (!s.emulator.start(4, 2,
                          {QStringLiteral("--address-list"),
                           QStringLiteral("127.0.0.31,127.0.0.32,127.0.0.33,127.0.0.34"), QStringLiteral("--keepalive"),
                           QStringLiteral("10000")})) {
        std::printf("bench_guistall: %s\n", qPrintable(s.emulator.errorString()));
        return 0;
    }
    if (!LiveSessionKit::loginAdmin()) {
        std::printf("bench_guistall: no log-in\n");
        return 0;
    }
    s.logic = CGlobalLogic::Instance();
    int online = 0;
    QObject::connect(s.logic, &CGlobalLogic::deviceConnected, [&] { ++online; });
    for (int i = 0; i < 4; ++i)
        s.devices << LiveSessionKit::addEmulatorDevice(s.emulator, QStringLiteral("Bench%1").arg(i), 2, i);
    if (!waitFor([&] { return online >= 4; }, 30000)) {
        std::printf("bench_guistall: devices did not come online\n");
        return 0;
    }
    RecordSettings disks;
    s.logic->getRecordSettings(&disks);
    const QString folder = programFolder() + QStringLiteral("/disk/");
    QDir().mkpath(folder);
    disks.Disks = {folder.toStdString()};
    Zabrel_Client_SetRecordSettings(&disks);

    s.page = new CRealPlayWidget(nullptr, 0);
    s.page->resize(1024, 700);
    s.page->show();
    settle(500);

    // The same work with every device answering: what the page itself costs.
    liveScene(s, s.devices[1], QStringLiteral("live page, every device answers"));
    s.emulator.ok(QStringLiteral("stall 1"));
    liveScene(s, s.devices[1], QStringLiteral("live page, device stalled"));
    ::kill(pid_t(s.emulator.processId()), SIGSTOP);
    // The stopped process silences every device; the healthy window is worked all the same.
    liveScene(s, s.devices[2], QStringLiteral("live page, emulator stopped (SIGSTOP)"));
    ::kill(pid_t(s.emulator.processId()), SIGCONT);
    s.emulator.ok(QStringLiteral("kill 3"));
    liveScene(s, s.devices[3], QStringLiteral("live page, device refuses connections"));

    ::kill(pid_t(s.emulator.processId()), SIGSTOP);
    removalScene(s.devices[2], QStringLiteral("device manager, removing a device of a stopped emulator"));
    ::kill(pid_t(s.emulator.processId()), SIGCONT);
    removalScene(s.devices[1], QStringLiteral("device manager, removing a stalled device"));
    removalScene(s.devices[3], QStringLiteral("device manager, removing a device that refuses"));

    diskScene();
    cloudScene();
    cloudAddScene();

    delete s.page;
    LiveSessionKit::shutDown();
    return 0;
}
