#include "COpenGLThread.h"

#include <QDebug>
#include <algorithm>
#include <chrono>
#include <cstring>

#include "CDataCenter.h"
#include "CWriteLogThread.h"
#include "FennowGl.h"
#include "Vispel.h"
#include "zabrel_framesink.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace {

constexpr int32_t kInfoLens = 4;
constexpr int32_t kInfoRects = 8;
constexpr int32_t kRectReference = 8192;
// Nothing to do: the loop still looks at its stop flag this often.
constexpr auto kIdleBound = std::chrono::seconds(1);

// The dewarped picture for a sink that asked for YUV planes.
bool toYuvPlanes(const QImage &rgb, ZabrelVideoFrame *out)
{
    AVFrame *frame = av_frame_alloc();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = rgb.width();
    frame->height = rgb.height();
    if (av_frame_get_buffer(frame, 0) < 0) {
        av_frame_free(&frame);
        return false;
    }
    SwsContext *sws = sws_getContext(rgb.width(), rgb.height(), AV_PIX_FMT_BGRA, rgb.width(), rgb.height(),
                                     AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    const uint8_t *src[1] = {rgb.constBits()};
    const int srcStride[1] = {int(rgb.bytesPerLine())};
    sws_scale(sws, src, srcStride, 0, rgb.height(), frame->data, frame->linesize);
    sws_freeContext(sws);
    for (int i = 0; i < 3; ++i) {
        out->planes[i] = frame->data[i];
        out->strides[i] = frame->linesize[i];
    }
    out->planeStorage = std::shared_ptr<const void>(frame, [](const void *p) {
        AVFrame *f = static_cast<AVFrame *>(const_cast<void *>(p));
        av_frame_free(&f);
    });
    return true;
}

} // namespace

COpenGLThread::COpenGLThread(int32_t port, uintptr_t window, QObject *parent)
    : QThread(parent)
    , m_port(port)
    , m_window(window)
{
}

COpenGLThread::~COpenGLThread()
{
    detachWindow();
    stopThread();
    Reset();
}

// ---- the OpenGL test ---------------------------------------------------------------------

bool COpenGLThread::canTestHere()
{
    return FennowGl::onGuiThread();
}

bool COpenGLThread::versionSupported(const char *version)
{
    if (!version || !*version)
        return false;
    char head[5] = {};
    std::strncpy(head, version, 4);
    return std::memcmp(head, "1.50", 4) >= 0;
}

int32_t COpenGLThread::testIntoFlag()
{
    CDataCenter *data = CDataCenter::instance();
    if (data->openGLSupport() >= 0)
        return data->openGLSupport();
    bool known = true;
    const std::string version = FennowGl::probeShadingLanguage(&known, [](const std::string &late) {
        // The GUI thread has answered at last: the answer counts from now on.
        CWriteLogThread::note(
            QStringLiteral("COpenGLThread: shading language %1 (answered late)").arg(QString::fromStdString(late)));
        CDataCenter *facade = CDataCenter::instance();
        if (facade && facade->openGLSupport() < 0)
            facade->setOpenGLSupport(versionSupported(late.c_str()) ? 1 : 0);
    });
    if (known) {
        CWriteLogThread::note(
            QStringLiteral("COpenGLThread: shading language %1").arg(QString::fromStdString(version)));
        data->setOpenGLSupport(versionSupported(version.c_str()) ? 1 : 0);
    }
    return data->openGLSupport();
}

bool COpenGLThread::isSupportOpenGL()
{
    const std::string version = FennowGl::shadingLanguageVersion();
    CWriteLogThread::note(QStringLiteral("COpenGLThread: shading language %1").arg(QString::fromStdString(version)));
    return versionSupported(version.c_str());
}

// ---- from the player ----------------------------------------------------------------------

void COpenGLThread::onInfoFrame(int32_t port, int32_t, int32_t infoType, const void *data, int32_t length)
{
    if (port < 0 || port != m_port || !data)
        return;
    if (infoType == kInfoRects && length >= int32_t(sizeof(FishEyeRects))) {
        bool running;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            std::memcpy(&m_rects, data, sizeof m_rects);
            running = !m_stopped;
        }
        if (running)
            postCommand(ApplyRects);
        return;
    }
    if (infoType != kInfoLens || length < int32_t(sizeof(FishEyeParams)))
        return;
    FishEyeParams params;
    std::memcpy(&params, data, sizeof params);
    if (params.kind > 0 && !rendering()) {
        // The window shows the dewarped views from now on, not the round picture.
        const int32_t off = 0;
        Vispel_SetRenderOption(m_port, 1, &off);
        stopThread();
        startThread();
        postCommand(Create);
        postCommand(Reinit);
    } else if (params.kind == 0 && rendering()) {
        stopThread();
        Reset();
        const int32_t on = 1;
        Vispel_SetRenderOption(m_port, 1, &on);
    }
    setFishEyeParams(params);
}

void COpenGLThread::onDecodedFrame(int32_t port, const uint8_t *const planes[3], const int32_t strides[3],
                                   int32_t width, int32_t height)
{
    if (port < 0 || port != m_port)
        return;
    {
        std::lock_guard<std::mutex> lock(m_viewMutex);
        if (!m_view || Fennow_SetYUV420PTexture(m_view, planes, strides, width, height) != 1)
            return;
        m_pictureSize = QSize(width, height);
    }
    postCommand(DrawPicture);
}

void COpenGLThread::detachWindow()
{
    std::lock_guard<std::mutex> lock(m_deliverMutex);
    m_detached = true;
}

bool COpenGLThread::rendering() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_stopped;
}

bool COpenGLThread::drawsWithOpenGL() const
{
    std::lock_guard<std::mutex> lock(m_viewMutex);
    return m_view && Fennow_UsesOpenGL(m_view) == 1;
}

// ---- from the window (GUI thread, direct connections) ------------------------------------

void COpenGLThread::onSetVRMountAndShapeType(int mount, int shape)
{
    {
        std::lock_guard<std::mutex> lock(m_viewMutex);
        if (!m_view)
            return;
        // Values the view does not know are refused there and change nothing.
        if (mount < 4)
            Fennow_SetCameraMount(m_view, mount);
        Fennow_SetShape(m_view, shape);
    }
    postCommand(Redraw);
}

void COpenGLThread::onVRMouseEventType(int event, int x, int y, int extra)
{
    handleMouseEvent(event, x, y, extra);
}

void COpenGLThread::handleMouseEvent(int event, int x, int y, int extra)
{
    if (event == 3 && extra < 1)
        return; // a fling without a duration: nothing, not even a redraw
    {
        std::lock_guard<std::mutex> lock(m_viewMutex);
        if (!m_view)
            return;
        const float fx = float(x);
        const float fy = float(y);
        switch (event) {
        case 0:
            Fennow_OnTouchDown(m_view, fx, fy);
            break;
        case 1:
            Fennow_OnTouchUp(m_view, fx, fy);
            Fennow_AutoAdjust(m_view);
            break;
        case 2:
            Fennow_OnTouchMove(m_view, fx, fy);
            break;
        case 3:
            Fennow_OnTouchUp(m_view, fx, fy);
            Fennow_OnTouchFling(m_view, float(double(x) * 1000 / extra), float(double(y) * 1000 / extra));
            break;
        case 4:
            Fennow_OnTouchDown(m_view, fx, fy);
            Fennow_OnTouchPinchScale(m_view, extra > 0 ? 1.06f : 0.89f);
            break;
        default:
            break;
        }
    }
    postCommand(Redraw);
}

// ---- the thread ------------------------------------------------------------------------------

void COpenGLThread::startThread()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = false;
    }
    start(QThread::InheritPriority);
}

void COpenGLThread::stopThread()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_commands.push_front(Release);
    }
    m_wake.notify_all();
    if (QThread::currentThread() != this)
        wait(); // the loop ends at its next wake, whatever it was doing
}

void COpenGLThread::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_commands.clear();
    m_params = FishEyeParams();
}

void COpenGLThread::postCommand(int32_t command)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // One pending draw serves every picture and gesture that came before it.
        if ((command == DrawPicture || command == Redraw)
            && std::find_if(m_commands.begin(), m_commands.end(), [](int32_t c) {
                   return c == DrawPicture || c == Redraw;
               }) != m_commands.end())
            return;
        m_commands.push_back(command);
    }
    m_wake.notify_all();
}

void COpenGLThread::setFishEyeParams(const FishEyeParams &params)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_params = params;
    }
    postCommand(ApplyParams);
}

void COpenGLThread::run()
{
    for (;;) {
        int32_t command;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait_for(lock, kIdleBound, [this] { return m_stopped || !m_commands.empty(); });
            if (m_stopped)
                break;
            if (m_commands.empty())
                continue;
            command = m_commands.front();
            m_commands.pop_front();
        }
        execute(command);
    }
    // The view (and its OpenGL context) belongs to this thread: it goes here.
    releaseView();
}

void COpenGLThread::execute(int32_t command)
{
    if (command == Create) {
        createView();
        return;
    }
    if (!m_view)
        return;
    switch (command) {
    case Reinit:
        checkWindowSize();
        break;
    case DrawPicture:
    case Redraw:
        checkWindowSize();
        drawFrame();
        break;
    case ApplyParams:
        applyParams();
        break;
    case ApplyRects:
        applyRects();
        break;
    case Release:
        releaseView();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
        }
        break;
    default:
        break;
    }
}

void COpenGLThread::createView()
{
    if (m_view)
        return;
    CDataCenter *data = CDataCenter::instance();
    // Not known yet (the GUI thread was busy): the view starts on the CPU and turns to OpenGL
    // when the answer comes (useKnownRenderer).
    testIntoFlag();
    FennowHandle view = nullptr;
    Fennow_Create(&view);
    m_rendererKnown = data->openGLSupport() >= 0;
    Fennow_UseOpenGL(view, data->openGLSupport() == 1 ? 1 : 0);
    Fennow_Prepare(view);
    CWriteLogThread::note(QStringLiteral("COpenGLThread: fish-eye view of port %1 %2")
                              .arg(m_port)
                              .arg(Fennow_UsesOpenGL(view) ? QStringLiteral("OpenGL") : QStringLiteral("CPU")));
    std::lock_guard<std::mutex> lock(m_viewMutex);
    m_view = view;
    m_windowSize = QSize();
}

void COpenGLThread::releaseView()
{
    FennowHandle view;
    {
        std::lock_guard<std::mutex> lock(m_viewMutex);
        view = m_view;
        m_view = nullptr;
    }
    if (view)
        Fennow_Release(view);
}

void COpenGLThread::applyParams()
{
    FishEyeParams params;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        params = m_params;
    }
    int mount, shape;
    {
        std::lock_guard<std::mutex> lock(m_viewMutex);
        const int32_t type = Fennow_GetType(m_view);
        if ((params.kind == 1 || params.kind == 2) && type != 0)
            Fennow_SetType(m_view, 0);
        if (params.kind == 3 && type != 1)
            Fennow_SetType(m_view, 1);
        mount = Fennow_GetCameraMount(m_view);
        shape = Fennow_GetShape(m_view);
        // Lens values out of range are refused by the view; it keeps the ones it had.
        Fennow_SetFecParams(m_view, params.lens[0], params.lens[1], params.lens[2], params.lens[3], params.lens[4]);
    }
    emit setVRFishType(params.kind, mount, shape);
}

void COpenGLThread::applyRects()
{
    FishEyeRects rects;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        rects = m_rects;
    }
    std::lock_guard<std::mutex> lock(m_viewMutex);
    const int count = std::min<int>(rects.count, 7);
    for (int i = 0; i < count; ++i)
        Fennow_DisplayRect(m_view, rects.rects[i][0], rects.rects[i][1], rects.rects[i][2], rects.rects[i][3],
                           kRectReference, kRectReference);
}

QSize COpenGLThread::windowSize(const QSize &pictureSize) const
{
    const std::shared_ptr<ZabrelFrameSink> sink = Zabrel_FrameSink_Find(m_window);
    const ZabrelSinkFormat format = sink ? sink->sinkFormat() : ZabrelSinkFormat{};
    if (format.width > 0 && format.height > 0)
        return {format.width, format.height};
    return pictureSize;
}

void COpenGLThread::checkWindowSize()
{
    QSize picture;
    {
        std::lock_guard<std::mutex> lock(m_viewMutex);
        picture = m_pictureSize;
    }
    const QSize size = windowSize(picture);
    if (size.isEmpty() || size == m_windowSize)
        return;
    m_windowSize = size;
    std::lock_guard<std::mutex> lock(m_viewMutex);
    Fennow_Init(m_view, size.width(), size.height());
}

void COpenGLThread::useKnownRenderer()
{
    if (m_rendererKnown || !m_view)
        return;
    const int32_t support = CDataCenter::instance()->openGLSupport();
    if (support < 0)
        return;
    m_rendererKnown = true;
    Fennow_UseOpenGL(m_view, support == 1 ? 1 : 0);
}

void COpenGLThread::drawFrame()
{
    useKnownRenderer();
    // Drawing runs on this thread without the view lock: only this thread releases the view.
    if (Fennow_Drawself(m_view) != 1)
        return;
    deliver(Fennow_GetOutput(m_view));
}

void COpenGLThread::deliver(const QImage &picture)
{
    std::lock_guard<std::mutex> lock(m_deliverMutex);
    if (m_detached || picture.isNull())
        return;
    const std::shared_ptr<ZabrelFrameSink> sink = Zabrel_FrameSink_Find(m_window);
    if (!sink)
        return;
    ZabrelVideoFrame frame;
    frame.port = m_port;
    frame.width = picture.width();
    frame.height = picture.height();
    {
        std::lock_guard<std::mutex> viewLock(m_viewMutex);
        frame.sourceWidth = m_pictureSize.width();
        frame.sourceHeight = m_pictureSize.height();
    }
    frame.sequence = ++m_sequence;
    if (sink->sinkFormat().layout == ZabrelPixelLayout::Yuv420Planes) {
        frame.layout = ZabrelPixelLayout::Yuv420Planes;
        if (!toYuvPlanes(picture, &frame))
            return;
    } else {
        frame.layout = ZabrelPixelLayout::Rgb32;
        frame.image = picture;
    }
    sink->presentFrame(std::move(frame));
}
