#pragma once
// The video overlay record (DeviceConfig_OutputMode, 1,376,640 bytes): OUTPUT_MODE_CONFIG_INFO with the
// device's GENERAL_CONFIG_INFO read behind it. Per channel: four region masks, the channel title
// and the date and time, each placed in a space of 0 to 8192 on both axes, and the title text;
// for the device: the overlays' transparency, the record and alarm status displays, anti-shake
// and the title as a 1-bit picture. The overlay page's rules live here, free of widgets.

#include <QImage>
#include <QRect>
#include <QString>
#include <cstddef>
#include <cstdint>

struct OverlayItem
{
    uint32_t reserved0[2];
    int32_t left; // 0-8192
    int32_t top;
    int32_t right; // masks only
    int32_t bottom;
    uint8_t reserved24;
    uint8_t shown;
    uint8_t padding[2];
};
static_assert(sizeof(OverlayItem) == 28, "OverlayItem is 28 bytes");

struct OverlayChannelEntry
{
    OverlayItem items[8]; // 0-3 the region masks
    OverlayItem title;
    OverlayItem time;
    char titleText[80]; // the title as the device draws it
};
static_assert(sizeof(OverlayChannelEntry) == 360, "OverlayChannelEntry is 360 bytes");

struct OUTPUT_MODE_CONFIG_INFO
{
    uint8_t head[6];
    uint8_t allItems; // every control for every channel
    uint8_t reserved7;
    int32_t analogCount;
    int32_t digitalCount;
    OverlayChannelEntry channels[64];
    char titles[64][64];
    int32_t transparency; // 128-255
    uint8_t reserved27156[2];
    uint8_t alarmStatus;
    uint8_t recordStatus;
    uint8_t reserved27160[6];
    uint8_t antiShake;
    uint8_t reserved27167[78472 - 27167];
    int32_t bitmapWidth;
    int32_t bitmapHeight;
    uint8_t bitmap[36864];
    uint8_t digitalEntries[64 * 19356]; // the digital channels' sources, left as they are
    uint8_t channelStates[64 * 214];
    // The device's general settings behind the record (read only).
    uint8_t general[8620];
    int32_t year, month, day, reserved8632, hour, minute, second;
    uint8_t reserved8648[8744 - 8648];
    int32_t dateOrder;     // 0 Y-M-D, 1 M-D-Y, 2 D-M-Y
    int32_t dateSeparator; // 0 ".", 1 "-", 2 "/"
    int32_t timeFormat;    // 0 24-hour, 1 12-hour
    uint8_t reserved8756[8812 - 8756];
    uint8_t padding[4];
};
static_assert(sizeof(OUTPUT_MODE_CONFIG_INFO) == 1376640, "the overlay record is 1,376,640 bytes");
static_assert(offsetof(OUTPUT_MODE_CONFIG_INFO, titles) == 23056
                  && offsetof(OUTPUT_MODE_CONFIG_INFO, transparency) == 27152
                  && offsetof(OUTPUT_MODE_CONFIG_INFO, alarmStatus) == 27158
                  && offsetof(OUTPUT_MODE_CONFIG_INFO, antiShake) == 27166
                  && offsetof(OUTPUT_MODE_CONFIG_INFO, bitmapWidth) == 78472
                  && offsetof(OUTPUT_MODE_CONFIG_INFO, digitalEntries) == 115344
                  && offsetof(OUTPUT_MODE_CONFIG_INFO, year) == 1367824 + 8620
                  && offsetof(OUTPUT_MODE_CONFIG_INFO, timeFormat) == 1367824 + 8752,
              "overlay record offsets");

namespace Overlay {

constexpr int kSpace = 8192;
constexpr int kTitleBytes = 42; // the longest title, in local 8-bit bytes
constexpr int kLabelHeight = 24;

// Which parts of the page a channel shows.
struct Rows
{
    bool title = false;   // the title editor
    bool display = false; // the channel and time display boxes
    bool masks = false;   // the mask box and its add button
    bool device = false;  // transparency, record and alarm status, anti-shake
    bool keep = false;    // a channel the record does not know: everything stays as it was
};
Rows rows(const OUTPUT_MODE_CONFIG_INFO &r, int channel);

// The date and time the time label shows, from the device clock and formats.
QString dateTimeText(const OUTPUT_MODE_CONFIG_INFO &r);

// A record value on an axis of length pixels (truncated toward zero), and back: a pixel becomes
// the smallest value that lands on it again, so a label or mask saved where it stands keeps its
// place (a truncated value would creep one pixel up and left with every save).
int toPixels(int length, int32_t value);
int32_t toSpace(int length, int pixels);
// Where a label of textWidth x 24 lands on the picture (offset from its corner): the item's
// position, kept off the picture's right and bottom edge.
QPoint labelOffset(const QSize &picture, int32_t left, int32_t top, int textWidth);
// A mask item as a rectangle on the picture (offset from its corner).
QRect maskRect(const QSize &picture, const OverlayItem &item);
// Stores a mask rectangle (offset from the picture's corner) into its item and shows it.
void storeMask(OverlayItem &item, const QSize &picture, const QRect &rect);

// Why a typed title is refused, if it is.
enum class TitleCheck { Accepted, BadCharacter, TooLong };
TitleCheck checkTitle(const QString &title);

// Packs a drawing into the 1-bit title picture: a pixel darker than 200 in red, green and blue
// is a 1, rows top down, each byte from its highest bit. False (nothing written) when it does
// not fit the record's room.
bool writeTitleBitmap(OUTPUT_MODE_CONFIG_INFO &r, const QImage &drawing);

} // namespace Overlay
