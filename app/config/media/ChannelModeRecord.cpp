#include "ChannelModeRecord.h"

#include <QCoreApplication>

namespace ChannelModes {

namespace {
const Column kColumns[] = {
    {Virtual, 3, QT_TRANSLATE_NOOP("CChannelModeConfig", "AHDH")},
    {Virtual, 12, QT_TRANSLATE_NOOP("CChannelModeConfig", "AHDNH")},
    {Virtual, 2, QT_TRANSLATE_NOOP("CChannelModeConfig", "AHDM")},
    {Virtual, 1, QT_TRANSLATE_NOOP("CChannelModeConfig", "AHDL")},
    {Virtual, 0, QT_TRANSLATE_NOOP("CChannelModeConfig", "D1")},
    {Virtual, 5, QT_TRANSLATE_NOOP("CChannelModeConfig", "HD1")},
    {Virtual, 4, QT_TRANSLATE_NOOP("CChannelModeConfig", "CIF")},
    {Virtual, 13, QT_TRANSLATE_NOOP("CChannelModeConfig", "4M")},
    {Virtual, 14, QT_TRANSLATE_NOOP("CChannelModeConfig", "720N")},
    {Virtual, 9, QT_TRANSLATE_NOOP("CChannelModeConfig", "3M")},
    {Virtual, 10, QT_TRANSLATE_NOOP("CChannelModeConfig", "5M")},
    {Virtual, 16, QT_TRANSLATE_NOOP("CChannelModeConfig", "4K")},
    {Virtual, 17, QT_TRANSLATE_NOOP("CChannelModeConfig", "3M_N")},
    {Virtual, 18, QT_TRANSLATE_NOOP("CChannelModeConfig", "4M_N")},
    {Virtual, 19, QT_TRANSLATE_NOOP("CChannelModeConfig", "5M_N")},
    {Virtual, 20, QT_TRANSLATE_NOOP("CChannelModeConfig", "4K_N")},
    {Net, 3, "1080P"},
    {Net, 8, "960P"},
    {Net, 2, "720P"},
    {Net, 1, "960H"},
    {Net, 0, "D1"},
    {Net, 9, "3M"},
    {Net, 10, "5M"},
    {Net, 12, "1080N"},
    {Net, 13, "4M"},
    {Net, 14, "720N"},
    {Net, 16, "4K"},
    {Net, 17, "3M_N"},
    {Net, 18, "4M_N"},
    {Net, 19, "5M_N"},
    {Net, 20, "4K_N"},
};
} // namespace

int modeCount(const CHANNEL_MODE_CONFIG &r)
{
    return qBound(0, int(r.modeCount), kMaxModes);
}

uint8_t count(const ChannelModeRow &row, const Column &column)
{
    return column.group == Virtual ? row.virt[column.position] : row.net[column.position];
}

QList<Column> shownColumns(const CHANNEL_MODE_CONFIG &r, Group group)
{
    QList<Column> shown;
    const int n = modeCount(r);
    for (const Column &c : kColumns) {
        if (c.group != group)
            continue;
        for (int m = 0; m < n; ++m) {
            if (count(r.modes[m], c) != 0) {
                shown.append(c);
                break;
            }
        }
    }
    return shown;
}

QStringList headerLabels(const CHANNEL_MODE_CONFIG &r)
{
    QStringList labels;
    for (Group g : {Virtual, Net}) {
        const QList<Column> columns = shownColumns(r, g);
        if (columns.isEmpty())
            continue;
        labels << QStringLiteral(" ");
        for (const Column &c : columns)
            labels << (g == Virtual ? QCoreApplication::translate("CChannelModeConfig", c.name)
                                    : QString::fromLatin1(c.name));
    }
    return labels;
}

QString cellText(uint8_t count)
{
    return count == 0 ? QStringLiteral(".") : QString::number(count);
}

int columnWidth(int tableWidth, int labelCount)
{
    if (labelCount > 0 && tableWidth / labelCount > 50)
        return tableWidth / labelCount;
    return 50;
}

Playback playback(const CHANNEL_MODE_CONFIG &r, int mode)
{
    Playback p;
    if (mode < 0 || mode >= kMaxModes)
        return p;
    const int max = r.modes[mode].net[kPlaybackPosition];
    const int def = r.modes[mode].virt[kPlaybackPosition];
    if (r.playbackOffered == 0 || max == 0)
        return p;
    p.maxShown = true;
    p.max = max;
    p.defaultShown = def != max;
    p.def = def;
    return p;
}

} // namespace ChannelModes
