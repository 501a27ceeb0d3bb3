/*
 * Drives one encoder object through data-driven slots that share it, so an option a slot changes
 * stays in force for the slots after it. The first group looks only at what the encoder reports
 * after a call: segments, bit count, version, size and penalty. The second group draws the modules
 * into an image, saves it as a PNG and compares what a separate program reads from it with the
 * input bytes. Mode, version and mask are therefore checked both as numbers and by their effect.
 */
#include <QtTest>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "widgets/QrEncoder.h"

// The QR encoder: its segmentation and version choice, and its symbols read back by an
// independent decoder (Debian's zbarimg) over levels, versions and masks.
class tst_qrencoder : public QObject
{
    Q_OBJECT

    std::unique_ptr<QrEncoder> qr = std::make_unique<QrEncoder>();
    // Holds the PNG files handed to zbarimg and is removed with the test object. A name used twice
    // overwrites the earlier picture, which is harmless because each one is decoded right after it
    // is saved.
    QTemporaryDir dir;

    // The symbol with a quiet zone of 4 modules, 4 pixels a module.
    QImage render(const QrEncoder &e) const
    {
        // The side counts the quiet zone on both edges: version 1 has 21 modules, so (21 + 2 * 4)
        // * 4 = 116 pixels.
        const int scale = 4, quiet = 4, side = (e.symbolSize() + 2 * quiet) * scale;
        QImage img(side, side, QImage::Format_RGB32);
        // The image starts with undefined pixels, and only dark modules are drawn below, so this
        // fill supplies both the light modules and the quiet zone.
        img.fill(Qt::white);
        for (int y = 0; y < e.symbolSize(); ++y)
            for (int x = 0; x < e.symbolSize(); ++x)
                if (e.moduleAt(x, y))
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx)
                            img.setPixel((x + quiet) * scale + dx, (y + quiet) * scale + dy, qRgb(0, 0, 0));
        return img;
    }

    // Failures come back as bracketed text instead of an assertion, so the caller's comparison
    // fails and shows the reason beside the expected bytes.
    QByteArray decode(const QImage &img, const QString &name)
    {
        const QString path = dir.filePath(name + QStringLiteral(".png"));
        if (!img.save(path))
            return "(not saved)";
        QProcess p;
        // With --raw the output is the payload without a symbology prefix, and -q suppresses the
        // statistics.
        p.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
        if (!p.waitForFinished(60000))
            return "(zbarimg did not end)";
        QByteArray out = p.readAllStandardOutput();
        // zbarimg ends a symbol with a newline. Just one is taken off, so a newline belonging to
        // the payload would survive.
        if (out.endsWith('\n'))
            out.chop(1);
        return out;
    }

private slots:
    // A failure here makes Qt Test skip all the other slots, so a missing tool gives one clear
    // message instead of a failed decode per row.
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
            QFAIL("zbarimg (zbar-tools) is missing; scripts/setup.sh installs it");
    }

    void segmentation_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<int>("bits");
        // One segment costs 4 mode bits + 9 count bits + 5 pairs * 11 = 68. Splitting off the
        // digits would cost (4 + 10 + 17) + (4 + 9 + 28) = 72.
        QTest::newRow("digits and letters as one alphanumeric") << QByteArray("12345ABCDE") << QList<int>{1} << 68;
        // Here the split wins: 4 + 9 + 17 for the letters and 4 + 10 + 34 for the digits make 78,
        // against 85 for one alphanumeric segment.
        QTest::newRow("letters then digits stay two") << QByteArray("ABC1234567890") << QList<int>{1, 0} << 78;
        QTest::newRow("lower case is byte") << QByteArray("abc") << QList<int>{2} << 36;
        // 0x81 can open a Shift JIS pair but has no second byte here, so it must be counted as a
        // plain byte: 4 + 8 + 3 * 8 = 36.
        QTest::newRow("lone Kanji lead byte at the end") << QByteArray("ab\x81") << QList<int>{2} << 36;
        // Two pairs of 13 bits and a 12-bit header make 38; as four bytes they would take 44.
        QTest::newRow("Shift JIS pair is Kanji") << QByteArray("\x93\xfa\x96\x7b") << QList<int>{3} << 38;
        QTest::newRow("digits inside bytes") << QByteArray("ab1cd") << QList<int>{2} << 52;
    }

    void segmentation()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<int>, modes);
        QFETCH(int, bits);
        QVERIFY(qr->encode(QrEncoder::LevelM, 0, true, -1, text.constData(), text.size()));
        QList<int> got;
        for (int i = 0; i < qr->segmentCount(); ++i)
            got << qr->segmentMode(i);
        QCOMPARE(got, modes);
        QCOMPARE(qr->dataBitCount(), bits);
    }

    void versionChoice_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("autoExtend");
        QTest::addColumn<int>("expected"); // 0: encode fails
        const QByteArray lower63(63, 'a');
        QTest::newRow("abc at M") << QByteArray("abc") << 1 << 0 << true << 1;
        // Version 4 at level M holds 62 bytes in byte mode, so one more letter forces version 5.
        QTest::newRow("63 letters at M") << lower63 << 1 << 0 << true << 5;
        QTest::newRow("too small, extended") << lower63 << 1 << 3 << true << 5;
        QTest::newRow("too small, not extended") << lower63 << 1 << 3 << false << 0;
        // A requested version is a minimum that is kept: the text would fit version 5, yet 7 is
        // used.
        QTest::newRow("larger version asked") << lower63 << 1 << 7 << false << 7;
        // The encoder's range ends at version 39, and extending does not rescue a request beyond
        // it. The two long rows below find the same limit from the length: 2809 bytes fit at level
        // 0, 2810 do not.
        QTest::newRow("version 40 asked") << QByteArray("a") << 0 << 40 << true << 0;
        QTest::newRow("fits version 39") << QByteArray(2809, 'a') << 0 << 0 << true << 39;
        QTest::newRow("needs version 40") << QByteArray(2810, 'a') << 0 << 0 << true << 0;
        QTest::newRow("empty") << QByteArray() << 1 << 0 << true << 0;
    }

    void versionChoice()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, level);
        QFETCH(int, version);
        QFETCH(bool, autoExtend);
        QFETCH(int, expected);
        const bool ok = qr->encode(level, version, autoExtend, -1, text.constData(), text.size());
        QCOMPARE(ok, expected != 0);
        if (ok) {
            QCOMPARE(qr->version(), expected);
            QCOMPARE(qr->symbolSize(), 4 * expected + 17);
        }
    }

    void lengthZeroTakesTheTerminatedText()
    {
        QVERIFY(qr->encode(QrEncoder::LevelM, 0, true, -1, "HELLO", 0));
        QCOMPARE(qr->segmentLength(0), 5);
        // The empty text is refused by this route too, as it is when passed with no data in the
        // version table.
        QVERIFY(!qr->encode(QrEncoder::LevelM, 0, true, -1, "", 0));
    }

    void bestMaskHasTheLowestPenalty()
    {
        const char *text = "zv0000005a5600003";
        QVERIFY(qr->encode(QrEncoder::LevelM, 0, true, -1, text, 0));
        const int chosen = qr->mask(), best = qr->penalty();
        // Forcing each mask in turn gives the penalties the automatic choice had to beat. On equal
        // penalties the lowest mask number must win, hence the second half of the condition.
        for (int m = 0; m < 8; ++m) {
            QVERIFY(qr->encode(QrEncoder::LevelM, 0, true, m, text, 0));
            QVERIFY2(qr->penalty() > best || (qr->penalty() == best && m >= chosen), qPrintable(QString::number(m)));
        }
    }

    void decodesOverLevelsAndMasks_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("mask");
        for (int level = 0; level < 4; ++level)
            for (int mask = 0; mask < 8; ++mask)
                QTest::addRow("level %d mask %d", level, mask) << level << mask;
    }

    void decodesOverLevelsAndMasks()
    {
        QFETCH(int, level);
        QFETCH(int, mask);
        const QByteArray text("zv0000005A560001 serial 2026-12-28");
        QVERIFY(qr->encode(level, 0, true, mask, text.constData(), text.size()));
        QCOMPARE(qr->mask(), mask);
        QCOMPARE(decode(render(*qr), QStringLiteral("l%1m%2").arg(level).arg(mask)), text);
    }

    void decodesOverVersions_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("version");
        QTest::newRow("v1 numeric") << QByteArray("01234567") << 1 << 1;
        QTest::newRow("v2 cloud id") << QByteArray("abcdefabcdef0123") << 1 << 2;
        // Symbols carry version information blocks from version 7 on. The rows for versions 10 and
        // 27 are the first ones with wider character count fields.
        QTest::newRow("v7 version info") << QByteArray("HTTP://EXAMPLE.ORG/DEVICE/ZV-0001") << 3 << 7;
        QTest::newRow("v10 mixed") << QByteArray("Device ZV-0001 12345678901234567890 ABCDEFGH").repeated(2) << 2 << 10;
        QTest::newRow("v15 alnum") << QByteArray("LUNVIK 1234 ").repeated(20) << 1 << 15;
        QTest::newRow("v27 long") << QByteArray("system info: firmware V4.02.R11 build 20261228; ").repeated(14) << 1
                                  << 27;
        QTest::newRow("v32") << QByteArray("0123456789abcdef").repeated(70) << 0 << 32;
        QTest::newRow("utf-8 without Kanji detection") << QByteArray("设备名称 ZV-0001") << 1 << 0;
    }

    void decodesOverVersions()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, level);
        QFETCH(int, version);
        // Some UTF-8 byte pairs also look like Shift JIS, such as E8 AE at the start of the last
        // row's text. Packed as Kanji they would be read back as other characters, so detection is
        // off for this call and on again for the shared encoder afterwards.
        qr->setKanjiDetection(false);
        QVERIFY(qr->encode(level, version, true, -1, text.constData(), text.size()));
        qr->setKanjiDetection(true);
        // Version 0 leaves the choice to the encoder, so there is nothing to compare. For the
        // other rows extending is allowed, and this check catches a text that has outgrown its
        // version.
        if (version)
            QCOMPARE(qr->version(), version);
        QCOMPARE(decode(render(*qr), QStringLiteral("v%1").arg(qr->version())), text);
    }
};

QTEST_APPLESS_MAIN(tst_qrencoder)
#include "tst_qrencoder.moc"
