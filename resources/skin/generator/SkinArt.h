#pragma once
// Pictograms of the skins, drawn with QPainter in a 24 x 24 design grid scaled to any size.

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

enum class Glyph {
    Home,
    Monitor,
    Devices,
    Play,
    Record,
    Log,
    Tour,
    Gear,
    Bell,
    DeviceConfig,
    AlarmConfig,
    User,
    UserAdmin,
    Map,
    Decoder,
    Backup,
    Upgrade,
    Calendar,
    Network,
    Lens,
    Ptz,
    Info,
    Disk,
    Picture,
    Channel,
    Plus,
    Minus,
    Close,
    Min,
    Max,
    Normal,
    Help,
    Palette,
    Download,
    ChevronDown,
    Pause,
    Stop,
    Slow,
    Fast,
    Folder,
    Split,
    Check,
    CheckedBox,
    PartBox,
    Edit,
    Refresh,
    Cloud,
    Qr,
    Flag,
    Trash,
    Save,
    Star,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    Iris,
    Focus,
    ZoomIn,
    ZoomOut,
    Extend,
    Group,
    View,
    Dvr,
    Camera,
    Link,
    Grid,
    Clock,
    Question,
    Dot,
    Ring,
    RingDot
};

struct SkinColors
{
    QColor accent; // the skin's highlight
    QColor base;   // page background
    QColor panel;  // title band
    QColor panelEnd;
    QColor text;      // text on panels
    QColor bright;    // text on the accent
    QColor alarm;     // alarm-input recordings
    QColor regular;   // scheduled recordings
    QColor motion;    // motion-detection recordings
    QColor title;     // text on a dialog's title band
    QColor rows;      // a table's and tree's ground
    QColor selection; // a selected row's ground
    // text on a common button's face
    QColor buttonText;
    // text on a disabled button's face
    QColor disabledText;
};

namespace SkinArt {
// The relative-luminance contrast ratio of two colours (1 alike, 21 black on white).
double contrast(const QColor &a, const QColor &b);
// color made lighter (on dark grounds) or darker (on light ones) until it stands out from each
// of grounds by at least least; color itself when it already does.
QColor readable(const QColor &color, const QList<QColor> &grounds, double least);
// Draws the pictogram into rect with pen colour color.
// weight scales the stroke (2 draws strokes of twice the width, for pictures shown small).
void drawGlyph(QPainter &p, Glyph glyph, const QRectF &rect, const QColor &color, qreal weight = 1);
// A transparent picture of size w x h with the pictogram centred.
QImage glyphImage(Glyph glyph, int w, int h, const QColor &color, qreal inset = 0.1, qreal weight = 1);
// A rounded badge in the accent with the pictogram in the bright colour.
QImage badgeImage(Glyph glyph, int size, const QColor &back, const QColor &fore);
// One state of a home-page tile: 0 normal, 1 pressed (hover), 2 disabled.
QImage tileImage(Glyph glyph, int w, int h, int state, const SkinColors &c);
// The product mark: a camera lens ring; with text, the product name beside it.
QImage logoImage(int w, int h, const SkinColors &c, const QString &text, qreal fontPx);
// Split-screen picture of n windows.
QImage splitImage(int n, int size, const QColor &color);
// One frame of the loading spinner (frame of count).
QImage spinnerFrame(int size, int frame, int count, const QColor &color);
} // namespace SkinArt

namespace SkinArt {
// Step of count of a progress clock: the dial in color with the part done filled in accent.
QImage progressImage(int step, int count, int size, const QColor &color, const QColor &accent);
// A legend swatch: a small rounded square filled with color and edged a little darker.
QImage swatchImage(int size, const QColor &color);
} // namespace SkinArt
