/*
 * Drives the Vispel player through its C-style port functions, with PrivateClip streams as input
 * and ZabrelLatestFrameSink windows as output. A live port is opened, given a window and fed; its
 * decode thread works on its own, so the tests poll the sink, the port's counters or a callback's
 * static with a time limit. Pictures are compared with the clip's reference pictures, swscale or a
 * formula written out here. Sound devices, clock, memory trimming and scaler rows are switched for
 * the whole process, so a test that changes one puts it back. Other tests call the scaler, the
 * late policy and the trimmer directly.
 */
#include <QtTest>

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QScopeGuard>
#include <QSemaphore>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <mutex>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

#include "PrivateClip.h"
#include "Vispel.h"
#include "VispelAudio.h"
#include "VispelClock.h"
#include "VispelG711.h"
#include "VispelLatePolicy.h"
#include "VispelMemoryTrim.h"
#include "VispelRgbScaler.h"
#include "VispelSourceStamp.h"
#include "zabrel_framesink.h"

extern "C" {
#include <libswscale/swscale.h>
}

// The player decodes private-format streams and files into frame sinks, as FFmpeg itself does.
namespace {

// The player makes its own instances through the factory, so the samples are collected in a static
// that the tests can reach. The lock is needed because write runs while a test reads them. Samples
// from all ports add up and nothing here clears them, so a second test that plays sound would have
// to count from what is already there.
struct FakeOutput : VispelAudioOutput
{
    static std::mutex mutex;
    static QVector<int16_t> samples;
    void write(int32_t, const int16_t *s, int32_t count, int32_t) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        samples += QVector<int16_t>(s, s + count);
    }
};
std::mutex FakeOutput::mutex;
QVector<int16_t> FakeOutput::samples;

// Keeps the callback the capture hands over, so a test can push bytes into it as if a device had
// recorded them. After stop it is empty, and calling it would throw.
struct FakeMicrophone : VispelAudioSource
{
    static Sink sink;
    bool start(int32_t, int32_t, Sink s) override
    {
        sink = std::move(s);
        return true;
    }
    void stop() override { sink = nullptr; }
};
VispelAudioSource::Sink FakeMicrophone::sink;

// Packs the rows without gaps. QImage pads each row to a multiple of four bytes: 117 pixels take
// 351 bytes but the next row starts at 352, so copying the buffer in one go would shift the rows.
QByteArray rgbOf(const QImage &image)
{
    QByteArray out;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y)
        out.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), rgb.width() * 3);
    return out;
}

// Converts a reference picture to RGB at its own size, with accurate rounding and chroma
// interpolated for each pixel, so the 35 dB limit measures the player and not this conversion. The
// chroma planes are taken as half as wide and high, so both sizes must be even.
QByteArray rgbOfReference(const ClipPicture &p)
{
    SwsContext *ctx = sws_getContext(p.width, p.height, AV_PIX_FMT_YUV420P, p.width, p.height, AV_PIX_FMT_RGB24,
                                     SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr);
    const uint8_t *src[3] = {reinterpret_cast<const uint8_t *>(p.y.constData()),
                             reinterpret_cast<const uint8_t *>(p.u.constData()),
                             reinterpret_cast<const uint8_t *>(p.v.constData())};
    const int srcStride[3] = {p.width, p.width / 2, p.width / 2};
    QByteArray out(p.width * p.height * 3, '\0');
    uint8_t *dst[1] = {reinterpret_cast<uint8_t *>(out.data())};
    const int dstStride[1] = {p.width * 3};
    sws_scale(ctx, src, srcStride, 0, p.height, dst, dstStride);
    sws_freeContext(ctx);
    return out;
}

// Only ever counts up, so no window takes over the handle of an earlier one and with it pictures
// meant for that one.
uintptr_t g_nextHandle = 0x1000;

// Registers its sink for as long as it lives, so a test that returns early from a failed check
// still unregisters it. The test shares ownership of the sink and can read its counters and frames
// at any moment. A format of 0 by 0 asks for pictures at their own size.
struct Window
{
    uintptr_t handle;
    std::shared_ptr<ZabrelLatestFrameSink> sink;
    explicit Window(ZabrelSinkFormat format = {})
        : handle(++g_nextHandle)
        , sink(std::make_shared<ZabrelLatestFrameSink>(format))
    {
        Vispel_RegisterSink(handle, sink);
    }
    ~Window() { Vispel_UnregisterSink(handle); }
};

// Turns the player's result into a bool, so tests can check a refused input as well as an accepted
// one. The bytes need not start or end at a frame.
bool feed(int port, const QByteArray &bytes)
{
    return Vispel_InputData(port, reinterpret_cast<const uint8_t *>(bytes.constData()), uint32_t(bytes.size())) != 0;
}

// The steps depend on each other, open, mode, play, and && stops at the first that fails. On false
// the port may be left open. The buffer of 2048000 bytes takes the clips used here even when they
// are fed faster than they are decoded.
bool openLive(int port, uintptr_t window)
{
    return Vispel_OpenStream(port, nullptr, 0, 2048000) && Vispel_SetStreamOpenMode(port, 0)
           && Vispel_Play(port, window);
}

} // namespace

class tst_vispel : public QObject
{
    Q_OBJECT
    PrivateClip m_clip;
    // Ten frames are enough to cover the second codec; the longer H.264 clip serves nearly all
    // other tests.
    PrivateClip m_hevc;
    QTemporaryDir m_dir;

private slots:
    // Runs before all tests; if a clip cannot be made here, QtTest runs none of them. The
    // factories are set before any port opens, so sound goes to the fakes and the tests need no
    // sound hardware. The 50 H.264 frames have key frames at 0 and 25, which the tests on late
    // frames count on.
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_clip.make(m_dir.path(), 352, 288, 50, 25, false, &error), qPrintable(error));
        QVERIFY2(m_hevc.make(m_dir.path(), 320, 240, 10, 25, true, &error), qPrintable(error));
        Vispel_SetAudioOutputFactory([] { return std::make_unique<FakeOutput>(); });
        Vispel_SetAudioSourceFactory([] { return std::make_unique<FakeMicrophone>(); });
    }

    void decodesLikeFfmpeg_data()
    {
        QTest::addColumn<bool>("hevc");
        QTest::newRow("H.264") << false;
        QTest::newRow("H.265") << true;
    }

    // Feeds the whole clip and waits until the sink's sequence equals the number of frames, which
    // shows that none was skipped. Then the last picture is compared: it builds on the ones before
    // it, so an error anywhere since the last key frame would show there. Luma and one chroma
    // plane are checked on their own, with the strides the player gave.
    void decodesLikeFfmpeg()
    {
        QFETCH(bool, hevc);
        const PrivateClip &clip = hevc ? m_hevc : m_clip;
        const int port = hevc ? 11 : 10;
        Window window(ZabrelSinkFormat{ZabrelPixelLayout::Yuv420Planes, 0, 0});
        QVERIFY(openLive(port, window.handle));
        // Feed in odd pieces: frames reach the player torn across calls.
        const QByteArray stream = clip.privateStream();
        // mid gives what is left at the end of the stream, so the last piece is shorter. Headers
        // fall across two calls at changing places.
        for (int at = 0; at < stream.size(); at += 1777)
            QVERIFY(feed(port, stream.mid(at, 1777)));
        QTRY_COMPARE_WITH_TIMEOUT(window.sink->latestFrame().sequence, uint64_t(clip.frames.size()), 20000);
        const ZabrelVideoFrame frame = window.sink->latestFrame();
        QCOMPARE(frame.width, clip.width);
        QCOMPARE(frame.height, clip.height);
        const ClipPicture &last = clip.reference.last();
        QVERIFY(PrivateClip::psnr(PrivateClip::packPlane(frame.planes[0], frame.strides[0], frame.width, frame.height),
                                  last.y)
                > 35);
        QVERIFY(PrivateClip::psnr(PrivateClip::packPlane(frame.planes[1], frame.strides[1], frame.width / 2,
                                                         frame.height / 2),
                                  last.u)
                > 35);
        int32_t w = 0, h = 0;
        QVERIFY(Vispel_GetPictureSize(port, &w, &h));
        QCOMPARE(w, clip.width);
        QCOMPARE(h, clip.height);
        QVERIFY(Vispel_Stop(port));
        QVERIFY(Vispel_CloseStream(port));
        // The first close ended the stream, so a second has nothing to close and must say so.
        QVERIFY(!Vispel_CloseStream(port));
    }

    // The sink gets pictures at the size it asked for, but a snapshot is taken from the decoded
    // picture at full size, 352x288, whatever the window shows. Five frames go in, so the snapshot
    // is compared with reference picture 4.
    void scalesToTheSinkAndSnapshotsAsBmp()
    {
        const int port = 12;
        Window window(ZabrelSinkFormat{ZabrelPixelLayout::Rgb32, 176, 144});
        QVERIFY(openLive(port, window.handle));
        for (int i = 0; i < 5; ++i)
            QVERIFY(feed(port, m_clip.privateFrame(i)));
        QTRY_COMPARE_WITH_TIMEOUT(window.sink->latestFrame().sequence, uint64_t(5), 20000);
        const ZabrelVideoFrame frame = window.sink->latestFrame();
        QCOMPARE(frame.image.size(), QSize(176, 144));
        QCOMPARE(frame.sourceWidth, 352);

        const QString path = m_dir.filePath("snap.bmp");
        QVERIFY(Vispel_CatchPic(port, path.toUtf8().constData(), 0));
        QImageReader reader(path, "bmp");
        const QImage snap = reader.read();
        QVERIFY2(!snap.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(snap.size(), QSize(352, 288));
        QVERIFY(PrivateClip::psnr(rgbOf(snap), rgbOfReference(m_clip.reference.at(4))) > 35);
        // Taken again over the first: replaced whole, and nothing else is left in the folder.
        QVERIFY(Vispel_CatchPic(port, path.toUtf8().constData(), 0));
        // The pattern also matches names that go on after ".bmp", so a temporary file left beside
        // the snapshot would make the list longer.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("snap.bmp*")}, QDir::Files), QStringList{"snap.bmp"});
        QCOMPARE(QImageReader(path, "bmp").read().size(), QSize(352, 288));
        QVERIFY(Vispel_CloseStream(port));
        QVERIFY(!Vispel_CatchPic(port, path.toUtf8().constData(), 0)); // no picture once closed
    }

    // Every scaling method gives the picture an accurate scaler gives, channels in order, at
    // sizes even and odd, smaller and larger.
    void scalesEveryWayLikeAnAccurateScaler_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QSize>("size");
        const struct
        {
            const char *name;
            VispelRgbScaler::Method method;
        } methods[] = {
            {"libyuv bilinear", VispelRgbScaler::Method::ScaleThenConvert},
            {"libyuv box", VispelRgbScaler::Method::ScaleBoxThenConvert},
            {"libyuv convert first", VispelRgbScaler::Method::ConvertThenScale},
            {"libyuv halve height first", VispelRgbScaler::Method::HalveThenScale},
            {"own bilinear rows", VispelRgbScaler::Method::Bilinear},
            {"swscale bilinear", VispelRgbScaler::Method::Swscale},
            {"swscale area", VispelRgbScaler::Method::SwscaleArea},
        };
        // Seven methods at four sizes make 28 rows. The sizes are half, an odd one below that, the
        // source's own 352x288, and an odd enlargement; odd sizes catch code that handles pixels
        // or rows in pairs and forgets the last.
        for (const auto &m : methods)
            for (const QSize size : {QSize(176, 144), QSize(117, 61), QSize(352, 288), QSize(501, 403)})
                QTest::addRow("%s %dx%d", m.name, size.width(), size.height()) << int(m.method) << size;
    }
    void scalesEveryWayLikeAnAccurateScaler()
    {
        QFETCH(int, method);
        QFETCH(QSize, size);
        const ClipPicture &p = m_clip.reference.at(4);
        const uint8_t *planes[3] = {reinterpret_cast<const uint8_t *>(p.y.constData()),
                                    reinterpret_cast<const uint8_t *>(p.u.constData()),
                                    reinterpret_cast<const uint8_t *>(p.v.constData())};
        const int strides[3] = {p.width, p.width / 2, p.width / 2};
        QImage image(size, QImage::Format_RGB32);
        // A new QImage has undefined pixels; black makes a place the scaler left out look the same
        // on each run.
        image.fill(Qt::black);
        VispelRgbScaler scaler;
        QVERIFY(scaler.scale(VispelRgbScaler::Method(method), {planes, strides, p.width, p.height, AV_PIX_FMT_YUV420P},
                             image.bits(), int(image.bytesPerLine()), size.width(), size.height()));
        QImage accurate(size, QImage::Format_RGB32);
        // Format_RGB32 keeps a pixel as a 32-bit number with red above green above blue, which on
        // a little-endian machine lies in memory as B, G, R, A, so swscale is asked for BGRA.
        SwsContext *ctx = sws_getContext(p.width, p.height, AV_PIX_FMT_YUV420P, size.width(), size.height(),
                                         AV_PIX_FMT_BGRA, SWS_LANCZOS | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr,
                                         nullptr, nullptr);
        uint8_t *dst[4] = {accurate.bits(), nullptr, nullptr, nullptr};
        const int dstStride[4] = {int(accurate.bytesPerLine()), 0, 0, 0};
        sws_scale(ctx, planes, strides, 0, p.height, dst, dstStride);
        sws_freeContext(ctx);
        // Hard edges of the test picture differ between filters; swapped channels, shifted rows
        // or a wrong colour matrix differ far more.
        const QByteArray got = rgbOf(image), want = rgbOf(accurate);
        const double psnr = PrivateClip::psnr(got, want);
        QVERIFY2(psnr > 18, qPrintable(QString::number(psnr)));
        // Signed differences are averaged over every third byte, one channel at a time. Filters
        // differ in both directions around an edge and cancel out, so a mean of 4 levels or more
        // points to a wrong matrix, range or channel order, which the low PSNR limit alone could
        // let pass.
        for (int c = 0; c < 3; ++c) {
            double mean = 0;
            for (int i = c; i < got.size(); i += 3)
                mean += double(uint8_t(got[i])) - double(uint8_t(want[i]));
            mean /= double(got.size() / 3);
            QVERIFY2(std::abs(mean) < 4,
                     qPrintable(QStringLiteral("channel %1 off by %2 on average").arg(c).arg(mean)));
        }
        QCOMPARE(qAlpha(image.pixel(size.width() - 1, size.height() - 1)), 255); // every row and column written
    }

    // On a smooth picture the scaler's own rows give what a GPU's bilinear sampling of the three
    // planes gives, pixel for pixel: every column group, the row ends and odd widths included,
    // enlarged, shrunk a little, and shrunk to less than half (where halving or averaging rows
    // first moves a smooth picture by a level or two more).
    void samplesLikeAGpuOnASmoothPicture_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("cell");
        const QSize sub(352, 288), main(1920, 1080);
        QTest::addColumn<int>("tolerance"); // levels per channel
        QTest::addColumn<bool>("vector");   // the vector rows where the CPU has them, or the plain ones
        // The same 14 sizes run with both kinds of rows, 28 in all. The tolerance follows the
        // shrink: enlarging or a modest reduction gets 4 levels, while the cells where several
        // rows are averaged get 6.
        for (const bool vector : {true, false}) {
            const char *rows = vector ? "vector" : "plain";
            for (const QSize cell : {QSize(240, 134), QSize(210, 93), QSize(501, 403), QSize(352, 200)})
                QTest::addRow("%s: sub to %dx%d", rows, cell.width(), cell.height()) << sub << cell << 4 << vector;
            QTest::addRow("%s: sub to 117x61", rows) << sub << QSize(117, 61) << 6 << vector;
            for (const QSize cell : {QSize(480, 270), QSize(422, 208), QSize(1688, 832)})
                QTest::addRow("%s: 1080p to %dx%d", rows, cell.width(), cell.height()) << main << cell << 4 << vector;
            // Far smaller: each cell row averages luma rows spread over the rows it covers (two, at
            // 5 to 16 times the cell's height, and eight), and the chroma's two rows (from 2.5
            // times), one or four.
            for (const QSize cell :
                 {QSize(250, 150), QSize(336, 166), QSize(280, 138), QSize(240, 134), QSize(211, 93), QSize(117, 33)})
                QTest::addRow("%s: 1080p to %dx%d", rows, cell.width(), cell.height()) << main << cell << 6 << vector;
        }
    }
    void samplesLikeAGpuOnASmoothPicture()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, cell);
        QFETCH(int, tolerance);
        QFETCH(bool, vector);
        VispelRgbScaler::setVectorRows(vector);
        // The switch holds for the whole process, and a failed check returns from the middle of
        // the test, so it is put back by a guard.
        const auto restore = qScopeGuard([] { VispelRgbScaler::setVectorRows(true); });
        const int sw = source.width(), sh = source.height(), cw = sw / 2, ch = sh / 2;
        QByteArray planes[3] = {QByteArray(sw * sh, 0), QByteArray(cw * ch, 0), QByteArray(cw * ch, 0)};
        for (int p = 0; p < 3; ++p) {
            const int w = p ? cw : sw, h = p ? ch : sh;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Slow waves over the picture: luma stays within 128 ± 90, so 38 to 218, and
                    // chroma within 128 ± 50, so 78 to 178. Both keep clear of the ends of the
                    // video range. The phase depends on p, so U and V differ and swapping them
                    // would be noticed.
                    const double u = double(x) / w, v = double(y) / h;
                    const double value = p == 0 ? 128 + 90 * std::sin(6 * u + 1) * std::cos(5 * v)
                                                : 128 + 50 * std::sin(4 * u + 2 * p) * std::cos(3 * v + p);
                    planes[p][y * w + x] = char(std::lround(value));
                }
        }
        const uint8_t *data[3] = {reinterpret_cast<const uint8_t *>(planes[0].constData()),
                                  reinterpret_cast<const uint8_t *>(planes[1].constData()),
                                  reinterpret_cast<const uint8_t *>(planes[2].constData())};
        const int strides[3] = {sw, cw, cw};
        QImage image(cell, QImage::Format_RGB32);
        image.fill(Qt::black);
        VispelRgbScaler scaler;
        QVERIFY(scaler.scale(VispelRgbScaler::Method::Bilinear, {data, strides, sw, sh, AV_PIX_FMT_YUV420P},
                             image.bits(), int(image.bytesPerLine()), cell.width(), cell.height()));
        // Bilinear sampling with pixel centres at half positions and edges clamped, in doubles.
        // From 352 columns to 176, the first pixel has u = 0.5 / 176, so sx = 0.5: halfway between
        // columns 0 and 1. Without the - 0.5 the picture would move by half a source pixel. At the
        // right and bottom edge x1 and y1 stay on the last sample instead of reading past the
        // plane.
        auto sample = [](const QByteArray &plane, int w, int h, double u, double v) {
            const double sx = std::clamp(u * w - 0.5, 0.0, double(w - 1)),
                         sy = std::clamp(v * h - 0.5, 0.0, double(h - 1));
            const int x0 = int(sx), y0 = int(sy), x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
            const double fx = sx - x0, fy = sy - y0;
            auto at = [&](int x, int y) { return double(uint8_t(plane[y * w + x])); };
            return (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy)
                   + (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
        };
        int worst = 0;
        QPoint where;
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x) {
                const double u = (x + 0.5) / cell.width(), v = (y + 0.5) / cell.height();
                // BT.601 with video range: luma 16 to 235 is stretched by 1.164 and chroma is
                // centred on 128. Both chroma planes are sampled at the same u and v as the luma,
                // in their own smaller size.
                const double Y = 1.164 * (sample(planes[0], sw, sh, u, v) - 16);
                const double Cb = sample(planes[1], cw, ch, u, v) - 128, Cr = sample(planes[2], cw, ch, u, v) - 128;
                const double want[3] = {Y + 1.596 * Cr, Y - 0.391 * Cb - 0.813 * Cr, Y + 2.018 * Cb};
                const QRgb got = image.pixel(x, y);
                const int have[3] = {qRed(got), qGreen(got), qBlue(got)};
                for (int c = 0; c < 3; ++c) {
                    // The expected value is clamped and rounded like a stored byte before the
                    // comparison. The largest difference and its place are kept and judged once
                    // after the loops, so the message names the worst pixel and not the first bad
                    // one.
                    const int off = std::abs(have[c] - int(std::lround(std::clamp(want[c], 0.0, 255.0))));
                    if (off > worst)
                        worst = off, where = QPoint(x, y);
                }
            }
        QVERIFY2(worst <= tolerance,
                 qPrintable(QStringLiteral("off by %1 at %2,%3").arg(worst).arg(where.x()).arg(where.y())));
    }

    // On a picture full of detail the vector rows give the plain rows' picture to the bit, on every
    // way a plane takes to the cell: enlarged, at half size exactly, halved, and with taps averaged
    // or one; odd widths and row ends included.
    void vectorRowsGiveThePlainRowsPicture_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("cell");
        const QSize sub(352, 288), main(1920, 1080);
        // 176x144 is exactly half of 352x288, and 501x403 enlarges. 63x17 covers nearly 17 source
        // rows with one cell row, where taps are averaged.
        for (const QSize cell : {QSize(501, 403), QSize(176, 144), QSize(240, 134), QSize(117, 61), QSize(63, 17)})
            QTest::addRow("sub to %dx%d", cell.width(), cell.height()) << sub << cell;
        for (const QSize cell : {QSize(1688, 832), QSize(480, 270), QSize(422, 208), QSize(250, 150), QSize(280, 138),
                                 QSize(240, 134), QSize(211, 93), QSize(117, 33)})
            QTest::addRow("1080p to %dx%d", cell.width(), cell.height()) << main << cell;
    }
    void vectorRowsGiveThePlainRowsPicture()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, cell);
        // Whatever happens in the loop below, the vector rows are on again when the test ends.
        const auto restore = qScopeGuard([] { VispelRgbScaler::setVectorRows(true); });
        const int sw = source.width(), sh = source.height(), cw = sw / 2, ch = sh / 2;
        QByteArray planes[3] = {QByteArray(sw * sh, 0), QByteArray(cw * ch, 0), QByteArray(cw * ch, 0)};
        // A simple generator with a fixed start; unsigned arithmetic wraps, so the bytes are the
        // same on each run. The top eight bits are used because the low bits of such a generator
        // repeat quickly. Noise has no equal neighbours to hide a wrong weight or a column read
        // one too far.
        uint32_t noise = 12345;
        for (QByteArray &plane : planes)
            for (char &c : plane) {
                noise = noise * 1103515245 + 12345;
                c = char(noise >> 24);
            }
        const uint8_t *data[3] = {reinterpret_cast<const uint8_t *>(planes[0].constData()),
                                  reinterpret_cast<const uint8_t *>(planes[1].constData()),
                                  reinterpret_cast<const uint8_t *>(planes[2].constData())};
        const int strides[3] = {sw, cw, cw};
        QImage pictures[2];
        // Picture 0 comes from the plain rows, picture 1 from the vector rows. On a CPU without
        // them both come from the plain rows and are equal anyway.
        for (int vector = 0; vector < 2; ++vector) {
            VispelRgbScaler::setVectorRows(vector == 1);
            pictures[vector] = QImage(cell, QImage::Format_RGB32);
            pictures[vector].fill(Qt::black);
            VispelRgbScaler scaler;
            QVERIFY(scaler.scale(VispelRgbScaler::Method::Bilinear, {data, strides, sw, sh, AV_PIX_FMT_YUV420P},
                                 pictures[vector].bits(), int(pictures[vector].bytesPerLine()), cell.width(),
                                 cell.height()));
        }
        // No tolerance here: the plain rows are the reference the vector code must match in
        // rounding too, so that the picture does not depend on the CPU.
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x)
                QVERIFY2(pictures[0].pixel(x, y) == pictures[1].pixel(x, y),
                         qPrintable(QStringLiteral("%1,%2: plain %3, vector %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(pictures[0].pixel(x, y), 8, 16)
                                        .arg(pictures[1].pixel(x, y), 8, 16)));
    }

    // Where the scaler's rows sample the luma (less than twice the cell's height), a flat colour
    // comes out within half a level of the exact BT.601 matrix in every channel: greys, the
    // primaries and their complements at full saturation, and the corners of the range.
    void convertsFlatColoursWithTheExactMatrix_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("cell");
        QTest::addColumn<bool>("vector");
        for (const bool vector : {true, false}) {
            const char *rows = vector ? "vector" : "plain";
            // The sources are 0.7, 1.7 and 1.3 times as high as the cells, all under the factor of
            // two that the half-level promise is limited to.
            QTest::addRow("%s: sub enlarged", rows) << QSize(352, 288) << QSize(501, 403) << vector;
            QTest::addRow("%s: sub shrunk a little", rows) << QSize(352, 288) << QSize(335, 166) << vector;
            QTest::addRow("%s: 1080p to one cell", rows) << QSize(1920, 1080) << QSize(1688, 832) << vector;
        }
    }
    void convertsFlatColoursWithTheExactMatrix()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, cell);
        QFETCH(bool, vector);
        VispelRgbScaler::setVectorRows(vector);
        const auto restore = qScopeGuard([] { VispelRgbScaler::setVectorRows(true); });
        const struct
        {
            int y, u, v;
        } colours[] = {{16, 128, 128},  {128, 128, 128}, {235, 128, 128}, {41, 240, 110},  {81, 90, 240},
                       {145, 54, 34},   {210, 16, 146},  {170, 166, 16},  {106, 202, 222}, {16, 16, 16},
                       {235, 240, 240}, {16, 240, 240},  {235, 16, 16},   {100, 17, 239}};
        const int sw = source.width(), sh = source.height(), cw = sw / 2, ch = sh / 2;
        for (const auto &c : colours) {
            // With flat planes each interpolation has to return the value it was given, so what is
            // measured is the conversion to RGB and its rounding alone.
            const QByteArray planes[3] = {QByteArray(sw * sh, char(c.y)), QByteArray(cw * ch, char(c.u)),
                                          QByteArray(cw * ch, char(c.v))};
            const uint8_t *data[3] = {reinterpret_cast<const uint8_t *>(planes[0].constData()),
                                      reinterpret_cast<const uint8_t *>(planes[1].constData()),
                                      reinterpret_cast<const uint8_t *>(planes[2].constData())};
            const int strides[3] = {sw, cw, cw};
            QImage image(cell, QImage::Format_RGB32);
            image.fill(Qt::black);
            VispelRgbScaler scaler;
            QVERIFY(scaler.scale(VispelRgbScaler::Method::Bilinear, {data, strides, sw, sh, AV_PIX_FMT_YUV420P},
                                 image.bits(), int(image.bytesPerLine()), cell.width(), cell.height()));
            // The factors stretch luma's 219 steps and chroma's 224 to 255. For YUV 81, 90, 240
            // the luma gives 75.68 and cr 127.5, so red is 75.68 + 1.402 * 127.5 = 254.44, while
            // green and blue come out a little below 0 and are clamped.
            const double l = (c.y - 16) * 255.0 / 219.0, cb = (c.u - 128) * 255.0 / 224.0,
                         cr = (c.v - 128) * 255.0 / 224.0;
            const double want[3] = {l + 1.402 * cr, l - 0.344136 * cb - 0.714136 * cr, l + 1.772 * cb};
            double worst = 0;
            int worstAt[4] = {0, 0, 0, 0}; // x, y, channel, level
            for (int y = 0; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x) {
                    const QRgb got = image.pixel(x, y);
                    const int have[3] = {qRed(got), qGreen(got), qBlue(got)};
                    for (int k = 0; k < 3; ++k) {
                        // The wanted value is clamped but not rounded, so a correctly rounded
                        // result is off by 0.5 at most and 0.51 leaves room for the arithmetic.
                        // For a red of 254.44, 254 is off by 0.44 and passes; 255 is off by 0.56
                        // and fails.
                        const double off = std::abs(have[k] - std::clamp(want[k], 0.0, 255.0));
                        if (off > worst) {
                            worst = off;
                            worstAt[0] = x, worstAt[1] = y, worstAt[2] = k, worstAt[3] = have[k];
                        }
                    }
                }
            QVERIFY2(worst <= 0.51, qPrintable(QStringLiteral("YUV %1 %2 %3 at %4,%5: channel %6 is %7, the matrix "
                                                              "gives %8")
                                                   .arg(c.y)
                                                   .arg(c.u)
                                                   .arg(c.v)
                                                   .arg(worstAt[0])
                                                   .arg(worstAt[1])
                                                   .arg(worstAt[2])
                                                   .arg(worstAt[3])
                                                   .arg(want[worstAt[2]], 0, 'f', 2)));
        }
    }

    // A sharp colour edge keeps its slope at the sizes the grid shows a picture at: the chroma is
    // interpolated for every pixel, as a GPU samples it, never repeated over 2x2 pixels.
    void showsColourEdgesWithoutTwoByTwoBlocks_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("cell");
        const QSize sub(352, 288), main(1920, 1080);
        for (const QSize cell : {sub, QSize(240, 134), QSize(210, 93), QSize(176, 144)})
            QTest::addRow("sub to %dx%d", cell.width(), cell.height()) << sub << cell;
        for (const QSize cell : {QSize(422, 208), QSize(280, 138), QSize(240, 134), QSize(210, 93)})
            QTest::addRow("1080p to %dx%d", cell.width(), cell.height()) << main << cell;
    }
    void showsColourEdgesWithoutTwoByTwoBlocks()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, cell);
        // Grey luma; the chroma turns from reddish to bluish across a diagonal.
        const int cw = source.width() / 2, ch = source.height() / 2;
        QByteArray y(source.width() * source.height(), char(128)), u(cw * ch, 0), v(cw * ch, 0);
        for (int j = 0; j < ch; ++j)
            for (int i = 0; i < cw; ++i) {
                // True where i / cw + j / ch is below 1, multiplied out to stay in integers. That
                // is the half above the diagonal from the lower left to the upper right corner, so
                // the edge crosses both rows and columns.
                const bool red = i * ch + j * cw < cw * ch;
                u[j * cw + i] = char(red ? 80 : 200);
                v[j * cw + i] = char(red ? 200 : 80);
            }
        const uint8_t *planes[3] = {reinterpret_cast<const uint8_t *>(y.constData()),
                                    reinterpret_cast<const uint8_t *>(u.constData()),
                                    reinterpret_cast<const uint8_t *>(v.constData())};
        const int strides[3] = {source.width(), cw, cw};
        QImage image(cell, QImage::Format_RGB32);
        VispelRgbScaler scaler;
        // Called without a method, so this checks what the scaler picks by itself for the given
        // sizes, as opposed to one fixed way.
        QVERIFY(scaler.scale({planes, strides, source.width(), source.height(), AV_PIX_FMT_YUV420P}, image.bits(),
                             int(image.bytesPerLine()), cell.width(), cell.height()));
        // Along rows and along columns, how much the red changes inside aligned pairs of pixels
        // and between them: repeated chroma changes between pairs only.
        int inside = 0, between = 0;
        // Reds of 10 10 20 20 30 change by 0 inside the pairs and by 20 between them;
        // interpolated, 10 15 20 25 30 change by 10 both ways. The condition at + 2 < length keeps
        // the last read inside the line.
        for (int vertical = 0; vertical < 2; ++vertical) {
            const int length = vertical ? cell.height() : cell.width(), lines = vertical ? cell.width() : cell.height();
            for (int line = 0; line < lines; ++line) {
                auto red = [&](int i) { return qRed(vertical ? image.pixel(line, i) : image.pixel(i, line)); };
                for (int at = 0; at + 2 < length; at += 2) {
                    inside += std::abs(red(at + 1) - red(at));
                    between += std::abs(red(at + 2) - red(at + 1));
                }
            }
        }
        // In a picture of one colour both sums would be 0 and the check below would pass without
        // having tested anything.
        QVERIFY2(between > 0, "no colour edge in the picture");
        // An even slope makes the two sums about equal; a quarter leaves room for rounding and for
        // lines where the edge falls unevenly.
        QVERIFY2(inside * 4 >= between,
                 qPrintable(QStringLiteral("the red changes by %1 inside aligned pairs, by %2 between them")
                                .arg(inside)
                                .arg(between)));
    }

    // A sink that asks for smaller YUV planes gets them scaled, and a frame it holds stays as it
    // was while later pictures come (their planes come from a pool).
    void handsOutScaledYuvPlanesThatLaterPicturesLeaveAlone()
    {
        const int port = 49;
        // Closes the port even when a failed check leaves the test early. It is declared before
        // the window and so destroyed after it: the sink is unregistered first. The number has to
        // match port above.
        struct Close
        {
            ~Close() { Vispel_CloseStream(49); }
        } close;
        Window window(ZabrelSinkFormat{ZabrelPixelLayout::Yuv420Planes, 176, 144});
        QVERIFY(openLive(port, window.handle));
        QVERIFY(feed(port, m_clip.privateFrame(0)));
        ZabrelVideoFrame held;
        QTRY_COMPARE_WITH_TIMEOUT(window.sink->delivered(), uint64_t(1), 20000);
        // Taking the frame leaves held referring to the planes themselves, and that is the point:
        // the bytes in first are a copy, and the later comparison reads the planes again.
        QVERIFY(window.sink->takeFrame(&held));
        QCOMPARE(held.width, 176);
        const QByteArray first = PrivateClip::packPlane(held.planes[0], held.strides[0], 176, 144);
        // Five more pictures would give a pool that reuses planes too early enough chances to
        // write over the held ones.
        for (int i = 1; i < 6; ++i)
            QVERIFY(feed(port, m_clip.privateFrame(i)));
        QTRY_COMPARE_WITH_TIMEOUT(window.sink->latestFrame().sequence, uint64_t(6), 20000);
        QCOMPARE(PrivateClip::packPlane(held.planes[0], held.strides[0], 176, 144), first);
        const ZabrelVideoFrame last = window.sink->latestFrame();
        // Were the new picture equal to the first, an overwritten plane would go unnoticed.
        QVERIFY(PrivateClip::packPlane(last.planes[0], last.strides[0], 176, 144) != first); // the clip moves
        // Against the reference picture halved by averaging.
        const ClipPicture &p = m_clip.reference.at(0);
        QByteArray halved(176 * 144, '\0');
        for (int y = 0; y < 144; ++y)
            for (int x = 0; x < 176; ++x) {
                // Averages four luma samples, with 2 added to round: 10, 11, 11 and 12 give 46 / 4
                // = 11. The scaler may use another filter, so the limit is 30 dB and not equality.
                const int sum = uint8_t(p.y[(2 * y) * p.width + 2 * x]) + uint8_t(p.y[(2 * y) * p.width + 2 * x + 1])
                                + uint8_t(p.y[(2 * y + 1) * p.width + 2 * x])
                                + uint8_t(p.y[(2 * y + 1) * p.width + 2 * x + 1]);
                halved[y * 176 + x] = char((sum + 2) / 4);
            }
        QVERIFY(PrivateClip::psnr(first, halved) > 30);
    }

    // A sender's stamp inside the access unit reaches the sink with its picture; others carry 0.
    void carriesTheSendersStamp()
    {
        const int port = 13;
        Window window(ZabrelSinkFormat{ZabrelPixelLayout::Rgb32, 176, 144});
        QVERIFY(openLive(port, window.handle));
        // This first frame has no stamp, which shows that the time is 0 without one.
        QVERIFY(feed(port, m_clip.privateFrame(0)));
        QTRY_COMPARE_WITH_TIMEOUT(window.sink->latestFrame().sequence, uint64_t(1), 20000);
        QCOMPARE(window.sink->latestFrame().sourceTimeUs, int64_t(0));
        // The frames go in one at a time with a wait after each, because the sink keeps just the
        // newest picture and the time of each has to be read. The values need more than 32 bits
        // and differ by 1, so a shortened number or one from the neighbouring picture would fail.
        for (int i = 1; i < 4; ++i) {
            // Works on a copy of the clip, so the stamp does not stay in the frames that later
            // tests feed. privateFrame then puts the longer payload into a frame of its own.
            PrivateClip stamped = m_clip;
            const QByteArray unit = m_clip.frames.at(i).payload;
            const std::vector<uint8_t> with = VispelSourceStamp::stamped(std::vector<uint8_t>(unit.begin(), unit.end()),
                                                                         int64_t(0x123456789ab) + i);
            stamped.frames[i].payload = QByteArray(reinterpret_cast<const char *>(with.data()), int(with.size()));
            QVERIFY(feed(port, stamped.privateFrame(i)));
            QTRY_COMPARE_WITH_TIMEOUT(window.sink->latestFrame().sequence, uint64_t(i + 1), 20000);
            QCOMPARE(window.sink->latestFrame().sourceTimeUs, int64_t(0x123456789ab) + i);
        }
        QVERIFY(Vispel_CloseStream(port));
    }

    void appliesColourRegionAndDrawing()
    {
        const int port = 13;
        Window window(ZabrelSinkFormat{ZabrelPixelLayout::Rgb32, 0, 0});
        // A function without captures can reach only statics, and it runs while this thread goes
        // on, so the counter is atomic.
        static std::atomic<int> draws{0};
        QVERIFY(Vispel_SetDrawCallBack(
            port,
            [](int32_t, void *dc, void *) {
                auto *painter = static_cast<QPainter *>(dc);
                painter->fillRect(0, 0, 4, 4, Qt::red);
                ++draws;
            },
            nullptr));
        QVERIFY(openLive(port, window.handle));
        QVERIFY(feed(port, m_clip.privateFrame(0)));
        QTRY_COMPARE_WITH_TIMEOUT(window.sink->latestFrame().sequence, uint64_t(1), 20000);
        const QImage plain = window.sink->latestFrame().image;
        // The square is part of the image the sink got, so drawing takes place on the picture
        // before it is delivered.
        QCOMPARE(plain.pixelColor(1, 1), QColor(Qt::red));
        QVERIFY(draws > 0);

        int32_t b = 0, c = 0, s = 0, hue = 0;
        QVERIFY(Vispel_GetColor(port, 0, &b, &c, &s, &hue));
        QCOMPARE(QVector<int32_t>({b, c, s, hue}), QVector<int32_t>({64, 64, 64, 64}));
        // 64 is the neutral middle and 128 the highest value taken. 129 is refused, and the call
        // after it still works.
        QVERIFY(!Vispel_SetColor(port, 0, 129, 64, 64, 64));
        QVERIFY(Vispel_SetColor(port, 0, 128, 64, 64, 64));
        // The upper left quarter of the 352x288 picture. Since the sink asked for no size, the
        // result has the region's own size and is not stretched back to the full picture.
        const VispelRect region{0, 0, 176, 144};
        QVERIFY(Vispel_SetDisplayRegion(port, 0, &region, 0, 1));
        QVERIFY(feed(port, m_clip.privateFrame(1)));
        QTRY_COMPARE_WITH_TIMEOUT(window.sink->latestFrame().sequence, uint64_t(2), 20000);
        const QImage brighter = window.sink->latestFrame().image;
        QCOMPARE(brighter.size(), QSize(176, 144)); // the region at its own size
        // bottom and right are the last row and column inside a QRect, hence the <=. The rectangle
        // used starts at 8, 8 and so leaves out the red square. With the region starting at 0, 0,
        // it covers the same part of the scene in both images.
        auto meanGrey = [](const QImage &image, const QRect &r) {
            qint64 sum = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    sum += qGray(image.pixel(x, y));
            return double(sum) / (r.width() * r.height());
        };
        QVERIFY(meanGrey(brighter, QRect(8, 8, 160, 128)) > meanGrey(plain, QRect(8, 8, 160, 128)) + 40);
        // Turning the region off needs no rectangle; turning it on without one is refused.
        QVERIFY(Vispel_SetDisplayRegion(port, 0, nullptr, 0, 0));
        QVERIFY(!Vispel_SetDisplayRegion(port, 0, nullptr, 0, 1));
        Vispel_SetDrawCallBack(port, nullptr, nullptr);
        QVERIFY(Vispel_CloseStream(port));
    }

    void keepsOneFrameAndStopsRendering()
    {
        const int port = 14;
        Window window(ZabrelSinkFormat{ZabrelPixelLayout::Rgb32, 64, 48});
        QVERIFY(openLive(port, window.handle));
        // The stream's first bytes up to the size of frame 0, so in total ten frames, 0 to 9, are
        // fed.
        QVERIFY(feed(port, m_clip.privateStream().left(m_clip.privateFrame(0).size() * 1)));
        for (int i = 1; i < 10; ++i)
            QVERIFY(feed(port, m_clip.privateFrame(i)));
        QTRY_COMPARE_WITH_TIMEOUT(window.sink->delivered(), uint64_t(10), 20000);
        // Nobody took a frame: every frame but the newest was dropped, none queued.
        QCOMPARE(window.sink->dropped(), uint64_t(9));
        ZabrelVideoFrame taken;
        // Taking empties the sink's single place, so a second take before a new picture finds
        // nothing.
        QVERIFY(window.sink->takeFrame(&taken));
        QVERIFY(!window.sink->takeFrame(&taken));

        // Option 1 with the value 0 turns delivery to the window off while decoding goes on: the
        // callback still counts frame 10, but the sink stays at ten. The width of 352 shows that
        // the callback gets the decoded picture and not the 64x48 one.
        const int32_t off = 0;
        QVERIFY(Vispel_SetRenderOption(port, 1, &off));
        static std::atomic<int> decoded{0};
        Vispel_SetDecodeCallBack(
            port,
            [](int32_t, const uint8_t *const *, const int32_t *, int32_t w, int32_t, int64_t, int32_t type, void *) {
                if (w == 352 && type == 3)
                    ++decoded;
            },
            nullptr);
        QVERIFY(feed(port, m_clip.privateFrame(10)));
        QTRY_COMPARE_WITH_TIMEOUT(decoded.load(), 1, 20000);
        QCOMPARE(window.sink->delivered(), uint64_t(10));
        Vispel_SetDecodeCallBack(port, nullptr, nullptr);
        QVERIFY(Vispel_CloseStream(port));
    }

    // Decoding keeps its share of the cores beside other programs: the decode thread of a port
    // runs at the scheduling priority of the thread that opened the port, never nicer.
    void decodesAtTheOpeningThreadsPriority()
    {
        const int port = 15;
        Window window(ZabrelSinkFormat{ZabrelPixelLayout::Rgb32, 64, 48});
        // -100 lies outside the range of nice values, -20 to 19, so it can mean "not measured
        // yet".
        static std::atomic<int> decoderNice{-100};
        Vispel_SetDecodeCallBack(
            port,
            [](int32_t, const uint8_t *const *, const int32_t *, int32_t, int32_t, int64_t, int32_t, void *) {
                // getpriority may return -1 as a real priority, so errno is the one sign of
                // failure and must be cleared before the call. On Linux a nice value belongs to a
                // thread, which is why the thread's own id is asked for.
                errno = 0;
                const int nice = getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)));
                if (errno == 0)
                    decoderNice = nice;
            },
            nullptr);
        QVERIFY(openLive(port, window.handle));
        // One key frame is enough: the callback runs on the decode thread as soon as that picture
        // is there.
        QVERIFY(feed(port, m_clip.privateStream().left(m_clip.privateFrame(0).size())));
        QTRY_VERIFY_WITH_TIMEOUT(decoderNice.load() != -100, 20000);
        errno = 0;
        const int mine = getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)));
        QCOMPARE(errno, 0);
        QCOMPARE(decoderNice.load(), mine);
        Vispel_SetDecodeCallBack(port, nullptr, nullptr);
        QVERIFY(Vispel_CloseStream(port));
    }

    // A port that fell behind skips work before decoding, never after: a late reference frame
    // within the catch-up bound (twice the fluency bound, at least a second) is still decoded and
    // shown unless a newer key frame waits, one later than that makes the port skip up to the
    // next key frame, which is always shown. `frames` frames (key frames 0 and 25) wait behind
    // the first picture, spacingMs apart.
    void fluencyBoundsHowLateAPictureMayBe_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("spacingMs");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("shown");
        // 24 frames 30 ms apart end at 23 * 30 = 690 ms and stop before key frame 25, so there is
        // no place to skip to.
        QTest::newRow("most real time, 690 ms behind, no key frame waits: within the second") << 7 << 30 << 24 << 24;
        // The clock stops at 29 * 30 = 870 ms, when frame 1 has waited 840 ms. Key frame 25 is in
        // the queue by then, so 1 to 24 are dropped, and frame 0 with 25 to 29 makes 6 shown.
        QTest::newRow("most real time, 870 ms behind, a key frame waits: from it on") << 7 << 30 << 30 << 6;
        QTest::newRow("most real time, 1.7 s behind: from the next key frame on") << 7 << 60 << 30 << 6;
        QTest::newRow("middle, 1.7 s behind: from the next key frame on") << 4 << 60 << 30 << 6;
        QTest::newRow("most fluent, 870 ms behind: within its bound") << 1 << 30 << 30 << 30;
        QTest::newRow("most fluent, 1.4 s behind, no key frame waits: within twice its bound") << 1 << 60 << 24 << 24;
        QTest::newRow("most fluent, 1.7 s behind, a key frame waits: from it on") << 1 << 60 << 30 << 6;
    }
    void fluencyBoundsHowLateAPictureMayBe()
    {
        QFETCH(int, level);
        QFETCH(int, spacingMs);
        QFETCH(int, frames);
        QFETCH(int, shown);
        static std::atomic<int64_t> now{0};
        VispelClock::setSource([] { return now.load(); });
        static QSemaphore held, release;
        static std::atomic<bool> first{true};
        // A static is set up once for all rows, so it has to be armed again for each; otherwise
        // the later rows would not hold the decode thread.
        first = true;
        const int port = 47;
        Window window;
        // Runs on any way out of the test. The port is closed before the clock goes back to its
        // own source, so the port's last work still sees the injected time and later tests get
        // real time.
        struct Restore
        {
            ~Restore()
            {
                Vispel_SetDrawCallBack(47, nullptr, nullptr);
                Vispel_CloseStream(47);
                VispelClock::setSource(nullptr);
            }
        } restore;
        // Levels run from 1 to 7, and both neighbours are refused. The level is set before the
        // port is opened and must still hold in the statistics at the end.
        QVERIFY(!Vispel_SetFluency(port, 0) && !Vispel_SetFluency(port, 8));
        QVERIFY(Vispel_SetFluency(port, level));
        QVERIFY(openLive(port, window.handle));
        // The first picture holds the decode thread while the others queue up.
        Vispel_SetDrawCallBack(
            port,
            [](int32_t, void *, void *) {
                // exchange gives true to the first call alone. That call reports that the decode
                // thread is inside the callback and then blocks it, with a limit so a failed test
                // cannot hang for good.
                if (first.exchange(false)) {
                    held.release();
                    release.tryAcquire(1, 20000);
                }
            },
            nullptr);
        // The first picture comes in at time 0. Only when the decode thread is known to be held
        // may the clock move; otherwise how many frames wait behind it would depend on thread
        // timing.
        now = 0;
        QVERIFY(feed(port, m_clip.privateFrame(0)));
        QVERIFY(held.tryAcquire(1, 20000));
        for (int i = 1; i < frames; ++i) {
            // The clock is set before the feed, so frame i gets i * spacingMs as its arrival time.
            // After the loop it stands still, and so the lag of each waiting frame is exact
            // whatever the speed of the machine.
            now = i * spacingMs * 1000;
            QVERIFY(feed(port, m_clip.privateFrame(i)));
        }
        release.release();
        VispelPortStats stats;
        // Once shown and dropped frames add up to those fed, the port has decided on all of them
        // and the counters below no longer move.
        QTRY_VERIFY_WITH_TIMEOUT(Vispel_GetPortStats(port, &stats)
                                     && int(stats.presented + stats.droppedLate) == frames,
                                 20000);
        QCOMPARE(int(stats.presented), shown);
        QCOMPARE(int(stats.droppedLate), frames - shown);
        QCOMPARE(stats.decoded, stats.presented); // nothing decoded only to be dropped
        QCOMPARE(stats.fluency, level);
    }

    // Decoding slower than the stream (every decoded picture costs 70 ms of the injected clock,
    // frames come every 40 ms): the port still shows pictures all through the stream, those of
    // every key-frame interval, at least a share in proportion to the time it has, and decodes
    // nothing it does not show.
    void keepsShowingPicturesWhenDecodingFallsBehind_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("atLeastShown"); // of 200 frames in eight key-frame intervals
        // One picture costs 70 ms and there are 40 ms for each, so at most about 200 * 40 / 70 =
        // 114 of the 200 can be decoded. The limits ask for less: 32, 16 and 80 are 4, 2 and 10
        // per key-frame interval.
        QTest::newRow("middle, 100 ms") << 4 << 32;
        QTest::newRow("most real time") << 7 << 16;
        QTest::newRow("most fluent, 1 s") << 1 << 80;
    }
    void keepsShowingPicturesWhenDecodingFallsBehind()
    {
        QFETCH(int, level);
        QFETCH(int, atLeastShown);
        static std::atomic<int64_t> now{0};
        now = 0;
        VispelClock::setSource([] { return now.load(); });
        const int port = 48;
        Window window;
        static std::mutex mutex;
        static std::vector<int64_t> shownInputs;
        shownInputs.clear();
        // Takes each picture as it is announced, so its input time is recorded before a newer one
        // can replace it. The handler holds a plain pointer: a shared one stored inside the sink
        // would make the sink own itself and never be freed.
        window.sink->setFrameReadyHandler([sink = window.sink.get()] {
            ZabrelVideoFrame frame;
            if (sink->takeFrame(&frame)) {
                std::lock_guard<std::mutex> lock(mutex);
                shownInputs.push_back(frame.inputTimeUs);
            }
        });
        struct Restore
        {
            ~Restore()
            {
                Vispel_SetDecodeCallBack(48, nullptr, nullptr);
                Vispel_CloseStream(48);
                VispelClock::setSource(nullptr);
            }
        } restore;
        QVERIFY(Vispel_SetFluency(port, level));
        QVERIFY(openLive(port, window.handle));
        Vispel_SetDecodeCallBack(
            port,
            [](int32_t, const uint8_t *const *, const int32_t *, int32_t, int32_t, int64_t, int32_t, void *) {
                // Stands in for the cost of decoding: the shared clock jumps by 70 ms per decoded
                // picture, without real waiting.
                now += 70000;
            },
            nullptr);
        // Frame i arrives at 40 ms * i, or as soon as the port has handled all before it when
        // the clock has not got there yet (an idle port waits for its input).
        constexpr int kFrames = 200;
        // The clock before and after each frame was fed: its input time lies between.
        std::vector<int64_t> fedFrom(kFrames), fedTo(kFrames);
        for (int i = 0; i < kFrames; ++i) {
            const int64_t due = int64_t(i) * 40000;
            QElapsedTimer waited;
            waited.start();
            VispelPortStats stats;
            // While the clock is behind the frame's time and earlier frames are unhandled,
            // decoding may still move the clock, so the loop waits. Once framesIn reaches i the
            // port is idle and the clock can be moved for it. The time limit ends the wait if the
            // port gets stuck.
            while (now.load() < due && Vispel_GetPortStats(port, &stats) && stats.framesIn < uint64_t(i)) {
                QVERIFY2(waited.elapsed() < 20000, "the port stopped handling its input");
                QThread::usleep(200);
            }
            int64_t expected = now.load();
            // Moves the clock up to due, but never back: a decoded picture may add its 70 ms at
            // the same moment, and a plain store would erase that. A failed exchange loads the
            // current value into expected, and the loop ends when that has reached due.
            while (expected < due && !now.compare_exchange_weak(expected, due)) {
            }
            fedFrom[size_t(i)] = now.load();
            // The clip has 50 frames, so it is played four times. Frame 50 is fed as frame 0, a
            // key frame, which keeps the key frames 25 apart.
            QVERIFY(feed(port, m_clip.privateFrame(i % m_clip.frames.size())));
            fedTo[size_t(i)] = now.load();
        }
        VispelPortStats stats;
        QTRY_VERIFY_WITH_TIMEOUT(Vispel_GetPortStats(port, &stats) && stats.presented + stats.droppedLate == kFrames,
                                 20000);
        // The two counts are equal only if the port dropped late frames before decoding them.
        QCOMPARE(stats.decoded, stats.presented);
        QVERIFY2(stats.droppedLate > 0, "decoding fell behind, so some work had to be skipped");
        QVERIFY2(int(stats.presented) >= atLeastShown, qPrintable(QString::number(stats.presented)));
        std::lock_guard<std::mutex> lock(mutex);
        QCOMPARE(shownInputs.size(), size_t(stats.presented));
        // Never a key-frame interval (25 frames) without a picture, up to the end of the stream.
        for (int first = 0; first < kFrames; first += 25) {
            // An input time is not known exactly, since the clock can move during the feed, so the
            // check takes the span from before the interval's first frame to after its last. With
            // 25 frames per interval, first + 24 is the last one.
            const int64_t from = fedFrom[size_t(first)], to = fedTo[size_t(first + 24)];
            QVERIFY2(std::any_of(shownInputs.begin(), shownInputs.end(),
                                 [&](int64_t t) { return t >= from && t <= to; }),
                     qPrintable(QStringLiteral("nothing shown of frames %1 to %2").arg(first).arg(first + 24)));
        }
    }

    // The policy alone: what a late frame costs depends on what refers to it.
    void skipsLateWorkBeforeDecoding_data()
    {
        QTest::addColumn<bool>("key");
        QTest::addColumn<bool>("reference");
        QTest::addColumn<bool>("newerWaiting");
        QTest::addColumn<int>("lagMs");
        QTest::addColumn<bool>("keyWaiting");
        QTest::addColumn<bool>("decoded");
        QTest::addColumn<bool>("thenSkipsToKey");
        // Bound 100 ms, 40 ms frames: the catch-up bound is a second (skipping to the key frame
        // throws away up to that much).
        QTest::newRow("in time") << false << true << true << 100 << false << true << false;
        QTest::newRow("in time, a key frame waits") << false << true << true << 100 << true << true << false;
        // With nothing newer to show, dropping this frame would save nothing and leave the window
        // with an older picture.
        QTest::newRow("late but nothing newer waits") << false << true << false << 1900 << false << true << false;
        // No other picture refers to this one, so it can be left out alone, without skipping on to
        // a key frame.
        QTest::newRow("late non-reference frame") << false << false << true << 150 << false << false << false;
        QTest::newRow("late reference frame within catch-up")
            << false << true << true << 1000 << false << true << false;
        // Taking the stream up at a key frame that is here costs only frames already late.
        QTest::newRow("late reference frame, a key frame waits")
            << false << true << true << 101 << true << false << true;
        QTest::newRow("reference frame past catch-up") << false << true << true << 1001 << false << false << true;
        QTest::newRow("key frame however late") << true << true << true << 5000 << true << true << false;
    }
    void skipsLateWorkBeforeDecoding()
    {
        QFETCH(bool, key);
        QFETCH(bool, reference);
        QFETCH(bool, newerWaiting);
        QFETCH(int, lagMs);
        QFETCH(bool, keyWaiting);
        QFETCH(bool, decoded);
        QFETCH(bool, thenSkipsToKey);
        VispelLatePolicy policy;
        // Both values are in microseconds: the 100 ms bound and the 40 ms frame time.
        policy.setBounds(100000, 40000);
        QCOMPARE(policy.decode({key, reference, newerWaiting, int64_t(lagMs) * 1000, keyWaiting}), decoded);
        QCOMPARE(policy.skippingToKey(), thenSkipsToKey);
        // Once skipping, even a frame in time waits for the key frame; the key frame ends it.
        QCOMPARE(policy.decode({false, true, false, 0}), !thenSkipsToKey);
        // A key frame needs no earlier picture, so it is decoded even 5 s late, and decoding goes
        // on from it.
        QVERIFY(policy.decode({true, true, true, 5000000}));
        QVERIFY(!policy.skippingToKey());
    }

    void tellsReferencePicturesFromOthers_data()
    {
        QTest::addColumn<bool>("hevc");
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<bool>("reference");
        const QByteArray sps = QByteArray::fromHex("0000000167640028"), aud = QByteArray::fromHex("0000000109f0");
        QTest::newRow("H.264 IDR slice") << false << (aud + sps + QByteArray::fromHex("0000000165888400")) << true;
        // In H.264 the two bits under the top bit of the NAL header are nal_ref_idc: 0x41 gives 2,
        // 0x01 gives 0. The access unit delimiter in front is not a slice and must not decide the
        // answer.
        QTest::newRow("H.264 P slice, nal_ref_idc 2") << false << (aud + QByteArray::fromHex("0000000141e2")) << true;
        QTest::newRow("H.264 disposable slice, nal_ref_idc 0")
            << false << (aud + QByteArray::fromHex("0000000101e2")) << false;
        // The first slice has nal_ref_idc 0 and the second, 0x21, has 1. One referenced slice
        // makes the whole picture a reference. The second start code is the short form of three
        // bytes.
        QTest::newRow("H.264 two slices, one referenced")
            << false << QByteArray::fromHex("000000010188000001219a") << true;
        // With no slice to judge by, the answer is the cautious one: a frame wrongly called a
        // reference costs time, one wrongly called disposable spoils the pictures after it.
        QTest::newRow("H.264 no slice at all") << false << (aud + sps) << true;
        QTest::newRow("H.265 sub-layer non-reference counts") << true << QByteArray::fromHex("00000001000101") << true;
    }
    void tellsReferencePicturesFromOthers()
    {
        QFETCH(bool, hevc);
        QFETCH(QByteArray, unit);
        QFETCH(bool, reference);
        QCOMPARE(VispelLatePolicy::isReference(hevc, reinterpret_cast<const uint8_t *>(unit.constData()),
                                               uint32_t(unit.size())),
                 reference);
    }

    void countsEveryFrameOfAnIpppStreamAsReference()
    {
        // Skipping a referenced frame would spoil every picture up to the next key frame.
        int disposable = 0;
        // Adds 1 for each frame that is not a reference, as true converts to 1.
        for (const ClipFrame &f : m_clip.frames)
            disposable += !VispelLatePolicy::isReference(false,
                                                         reinterpret_cast<const uint8_t *>(f.payload.constData()),
                                                         uint32_t(f.payload.size()));
        QCOMPARE(disposable, 0); // every frame of an IPPP stream is referenced
    }

    // Sends the same four samples three times: before sound is switched on, while it is on, and
    // after it is stopped. The output must get four values in total. Port 15 was used by an
    // earlier test, which closed it.
    void playsAlawSoundOnlyWhenOn()
    {
        const int port = 15;
        QVERIFY(Vispel_OpenStream(port, nullptr, 0, 1024000));
        QVERIFY(Vispel_Play(port, 0));
        const QByteArray alaw("\xD5\x55\x2A\xAA", 4);
        QVERIFY(feed(port, PrivateClip::audioFrame(alaw)));
        VispelPortStats stats;
        // Waits until the port has handled the first audio frame. If sound were switched on before
        // that, the frame might still be played and the count would be 8.
        QTRY_VERIFY_WITH_TIMEOUT(Vispel_GetPortStats(port, &stats) && stats.framesIn == 1, 20000);
        QVERIFY(Vispel_PlaySoundShare(port));
        QVERIFY(Vispel_SetVolume(port, 0xFFFF));
        QVERIFY(feed(port, PrivateClip::audioFrame(alaw)));
        QTRY_COMPARE_WITH_TIMEOUT(([] {
                                      std::lock_guard<std::mutex> l(FakeOutput::mutex);
                                      return FakeOutput::samples.size();
                                  }()),
                                  4, 20000);
        {
            std::lock_guard<std::mutex> lock(FakeOutput::mutex);
            // At the full volume of 0xFFFF the decoded values come through unchanged.
            QCOMPARE(FakeOutput::samples, QVector<int16_t>({8, -8, -32256, 32256}));
        }
        QVERIFY(Vispel_StopSound());
        QVERIFY(feed(port, PrivateClip::audioFrame(alaw)));
        QVERIFY(feed(port, m_clip.privateFrame(0)));
        int32_t w = 0, h = 0;
        // The picture size becomes known when the video frame has been decoded. It was fed after
        // the last audio frame, so by then that one has been handled and must have left the count
        // at four.
        QTRY_VERIFY_WITH_TIMEOUT(Vispel_GetPictureSize(port, &w, &h), 20000); // later frames were handled
        std::lock_guard<std::mutex> lock(FakeOutput::mutex);
        QCOMPARE(FakeOutput::samples.size(), 4);
        QVERIFY(Vispel_CloseStream(port));
    }

    void expandsAlaw_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("linear");
        // A-law bytes are stored with every second bit inverted: 0xD5 ^ 0x55 = 0x80, which is
        // positive, segment 0, step 0, and decodes to the middle of the first step, 8.
        QTest::newRow("smallest positive") << 0xD5 << 8;
        QTest::newRow("smallest negative") << 0x55 << -8;
        // 0xAA ^ 0x55 = 0xFF: segment 7, step 15, so (15 * 16 + 264) * 64 = 32256.
        QTest::newRow("largest positive") << 0xAA << 32256;
        QTest::newRow("largest negative") << 0x2A << -32256;
        // 0xC5 ^ 0x55 = 0x90: segment 1, step 0. Segments from 1 up add 256 to the half step of 8.
        QTest::newRow("segment one") << 0xC5 << 264;
    }
    void expandsAlaw()
    {
        QFETCH(int, code);
        QFETCH(int, linear);
        QCOMPARE(int(VispelG711::alawToLinear(uint8_t(code))), linear);
    }

    void reportsInfoPackets()
    {
        const int port = 16;
        static QByteArray seen;
        static std::atomic<int> type{0};
        Vispel_SetInfoFrameCallBack_V2(
            port,
            [](int32_t, int32_t, int32_t t, const void *info, int32_t length, void *) {
                // The bytes are stored before the atomic type. A test that sees type 7 is
                // therefore sure to see the finished array as well; in the other order it could
                // read it half written.
                seen = QByteArray(static_cast<const char *>(info), length);
                type = t;
            },
            nullptr);
        QVERIFY(Vispel_OpenStream(port, nullptr, 0, 1024000));
        QVERIFY(feed(port, PrivateClip::infoPacket(7, "fisheye")));
        QTRY_COMPARE_WITH_TIMEOUT(type.load(), 7, 20000);
        QCOMPARE(seen, QByteArray("fisheye"));
        QVERIFY(Vispel_CloseStream(port));
    }

    void capturesMicrophoneInFrames()
    {
        static QVector<int> lengths;
        // Asks for frames of 640 bytes. A second start is refused while this capture runs.
        QVERIFY(Vispel_StartAudioCapture([](const uint8_t *, int32_t length, void *) { lengths.append(length); }, 16,
                                         8000, 640, nullptr));
        QVERIFY(!Vispel_StartAudioCapture([](const uint8_t *, int32_t, void *) {}, 16, 8000, 640, nullptr));
        const QByteArray piece(500, '\x01');
        // The pieces do not match the frame size: after 500 bytes nothing is complete, at 1000 one
        // frame is out and 360 bytes wait, at 1500 a second and 220 wait, at 2000 a third and 80
        // wait. The comparison follows at once, so the frames must come out within these calls.
        for (int i = 0; i < 4; ++i)
            FakeMicrophone::sink(reinterpret_cast<const uint8_t *>(piece.constData()), int32_t(piece.size()));
        QCOMPARE(lengths, QVector<int>({640, 640, 640})); // 2000 bytes: three whole frames
        // Stopping works once; the incomplete 80 bytes are not handed out as a short frame.
        QVERIFY(Vispel_StopAudioCapture());
        QVERIFY(!Vispel_StopAudioCapture());
    }

    void playsOurFilesOnly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("opens");
        QTest::newRow("raw record file") << "raw" << true;
        QTest::newRow("converted AVI") << "avi" << true;
        // A plain H.264 file has video the player could decode, but lacks the private frame
        // headers, so it is refused. The two lists and the address lead to media elsewhere and
        // must not be followed.
        QTest::newRow("elementary stream") << "h264" << false;
        QTest::newRow("playlist") << "m3u8" << false;
        QTest::newRow("concat list") << "ffconcat" << false;
        QTest::newRow("url") << "url" << false;
        QTest::newRow("missing") << "missing" << false;
    }

    void playsOurFilesOnly()
    {
        QFETCH(QString, kind);
        QFETCH(bool, opens);
        const QString raw = m_dir.filePath("clip.h264raw");
        QFile f(raw);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(m_clip.privateStream());
        f.close();
        QString path = raw;
        if (kind == "avi") {
            path = m_dir.filePath("clip.avi");
            static int last = -1;
            QVERIFY(Vispel_ConvertToAvi(
                raw.toUtf8().constData(), path.toUtf8().constData(), 2,
                [](int32_t permille, void *) { last = permille; }, nullptr));
            // Read right after the call, so the conversion has finished when it returns, and its
            // last progress report is 1000 out of 1000.
            QCOMPARE(last, 1000);
        } else if (kind == "h264") {
            path = m_clip.elementaryPath;
        } else if (kind == "m3u8" || kind == "ffconcat") {
            path = m_dir.filePath("list." + kind);
            QFile list(path);
            QVERIFY(list.open(QIODevice::WriteOnly));
            list.write(kind == "m3u8" ? "#EXTM3U\n#EXTINF:1,\nhttp://127.0.0.1:9/x.ts\n"
                                      : "ffconcat version 1.0\nfile '/etc/passwd'\n");
        } else if (kind == "url") {
            path = "http://127.0.0.1:9/clip.avi";
        } else if (kind == "missing") {
            path = m_dir.filePath("nothing.avi");
        }
        const int port = 17;
        Vispel_CloseFile(port); // a failed row leaves nothing open for the next
        static std::atomic<int> ended{0};
        // A static keeps its count from the row before, so it starts again at 0.
        ended = 0;
        Vispel_SetFileEndCallBack(
            port, [](int32_t, void *) { ++ended; }, nullptr);
        QCOMPARE(Vispel_OpenFile(port, path.toUtf8().constData()) != 0, opens);
        if (!opens) {
            // A refused file leaves the file error on the port, whichever way it failed to open,
            // and the rest of the test needs an open one.
            QCOMPARE(Vispel_GetLastError(port), int32_t(VispelErrorFile));
            return;
        }
        Window window(ZabrelSinkFormat{ZabrelPixelLayout::Yuv420Planes, 0, 0});
        // Four steps faster, set before playing, shorten the 2 s the 50 frames take at 25 fps.
        // Faster playback must still show them all, as the sequence check below demands.
        QVERIFY(Vispel_Fast(port) && Vispel_Fast(port) && Vispel_Fast(port) && Vispel_Fast(port));
        QVERIFY(Vispel_Play(port, window.handle));
        QTRY_COMPARE_WITH_TIMEOUT(ended.load(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(window.sink->latestFrame().sequence, uint64_t(m_clip.frames.size()), 20000);
        const ZabrelVideoFrame frame = window.sink->latestFrame();
        QVERIFY(PrivateClip::psnr(PrivateClip::packPlane(frame.planes[0], frame.strides[0], frame.width, frame.height),
                                  m_clip.reference.last().y)
                > 35);
        QCOMPARE(Vispel_GetPlayPos(port), 1.f);
        if (kind == "raw")
            QVERIFY(Vispel_GetFrameTime(port) > 0); // the key frames' time
        QVERIFY(Vispel_CloseFile(port));
    }

    void stepsFrameByFrame()
    {
        const QString raw = m_dir.filePath("step.h264raw");
        QFile f(raw);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(m_clip.privateStream());
        f.close();
        const int port = 18;
        Window window(ZabrelSinkFormat{ZabrelPixelLayout::Rgb32, 32, 32});
        QVERIFY(Vispel_OpenFile(port, raw.toUtf8().constData()));
        // Stepping needs a port that plays: it is refused between opening and Vispel_Play, and
        // works below once the port is paused.
        QVERIFY(!Vispel_OneByOne(port)); // not playing yet
        QVERIFY(Vispel_Play(port, window.handle));
        QVERIFY(Vispel_Pause(port, 1));
        // Pictures may have been shown between play and pause, so the steps are counted from here
        // and not from 0.
        const uint64_t before = window.sink->delivered();
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(Vispel_OneByOne(port));
            // Waits for each step's picture before asking for the next, so that one step is shown
            // to give exactly one picture.
            QTRY_COMPARE_WITH_TIMEOUT(window.sink->delivered(), before + uint64_t(i), 20000);
        }
        QVERIFY(Vispel_SetPlayPos(port, 0.5f));
        // A position is a share of the file from 0 to 1, and a value above that is refused.
        // Stepping backwards is not offered, so that call fails also on an open, paused file.
        QVERIFY(!Vispel_SetPlayPos(port, 1.5f));
        QVERIFY(!Vispel_OneByOneBack(port));
        QVERIFY(Vispel_CloseFile(port));
    }

    // A full source queue refuses a frame; the frames after it refer to the refused one, so the
    // port takes none of them (room or not) until the next key frame, which decodes whole again.
    void takesNoFrameAfterARefusedOneUntilAKeyFrame()
    {
        const int port = 20;
        int nextKey = 1;
        // Finds the second key frame. The check after it makes sure there is one, and that frames
        // 3 and up lie between the refused frame and it.
        while (nextKey < m_clip.frames.size() && !m_clip.frames[nextKey].key)
            ++nextKey;
        QVERIFY(nextKey > 4 && nextKey < m_clip.frames.size());
        Window window(ZabrelSinkFormat{ZabrelPixelLayout::Rgb32, 64, 48});
        // The buffer has room for exactly frames 0 and 1. Nothing is taken out before Vispel_Play,
        // so frame 2 is refused for certain and not by chance of timing.
        const int room = m_clip.privateFrame(0).size() + m_clip.privateFrame(1).size();
        QVERIFY(Vispel_OpenStream(port, nullptr, 0, uint32_t(room)));
        QVERIFY(feed(port, m_clip.privateFrame(0)));
        QVERIFY(feed(port, m_clip.privateFrame(1)));
        QVERIFY(!feed(port, m_clip.privateFrame(2))); // the queue is full
        QVERIFY(Vispel_Play(port, window.handle));
        // Two delivered pictures mean the queue has been emptied: from here on a refusal cannot
        // come from lack of room.
        QTRY_COMPARE_WITH_TIMEOUT(window.sink->delivered(), uint64_t(2), 20000);
        for (int i = 3; i < nextKey; ++i) {
            QVERIFY(!feed(port, m_clip.privateFrame(i)));
            QCOMPARE(Vispel_GetLastError(port), int32_t(VispelErrorBuffer));
        }
        QVERIFY(feed(port, m_clip.privateFrame(nextKey)));
        QTRY_COMPARE_WITH_TIMEOUT(window.sink->delivered(), uint64_t(3), 20000);
        // The frame after the key frame is taken as usual, so the refusal ended with the key
        // frame.
        QVERIFY(feed(port, m_clip.privateFrame(nextKey + 1)));
        QTRY_COMPARE_WITH_TIMEOUT(window.sink->delivered(), uint64_t(4), 20000);
        QVERIFY(Vispel_CloseStream(port));
    }

    void refusesCallsOutOfState()
    {
        QVERIFY(!Vispel_InputData(19, reinterpret_cast<const uint8_t *>("x"), 1));
        QVERIFY(!Vispel_Play(19, 0));
        QVERIFY(!Vispel_OpenStream(-1, nullptr, 0, 1000));
        QVERIFY(!Vispel_OpenStream(kVispelMaxPorts, nullptr, 0, 1000));
        // A number outside the ports has no state of its own to keep an error in, so asking about
        // it gives the port error itself.
        QCOMPARE(Vispel_GetLastError(-1), int32_t(VispelErrorPort));
        QVERIFY(Vispel_OpenStream(19, nullptr, 0, 100));
        QVERIFY(!Vispel_OpenStream(19, nullptr, 0, 100));
        // One byte more than the 100 the stream was opened with. The refusal leaves the port open,
        // and the close below still succeeds.
        QVERIFY(!feed(19, QByteArray(101, 'x'))); // more than the source buffer holds
        QCOMPARE(Vispel_GetLastError(19), int32_t(VispelErrorBuffer));
        QVERIFY(Vispel_CloseStream(19));
    }

    // Closing windows gives their memory back: one trim for a page of closes within a second,
    // and always one when the last port closes.
    void trimsMemoryAfterCloses()
    {
        VispelMemoryTrim &trim = VispelMemoryTrim::instance();
        // The trimmer serves the whole process and may have trimmed for an earlier test. Starting
        // ten intervals ahead of the real clock makes sure that trim lies far enough back for the
        // first close here to trim.
        int64_t now = VispelClock::nowUs() + 10 * VispelMemoryTrim::kMinIntervalUs;
        int trims = 0;
        trim.setClock([&now] { return now; });
        trim.setTrim([&trims] { ++trims; });
        trim.setScheduler([](int64_t, std::function<void()>) {}); // the late trim: the next test
        // Ports another test left open count as running too, so this is the base for the checks.
        const int open = trim.running();
        for (int port = 40; port < 44; ++port)
            QVERIFY(Vispel_OpenStream(port, nullptr, 0, 1000));
        QCOMPARE(trim.running(), open + 4);
        QVERIFY(Vispel_CloseStream(40));
        QCOMPARE(trims, 1);
        now += 100000;
        QVERIFY(Vispel_CloseStream(41)); // within the second: skipped
        QCOMPARE(trims, 1);
        now += VispelMemoryTrim::kMinIntervalUs;
        QVERIFY(Vispel_CloseStream(42));
        QCOMPARE(trims, 2);
        // 1 ms after the last trim a close would be skipped. Port 43 trims all the same if it is
        // the last one running, which gives 3; with other ports still open the count stays at 2.
        now += 1000;
        QVERIFY(Vispel_CloseStream(43)); // the last running port
        QCOMPARE(trim.running(), open);
        QCOMPARE(trims, open == 0 ? 3 : 2);
        // The functions set above refer to now and trims, which end with this test, so they are
        // replaced before it returns. The trim stays an empty function for the tests after it.
        trim.setClock([] { return VispelClock::nowUs(); });
        trim.setTrim([] {});
        trim.setScheduler(nullptr);
    }

    // What the program lets go of after the last port closed (the windows' last pictures) is
    // given back by one more trim once the closes have settled, unless windows play again.
    void trimsAgainWhenTheLastCloseHasSettled()
    {
        VispelMemoryTrim &trim = VispelMemoryTrim::instance();
        // The late trim is planned when the last port closes, which cannot happen here while
        // another port stays open.
        if (trim.running() != 0)
            QSKIP("another port of this process is open");
        int trims = 0;
        int visited = -1;
        std::vector<std::pair<int64_t, std::function<void()>>> scheduled;
        trim.setTrim([&trims] { ++trims; });
        trim.setReleaseArenas([&visited](int arenas) { visited = arenas; });
        // Keeps the planned tasks instead of running them, so the test chooses the moment and
        // needs no waiting.
        trim.setScheduler([&scheduled](int64_t delayUs, std::function<void()> task) {
            scheduled.emplace_back(delayUs, std::move(task));
        });
        QVERIFY(Vispel_OpenStream(40, nullptr, 0, 1000));
        QVERIFY(Vispel_OpenStream(41, nullptr, 0, 1000));
        QVERIFY(Vispel_CloseStream(40));
        QVERIFY(scheduled.empty()); // a port still runs
        QVERIFY(Vispel_CloseStream(41));
        QCOMPARE(scheduled.size(), size_t(1));
        QCOMPARE(scheduled[0].first, VispelMemoryTrim::kSettleUs);
        // The close may have trimmed at once as well, so the late trim is counted from here.
        const int atClose = trims;
        scheduled[0].second();
        QCOMPARE(trims, atClose + 1);
        // The arenas the two decode threads left, and those of the threads that ended with them.
        QVERIFY2(visited >= 2 + VispelMemoryTrim::kSpareArenaVisits, qPrintable(QString::number(visited)));

        // Windows that play again before the closes settled keep their memory untouched.
        scheduled.clear();
        QVERIFY(Vispel_OpenStream(42, nullptr, 0, 1000));
        QVERIFY(Vispel_CloseStream(42));
        QCOMPARE(scheduled.size(), size_t(1));
        QVERIFY(Vispel_OpenStream(43, nullptr, 0, 1000));
        const int beforeLate = trims;
        visited = -1;
        // Runs the task planned at the close of port 42 although port 43 has opened since. It has
        // to notice the running port by itself, as it was not withdrawn: no trim, and visited
        // keeps its -1.
        scheduled[0].second();
        QCOMPARE(trims, beforeLate);
        QCOMPARE(visited, -1);
        QVERIFY(Vispel_CloseStream(43));
        trim.setScheduler(nullptr);
        trim.setTrim([] {});
        trim.setReleaseArenas(nullptr);
    }

    // The arenas of threads that ended give back what their last small frees left at their top,
    // which malloc_trim alone keeps.
    void releasesTheArenasOfEndedThreads()
    {
        VispelMemoryTrim::configureAllocator();
        // 512 blocks of 8 KiB are 4 MiB per thread. Half of that, 2 MiB, is expected to stay
        // behind in each arena, so 16 MiB for the eight.
        constexpr int kThreads = 8;
        // More than an arena that an earlier test's thread left holds free.
        constexpr int kBlocks = 512;
        constexpr size_t kBlock = 8 * 1024;
        constexpr qint64 kLeft = qint64(kBlocks * kBlock) / 2; // what a thread leaves, at least
        // The memory of every arena but the main one, as malloc reports it.
        const auto arenaBytes = [] {
            // The report is written to memory as XML. The text is complete only after fclose, and
            // the buffer belongs to the caller, hence the free.
            char *text = nullptr;
            size_t length = 0;
            FILE *report = open_memstream(&text, &length);
            malloc_info(0, report);
            std::fclose(report);
            const QByteArray info(text, int(length));
            std::free(text);
            qint64 bytes = 0;
            const QRegularExpression heap(QStringLiteral("<heap nr=\"(\\d+)\">(.*?)</heap>"),
                                          QRegularExpression::DotMatchesEverythingOption);
            const QRegularExpression current(QStringLiteral("<system type=\"current\" size=\"(\\d+)\"/>"));
            for (auto m = heap.globalMatch(QString::fromLatin1(info)); m.hasNext();) {
                const QRegularExpressionMatch h = m.next();
                // Heap 0 is the main arena, which the test program itself uses, so its size
                // changes for other reasons. Of the others, the first "current" size inside the
                // heap element is added up.
                if (h.captured(1) != QLatin1String("0"))
                    bytes += current.match(h.captured(2)).captured(1).toLongLong();
            }
            return bytes;
        };

        const qint64 before = arenaBytes();
        QSemaphore allocated;
        QSemaphore mayEnd;
        std::vector<std::thread> threads;
        std::vector<void *> kept(kThreads); // what each thread leaves in use, as a decoder does
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                // A block that stays, then pages of blocks, then small blocks above them. The
                // large ones are freed first, so their space lies free below the small ones,
                // which wait in malloc's small-chunk lists (and the thread's cache) to be merged
                // with it.
                std::vector<void *> large, small;
                large.reserve(kBlocks);
                small.reserve(2000);
                // Allocated first, so it lies low in the arena and stays in use after the thread
                // has ended.
                kept[size_t(t)] = std::malloc(100);
                for (int i = 0; i < kBlocks; ++i) {
                    large.push_back(std::malloc(kBlock));
                    // Writing to the block makes the system back it with real memory.
                    std::memset(large.back(), 1, kBlock);
                }
                for (int i = 0; i < 2000; ++i) // the last of them come from the arena's top
                    small.push_back(std::malloc(100));
                allocated.release(); // every thread lives until all have made their arenas
                mayEnd.acquire();
                for (void *p : large)
                    std::free(p);
                for (void *p : small)
                    std::free(p);
            });
        }
        const auto freeKept = qScopeGuard([&kept] {
            for (void *p : kept)
                std::free(p);
        });
        // No thread may end before all have allocated, or a later thread could take over the arena
        // of one that is done and there would be fewer than eight. The threads are joined before
        // any check can return, since destroying a running std::thread ends the program.
        allocated.acquire(kThreads);
        mayEnd.release(kThreads);
        for (std::thread &thread : threads)
            thread.join();
        // Trimming alone comes first, so what left measures is the memory that malloc_trim does
        // not give back and that the release below has to.
        malloc_trim(0);
        const qint64 left = arenaBytes();
        // Below 16 MiB of growth there is nothing left to release and the test would prove
        // nothing, so it is skipped instead of failed.
        if (left - before < kThreads * kLeft)
            QSKIP(qPrintable(
                QStringLiteral(
                    "the C library gave the arenas back by itself (%1 KiB before the threads, %2 after them)")
                    .arg(before / 1024)
                    .arg(left / 1024)));

        // Four visits more than threads, because the visits may also reach arenas that earlier
        // threads left. The result is the number of visits made.
        QCOMPARE(VispelMemoryTrim::releaseIdleArenas(kThreads + 4), kThreads + 4);
        malloc_trim(0);
        const qint64 after = arenaBytes();
        QVERIFY2(left - after >= kThreads * kLeft,
                 qPrintable(QStringLiteral("arenas %1 KiB before the threads, %2 after them, %3 after the release")
                                .arg(before / 1024)
                                .arg(left / 1024)
                                .arg(after / 1024)));
    }
};

// Starts a QCoreApplication without a display. Pictures are made and painted as QImages, which
// need no window system.
QTEST_GUILESS_MAIN(tst_vispel)
#include "tst_vispel.moc"
