// Screenshots of the video detection settings against the real library and the emulator: the
// two motion region dialogs over a snapshot of the emulated camera's channel.

#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <functional>

#include "EmulatorProcess.h"
#include "ShellTestKit.h"
#include "ShotKit.h"
#include "config/alarm/CAreaSelect.h"
#include "config/alarm/CMotionDetectArea.h"
#include "config/alarm/CWexAreaSelect.h"
#include "core/CGlobalLogic.h"
#include "devices/CModelManager.h"
#include "shell/CSkin.h"

namespace {
bool waitFor(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer t(ms);
    while (!done() && !t.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A snapshot of channel 0 of the device, asked the way the configuration frame asks it.
QString snapshot(CGlobalLogic *logic, long device)
{
    QString path;
    auto c = QObject::connect(logic, &CGlobalLogic::capturePictureByDeviceConfig,
                              [&](long, int, int, const QString &p) { path = p; });
    logic->captureByChannel(device, 0, 0, 0);
    if (!waitFor([&] { return !path.isEmpty(); }, 30000))
        qWarning("no snapshot arrived");
    QObject::disconnect(c);
    return path;
}

void shoot(CMotionRegionDialog &dlg, const QString &picture, const QString &name)
{
    dlg.setPicture(picture);
    dlg.show();
    ShotKit::settle();
    ShotKit::save(dlg.grab(), name);
    dlg.hide();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lunvik"));
    ShotKit::out = qEnvironmentVariable("KV_SHOT_DIR");
    if (!ShellTestKit::installBuiltSkins()) {
        qWarning("no built skins");
        return 1;
    }
    EmulatorProcess emulator;
    if (!emulator.start(1, 4, {QStringLiteral("--address"), QStringLiteral("127.0.0.2")})) {
        qWarning("%s", qPrintable(emulator.errorString()));
        return 1;
    }
    ShellTestKit::pointSearchAtLoopback(emulator.searchPort());
    CSkin::load();
    qApp->setStyleSheet(CSkin::styleSheet());
    CModelManager *models = CModelManager::Instance();
    CGlobalLogic *logic = CGlobalLogic::Instance();
    if (logic->userLogin(QStringLiteral("admin"), QString(), 0, "") != 1) {
        qWarning("log-in failed");
        return 1;
    }
    Zabrel_DeviceGroupInfo group{};
    waitFor([&] { return logic->getGroupInfo(0, &group) == 1; }, 20000);
    logic->loadLocalDevices();
    logic->waitForLocalDevices(30000);
    const int device = logic->addDevice(0, 0, emulator.address(0), emulator.port(0), QString(), QStringLiteral("admin"),
                                        QString(), QStringLiteral("Front door"), 0, 0, 2);
    auto online = [&] {
        Zabrel_DeviceInfo info;
        Zabrel_DeviceInfo::init(&info);
        return logic->getDeviceInfo(device, &info) > 0 && info.LoginStatus >= 1;
    };
    if (!waitFor(online, 30000))
        qWarning("the emulated device did not come online");

    QTemporaryDir pictures;
    logic->setCapturePath(pictures.path());
    const QString picture = snapshot(logic, device);

    // A region of the device's 18 x 22 grid: a band along the top and a block lower right.
    MotionRegionMask mask = {};
    for (int i = 0; i < 3; ++i)
        mask.rows[i] = 0x3FFFFF;
    for (int i = 10; i < 16; ++i)
        mask.rows[i] = 0x3F000;
    CAreaSelect free;
    free.setRegion(18, 22, &mask);
    shoot(free, picture, QStringLiteral("vdetect-area.png"));

    MotionRegionMask box = {};
    for (int i = 4; i < 12; ++i)
        box.rows[i] = 0x7F80;
    CWexAreaSelect rect;
    rect.setRegion(18, 22, &box);
    shoot(rect, picture, QStringLiteral("vdetect-area-humanoid.png"));

    models->stopThread();
    CGlobalLogic::UnInstance();
    CModelManager::UnInstance();
    return ShotKit::ok ? 0 : 1;
}
