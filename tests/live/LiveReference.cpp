/*
 * Decodes a clip with FFmpeg into Y planes and scores other planes against them by PSNR. Decoded
 * pictures and sink frames are both stripped of row padding, so planes of equal size compare byte
 * by byte. An open failure or missing plane yields an empty result, which scores 0.
 */
#include "LiveReference.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "EmulatorProcess.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

QVector<QByteArray> referenceLuma(const QString &path)
{
    QVector<QByteArray> out;
    AVFormatContext *ctx = nullptr;
    if (avformat_open_input(&ctx, path.toUtf8().constData(), nullptr, nullptr) < 0)
        return out;
    avformat_find_stream_info(ctx, nullptr);
    const AVCodec *codec = avcodec_find_decoder(ctx->streams[0]->codecpar->codec_id);
    AVCodecContext *dec = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(dec, ctx->streams[0]->codecpar);
    avcodec_open2(dec, codec, nullptr);
    AVPacket *pkt = av_packet_alloc();
    AVFrame *pic = av_frame_alloc();
    // One packet may yield no picture or several, so this takes pictures until the decoder has
    // none ready.
    auto drain = [&] {
        while (avcodec_receive_frame(dec, pic) == 0) {
            QByteArray y;
            // Rows lie linesize bytes apart, which can exceed the width.
            for (int row = 0; row < pic->height; ++row)
                y.append(reinterpret_cast<const char *>(pic->data[0] + row * pic->linesize[0]), pic->width);
            out.append(y);
            av_frame_unref(pic);
        }
    };
    while (av_read_frame(ctx, pkt) >= 0) {
        avcodec_send_packet(dec, pkt);
        drain();
        av_packet_unref(pkt);
    }
    // A null packet flushes the decoder; without it the pictures still held back would be lost.
    avcodec_send_packet(dec, nullptr);
    drain();
    av_packet_free(&pkt);
    av_frame_free(&pic);
    avcodec_free_context(&dec);
    avformat_close_input(&ctx);
    return out;
}

QByteArray lumaOf(const ZabrelVideoFrame &frame)
{
    QByteArray y;
    if (!frame.planes[0])
        return y;
    for (int row = 0; row < frame.height; ++row)
        y.append(reinterpret_cast<const char *>(frame.planes[0] + row * frame.strides[0]), frame.width);
    return y;
}

QByteArray cropPlane(const QByteArray &plane, int width, const QRect &rect)
{
    QByteArray out;
    // QRect's bottom is inclusive: top 2 with height 3 takes rows 2, 3 and 4.
    for (int row = rect.top(); row <= rect.bottom(); ++row)
        out.append(plane.mid(row * width + rect.left(), rect.width()));
    return out;
}

double psnr(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size() || a.isEmpty())
        return 0;
    double sum = 0;
    for (int i = 0; i < a.size(); ++i) {
        const double d = double(uint8_t(a[i])) - double(uint8_t(b[i]));
        sum += d * d;
    }
    // Identical planes would divide by zero, hence the fixed 99. A difference of 4 in every byte
    // gives 10*log10(65025/16), about 36.1.
    return sum == 0 ? 99 : 10 * std::log10(255.0 * 255.0 * a.size() / sum);
}

double bestPsnr(const QByteArray &y, const QVector<QByteArray> &reference)
{
    double best = 0;
    for (const QByteArray &r : reference)
        best = std::max(best, psnr(y, r));
    return best;
}

QString emulatorClip(const QString &name)
{
    return QFileInfo(EmulatorProcess::executable()).dir().filePath(QStringLiteral("zvemu-clips/") + name);
}
