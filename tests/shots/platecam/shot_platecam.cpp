// Screenshots of the plate camera functions against the real library and the device emulator:
// the panel beside a live window of an emulated plate camera, the configuration dialog's tabs
// and the plate area dialog on a snapshot (the page also at the main window's default width and
// at 1280); the panel and the dialog's tabs also in Russian and
// Portuguese, each language in a process of its own.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

#include "EmulatorProcess.h"
#include "LiveSessionKit.h"
#include "ShotKit.h"
#include "config/recognition/CLPRBlackListOpertionWidget.h"
#include "config/recognition/CLPRPlateAreaSetDialog.h"
#include "config/recognition/CLPRRealPlayConfigWidget.h"
#include "config/recognition/CLprConfigDialog.h"
#include "config/recognition/LprRecords.h"
#include "core/CGlobalLogic.h"
#include "live/CDisplayWidget.h"
#include "live/CLprPanelHost.h"
#include "live/CMonitorWidget.h"
#include "live/CRealPlayWidget.h"
#include "live/CVideoFrame.h"
#include "live/CVideoWnd.h"

namespace {
using ShotKit::save;
using ShotKit::settle;

bool waitUntil(const std::function<bool()> &done, int ms = 30000)
{
    for (QDeadlineTimer t(ms); !t.hasExpired();) {
        if (done())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return false;
}

// Stores a plate detection record with an area and plate widths on the camera.
bool seedArea(long device, int channel)
{
    QByteArray record(LprRecord::kPlateCheckSize, '\0');
    PlateRecognitionBlock block{};
    block.province = 5;
    block.city = 2;
    block.plateTypes = 0x03;
    const int32_t area[4] = {1600, 2400, 5000, 4400};
    std::copy(area, area + 4, block.area);
    block.line[1] = block.line[3] = 5600;
    block.maxWidth = 200;
    block.minWidth = 90;
    std::memcpy(record.data() + LprRecord::kRecognitionOffset, &block, sizeof block);
    bool saved = false;
    QObject::connect(CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigSaved,
                     [&](long, int, int command, int result) {
                         saved = saved || (command == DeviceConfig_PlateCheck && result > 0);
                     });
    CGlobalLogic::Instance()->setDeviceConfig(device, channel, DeviceConfig_PlateCheck, record.constData(),
                                              int(record.size()));
    return waitUntil([&] { return saved; });
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ShotKit::begin();
    // The languages with the longest texts, each in a process of its own.
    const QString language = ShotKit::languageArgument();
    QTranslator translator;
    if (!language.isEmpty() && !ShotKit::installTranslation(translator, language))
        return 1;
    const QString suffix = language.isEmpty() ? QString() : QLatin1Char('-') + language;
    if (language.isEmpty() && !ShotKit::runEachLanguage({QStringLiteral("Russian"), QStringLiteral("Portugues(Br)")}))
        ShotKit::ok = false;
    if (!LiveSessionKit::loadSkin()) {
        qWarning("no built skins");
        return 1;
    }
    EmulatorProcess emulator;
    if (!emulator.start(1, 4, {QStringLiteral("--plate-camera"), QStringLiteral("0")})) {
        qWarning("%s", qPrintable(emulator.errorString()));
        return 1;
    }
    if (!LiveSessionKit::loginAdmin()) {
        qWarning("log-in failed");
        return 1;
    }
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const long device = LiveSessionKit::addEmulatorDevice(emulator, QStringLiteral("Car Park Gate"), 4);
    if (device <= 0) {
        qWarning("cannot add the device: %ld", device);
        return 1;
    }
    if (!waitUntil([&] {
            Zabrel_DeviceInfo info;
            Zabrel_DeviceInfo::init(&info);
            return logic->getDeviceInfo(device, &info) > 0 && info.LoginStatus >= 1;
        }))
        qWarning("the camera did not log in");
    seedArea(device, 0);

    // In the program the page lies in the main window's stack, which gives it its background.
    QStackedWidget stack;
    auto &page = *new CRealPlayWidget(&stack, 0);
    stack.addWidget(&page);
    stack.setGeometry(40, 40, 1500, 820);
    stack.show();
    settle();
    page.setWindowMode(4);
    page.setCurrentWindow(0);
    page.onRealPlay(device, 0, 1, 0);
    auto *cell = qobject_cast<CMonitorWidget *>(page.displayWidget()->grid()->cellAt(0));
    if (!waitUntil([&] { return cell->plateButton()->isVisible() && cell->videoFrame()->hasPicture(); }))
        qWarning("the plate camera button did not appear");
    cell->plateButton()->click();
    CLPRRealPlayConfigWidget *panel = page.plateHost()->panel();
    if (!panel) {
        qWarning("no panel");
        return 1;
    }
    for (int i = 0; i < 6; ++i) {
        const QString time = QDateTime(QDate(2026, 12, 29), QTime(8, 10 + i * 7, 10 + i * 5, 123))
                                 .toString(QStringLiteral("yyyyMMddhhmmsszzz"));
        const QString plate = QStringLiteral("粤B%1").arg(12345 + i * 1111);
        emit logic->showPlatePicture(device, 0, 0,
                                     QStringLiteral("/snap/gate_0_") + time + QLatin1Char('_') + plate
                                         + QStringLiteral(".bmp"),
                                     0, QString());
    }
    settle(1500);
    save(stack.grab(), QStringLiteral("platecam-panel-beside-window%1.png").arg(suffix));
    save(panel->grab(), QStringLiteral("platecam-panel%1.png").arg(suffix));
    // The fill light's list open.
    if (auto *light = panel->findChild<QComboBox *>(QStringLiteral("comboBoxLightMode"))) {
        light->showPopup();
        settle(600);
        save(light->view()->window()->grab(), QStringLiteral("platecam-lightmode%1.png").arg(suffix));
        light->hidePopup();
    }
    // The page as the main window shows it at its default width of 1080: the tool panel under
    // the grid gives way to its "more" menu.
    stack.setGeometry(40, 40, 1074, 640);
    settle(600);
    save(stack.grab(), QStringLiteral("platecam-panel-beside-window-1080%1.png").arg(suffix));
    stack.setGeometry(40, 40, 1274, 720);
    settle(600);
    save(stack.grab(), QStringLiteral("platecam-panel-beside-window-1280%1.png").arg(suffix));

    panel->findChild<QToolButton *>(QStringLiteral("toolButtonLedConfig"))->click();
    CLprConfigDialog *dialog = panel->configDialog();
    const char *names[5] = {"entryexit", "gate", "led", "listmode", "importexport"};
    for (int i = 0; i < 5; ++i) {
        dialog->tabs()->setCurrentIndex(i);
        settle(600);
        save(dialog->grab(), QStringLiteral("platecam-config%1-%2.png").arg(suffix, QLatin1String(names[i])));
    }
    dialog->close();
    if (!language.isEmpty()) {
        page.onStopVideo(0);
        settle(300);
        LiveSessionKit::shutDown();
        return ShotKit::ok ? 0 : 1;
    }

    panel->findChild<QToolButton *>(QStringLiteral("toolButtonSetArea"))->click();
    if (!waitUntil([&] { return panel->areaDialog() && panel->areaDialog()->isVisible(); }))
        qWarning("no snapshot for the plate area");
    settle(1500);
    if (panel->areaDialog())
        save(panel->areaDialog()->grab(), QStringLiteral("platecam-plate-area.png"));

    // The list search form, which no page of the program opens yet, in both seek modes: as a
    // tab, where a page of the program would hold it (a tab gives it the skin's background).
    {
        QTabWidget tabs;
        auto *form = new CLPRBlackListOpertionWidget;
        form->setDeviceChannel(device, 0);
        tabs.addTab(form, QStringLiteral("List Search"));
        tabs.resize(form->size() + QSize(20, 40));
        tabs.show();
        settle(300);
        save(tabs.grab(), QStringLiteral("platecam-list-search-plate.png"));
        form->findChild<QComboBox *>(QStringLiteral("comboBoxBlackWhiteList"))->setCurrentIndex(1);
        form->findChild<QComboBox *>(QStringLiteral("comboBoxSeekMode"))->setCurrentIndex(1);
        settle(300);
        save(tabs.grab(), QStringLiteral("platecam-list-search-date.png"));
    }

    page.onStopVideo(0);
    settle(300);
    LiveSessionKit::shutDown();
    return ShotKit::ok ? 0 : 1;
}
