#pragma once
// CHANNEL_MODE_CONFIG (DeviceConfig_ChannelMode, 2,188 bytes): the channel modes a recorder offers, each a
// row of channel counts per resolution in two groups, and the mode in use. The channel mode
// page shows the modes as a table and writes only the chosen mode; its rules live here, free
// of widgets.

#include <QList>
#include <QStringList>
#include <cstddef>
#include <cstdint>

// One mode: 32 counts of the "NetChannel" group, then 32 of the "VirtualChannel" group, each
// indexed by a resolution position. Position 6 of each half holds playback counts instead.
struct ChannelModeRow
{
    uint8_t net[32];
    uint8_t virt[32];
};
static_assert(sizeof(ChannelModeRow) == 64, "ChannelModeRow is 64 bytes");

struct CHANNEL_MODE_CONFIG
{
    uint8_t playbackOffered; // non-zero: the playback counts of the modes may be shown
    uint8_t reserved1[131];
    int32_t modeCount;
    ChannelModeRow modes[32];
    int32_t chosenMode;
};
static_assert(sizeof(CHANNEL_MODE_CONFIG) == 2188, "CHANNEL_MODE_CONFIG is 2,188 bytes");
static_assert(offsetof(CHANNEL_MODE_CONFIG, modeCount) == 132 && offsetof(CHANNEL_MODE_CONFIG, modes) == 136
                  && offsetof(CHANNEL_MODE_CONFIG, chosenMode) == 2184,
              "CHANNEL_MODE_CONFIG offsets");

namespace ChannelModes {

enum Group : int { Virtual = 0, Net = 1 };
constexpr int kMaxModes = 32;
constexpr int kPlaybackPosition = 6;

struct Column
{
    Group group;
    int position;     // the byte of the group's half
    const char *name; // the "VirtualChannel" names translate in the page's context
};

// The modes the record holds (its count, at most 32, never below 0).
int modeCount(const CHANNEL_MODE_CONFIG &r);
// The columns of a group in table order that at least one mode uses.
QList<Column> shownColumns(const CHANNEL_MODE_CONFIG &r, Group group);
// The table's header: per group that has a column, one space (its check column) and the
// names of its columns.
QStringList headerLabels(const CHANNEL_MODE_CONFIG &r);
// The count of a mode at a column.
uint8_t count(const ChannelModeRow &row, const Column &column);
// A cell: the count in decimal, "." for none.
QString cellText(uint8_t count);
// Every column's width for a table of this width: an equal share when it is above 50, else 50.
int columnWidth(int tableWidth, int labelCount);

struct Playback
{
    bool maxShown = false;
    int max = 0;
    bool defaultShown = false;
    int def = 0;
};
// What the playback labels show for a mode (none for a mode outside 0 to 31).
Playback playback(const CHANNEL_MODE_CONFIG &r, int mode);

} // namespace ChannelModes
