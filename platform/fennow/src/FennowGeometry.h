#pragma once
// The geometry of the fish-eye views (docs/fisheye.md): the lens, the mounts, and the tiles a
// view shape is made of. Pure functions and small records; no state, no threads.

#include <cstdint>
#include <vector>

namespace Fennow {

struct Vec3
{
    double x = 0, y = 0, z = 0;
};

// An equidistant fish-eye lens: a ray at angle theta from the optical axis lands at
// radius * theta / (fov / 2) from the centre, at its azimuth plus the rotation.
struct Lens
{
    double centreX = 0;
    double centreY = 0;
    double radius = 0;
    double fovDegrees = 180;
    double rotationDegrees = 0;

    // The lens of a picture whose lens values are unset: centred, touching the shorter side.
    static Lens standard(int width, int height);
    // Picture point of a ray in camera coordinates (x right, y down, z along the optical axis);
    // false for a ray outside the lens's field of view.
    bool project(const Vec3 &ray, double *px, double *py) const;
    // The ray of a picture point inside the circle.
    bool unproject(double px, double py, Vec3 *ray) const;
};

enum Mount : int32_t { Ceiling = 0, Wall = 1, Single = 4 };

enum Shape : int32_t {
    Ball = 0,
    BallHat = 1,
    BallBowl = 2,
    Cylinder = 3,
    Cylinders = 4,
    Rectangle = 5,
    Rectangle2R = 6,
    Grid4R = 7,
    Grid1O5R = 8,
    Grid1L2R = 9,
    Grid3R = 10,
};

// The world of a mount: pan turns about the vertical from `front` towards `side`; tilt is
// the angle below the horizontal.
struct MountFrame
{
    Vec3 front;
    Vec3 side;
    Vec3 down;
    double tiltMin = 0; // degrees
    double tiltMax = 90;
    double panStart = 0; // the pan range the panoramas and the tile spread cover
    double panSpan = 360;

    static MountFrame of(int32_t mount);
    Vec3 direction(double panDegrees, double tiltDegrees) const;
    // Pan and tilt of a direction.
    void angles(const Vec3 &direction, double *panDegrees, double *tiltDegrees) const;
};

// One part of a view's output picture.
struct Tile
{
    enum Kind { Original, Hat, Bowl, Panorama, Perspective };
    Kind kind = Original;
    // Where it sits in the output, as fractions of the output size.
    double left = 0, top = 0, width = 1, height = 1;
    // Original, Hat, Bowl: rotation (degrees) and zoom (1 = the whole circle).
    // Panorama: pan at the left edge, pan span, tilt at the top and at the bottom edge.
    // Perspective: pan, tilt, horizontal field of view (degrees).
    double pan = 0;
    double span = 360;
    double tilt = 0;
    double tiltBottom = 70;
    double fov = 70;
    double zoom = 1;
};

// The tiles of a shape for a mount, in the order the display rectangles aim them.
std::vector<Tile> layoutOf(int32_t shape, int32_t mount);

// The picture point that output pixel centre (x, y) of a tile of w x h pixels shows; false
// where it shows nothing (outside the ball, beyond the lens).
bool mapTile(const Tile &tile, const MountFrame &frame, const Lens &lens, double x, double y, double w, double h,
             double *px, double *py);

} // namespace Fennow
