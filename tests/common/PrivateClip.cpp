/*
 * Makes a test clip with the ffmpeg program, cuts it into access units and decodes them with
 * libavcodec for pictures to compare against. make() has to run before privateFrame() and
 * privateStream(), which wrap the stored units in binary headers; the static functions need no
 * clip. Sizes and time words go out low byte first.
 */
#include "PrivateClip.h"

#include <QDir>
#include <QProcess>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {
void put32(QByteArray &b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char(v >> (8 * i)));
}
} // namespace

// Call it once per object, since frames and reference are appended to; error must not be null, as
// failures write to it.
bool PrivateClip::make(const QString &dir, int w, int h, int count, int rate, bool hevc, QString *error)
{
    width = w;
    height = h;
    fps = rate;
    elementaryPath = QDir(dir).filePath(
        QStringLiteral("clip_%1x%2_%3.%4").arg(w).arg(h).arg(count).arg(hevc ? "hevc" : "h264"));
    QStringList args{"-hide_banner", "-loglevel",
                     "error",        "-y",
                     "-f",           "lavfi",
                     "-i",           QStringLiteral("testsrc2=size=%1x%2:rate=%3").arg(w).arg(h).arg(rate),
                     "-frames:v",    QString::number(count),
                     "-pix_fmt",     "yuv420p"};
    // Without B-frames pictures come out in packet order, so reference[i] belongs to frames[i].
    // Key frames are at most rate frames apart.
    if (hevc)
        args << "-c:v"
             << "libx265"
             << "-x265-params" << QStringLiteral("keyint=%1:bframes=0:log-level=error").arg(rate) << "-f"
             << "hevc";
    else
        args << "-c:v"
             << "libx264"
             << "-g" << QString::number(rate) << "-bf"
             << "0"
             << "-tune"
             << "zerolatency"
             << "-f"
             << "h264";
    args << elementaryPath;
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", args);
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0) {
        *error = QString::fromUtf8(ffmpeg.readAllStandardError());
        return false;
    }

    AVFormatContext *ctx = nullptr;
    if (avformat_open_input(&ctx, elementaryPath.toUtf8().constData(), nullptr, nullptr) < 0) {
        *error = "cannot read the clip";
        return false;
    }
    avformat_find_stream_info(ctx, nullptr);
    const AVCodec *codec = avcodec_find_decoder(ctx->streams[0]->codecpar->codec_id);
    AVCodecContext *dec = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(dec, ctx->streams[0]->codecpar);
    dec->thread_count = 1;
    avcodec_open2(dec, codec, nullptr);
    AVPacket *pkt = av_packet_alloc();
    AVFrame *pic = av_frame_alloc();
    auto drain = [&] {
        while (avcodec_receive_frame(dec, pic) == 0) {
            ClipPicture p;
            p.width = pic->width;
            p.height = pic->height;
            p.y = packPlane(pic->data[0], pic->linesize[0], pic->width, pic->height);
            p.u = packPlane(pic->data[1], pic->linesize[1], pic->width / 2, pic->height / 2);
            p.v = packPlane(pic->data[2], pic->linesize[2], pic->width / 2, pic->height / 2);
            reference.append(p);
            av_frame_unref(pic);
        }
    };
    while (av_read_frame(ctx, pkt) >= 0) {
        frames.append(ClipFrame{QByteArray(reinterpret_cast<const char *>(pkt->data), pkt->size),
                                (pkt->flags & AV_PKT_FLAG_KEY) != 0});
        avcodec_send_packet(dec, pkt);
        drain();
        av_packet_unref(pkt);
    }
    // A null packet starts draining, so pictures the decoder still holds come out.
    avcodec_send_packet(dec, nullptr);
    drain();
    av_packet_free(&pkt);
    av_frame_free(&pic);
    avcodec_free_context(&dec);
    avformat_close_input(&ctx);
    // Size, rate and time travel in key frame headers alone, so a stream has to begin with one.
    if (frames.isEmpty() || !frames.first().key) {
        *error = "clip has no leading key frame";
        return false;
    }
    return true;
}

// Second takes bits 0-5, minute 6-11, hour 12-16, day 17-21, month 22-25 and year the rest, enough
// for 2000 to 2063. Nothing is masked, so an out-of-range value spills into its neighbour. A time
// of 10:30:00 contributes 0xA780.
uint32_t PrivateClip::timeWord(int year, int month, int day, int hour, int minute, int second)
{
    return uint32_t(second) | uint32_t(minute) << 6 | uint32_t(hour) << 12 | uint32_t(day) << 17 | uint32_t(month) << 22
           | uint32_t(year - 2000) << 26;
}

QByteArray PrivateClip::privateFrame(int i) const
{
    const ClipFrame &f = frames.at(i);
    QByteArray out;
    if (f.key) {
        out.append("\x00\x00\x01\xFC", 4);
        const int w8 = width / 8, h8 = height / 8;
        // Sizes are 10-bit counts of 8 pixels, with the top two bits of both here: 2560x1440 gives
        // 320 and 180, so 0x12 now, then 0x40 and 0xB4 after the rate. The limit is 8184 pixels.
        out.append(char(0x02 | ((w8 >> 8) & 3) << 4 | ((h8 >> 8) & 3) << 6));
        out.append(char(fps));
        out.append(char(w8 & 0xFF));
        out.append(char(h8 & 0xFF));
        // The clock gains a second every fps frames and wraps at 60: at 25 fps, frame 50 has
        // second 2. fps must not be 0.
        put32(out, timeWord(2026, 12, 26, 10, 30, i / fps % 60));
    } else {
        out.append("\x00\x00\x01\xFD", 4);
    }
    put32(out, uint32_t(f.payload.size()));
    out.append(f.payload);
    return out;
}

QByteArray PrivateClip::privateStream() const
{
    QByteArray out;
    for (int i = 0; i < frames.size(); ++i)
        out.append(privateFrame(i));
    return out;
}

QByteArray PrivateClip::audioFrame(const QByteArray &alaw)
{
    // The explicit length is needed because the literal starts with zero bytes. The size field has
    // 16 bits: 300 bytes of audio give 2C 01.
    QByteArray out("\x00\x00\x01\xFA\x0E\x02", 6);
    out.append(char(alaw.size() & 0xFF));
    out.append(char(alaw.size() >> 8));
    return out + alaw;
}

QByteArray PrivateClip::infoPacket(uint8_t type, const QByteArray &body)
{
    QByteArray out("\x00\x00\x01\xF9", 4);
    out.append(char(type));
    out.append(char(0));
    out.append(char(body.size() & 0xFF));
    out.append(char(body.size() >> 8));
    return out + body;
}

double PrivateClip::psnr(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size() || a.isEmpty())
        return 0;
    double sum = 0;
    for (int i = 0; i < a.size(); ++i) {
        const double d = double(uint8_t(a[i])) - double(uint8_t(b[i]));
        sum += d * d;
    }
    // Identical planes would divide by zero, so 99 stands for a perfect match; an error of 1 in
    // every sample gives about 48.1 dB.
    if (sum == 0)
        return 99;
    return 10 * std::log10(255.0 * 255.0 / (sum / a.size()));
}

// Drops the padding after each row: with stride 704 and width 640, row 2 starts at byte 1408 and
// 640 bytes are taken.
QByteArray PrivateClip::packPlane(const uint8_t *data, int stride, int w, int h)
{
    QByteArray out;
    out.reserve(w * h);
    for (int y = 0; y < h; ++y)
        out.append(reinterpret_cast<const char *>(data + size_t(y) * size_t(stride)), w);
    return out;
}
