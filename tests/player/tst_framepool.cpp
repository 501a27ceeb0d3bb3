// The decoder's picture pool: the pictures are FFmpeg's own, bit for bit, through a change of
// size; no two planes of the pictures in use start at one offset into a page; and a picture
// outlives the decoder and the pool it came from.
#include <QTemporaryDir>
#include <QtTest>
#include <set>

#include "../common/PrivateClip.h"
#include "VispelFramePool.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace {

struct Decoder
{
    VispelFramePool pool;
    AVCodecContext *context = nullptr;

    Decoder()
    {
        const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
        context = avcodec_alloc_context3(codec);
        context->thread_count = 1;
        pool.attach(context);
        avcodec_open2(context, codec, nullptr);
    }
    ~Decoder() { avcodec_free_context(&context); }

    // Every picture the clip's frames give, in order.
    QVector<AVFrame *> decode(const PrivateClip &clip)
    {
        QVector<AVFrame *> pictures;
        AVPacket *packet = av_packet_alloc();
        for (const ClipFrame &frame : clip.frames) {
            av_new_packet(packet, int(frame.payload.size()));
            memcpy(packet->data, frame.payload.constData(), size_t(frame.payload.size()));
            avcodec_send_packet(context, packet);
            av_packet_unref(packet);
            for (AVFrame *picture = av_frame_alloc(); avcodec_receive_frame(context, picture) == 0;
                 picture = av_frame_alloc())
                pictures.append(picture);
        }
        av_packet_free(&packet);
        return pictures;
    }
};

void freeAll(QVector<AVFrame *> &pictures)
{
    for (AVFrame *&picture : pictures)
        av_frame_free(&picture);
    pictures.clear();
}

} // namespace

class TestFramePool : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    PrivateClip m_small;
    PrivateClip m_large;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_small.make(m_dir.path(), 352, 288, 12, 25, false, &error), qPrintable(error));
        QVERIFY2(m_large.make(m_dir.path(), 1280, 720, 12, 25, false, &error), qPrintable(error));
    }

    void givesFfmpegsOwnPicturesThroughAChangeOfSize()
    {
        Decoder decoder;
        for (const PrivateClip *clip : {&m_small, &m_large, &m_small}) {
            QVector<AVFrame *> pictures = decoder.decode(*clip);
            // The decoder holds back nothing (no B frames), so every frame gave its picture.
            QCOMPARE(pictures.size(), clip->reference.size());
            for (int i = 0; i < pictures.size(); ++i) {
                const AVFrame *p = pictures[i];
                const ClipPicture &want = clip->reference[i];
                QCOMPARE(p->width, want.width);
                QCOMPARE(p->height, want.height);
                QVERIFY2(PrivateClip::packPlane(p->data[0], p->linesize[0], p->width, p->height) == want.y,
                         qPrintable(QString("Y of picture %1").arg(i)));
                QVERIFY(PrivateClip::packPlane(p->data[1], p->linesize[1], p->width / 2, p->height / 2) == want.u);
                QVERIFY(PrivateClip::packPlane(p->data[2], p->linesize[2], p->width / 2, p->height / 2) == want.v);
                for (int plane = 0; plane < 3; ++plane)
                    QCOMPARE(uintptr_t(p->data[plane]) % 64, uintptr_t(0));
            }
            freeAll(pictures);
        }
    }

    void startsNoTwoPlanesInUseAtOnePageOffset()
    {
        Decoder decoder;
        QVector<AVFrame *> pictures = decoder.decode(m_large);
        std::set<uintptr_t> offsets;
        int planes = 0;
        for (const AVFrame *p : pictures)
            for (int plane = 0; plane < 3; ++plane, ++planes)
                offsets.insert(uintptr_t(p->data[plane]) % VispelFramePool::kPage);
        QCOMPARE(int(offsets.size()), planes);
        freeAll(pictures);
    }

    void keepsAPictureAfterTheDecoderAndItsPoolAreGone()
    {
        QVector<AVFrame *> pictures;
        {
            Decoder decoder;
            pictures = decoder.decode(m_small);
        }
        // Under the address sanitizer a freed buffer would be reported here.
        const AVFrame *last = pictures.last();
        QVERIFY(PrivateClip::packPlane(last->data[0], last->linesize[0], last->width, last->height)
                == m_small.reference.last().y);
        freeAll(pictures);
    }
};

QTEST_GUILESS_MAIN(TestFramePool)
#include "tst_framepool.moc"
