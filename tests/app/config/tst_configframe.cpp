// The configuration frame's tables: which replies reach the pages, which function buttons a
// binding shows, how the small record helpers write their bytes, and where the panel's tiles
// stand with the built skin.

#include <QComboBox>
#include <QVBoxLayout>
#include <QtTest>
#include <cstring>
#include <set>

#include "ProgramFolder.h"
#include "config/CDeviceConfigPanel.h"
#include "config/DeviceConfigButtonRules.h"
#include "config/ResumeDefaultRecord.h"
#include "config/SystemVersionRecord.h"
#include "pagekit/CConfigPageBase.h"
#include "pagekit/ConfigCommandTable.h"
#include "widgets/CButtonPanel.h"
#include "widgets/CFunToolButton.h"
#include "widgets/CSkin.h"
#include "zabrel_configsizes.h"

// Checks the configuration helpers as plain functions, with no device behind them: each test fills
// a record or context by hand, calls the helper and compares bytes, text or button ids with fixed
// expectations. The class has no data members, so the record tests share nothing and can run
// alone. The last test differs: it loads a skin, shows a real panel and measures its tiles. The
// metatype declaration lets lists of capability indexes and button ids travel through the test
// tables as columns.
Q_DECLARE_METATYPE(std::vector<int>)

class TestConfigFrame : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data first, then runs the slot of the same name once per
    // row. The two names must change together, or the QFETCH calls find no columns.
    void replyLength_data();
    void replyLength();
    void getResult();
    void buttons_data();
    void buttons();
    void resumeDefaultWritesEveryGroup();
    void channelBytes();
    void bigEndian();
    void packedVersion_data();
    void packedVersion();
    void uuidRows_data();
    void uuidRows();
    void boundedText();
    void panelTilesStandApart();
};

// Sizes come from deviceConfigRecordSize, so the one-byte-off rows follow a record whose size
// changes. For these commands only the exact length may pass.
void TestConfigFrame::replyLength_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("accepted");
    const int capability = deviceConfigRecordSize(DeviceConfig_SystemFunction);
    const int general = deviceConfigRecordSize(DeviceConfig_General);
    const int defaults = deviceConfigRecordSize(DeviceConfig_ResumeDefault);
    const int transfer = deviceConfigRecordSize(DeviceConfig_ImportExport);
    QTest::newRow("capability exact") << int(DeviceConfig_SystemFunction) << capability << true;
    QTest::newRow("capability short") << int(DeviceConfig_SystemFunction) << capability - 1 << false;
    QTest::newRow("capability long") << int(DeviceConfig_SystemFunction) << capability + 1 << false;
    QTest::newRow("system exact") << int(DeviceConfig_General) << general << true;
    QTest::newRow("system short") << int(DeviceConfig_General) << general - 1 << false;
    QTest::newRow("defaults") << int(DeviceConfig_ResumeDefault) << defaults << true;
    QTest::newRow("defaults long") << int(DeviceConfig_ResumeDefault) << defaults + 1 << false;
    QTest::newRow("import export") << int(DeviceConfig_ImportExport) << transfer << true;
    // From here on the lengths are arbitrary: these commands must be accepted without being held
    // to a fixed record size.
    QTest::newRow("14 any") << 14 << 3 << true;
    QTest::newRow("35 any") << int(DeviceConfig_PeerToPeer) << 1 << true;
    QTest::newRow("71 any") << int(DeviceConfig_ChannelMode) << 9999 << true;
    QTest::newRow("search any") << int(DeviceConfig_RemoteSearch) << 777 << true;
    QTest::newRow("ddns status any") << int(DeviceConfig_DdnsStatus) << 12 << true;
    QTest::newRow("bit-rate table any") << int(DeviceConfig_BitRateTable) << 128 << true;
    QTest::newRow("lighting 308") << int(DeviceConfig_Lighting) << 1 << true;
    QTest::newRow("lighting sensors 309") << int(DeviceConfig_LightingSensors) << 2 << true;
    // This row and the next pin both ends of the command range: a number at the count or below
    // zero must still give an answer, and that answer is acceptance.
    QTest::newRow("above 74") << int(DeviceConfig_CommandCount) << 5 << true;
    QTest::newRow("negative") << -3 << 5 << true;
}

void TestConfigFrame::replyLength()
{
    QFETCH(int, command);
    QFETCH(int, length);
    QFETCH(bool, accepted);
    // The column is a plain int so that rows can also hold numbers such as -3; the cast turns them
    // into a command only here.
    QCOMPARE(configReplyLengthAccepted(DeviceConfigCommand(command), length), accepted);
}

void TestConfigFrame::getResult()
{
    // The meaning of a result depends on the command. General needs a positive one, so 0 and -1
    // both fail.
    QVERIFY(configGetSucceeded(DeviceConfig_General, 1));
    QVERIFY(!configGetSucceeded(DeviceConfig_General, 0));
    QVERIFY(!configGetSucceeded(DeviceConfig_General, -1));
    // AlarmIn also counts -1 as success, but not every negative result: -2 still fails.
    QVERIFY(configGetSucceeded(DeviceConfig_AlarmIn, -1));
    QVERIFY(!configGetSucceeded(DeviceConfig_AlarmIn, -2));
    // The same command gives a generic or its own name depending on the flag, while RecordSetting
    // has no name at all when the flag is false.
    QCOMPARE(configPageName(DeviceConfig_AutoMaintain, false), QStringLiteral("Config"));
    QCOMPARE(configPageName(DeviceConfig_AutoMaintain, true), QStringLiteral("Auto Maintain"));
    QVERIFY(configPageName(DeviceConfig_RecordSetting, false).isEmpty());
}

// The buttons a binding ends with once the capability record has arrived: the answer's rule
// where it has one, else the binding's.
void TestConfigFrame::buttons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("analog");
    QTest::addColumn<int>("digital");
    // Holds indexes into the capability bytes, not values; each listed byte is set to 1 and the
    // rest stay 0.
    QTest::addColumn<std::vector<int>>("caps");
    QTest::addColumn<bool>("unavailable");
    // List the ids in ascending numeric order: they are compared with the contents of a sorted
    // set, so another order fails even when the same buttons are shown.
    QTest::addColumn<std::vector<int>>("shown");
    const std::vector<int> none;
    QTest::newRow("recorder whole, no IP channels")
        << 1 << -1 << 4 << 0 << std::vector<int>{13} << false
        << std::vector<int>{ConfigFunction_Network,       ConfigFunction_Exception,        ConfigFunction_Disk,
                            ConfigFunction_System,        ConfigFunction_Version,          ConfigFunction_DeviceUsers,
                            ConfigFunction_ResumeDefault, ConfigFunction_MaintenanceTools, ConfigFunction_ChannelMode,
                            ConfigFunction_VideoOverlay};
    // Against the row above, four digital channels add DigitalChannels and ChannelStatus, although
    // no capability byte is set here.
    QTest::newRow("recorder whole with IP channels")
        << 1 << -1 << 4 << 4 << none << false
        << std::vector<int>{
               ConfigFunction_Network,       ConfigFunction_Exception,        ConfigFunction_Disk,
               ConfigFunction_System,        ConfigFunction_Version,          ConfigFunction_DeviceUsers,
               ConfigFunction_ResumeDefault, ConfigFunction_MaintenanceTools, ConfigFunction_DigitalChannels,
               ConfigFunction_ChannelMode,   ConfigFunction_ChannelStatus,    ConfigFunction_VideoOverlay};
    // Channel 1 lies below the analog count of 4, so it is an analog one. Device-wide buttons such
    // as Network and Disk must be gone.
    QTest::newRow("recorder analog channel with PTZ and snapshots")
        << 1 << 1 << 4 << 0 << std::vector<int>{2, 92, 10} << false
        << std::vector<int>{ConfigFunction_Encode,           ConfigFunction_Ptz,
                            ConfigFunction_VideoDetect,      ConfigFunction_RecordSchedule,
                            ConfigFunction_SnapshotSchedule, ConfigFunction_VideoOverlay};
    // Channel 5 lies past the 4 analog ones, so it is digital. Four capability bytes are set, yet
    // being unavailable leaves just three buttons.
    QTest::newRow("digital channel not connected")
        << 1 << 5 << 4 << 4 << std::vector<int>{137, 10, 13, 2} << true
        << std::vector<int>{ConfigFunction_RecordSchedule, ConfigFunction_DigitalChannels,
                            ConfigFunction_ChannelStatus};
    // With kind 2 the binding to the whole device (channel -1) also offers Encode, CameraParam and
    // RecordSchedule, which the recorder rows show for no such binding.
    QTest::newRow("camera with smart alert")
        << 2 << -1 << 1 << 0 << std::vector<int>{31, 10} << false << std::vector<int>{ConfigFunction_Network,
                                                                                      ConfigFunction_Encode,
                                                                                      ConfigFunction_CameraParam,
                                                                                      ConfigFunction_Exception,
                                                                                      ConfigFunction_Disk,
                                                                                      ConfigFunction_RecordSchedule,
                                                                                      ConfigFunction_System,
                                                                                      ConfigFunction_Version,
                                                                                      ConfigFunction_DeviceUsers,
                                                                                      ConfigFunction_ResumeDefault,
                                                                                      ConfigFunction_MaintenanceTools,
                                                                                      ConfigFunction_VideoOverlay,
                                                                                      ConfigFunction_SmartAlert};
}

void TestConfigFrame::buttons()
{
    QFETCH(int, kind);
    QFETCH(int, channel);
    QFETCH(int, analog);
    QFETCH(int, digital);
    QFETCH(std::vector<int>, caps);
    QFETCH(bool, unavailable);
    QFETCH(std::vector<int>, shown);
    // Starts zeroed, so a capability counts as absent unless the row names it. Indexes in a row
    // must stay below 185.
    uint8_t capability[185] = {};
    for (int c : caps)
        capability[c] = 1;
    ConfigButtonContext context;
    context.kind = kind;
    context.channel = channel;
    context.analog = analog;
    context.digital = digital;
    context.alarmInputs = 0;
    context.alarmOutputs = 0;
    context.capability = capability;
    context.unavailable = unavailable;
    // Derived from the same column, so a row cannot describe a channel that is both unavailable
    // and connected.
    context.digitalConnected = !unavailable;
    std::set<int> result;
    for (int id : kConfigButtonIds) {
        // An empty optional means the rule has no opinion on this button, which differs from a
        // false that hides it. Only the empty case falls through to the binding's rule.
        std::optional<bool> s = configButtonShownOnAnswer(id, context);
        if (!s)
            s = configButtonShownAtBinding(id, context);
        // A button on which neither rule has an opinion counts as shown.
        if (s.value_or(true))
            result.insert(id);
    }
    QCOMPARE(std::vector<int>(result.begin(), result.end()), shown);
}

// Seeds bytes that differ from what the write should leave, so an untouched byte can be told from
// a written one.
void TestConfigFrame::resumeDefaultWritesEveryGroup()
{
    RESUME_DEFAULT_INFO r{};
    r.resume[ResumeDefault::Encode] = 7; // the device's own byte of a group it does not offer
    r.reserved = 0x5a;
    bool all[ResumeDefault::Count];
    std::fill(all, all + ResumeDefault::Count, true);
    ResumeDefault::write(r, all);
    for (int g = 0; g < ResumeDefault::Count; ++g)
        QCOMPARE(int(r.resume[g]), 1);
    // The write may touch the group bytes only: the offer flag stays 0 and the reserved byte keeps
    // its 0x5a.
    QCOMPARE(int(r.hasEncodeConfig), 0);
    QCOMPARE(int(r.reserved), 0x5a);
    bool none[ResumeDefault::Count] = {};
    // Reuses the record whose group bytes are now 1, so the write has to clear bytes as well as
    // set them.
    ResumeDefault::write(r, none);
    QCOMPARE(int(r.resume[ResumeDefault::Encode]), 0); // a clear hidden box writes 0
}

void TestConfigFrame::channelBytes()
{
    CConfigPageBase page;
    // Two bytes longer than the 128-entry list and filled with 9, so that a write past the end
    // would show.
    char channels[130];
    std::fill(channels, channels + 130, char(9));
    // Without a combo box the answer is false, but the list is still cleared.
    QVERIFY(!page.comboToChannelBytes(channels, nullptr));
    QCOMPARE(int(channels[0]), 0);
    QCOMPARE(int(channels[128]), 9); // nothing beyond the list
    QComboBox combo;
    // More items than the list has bytes, all with data 0: nothing is chosen, so the result is
    // false.
    for (int i = 0; i < 130; ++i)
        combo.addItem(QString::number(i), 0);
    QVERIFY(!page.comboToChannelBytes(channels, &combo));
    combo.setItemData(3, 1);
    // Items 128 and 129 have no byte in the list. Item 3 sets its byte, and byte 128 must still
    // hold 9.
    combo.setItemData(129, 1);
    QVERIFY(page.comboToChannelBytes(channels, &combo));
    QCOMPARE(int(channels[3]), 1);
    QCOMPARE(int(channels[128]), 9);
}

void TestConfigFrame::bigEndian()
{
    // The four bytes are reversed: 01 02 03 04 becomes 04 03 02 01. Applying it twice must give
    // the first value back.
    QCOMPARE(toBigEndian32(0x01020304), 0x04030201);
    QCOMPARE(toBigEndian32(toBigEndian32(0x7f000001)), 0x7f000001);
}

void TestConfigFrame::packedVersion_data()
{
    QTest::addColumn<int>("packed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1.2.3.4") << 0x01020304 << QStringLiteral("V1.2.3.4");
    // Each byte is shown by its two hex digits, not its decimal value: 0x10 reads 10, not 16.
    QTest::newRow("two digits") << 0x10213243 << QStringLiteral("V10.21.32.43");
    // A byte with a hex letter has no decimal reading, so 0x0a shows as 0.
    QTest::newRow("letter group") << 0x0102030a << QStringLiteral("V1.2.3.0");
    QTest::newRow("zero") << 0 << QStringLiteral("V0.0.0.0");
    QTest::newRow("short") << 0x312 << QStringLiteral("V0.0.3.12");
    // The top bit makes the int negative; the highest byte must still read 91, with no sign
    // carried into it.
    QTest::newRow("negative") << int(0x91020304) << QStringLiteral("V91.2.3.4");
}

void TestConfigFrame::packedVersion()
{
    QFETCH(int, packed);
    QFETCH(QString, shown);
    QCOMPARE(SystemVersion::packedVersionText(packed), shown);
    QCOMPARE(SystemVersion::runTimeShown(125), 2);
    // A negative time mirrors the positive one: 125 gives 2 and -125 gives -2.
    QCOMPARE(SystemVersion::runTimeShown(-125), -2);
}

void TestConfigFrame::boundedText()
{
    SYSTEM_VIRSION_INFO r;
    std::memset(&r, 'A', sizeof r); // no terminating zero anywhere
    // The length must come from the field's own size. Reading on to a zero would run into the next
    // field, which is filled with the same letter.
    QCOMPARE(SystemVersion::text(r.version).size(), 64);
    QCOMPARE(SystemVersion::text(r.uuid).size(), 320);
}

// The rows of a device added by its UUID: from the record's own fields when the device sent
// them, else from what its 636-byte answer carries and the client's record of it.
void TestConfigFrame::uuidRows_data()
{
    QTest::addColumn<int>("tail");         // 0 none sent, 1 model and UUID valid, 2 UUID valid only
    QTest::addColumn<bool>("cloudId");     // the answer's cloud identifier is valid
    QTest::addColumn<QStringList>("rows"); // firmware, name, model, version, UUID
    // Firmware is the version, an underscore and the build date, 2025, 11, 2 padded to 20251102.
    // The model is the cloud text ZV-NVR followed by B- and the 6 passed in.
    QTest::newRow("answer without its tail")
        << 0 << true << QStringList{"V4.03.R11_20251102", "Front door", "ZV-NVRB-6", "V4.03.R11", "zv5a5600000001"};
    QTest::newRow("no valid cloud identifier: the one it was added by")
        << 0 << false << QStringList{"V4.03.R11_20251102", "Front door", "ZV-NVRB-6", "V4.03.R11", "kept-uuid"};
    // Now the model N41 replaces both the version in the firmware row and the client's name, and
    // the version row is the packed 0x01020304.
    QTest::newRow("tail sent by the device")
        << 1 << true << QStringList{"N41_20251102", "N41B-6", "N41B-6", "V1.2.3.4", "uuid-from-tail"};
    // A valid UUID alone is enough to switch to the tail. The other rows then stay empty instead
    // of falling back to the answer's fields.
    QTest::newRow("tail without a model") << 2 << true << QStringList{"", "", "", "", "uuid-from-tail"};
}

void TestConfigFrame::uuidRows()
{
    QFETCH(int, tail);
    QFETCH(bool, cloudId);
    QFETCH(QStringList, rows);
    SYSTEM_VIRSION_INFO r{};
    std::strcpy(r.version, "V4.03.R11");
    r.buildYear = 2025, r.buildMonth = 11, r.buildDay = 2;
    r.cloudIdValid = cloudId ? 1 : 0;
    std::strcpy(r.cloudId, "zv5a5600000001");
    std::strcpy(r.cloudText, "ZV-NVR");
    if (tail == 1) {
        r.modelValid = 1;
        std::strcpy(r.model, "N41");
        r.packedVersion = 0x01020304;
    }
    // Tail 2 skips the model block above but enters this one, which gives a valid UUID without a
    // valid model.
    if (tail >= 1) {
        r.uuidValid = 1;
        std::strcpy(r.uuid, "uuid-from-tail");
    }
    const SystemVersion::UuidRows shown = SystemVersion::uuidRows(r, QStringLiteral("Front door"), 6,
                                                                  QStringLiteral("kept-uuid"));
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE((QStringList{shown.firmware, shown.name, shown.model, shown.version, shown.uuid}), rows);
}

// With the built skin, whose "SystemConfig" and "RecordSettings" pictures are the home page's
// larger tiles, the tiles of each group stand side by side within the group at the width the
// main window leaves beside the device tree, none over another, none cut.
void TestConfigFrame::panelTilesStandApart()
{
    const QString skin = programFolder() + QStringLiteral("/skin");
    // A link is made only when the program folder has no skin yet; in that case KV_TOOLS_DIR must
    // name the folder that holds one.
    QVERIFY(QFile::exists(skin) || QFile::link(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/skin"), skin));
    CSkin::loadTheme(QStringLiteral("default"));
    // The room of the configuration frame's panel in a 1,080 x 720 main window.
    QWidget frame;
    // A fixed size keeps the layout from widening the window to suit the tiles, which would hide a
    // lack of room.
    frame.setFixedSize(820, 630);
    auto *layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new CDeviceConfigPanel(&frame);
    layout->addWidget(panel);
    panel->addFunctionButtons();
    frame.show();
    // Geometry is read only once the window is on screen, after the layouts have placed the tiles.
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    for (int g = 3; g <= 6; ++g) {
        CButtonPanel *group = panel->group(g);
        const QList<CFunToolButton *> tiles = group->findChildren<CFunToolButton *>();
        // A group without tiles would pass the loops below unchecked, so it fails here.
        QVERIFY(!tiles.isEmpty());
        for (CFunToolButton *tile : tiles) {
            // The search also finds tiles nested deeper in the group, so positions are mapped to
            // the group before testing that each lies wholly inside.
            const QRect inGroup(tile->mapTo(group, QPoint(0, 0)), tile->size());
            QVERIFY2(group->rect().contains(inGroup), qPrintable(tile->objectName()));
            // A tile always intersects itself and is skipped. Tiles that merely touch edge to edge
            // do not intersect, so they pass.
            for (CFunToolButton *other : tiles)
                QVERIFY2(other == tile || !tile->geometry().intersects(other->geometry()),
                         qPrintable(tile->objectName() + QLatin1Char(' ') + other->objectName()));
        }
    }
}

QTEST_MAIN(TestConfigFrame)
#include "tst_configframe.moc"
