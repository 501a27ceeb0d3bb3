/*
 * Checks CTalkFrame, which turns 16-bit microphone PCM into A-law or mu-law codes and packs audio
 * behind an 8-byte header. The encoders are tested with known codes and then by expanding their
 * output again over the full 16-bit range. Packing is tested for header, length, cutting to the
 * buffer and clearing of the rest, with the A-law payload compared against the encoder's own
 * output. The tests share no state.
 */
#include <QtTest>

#include <cstdlib>

#include "CTalkFrame.h"
#include "VispelG711.h"

namespace {

// Stores a sample as 16 bits, low byte first, so -1 becomes FF FF and -32768 becomes 00 80.
QByteArray pcmOf(std::initializer_list<int> samples)
{
    QByteArray b;
    for (int v : samples) {
        b.append(char(uint16_t(v) & 0xFF));
        b.append(char(uint16_t(v) >> 8));
    }
    return b;
}

const uint8_t *bytes(const QByteArray &b)
{
    return reinterpret_cast<const uint8_t *>(b.constData());
}

// The standard mu-law expansion, as the device does it.
int mulawToLinear(uint8_t code)
{
    // Worked through for 0xCE: inverted it is 0x31, so the mantissa 1 gives 8 + 132 = 140, segment
    // 3 shifts that to 1120, and taking off 132 leaves 988, which is what 1000 comes back as.
    code = uint8_t(~code);
    int t = ((code & 0x0F) << 3) + 0x84;
    t <<= (code & 0x70) >> 4;
    return (code & 0x80) ? 0x84 - t : t - 0x84;
}

int alawToLinear(uint8_t code)
{
    return VispelG711::alawToLinear(code);
}

} // namespace

class tst_talkframe : public QObject
{
    Q_OBJECT

private slots:
    void encodesKnownSamples_data()
    {
        QTest::addColumn<int>("sample");
        QTest::addColumn<int>("alaw");
        QTest::addColumn<int>("mulaw");
        // A negative sample has the code of its positive counterpart with the top bit cleared, so
        // 1 and -1 differ although 0 and 1 do not. -32768 has no 16-bit counterpart and shares the
        // code of -32767.
        QTest::newRow("silence") << 0 << 0xD5 << 0xFF;
        QTest::newRow("smallest positive") << 1 << 0xD5 << 0xFF;
        QTest::newRow("smallest negative") << -1 << 0x55 << 0x7F;
        QTest::newRow("loudest positive") << 32767 << 0xAA << 0x80;
        QTest::newRow("loudest negative") << -32767 << 0x2A << 0x00;
        QTest::newRow("-32768 like -32767") << -32768 << 0x2A << 0x00;
        QTest::newRow("a thousand") << 1000 << 0xFA << 0xCE;
        QTest::newRow("minus a thousand") << -1000 << 0x7A << 0x4E;
    }

    void encodesKnownSamples()
    {
        QFETCH(int, sample);
        QFETCH(int, alaw);
        QFETCH(int, mulaw);
        const QByteArray pcm = pcmOf({sample});
        uint8_t code = 0;
        QCOMPARE(CTalkFrame::encodeAlaw(bytes(pcm), pcm.size(), &code), 1);
        QCOMPARE(int(code), alaw);
        QCOMPARE(CTalkFrame::encodeMulaw(bytes(pcm), pcm.size(), &code), 1);
        QCOMPARE(int(code), mulaw);
    }

    // Every 16-bit sample comes back within its quantisation step, with its sign.
    void everySampleSurvivesTheRoundTrip()
    {
        QByteArray pcm;
        // Sample v lands at index v + 32768, which the checking loop reverses.
        for (int v = -32768; v <= 32767; ++v)
            pcm += pcmOf({v});
        QVector<uint8_t> alaw(65536), mulaw(65536);
        QCOMPARE(CTalkFrame::encodeAlaw(bytes(pcm), pcm.size(), alaw.data()), 65536);
        QCOMPARE(CTalkFrame::encodeMulaw(bytes(pcm), pcm.size(), mulaw.data()), 65536);
        for (int i = 0; i < 65536; ++i) {
            const int v = i - 32768;
            // Steps are coarser for loud samples: 32767 may be off by 2047 (mu-law gives 32124),
            // while near zero the floor of 24 applies.
            const int tolerance = std::max(24, std::abs(v) / 16);
            const int a = alawToLinear(alaw[i]);
            const int u = mulawToLinear(mulaw[i]);
            if (std::abs(a - v) > tolerance || std::abs(u - v) > tolerance)
                QFAIL(qPrintable(QStringLiteral("sample %1: A-law %2, mu-law %3").arg(v).arg(a).arg(u)));
        }
    }

    void oddLastByteIsIgnored()
    {
        const QByteArray pcm = pcmOf({0, 0}) + '\x7F';
        // Five bytes hold two whole samples; the third slot leaves room should an extra code be
        // written.
        uint8_t codes[3] = {};
        QCOMPARE(CTalkFrame::encodeAlaw(bytes(pcm), pcm.size(), codes), 2);
        QCOMPARE(CTalkFrame::encodeMulaw(bytes(pcm), pcm.size(), codes), 2);
    }

    void packsOneFramePerAudioType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("captured");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("header");
        // 640 bytes are 320 samples, so the coded types give 8 + 320 bytes and raw gives 8 + 640.
        // The cut rows stop at 4096 bytes, a payload of 4088 or 0x0FF8, which the last two header
        // bytes hold low byte first.
        QTest::newRow("A-law") << 2 << 640 << 328 << QByteArray("\x00\x00\x01\xFA\x0E\x02\x40\x01", 8);
        QTest::newRow("mu-law") << 4 << 640 << 328 << QByteArray("\x00\x00\x01\xF0\x0A\x02\x40\x01", 8);
        QTest::newRow("raw 0") << 0 << 640 << 648 << QByteArray("\x00\x00\x01\xF0\x07\x02\x80\x02", 8);
        QTest::newRow("raw 1") << 1 << 640 << 648 << QByteArray("\x00\x00\x01\xF0\x07\x02\x80\x02", 8);
        QTest::newRow("type 3 packs nothing") << 3 << 640 << 0 << QByteArray(8, '\0');
        QTest::newRow("unknown type") << 9 << 640 << 0 << QByteArray(8, '\0');
        QTest::newRow("raw cut to the buffer")
            << 0 << 5000 << 4096 << QByteArray("\x00\x00\x01\xF0\x07\x02\xF8\x0F", 8);
        QTest::newRow("A-law cut to the buffer")
            << 2 << 10000 << 4096 << QByteArray("\x00\x00\x01\xFA\x0E\x02\xF8\x0F", 8);
    }

    void packsOneFramePerAudioType()
    {
        QFETCH(int, type);
        QFETCH(int, captured);
        QFETCH(int, length);
        QFETCH(QByteArray, header);
        QByteArray pcm(captured, '\0');
        for (int i = 0; i < captured; ++i)
            pcm[i] = char(i * 7);
        QByteArray buffer(CTalkFrame::BufferSize, '\x5A'); // leftovers of a previous frame
        QCOMPARE(CTalkFrame::pack(type, 0, bytes(pcm), pcm.size(), reinterpret_cast<uint8_t *>(buffer.data()),
                                  buffer.size()),
                 length);
        QCOMPARE(buffer.left(8), header);
        // When nothing is packed the length is 0, but the header check has already covered the
        // first 8 bytes, so the zeros are counted from byte 8.
        QVERIFY(buffer.mid(qMax(length, 8)).count('\0') == buffer.size() - qMax(length, 8)); // cleared
        if (type == 0 || type == 1) {
            // Raw audio keeps its byte count, with 128 added to a byte and wrap-around: 0 becomes
            // 128 and 0xFF becomes 127.
            for (int i = 0; i < length - 8; ++i)
                QCOMPARE(uint8_t(buffer[8 + i]), uint8_t(pcm[i] + 128));
        }
        if (type == 2) {
            QByteArray codes(length - 8, '\0');
            // A code takes two bytes of PCM, so the 4088 codes of the cut row come from the first
            // 8176 of its 10000 bytes.
            CTalkFrame::encodeAlaw(bytes(pcm), (length - 8) * 2, reinterpret_cast<uint8_t *>(codes.data()));
            QCOMPARE(buffer.mid(8, length - 8), codes);
        }
    }
};

QTEST_GUILESS_MAIN(tst_talkframe)
#include "tst_talkframe.moc"
