#pragma once
// The relative luminance of a colour and the contrast ratio of two (1 for no difference, 21 for
// black on white), as the readability rules of the skins and the programs without a skin weigh
// them. Header only: its users link Qt Gui, the shared code does not.

#include <QColor>

#include <algorithm>
#include <cmath>

namespace ContrastRatio {

inline double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace ContrastRatio
