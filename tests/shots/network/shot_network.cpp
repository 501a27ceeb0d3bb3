// Screenshots of the network tabs of the device configuration frame against the real library
// and the emulator: every tab built so far, filled with records stored in the emulated device,
// and the Wi-Fi tab with the access points a search found.

#include <QApplication>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <cstring>
#include <list>

#include "EmulatorProcess.h"
#include "ObrinRecords.h"
#include "ShellTestKit.h"
#include "ShotKit.h"
#include "ShotSession.h"
#include "config/CDeviceConfigPanel.h"
#include "config/CDeviceConfigWidget.h"
#include "config/network/CNetworkConfig.h"
#include "config/network/NetConfigRecord.h"
#include "config/network/NetDdnsRecord.h"
#include "config/network/NetEmailRecord.h"
#include "config/network/NetFtpRecord.h"
#include "config/network/NetIpFilterRecord.h"
#include "config/network/NetIpv6Record.h"
#include "config/network/NetNtpRecord.h"
#include "config/network/NetPppoeRecord.h"
#include "config/network/NetWifiRecord.h"
#include "core/CGlobalLogic.h"
#include "devices/CModelManager.h"
#include "pagekit/FormParts.h"
#include "shell/CFuncWidgetManager.h"

namespace {
using ShotSession::waitFor;

// Copies the record's memory into an array of its own, so the structure may go out of scope
// afterwards. It fits only flat records without pointers.
template <class T> QByteArray bytesOf(const T &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof record));
}

// Hands a record straight to the emulator as a line of text instead of sending it through the
// library. The bytes are written in hexadecimal, two digits each, so 01 00 becomes "0100". No
// deviceConfigSaved is awaited for it.
void storeRaw(EmulatorProcess &emulator, int raw, const QByteArray &bytes)
{
    emulator.command(QStringLiteral("record 0 %1 -1 %2").arg(raw).arg(QString::fromLatin1(bytes.toHex())));
}

// Turns dotted text into the 32-bit form the records hold. The word starts at 0, so 0 is what
// comes back if parseAddress does not write to it.
uint32_t address(const char *text)
{
    uint32_t word = 0;
    NetConfig::parseAddress(QString::fromLatin1(text), word);
    return word;
}

// The device's network records, as an installed recorder would hold them.
void storeRecords(CGlobalLogic *logic, EmulatorProcess &emulator, long device)
{
    // The library reads a saved record after the call returns: each stays until its answer.
    std::list<QByteArray> sent;
    // Compared with the size of sent at the end. Any deviceConfigSaved counts, whatever its
    // command, so no other save may be running during this function.
    int answered = 0;
    auto c = QObject::connect(logic, &CGlobalLogic::deviceConfigSaved, [&](long, int, int, int) { ++answered; });
    // Appends the bytes to sent and passes on a pointer to that copy. A std::list does not move
    // its elements when it grows, so the pointers from earlier saves stay valid.
    auto save = [&](int command, const QByteArray &bytes) {
        const QByteArray &kept = sent.emplace_back(bytes);
        logic->setDeviceConfig(device, -1, command, kept.constData(), int(kept.size()));
    };
    // The empty braces set the fields to zero, here and in the records below, so those not
    // assigned are sent as 0 or as empty text.
    NET_CONFIG_INFO net{};
    net.dhcpOffered = 1;
    net.onvifPortPresent = 1;
    net.ip = address("192.168.1.108");
    net.mask = address("255.255.255.0");
    net.gateway = address("192.168.1.1");
    net.primaryDns = address("192.168.1.1");
    net.secondaryDns = address("8.8.8.8");
    net.tcpPort = 34567, net.httpPort = 80, net.onvifPort = 8899, net.rtspPort = 554, net.rtspEnabled = 1;
    net.transPolicy = 1;
    // strcpy also writes the closing zero, so this text takes 18 bytes. Each text in these records
    // has to fit its array in the same way.
    std::strcpy(net.mac, "00:12:31:8a:4c:20");
    save(2, bytesOf(net));

    NET_IPV6_CONFIG_INFO ipv6{};
    std::strcpy(ipv6.address, "2001:db8:12:1::108");
    std::strcpy(ipv6.gateway, "2001:db8:12:1::1");
    ipv6.prefixLength = 64;
    save(34, bytesOf(ipv6));

    NET_EMAIL_CONFIG_INFO email{};
    email.enable = 1, email.secureConnection = 1, email.port = 465;
    std::strcpy(email.server, "smtp.example.net");
    std::strcpy(email.userName, "nvr-alarms");
    std::strcpy(email.password, "mailpass");
    std::strcpy(email.sender, "nvr@example.net");
    std::strcpy(email.recipient, "guard@example.net");
    std::strcpy(email.subject, "Alarm from the front door");
    save(5, bytesOf(email));

    NET_FTP_CONFIG_INFO ftp{};
    ftp.enable = 1, ftp.port = 21, ftp.maxFileMegabytes = 128;
    std::strcpy(ftp.server, "192.168.1.20");
    std::strcpy(ftp.userName, "uploader");
    std::strcpy(ftp.password, "ftppass");
    std::strcpy(ftp.remotePath, "/cameras/front");
    save(7, bytesOf(ftp));

    NET_DDNS_CONFIG_INFO ddns{};
    ddns.typeCount = 3;
    std::strcpy(ddns.typeNames[0], "CN99 DDNS");
    std::strcpy(ddns.typeNames[1], "NoIP DDNS");
    std::strcpy(ddns.typeNames[2], "Dyndns DDNS");
    ddns.servers[0].enable = 1;
    std::strcpy(ddns.servers[0].domain, "frontdoor");
    std::strcpy(ddns.servers[0].userName, "owner");
    std::strcpy(ddns.servers[0].password, "ddnspass");
    // Only the part of the structure that lies before servers goes to the emulator directly. It is
    // sent ahead of the complete record, which goes through the library in the save that follows.
    storeRaw(emulator, obrin::NetServiceBase + obrin::NetDdnsTypes,
             bytesOf(ddns).left(int(offsetof(NET_DDNS_CONFIG_INFO, servers))));
    save(8, bytesOf(ddns));

    NET_PPPOE_CONFIG_INFO pppoe{};
    pppoe.enable = 1;
    std::strcpy(pppoe.userName, "dsl-user");
    std::strcpy(pppoe.password, "dslpass");
    pppoe.address = address("100.64.10.7");
    save(11, bytesOf(pppoe));

    NET_IP_FILTER_CONFIG_INFO filter{};
    filter.enable = 1;
    filter.banned[0] = address("192.168.1.66");
    filter.banned[1] = address("192.168.1.77");
    filter.trusted[0] = address("192.168.1.20");
    save(13, bytesOf(filter));

    NET_NTP_CONFIG_INFO ntp{};
    ntp.enable = 1, ntp.port = 123, ntp.intervalMinutes = 60, ntp.timeZone = 13;
    std::strcpy(ntp.server, "192.168.1.1");
    save(16, bytesOf(ntp));

    const NET_UPNP_CONFIG_INFO upnp{1, 1, {}, 80, 34567, 34599};
    save(20, bytesOf(upnp));

    NET_WIFI_CONFIG_INFO wifi{};
    wifi.dhcpOffered = 1, wifi.enable = 1;
    // The same name and encryption as the first access point below, so the configured network also
    // turns up in the search result.
    std::strcpy(wifi.ssid, "site-office");
    std::strcpy(wifi.encryption, "WEP");
    wifi.keyType = 1;
    std::strcpy(wifi.key, "wifikey");
    wifi.ip = address("192.168.2.108");
    wifi.mask = address("255.255.255.0");
    wifi.gateway = address("192.168.2.1");
    save(21, bytesOf(wifi));
    WIFI_SEARCH_RESULT found{};
    const struct
    {
        const char *ssid, *encryption, *auth;
        int level;
    } aps[] = {{"site-office", "WEP", "SHARED", 5}, {"warehouse", "AES", "WPA2PSK", 3}, {"guest", "NONE", "OPEN", 1}};
    for (const auto &a : aps) {
        // count serves as the next free index and as the total: the three rows fill entries 0 to 2
        // and leave count at 3. The Wi-Fi step in main waits for exactly three rows, so change
        // both together.
        WIFI_ACCESS_POINT &e = found.entries[found.count++];
        std::strcpy(e.ssid, a.ssid);
        std::strcpy(e.encryption, a.encryption);
        std::strcpy(e.authMode, a.auth);
        e.level = a.level;
    }
    // Placed in the emulator beforehand, so that the click on the search button in main has
    // something to find.
    storeRaw(emulator, obrin::RecordBase + obrin::WifiSearch, bytesOf(found));

    // One byte for each function, 185 in all. The listed indexes are set to 1 and the others stay
    // 0.
    QByteArray capability(185, '\0');
    for (int b : {35, 37, 38, 40, 41, 46, 47, 48, 54, 80})
        capability[b] = 1;
    storeRaw(emulator, obrin::RecordBase + obrin::SystemFunction, capability);
    // Ten saves went through the library, so ten answers are expected; the raw records are not
    // counted. The wait also keeps sent alive, which is destroyed when the function returns.
    if (!waitFor([&] { return answered == int(sent.size()); }, 30000))
        qWarning("the device did not take every record");
    // The lambda refers to the local counter, so it must not be called after this function ends.
    QObject::disconnect(c);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EmulatorProcess emulator;
    if (!ShotSession::open(emulator, 1, 4, {QStringLiteral("--address"), QStringLiteral("127.0.0.3")}))
        return 1;
    CModelManager *models = CModelManager::Instance();
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const int device = ShotSession::addOnlineDevice(emulator, QStringLiteral("Front door"));
    // Comes before the frame is created and bound, so that the tabs load these records and not the
    // emulator's own.
    storeRecords(logic, emulator, device);
    ShotKit::settle(1000);

    auto *frame = qobject_cast<CDeviceConfigWidget *>(CFuncWidgetManager::Instance()->createWidget(13));
    QStackedWidget host;
    host.addWidget(frame);
    host.setGeometry(20, 20, 1100, 720);
    host.show();
    emit frame->bindDeviceChannel(device, -1);
    waitFor([&] { return frame->panel()->isEnabled() && frame->pendingRequests() == 0; }, 30000);
    frame->onFunctionSelected(ConfigFunction_Network);
    auto *network = qobject_cast<CNetworkConfig *>(frame->container(ConfigFunction_Network));
    // Too few tabs mark the run as failed, but those present are still photographed. If the
    // container itself is missing, the loop condition skips the loop.
    if (!network || network->tabs()->count() < 11) {
        qWarning("the network tabs are missing");
        ShotKit::ok = false;
    }
    for (int i = 0; network && i < network->tabs()->count(); ++i) {
        // The tab is made current first, so that the wait below and the picture concern the page
        // on view.
        network->tabs()->setCurrentIndex(i);
        QWidget *page = network->tabs()->widget(i);
        if (!waitFor([&] { return page->isEnabled(); }, 30000)) {
            qWarning("%s got no record", qPrintable(page->objectName()));
            ShotKit::ok = false;
        }
        // Only the Wi-Fi tab has this extra step. The click merely starts the search, and the rows
        // arrive later through events, so the model is polled before the picture is taken.
        if (page->objectName() == QLatin1String("DeviceConfigWidget_CNetWifiConfig")) {
            auto *list = FormParts::find<QTableView>(page, "tableViewAPList");
            FormParts::find<QToolButton>(page, "toolButtonSearch")->click();
            if (!waitFor([&] { return list->model()->rowCount() == 3; }, 30000))
                qWarning("the access-point search found nothing");
        }
        ShotKit::settle();
        // The file is named after the visible tab text. A slash would be read as a folder
        // separator, so it is dropped: a tab called "A/B" gives network-ab.png. Renaming a tab
        // therefore renames its picture.
        QString name = network->tabs()->tabText(i).toLower();
        name.remove(QLatin1Char('/'));
        ShotKit::save(host.grab(), QStringLiteral("network-%1.png").arg(name));
    }

    // The frame leaves the stack first, because host is a local that is destroyed only after the
    // manager has been released.
    host.removeWidget(frame);
    CFuncWidgetManager::UnInstance();
    // The thread is stopped while the logic and the models still exist; only then are the two
    // released.
    models->stopThread();
    CGlobalLogic::UnInstance();
    CModelManager::UnInstance();
    return ShotKit::ok ? 0 : 1;
}
