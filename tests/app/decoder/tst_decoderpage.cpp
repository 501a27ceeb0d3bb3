// The decoder page against the real library and the emulator: a decoder's output box labels its
// outputs from the decoder's digital channel record and assigns a dropped camera channel to an
// output; the page keeps schemes in the user's file and opens new ones for editing; the scheme
// name dialog refuses empty, taken and unsafe names.

#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QGraphicsSceneDragDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <cstring>

#include "DeviceTestKit.h"
#include "decoder/CDecCofingPanel.h"
#include "decoder/CDecoderDisplayBox.h"
#include "decoder/CDigiChannelCfgPanel.h"
#include "decoder/CInputDialog.h"
#include "decoder/CRemoteChannelCfgPanel.h"
#include "decoder/CXmlDecoderPreProgramManager.h"
#include "decoder/DecoderChannelRecord.h"
#include "decoder/ItemModelDrag.h"
#include "decoder/QTVWallScene.h"
#include "live/CVideoWnd.h"
#include "widgets/CDialogTitle.h"
#include "widgets/CMessageBox.h"
#include "widgets/FancyMessageBox.h"

namespace R = DecoderChannelRecord;

namespace {
// Runs the decoder page and its dialogs against emulated devices: a camera from the kit and a
// decoder in a second emulator process, plus a device that stays offline. Records are built and
// read as raw bytes through put32() and get32(), drags through dragOf(). Saves and reads finish
// later, so tests wait for recordExchanged or poll the decoder. Message boxes are answered by a
// hook that stores their texts in this list, which a test clears before it looks. The decoder
// keeps its record from one test to the next, so the order of the tests matters.
QStringList s_prompts;

// Writes a number into the raw record in the byte order of the machine. It copies bytes because a
// field may start at an address unsuited to an int32_t. The caller must leave four bytes after
// `at`, as nothing checks the range.
void put32(std::vector<uint8_t> &r, int at, int32_t v)
{
    std::memcpy(r.data() + at, &v, 4);
}
int32_t get32(const std::vector<uint8_t> &r, int at)
{
    int32_t v;
    std::memcpy(&v, r.data() + at, 4);
    return v;
}

// Packs a single item, as row 0 and column 0, in the format the device trees use for dragging. The
// caller owns the result: the drop events below only borrow it, so it has to outlive them and be
// deleted afterwards.
QMimeData *dragOf(const QMap<int, QVariant> &roles)
{
    ItemModelDragRecord record;
    record.row = 0;
    record.column = 0;
    record.roles = roles;
    auto *data = new QMimeData;
    ItemModelDrag::write(data, {record});
    return data;
}
} // namespace

class tst_decoderpage : public QObject
{
    Q_OBJECT

    DeviceTestKit kit;
    EmulatorProcess decoderEmu;
    int camera = 0;
    int decoder = 0;
    int offline = 0;

    // A device counts as online once its record is found and carries a login id above zero. The
    // struct is set up by init() first, as getDeviceInfo() fills it in place.
    static bool online(int id)
    {
        Zabrel_DeviceInfo d;
        Zabrel_DeviceInfo::init(&d);
        return CGlobalLogic::Instance()->getDeviceInfo(id, &d) > 0 && d.LoginID > 0;
    }
    QString userFile() const
    {
        return CGlobalLogic::Instance()->loginedUserFolder() + QStringLiteral("/DecoderXml.xml");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(kit.start(1, 4));
        // The decoder runs at an address of its own, apart from the camera, so the labels and the
        // saved source addresses show which of the two devices is meant.
        QVERIFY(decoderEmu.start(1, 4,
                                 {QStringLiteral("--keepalive"), QStringLiteral("1000"), QStringLiteral("--address"),
                                  QStringLiteral("127.0.0.3"), QStringLiteral("--decoder"), QStringLiteral("0:4")}));
        camera = kit.addEmulated(0, QStringLiteral("Gate camera"));
        QVERIFY(camera > 0);
        decoder = CGlobalLogic::Instance()->addDevice(0, 0, decoderEmu.address(0), decoderEmu.port(0), QString(),
                                                      QStringLiteral("admin"), QString(),
                                                      QStringLiteral("Wall decoder"), 0, 0, 2);
        QVERIFY(decoder > 0);
        // No emulator is started at this address, so the device exists in the list but does not
        // log in.
        offline = CGlobalLogic::Instance()->addDevice(0, 0, QStringLiteral("127.0.0.9"), 9, QString(),
                                                      QStringLiteral("admin"), QString(), QStringLiteral("Gone"), 0, 0,
                                                      2);
        QVERIFY(offline > 0);
        // Adding a device returns before its login is through. The tests need both sessions, so
        // nothing goes on until both are up.
        QTRY_VERIFY_WITH_TIMEOUT(online(camera) && online(decoder), 30000);
        // Nobody is there to click, and a modal box would hold up the run. The hook notes the text
        // and presses the first button, so a prompt always gets the answer that button stands for.
        CMessageBox::setPromptHook([](CMessageBox *box) {
            s_prompts << box->textLabel()->text();
            box->buttons().first()->click();
        });
    }

    void cleanupTestCase()
    {
        // The hook is removed before the kit stops, so a box shown during shutdown no longer
        // reaches it.
        CMessageBox::setPromptHook(nullptr);
        DeviceTestKit::stop();
    }

    void outputBoxLabelsAndAssigns()
    {
        // The decoder's record: block 0 shows a source, block 1 tours, block 2 has no source,
        // block 3 is off.
        std::vector<uint8_t> record(size_t(R::kRecordSize), 0);
        const int b0 = R::blockOffset(0), b1 = R::blockOffset(1), b2 = R::blockOffset(2);
        record[size_t(b0)] = 1;
        // The source number counts from one: 2 selects the second entry, which is why src lies one
        // kSourceSize after the start of the sources.
        put32(record, b0 + R::BlockSourceNumber, 2);
        const int src = b0 + R::BlockSources + R::kSourceSize;
        // Nine bytes: the eight characters of the address and the closing zero.
        std::memcpy(record.data() + src + R::SourceAddress, "10.0.0.9", 9);
        put32(record, src + R::SourceChannel, 2);
        record[size_t(b1)] = 1;
        put32(record, b1 + R::BlockLinkMode, 1);
        put32(record, b1 + R::BlockSourceNumber, 3);
        record[size_t(b2)] = 1;
        CGlobalLogic *logic = CGlobalLogic::Instance();
        QCOMPARE(logic->setDeviceConfigV2(decoder, -1, DeviceConfig_DigitalChannels, record.data(), R::kRecordSize), 0);

        CDecoderDisplayBox box;
        QSignalSpy exchanged(&box, &CDecoderDisplayBox::recordExchanged);
        // An id that is not in the device list is refused at once, with a message and without
        // touching the decoder.
        QVERIFY(!box.showDecoder(987654));
        QCOMPARE(
            FancyMessageBox::instance()->text(),
            QStringLiteral("The device's id is not existing!Please delete this PreProgram and add the device again!"));
        QVERIFY(box.showDecoder(decoder));
        QTRY_COMPARE_WITH_TIMEOUT(exchanged.count(), 1, 20000);
        QVERIFY(exchanged.first().first().toBool());
        QCOMPARE(box.windowCount(), 8);
        QStringList labels;
        for (int i = 0; i < 8; ++i)
            labels << box.windowText(i);
        // Windows 0 to 3 are the analog outputs, windows 4 to 7 are blocks 0 to 3 of the record. A
        // drop on window 5 therefore changes block 1, one on window 6 block 2.
        QCOMPARE(labels, QStringList({"Analog Channel", "Analog Channel", "Analog Channel", "Analog Channel",
                                      "10.0.0.9:3", "Tour Configured", "Not Configured", "UnEnable"}));

        struct Drop
        {
            int window;
            QMap<int, QVariant> roles;
            QString toast; // empty: the assignment goes through
        };
        // Three refusals come first, each for its own reason: an analog window, an offline device,
        // and a channel number that the camera does not offer. The drop that succeeds is last, so
        // the record checks below see its result alone.
        const QList<Drop> drops = {
            {1, {{KindRole, ChannelItem}, {DeviceIdRole, camera}, {IdRole, 0}}, "This channel is an analog channel."},
            {5, {{KindRole, ChannelItem}, {DeviceIdRole, offline}, {IdRole, 0}}, "The device is not Online."},
            {5, {{KindRole, ChannelItem}, {DeviceIdRole, camera}, {IdRole, 7}}, "Digital channel can not set."},
            {5, {{KindRole, ChannelItem}, {DeviceIdRole, camera}, {IdRole, 1}}, QString()},
        };
        for (const Drop &d : drops) {
            // The message box is one shared object. A text left from the previous drop could
            // satisfy the next check before the new message has come.
            FancyMessageBox::instance()->setText(QString());
            exchanged.clear();
            // Declared before the event, so the data is released after the event that points to
            // it.
            std::unique_ptr<QMimeData> data(dragOf(d.roles));
            QDropEvent event(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            box.dropOnWindow(box.grid()->getWndByIndex(d.window), &event);
            if (d.toast.isEmpty()) {
                QTRY_COMPARE_WITH_TIMEOUT(exchanged.count(), 1, 20000); // the save's answer
                QVERIFY(exchanged.last().first().toBool());
            } else {
                QTRY_COMPARE_WITH_TIMEOUT(FancyMessageBox::instance()->text(), d.toast, 20000);
            }
        }
        FancyMessageBox::instance()->setText(QString());
        // The pointer belongs to no window. setWndChannel() has to find that out by comparing it
        // with its own windows, since reading through it would crash.
        box.setWndChannel(reinterpret_cast<void *>(0x1), camera, 0);
        QCOMPARE(FancyMessageBox::instance()->text(), QStringLiteral("Set channel failed, check channel is exist."));

        // The dropped camera channel is the only source of block 1; its link mode stays.
        QCOMPARE(box.windowText(5), QStringLiteral("%1:2").arg(kit.emu.address(0)));
        // Read from the decoder into a fresh buffer, so the checks see what was saved there and
        // not what the box remembers.
        std::vector<uint8_t> back(size_t(R::kRecordSize), 0);
        QCOMPARE(logic->getDeviceConfigV2(decoder, -1, DeviceConfig_DigitalChannels, back.data(), R::kRecordSize, -1),
                 0);
        QCOMPARE(get32(back, b1 + R::BlockLinkMode), 1);
        // Block 1 pointed at entry 3 before. With a single source left it has to point at entry 1.
        QCOMPARE(get32(back, b1 + R::BlockSourceNumber), 1);
        QCOMPARE(int(back[size_t(b1 + R::BlockTimeSync)]), 1);
        const int s = b1 + R::BlockSources;
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(back.data() + s + R::SourceAddress)),
                 kit.emu.address(0).toUtf8());
        QCOMPARE(get32(back, s + R::SourceChannel), 1);
        QCOMPARE(get32(back, s + R::SourcePort), int(kit.emu.port(0)));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(back.data() + s + R::SourceName)), QByteArray("Auto"));
        QCOMPARE(int(back[size_t(s + R::kSourceSize + R::SourceEnabled)]), 0); // the old tour entries are gone
        // A save sends the whole record, so the blocks that were not dropped on must travel along
        // unchanged; block 0 still has its address.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(back.data() + src + R::SourceAddress)),
                 QByteArray("10.0.0.9"));
    }

    // The answer of a save that was sent before another decoder was chosen labels nothing.
    void outputBoxDropsAnswersOfAnEarlierDecoder()
    {
        CDecoderDisplayBox box;
        QSignalSpy exchanged(&box, &CDecoderDisplayBox::recordExchanged);
        QVERIFY(box.showDecoder(decoder));
        QTRY_COMPARE_WITH_TIMEOUT(exchanged.count(), 1, 20000);
        // Forgets the first read, so the counts below start with the save and the change of
        // decoder.
        exchanged.clear();
        box.show();
        // The operator picks another decoder as soon as the save is sent.
        connect(&box, &CDecoderDisplayBox::recordSending, &box, [&] { box.showDecoder(offline); });
        // Window 6 is block 2, which the test before left switched on without a source. Channel 2
        // would be labelled with a 3.
        box.setWndChannel(box.grid()->getWndByIndex(6), camera, 2);
        const QString label = QStringLiteral("%1:3").arg(kit.emu.address(0));
        // The save reaches the decoder ...
        std::vector<uint8_t> back(size_t(R::kRecordSize), 0);
        const int s = R::blockOffset(2) + R::BlockSources;
        // The decoder is asked directly, because the box has moved on and cannot tell whether the
        // save arrived.
        QTRY_VERIFY_WITH_TIMEOUT(CGlobalLogic::Instance()->getDeviceConfigV2(decoder, -1, DeviceConfig_DigitalChannels,
                                                                             back.data(), R::kRecordSize, -1)
                                         == 0
                                     && get32(back, s + R::SourceChannel) == 2,
                                 20000);
        // ... and its answer labels no window of the box, which shows the other decoder now.
        QTRY_COMPARE_WITH_TIMEOUT(exchanged.count(), 1, 20000); // the other decoder's read
        // The read of the offline decoder fails, and that failure is the one exchange the box
        // reports.
        QVERIFY(!exchanged.first().first().toBool());
        // Waits for something that must not happen: the label of the old decoder or a second
        // report. A good run therefore takes the full two seconds.
        QVERIFY(!QTest::qWaitFor([&] { return box.windowText(6) == label || exchanged.count() > 1; }, 2000));
        QCOMPARE(box.decoderId(), long(offline));
    }

    void schemesLiveInTheUsersFile()
    {
        // Starting without a file makes the empty list and the name "New Scheme 1" predictable.
        QFile::remove(userFile());
        QString proposal;
        {
            CDecCofingPanel page;
            // Stands in for the name dialog: it keeps the proposed name for the check below,
            // reports acceptance through ok and answers "Hall".
            page.setNameAsker([&](QWidget *, const QString &p, bool *ok) {
                proposal = p;
                *ok = true;
                return QStringLiteral("Hall");
            });
            page.show();
            QCOMPARE(page.schemeBox()->count(), 0);
            QVERIFY(page.newButton()->isVisible() && !page.modifyButton()->isVisible()
                    && !page.saveButton()->isVisible());
            page.onNewScheme();
            QCOMPARE(proposal, QStringLiteral("New Scheme 1"));
            QVERIFY(page.editing());
            QVERIFY(page.saveButton()->isVisible() && !page.newButton()->isVisible());
            QVERIFY(!QFile::exists(userFile())); // nothing written before save

            // A decoder from the decoder tree lands where it is dropped.
            QMimeData *data = dragOf({{DeviceKindRole, 3},
                                      {IdRole, decoder},
                                      {TreeRole, int(DecoderTree)},
                                      {NameRole, QStringLiteral("Wall decoder")}});
            // Sent to the scene by hand, so no real drag is needed. The event does not own the
            // mime data, hence the delete after sendEvent().
            QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
            event.setMimeData(data);
            event.setScenePos(QPointF(300, 200));
            QApplication::sendEvent(page.scene(), &event);
            delete data;
            QCOMPARE(page.scene()->screenCount(), 1);
            QCOMPARE(page.buildMenu(1)->actions().size(), 2); // Preview and Delete while editing
            page.saveButton()->click();
            QVERIFY(!page.editing());
            QCOMPARE(page.buildMenu(1)->actions().size(), 1);
            QCOMPARE(page.buildMenu(0)->actions().size(), 1); // the tree offers Preview only
        }
        QVERIFY(QFile(userFile()).open(QIODevice::ReadOnly));
        // A second page, made after the first is gone, can know the scheme only from the file.
        CDecCofingPanel page;
        QCOMPARE(page.schemeBox()->count(), 1);
        QVERIFY(page.currentScheme() && page.currentScheme()->name == QStringLiteral("Hall"));
        QVERIFY(page.scene()->screenOf(decoder));
        // The drop position became the top left corner, and the new window got the size 100 by 80.
        QCOMPARE(page.currentScheme()->windows.front()->rect, QRect(300, 200, 100, 80));
        QVERIFY(page.isSchemeNameExist(QStringLiteral("Hall")));
        // Names are compared with regard to case, so "hall" would still be free.
        QVERIFY(!page.isSchemeNameExist(QStringLiteral("hall")));

        // A new scheme left unsaved asks before another is shown; deleting the last one leaves
        // only the root and its counter in the file.
        page.setNameAsker([](QWidget *, const QString &, bool *ok) {
            *ok = true;
            return QStringLiteral("Yard");
        });
        page.show();
        page.onNewScheme();
        QVERIFY(page.modified());
        s_prompts.clear();
        // Choosing another scheme while "Yard" is unsaved brings up the question, and the hook
        // answers it.
        page.schemeBox()->setCurrentIndex(0);
        QCOMPARE(s_prompts, QStringList{"Current Scheme has not been saved, do you want to save it or not?"});
        page.onRemoveScheme();
        page.onRemoveScheme();
        QCOMPARE(page.schemeBox()->count(), 0);
        QVERIFY(!page.modifyButton()->isVisible() && !page.deleteButton()->isVisible());
        QCOMPARE(page.scene()->screenCount(), 0);
        QFile file(userFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(!text.contains("<PROGRAM"));
        // Removing schemes does not turn the counter back: with none left it still stands at 3.
        QVERIFY(text.contains("<GLOBAL index=\"3\"/>"));
    }

    void defaultNamesSkipTakenOnes()
    {
        const QStringList taken = {"New Scheme 1", "New Scheme 3"};
        // The lowest free number wins: 1 is taken, 2 is not, and the gap before 3 is filled.
        QCOMPARE(CDecCofingPanel::defaultSchemeName([&](const QString &n) { return taken.contains(n); }),
                 QStringLiteral("New Scheme 2"));
        // With every name taken the search ends at 256 and returns that name although it is taken,
        // so the caller cannot rely on the proposal being free.
        QCOMPARE(CDecCofingPanel::defaultSchemeName([](const QString &) { return true; }),
                 QStringLiteral("New Scheme 256"));
    }

    void nameDialogRefusesEmptyTakenAndUnsafeNames()
    {
        CDecCofingPanel owner;
        owner.schemes()->addProgram(QStringLiteral("Lobby"));
        CInputDialog dialog(&owner);
        dialog.setOwner(&owner);
        dialog.show();
        // Typed as single keys, so that the input rules of the field apply to each one. The colon,
        // the question mark and the slash are dropped, while the space stays.
        QTest::keyClicks(dialog.lineEdit(), QStringLiteral("a:b?c d/1"));
        QCOMPARE(dialog.lineEdit()->text(), QStringLiteral("abc d1"));
        s_prompts.clear();
        dialog.lineEdit()->clear();
        // Both refusals leave the dialog open, so the same object can be tried again with the next
        // name.
        dialog.okButton()->click();
        dialog.lineEdit()->setText(QStringLiteral("Lobby"));
        dialog.okButton()->click();
        QCOMPARE(s_prompts, QStringList({"Scheme name can't be empty", "Scheme name has existing"}));
        QVERIFY(dialog.isVisible());
        dialog.lineEdit()->setText(QStringLiteral("Lobby 2"));
        dialog.okButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // The two frameless panels name themselves in their title bands; the output box's stays empty.
    void titleBands()
    {
        CDigiChannelCfgPanel digital;
        CRemoteChannelCfgPanel remote;
        CDecoderDisplayBox box;
        const QList<QPair<QWidget *, QString>> windows = {{&digital, QStringLiteral("CDigiChannelCfgPanel")},
                                                          {&remote, QStringLiteral("CRemoteChannelCfgPanel")},
                                                          {&box, QString()}};
        for (const auto &[window, title] : windows) {
            // The search goes through all levels of children, so the band may sit inside a layout
            // or a frame of the window.
            auto *band = window->findChild<CDialogTitle *>();
            QVERIFY(band);
            QCOMPARE(band->title(), title);
        }
    }
};

// The tests create widgets, so they need the application object that this macro sets up before it
// runs them.
QTEST_MAIN(tst_decoderpage)
#include "tst_decoderpage.moc"
