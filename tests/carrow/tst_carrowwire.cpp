// The frame reader of our device protocol on its own: whole, split and broken input.

#include <QtTest>

#include "CarrowWire.h"

using namespace carrow;

namespace {

// Builds a bare header with no body behind it, whatever length it claims. A refusal in
// brokenHeadersAreRefused() can therefore only come from the header itself.
std::vector<uint8_t> header(uint32_t magic, uint16_t type, uint16_t flags, uint32_t length)
{
    FrameHeader h{magic, type, flags, 7, 0, length};
    std::vector<uint8_t> b(sizeof h);
    std::memcpy(b.data(), &h, sizeof h);
    return b;
}

} // namespace

// Lets the vector be a column of the test table. It has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(std::vector<uint8_t>)

class tst_carrowwire : public QObject
{
    Q_OBJECT
private slots:
    // Cuts two frames, sent back to back, at every position. Split 0 and the full size are
    // included, so one feed() then gets zero bytes and must still succeed. Each round takes a new
    // parser, so nothing carries over.
    void frameArrivesWholeWhateverTheSplit()
    {
        ChannelStream req{3, 1};
        std::vector<uint8_t> a = encodeFrame(kStreamOpen, 0, 9, 0, &req, sizeof req);
        std::vector<uint8_t> b = encodeFrame(kKeepAlive, 0, 10, 0, nullptr, 0);
        std::vector<uint8_t> both = a;
        both.insert(both.end(), b.begin(), b.end());
        for (size_t split = 0; split <= both.size(); ++split) {
            FrameParser p;
            QVERIFY(p.feed(both.data(), split));
            QVERIFY(p.feed(both.data() + split, both.size() - split));
            FrameParser::Frame f;
            QVERIFY(p.next(f));
            QCOMPARE(f.header.seq, 9u);
            ChannelStream back{};
            QVERIFY(readRecord(f.body, back));
            QCOMPARE(back.channel, 3);
            QVERIFY(p.next(f));
            QCOMPARE(f.header.type, uint16_t(kKeepAlive));
            QVERIFY(!p.next(f));
            // Both frames were taken out of the buffer to the last byte; a rest here would be read
            // as the start of the next header.
            QCOMPARE(p.buffered(), size_t(0));
        }
    }

    // Each row is refused for its header alone. A reader that checked the length only once the
    // body was there would keep waiting, since these bodies never come.
    void brokenHeadersAreRefused_data()
    {
        QTest::addColumn<std::vector<uint8_t>>("bytes");
        QTest::newRow("wrong magic") << header(0x12345678, kKeepAlive, 0, 0);
        QTest::newRow("unknown type") << header(kMagic, 0x7777, 0, 0);
        QTest::newRow("length beyond every limit") << header(kMagic, kStreamData, kFlagPush, 0xFFFFFFFFu);
        QTest::newRow("length beyond the type's limit") << header(kMagic, kPtz, 0, 29);
        QTest::newRow("body shorter than the type's record") << header(kMagic, kStreamOpen, 0, 4);
        QTest::newRow("greeting of the wrong size") << header(kMagic, kHello, kFlagPush, 8);
        QTest::newRow("search answer larger than an entry") << header(kMagic, kSearch, kFlagReply, 401);
    }

    // feed() must report the fault itself, before next() is asked, and next() must hand out
    // nothing afterwards.
    void brokenHeadersAreRefused()
    {
        QFETCH(std::vector<uint8_t>, bytes);
        FrameParser p;
        QVERIFY(!p.feed(bytes.data(), bytes.size()));
        QVERIFY(p.failed());
        FrameParser::Frame f;
        QVERIFY(!p.next(f));
        // Broken for good: more good bytes do not revive it.
        std::vector<uint8_t> good = encodeFrame(kKeepAlive, 0, 1, 0, nullptr, 0);
        QVERIFY(!p.feed(good.data(), good.size()));
    }

    void truncatedFrameWaitsForTheRest()
    {
        // The size is given by hand because the text holds zero bytes: 8 bytes of numbers and 6
        // letters make 14, while strlen() would stop after the first byte.
        std::vector<uint8_t> frame = encodeFrame(kConfigSet, 0, 2, 0, "\1\0\0\0\2\0\0\0abcdef", 14);
        FrameParser p;
        QVERIFY(p.feed(frame.data(), frame.size() - 1));
        FrameParser::Frame f;
        QVERIFY(!p.next(f));
        // Waiting and failing both make next() return false; only failed() tells them apart.
        QVERIFY(!p.failed());
        QVERIFY(p.feed(frame.data() + frame.size() - 1, 1));
        QVERIFY(p.next(f));
        QCOMPARE(f.body.size(), size_t(14));
    }

    // Random input never makes the reader take a frame that breaks its own header's rules.
    void randomInputIsRefusedOrWaitedFor()
    {
        // The fixed seed gives the same input on every run, so a failing round can be repeated.
        QRandomGenerator rng(4711);
        for (int round = 0; round < 2000; ++round) {
            std::vector<uint8_t> bytes(rng.bounded(1, 200));
            for (auto &b : bytes)
                b = uint8_t(rng.bounded(256));
            if (round % 2) { // half of them start like a real frame
                // The type is 0 to 119 and the length 0 to 299, while only 1 to 199 random bytes
                // follow. Some headers are thus refused, some wait for more, and some may
                // complete.
                FrameHeader h{kMagic, uint16_t(rng.bounded(120)), uint16_t(rng.bounded(4)), 1, 0, rng.bounded(300u)};
                bytes.insert(bytes.begin(), reinterpret_cast<uint8_t *>(&h),
                             reinterpret_cast<uint8_t *>(&h) + sizeof h);
            }
            FrameParser p;
            // The result is left unchecked, as refusing and accepting are both right here; only
            // the frames handed out are judged.
            p.feed(bytes.data(), bytes.size());
            FrameParser::Frame f;
            while (p.next(f)) {
                QCOMPARE(checkHeader(f.header), int32_t(CARROW_OK));
                QCOMPARE(size_t(f.header.length), f.body.size());
            }
        }
    }

    // The field has 8 bytes, 7 for text and one for the closing zero, so "abcdefghij" loses its
    // last three letters.
    void textsAreCutToTheirField_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("fits") << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("cut") << QByteArray("abcdefghij") << QByteArray("abcdefg");
        // "abcdef" then a two-byte character: cut before it, not in it.
        QTest::newRow("cut on a character boundary") << QByteArray("abcdef\xc3\xa9") << QByteArray("abcdef");
    }

    void textsAreCutToTheirField()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        char field[8];
        // Filled with 'x' so that a closing zero found later was written by copyText() and was not
        // there by chance.
        std::memset(field, 'x', sizeof field);
        copyText(field, sizeof field, text.constData());
        QCOMPARE(QByteArray(field), expected);
        QCOMPARE(QByteArray::fromStdString(fieldText(field, sizeof field)), expected);
        // A field filled to its last byte has no closing zero; fieldText() must stop at the size
        // it is given.
        char unterminated[4] = {'w', 'x', 'y', 'z'};
        QCOMPARE(fieldText(unterminated, sizeof unterminated), std::string("wxyz"));
    }
};

QTEST_GUILESS_MAIN(tst_carrowwire)
#include "tst_carrowwire.moc"
