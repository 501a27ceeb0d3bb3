#pragma once
// The video surface of a cell. Its address is the cell's native window handle: the frame
// registers a newest-frame sink under it, and the player hands every decoded picture of the
// window to that sink, already converted and scaled to the frame's size on the decoder thread.
// Each paint takes the oldest picture waiting in the sink, which holds two: a picture that
// arrives while the one before it still waits is painted in the next round, and a third pushes
// the oldest out, so painting never waits for a decoder and never falls more than a picture
// behind. Over the picture it draws the cell's own overlays:
// the centred message and the digital-zoom rectangle. See docs/live-view.md.

#include <atomic>
#include <memory>

#include <QFrame>
#include <QImage>
#include <QRect>

#include "zabrel_fisheyeview.h"
#include "zabrel_framesink.h"

class CVideoFrame : public QFrame, public ZabrelFishEyeView
{
    Q_OBJECT

public:
    // What the surface makes the frame for. Only the video frame registers its sink under its
    // address, so only it receives the player's pictures; the picture frame, which the surface
    // keeps hidden at its top-left corner, is never drawn into.
    enum Kind { VideoFrame = 0, PictureFrame = 1 };

    CVideoFrame(QWidget *surface, Kind kind);
    ~CVideoFrame() override;

    uintptr_t nativeHandle() const { return reinterpret_cast<uintptr_t>(this); }
    Kind kind() const { return m_kind; }

    // Whether the window shows video; off drops the held picture so the idle look shows.
    void setPlaying(bool playing);
    bool hasPicture() const { return !m_picture.isNull(); }
    QImage picture() const { return m_picture; }
    uint64_t presentedFrames() const { return m_presented; }
    // The pictures the sink received, and of them those pushed out before a paint took them.
    uint64_t deliveredFrames() const;
    uint64_t droppedFrames() const;

    void setOverlayText(const QString &text);
    // The rubber band of a digital-zoom drag in frame coordinates; a null rectangle removes it.
    void setBand(const QRect &band);
    QRect band() const { return m_band; }

    // The picture width the frame asks the player for, for a frame of the given width.
    static int scaledWidth(int width);

    // The fish-eye view: what the renderer shows comes out as sig_setVRFishType, and the two
    // control signals below go to the renderer's input.
    QObject *fishEyeObject() override { return this; }
    void showFishEyeType(int kind, int mount, int shape) override;
    void connectFishEyeInput(QObject *receiver, ZabrelFishEyeInput *input) override;

signals:
    void sig_setVRFishType(int type, int mount, int shape);
    void sig_setVRMountAndShapeType(int mount, int shape);
    void sig_vrMouseEventType(int event, int x, int y, int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Arrivals;
    void takePending();
    void setPicture(const QImage &picture);

    Kind m_kind;
    bool m_playing = false;
    QImage m_picture;
    QString m_text;
    QRect m_band;
    uint64_t m_presented = 0;
    std::shared_ptr<ZabrelLatestFrameSink> m_sink;
    std::shared_ptr<Arrivals> m_arrivals;
};
