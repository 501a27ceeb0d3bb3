// Screenshots of the device configuration frame against the real library and the emulator:
// the function panel with the pages offered for an emulated recorder, and the restore
// defaults page with the groups the device offers, and the version page.

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QStackedWidget>
#include <functional>

#include "AlarmPageShots.h"
#include "EmulatorProcess.h"
#include "ShellTestKit.h"
#include "ShotKit.h"
#include "ShotSession.h"
#include "SystemPageShots.h"
#include "config/CDeviceConfigPanel.h"
#include "config/CDeviceConfigWidget.h"
#include "config/CResumeDefaultConfig.h"
#include "config/SystemVersionRecord.h"
#include "core/CGlobalLogic.h"
#include "devices/CModelManager.h"
#include "shell/CFuncWidgetManager.h"
#include "widgets/CSkin.h"

namespace {
// Failures of the local save(); joined with ShotKit's own flag before the exit code is chosen.
bool g_ok = true;

// Returns early once the condition holds. With a condition that is never true it serves as a pause
// that keeps events running.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer t(ms);
    while (!done() && !t.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Handles pending events first, so that finished updates are in the picture. A file that cannot be
// written is reported and turns the exit code to 1, while the run goes on.
void save(QWidget *w, const QString &name)
{
    QCoreApplication::processEvents();
    const QString path = ShotKit::out + QLatin1Char('/') + name;
    if (!w->grab().save(path)) {
        qWarning("cannot write %s", qPrintable(path));
        g_ok = false;
    }
}
} // namespace

// One device and one frame serve all the pictures. What the pages show is stored first, then the
// frame is bound and its pages are opened in turn, the last ones by the two shoot functions.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EmulatorProcess emulator;
    if (!ShotSession::open(emulator, 1, 4, {QStringLiteral("--address"), QStringLiteral("127.0.0.2")}))
        return 1;
    CModelManager *models = CModelManager::Instance();
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const int device = ShotSession::addOnlineDevice(emulator, QStringLiteral("Front door"));

    // The device offers the encode group of the defaults, not the common or camera ones.
    QByteArray defaults(14, '\0');
    // One byte stands for each group; the other 13 stay 0, so their groups are not offered.
    defaults[2] = 1;
    logic->setDeviceConfig(device, -1, DeviceConfig_ResumeDefault, defaults.constData(), 14);

    // What the recorder reports about itself (its own part of the version record).
    SYSTEM_VIRSION_INFO version{};
    qstrcpy(version.version, "V4.03.R11.C6380171.12201.140000");
    version.videoChannels = 4;
    version.alarmInputs = 4;
    version.alarmOutputs = 1;
    version.runTime = 8 * 3600;
    version.buildYear = 2026, version.buildMonth = 11, version.buildDay = 2;
    version.buildHour = 9, version.buildMinute = 41, version.buildSecond = 12;
    version.natState = 3;
    qstrcpy(version.natText, "Probe OK");
    // Only the first 636 bytes are sent, as 1272 hex digits, and the rest of the structure is not
    // part of the device's record. A field moved across that limit would no longer reach the page.
    emulator.command(QStringLiteral("record 0 1001 -1 ")
                     + QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(&version), 636).toHex()));

    auto *frame = qobject_cast<CDeviceConfigWidget *>(CFuncWidgetManager::Instance()->createWidget(13));
    QStackedWidget host;
    host.addWidget(frame);
    host.setGeometry(20, 20, 1100, 720);
    host.show();
    emit frame->bindDeviceChannel(device, -1);
    waitFor([&] { return frame->panel()->isEnabled(); }, 30000);
    // A plain pause of half a second with events running, so the panel can settle after it has
    // become enabled.
    waitFor([] { return false; }, 500);
    save(&host, QStringLiteral("config-panel.png"));

    frame->onFunctionSelected(ConfigFunction_ResumeDefault);
    waitFor([&] { return frame->page(ConfigFunction_ResumeDefault)->isEnabled(); }, 30000);
    qobject_cast<CResumeDefaultConfig *>(frame->page(ConfigFunction_ResumeDefault))
        ->groupBox(ResumeDefault::General)
        ->setChecked(true);
    save(&host, QStringLiteral("config-defaults.png"));

    frame->onReturnMainPanel();
    frame->onFunctionSelected(ConfigFunction_Version);
    waitFor([&] { return frame->page(ConfigFunction_Version)->isEnabled(); }, 30000);
    save(&host, QStringLiteral("config-version.png"));

    // Both functions use the same frame and window and bind the frame as they need. The system
    // pages expect it bound to channel -1, as it is here; the alarm pages bind it themselves.
    shootSystemPages(frame, &host, emulator, device);
    shootAlarmPages(frame, &host, device);
    // Joined only now, after the last picture, so that failures noted by either helper count.
    g_ok = g_ok && ShotKit::ok;

    // The frame is taken out of the local window before its manager is released. The thread is
    // stopped before the logic goes, and the model manager is released last.
    host.removeWidget(frame);
    CFuncWidgetManager::UnInstance();
    models->stopThread();
    CGlobalLogic::UnInstance();
    CModelManager::UnInstance();
    return g_ok ? 0 : 1;
}
