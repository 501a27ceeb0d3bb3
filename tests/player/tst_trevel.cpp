/*
 * Builds key, other, audio and info frames byte by byte, sometimes with a false length, and checks
 * what the Trevel parser makes of them. parse feeds a stream in pieces of a given size, takes out
 * the ready frames after each piece and copies their description into Seen records, which the
 * tests compare. One test cuts the same stream at several sizes, one damages a long stream at
 * random with a fixed seed, and one goes past the parser's input bound.
 */
#include <QtTest>

#include <random>

#include "Trevel.h"

// The stream-file reader splits any cut of a private-format stream into the same frames, and
// marks what is torn, truncated, oversized or foreign as unusable without losing the frames
// around it.
namespace {

void put32(QByteArray &b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char(v >> (8 * i)));
}

// Writes the same header for H.264 and H.265: there is no codec field, so the parser has to find
// the codec from the payload. A claimed length below 0 means the true one; another value makes a
// frame that lies about its size.
QByteArray key(int width, int height, int fps, const QByteArray &payload, int claimed = -1)
{
    QByteArray out("\x00\x00\x01\xFC", 4);
    const int w8 = width / 8, h8 = height / 8;
    out.append(char(0x02 | ((w8 >> 8) & 3) << 4 | ((h8 >> 8) & 3) << 6));
    out.append(char(fps));
    out.append(char(w8 & 0xFF));
    out.append(char(h8 & 0xFF));
    put32(out, 0x6B35A7C5);
    put32(out, uint32_t(claimed < 0 ? payload.size() : claimed));
    return out + payload;
}

// claimed is 64 bits wide so that the whole 32-bit range can be given beside the -1 that stands
// for the true length.
QByteArray pframe(const QByteArray &payload, int64_t claimed = -1)
{
    QByteArray out("\x00\x00\x01\xFD", 4);
    put32(out, uint32_t(claimed < 0 ? payload.size() : claimed));
    return out + payload;
}

// The sample count is 16 bits, low byte first, and one A-law sample is one byte, so it is the
// payload length too.
QByteArray audio(int samples)
{
    QByteArray out("\x00\x00\x01\xFA\x0E\x02", 6);
    out.append(char(samples & 0xFF));
    out.append(char(samples >> 8));
    return out + QByteArray(samples, char(0xD5));
}

// Just the first bytes look like a coded picture; the rest is filler. That is enough here because
// nothing is decoded.
const QByteArray kH264Key = QByteArray("\x00\x00\x00\x01\x67\x42\x00\x1E\x00\x00\x00\x01\x65\x88\x84", 15)
                            + QByteArray(200, 'k');
const QByteArray kH265Key = QByteArray("\x00\x00\x00\x01\x40\x01\x0C\x01\x00\x00\x00\x01\x26\x01\xAF", 15)
                            + QByteArray(200, 'h');
const QByteArray kSlice = QByteArray("\x00\x00\x00\x01\x41\x9A\x02", 7) + QByteArray(90, 'p');

// Holds copies of the fields, without the frame pointer, so a record outlives the parser it came
// from.
struct Seen
{
    uint32_t type, videoType, length, usable, codec, width, height, fps;
};

// piece must be above 0, or the loop would not move on. Frames are drained after each piece, so a
// frame appears as soon as its last byte is in. qFatal is used because QVERIFY returns without a
// value and does not compile in a function that returns one.
QVector<Seen> parse(const QByteArray &stream, int piece)
{
    TrevelHandle h = Trevel_Create(0, 1024000);
    QVector<Seen> seen;
    for (int at = 0; at < stream.size(); at += piece) {
        const int n = std::min(piece, int(stream.size()) - at);
        Trevel_InputData(h, reinterpret_cast<const uint8_t *>(stream.constData()) + at, uint32_t(n));
        while (const TrevelFrameInfo *f = Trevel_GetFrame(h)) {
            if (f->usable) {
                // Whole frames point at their own header.
                const QByteArray head(reinterpret_cast<const char *>(f->frame), 3);
                if (head != QByteArray("\x00\x00\x01", 3))
                    qFatal("usable frame does not start with a start code");
            }
            seen.append(Seen{f->frameType, f->videoFrameType, f->length, f->usable, f->codec, f->width, f->height,
                             f->frameRate});
        }
    }
    Trevel_Destroy(h);
    return seen;
}

QVector<Seen> usableOnly(const QVector<Seen> &all)
{
    QVector<Seen> out;
    for (const Seen &s : all)
        if (s.usable)
            out.append(s);
    return out;
}

} // namespace

class tst_trevel : public QObject
{
    Q_OBJECT
private slots:
    void splitsEveryCutAlike_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QString>("expected"); // usable frames: K key, P other video, A audio, I info
        QTest::addColumn<bool>("reportsLoss");

        const QByteArray info = QByteArray("\x00\x00\x01\xF9\x05\x00\x04\x00", 8) + "abcd";
        const QByteArray clean = key(704, 576, 25, kH264Key) + pframe(kSlice) + audio(320) + info + pframe(kSlice);
        QTest::newRow("clean") << clean << "KPAIP" << false;
        // Bytes that belong to no frame come back as unusable entries, hence the loss reported
        // here although both frames survive.
        QTest::newRow("garbage before and between")
            << QByteArray("junk\x00\x00\x01") + key(352, 288, 25, kH264Key) + QByteArray(33, 'x') + pframe(kSlice)
            << "KP" << true;
        // A key frame cut short: its claimed length swallows the next frame's header.
        QTest::newRow("truncated key frame") << key(352, 288, 25, kH264Key.left(60), 400) + pframe(kSlice)
                                                    + pframe(kSlice) + QByteArray(400, '\0') + pframe(kSlice)
                                             << "PPP" << true;
        // The length is far beyond the parser's 1024000, so it must not wait for that payload but
        // go on to the next header.
        QTest::newRow("oversized length")
            << pframe(kSlice, 0x7FFFFFF0) + key(1920, 1080, 30, kH264Key) + pframe(kSlice) << "KP" << true;
        QTest::newRow("empty payload") << pframe(QByteArray()) + key(352, 288, 25, kH264Key) << "K" << true;
        QTest::newRow("key frame without size") << key(0, 0, 25, kH264Key) + pframe(kSlice) << "P" << true;
        // 40 of 105 bytes arrive. The parser still waits for the rest, so the frame is neither
        // handed out nor reported as lost.
        QTest::newRow("torn last frame") << key(352, 288, 25, kH264Key) + pframe(kSlice).left(40) << "K" << false;
    }

    void splitsEveryCutAlike()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QString, expected);
        QFETCH(bool, reportsLoss);
        const QVector<Seen> whole = parse(stream, int(stream.size()));
        // A piece of 1 cuts inside every header and start code. Just the usable frames are
        // compared, so damaged stretches may be reported in different portions from cut to cut.
        for (int piece : {1, 3, 7, 64, 1000}) {
            const QVector<Seen> cut = usableOnly(parse(stream, piece));
            QCOMPARE(cut.size(), usableOnly(whole).size());
            for (int i = 0; i < cut.size(); ++i) {
                QCOMPARE(cut[i].type, usableOnly(whole)[i].type);
                QCOMPARE(cut[i].length, usableOnly(whole)[i].length);
            }
        }
        QString kinds;
        bool lost = false;
        for (const Seen &s : whole) {
            if (!s.usable) {
                lost = true;
                continue;
            }
            kinds += s.type == TrevelAudio ? 'A' : s.type == TrevelOther ? 'I' : s.videoType == 0 ? 'K' : 'P';
        }
        QCOMPARE(kinds, expected);
        QCOMPARE(lost, reportsLoss);
    }

    void describesKeyFrames_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fps");
        QTest::addColumn<uint>("codec");
        QTest::newRow("D1 H.264") << kH264Key << 704 << 576 << 25 << uint(TrevelH264);
        QTest::newRow("1080p H.264") << kH264Key << 1920 << 1080 << 30 << uint(TrevelH264);
        // 8184 / 8 = 1023, the most ten bits hold: the size bits of the fifth byte are all set
        // (0xF2) and both low bytes are 0xFF.
        QTest::newRow("largest size") << kH264Key << 8184 << 8184 << 31 << uint(TrevelH264);
        // 2560 / 8 = 320 = 0x140, so this width needs the upper bits: 1 in the fifth byte and 0x40
        // in the low one.
        QTest::newRow("H.265") << kH265Key << 2560 << 1440 << 20 << uint(TrevelH265);
    }

    void describesKeyFrames()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, fps);
        QFETCH(uint, codec);
        const QVector<Seen> seen = parse(key(width, height, fps, payload) + pframe(kSlice) + audio(160), 4096);
        QCOMPARE(seen.size(), 3);
        QCOMPARE(int(seen[0].width), width);
        QCOMPARE(int(seen[0].height), height);
        QCOMPARE(int(seen[0].fps), fps);
        QCOMPARE(seen[0].codec, codec);
        QCOMPARE(seen[1].codec, codec); // other frames carry the codec of their key frame
        QCOMPARE(seen[2].type, uint32_t(TrevelAudio));
        // The length covers the 8 header bytes as well as the samples.
        QCOMPARE(int(seen[2].length), 8 + 160);
    }

    void survivesRandomBytes()
    {
        // A fixed seed gives the same stream and cuts on each run, so a failure can be repeated.
        std::mt19937 random(5);
        QByteArray stream;
        for (int i = 0; i < 300; ++i) {
            switch (random() % 4) {
            case 0:
                stream += key(352, 288, 25, kH264Key);
                break;
            case 1:
                stream += pframe(kSlice);
                break;
            case 2:
                stream += audio(int(random() % 700));
                break;
            default: {
                QByteArray noise(int(random() % 300), '\0');
                // About half of the noise bytes are 0 or 1, which makes start codes, and so false
                // headers, far more frequent than in even noise.
                for (char &c : noise)
                    c = char(random() % 4 == 0 ? 1 : random() % 3 == 0 ? 0 : random());
                stream += noise;
            }
            }
        }
        // Flip bytes here and there, cut in random pieces.
        for (int i = 0; i < 200; ++i)
            stream[int(random() % stream.size())] = char(random());
        TrevelHandle h = Trevel_Create(0, 65536);
        qint64 handedOut = 0;
        for (int at = 0; at < stream.size();) {
            const int n = std::min(int(1 + random() % 900), int(stream.size()) - at);
            QVERIFY(Trevel_InputData(h, reinterpret_cast<const uint8_t *>(stream.constData()) + at, uint32_t(n)));
            at += n;
            while (const TrevelFrameInfo *f = Trevel_GetFrame(h)) {
                QVERIFY(f->length > 0);
                handedOut += f->length;
            }
        }
        // Usable or not, what is handed out never adds up to more than went in, so no byte is
        // counted twice. At the end the parser may still hold one unfinished frame, at most its
        // size of 65536 and a 16-byte header; anything more would be input that vanished.
        QVERIFY(handedOut <= stream.size());
        QVERIFY(handedOut >= stream.size() - 65536 - 16);
        Trevel_Destroy(h);
    }

    void refusesInputBeyondItsBound()
    {
        TrevelHandle h = Trevel_Create(0, 1000);
        // A frame that claims 900 bytes is waited for; the parser never holds more than twice its size.
        const QByteArray head = pframe(QByteArray(), 900).left(8);
        QVERIFY(Trevel_InputData(h, reinterpret_cast<const uint8_t *>(head.constData()), uint32_t(head.size())));
        // 8 bytes held and 1995 more make 2003, above the 2000 allowed. The piece is refused
        // whole: had its first 900 bytes been kept, the waiting frame would be complete and
        // Trevel_GetFrame would return it.
        const QByteArray more(1995, 'x');
        QVERIFY(!Trevel_InputData(h, reinterpret_cast<const uint8_t *>(more.constData()), uint32_t(more.size())));
        QVERIFY(!Trevel_GetFrame(h));
        Trevel_Destroy(h);
        QVERIFY(!Trevel_Create(0, 0));
        QVERIFY(!Trevel_GetFrame(nullptr));
    }
};

QTEST_GUILESS_MAIN(tst_trevel)
#include "tst_trevel.moc"
