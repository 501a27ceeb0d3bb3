/*
 * Builds small private-format streams by hand, passes them through the Trevel parser into
 * CAviFileWriter and compares the finished AVI with expected bytes at fixed offsets. Most tests go
 * through writeAvi, which opens the writer, parses the stream, adds the usable frames and
 * finishes; the index test drives the writer itself to get a long file. AddPrivateHead and
 * AddPrivateHead1 are held against headers spelled out byte by byte. The last test lets ffprobe
 * and ffmpeg read a written clip, so both programs must be on the path.
 */
#include <QtTest>

#include <QProcess>
#include <cstdio>

#include "CAviFileWriter.h"
#include "PrivateClip.h"
#include "Trevel.h"
#include "zabrel_api_recordfiles.h"

// Private frame headers and the AVI writer's layout, checked byte by byte and by FFmpeg's own
// tools reading the files back.
namespace {

// Puts four bytes together, lowest first, as RIFF stores its numbers. Each goes through uint8_t
// because char can be signed: a byte from 0x80 up would otherwise widen to a negative number and
// fill the upper bits. The caller keeps at + 3 inside the array.
uint32_t le32(const QByteArray &b, int at)
{
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16
           | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t le16(const QByteArray &b, int at)
{
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Feeds a private-format stream through the parser into a writer.
int writeAvi(const QString &path, const QByteArray &stream)
{
    // -99 marks a failed open, apart from the 0 and -1 that finish gives in these tests.
    CAviFileWriter *writer = CAviFileWriter::open(path.toUtf8().constData());
    if (!writer)
        return -99;
    TrevelHandle parser = Trevel_Create(0, 1024000);
    Trevel_InputData(parser, reinterpret_cast<const uint8_t *>(stream.constData()), uint32_t(stream.size()));
    // The results of addFrame are not looked at here; a stream that never had a key frame shows up
    // through what finish returns.
    while (const TrevelFrameInfo *f = Trevel_GetFrame(parser))
        if (f->usable)
            CAviFileWriter::addFrame(writer, f->frame, f->length, f);
    Trevel_Destroy(parser);
    return CAviFileWriter::finish(writer);
}

// Makes the 16-byte key frame header and a payload of 'K'. Width and height travel in units of 8
// pixels, ten bits each: the low eight in their own bytes, the upper two in bits 4-5 and 6-7 of
// the fifth byte. 1920x1080 gives 240 and 135, so those upper bits stay 0. Sizes that are not
// multiples of 8 lose their remainder. The length is copied as the host stores it, which fits the
// format on a little-endian machine.
QByteArray keyFrame(int w, int h, int fps, int payload)
{
    QByteArray out("\x00\x00\x01\xFC", 4);
    out.append(char(0x02 | (((w / 8) >> 8) & 3) << 4 | (((h / 8) >> 8) & 3) << 6));
    out.append(char(fps));
    out.append(char((w / 8) & 0xFF));
    out.append(char((h / 8) & 0xFF));
    out.append("\x11\x22\x33\x44", 4);
    const uint32_t n = uint32_t(payload);
    out.append(reinterpret_cast<const char *>(&n), 4);
    return out + QByteArray(payload, 'K');
}
// Has a header of 8 bytes instead of 16: no size, frame rate or time, just the start code and the
// payload length.
QByteArray otherFrame(int payload)
{
    QByteArray out("\x00\x00\x01\xFD", 4);
    const uint32_t n = uint32_t(payload);
    out.append(reinterpret_cast<const char *>(&n), 4);
    return out + QByteArray(payload, 'P');
}

// Gives one MD5 per decoded video frame. framemd5 prints comment lines starting with '#' and then
// comma-separated rows whose last field is the hash. If ffmpeg cannot run, the list is empty, so
// callers have to check its size too.
QStringList frameHashes(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-i", path, "-map", "0:v", "-f", "framemd5", "-"});
    ffmpeg.waitForFinished(60000);
    QStringList hashes;
    for (const QByteArray &line : ffmpeg.readAllStandardOutput().split('\n'))
        if (!line.startsWith('#') && line.contains(','))
            hashes << QString::fromLatin1(line.split(',').last().trimmed());
    return hashes;
}

} // namespace

class tst_recordfiles : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void writesPrivateHeaders_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("header");
        // 1920x1080 at 25 fps, 2026-12-26 10:30:15.
        const uint32_t time = PrivateClip::timeWord(2026, 12, 26, 10, 30, 15);
        // The literals hold zero bytes, at which a plain C string would end, so their lengths are
        // given.
        QByteArray key("\x00\x00\x01\xFC", 4);
        key.append(char(0x02 | (240 >> 8) << 4 | (135 >> 8) << 6)).append(char(25)).append(char(240)).append(char(135));
        key.append(reinterpret_cast<const char *>(&time), 4).append("\x10\x00\x00\x00", 4);
        QTest::newRow("key frame") << 0 << 16 << key;
        // 1000 is 0x03E8, stored as E8 03 00 00. The audio length below takes two bytes: 320 is
        // 0x0140, so 40 01.
        QTest::newRow("other video frame") << 1 << 1000 << QByteArray("\x00\x00\x01\xFD\xE8\x03\x00\x00", 8);
        QTest::newRow("audio frame") << 2 << 320 << QByteArray("\x00\x00\x01\xFA\x0E\x02\x40\x01", 8);
        QTest::newRow("no header") << 7 << 5 << QByteArray();
    }

    void writesPrivateHeaders()
    {
        QFETCH(int, kind);
        QFETCH(int, length);
        QFETCH(QByteArray, header);
        const QByteArray payload(length, 'x');
        Zabrel_FrameInfo info{};
        info.payload = reinterpret_cast<const uint8_t *>(payload.constData());
        info.year = 2026;
        info.month = 12;
        info.day = 26;
        info.hour = 10;
        info.minute = 30;
        info.second = 15;
        info.frameRate = 25;
        info.width = 1920;
        info.height = 1080;

        const QString path = m_dir.filePath("head.bin");
        FILE *f = std::fopen(path.toUtf8().constData(), "wb");
        QCOMPARE(AddPrivateHead(&info, kind, length, f), 1);
        std::fclose(f);
        QCOMPARE(readAll(path), header + payload);

        // Room for the longest header, 16 bytes; the shorter ones leave the tail unused, so the
        // comparison stops after header and payload.
        QByteArray buffer(16 + length, '\0');
        QCOMPARE(AddPrivateHead1(&info, reinterpret_cast<uint8_t *>(buffer.data()), kind, length), 1);
        QCOMPARE(buffer.left(header.size() + length), header + payload);

        QCOMPARE(AddPrivateHead(&info, kind, length, nullptr), -2);
        QCOMPARE(AddPrivateHead1(&info, nullptr, kind, length), -2);
    }

    void aviHeaderFollowsTheKeyFrame_data()
    {
        QTest::addColumn<int>("fps");
        QTest::addColumn<uint>("usPerFrame");
        QTest::addColumn<uint>("rate");
        // The frame time follows the nominal rate, 1000000 / 30 = 33333, while the stream's rate
        // for 30 fps is 29970 over a scale of 1000.
        QTest::newRow("25 fps") << 25 << 40000u << 25000u;
        QTest::newRow("30 fps") << 30 << 33333u << 29970u;
    }

    void aviHeaderFollowsTheKeyFrame()
    {
        QFETCH(int, fps);
        QFETCH(uint, usPerFrame);
        QFETCH(uint, rate);
        const QString path = m_dir.filePath(QStringLiteral("hdr%1.avi").arg(fps));
        QCOMPARE(writeAvi(path, keyFrame(1920, 1080, fps, 100) + otherFrame(51)), 0);
        const QByteArray avi = readAll(path);
        QCOMPARE(avi.mid(0, 4), QByteArray("RIFF"));
        // 192 = 4 for "hdrl", 64 for the main header chunk, 12 for the stream list, 64 for the
        // stream header and 48 for the picture format.
        QCOMPARE(le32(avi, 16), 192u); // no audio
        QCOMPARE(le32(avi, 32), usPerFrame);
        QCOMPARE(le32(avi, 32 + 16), 2u); // total frames
        QCOMPARE(le32(avi, 32 + 24), 1u); // streams
        QCOMPARE(le32(avi, 32 + 32), 1920u);
        QCOMPARE(le32(avi, 32 + 36), 1080u);
        QCOMPARE(avi.mid(108, 8), QByteArray("vidsH264"));
        QCOMPARE(le32(avi, 108 + 20), 1000u); // scale
        QCOMPARE(le32(avi, 108 + 24), rate);
        QCOMPARE(le16(avi, 108 + 52), uint16_t(1920));
        QCOMPARE(le16(avi, 108 + 54), uint16_t(1080));
        // The header list ends at 20 + 192 = 212. The filler takes 8 + 1816 bytes from there,
        // which puts the movi list at 2036 and the first chunk at 2048.
        QCOMPARE(avi.mid(212, 4), QByteArray("JUNK"));
        QCOMPARE(le32(avi, 216), 1816u);
        QCOMPARE(avi.mid(2036, 4), QByteArray("LIST"));
        QCOMPARE(avi.mid(2044, 4), QByteArray("movi"));
        // Key chunk: 00 00 00 FD, the time word, the payload.
        QCOMPARE(avi.mid(2048, 4), QByteArray("00dc"));
        QCOMPARE(le32(avi, 2052), 108u);
        QCOMPARE(avi.mid(2056, 8), QByteArray("\x00\x00\x00\xFD\x11\x22\x33\x44", 8));
        // 2048 + 8 + 108 + 8 + 51 = 2223: odd, so one pad byte 0x30 and the movi list counts it.
        const int end = 2224;
        QCOMPARE(avi.at(end - 1), '\x30');
        QCOMPARE(le32(avi, 2040), uint32_t(end - 2044));
        QCOMPARE(avi.mid(end, 4), QByteArray("idx1"));
        QCOMPARE(le32(avi, end + 4), 32u);
        QCOMPARE(avi.mid(end + 8, 4), QByteArray("00dc"));
        QCOMPARE(le32(avi, end + 12), 0x10u);
        QCOMPARE(le32(avi, end + 16), 4u); // first chunk at 4 from "movi"
        // The second entry starts 24 bytes after the idx1 tag and holds its offset at 8: past
        // "movi" (4), the key chunk's data (108) and its chunk header (8), so 120.
        QCOMPARE(le32(avi, end + 24 + 8), 4u + 108 + 8);
        // Counted from byte 8, this size ends the RIFF form right behind the index, at end + 40.
        // The file has 16 more bytes after it.
        QCOMPARE(le32(avi, 4), uint32_t(end + 32));
        QCOMPARE(avi.size(), end + 8 + 32 + 16);
    }

    void keepsInfoPacketsForTheNextFrame()
    {
        const QByteArray info = PrivateClip::infoPacket(1, QByteArray(20, 'i'));
        const QByteArray big = PrivateClip::infoPacket(2, QByteArray(130, 'b'));
        const QString path = m_dir.filePath("info.avi");
        // The first packet waits (even before the key frame); the big one empties the pending bytes.
        QCOMPARE(writeAvi(path, info + keyFrame(352, 288, 25, 40) + otherFrame(30) + info + big + otherFrame(30)), 0);
        const QByteArray avi = readAll(path);
        // The key chunk is 48 bytes, its 40 plus the 8 in front, so the packet that came before it
        // was not put there but went to the second frame.
        const int second = 2048 + 8 + 48;
        QCOMPARE(le32(avi, second + 4), uint32_t(info.size() + 30));
        QCOMPARE(avi.mid(second + 8, info.size()), info);
        const int third = second + 8 + info.size() + 30;
        QCOMPARE(le32(avi, third + 4), 30u);
    }

    void refusesFramesBeforeTheFirstKeyFrame()
    {
        const QString path = m_dir.filePath("nokey.avi");
        QCOMPARE(writeAvi(path, otherFrame(40) + PrivateClip::audioFrame(QByteArray(160, '\xD5'))), -1);
        // The first 2048 bytes, where a finished file has its headers, stay zero when no key frame
        // gave a size.
        QCOMPARE(readAll(path), QByteArray(2048, '\0'));
        QCOMPARE(CAviFileWriter::finish(nullptr), -1);
        QVERIFY(!CAviFileWriter::open(m_dir.filePath("no/such/folder.avi").toUtf8().constData()));
    }

    void spillsTheIndexToASideFile()
    {
        const QString path = m_dir.filePath("many.avi");
        CAviFileWriter *writer = CAviFileWriter::open(path.toUtf8().constData());
        QVERIFY(writer);
        TrevelHandle parser = Trevel_Create(0, 1024000);
        // Long enough for the writer to have moved index entries to the side file before finish,
        // which has to bring them back in order.
        const int chunks = 30005;
        for (int i = 0; i < chunks; ++i) {
            const QByteArray f = i == 0 ? keyFrame(352, 288, 25, 17) : otherFrame(17);
            Trevel_InputData(parser, reinterpret_cast<const uint8_t *>(f.constData()), uint32_t(f.size()));
            const TrevelFrameInfo *info = Trevel_GetFrame(parser);
            QVERIFY(info && info->usable);
            QCOMPARE(CAviFileWriter::addFrame(writer, info->frame, info->length, info), 0);
        }
        Trevel_Destroy(parser);
        QVERIFY(QFile::exists(path + ".idx"));
        QCOMPARE(CAviFileWriter::finish(writer), 0);
        QVERIFY(!QFile::exists(path + ".idx"));
        const QByteArray avi = readAll(path);
        const int end = int(le32(avi, 2040)) + 2044;
        QCOMPARE(le32(avi, end + 4), uint32_t(16 * chunks));
        // Offsets count from "movi", so the first is 4. The key chunk holds 17 + 8 bytes, which
        // puts the second at 4 + 25 + 8 = 37 and the third at 37 + 17 + 8 = 62. Odd chunks are not
        // padded one by one.
        uint32_t expected = 4;
        for (int i = 0; i < chunks; ++i) {
            const int entry = end + 8 + 16 * i;
            QCOMPARE(le32(avi, entry + 8), expected);
            expected += le32(avi, entry + 12) + 8;
        }
    }

    void ffmpegReadsWhatWeWrite()
    {
        PrivateClip clip;
        QString error;
        QVERIFY2(clip.make(m_dir.path(), 352, 288, 40, 25, false, &error), qPrintable(error));
        QByteArray stream;
        // 320 samples at 8000 Hz last 40 ms, one frame time at 25 fps.
        const QByteArray alaw(320, '\x55');
        for (int i = 0; i < clip.frames.size(); ++i)
            stream += clip.privateFrame(i) + PrivateClip::audioFrame(alaw);
        const QString path = m_dir.filePath("clip.avi");
        QCOMPARE(writeAvi(path, stream), 0);
        // The sound stream adds 100 bytes to the 192: 12 for its list, 64 for its header, 24 for
        // its format.
        QCOMPARE(le32(readAll(path), 16), 292u); // with audio

        QProcess probe;
        probe.start("ffprobe", {"-v", "error", "-count_frames", "-show_entries",
                                "stream=codec_name,width,height,nb_read_frames,sample_rate", "-of", "csv=p=0", path});
        QVERIFY(probe.waitForFinished(60000));
        const QString out = QString::fromUtf8(probe.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("h264,352,288,40")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("pcm_s16le,8000")), qPrintable(out));

        const QStringList ours = frameHashes(path);
        // Compared first because two empty lists, from an ffmpeg that did not run, would be equal.
        QCOMPARE(ours.size(), clip.frames.size());
        QCOMPARE(ours, frameHashes(clip.elementaryPath));
    }
};

QTEST_GUILESS_MAIN(tst_recordfiles)
#include "tst_recordfiles.moc"
