/*
 * Puts the general, UART and PTZ records into the emulator and then takes pictures of the pages
 * that load them. The records are stored before any page is opened, because a page reads its
 * record when it is chosen. Most pages are pictured inside the caller's frame; the rule dialog and
 * the tool container are windows of their own. The frame is moved to channel 0 for the PTZ page
 * and back to the whole device, channel -1, afterwards.
 */
#include "SystemPageShots.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <cstring>
#include <functional>

#include "EmulatorProcess.h"
#include "ShotKit.h"
#include "config/CDSTSettingDlg.h"
#include "config/CDeviceConfigPanel.h"
#include "config/CDeviceConfigWidget.h"
#include "config/CResumeDefaultConfig.h"
#include "config/CSystemConfig.h"
#include "config/CToolManagerConfig.h"
#include "config/GeneralConfigRecord.h"
#include "config/SerialPortRecords.h"
#include "pagekit/CurrentConfigTarget.h"

namespace {
// Runs its own event slices, so it also works inside the timer callback below, while a modal
// dialog is open.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer t(ms);
    while (!done() && !t.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Sends the bytes of the structure as they are, always for channel -1. T has to be a plain
// structure that matches the layout of the stored record.
template <class T> void seed(EmulatorProcess &emulator, int raw, const T &record)
{
    const QByteArray bytes(reinterpret_cast<const char *>(&record), sizeof record);
    emulator.command(QStringLiteral("record 0 %1 -1 %2").arg(raw).arg(QString::fromLatin1(bytes.toHex())));
}

// A page that stays disabled for 30 seconds gives a warning with its id, and the picture is still
// taken, which shows the state it was stuck in.
void showPage(CDeviceConfigWidget *frame, QWidget *host, int functionId, const QString &picture)
{
    frame->onReturnMainPanel();
    frame->onFunctionSelected(functionId);
    if (!waitFor([&] { return frame->page(DeviceConfigFunctionId(functionId))->isEnabled(); }, 30000))
        qWarning("page %d got no record", functionId);
    ShotKit::settle();
    ShotKit::save(host->grab(), picture);
}
} // namespace

void shootSystemPages(CDeviceConfigWidget *frame, QWidget *host, EmulatorProcess &emulator, long device)
{
    GENERAL_CONFIG_INFO general{};
    general.showTimeZone = 1;
    general.timeZoneBias = -60;
    const char *languages[] = {"English", "SimpChinese", "German", "French"};
    general.languageCount = 4;
    // strcpy() does not check the room: the longest name, "SimpChinese", needs 12 bytes with its
    // zero. The setting general.language is an index into this list, so 0 means English.
    for (int i = 0; i < 4; ++i)
        std::strcpy(general.languageNames[i], languages[i]);
    general.language = 0;
    general.videoStandardCount = 2;
    std::strcpy(general.videoStandardNames[0], "PAL");
    std::strcpy(general.videoStandardNames[1], "NTSC");
    general.systemYear = 2026, general.systemMonth = 12, general.systemDay = 28;
    general.systemHour = 21, general.systemMinute = 40, general.systemSecond = 2;
    general.dateSeparator = 1;
    general.diskFullAction = 1;
    general.standbyMinutes = 10;
    general.dstEnable = 1;
    general.dstBegin = {2026, 3, 5, 0, 2, 0};
    general.dstEnd = {2026, 10, 5, 0, 3, 0};
    seed(emulator, 1000 + 3, general);

    UART_CONFIG_INFO uart{};
    std::strcpy(uart.function, "GPS");
    uart.line = {8, 1, 0, 9600};
    seed(emulator, 1000 + 29, uart);

    auto ptz = std::make_unique<PTZ_CONFIG_INFO>();
    std::memset(ptz.get(), 0, sizeof *ptz);
    const char *protocols[] = {"NONE", "PELCOD", "PELCOP", "VISCA"};
    ptz->protocolCount = 4;
    for (int i = 0; i < 4; ++i)
        std::strcpy(ptz->protocols[i], protocols[i]);
    // Taken by reference, so every channel gets the same line settings. The protocol is stored by
    // name and has to be spelled as in the list above, here its entry 1.
    for (PtzChannelEntry &e : ptz->channels) {
        std::strcpy(e.protocol, "PELCOD");
        e.address = 1;
        e.line = {8, 1, 0, 2400};
    }
    seed(emulator, 1000 + 8, *ptz);

    showPage(frame, host, ConfigFunction_System, QStringLiteral("config-system.png"));

    // The rule dialog over the page, in its week mode.
    auto *system = qobject_cast<CSystemConfig *>(frame->page(ConfigFunction_System));
    // Set up before the click, because the click does not return while the modal dialog is open.
    // The dialog's own event loop runs this callback, which takes the picture and rejects the
    // dialog; only then does click() return. Without reject() the run would hang there.
    QTimer::singleShot(0, [] {
        waitFor([] { return qobject_cast<CDSTSettingDlg *>(QApplication::activeModalWidget()) != nullptr; }, 5000);
        if (auto *dialog = qobject_cast<CDSTSettingDlg *>(QApplication::activeModalWidget())) {
            ShotKit::settle();
            ShotKit::save(dialog->grab(), QStringLiteral("config-dst-dialog.png"));
            dialog->reject();
        }
    });
    system->dstButton()->click();

    showPage(frame, host, ConfigFunction_Uart, QStringLiteral("config-uart.png"));

    emit frame->bindDeviceChannel(device, 0);
    // The panel may still be enabled from the earlier binding, so the shared target has to show
    // channel 0 as well before the page is opened.
    waitFor([&] { return CurrentConfigTarget::instance().channel == 0 && frame->panel()->isEnabled(); }, 30000);
    showPage(frame, host, ConfigFunction_Ptz, QStringLiteral("config-ptz.png"));
    frame->onReturnMainPanel();
    emit frame->bindDeviceChannel(device, -1);
    waitFor([&] { return frame->panel()->isEnabled(); }, 30000);

    // The tool container, which no panel button offers, on its own with its first tab.
    QStackedWidget toolsHost;
    // The stack becomes its parent and deletes it when the function returns.
    auto *tools = new CToolManagerConfig;
    toolsHost.addWidget(tools);
    toolsHost.setGeometry(40, 40, 900, 600);
    toolsHost.show();
    waitFor([&] { return tools->defaultsPage()->isEnabled(); }, 30000);
    ShotKit::settle();
    ShotKit::save(toolsHost.grab(), QStringLiteral("config-tools.png"));
}
