/*
 * Converts between output pixels, rays in camera coordinates and points of the fish-eye picture.
 * layoutOf chooses the tiles of a shape, with their aims taken from the pan range of the
 * MountFrame. mapTile then takes a position within a tile: perspective and panorama tiles build a
 * ray with MountFrame::direction and pass it to Lens::project, while ball tiles go straight to the
 * lens circle. Lens::unproject and MountFrame::angles run the opposite way, from a picture point
 * to pan and tilt.
 */
#include "FennowGeometry.h"

#include <algorithm>
#include <cmath>

namespace Fennow {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;

Vec3 add(const Vec3 &a, const Vec3 &b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 scale(const Vec3 &a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}
double dot(const Vec3 &a, const Vec3 &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 cross(const Vec3 &a, const Vec3 &b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Ball tiles: the radius in the circle (0 centre, 1 rim) that a radius in the tile shows.
double ballRadius(Tile::Kind kind, double rho)
{
    // All three curves keep 0 at 0 and 1 at 1, so the rim stays the rim. For rho = 0.5 the hat
    // gives 1/3, the bowl about 0.414 and the plain circle 0.5. asin needs rho <= 1, which mapTile
    // checks first.
    switch (kind) {
    case Tile::Hat:
        return std::asin(rho) / (kPi / 2); // a dome seen from outside
    case Tile::Bowl:
        return std::tan(rho * kPi / 4); // a bowl seen from inside
    default:
        return rho; // the circle as the lens drew it
    }
}

} // namespace

Lens Lens::standard(int width, int height)
{
    Lens lens;
    lens.centreX = width / 2.0;
    lens.centreY = height / 2.0;
    lens.radius = std::min(width, height) / 2.0;
    return lens;
}

bool Lens::project(const Vec3 &ray, double *px, double *py) const
{
    const double length = std::sqrt(dot(ray, ray));
    if (length <= 0 || radius <= 0)
        return false;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const double theta = std::acos(std::clamp(ray.z / length, -1.0, 1.0));
    const double half = fovDegrees * kRad / 2;
    // The small tolerance keeps rays that lie exactly on the rim from being lost to rounding.
    if (theta > half + 1e-9)
        return false;
    const double phi = std::atan2(ray.y, ray.x) + rotationDegrees * kRad;
    // With a 180 degree lens of radius 500, a ray 45 degrees off the axis lands 250 from the
    // centre.
    const double r = radius * theta / half;
    *px = centreX + r * std::cos(phi);
    *py = centreY + r * std::sin(phi);
    return true;
}

bool Lens::unproject(double px, double py, Vec3 *ray) const
{
    const double dx = px - centreX;
    const double dy = py - centreY;
    const double r = std::hypot(dx, dy);
    if (radius <= 0 || r > radius)
        return false;
    // The inverse of project: 250 of radius 500 on a 180 degree lens gives 45 degrees. The ray
    // built from it has length 1.
    const double theta = r / radius * fovDegrees * kRad / 2;
    const double phi = std::atan2(dy, dx) - rotationDegrees * kRad;
    *ray = {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
    return true;
}

MountFrame MountFrame::of(int32_t mount)
{
    MountFrame f;
    // Every mount value other than Wall, Single included, takes the second branch and keeps the
    // default tilt range of 0 to 90 and the full pan circle.
    if (mount == Wall) {
        // The lens looks ahead: pan from straight ahead towards the right, tilt down.
        f.front = {0, 0, 1};
        f.side = {1, 0, 0};
        f.down = {0, 1, 0};
        f.tiltMin = -60;
        f.tiltMax = 60;
        f.panStart = -90;
        f.panSpan = 180;
    } else {
        // The lens looks down: the horizon is the rim, pan 0 the picture's right.
        f.front = {1, 0, 0};
        f.side = {0, 1, 0};
        f.down = {0, 0, 1};
    }
    return f;
}

Vec3 MountFrame::direction(double panDegrees, double tiltDegrees) const
{
    const double p = panDegrees * kRad;
    const double t = tiltDegrees * kRad;
    // The three axes are perpendicular unit vectors, so the result has length 1. At a tilt of 90
    // it is `down` for whatever pan.
    return add(scale(add(scale(front, std::cos(p)), scale(side, std::sin(p))), std::cos(t)), scale(down, std::sin(t)));
}

void MountFrame::angles(const Vec3 &d, double *panDegrees, double *tiltDegrees) const
{
    // Undoes direction for a vector of any length above zero; pan comes out between -180 and 180.
    const double length = std::sqrt(dot(d, d));
    *tiltDegrees = std::asin(std::clamp(dot(d, down) / length, -1.0, 1.0)) / kRad;
    *panDegrees = std::atan2(dot(d, side), dot(d, front)) / kRad;
}

std::vector<Tile> layoutOf(int32_t shape, int32_t mount)
{
    const MountFrame frame = MountFrame::of(mount);
    const bool wall = mount == Wall;
    auto place = [](Tile t, double left, double top, double width, double height) {
        t.left = left;
        t.top = top;
        t.width = width;
        t.height = height;
        return t;
    };
    // n perspective tiles spread evenly over the mount's pan range.
    auto ptz = [&](int i, int n) {
        Tile t;
        t.kind = Tile::Perspective;
        // On a wall the tiles sit in the middle of equal slices: n = 2 gives pans of -45 and 45, n
        // = 1 gives 0. Elsewhere they start at 0 and go round: n = 4 gives 0, 90, 180 and 270.
        t.pan = wall ? frame.panStart + (i + 0.5) * frame.panSpan / n : i * 360.0 / n;
        t.tilt = wall ? 0 : 30;
        t.fov = 70;
        return t;
    };
    auto pano = [&](double start, double span) {
        Tile t;
        t.kind = Tile::Panorama;
        t.pan = start;
        t.span = span;
        t.tilt = wall ? -45 : 0;
        t.tiltBottom = wall ? 45 : 70;
        return t;
    };
    auto ball = [](Tile::Kind kind) {
        Tile t;
        t.kind = kind;
        return t;
    };
    switch (shape) {
    case BallHat:
        return {ball(Tile::Hat)};
    case BallBowl:
        return {ball(Tile::Bowl)};
    case Cylinder:
        return {pano(frame.panStart, frame.panSpan)};
    case Cylinders:
        // The lower strip goes on where the upper one ends: -90 to 0 and 0 to 90 on a wall, 0 to
        // 180 and 180 to 360 otherwise.
        return {place(pano(frame.panStart, frame.panSpan / 2), 0, 0, 1, 0.5),
                place(pano(frame.panStart + frame.panSpan / 2, frame.panSpan / 2), 0, 0.5, 1, 0.5)};
    case Rectangle:
        return {ptz(0, 1)};
    case Rectangle2R:
        return {place(ptz(0, 2), 0, 0, 0.5, 1), place(ptz(1, 2), 0.5, 0, 0.5, 1)};
    case Grid4R: {
        std::vector<Tile> tiles;
        for (int i = 0; i < 4; ++i)
            tiles.push_back(place(ptz(i, 4), (i % 2) * 0.5, (i / 2) * 0.5, 0.5, 0.5));
        return tiles;
    }
    case Grid1O5R: {
        // The original circle takes the first cell of a 3 x 2 grid, so perspective tile i goes to
        // cell i + 1: i = 2 lands in cell 3, the left column of the lower row.
        std::vector<Tile> tiles{place(ball(Tile::Original), 0, 0, 1.0 / 3, 0.5)};
        for (int i = 0; i < 5; ++i)
            tiles.push_back(place(ptz(i, 5), ((i + 1) % 3) / 3.0, ((i + 1) / 3) * 0.5, 1.0 / 3, 0.5));
        return tiles;
    }
    case Grid1L2R:
        return {place(pano(frame.panStart, frame.panSpan), 0, 0, 1, 0.5), place(ptz(0, 2), 0, 0.5, 0.5, 0.5),
                place(ptz(1, 2), 0.5, 0.5, 0.5, 0.5)};
    case Grid3R:
        return {place(ptz(0, 3), 0, 0, 2.0 / 3, 1), place(ptz(1, 3), 2.0 / 3, 0, 1.0 / 3, 0.5),
                place(ptz(2, 3), 2.0 / 3, 0.5, 1.0 / 3, 0.5)};
    // Ball ends up here, as does a shape value without a case.
    default:
        return {ball(Tile::Original)};
    }
}

bool mapTile(const Tile &tile, const MountFrame &frame, const Lens &lens, double x, double y, double w, double h,
             double *px, double *py)
{
    switch (tile.kind) {
    case Tile::Perspective: {
        const Vec3 forward = frame.direction(tile.pan, tile.tilt);
        // Tilting 90 degrees further gives the downward edge of the view plane; its cross product
        // with forward points to the right of the view.
        const Vec3 downward = frame.direction(tile.pan, tile.tilt + 90);
        const Vec3 right = cross(downward, forward);
        const double half = std::tan(tile.fov * kRad / 2);
        const double u = (2 * x / w - 1) * half;
        // The factor h / w gives both axes the same scale per pixel, so the vertical field of view
        // follows from the tile's shape.
        const double v = (2 * y / h - 1) * half * h / w;
        return lens.project(add(forward, add(scale(right, u), scale(downward, v))), px, py);
    }
    case Tile::Panorama: {
        const double pan = tile.pan + x / w * tile.span;
        const double tilt = tile.tilt + y / h * (tile.tiltBottom - tile.tilt);
        return lens.project(frame.direction(pan, tilt), px, py);
    }
    default: {
        // At zoom 1 the circle touches the shorter side of the tile; at zoom 2 that side's edge
        // shows rho = 0.5.
        const double half = std::min(w, h) / 2 * tile.zoom;
        const double u = (x - w / 2) / half;
        const double v = (y - h / 2) / half;
        const double rho = std::hypot(u, v);
        if (rho > 1)
            return false;
        // The circle is turned by tile.pan alone; the lens's field of view and rotation play no
        // part here. The point may fall outside the picture when the lens circle does, and
        // buildMap drops such points.
        const double r = ballRadius(tile.kind, rho) * lens.radius;
        const double phi = std::atan2(v, u) + tile.pan * kRad;
        *px = lens.centreX + r * std::cos(phi);
        *py = lens.centreY + r * std::sin(phi);
        return true;
    }
    }
}

} // namespace Fennow
