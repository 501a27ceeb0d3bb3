#pragma once
// One fish-eye view: the picture it shows, its type, mount and shape, the tiles of the shape
// with what the gestures did to them, and the renderer that draws it (OpenGL or CPU). Every
// call is safe from any thread; drawing happens on the thread that prepared the view.

#include <QImage>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "FennowCpuRenderer.h"
#include "FennowGeometry.h"
#include "FennowPicture.h"

namespace Fennow {

class GlRenderer;

class View
{
public:
    View();
    ~View();

    // Asks for OpenGL drawing; prepare() falls back to the CPU when it cannot be had.
    void setOpenGL(bool wanted);
    // Makes the renderer on the calling thread, which is then the drawing thread.
    void prepare();
    bool usesOpenGL() const;
    // The output size; false (unchanged) outside 1-8192.
    bool init(int width, int height);
    QSize outputSize() const;

    bool setPicture(const uint8_t *const planes[3], const int32_t strides[3], int width, int height);
    // Draws the newest picture; false while there is none or no output size.
    bool draw();
    // The last drawn picture (QImage::Format_RGB32).
    QImage output() const;

    // Type 0 (mounts 0 ceiling and 1 wall, every shape) or 1 (mount 4, shapes 0, 3, 5, 7, 10);
    // a value outside these is refused with false and changes nothing.
    int32_t type() const;
    bool setType(int32_t type);
    int32_t mount() const;
    bool setMount(int32_t mount);
    int32_t shape() const;
    bool setShape(int32_t shape);
    // Lens values: centre x, centre y, radius (picture pixels), field of view and rotation
    // (degrees). All zero: the standard lens of the picture. Out of range: false.
    bool setLensValues(const int16_t values[5]);
    // Aims the next perspective tile (in layout order, from the first after each draw) at the
    // middle of a rectangle of the picture given in units of refWidth x refHeight.
    bool displayRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t refWidth, int32_t refHeight);

    // Gestures in output pixels: a drag pans the tile it started on, a fling carries on for a
    // quarter of a second, a pinch zooms, auto-adjust brings angles and zoom back into range.
    void touchDown(float x, float y);
    void touchMove(float x, float y);
    void touchUp(float x, float y);
    void fling(float velocityX, float velocityY);
    void pinchScale(float scale);
    void autoAdjust();

    // The picture point that output point (x, y) shows; false where it shows nothing.
    bool mapPoint(double x, double y, double *px, double *py) const;
    std::vector<Tile> tiles() const;

private:
    struct TileRect
    {
        int x0, y0, x1, y1;
    };
    TileRect rectOf(const Tile &tile) const;
    int tileAt(double x, double y) const;
    Lens lens() const;
    void relayout();
    void dragBy(double dx, double dy);
    void clampTile(Tile &tile) const;
    std::shared_ptr<PixelMap> buildMap() const;

    mutable std::mutex m_mutex;
    int32_t m_type = 0;
    int32_t m_mount = Ceiling;
    int32_t m_shape = Ball;
    int16_t m_lensValues[5] = {0, 0, 0, 0, 0};
    std::vector<Tile> m_tiles;
    int m_width = 0;
    int m_height = 0;
    size_t m_rectCursor = 0;
    int m_activeTile = -1;
    double m_lastX = 0;
    double m_lastY = 0;
    bool m_geometryChanged = true;
    std::shared_ptr<const Picture> m_picture;
    QImage m_output;

    // Drawing thread only.
    bool m_wantOpenGL = false;
    std::atomic<bool> m_glActive{false};
    std::unique_ptr<GlRenderer> m_gl;
    CpuRenderer m_cpu;
    std::shared_ptr<PixelMap> m_map;
};

} // namespace Fennow
