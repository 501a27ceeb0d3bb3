/*
 * Checks that the configuration library carries typed records through two callbacks to a device
 * and back, and that failures come out as its own error numbers. Before each test a fresh
 * FakeDevice is registered as the context of fakeGet and fakeSet, so a save lands in its map and a
 * read is served from there. The library keeps working on that one object, so a test steers the
 * next call by setting its fields after registration.
 */
#include <QtTest>

#include <map>
#include <vector>

#include "Obrin.h"
#include "ObrinRecords.h"

namespace {

// A device as the bridges see it: raw records by command and channel, a failure to inject.
struct FakeDevice
{
    std::map<std::pair<int32_t, int32_t>, std::vector<uint8_t>> records;
    int32_t answer = 1;  // what every call answers (1 success, 0 no device, else an error)
    int32_t shortBy = 0; // reads answer this many bytes fewer
    int calls = 0;
};

int32_t fakeGet(int32_t command, int32_t channel, void *buffer, int32_t size, void *context, int32_t *outLength)
{
    auto *d = static_cast<FakeDevice *>(context);
    ++d->calls;
    if (d->answer != 1)
        return d->answer;
    std::vector<uint8_t> &r = d->records[{command, channel}];
    // A record that was not saved yet is created by the lookup and grows to the asked size with
    // zeros, which is why roundTrip reads zeros for channel 1.
    r.resize(size_t(size));
    std::memcpy(buffer, r.data(), size_t(size - d->shortBy));
    *outLength = size - d->shortBy;
    return 1;
}

int32_t fakeSet(int32_t command, int32_t channel, const void *buffer, int32_t size, void *context, int32_t)
{
    auto *d = static_cast<FakeDevice *>(context);
    ++d->calls;
    if (d->answer != 1)
        return d->answer;
    const auto *b = static_cast<const uint8_t *>(buffer);
    d->records[{command, channel}] = std::vector<uint8_t>(b, b + size);
    return 1;
}

// Bytes step by 7 and wrap at 256: seed 1 gives 1, 8, 15 and so on, with 253 at index 36 followed
// by 4. As 7 is odd, the sequence repeats only after 256 bytes, so a copy shifted by less than
// that does not compare equal.
std::vector<uint8_t> pattern(size_t size, uint8_t seed)
{
    std::vector<uint8_t> v(size);
    for (size_t i = 0; i < size; ++i)
        v[i] = uint8_t(seed + i * 7);
    return v;
}

} // namespace

// The configuration library's typed records over the raw bridges.
class tst_obrin : public QObject
{
    Q_OBJECT

    FakeDevice device;
    const long id = 42;

private slots:
    void init()
    {
        // The reset comes before the registration and keeps the object's address, so the callbacks
        // see later field changes.
        device = FakeDevice();
        QVERIFY(Obrin_init(&fakeGet, &fakeSet, &device, id));
    }

    void cleanup() { Obrin_UnInit(id); }

    // A saved record reads back whole, per channel for the channel records only.
    void roundTrip()
    {
        const std::vector<uint8_t> motion = pattern(2720, 1);
        QCOMPARE(Obrin_SaveMotionAlarmConfigInfo(const_cast<uint8_t *>(motion.data()), 2, id), 0);
        std::vector<uint8_t> back(2720, 0);
        QCOMPARE(Obrin_GetMotionAlarmConfigInfo(back.data(), 2, id), 0);
        QCOMPARE(back, motion);
        QCOMPARE(Obrin_GetMotionAlarmConfigInfo(back.data(), 1, id), 0);
        QCOMPARE(back, std::vector<uint8_t>(2720, 0)); // another channel's record

        const std::vector<uint8_t> ptz = pattern(17172, 3);
        QCOMPARE(Obrin_SavePTZConfigInfo(const_cast<uint8_t *>(ptz.data()), id), 0);
        // The PTZ record belongs to no channel and is stored under channel -1. The count is
        // checked first because operator[] would create a missing entry.
        const std::pair<int32_t, int32_t> where{obrin::RecordBase + obrin::Ptz, -1};
        QCOMPARE(device.records.count(where), size_t(1));
        QCOMPARE(device.records[where].size(), size_t(17172));
    }

    // The RTSP service record is bytes 2,604 to 3,015 of the common network record.
    void rtspWindow()
    {
        std::vector<uint8_t> common = pattern(3016, 9);
        QCOMPARE(Obrin_SaveNetCommonConfigInfo(common.data(), id), 0);
        std::vector<uint8_t> rtsp(412, 0);
        QCOMPARE(Obrin_GetNetServiceConfigInfo(rtsp.data(), obrin::NetRtsp, id), 0);
        QVERIFY(std::equal(rtsp.begin(), rtsp.end(), common.begin() + obrin::RtspOffset));
        // The pattern put 9 + 2604 * 7 = 18237, which is 61 modulo 256, at the window's first
        // byte, so 0xEE there shows that this save reached the common record.
        std::fill(rtsp.begin(), rtsp.end(), 0xEE);
        QCOMPARE(Obrin_SaveNetServiceConfigInfo(rtsp.data(), obrin::NetRtsp, id), 0);
        QCOMPARE(Obrin_GetNetCommonConfigInfo(common.data(), id), 0);
        QCOMPARE(int(common[obrin::RtspOffset]), 0xEE);
        QCOMPARE(int(common[obrin::RtspOffset - 1]), int(pattern(3016, 9)[obrin::RtspOffset - 1]));
    }

    // Failures leave the caller's record as it was and give the maker's error numbers.
    void failures_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("shortBy");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<int>("expected");
        // A device error passes through unchanged, while 0 and -3 both become the no-device
        // number.
        QTest::newRow("device error") << -11301 << 0 << true << -11301;
        QTest::newRow("no device behind the bridge") << 0 << 0 << true << int(OBRIN_ERR_NO_DEVICE);
        QTest::newRow("device not logged in") << -3 << 0 << true << int(OBRIN_ERR_NO_DEVICE);
        QTest::newRow("short answer") << 1 << 10 << true << int(OBRIN_ERR_SHORT_RECORD);
        QTest::newRow("not registered") << 1 << 0 << false << int(OBRIN_ERR_NOT_INIT);
    }

    void failures()
    {
        QFETCH(int, answer);
        QFETCH(int, shortBy);
        QFETCH(bool, registered);
        if (!registered)
            Obrin_UnInit(id);
        device.answer = answer;
        device.shortBy = shortBy;
        std::vector<uint8_t> record(1372, 0xAB);
        QTEST(Obrin_GetRecordConfigInfo(record.data(), 0, id), "expected");
        QCOMPARE(record, std::vector<uint8_t>(1372, 0xAB));
        // fakeSet does not look at shortBy, so a save would succeed in the short-answer row and is
        // left out there.
        if (shortBy == 0)
            QTEST(Obrin_SaveRecordConfigInfo(record.data(), 0, id), "expected");
    }

    void nullRecordsAndUnknownSubTypes()
    {
        QCOMPARE(Obrin_GetPTZConfigInfo(nullptr, id), int32_t(OBRIN_ERR_INVALID_PARAM));
        uint8_t buffer[16] = {};
        QCOMPARE(Obrin_GetNetServiceConfigInfo(buffer, 777, id), int32_t(OBRIN_ERR_INVALID_PARAM));
        // Bad arguments are refused before either callback runs; the count starts at 0 in init.
        QCOMPARE(device.calls, 0);
    }

    // Bit-rate tables: the sub-stream offers the main stream's rates only when asked.
    void bitRates()
    {
        uint8_t encode[16] = {};
        int32_t main[OBRIN_BITRATE_WORDS] = {};
        int32_t sub[OBRIN_BITRATE_WORDS] = {};
        int32_t subAsMain[OBRIN_BITRATE_WORDS] = {};
        // Word 7 is an input: 1 asks for the main stream's rates in the sub-stream's table.
        subAsMain[7] = 1;
        QCOMPARE(Obrin_GetCodeStreamValue(encode, 0, 0, main, id), 0);
        QCOMPARE(Obrin_GetCodeStreamValue(encode, 0, 1, sub, id), 0);
        QCOMPARE(Obrin_GetCodeStreamValue(encode, 0, 1, subAsMain, id), 0);
        QVERIFY(main[0] > sub[0]);
        QCOMPARE(subAsMain[0], main[0]);
        SDK_VIDEO_FORMAT half{12, 1920, 1080, {}};
        int32_t slower[OBRIN_BITRATE_WORDS] = {};
        QCOMPARE(Obrin_FrameChange(encode, 0, half, 0, slower, id), 0);
        QVERIFY(slower[0] < main[0]);
        QCOMPARE(Obrin_GetCodeStreamValue(encode, 0, 2, main, id), int32_t(OBRIN_ERR_INVALID_PARAM));
    }
};

QTEST_APPLESS_MAIN(tst_obrin)
#include "tst_obrin.moc"
