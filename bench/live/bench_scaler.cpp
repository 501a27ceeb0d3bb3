// The scaling step of the frame path alone: pictures decoded from the emulator's clips, scaled
// and converted to a cell's BGRA picture for every stream size and cell size the live grid uses.
//
// Quality: every method's picture against an accurate one (libswscale lanczos with full-chroma
// interpolation and accurate rounding), as RGB PSNR (the colour: every channel of every pixel)
// and as luma PSNR and SSIM (8x8 windows, step 4) of the pictures' BT.601 luma. The bar is what a
// GPU leaves: its bilinear texture sampling of the three planes at that size, converted per pixel
// (what the OpenGL cell does). Cost: thread CPU time per picture, median of three rounds, and
// for the chosen method (when not swscale) against the former libyuv way, which scaled the
// chroma to half the cell and repeated each chroma sample over 2x2 pixels. Per case the figures give the chosen method
// (VispelRgbScaler::choose) against swscale bilinear, its quality against the GPU's, and the
// cheapest method measured at the GPU's quality.
//
// CPU time depends on the machine's load; "--instructions" adds the chosen method's
// instructions per picture, counted by valgrind's callgrind (which the load does not change).
// Cell sizes given as "WxH" arguments (for example "422x208") limit the table to them.
//
// Then the old figure: swscale's cost at the cell's odd width against the even width the frame
// asks for (CVideoFrame::scaledWidth). Never fails.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <cmath>
#include <ctime>
#include <vector>

#include "BenchFigures.h"
#include "VispelPictureProcessor.h"
#include "VispelRgbScaler.h"
#include "live/CVideoFrame.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <libyuv/convert_argb.h>

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The first `count` pictures of an H.264 clip.
std::vector<AVFrame *> decodeClip(const QString &path, int count)
{
    std::vector<AVFrame *> pictures;
    AVFormatContext *format = nullptr;
    if (avformat_open_input(&format, path.toUtf8().constData(), av_find_input_format("h264"), nullptr) != 0)
        return pictures;
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext *decoder = avcodec_alloc_context3(codec);
    avcodec_open2(decoder, codec, nullptr);
    AVPacket *packet = av_packet_alloc();
    AVFrame *picture = av_frame_alloc();
    while (int(pictures.size()) < count && av_read_frame(format, packet) == 0) {
        if (avcodec_send_packet(decoder, packet) == 0)
            while (int(pictures.size()) < count && avcodec_receive_frame(decoder, picture) == 0)
                pictures.push_back(av_frame_clone(picture));
        av_packet_unref(packet);
    }
    av_frame_free(&picture);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
    return pictures;
}

struct Bgra
{
    int width = 0, height = 0;
    std::vector<uint8_t> pixels; // stride width * 4
    uint8_t *data() { return pixels.data(); }
    int stride() const { return width * 4; }
    Bgra(int w, int h)
        : width(w)
        , height(h)
        , pixels(size_t(w) * size_t(h) * 4)
    {
    }
};

void swscale(const AVFrame *in, Bgra *out, int flags)
{
    SwsContext *ctx = sws_getContext(in->width, in->height, AVPixelFormat(in->format), out->width, out->height,
                                     AV_PIX_FMT_BGRA, flags, nullptr, nullptr, nullptr);
    uint8_t *dst[4] = {out->data(), nullptr, nullptr, nullptr};
    const int stride[4] = {out->stride(), 0, 0, 0};
    sws_scale(ctx, in->data, in->linesize, 0, in->height, dst, stride);
    sws_freeContext(ctx);
}

// A GPU's bilinear sampling of a plane at the normalised position of output pixel (x, y).
double sample(const uint8_t *plane, int stride, int w, int h, double u, double v)
{
    const double sx = std::clamp(u * w - 0.5, 0.0, double(w - 1));
    const double sy = std::clamp(v * h - 0.5, 0.0, double(h - 1));
    const int x0 = int(sx), y0 = int(sy);
    const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    const double fx = sx - x0, fy = sy - y0;
    auto at = [&](int x, int y) { return double(plane[size_t(y) * size_t(stride) + size_t(x)]); };
    return (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) + (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
}

void gpuBilinear(const AVFrame *in, Bgra *out)
{
    const int cw = (in->width + 1) / 2, ch = (in->height + 1) / 2;
    for (int y = 0; y < out->height; ++y) {
        for (int x = 0; x < out->width; ++x) {
            const double u = (x + 0.5) / out->width, v = (y + 0.5) / out->height;
            const double Y = 1.164 * (sample(in->data[0], in->linesize[0], in->width, in->height, u, v) - 16);
            const double Cb = sample(in->data[1], in->linesize[1], cw, ch, u, v) - 128;
            const double Cr = sample(in->data[2], in->linesize[2], cw, ch, u, v) - 128;
            uint8_t *p = out->data() + size_t(y) * size_t(out->stride()) + size_t(x) * 4;
            auto to8 = [](double c) { return uint8_t(std::clamp(std::lround(c), 0L, 255L)); };
            p[0] = to8(Y + 2.018 * Cb);
            p[1] = to8(Y - 0.391 * Cb - 0.813 * Cr);
            p[2] = to8(Y + 1.596 * Cr);
            p[3] = 255;
        }
    }
}

// The same sampling with each plane's samples rounded to whole levels before they are converted,
// as the scaler's rows hold them: what 8-bit rows give at best.
void gpuBilinearWholeLevels(const AVFrame *in, Bgra *out)
{
    const int cw = (in->width + 1) / 2, ch = (in->height + 1) / 2;
    auto to8 = [](double c) { return double(std::clamp(std::lround(c), 0L, 255L)); };
    for (int y = 0; y < out->height; ++y) {
        for (int x = 0; x < out->width; ++x) {
            const double u = (x + 0.5) / out->width, v = (y + 0.5) / out->height;
            const double Y = 1.164 * (to8(sample(in->data[0], in->linesize[0], in->width, in->height, u, v)) - 16);
            const double Cb = to8(sample(in->data[1], in->linesize[1], cw, ch, u, v)) - 128;
            const double Cr = to8(sample(in->data[2], in->linesize[2], cw, ch, u, v)) - 128;
            uint8_t *p = out->data() + size_t(y) * size_t(out->stride()) + size_t(x) * 4;
            p[0] = uint8_t(to8(Y + 2.018 * Cb));
            p[1] = uint8_t(to8(Y - 0.391 * Cb - 0.813 * Cr));
            p[2] = uint8_t(to8(Y + 1.596 * Cr));
            p[3] = 255;
        }
    }
}

std::vector<double> rgbOf(const Bgra &b)
{
    std::vector<double> rgb(size_t(b.width) * size_t(b.height) * 3);
    for (size_t i = 0, o = 0; o < rgb.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            rgb[o++] = b.pixels[i + c];
    return rgb;
}

double psnrOf(const std::vector<double> &a, const std::vector<double> &b)
{
    double mse = 0;
    for (size_t i = 0; i < a.size(); ++i)
        mse += (a[i] - b[i]) * (a[i] - b[i]);
    mse /= double(a.size());
    return mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99;
}

std::vector<double> lumaOf(const Bgra &b)
{
    std::vector<double> l(size_t(b.width) * size_t(b.height));
    for (size_t i = 0; i < l.size(); ++i)
        l[i] = 0.114 * b.pixels[i * 4] + 0.587 * b.pixels[i * 4 + 1] + 0.299 * b.pixels[i * 4 + 2];
    return l;
}

struct Quality
{
    double psnr = 0, ssim = 0, rgb = 0;
    int n = 0;
};

// Adds the picture's luma PSNR and SSIM and its RGB PSNR against the accurate one.
void compare(const Bgra &accurate, const Bgra &picture, Quality *q)
{
    const int w = accurate.width, h = accurate.height;
    const std::vector<double> a = lumaOf(accurate), b = lumaOf(picture);
    const double psnr = psnrOf(a, b);
    const double c1 = 6.5025, c2 = 58.5225;
    double ssim = 0;
    int windows = 0;
    for (int y = 0; y + 8 <= h; y += 4) {
        for (int x = 0; x + 8 <= w; x += 4) {
            double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
            for (int j = 0; j < 8; ++j)
                for (int i = 0; i < 8; ++i) {
                    const double va = a[size_t(y + j) * size_t(w) + size_t(x + i)],
                                 vb = b[size_t(y + j) * size_t(w) + size_t(x + i)];
                    sa += va, sb += vb, saa += va * va, sbb += vb * vb, sab += va * vb;
                }
            const double ma = sa / 64, mb = sb / 64;
            const double va = saa / 64 - ma * ma, vb = sbb / 64 - mb * mb, cov = sab / 64 - ma * mb;
            ssim += ((2 * ma * mb + c1) * (2 * cov + c2)) / ((ma * ma + mb * mb + c1) * (va + vb + c2));
            ++windows;
        }
    }
    q->psnr += psnr;
    q->ssim += windows ? ssim / windows : 1;
    q->rgb += psnrOf(rgbOf(accurate), rgbOf(picture));
    ++q->n;
}

struct Method
{
    const char *name;
    VispelRgbScaler::Method method;
};

const Method kMethods[] = {
    {"libyuv scale+convert bilinear", VispelRgbScaler::Method::ScaleThenConvert},
    {"libyuv scale+convert box", VispelRgbScaler::Method::ScaleBoxThenConvert},
    {"libyuv convert+scale bilinear", VispelRgbScaler::Method::ConvertThenScale},
    {"libyuv halve height+scale+convert", VispelRgbScaler::Method::HalveThenScale},
    {"own rows (height halved or tapped)+bilinear+convert", VispelRgbScaler::Method::Bilinear},
    {"swscale bilinear", VispelRgbScaler::Method::Swscale},
    {"swscale area", VispelRgbScaler::Method::SwscaleArea},
};

const char *nameOf(VispelRgbScaler::Method m)
{
    for (const Method &k : kMethods)
        if (k.method == m)
            return k.name;
    return "?";
}

// Thread CPU ms per picture of run(picture) over the pictures, median of three rounds; the first
// call (set-up) is not measured.
template <typename Run> double costOf(const Run &run, const std::vector<AVFrame *> &pictures, const Bgra &out)
{
    run(pictures.front());
    bench::Runs runs;
    const int count = std::max(
        40, int(4e7 / (double(pictures.front()->width) * pictures.front()->height + double(out.width) * out.height)));
    for (int round = 0; round < 3; ++round) {
        const double t0 = threadCpuMs();
        for (int i = 0; i < count; ++i)
            run(pictures[size_t(i) % pictures.size()]);
        runs.add((threadCpuMs() - t0) / count);
    }
    return runs.median();
}

// Thread CPU ms per picture of one method.
double costMs(const Method &m, const std::vector<AVFrame *> &pictures, Bgra *out)
{
    VispelRgbScaler scaler;
    return costOf(
        [&](const AVFrame *in) {
            const VispelRgbScaler::Source s{in->data, in->linesize, in->width, in->height, in->format};
            scaler.scale(m.method, s, out->data(), out->stride(), out->width, out->height);
        },
        pictures, *out);
}

// The former libyuv way, for the cost of the methods that replaced it: the planes scaled to the
// cell at 4:2:0 (a cell of half the height but more than half the width of the picture had the
// height halved first), then I420ToARGB, which repeats each chroma sample over 2x2 pixels. Thread CPU ms per
// picture.
double twoByTwoChromaCostMs(VispelRgbScaler::Method method, const std::vector<AVFrame *> &pictures, Bgra *out)
{
    const int w = out->width, h = out->height, cw = (w + 1) / 2, ch = (h + 1) / 2;
    const int sw = pictures.front()->width, sh = pictures.front()->height;
    int halvedHeight = sh;
    while (2 * w > sw && w < sw && halvedHeight >= 2 * h && halvedHeight >= 4)
        halvedHeight /= 2;
    std::vector<uint8_t> y(size_t(w) * size_t(h)), u(size_t(cw) * size_t(ch)), v(u.size());
    std::vector<uint8_t> hy(size_t(sw) * size_t(halvedHeight)), hu(size_t(sw / 2) * size_t((halvedHeight + 1) / 2)),
        hv(hu.size());
    const libyuv::FilterMode filter = method == VispelRgbScaler::Method::ScaleBoxThenConvert ? libyuv::kFilterBox
                                                                                             : libyuv::kFilterBilinear;
    return costOf(
        [&](const AVFrame *in) {
            const uint8_t *const *s = in->data;
            const int *ls = in->linesize;
            const uint8_t *src[3] = {s[0], s[1], s[2]};
            int stride[3] = {ls[0], ls[1], ls[2]};
            if (halvedHeight != sh) {
                libyuv::I420Scale(s[0], ls[0], s[1], ls[1], s[2], ls[2], sw, sh, hy.data(), sw, hu.data(), sw / 2,
                                  hv.data(), sw / 2, sw, halvedHeight, libyuv::kFilterBilinear);
                src[0] = hy.data(), src[1] = hu.data(), src[2] = hv.data();
                stride[0] = sw, stride[1] = stride[2] = sw / 2;
            }
            libyuv::I420Scale(src[0], stride[0], src[1], stride[1], src[2], stride[2], sw, halvedHeight, y.data(), w,
                              u.data(), cw, v.data(), cw, w, h, filter);
            libyuv::I420ToARGB(y.data(), w, u.data(), cw, v.data(), cw, out->data(), out->stride(), w, h);
        },
        pictures, *out);
}

constexpr int kCountedCalls = 20;

// Rows of whole levels give up this much of the colour of the GPU's sampling in floating point:
// its own samples rounded to whole levels lose 0.01 to 0.03 dB, and the scaler's rows round the
// two passes of each plane apart.
constexpr double kWholeLevelsDb = 0.1;

// "--calls CLIP W H METHOD": scales the clip's pictures kCountedCalls times, for callgrind.
int countedCalls(const QStringList &args)
{
    std::vector<AVFrame *> pictures = decodeClip(args.value(0), 5);
    if (pictures.empty())
        return 1;
    Bgra out(args.value(1).toInt(), args.value(2).toInt());
    VispelRgbScaler scaler;
    for (int i = 0; i < kCountedCalls; ++i) {
        const AVFrame *in = pictures[size_t(i) % pictures.size()];
        const VispelRgbScaler::Source s{in->data, in->linesize, in->width, in->height, in->format};
        scaler.scale(VispelRgbScaler::Method(args.value(3).toInt()), s, out.data(), out.stride(), out.width,
                     out.height);
    }
    for (AVFrame *p : pictures)
        av_frame_free(&p);
    return 0;
}

// Instructions per picture of one method, counted by callgrind inside VispelRgbScaler::scale
// alone (so decoding is not counted); 0 when valgrind cannot be run.
double instructionsPerPicture(const QString &clip, int w, int h, VispelRgbScaler::Method method)
{
    QProcess valgrind;
    valgrind.start(QStringLiteral("valgrind"),
                   {QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=/dev/null"),
                    QStringLiteral("--collect-atstart=no"),
                    QStringLiteral("--toggle-collect=VispelRgbScaler::scale(VispelRgbScaler::Method*"),
                    QCoreApplication::applicationFilePath(), QStringLiteral("--calls"), clip, QString::number(w),
                    QString::number(h), QString::number(int(method))});
    if (!valgrind.waitForFinished(600000) || valgrind.exitCode() != 0)
        return 0;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Collected : (\\d+)"))
                                          .match(QString::fromLocal8Bit(valgrind.readAllStandardError()));
    return m.hasMatch() ? m.captured(1).toDouble() / kCountedCalls : 0;
}

void qualityTable(const QString &clips, const QList<QSize> &only, bool instructions)
{
    struct Stream
    {
        const char *name;
        const char *clip;
    };
    const Stream streams[] = {{"sub 352x288", "sub_352x288.h264"}, {"main 1920x1080", "main_1920x1080.h264"}};
    // The live grid's cells on a 1920x1080 main window (1 to 64 cells), at the even widths the
    // frames ask for, and the 16- and 64-cell sizes of bench_live's 1920x1080 grid.
    const QSize cells[] = {{1688, 832}, {844, 416}, {562, 277}, {480, 270}, {422, 208},
                           {336, 166},  {280, 138}, {240, 134}, {210, 93}};
    for (const Stream &s : streams) {
        const QString clip = QDir(clips).filePath(QLatin1String(s.clip));
        std::vector<AVFrame *> pictures = decodeClip(clip, 25);
        if (pictures.empty()) {
            bench::figure(QStringLiteral("scaler quality %1").arg(QLatin1String(s.name)),
                          QStringLiteral("no pictures from %1").arg(clips), QStringLiteral("-"),
                          bench::Verdict::Missed);
            continue;
        }
        const AVFrame *first = pictures.front();
        for (const QSize cell : cells) {
            const int w = CVideoFrame::scaledWidth(cell.width()), h = cell.height();
            if (!only.isEmpty() && !only.contains(QSize(w, h)))
                continue;
            // Quality on every fifth picture; the methods' cost on all of them.
            Quality gpu, wholeLevels, methods[std::size(kMethods)];
            for (size_t p = 0; p < pictures.size(); p += 5) {
                Bgra accurate(w, h), out(w, h);
                swscale(pictures[p], &accurate, SWS_LANCZOS | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND);
                gpuBilinear(pictures[p], &out);
                compare(accurate, out, &gpu);
                gpuBilinearWholeLevels(pictures[p], &out);
                compare(accurate, out, &wholeLevels);
                for (size_t m = 0; m < std::size(kMethods); ++m) {
                    VispelRgbScaler scaler;
                    const VispelRgbScaler::Source src{pictures[p]->data, pictures[p]->linesize, pictures[p]->width,
                                                      pictures[p]->height, pictures[p]->format};
                    scaler.scale(kMethods[m].method, src, out.data(), out.stride(), w, h);
                    compare(accurate, out, &methods[m]);
                }
            }
            auto psnr = [](const Quality &q) { return q.psnr / q.n; };
            auto ssim = [](const Quality &q) { return q.ssim / q.n; };
            auto rgb = [](const Quality &q) { return q.rgb / q.n; };
            // The colour within kWholeLevelsDb of the GPU's: the scaler's rows hold whole levels
            // (docs/frame-sink.md).
            auto good = [&](const Quality &q) {
                return rgb(q) >= rgb(gpu) - kWholeLevelsDb && psnr(q) >= psnr(gpu) - 0.5
                       && ssim(q) >= ssim(gpu) - 0.002;
            };
            Bgra out(w, h);
            double cost[std::size(kMethods)];
            for (size_t m = 0; m < std::size(kMethods); ++m)
                cost[m] = costMs(kMethods[m], pictures, &out);
            const VispelRgbScaler::Method chosen = VispelRgbScaler::choose(first->format, first->width, first->height,
                                                                           w, h);
            size_t c = 0, cheapest = std::size(kMethods), bilinear = 0;
            for (size_t m = 0; m < std::size(kMethods); ++m) {
                if (kMethods[m].method == chosen)
                    c = m;
                if (kMethods[m].method == VispelRgbScaler::Method::Swscale)
                    bilinear = m;
                if (good(methods[m]) && (cheapest == std::size(kMethods) || cost[m] < cost[cheapest]))
                    cheapest = m;
            }
            const QString name = QStringLiteral("scaler %1 -> cell %2x%3").arg(QLatin1String(s.name)).arg(w).arg(h);
            QString table;
            for (size_t m = 0; m < std::size(kMethods); ++m)
                table += QStringLiteral("; %1 RGB %2 dB, luma %3 dB/%4, %5 ms")
                             .arg(QLatin1String(kMethods[m].name))
                             .arg(rgb(methods[m]), 0, 'f', 2)
                             .arg(psnr(methods[m]), 0, 'f', 2)
                             .arg(ssim(methods[m]), 0, 'f', 4)
                             .arg(cost[m], 0, 'f', 3);
            bench::figure(name + QStringLiteral(": RGB PSNR, luma PSNR/SSIM against lanczos, and cost"),
                          QStringLiteral("GPU bilinear RGB %1 dB, luma %2 dB/%3 (RGB %4 dB with its samples in "
                                         "whole levels)")
                                  .arg(rgb(gpu), 0, 'f', 2)
                                  .arg(psnr(gpu), 0, 'f', 2)
                                  .arg(ssim(gpu), 0, 'f', 4)
                                  .arg(rgb(wholeLevels), 0, 'f', 2)
                              + table,
                          QStringLiteral("-"));
            // Where no method reaches the GPU's quality, the chosen one must be the closest in colour
            // of those that cost no more than swscale bilinear (10 % for noise).
            bool closest = true;
            for (size_t m = 0; m < std::size(kMethods); ++m)
                if (cost[m] <= cost[bilinear] * 1.1 && rgb(methods[m]) > rgb(methods[c]) + 0.1)
                    closest = false;
            const bool reachable = cheapest < std::size(kMethods);
            bench::figure(name + QStringLiteral(": chosen method's quality"),
                          QStringLiteral("%1: RGB %2 dB, luma %3 dB/%4 against GPU bilinear RGB %5 dB, luma %6 dB/%7")
                                  .arg(QLatin1String(nameOf(chosen)))
                                  .arg(rgb(methods[c]), 0, 'f', 2)
                                  .arg(psnr(methods[c]), 0, 'f', 2)
                                  .arg(ssim(methods[c]), 0, 'f', 4)
                                  .arg(rgb(gpu), 0, 'f', 2)
                                  .arg(psnr(gpu), 0, 'f', 2)
                                  .arg(ssim(gpu), 0, 'f', 4)
                              + (reachable ? QString() : QStringLiteral(" (no method measured reaches the GPU here)")),
                          reachable ? QStringLiteral("RGB >= GPU bilinear - %1 dB (8-bit rows), luma >= GPU bilinear "
                                                     "- 0.5 dB / - 0.002")
                                          .arg(kWholeLevelsDb, 0, 'f', 1)
                                    : QStringLiteral("the closest in RGB at no more than swscale bilinear's cost"),
                          bench::verdict(reachable ? good(methods[c]) : closest));
            bench::figure(
                name + QStringLiteral(": chosen method's cost per picture"),
                QStringLiteral("%1 ms against swscale bilinear %2 ms (x%3); cheapest at GPU quality: %4 %5 ms")
                    .arg(cost[c], 0, 'f', 3)
                    .arg(cost[bilinear], 0, 'f', 3)
                    .arg(cost[c] / cost[bilinear], 0, 'f', 2)
                    .arg(cheapest < std::size(kMethods) ? QLatin1String(kMethods[cheapest].name)
                                                        : QLatin1String("none"))
                    .arg(cheapest < std::size(kMethods) ? cost[cheapest] : 0.0, 0, 'f', 3),
                QStringLiteral("<= swscale bilinear, within 10 % of the cheapest at GPU quality (10 % noise allowed)"),
                bench::verdict(cost[c] <= cost[bilinear] * 1.1 && (!reachable || cost[c] <= cost[cheapest] * 1.1)));
            const bool libyuvChosen = chosen != VispelRgbScaler::Method::Swscale
                                      && chosen != VispelRgbScaler::Method::SwscaleArea
                                      && chosen != VispelRgbScaler::Method::ConvertThenScale;
            if (libyuvChosen) {
                // Measured next to the chosen method, round by round, so that the load weighs on
                // both alike; the goal holds when it holds in the slowest round.
                bench::Runs former, now, ratios;
                for (int round = 0; round < 3; ++round) {
                    const double f = twoByTwoChromaCostMs(chosen, pictures, &out);
                    const double n = costMs(kMethods[c], pictures, &out);
                    former.add(f);
                    now.add(n);
                    ratios.add(n / std::max(1e-9, f));
                }
                bench::figure(name + QStringLiteral(": chosen method's cost against its former way with 2x2 chroma"),
                              QStringLiteral("%1 (%2 against %3 ms, medians)")
                                  .arg(ratios.text("%.3f", "x"))
                                  .arg(now.median(), 0, 'f', 3)
                                  .arg(former.median(), 0, 'f', 3),
                              QStringLiteral("<= 1.00 x (at or under the former way's cost) in every round"),
                              bench::verdict(ratios.high() <= 1.0));
            }
            if (instructions) {
                const double count = instructionsPerPicture(clip, w, h, chosen);
                bench::figure(name + QStringLiteral(": chosen method's instructions per picture (callgrind)"),
                              count > 0 ? QStringLiteral("%1 k").arg(count / 1000, 0, 'f', 0)
                                        : QStringLiteral("valgrind not run"),
                              QStringLiteral("-"));
            }
        }
        for (AVFrame *p : pictures)
            av_frame_free(&p);
    }
}

double msPerPicture(const AVFrame *picture, int width, int height)
{
    VispelPictureProcessor processor;
    ZabrelSinkFormat format{ZabrelPixelLayout::Rgb32, width, height};
    ZabrelVideoFrame out;
    processor.convert(picture, nullptr, format, &out); // the scaler's set-up is not measured
    bench::Runs runs;
    for (int round = 0; round < 3; ++round) {
        constexpr int kPictures = 200;
        const double t0 = threadCpuMs();
        for (int i = 0; i < kPictures; ++i) {
            ZabrelVideoFrame frame;
            processor.convert(picture, nullptr, format, &frame);
        }
        runs.add((threadCpuMs() - t0) / kPictures);
    }
    return runs.median();
}

void oddAndEvenWidths()
{
    struct Case
    {
        const char *name;
        int sourceWidth, sourceHeight, cellWidth, cellHeight;
    };
    const Case cases[] = {
        {"sub CIF, 64-cell page", 352, 288, 211, 118},
        {"sub D1, 64-cell page", 704, 576, 211, 158},
        {"main 1080p, 16-cell page", 1920, 1080, 423, 238},
        {"main 1080p, 64-cell page", 1920, 1080, 211, 118},
    };
    for (const Case &c : cases) {
        AVFrame *picture = av_frame_alloc();
        picture->format = AV_PIX_FMT_YUV420P;
        picture->width = c.sourceWidth;
        picture->height = c.sourceHeight;
        av_frame_get_buffer(picture, 0);
        for (int p = 0; p < 3; ++p) // a gradient, so the scaler works on real values
            for (int y = 0; y < (p ? c.sourceHeight / 2 : c.sourceHeight); ++y)
                for (int x = 0; x < (p ? c.sourceWidth / 2 : c.sourceWidth); ++x)
                    picture->data[p][y * picture->linesize[p] + x] = uint8_t((x + y * 3 + p * 40) & 0xFF);
        const int asked = CVideoFrame::scaledWidth(c.cellWidth);
        const double odd = msPerPicture(picture, c.cellWidth, c.cellHeight);
        const double even = msPerPicture(picture, asked, c.cellHeight);
        bench::figure(QStringLiteral("scaler %1 %2x%3 -> cell %4x%5")
                          .arg(QLatin1String(c.name))
                          .arg(c.sourceWidth)
                          .arg(c.sourceHeight)
                          .arg(c.cellWidth)
                          .arg(c.cellHeight),
                      QStringLiteral("%1 ms at the cell's width, %2 ms at %3 (x%4)")
                          .arg(odd, 0, 'f', 3)
                          .arg(even, 0, 'f', 3)
                          .arg(asked)
                          .arg(even > 0 ? odd / even : 0, 0, 'f', 2),
                      QStringLiteral("asked width no slower than the cell's (10 % noise allowed)"),
                      bench::verdict(even <= odd * 1.1));
        av_frame_free(&picture);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--calls"))
        return countedCalls(args.mid(1));
    QList<QSize> only;
    for (const QString &a : args) {
        const QStringList wh = a.split(QLatin1Char('x'));
        if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0)
            only << QSize(wh[0].toInt(), wh[1].toInt());
    }
    QString tools = qEnvironmentVariable("KV_TOOLS_DIR");
    if (tools.isEmpty())
        tools = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../out"));
    qualityTable(QDir(tools).filePath(QStringLiteral("zvemu-clips")), only,
                 args.contains(QStringLiteral("--instructions")));
    if (only.isEmpty())
        oddAndEvenWidths();
    return 0;
}
