/*
 * Writes one alarm input and one alarm output record to the device, then opens the pages that read
 * them back and saves a picture of each. The input record belongs to channel 0 and the output
 * record to the whole device, channel -1, so the frame is bound anew whenever the pictures move
 * from one to the other. Each step runs events until the page or panel is enabled, as the answers
 * arrive through the event loop. A wait that runs out is not reported here; the picture is taken
 * as things stand.
 */
#include "AlarmPageShots.h"

#include <QComboBox>
#include <QTabWidget>
#include <cstring>
#include <functional>
#include <memory>

#include "ShotKit.h"
#include "config/CDeviceConfigPanel.h"
#include "config/CDeviceConfigWidget.h"
#include "config/alarm/CAlarmIOConfig.h"
#include "config/alarm/CAlarmInputConfig.h"
#include "config/alarm/CAlarmOutputConfig.h"
#include "config/alarm/CAlarmPeriod.h"
#include "core/CGlobalLogic.h"
#include "pagekit/CurrentConfigTarget.h"

namespace {
// Runs events in slices of at most 20 ms until the condition holds or the time is up. The
// condition is asked once more at the end, so one that came true with the last events still
// counts.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer t(ms);
    while (!done() && !t.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

void save(QWidget *w, const QString &name)
{
    ShotKit::settle(200);
    ShotKit::save(w->grab(), name);
}

// A recorder's local alarm input 1: armed, recording channels 1 and 3 for 30 s, switching
// output 1, preset 5 on channel 2, log and buzzer on, armed on weekday mornings.
std::unique_ptr<ALARM_IN_CONFIG_INFO> inputRecord()
{
    auto r = std::make_unique<ALARM_IN_CONFIG_INFO>();
    std::memset(r.get(), 0, sizeof *r);
    // The flags sit at named positions in head rather than in consecutive order; positions not
    // listed stay 0 from the memset above.
    for (int b : {ALARM_IN_CONFIG_INFO::PhoneOffered, ALARM_IN_CONFIG_INFO::IpcOffered,
                  ALARM_IN_CONFIG_INFO::FtpOffered, ALARM_IN_CONFIG_INFO::LogOffered, ALARM_IN_CONFIG_INFO::PtzOffered,
                  ALARM_IN_CONFIG_INFO::RecordOffered, ALARM_IN_CONFIG_INFO::SnapshotOffered})
        r->head[b] = 1;
    r->localInputs = 4, r->analogChannels = 4, r->ipChannels = 0, r->alarmOutputs = 2;
    AlarmInputEntry &e = r->local;
    e.enable = 1;
    e.sensorType = 1;
    AlarmLinkageBlock &b = e.linkage;
    // Channel and output arrays count from 0, so entries 0 and 2 are channels 1 and 3, and ptz[1]
    // below belongs to channel 2.
    b.recordChannels[0] = b.recordChannels[2] = 1;
    b.recordDelay = 30;
    b.alarmOutChannels[0] = 1;
    b.alarmOutDelay = 60;
    b.interval = 5;
    b.ptz[1] = {1, 5};
    b.flag(AlarmLinkageBlock::FlagLog) = 1;
    b.flag(AlarmLinkageBlock::FlagBuzzer) = 1;
    // Each section is an on flag, then start and end as hour, minute and second. Days 1 to 5 get
    // 07:30 to 12:00 and 18:00 to 24:00; day 0 below gets a single section over the whole day,
    // written with 24 as its end hour.
    for (int d = 1; d <= 5; ++d) {
        b.week.sections[d][0] = {1, 7, 30, 0, 12, 0, 0};
        b.week.sections[d][1] = {1, 18, 0, 0, 24, 0, 0};
    }
    b.week.sections[0][0] = {1, 0, 0, 0, 24, 0, 0};
    return r;
}
} // namespace

// Expects the device online and the frame already inside host, since the page pictures are taken
// of host. The frame is left bound to channel 0.
void shootAlarmPages(CDeviceConfigWidget *frame, QWidget *host, long device)
{
    const auto input = inputRecord();
    CGlobalLogic::Instance()->setDeviceConfig(device, 0, DeviceConfig_AlarmIn,
                                              reinterpret_cast<const char *>(input.get()), int(sizeof *input));
    ALARM_OUT_CONFIG_INFO output{};
    output.count = 4;
    output.outputs[0] = {0, 1};
    output.outputs[1] = {1, 0};
    output.outputs[2] = {2, 0};
    output.outputs[3] = {0, 0};
    CGlobalLogic::Instance()->setDeviceConfig(device, -1, DeviceConfig_AlarmOut,
                                              reinterpret_cast<const char *>(&output), int(sizeof output));

    emit frame->bindDeviceChannel(device, 0);
    waitFor([&] { return frame->panel()->isEnabled(); }, 30000);
    frame->onReturnMainPanel();
    frame->onFunctionSelected(ConfigFunction_AlarmIn);
    auto *inputPage = qobject_cast<CAlarmInputConfig *>(frame->page(ConfigFunction_AlarmIn));
    waitFor([&] { return inputPage->isEnabled(); }, 30000);
    // Index 1 is the second channel, the one whose preset the record sets; another index would
    // show an empty setting.
    inputPage->part<QComboBox>("comboBoxPTZActivitionChannel")->setCurrentIndex(1);
    save(host, QStringLiteral("alarm-input.png"));

    inputPage->onBtnPeriodSetting();
    CAlarmPeriod *period = inputPage->periodDialog();
    // The dialog is opened without blocking, so the code can go on, wait for it to appear, and
    // later close it as cancelled.
    waitFor([&] { return period->isVisible(); }, 5000);
    save(period, QStringLiteral("alarm-period.png"));
    period->reject();

    emit frame->bindDeviceChannel(device, -1);
    waitFor([&] { return frame->panel()->isEnabled(); }, 30000);
    CurrentConfigTarget::instance().alarmOutputs = 4; // the "All" column of a device with outputs
    frame->onReturnMainPanel();
    frame->onFunctionSelected(ConfigFunction_AlarmOut);
    waitFor([&] { return frame->page(ConfigFunction_AlarmOut)->isEnabled(); }, 30000);
    save(host, QStringLiteral("alarm-output.png"));

    // Back to channel 0, where the input record lies, because the container starts on its first
    // tab. It is a window apart from the frame and is destroyed on return.
    emit frame->bindDeviceChannel(device, 0);
    waitFor([&] { return frame->panel()->isEnabled(); }, 30000);
    CAlarmIOConfig container;
    container.setGeometry(40, 40, 1000, 700);
    container.show();
    waitFor([&] { return container.tabs()->widget(0)->isEnabled(); }, 30000);
    save(&container, QStringLiteral("alarm-io-tabs.png"));
    container.hide();
}
