/*
 * Holds the state of one fish-eye view and turns it into output pictures. Setters and gestures
 * change tiles, lens values or sizes under m_mutex and raise m_geometryChanged. draw takes the
 * current picture, rebuilds the pixel map if that flag is up, and renders through OpenGL or the
 * CPU without holding the lock. prepare chooses the renderer and belongs on the thread that calls
 * draw. The helpers lens, relayout, clampTile, rectOf, tileAt and dragBy do not lock; their
 * callers do.
 */
#include "FennowView.h"

#include <algorithm>
#include <cmath>

#include "FennowCpuRenderer.h"
#include "FennowGlRenderer.h"

namespace Fennow {

namespace {

constexpr int kMaxSide = 8192;
// A fling is applied at once as a drag of this duration: 800 pixels per second move the view by
// 200 pixels.
constexpr double kFlingSeconds = 0.25;
constexpr double kPi = 3.14159265358979323846;

// The range test depends on the Shape values running without a gap from Ball to Grid3R.
bool typeAllows(int32_t type, int32_t mount, int32_t shape)
{
    if (type == 1)
        return mount == Single
               && (shape == Ball || shape == Cylinder || shape == Rectangle || shape == Grid4R || shape == Grid3R);
    return (mount == Ceiling || mount == Wall) && shape >= Ball && shape <= Grid3R;
}

double wrapDegrees(double a)
{
    // The result lies in [-180, 180): 190 becomes -170, -190 becomes 170 and 180 becomes -180.
    // fmod keeps the sign of its argument, hence the correction for negatives.
    a = std::fmod(a + 180.0, 360.0);
    return (a < 0 ? a + 360.0 : a) - 180.0;
}

} // namespace

View::View()
{
    // Gives the view its tiles before the first call; no lock is needed while the object is being
    // constructed.
    relayout();
}

View::~View() = default;

void View::setOpenGL(bool wanted)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Takes effect at the next prepare().
    m_wantOpenGL = wanted;
}

void View::prepare()
{
    bool wanted;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The wish is copied so that the lock is free during create(), which may wait for the GUI
        // thread. That thread could otherwise be stuck on this mutex in one of the view's methods.
        wanted = m_wantOpenGL;
    }
    std::unique_ptr<GlRenderer> gl;
    if (wanted) {
        gl = std::make_unique<GlRenderer>();
        if (!gl->create())
            gl.reset();
    }
    m_glActive = gl != nullptr;
    m_gl = std::move(gl);
    // Without a map the next draw() builds one and tells the new renderer that the map has
    // changed.
    m_map.reset();
}

bool View::usesOpenGL() const
{
    return m_glActive.load();
}

bool View::init(int width, int height)
{
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (width != m_width || height != m_height)
        m_geometryChanged = true;
    m_width = width;
    m_height = height;
    return true;
}

QSize View::outputSize() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {m_width, m_height};
}

bool View::setPicture(const uint8_t *const planes[3], const int32_t strides[3], int width, int height)
{
    // The planes are copied into a new Picture before locking. A draw in progress keeps the old
    // one alive through its own pointer.
    auto picture = std::make_shared<Picture>();
    if (!picture->assign(planes, strides, width, height))
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    // A new picture of the same size leaves the map valid, so steady playback does not rebuild it.
    if (!m_picture || m_picture->width != width || m_picture->height != height)
        m_geometryChanged = true;
    m_picture = std::move(picture);
    return true;
}

bool View::draw()
{
    std::shared_ptr<const Picture> picture;
    bool rebuild;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Display rectangles given after this draw start again at the first perspective tile.
        m_rectCursor = 0;
        if (!m_picture || m_width < 1)
            return false;
        picture = m_picture;
        rebuild = m_geometryChanged || !m_map;
        // Cleared before buildMap() takes the lock again: a change that arrives in between raises
        // the flag anew, and the next draw rebuilds.
        m_geometryChanged = false;
    }
    // The drawing thread alone touches the map and the renderer.
    if (rebuild)
        m_map = buildMap();
    QImage image;
    if (m_gl) {
        image = m_gl->render(*m_map, *picture, rebuild);
        if (image.isNull()) {
            m_gl.reset(); // OpenGL stopped working: the CPU draws from now on
            m_glActive = false;
        }
    }
    if (image.isNull())
        image = m_cpu.render(*m_map, *picture, rebuild);
    std::lock_guard<std::mutex> lock(m_mutex);
    // A failed draw replaces the previous output with a null image.
    m_output = std::move(image);
    return !m_output.isNull();
}

QImage View::output() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_output;
}

// ---- type, mount, shape, lens ------------------------------------------------------------

int32_t View::type() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_type;
}

bool View::setType(int32_t type)
{
    if (type != 0 && type != 1)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (type == m_type)
        return true;
    m_type = type;
    // A change of type also resets the mount, and drops a shape the new type lacks: going to type
    // 1, Grid4R stays while Grid1O5R becomes Ball.
    m_mount = type == 1 ? Single : Ceiling;
    if (!typeAllows(m_type, m_mount, m_shape))
        m_shape = Ball;
    relayout();
    return true;
}

int32_t View::mount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mount;
}

bool View::setMount(int32_t mount)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // For type 1 the shape is left out of the test by passing Ball, which that type allows; the
    // mount alone decides.
    if (!typeAllows(m_type, mount, m_type == 1 ? Ball : m_shape))
        return false;
    // Setting the current mount again keeps the tiles as the user has turned them.
    if (mount != m_mount) {
        m_mount = mount;
        relayout();
    }
    return true;
}

int32_t View::shape() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_shape;
}

bool View::setShape(int32_t shape)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!typeAllows(m_type, m_mount, shape))
        return false;
    // As with the mount, only a real change lays the tiles out afresh and loses their aims.
    if (shape != m_shape) {
        m_shape = shape;
        relayout();
    }
    return true;
}

bool View::setLensValues(const int16_t values[5])
{
    // Five zeros mean unset and select the standard lens. Otherwise the order is centre x, centre
    // y, radius, field of view, rotation, so {0, 0, 0, 180, 0} is refused for its radius.
    const bool unset = std::all_of(values, values + 5, [](int16_t v) { return v == 0; });
    if (!unset) {
        const bool valid = values[0] >= 0 && values[1] >= 0 && values[2] >= 1 && values[3] >= 60 && values[3] <= 360
                           && values[4] >= -360 && values[4] <= 360;
        if (!valid)
            return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!std::equal(values, values + 5, m_lensValues)) {
        std::copy(values, values + 5, m_lensValues);
        m_geometryChanged = true;
    }
    return true;
}

Lens View::lens() const
{
    // Without a picture the radius is 0, which makes project and unproject return false.
    if (std::all_of(m_lensValues, m_lensValues + 5, [](int16_t v) { return v == 0; }))
        return m_picture ? Lens::standard(m_picture->width, m_picture->height) : Lens{0, 0, 0};
    Lens lens;
    lens.centreX = m_lensValues[0];
    lens.centreY = m_lensValues[1];
    lens.radius = m_lensValues[2];
    lens.fovDegrees = m_lensValues[3];
    lens.rotationDegrees = m_lensValues[4];
    return lens;
}

bool View::displayRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t refWidth, int32_t refHeight)
{
    if (refWidth < 1 || refHeight < 1 || left < 0 || top < 0 || right <= left || bottom <= top || right > refWidth
        || bottom > refHeight)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_picture)
        return false;
    const Lens l = lens();
    Vec3 ray;
    // The middle of the rectangle, scaled from the reference size to picture pixels, becomes the
    // tile's aim.
    const double px = (left + right) / 2.0 / refWidth * m_picture->width;
    const double py = (top + bottom) / 2.0 / refHeight * m_picture->height;
    if (!l.unproject(px, py, &ray))
        return false;
    size_t seen = 0;
    for (Tile &tile : m_tiles) {
        // seen counts perspective tiles alone, since && and || stop early for other kinds. With
        // m_rectCursor at 1 the first one is passed over and the second aimed; once all are used
        // the call returns false.
        if (tile.kind != Tile::Perspective || seen++ != m_rectCursor)
            continue;
        MountFrame::of(m_mount).angles(ray, &tile.pan, &tile.tilt);
        // A rectangle 200 wide in a reference of 1000 on a 180 degree lens gives 36 degrees.
        tile.fov = double(right - left) / refWidth * l.fovDegrees;
        clampTile(tile);
        ++m_rectCursor;
        m_geometryChanged = true;
        return true;
    }
    return false;
}

// ---- gestures ------------------------------------------------------------------------------

void View::touchDown(float x, float y)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The tile stays active after touchUp, so that a fling or pinch still finds it; a touch
    // outside all tiles sets -1.
    m_activeTile = tileAt(x, y);
    m_lastX = x;
    m_lastY = y;
}

void View::touchMove(float x, float y)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_activeTile < 0)
        return;
    Tile &tile = m_tiles[size_t(m_activeTile)];
    if (tile.kind == Tile::Original || tile.kind == Tile::Hat || tile.kind == Tile::Bowl) {
        // The picture point under the finger stays under it: the ball turns about its middle.
        const TileRect r = rectOf(tile);
        const double cx = (r.x0 + r.x1) / 2.0;
        const double cy = (r.y0 + r.y1) / 2.0;
        const double turned = std::atan2(y - cy, x - cx) - std::atan2(m_lastY - cy, m_lastX - cx);
        // mapTile adds pan to the output angle, so a finger that turns by 30 degrees needs 30 less
        // pan to keep its picture point. Wrapping also removes the 360 degree jump of atan2.
        tile.pan = wrapDegrees(tile.pan - turned * 180.0 / kPi);
        m_geometryChanged = true;
    } else {
        dragBy(x - m_lastX, y - m_lastY);
    }
    // Moves are measured from the last position, not from the touch-down.
    m_lastX = x;
    m_lastY = y;
}

void View::touchUp(float x, float y)
{
    // touchMove takes the mutex itself, so it must not be locked here.
    touchMove(x, y);
}

void View::fling(float velocityX, float velocityY)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // dragBy turns perspective and panorama tiles; a ball does not turn on a fling.
    if (m_activeTile >= 0)
        dragBy(velocityX * kFlingSeconds, velocityY * kFlingSeconds);
}

void View::pinchScale(float scale)
{
    // Written this way round, the test also refuses NaN.
    if (!(scale > 0))
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_activeTile < 0)
        return;
    Tile &tile = m_tiles[size_t(m_activeTile)];
    if (tile.kind == Tile::Perspective)
        tile.fov /= scale;
    else if (tile.kind != Tile::Panorama)
        tile.zoom *= scale;
    clampTile(tile);
    m_geometryChanged = true;
}

void View::autoAdjust()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Tile &tile : m_tiles)
        clampTile(tile);
    m_geometryChanged = true;
}

void View::dragBy(double dx, double dy)
{
    Tile &tile = m_tiles[size_t(m_activeTile)];
    const TileRect r = rectOf(tile);
    // At least 1, so that a tile rounded to no width does not divide by zero.
    const double tw = std::max(1, r.x1 - r.x0);
    if (tile.kind == Tile::Perspective) {
        // Dragging moves the scene with the finger: the view turns the other way.
        tile.pan -= dx / tw * tile.fov;
        // dy is divided by the width as well, because fov is horizontal: 100 pixels on a tile 400
        // wide with 70 degrees turn the view by 17.5 either way.
        tile.tilt -= dy / tw * tile.fov;
    } else if (tile.kind == Tile::Panorama) {
        tile.pan -= dx / tw * tile.span;
    }
    clampTile(tile);
    m_geometryChanged = true;
}

void View::clampTile(Tile &tile) const
{
    const MountFrame frame = MountFrame::of(m_mount);
    tile.pan = wrapDegrees(tile.pan);
    if (tile.kind == Tile::Perspective) {
        // The tilt limits come from the mount: -60 to 60 on a wall, otherwise 0 to 90. Pan is
        // wrapped but not limited.
        tile.tilt = std::clamp(tile.tilt, frame.tiltMin, frame.tiltMax);
        tile.fov = std::clamp(tile.fov, 20.0, 120.0);
    } else {
        tile.zoom = std::clamp(tile.zoom, 1.0, 4.0);
    }
}

// ---- layout and map ---------------------------------------------------------------------------

void View::relayout()
{
    // The new list may be shorter, so an old m_activeTile could point past its end and has to go.
    m_tiles = layoutOf(m_shape, m_mount);
    m_activeTile = -1;
    m_rectCursor = 0;
    m_geometryChanged = true;
}

std::vector<Tile> View::tiles() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tiles;
}

View::TileRect View::rectOf(const Tile &tile) const
{
    // Edges are rounded rather than widths, so neighbours meet without gap or overlap: thirds of
    // 100 pixels become 0-33, 33-67 and 67-100.
    return {int(std::lround(tile.left * m_width)), int(std::lround(tile.top * m_height)),
            int(std::lround((tile.left + tile.width) * m_width)),
            int(std::lround((tile.top + tile.height) * m_height))};
}

int View::tileAt(double x, double y) const
{
    for (size_t i = 0; i < m_tiles.size(); ++i) {
        const TileRect r = rectOf(m_tiles[i]);
        // A shared edge belongs to the right or lower tile.
        if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1)
            return int(i);
    }
    return -1;
}

bool View::mapPoint(double x, double y, double *px, double *py) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int i = tileAt(x, y);
    if (i < 0 || !m_picture)
        return false;
    const TileRect r = rectOf(m_tiles[size_t(i)]);
    // x and y are positions, not pixel indices, so no half pixel is added, unlike in buildMap.
    return mapTile(m_tiles[size_t(i)], MountFrame::of(m_mount), lens(), x - r.x0, y - r.y0, r.x1 - r.x0, r.y1 - r.y0,
                   px, py);
}

std::shared_ptr<PixelMap> View::buildMap() const
{
    std::vector<Tile> tiles;
    std::vector<TileRect> rects;
    MountFrame frame;
    Lens l;
    int pictureWidth, pictureHeight;
    auto map = std::make_shared<PixelMap>();
    {
        // Everything the loops need is copied here, so setters and gestures do not wait while the
        // map is computed.
        std::lock_guard<std::mutex> lock(m_mutex);
        tiles = m_tiles;
        for (const Tile &t : tiles)
            rects.push_back(rectOf(t));
        frame = MountFrame::of(m_mount);
        l = lens();
        map->width = m_width;
        map->height = m_height;
        pictureWidth = m_picture ? m_picture->width : 0;
        pictureHeight = m_picture ? m_picture->height : 0;
    }
    // Pixels that are skipped below, or that no tile covers, keep the (-1, -1) the renderers draw
    // black.
    map->points.assign(size_t(map->width) * size_t(map->height) * 2, -1.0f);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const TileRect &r = rects[i];
        const double tw = r.x1 - r.x0;
        const double th = r.y1 - r.y0;
        for (int y = r.y0; y < r.y1; ++y) {
            float *row = map->points.data() + (size_t(y) * size_t(map->width)) * 2;
            for (int x = r.x0; x < r.x1; ++x) {
                double px, py;
                // The first pixel of a tile asks for 0.5, its centre.
                if (!mapTile(tiles[i], frame, l, x - r.x0 + 0.5, y - r.y0 + 0.5, tw, th, &px, &py))
                    continue;
                // A lens circle may reach beyond the picture; those points count as showing
                // nothing.
                if (px < 0 || py < 0 || px > pictureWidth || py > pictureHeight)
                    continue;
                row[size_t(x) * 2] = float(px);
                row[size_t(x) * 2 + 1] = float(py);
            }
        }
    }
    return map;
}

} // namespace Fennow
