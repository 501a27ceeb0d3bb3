/*
 * Builds small XML documents as text, writes them to a scratch folder and loads them through
 * CAlarmLinkConfig, then checks the returned code and the two tables behind links() and
 * alarmSets(). The text helpers wrap device and alarm-set fragments in a root element, so a test
 * spells out only the part it is about. Tests that load more than one file into the same config do
 * so on purpose: what an earlier load leaves behind is part of what they check.
 */
#include <QtTest>

#include <climits>

#include "CAlarmLinkConfig.h"
#include "XmlFileReading.h"
#include "XmlTestFiles.h"

namespace {
// The full set of attributes a type element needs; a test that wants -401 spells out its own
// shorter list. TimeBefore 5 and TimeAfter 30 differ from the 10 and 60 of an entry that was not
// read to its end, so a check can tell the two apart.
const QByteArray kTypeAttrs = R"(AlarmRecord="1" TimeBefore="5" TimeAfter="30" Emap="1" Capture="0" Sound="1")";
// A complete policy. Its DevID 4 is how a test recognises this policy among others.
const QByteArray kPolicyAttrs =
    R"(DevID="4" Channel="1" window="2" stayTime="10" Prepoint="3" Decoder="0" DecoderChanner="0")";

// Attributes and body are pasted in unescaped, so the caller answers for well-formed text. The
// non-UTF-8 case relies on this to get raw bytes into the file.
QByteArray device(const QByteArray &attrs, const QByteArray &body = {})
{
    return "<AlarmDevice " + attrs + ">" + body + "</AlarmDevice>";
}

// Without `alarmSet` the root has no AlarmSet element at all, which the loader treats differently
// from one that names types. With both arguments empty the file is still valid and loads with 0.
QByteArray linkFile(const QByteArray &devices, const QByteArray &alarmSet = {})
{
    return "<?xml version=\"1.0\"?><AlarmLink>" + devices + alarmSet + "</AlarmLink>";
}
} // namespace

// One scratch folder serves the whole run. Writing truncates, so data rows can reuse a file name,
// but missing.xml must never be written by a test because a row depends on its absence.
class tst_alarmlinkfile : public QObject
{
    Q_OBJECT
    XmlTestFiles files;

private slots:
    // Each row pairs a text with the expected number: leading white space is skipped, one sign is
    // taken, and reading ends at the first character that is not a digit.
    void numbersReadLikeAtoi_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << QByteArray("42") << 42;
        QTest::newRow("leading space and tab") << QByteArray(" \t\n12") << 12;
        QTest::newRow("sign") << QByteArray("-7") << -7;
        QTest::newRow("plus") << QByteArray("+3") << 3;
        QTest::newRow("trailing text") << QByteArray("15abc") << 15;
        QTest::newRow("hex is 0 then stop") << QByteArray("0x1F") << 0;
        QTest::newRow("exponent stops") << QByteArray("1e3") << 1;
        QTest::newRow("no number") << QByteArray("abc") << 0;
        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("space after sign") << QByteArray("- 3") << 0;
        // Numbers out of range stop at the limit of int instead of wrapping; 2147483648 wrapped to
        // 32 bits would come out as INT_MIN.
        QTest::newRow("huge") << QByteArray("99999999999999999999999") << INT_MAX;
        QTest::newRow("huge negative") << QByteArray("-99999999999999999999999") << INT_MIN;
        QTest::newRow("lowest") << QByteArray("-2147483648") << INT_MIN;
        QTest::newRow("highest") << QByteArray("2147483647") << INT_MAX;
        QTest::newRow("one above highest") << QByteArray("2147483648") << INT_MAX;
    }
    void numbersReadLikeAtoi()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, value);
        QCOMPARE(parseLeadingInt(text.constData()), value);
    }

    // Four devices make four entries, keyed as DevID:Channel:ChannelType. Ids and channels are
    // chosen to be negative or wider than 16 bits in places, so the key text and the stored fields
    // can be checked separately.
    void fullFileFillsBothTables()
    {
        const QByteArray body =
            device(
                R"(DevID="12" Channel="3" ChannelType="0")",
                "<VideoLost " + kTypeAttrs
                    + "/>"
                      "<MotionDetecet "
                    + kTypeAttrs
                    + ">"
                      R"(<Policy DevID="-5" Channel="70001" window="9" stayTime="-1" Prepoint="4" Decoder="2" DecoderChanner="6"/>)"
                      "<Other/><Policy "
                    + kPolicyAttrs
                    + "/></MotionDetecet>"
                      "<MotionDetecet "
                    + kTypeAttrs + "><Policy " + kPolicyAttrs + "/></MotionDetecet>")
            + device(R"(DevID="12" Channel="3" ChannelType="1")")
            + device(R"(DevID="7" Channel="70000" ChannelType="0")", "<AlarmSensor " + kTypeAttrs + "/>")
            + device(R"(DevID="-1" Channel="-2" ChannelType="0")");
        // SoundPath is optional: the AlarmSensor element leaves it out, the load still returns 0
        // and the stored path is empty.
        const QByteArray sets = R"(<AlarmSet><VideoShelter Enable="1" Sound="0" Capture="1" SoundPath="/snd/a.wav"/>)"
                                R"(<AlarmSensor Enable="0" Sound="1" Capture="0"/></AlarmSet>)";
        CAlarmLinkConfig config;
        QCOMPARE(config.load(files.write("full.xml", linkFile(body, sets))), 0);

        QCOMPARE(config.links().size(), size_t(4));
        const AlarmLinkEntry *e = config.findLink(QStringLiteral("12:3:0"));
        // A failed QVERIFY leaves the test here, so the pointer is not used when the key was not
        // found.
        QVERIFY(e);
        QCOMPARE(e->DevID, 12u);
        QCOMPARE(e->Channel, uint16_t(3));
        QCOMPARE(e->typeLinks.size(), size_t(2)); // the second MotionDetecet is not read
        const AlarmTypeLink &motion = e->typeLinks.at(AlarmLink_MotionDetect);
        QCOMPARE(motion.type, uint16_t(AlarmLink_MotionDetect));
        QCOMPARE(motion.AlarmRecord, uint16_t(1));
        QCOMPARE(motion.TimeBefore, uint16_t(5));
        QCOMPARE(motion.TimeAfter, uint16_t(30));
        QCOMPARE(motion.Emap, uint16_t(1));
        QCOMPARE(motion.Sound, uint16_t(1));
        // Two policies come from the first MotionDetecet, with the unknown element between them
        // skipped. Merging the second MotionDetecet would give three, letting it replace the first
        // would give one.
        QCOMPARE(motion.policies.size(), size_t(2));
        const AlarmLinkPolicy &p = motion.policies.front();
        // A policy's DevID is signed and stays -5, unlike the DevID of the device entry.
        QCOMPARE(p.DevID, -5);
        // 70001 - 65536 = 4465 is what remains in 16 bits.
        QCOMPARE(p.Channel, uint16_t(70001 & 0xFFFF));
        QCOMPARE(p.window, uint16_t(9));
        QCOMPARE(p.stayTime, -1);
        QCOMPARE(p.Prepoint, uint16_t(4));
        QCOMPARE(p.Decoder, 2);
        QCOMPARE(p.DecoderChanner, uint16_t(6));
        QCOMPARE(motion.policies.back().DevID, 4);
        QVERIFY(e->typeLinks.at(AlarmLink_VideoLost).policies.empty());

        // Differing only in the channel type: two entries; no type element: no type links.
        const AlarmLinkEntry *second = config.findLink(QStringLiteral("12:3:1"));
        QVERIFY(second);
        QVERIFY(second->typeLinks.empty());
        // The key keeps the full number, the field its low 16 bits.
        const AlarmLinkEntry *wide = config.findLink(QStringLiteral("7:70000:0"));
        QVERIFY(wide);
        QCOMPARE(wide->Channel, uint16_t(4464));
        // The device id is written unsigned, the channel signed.
        QVERIFY(config.findLink(QStringLiteral("4294967295:-2:0")));

        QCOMPARE(config.alarmSets().size(), size_t(2));
        const AlarmSetEntry &shelter = config.alarmSets().at(AlarmLink_VideoShelter);
        QCOMPARE(shelter.Enable, uint16_t(1));
        QCOMPARE(shelter.Capture, uint16_t(1));
        // Wrapping the path in a QByteArray compares the text up to its terminating zero, not
        // addresses.
        QCOMPARE(QByteArray(shelter.SoundPath), QByteArray("/snd/a.wav"));
        QCOMPARE(QByteArray(config.alarmSets().at(AlarmLink_Sensor).SoundPath), QByteArray());
    }

    // The later element replaces the whole entry instead of adding to it: merged, the entry would
    // hold both VideoLost and AlarmSensor.
    void laterDeviceOfTheSameChannelWins()
    {
        const QByteArray body = device(R"(DevID="1" Channel="0" ChannelType="0")", "<VideoLost " + kTypeAttrs + "/>")
                                + device(R"(DevID="1" Channel="0" ChannelType="0")",
                                         "<AlarmSensor " + kTypeAttrs + "/>");
        CAlarmLinkConfig config;
        QCOMPARE(config.load(files.write("twice.xml", linkFile(body))), 0);
        QCOMPARE(config.links().size(), size_t(1));
        const AlarmLinkEntry *e = config.findLink(QStringLiteral("1:0:0"));
        QCOMPARE(e->typeLinks.size(), size_t(1));
        QCOMPARE(e->typeLinks.count(AlarmLink_Sensor), size_t(1));
    }

    // Hostile and broken files: a clear code, no crash, and a parse failure keeps the tables.
    void resultCodes_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no such file
        QTest::addColumn<int>("result");
        // The count is taken after a load that follows an earlier good one. With -102 the 1 is the
        // device from that earlier file; with -201 the 0 shows that the old entry is gone.
        QTest::addColumn<int>("links");
        const QByteArray good = device(R"(DevID="1" Channel="0" ChannelType="0")");
        QTest::newRow("no file") << QByteArray() << -102 << 1;
        QTest::newRow("not well-formed") << QByteArray("<AlarmLink><AlarmDevice></AlarmLink>") << -102 << 1;
        QTest::newRow("only a declaration") << QByteArray("<?xml version=\"1.0\"?>") << -201 << 0;
        // The length is given because the text starts with a zero byte; without it the array would
        // be empty and the row would count as a missing file.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe<\x01", 5) << -102 << 1;
        // 20000 levels are refused as a parse failure, while the row with 50 levels further down
        // loads, so the depth limit lies between them.
        QTest::newRow("nested too deep") << XmlTestFiles::nested("<AlarmLink>", 20000, "</AlarmLink>") << -102 << 1;
        QTest::newRow("other root") << QByteArray("<Links>" + good + "</Links>") << -201 << 0;
        // The first device stays filed although the second one ends the load with -401.
        QTest::newRow("device without DevID") << linkFile(good + device(R"(Channel="0" ChannelType="0")")) << -401 << 1;
        QTest::newRow("device without ChannelType") << linkFile(device(R"(DevID="1" Channel="0")")) << -401 << 0;
        // The device counts as filed even though its type element is incomplete; compare the row
        // above, where the device's own attributes are incomplete and nothing is filed.
        QTest::newRow("type element without Sound")
            << linkFile(device(R"(DevID="2" Channel="0" ChannelType="0")",
                               R"(<VideoLost AlarmRecord="1" TimeBefore="5" TimeAfter="30" Emap="1" Capture="0"/>)"))
            << -401 << 1;
        QTest::newRow("nesting below the limit is read") << linkFile(good + XmlTestFiles::nested({}, 50, {})) << 0 << 1;
        // Bytes that are not valid UTF-8 do not make the file unreadable: the device is still
        // filed.
        QTest::newRow("non-UTF-8 bytes") << linkFile(device("DevID=\"3\xff\" Channel=\"\xc3\x28\" ChannelType=\"0\""))
                                         << 0 << 1;
        QTest::newRow("huge numbers")
            << linkFile(device(R"(DevID="99999999999999" Channel="-99999999999" ChannelType="0")")) << 0 << 1;
    }
    void resultCodes()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        QFETCH(int, links);
        CAlarmLinkConfig config;
        // This first load gives the config something to lose. The key 9:9:9 is used by no data
        // row.
        QCOMPARE(config.load(files.write("before.xml", linkFile(device(R"(DevID="9" Channel="9" ChannelType="9")")))),
                 0);
        // The path is held in a local so that constData() stays valid during the load. If writing
        // failed, the path would be empty and the load would return -101, which no row expects.
        const QByteArray path = content.isEmpty() ? files.path("missing.xml") : files.write("case.xml", content);
        QCOMPARE(config.load(path.constData()), result);
        QCOMPARE(int(config.links().size()), links);
        // The count alone could not tell the old device from a newly filed one, so the old key is
        // looked up.
        if (result == -102)
            QVERIFY(config.findLink(QStringLiteral("9:9:9")));
    }

    // A null and an empty path share one code. A folder bearing the file's name exists but cannot
    // be read as a file, and gives the same code as a missing file.
    void noPathAndFolders()
    {
        CAlarmLinkConfig config;
        QCOMPARE(config.load(nullptr), -101);
        QCOMPARE(config.load(""), -101);
        QCOMPARE(config.load(files.makeFolder("alarmlink.xml")), -102);
    }

    // Loading stops at the first missing attribute, and what was filed up to then stays. Device 3
    // lacks TimeBefore in its AlarmSensor, so devices 1 to 3 are there and device 4 is never
    // reached.
    void missingAttributeKeepsWhatWasFiled()
    {
        const QByteArray full = "<VideoLost " + kTypeAttrs + "/><AlarmSensor " + kTypeAttrs + "/>";
        const QByteArray body =
            device(R"(DevID="1" Channel="0" ChannelType="0")", full)
            + device(R"(DevID="2" Channel="0" ChannelType="0")", full)
            + device(R"(DevID="3" Channel="0" ChannelType="0")",
                     "<VideoLost " + kTypeAttrs
                         + R"(/><AlarmSensor AlarmRecord="1" TimeAfter="30" Emap="1" Capture="0" Sound="1"/>)")
            + device(R"(DevID="4" Channel="0" ChannelType="0")");
        const QByteArray sets = R"(<AlarmSet><VideoLost Enable="1" Sound="1" Capture="1"/></AlarmSet>)";
        CAlarmLinkConfig config;
        QCOMPARE(config.load(files.write("partial.xml", linkFile(body, sets))), -401);
        QCOMPARE(config.links().size(), size_t(3));
        QCOMPARE(config.findLink(QStringLiteral("2:0:0"))->typeLinks.size(), size_t(2));
        const AlarmLinkEntry *third = config.findLink(QStringLiteral("3:0:0"));
        QCOMPARE(third->typeLinks.at(AlarmLink_VideoLost).TimeBefore, uint16_t(5));
        const AlarmTypeLink &half = third->typeLinks.at(AlarmLink_Sensor);
        QCOMPARE(half.AlarmRecord, uint16_t(1));
        QCOMPARE(half.TimeBefore, uint16_t(10));
        // The file says 30, but attributes are read in a fixed order and reading ended at
        // TimeBefore, so TimeAfter keeps its constructed 60.
        QCOMPARE(half.TimeAfter, uint16_t(60));
        // The alarm sets are read after the devices, so a -401 among the devices leaves them
        // unread.
        QVERIFY(config.alarmSets().empty());

        // A policy is filed only when complete.
        const QByteArray policy = device(
            R"(DevID="5" Channel="0" ChannelType="0")",
            "<VideoLost " + kTypeAttrs + "><Policy " + kPolicyAttrs
                + R"(/><Policy DevID="1" Channel="1" window="1" stayTime="1" Prepoint="1" Decoder="1"/></VideoLost>)");
        QCOMPARE(config.load(files.write("policy.xml", linkFile(policy))), -401);
        // The second policy lacks DecoderChanner. The load reports -401, yet the device, its type
        // link and the first policy remain.
        QCOMPARE(config.findLink(QStringLiteral("5:0:0"))->typeLinks.at(AlarmLink_VideoLost).policies.size(),
                 size_t(1));
    }

    // The two tables behave differently across loads: links are replaced as a whole, alarm sets
    // type by type. One config is therefore kept through all three files.
    void alarmSetTableOnlyReplacesTypesFound()
    {
        CAlarmLinkConfig config;
        const QByteArray first = R"(<AlarmSet><VideoLost Enable="1" Sound="1" Capture="1" SoundPath="a"/>)"
                                 R"(<AlarmSensor Enable="1" Sound="1" Capture="1"/></AlarmSet>)";
        QCOMPARE(config.load(files.write("set1.xml", linkFile({}, first))), 0);
        // The second file names one type again, the other one without Capture.
        const QByteArray second =
            R"(<AlarmSet><VideoLost Enable="0" Sound="0" Capture="0"/><AlarmSensor Enable="0" Sound="0"/></AlarmSet>)";
        QCOMPARE(config.load(files.write("set2.xml",
                                         linkFile(device(R"(DevID="1" Channel="0" ChannelType="0")"), second))),
                 -401);
        QCOMPARE(config.links().size(), size_t(1)); // the link table was read in full first
        QCOMPARE(config.alarmSets().at(AlarmLink_VideoLost).Enable, uint16_t(0));
        // The entry is replaced, not updated: the earlier path "a" does not live on when the new
        // element has no SoundPath.
        QCOMPARE(QByteArray(config.alarmSets().at(AlarmLink_VideoLost).SoundPath), QByteArray());
        const AlarmSetEntry &sensor = config.alarmSets().at(AlarmLink_Sensor);
        QCOMPARE(sensor.Sound, uint16_t(0)); // replaced, read up to the missing attribute
        QCOMPARE(sensor.Capture, uint16_t(0));
        // A file without AlarmSet leaves that table alone.
        QCOMPARE(config.load(files.write("set3.xml", linkFile({}))), 0);
        // Both types from the earlier files are still there, while the link table became empty
        // with the same load.
        QCOMPARE(config.alarmSets().size(), size_t(2));
        QVERIFY(config.links().empty());
        config.clear();
        QVERIFY(config.alarmSets().empty());
    }

    // The path is a slash and 200 two-byte characters. The stored 255 bytes are the slash and 127
    // whole characters, 1 + 2 * 127.
    void longSoundPathIsCutOnACharacterBoundary()
    {
        const QByteArray path = QByteArray("/") + QByteArray("\xc3\xa9").repeated(200); // 401 bytes
        CAlarmLinkConfig config;
        QCOMPARE(config.load(files.write(
                     "long.xml", linkFile({}, "<AlarmSet><VideoLost Enable=\"1\" Sound=\"1\" Capture=\"1\" SoundPath=\""
                                                  + path + "\"/></AlarmSet>"))),
                 0);
        const QByteArray stored(config.alarmSets().at(AlarmLink_VideoLost).SoundPath);
        QCOMPARE(stored.size(), 255);
        QVERIFY(path.startsWith(stored));
        // Half a character would decode to a replacement character and encode back to different
        // bytes.
        QVERIFY(QString::fromUtf8(stored).toUtf8() == stored); // no half character
    }
};

// Runs the tests without a GUI application, so no display is needed. The moc include has to follow
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_alarmlinkfile)
#include "tst_alarmlinkfile.moc"
