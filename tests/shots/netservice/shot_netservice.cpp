// Screenshots of the network service pages against the real library and the emulator: each
// page with the emulated device's record, shown the way the configuration frame shows it. The
// two forms without a record are shown the same way, in English and, each language in a
// process of its own, in Russian and Portuguese.

#include <QApplication>
#include <QComboBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <functional>
#include <memory>

#include "EmulatorProcess.h"
#include "NetServiceSeeds.h"
#include "ProgramFolder.h"
#include "ShotKit.h"
#include "ShotSession.h"
#include "config/CDeviceConfigPanel.h"
#include "config/CDeviceConfigWidget.h"
#include "config/network/CNet3GConfig.h"
#include "config/network/CNetAlarmCenterConfig.h"
#include "config/network/CNetDASConfig.h"
#include "config/network/CNetDHCPConfig.h"
#include "config/network/CNetDomainServerSetConfig.h"
#include "config/network/CNetKeyBoardConfig.h"
#include "config/network/CNetLocalSDKPlatformConfig.h"
#include "config/network/CNetMobileConfig.h"
#include "config/network/CNetMultiCast.h"
#include "config/network/CNetPMSConfig.h"
#include "config/network/CNetPhoneConfig.h"
#include "config/network/CNetPhoneMultiMediaMsgConfig.h"
#include "config/network/CNetSPVMNConfig.h"
#include "config/network/CNetTernCloudConfig.h"
#include "config/network/CNetTutkConfig.h"
#include "config/network/CNetVPNConfig.h"
#include "config/network/CNetVossekConfig.h"
#include "config/network/CNetYeltConfig.h"
#include "core/CGlobalLogic.h"
#include "shell/CFuncWidgetManager.h"

using namespace NetServiceSeeds;

namespace {
// Ties a picture's file name to the command its record is stored under, the record's bytes and a
// way to build the page. The record is owned here, so its bytes stay valid as long as the table in
// main does, also after setDeviceConfig has returned.
struct Shot
{
    const char *file;
    int command;
    QByteArray record;
    // A factory instead of a finished page, so that each widget is built only when its turn comes
    // in the loop and is gone before the next one.
    std::function<CConfigPageBase *()> make;
};

// P needs a default constructor and CConfigPageBase as a base. The caller owns the page that the
// returned function creates.
template <class P> std::function<CConfigPageBase *()> make()
{
    return [] { return new P; };
}

// One page over the frame's page area, on the frame's own background.
void shoot(QWidget *host, QWidget *frame, const QRect &area, QWidget *page, const QString &file)
{
    // setParent hides a widget, so show() has to come after it, and raise() puts the page above
    // its siblings. The caller keeps ownership: deleting the page later also takes it out of the
    // frame's children.
    page->setParent(frame);
    page->setGeometry(area);
    page->raise();
    page->show();
    ShotKit::settle();
    ShotKit::save(host->grab(), file);
    // Hidden again so that it does not lie over the next page, since both share the same parent
    // and area.
    page->hide();
}

// Builds the two forms that need no record, so there is nothing to wait for. The suffix goes
// before the extension: "-ru" gives net-dhcp-ru.png, and an empty one gives net-dhcp.png.
void shootForms(QWidget *host, QWidget *frame, const QRect &area, const QString &suffix)
{
    std::unique_ptr<QWidget> dhcp(new CNetDHCPConfig);
    shoot(host, frame, area, dhcp.get(), QStringLiteral("net-dhcp%1.png").arg(suffix));
    std::unique_ptr<QWidget> multicast(new CNetMultiCast);
    shoot(host, frame, area, multicast.get(), QStringLiteral("net-multicast%1.png").arg(suffix));
}

// This program again for one language, in a program folder of its own below this one's.
bool runLanguage(const QString &language)
{
    // The XXXXXX is replaced by a unique ending. The folder is removed when this function returns,
    // after the result of the language run is known.
    QTemporaryDir home(programFolder() + QStringLiteral("/language-XXXXXX"));
    return ShotKit::runLanguage(language, home.path());
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ShotKit::begin();
    const QStringList args = QCoreApplication::arguments();
    // Three arguments count the program's own name, the option and the language. A run without
    // them is the main one, which starts the language runs itself.
    const bool oneLanguage = args.size() == 3 && args.at(1) == QLatin1String("--language");
    // Done before this process starts its emulator, because a language run goes through this same
    // main and starts one with the same address. A failed language marks the result but does not
    // stop the other pictures.
    if (!oneLanguage)
        for (const char *language : {"Russian", "Portugues(Br)"})
            if (!runLanguage(QString::fromLatin1(language)))
                ShotKit::ok = false;
    EmulatorProcess emulator;
    if (!ShotSession::start(emulator, 1, 2, {QStringLiteral("--address"), QStringLiteral("127.0.0.2")}))
        return 1;
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const int device = logic->addDevice(0, 0, emulator.address(0), emulator.port(0), QString(), QStringLiteral("admin"),
                                        QString(), QStringLiteral("Front door"), 0, 0, 2);
    const bool online = ShotSession::waitFor(
        [&] {
            Zabrel_DeviceInfo info;
            Zabrel_DeviceInfo::init(&info);
            return logic->getDeviceInfo(device, &info) > 0 && info.LoginStatus >= 1;
        },
        30000);
    // Ends the run here, since without a logged-in device no record could be stored and the pages
    // would have nothing to show.
    if (!online) {
        qWarning("the emulated device did not come online");
        return 1;
    }
    // Command number, record type and page class of a row belong together. A new page needs a row
    // here and a seed function for its record; the loops below then store it and take its picture.
    const Shot shots[] = {
        {"net-3g.png", 18, bytes(mobileNet()), make<CNet3GConfig>()},
        {"net-mobile.png", 19, bytes(mobileMonitor()), make<CNetMobileConfig>()},
        {"net-cloud.png", 4, bytes(cloud()), make<CNetTernCloudConfig>()},
        {"net-p2p.png", 35, bytes(tutk()), make<CNetTutkConfig>()},
        {"net-alarmcenter.png", 23, bytes(alarmCenter()), make<CNetAlarmCenterConfig>()},
        {"net-yelt.png", 17, bytes(yelt()), make<CNetYeltConfig>()},
        {"net-das.png", 3, bytes(das()), make<CNetDASConfig>()},
        {"net-domainserver.png", 28, bytes(domainServer()), make<CNetDomainServerSetConfig>()},
        {"net-vossek.png", 29, bytes(vossek()), make<CNetVossekConfig>()},
        {"net-keyboard.png", 30, bytes(keyboard()), make<CNetKeyBoardConfig>()},
        {"net-platform.png", 31, bytes(platform()), make<CNetLocalSDKPlatformConfig>()},
        {"net-phone.png", 26, bytes(phone()), make<CNetPhoneConfig>()},
        {"net-mms.png", 27, bytes(mms()), make<CNetPhoneMultiMediaMsgConfig>()},
        {"net-pms.png", 24, bytes(pms()), make<CNetPMSConfig>()},
        {"net-spvmn.png", 32, bytes(patterned<NET_SPVMN_CONFIG_INFO>()), make<CNetSPVMNConfig>()},
        {"net-vpn-name.png", 33, bytes(vpn(1)), make<CNetVPNConfig>()},
    };
    // Installed before the frame and the forms are built, so that they take their texts from it.
    // It is declared before host and so outlives the widgets in it.
    QTranslator translator;
    if (oneLanguage && !ShotSession::useLanguage(translator, args.at(2)))
        return 1;
    // Sends the records without waiting for each answer. Their bytes stay in shots until main
    // returns, and the loop at the end waits for each page separately.
    for (const Shot &s : shots)
        logic->setDeviceConfig(device, -1, s.command, s.record.constData(), int(s.record.size()));

    auto *frame = qobject_cast<CDeviceConfigWidget *>(CFuncWidgetManager::Instance()->createWidget(13));
    QStackedWidget host;
    host.addWidget(frame);
    host.setGeometry(20, 20, 1100, 720);
    host.show();
    emit frame->bindDeviceChannel(device, -1);
    ShotSession::waitFor([&] { return frame->panel()->isEnabled() && frame->pendingRequests() == 0; }, 30000);
    // The page shown first supplies the rectangle for all the others. It is hidden afterwards so
    // that it cannot show behind them.
    QWidget *panel = frame->currentPage();
    const QRect area = panel->geometry();
    panel->hide();
    // A language run takes only the two forms and leaves here; the pages with records belong to
    // the main run.
    if (oneLanguage) {
        const bool russian = args.at(2) == QLatin1String("Russian");
        shootForms(&host, frame, area, russian ? QStringLiteral("-ru") : QStringLiteral("-pt"));
        host.removeWidget(frame);
        delete frame;
        return ShotKit::ok ? 0 : 1;
    }
    shootForms(&host, frame, area, QString());
    for (const Shot &s : shots) {
        // Over the frame's page area, on the frame's own background.
        std::unique_ptr<CConfigPageBase> page(s.make());
        // The page has two ties: the frame is its parent for place and background, while the
        // unique_ptr deletes it at the end of each pass, also on continue. That is why the frame
        // must not be deleted inside the loop.
        page->setParent(frame);
        page->setGeometry(area);
        page->raise();
        page->show();
        // The page becoming enabled is taken as the sign that its record has arrived.
        if (!ShotSession::waitFor([&] { return page->isEnabled(); }, 30000)) {
            qWarning("%s: the record did not arrive", s.file);
            ShotKit::ok = false;
            // No picture is saved for this page; the remaining ones are still taken, and the exit
            // code becomes 1.
            continue;
        }
        ShotKit::settle();
        ShotKit::save(host.grab(), QLatin1String(s.file));
    }
    host.removeWidget(frame);
    // removeWidget leaves the frame alive, so it is deleted by hand while its former stack still
    // exists.
    delete frame;
    return ShotKit::ok ? 0 : 1;
}
