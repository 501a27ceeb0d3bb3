#include "CVideoFrame.h"

#include <QPainter>

#include "CFrameRepaints.h"
#include "CPlayingFrames.h"

// What the decoder threads and the GUI thread share of a frame besides the sink: a flag, no lock.
struct CVideoFrame::Arrivals
{
    std::atomic<bool> playing{false};
};

namespace {
// Three deep: a picture that comes while the ones before it still wait for their paints (a
// decoder that waited for a CPU hands over two at once, and the GUI thread waited for one too)
// is painted in a later round, not dropped. KV_FRAME_SINK_DEPTH=1 or 2 keeps fewer, for
// comparisons.
int sinkDepth()
{
    static const int depth = [] {
        const int asked = qEnvironmentVariableIntValue("KV_FRAME_SINK_DEPTH");
        return asked == 1 || asked == 2 ? asked : ZabrelLatestFrameSink::kMaxDepth;
    }();
    return depth;
}
} // namespace

CVideoFrame::CVideoFrame(QWidget *surface, Kind kind)
    : QFrame(surface)
    , m_kind(kind)
    , m_sink(std::make_shared<ZabrelLatestFrameSink>(ZabrelSinkFormat{}, sinkDepth()))
    , m_arrivals(std::make_shared<Arrivals>())
{
    // On the decoder thread, after the sink stored the picture. A picture that comes after the
    // window stopped is dropped there: the frame's stop cleared the sink before or clears it
    // after, so neither keeps it. (The sink owns the handler, so the raw pointer outlives it.)
    ZabrelLatestFrameSink *sink = m_sink.get();
    m_sink->setFrameReadyHandler([arrivals = m_arrivals, sink] {
        if (!arrivals->playing.load())
            sink->clearFrame();
    });
    m_sink->setFishEyeView(this);
    if (kind == VideoFrame)
        Zabrel_FrameSink_Register(nativeHandle(), m_sink);
}

CVideoFrame::~CVideoFrame()
{
    m_sink->setFishEyeView(nullptr); // before the view's part of this object goes
    CFrameRepaints::instance().forget(this);
    if (m_playing)
        CPlayingFrames::instance().frameStopped();
    if (m_kind == VideoFrame)
        Zabrel_FrameSink_Unregister(nativeHandle());
}

uint64_t CVideoFrame::deliveredFrames() const
{
    return m_sink->delivered();
}

uint64_t CVideoFrame::droppedFrames() const
{
    return m_sink->dropped();
}

void CVideoFrame::setPlaying(bool playing)
{
    if (playing != m_playing) {
        if (playing)
            CPlayingFrames::instance().frameStarted();
        else
            CPlayingFrames::instance().frameStopped();
    }
    m_playing = playing;
    m_arrivals->playing.store(playing);
    if (playing) {
        // Each round repaints the frame while a picture waits in the sink; each paint takes one,
        // so two pictures that came together are painted in two rounds, in order.
        CFrameRepaints::instance().watch(
            this, [sink = m_sink] { return sink->waiting() > 0; }, [sink = m_sink] { return sink->delivered(); });
    } else {
        CFrameRepaints::instance().forget(this);
        setPicture(QImage());
        m_sink->clearFrame();
    }
    update();
}

void CVideoFrame::setPicture(const QImage &picture)
{
    m_picture = picture;
    // A frame that shows a picture paints every pixel itself, so Qt need not draw what lies
    // beneath it first; without one the idle look (the parent's background) shows through.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_picture.isNull());
}

int CVideoFrame::scaledWidth(int width)
{
    // The scaler's fast paths take even widths only; an odd one costs about twice as much.
    return qMax(2, width & ~1);
}

void CVideoFrame::setOverlayText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    update();
}

void CVideoFrame::setBand(const QRect &band)
{
    m_band = band;
    update();
}

void CVideoFrame::takePending()
{
    if (!m_playing) {
        // A picture that arrives while the window stops: neither the frame nor its sink keeps it.
        m_sink->clearFrame();
        return;
    }
    ZabrelVideoFrame frame;
    if (!m_sink->takeFrame(&frame) || frame.layout != ZabrelPixelLayout::Rgb32 || frame.image.isNull())
        return;
    setPicture(frame.image);
    ++m_presented;
}

void CVideoFrame::paintEvent(QPaintEvent *)
{
    takePending();
    QPainter painter(this);
    if (!m_picture.isNull()) {
        const qreal ratio = devicePixelRatioF();
        const QSize wanted(scaledWidth(int(width() * ratio)), qMax(1, int(height() * ratio)));
        if (m_picture.size() == wanted) {
            painter.drawImage(0, 0, m_picture);
            // The column an even scale width leaves over at the right edge.
            const int drawn = int(m_picture.width() / ratio);
            if (drawn < width())
                painter.fillRect(QRect(drawn, 0, width() - drawn, height()), Qt::black);
        } else {
            painter.drawImage(rect(), m_picture); // until the decoder catches up with a resize
        }
    }
    if (!m_text.isEmpty() && m_playing) {
        QFont font = painter.font();
        font.setPointSize(qMax(1, width() / 25));
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }
    if (!m_band.isNull()) {
        painter.setPen(QPen(Qt::red, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(qMin(m_band.left(), m_band.right()), qMin(m_band.top(), m_band.bottom())),
                               QPoint(qMax(m_band.left(), m_band.right()), qMax(m_band.top(), m_band.bottom()))));
    }
}

void CVideoFrame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const qreal ratio = devicePixelRatioF();
    ZabrelSinkFormat format;
    format.layout = ZabrelPixelLayout::Rgb32;
    format.width = scaledWidth(int(width() * ratio));
    format.height = qMax(1, int(height() * ratio));
    m_sink->setSinkFormat(format);
}

void CVideoFrame::showFishEyeType(int kind, int mount, int shape)
{
    emit sig_setVRFishType(kind, mount, shape);
}

void CVideoFrame::connectFishEyeInput(QObject *receiver, ZabrelFishEyeInput *input)
{
    connect(
        this, &CVideoFrame::sig_setVRMountAndShapeType, receiver,
        [input](int mount, int shape) { input->setMountAndShape(mount, shape); }, Qt::DirectConnection);
    connect(
        this, &CVideoFrame::sig_vrMouseEventType, receiver,
        [input](int event, int x, int y, int extra) { input->mouseEvent(event, x, y, extra); }, Qt::DirectConnection);
}
