#pragma once
// Decodes frames of the private frame format (H.264 behind its header) with FFmpeg, for tests
// that need to see a real picture come out of a stream.

#include <QByteArray>
#include <QList>
#include <QSize>

extern "C" {
#include <libavcodec/avcodec.h>
}

// The size of the first picture the frames decode to, from the first key frame on; an empty
// size when none decodes.
inline QSize firstPictureSize(const QList<QByteArray> &frames)
{
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext *context = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!context || avcodec_open2(context, codec, nullptr) < 0) {
        avcodec_free_context(&context);
        return QSize();
    }
    AVPacket *packet = av_packet_alloc();
    AVFrame *picture = av_frame_alloc();
    QSize size;
    bool started = false;
    for (const QByteArray &frame : frames) {
        const bool key = frame.startsWith(QByteArray::fromHex("000001fc"));
        const bool other = frame.startsWith(QByteArray::fromHex("000001fd"));
        started = started || key;
        if (!started || !(key || other))
            continue;
        const int headerLength = key ? 16 : 8;
        QByteArray payload = frame.mid(headerLength);
        packet->data = reinterpret_cast<uint8_t *>(payload.data());
        packet->size = int(payload.size());
        if (avcodec_send_packet(context, packet) < 0)
            continue;
        if (avcodec_receive_frame(context, picture) == 0) {
            size = QSize(picture->width, picture->height);
            break;
        }
    }
    av_frame_free(&picture);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    return size;
}
