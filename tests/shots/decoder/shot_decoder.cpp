// Screenshots of the decoder page against the real library and the emulator: the TV wall with a
// scheme of two decoder screens (one offline), the output box of the emulated decoder with its
// labelled outputs, the scheme name dialog and the two decoder forms.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QStackedWidget>
#include <cstring>

#include "EmulatorProcess.h"
#include "ShotKit.h"
#include "ShotSession.h"
#include "core/CGlobalLogic.h"
#include "decoder/CDecCofingPanel.h"
#include "decoder/CDecoderDisplayBox.h"
#include "decoder/CDecoderItem.h"
#include "decoder/CDigiChannelCfgPanel.h"
#include "decoder/CInputDialog.h"
#include "decoder/CRemoteChannelCfgPanel.h"
#include "decoder/DecoderChannelRecord.h"
#include "decoder/QTVWallScene.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeRoles.h"
#include "live/CMyFilterTreeView.h"
#include <QStandardItemModel>

namespace R = DecoderChannelRecord;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EmulatorProcess emulator;
    if (!ShotSession::open(emulator, 2, 4,
                           {QStringLiteral("--address-list"), QStringLiteral("127.0.0.2,127.0.0.3"),
                            QStringLiteral("--decoder"), QStringLiteral("1:4")}))
        return 1;
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const int camera = logic->addDevice(0, 0, emulator.address(0), emulator.port(0), QString(), QStringLiteral("admin"),
                                        QString(), QStringLiteral("Gate camera"), 0, 0, 2);
    const int decoder = logic->addDevice(0, 0, emulator.address(1), emulator.port(1), QString(),
                                         QStringLiteral("admin"), QString(), QStringLiteral("Wall decoder"), 0, 0, 2);
    auto online = [&](int id) {
        Zabrel_DeviceInfo info;
        Zabrel_DeviceInfo::init(&info);
        return logic->getDeviceInfo(id, &info) > 0 && info.LoginID > 0;
    };
    if (!ShotSession::waitFor([&] { return online(camera) && online(decoder); }, 30000))
        qWarning("the emulated devices did not come online");

    // The decoder shows the camera's channel 2 on its first digital output and tours on the second.
    std::vector<uint8_t> record(size_t(R::kRecordSize), 0);
    uint8_t *b0 = record.data() + R::blockOffset(0);
    b0[R::BlockEnabled] = 1;
    const int32_t one = 1, two = 2;
    std::memcpy(b0 + R::BlockSourceNumber, &one, 4);
    std::memcpy(b0 + R::BlockSources + R::SourceAddress, "127.0.0.2", 10);
    std::memcpy(b0 + R::BlockSources + R::SourceChannel, &one, 4);
    uint8_t *b1 = record.data() + R::blockOffset(1);
    b1[R::BlockEnabled] = 1;
    std::memcpy(b1 + R::BlockLinkMode, &one, 4);
    std::memcpy(b1 + R::BlockSourceNumber, &two, 4);
    logic->setDeviceConfigV2(decoder, -1, DeviceConfig_DigitalChannels, record.data(), R::kRecordSize);

    // A scheme of the user: the emulated decoder and one that is gone.
    QFile scheme(logic->loginedUserFolder() + QStringLiteral("/DecoderXml.xml"));
    if (scheme.open(QIODevice::WriteOnly)) {
        scheme.write(
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PPRPROGRAM>"
                "<PROGRAM id=\"1\" name=\"Control room\" used=\"1\">"
                "<WND devID=\"%1\" name=\"Wall decoder\" left=\"40\" top=\"40\" right=\"439\" bottom=\"279\"/>"
                "<WND devID=\"999\" name=\"Lobby decoder\" left=\"480\" top=\"40\" right=\"779\" bottom=\"239\"/>"
                "</PROGRAM><PROGRAM id=\"2\" name=\"Night\" used=\"0\"/><GLOBAL index=\"3\"/></PPRPROGRAM>")
                .arg(decoder)
                .toUtf8());
        scheme.close();
    }
    // Inside a page stack, as in the main window (the skin paints the stack's background).
    QStackedWidget stack;
    auto *pagePtr = new CDecCofingPanel;
    CDecCofingPanel &page = *pagePtr;
    stack.addWidget(pagePtr);
    stack.resize(1100, 680);
    stack.show();
    page.scene()->onDeviceDisconnect(999);
    // The connection events reach the trees a little after the library has logged in.
    QStandardItemModel *decoders = CModelManager::Instance()->model(DecoderTree);
    ShotSession::waitFor([&] { return decoders->rowCount() && decoders->item(0)->rowCount(); }, 20000);
    page.decoderTree()->expandAll();
    ShotKit::settle(800);
    ShotKit::save(stack.grab(), QStringLiteral("decoder-page.png"));

    page.onModify(true);
    if (CDecoderItem *screen = page.scene()->screenOf(decoder))
        screen->setSelected(true);
    ShotKit::settle(300);
    ShotKit::save(stack.grab(), QStringLiteral("decoder-page-edit.png"));
    page.onSavePreProgram(true);

    CDecoderDisplayBox box;
    box.resize(800, 600);
    bool answered = false;
    QObject::connect(&box, &CDecoderDisplayBox::recordExchanged, [&](bool) { answered = true; });
    box.showDecoder(decoder);
    box.show();
    ShotSession::waitFor([&] { return answered; }, 20000);
    ShotKit::settle(500);
    ShotKit::save(box.grab(), QStringLiteral("decoder-output-box.png"));

    CInputDialog name(&page);
    name.lineEdit()->setText(QStringLiteral("New Scheme 1"));
    name.show();
    ShotKit::settle(300);
    ShotKit::save(name.grab(), QStringLiteral("decoder-scheme-name.png"));
    name.hide();

    CDigiChannelCfgPanel digital(&page);
    digital.show();
    CRemoteChannelCfgPanel remote(&page);
    remote.show();
    ShotKit::settle(300);
    ShotKit::save(digital.grab(), QStringLiteral("decoder-digital-channels.png"));
    ShotKit::save(remote.grab(), QStringLiteral("decoder-remote-channel.png"));
    return ShotKit::ok ? 0 : 1;
}
