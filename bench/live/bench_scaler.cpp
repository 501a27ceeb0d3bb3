// The scaling step of the frame path alone, on the player's own picture processor: a decoded
// picture of each stream's size converted to a cell's RGB32 picture. Grid cells of 1920x1080
// pages are odd as often as even (211 and 423 pixels wide); the cell's frame asks for the width
// it rounds to (CVideoFrame::scaledWidth). One figure per case: ms per picture at the cell's own
// width and at the width the frame asks for. Never fails.

#include <QCoreApplication>
#include <QElapsedTimer>

#include "BenchFigures.h"
#include "VispelPictureProcessor.h"
#include "live/CVideoFrame.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace {

double msPerPicture(const AVFrame *picture, int width, int height)
{
    VispelPictureProcessor processor;
    ZabrelSinkFormat format {ZabrelPixelLayout::Rgb32, width, height};
    ZabrelVideoFrame out;
    processor.convert(picture, nullptr, format, &out); // the scaler's set-up is not measured
    bench::Runs runs;
    for (int round = 0; round < 3; ++round) {
        constexpr int kPictures = 200;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kPictures; ++i) {
            ZabrelVideoFrame frame;
            processor.convert(picture, nullptr, format, &frame);
        }
        runs.add(double(t.nsecsElapsed()) / 1e6 / kPictures);
    }
    return runs.median();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    struct Case { const char *name; int sourceWidth, sourceHeight, cellWidth, cellHeight; };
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
        bench::figure(QStringLiteral("scaler %1 %2x%3 -> cell %4x%5").arg(QLatin1String(c.name)).arg(c.sourceWidth)
                          .arg(c.sourceHeight).arg(c.cellWidth).arg(c.cellHeight),
                      QStringLiteral("%1 ms at the cell's width, %2 ms at %3 (x%4)")
                          .arg(odd, 0, 'f', 3).arg(even, 0, 'f', 3).arg(asked).arg(even > 0 ? odd / even : 0, 0, 'f', 2),
                      QStringLiteral("asked width no slower than the cell's"), bench::verdict(even <= odd));
        av_frame_free(&picture);
    }
    return 0;
}
