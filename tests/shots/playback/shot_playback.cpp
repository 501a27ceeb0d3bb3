// Screenshots of the record-plan page: the run state (the record-plan program not started), the
// "Device Set" tab with five channels, the "Disk Set" tab with the machine's record disks, the
// "Time Set" tab with a painted week and the "Version" tab.

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QSettings>
#include <QTabWidget>

#include <cstdio>
#include <cstring>

#include "ShellTestKit.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "playback/CThessorWidget.h"
#include "widgets/CSkin.h"

namespace {
void settle(int ms)
{
    QDeadlineTimer t(ms);
    while (!t.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString out = qEnvironmentVariable("KV_SHOT_DIR", QDir::currentPath());
    QDir().mkpath(out);
    if (!ShellTestKit::installBuiltSkins()) {
        qWarning("no built skins");
        return 1;
    }
    CSkin::load();
    qApp->setStyleSheet(CSkin::styleSheet());
    QSettings(CMainIni::appIniPath(), QSettings::IniFormat).setValue(QStringLiteral("Thessor/RunStatus"), 0);

    // One record-plan channel with a week of all three kinds of period.
    CGlobalLogic *logic = CGlobalLogic::Instance();
    if (logic->userLogin(QStringLiteral("admin"), QString(), 0, "") != 1) {
        qWarning("login failed");
        return 1;
    }
    ThessorDeviceInfo slot;
    std::memset(&slot, 0, sizeof slot);
    slot.ID = 1;
    slot.DeviceID = 1;
    slot.Port = 34567;
    std::strcpy(slot.Name, "Gate");
    std::strcpy(slot.Address, "127.0.0.1");
    std::strcpy(slot.UserName, "admin");
    std::strcpy(slot.ChannelName, "CAM1");
    logic->addThessorDevice(slot);
    // Four more channels of the same device for the "Device Set" tab.
    for (int c = 1; c < 5; ++c) {
        ThessorDeviceInfo more = slot;
        more.ID = c + 1;
        more.RecordChannel = c;
        std::snprintf(more.ChannelName, sizeof more.ChannelName, "CAM%d", c + 1);
        logic->addThessorDevice(more);
    }
    ThessorTimeInfo week;
    std::memset(&week, 0, sizeof week);
    week.DeviceID = 1;
    for (int d = 0; d < 7; ++d) {
        week.Days[d].Periods[0] = {ThessorRecordType_Normal, 8 * 3600, 18 * 3600};
        week.Days[d].Periods[1] = {ThessorRecordType_Motion, 0, (6 + d) * 3600};
        week.Days[d].Periods[2] = {ThessorRecordType_Alarm | ThessorRecordType_Motion, 20 * 3600, 86399};
    }
    logic->addThessorTime(&week);

    CThessorWidget page;
    page.resize(1000, 600);
    page.show();
    settle(800);
    bool ok = page.grab().save(out + QStringLiteral("/playback_thessor_devices.png"));
    page.tabs()->setCurrentIndex(1);
    settle(500);
    ok = page.grab().save(out + QStringLiteral("/playback_thessor_disks.png")) && ok;
    page.tabs()->setCurrentIndex(2);
    settle(500);
    ok = page.grab().save(out + QStringLiteral("/playback_thessor_week.png")) && ok;
    page.tabs()->setCurrentIndex(3);
    settle(300);
    ok = page.grab().save(out + QStringLiteral("/playback_thessor_version.png")) && ok;
    return ok ? 0 : 1;
}
