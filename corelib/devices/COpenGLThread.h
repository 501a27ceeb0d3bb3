#pragma once
// The fish-eye render thread of one video window: it turns the window's round fish-eye
// pictures into the dewarped views of Fennow and hands them to the window's frame sink, drawn
// through OpenGL where the machine has it and on the CPU otherwise. The thread sleeps on its
// command list's condition and draws when a picture or a gesture asks for it. See
// docs/fisheye.md.

#include <QPointer>
#include <QThread>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

#include "Fennow.h"

// The lens record of the stream (info packet 4), 40 bytes: byte 1 the fish-eye kind (0 no
// fish-eye; 1 or 2 view type 0; 3 view type 1), then five 16-bit lens values.
struct FishEyeParams
{
    uint8_t reserved = 0;
    int8_t kind = 0;
    int16_t lens[5] = {0, 0, 0, 0, 0};
    uint8_t rest[28] = {};
};
static_assert(sizeof(FishEyeParams) == 40, "FishEyeParams is 40 bytes");

// The display rectangles of the stream (info packet 8), 64 bytes: byte 1 the count (at most 7),
// from byte 4 the rectangles as four 16-bit values each.
struct FishEyeRects
{
    uint8_t reserved = 0;
    int8_t count = 0;
    uint8_t reserved2[2] = {};
    uint16_t rects[7][4] = {};
    uint8_t rest[4] = {};
};
static_assert(sizeof(FishEyeRects) == 64, "FishEyeRects is 64 bytes");

class COpenGLThread : public QThread
{
    Q_OBJECT
public:
    enum Command : int32_t {
        Create = 0,
        Reinit = 1,
        DrawPicture = 2,
        Redraw = 3,
        ApplyParams = 4,
        ApplyRects = 5,
        Release = 6
    };

    COpenGLThread(int32_t port, uintptr_t window, QObject *parent = nullptr);
    // Stops the thread and waits for it before anything goes.
    ~COpenGLThread() override;

    // Whether an OpenGL context can be made and offers shading language 1.50 or later. Leaves
    // nothing behind.
    bool isSupportOpenGL();
    // Whether the test may run on the calling thread without waiting for another thread.
    static bool canTestHere();
    // Runs the test unless the data facade's flag already holds its answer, and stores the
    // answer there (1 supported, 0 not) as soon as it is known: at once, or, when the GUI thread
    // was too busy to answer within its wait, when it has answered. Returns the flag.
    static int32_t testIntoFlag();
    // The test's rule on a shading-language version text: its first four characters compared
    // as bytes with "1.50".
    static bool versionSupported(const char *version);

    // From the player's threads: the stream's info packets and each decoded picture.
    void onInfoFrame(int32_t port, int32_t value, int32_t infoType, const void *data, int32_t length);
    void onDecodedFrame(int32_t port, const uint8_t *const planes[3], const int32_t strides[3], int32_t width,
                        int32_t height);
    // The window goes: once this returns no picture reaches its sink any more.
    void detachWindow();
    // Whether the render loop runs (a fish-eye stream is being drawn).
    bool rendering() const;
    // Whether the view draws through OpenGL (false on the CPU path or without a view).
    bool drawsWithOpenGL() const;

public slots:
    void onSetVRMountAndShapeType(int mount, int shape);
    void onVRMouseEventType(int event, int x, int y, int extra);

signals:
    // The kind of the stream, and the view's mount and shape, whenever the lens record is applied.
    void setVRFishType(int kind, int mount, int shape);

protected:
    void run() override;

private:
    // A view made before the OpenGL test had answered takes the answer once it is known.
    void useKnownRenderer();
    void startThread();
    void stopThread();
    void Reset();
    void postCommand(int32_t command);
    void setFishEyeParams(const FishEyeParams &params);
    void execute(int32_t command);
    void createView();
    void releaseView();
    void applyParams();
    void applyRects();
    void checkWindowSize();
    void drawFrame();
    void deliver(const QImage &picture);
    void handleMouseEvent(int event, int x, int y, int extra);
    QSize windowSize(const QSize &pictureSize) const;

    const int32_t m_port;
    const uintptr_t m_window;

    mutable std::mutex m_mutex; // the command list, the stop flag and the records
    std::condition_variable m_wake;
    std::deque<int32_t> m_commands;
    bool m_stopped = true;
    FishEyeParams m_params;
    FishEyeRects m_rects;

    mutable std::mutex m_viewMutex; // the view handle, for the callers outside the render thread
    FennowHandle m_view = nullptr;
    QSize m_pictureSize;          // the last picture's size, under the view lock
    QSize m_windowSize;           // render thread: the size the view was set up for
    uint64_t m_sequence = 0;      // render thread
    bool m_rendererKnown = false; // render thread: the view uses the OpenGL test's answer

    std::mutex m_deliverMutex;
    bool m_detached = false;
};
