#pragma once
// How well a control stands out from what is under it. What a change adds to a widget (its text,
// its picture), drawn in its window with and without it: the body of what it adds (the colour
// most of the pixels of its strokes take) is compared with the face under it (the colour most of
// those pixels had) by the relative-luminance contrast ratio (1 for no difference, 21 for black on
// white). A check box's mark (in an item view's cell or a check box
// widget): the colour most of the mark's pixels take, of those that differ from the most frequent
// colour around it, against that colour.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace TextContrast {

// The least ratio of a text that reads well, enabled or disabled, and of a mark.
constexpr double kEnabled = 4.5;
constexpr double kDisabled = 4.5;
constexpr double kMark = 3.0;

inline double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double ratio(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Whether the button draws its text (a tool button showing only its picture does not).
inline bool drawsText(const QAbstractButton *button)
{
    if (button->text().trimmed().isEmpty())
        return false;
    auto *tool = qobject_cast<const QToolButton *>(button);
    return !(tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull());
}

// The colour most of count's pixels take. Small texts and marks on a gradient often have no one
// such colour: several take the same most pixels (three each of five near-whites and a light
// blue in a 21-pixel-high button's "Close"). Of those, the one in the middle by score (the
// lower middle of an even number, then by value), so that the pick does not hang on the hash's
// order, which changes from run to run, nor on the faintest or the strongest of them.
template <typename Score> QRgb mostFrequent(const QHash<QRgb, int> &count, const Score &score)
{
    int most = 0;
    for (auto it = count.constBegin(); it != count.constEnd(); ++it)
        most = qMax(most, it.value());
    QList<QPair<double, QRgb>> tied;
    for (auto it = count.constBegin(); it != count.constEnd(); ++it)
        if (it.value() == most)
            tied << qMakePair(double(score(it.key())), it.key());
    std::sort(tied.begin(), tied.end());
    return tied.at((tied.size() - 1) / 2).second;
}

// The body of what with adds to without (two pictures of the same place): of the pixels that
// differ, those of the stroke (differing at least half as much as the strongest does; an
// antialiased edge's faint pixels are left out), the colour most of them take in with, against
// the colour most of the pixels of that colour take in without; 0 when the pictures are alike.
inline double body(const QImage &with, const QImage &without)
{
    const int w = qMin(with.width(), without.width()), h = qMin(with.height(), without.height());
    double strongest = 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                strongest = qMax(strongest, ratio(with.pixel(x, y), without.pixel(x, y)));
    const double stroke = 1 + (strongest - 1) / 2;
    auto inStroke = [&](int x, int y) {
        return with.pixel(x, y) != without.pixel(x, y) && ratio(with.pixel(x, y), without.pixel(x, y)) >= stroke;
    };
    QHash<QRgb, int> inks;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inStroke(x, y))
                ++inks[with.pixel(x, y)];
    if (inks.isEmpty())
        return 0;
    // An ink's ratio against the ground most of its pixels had; inks and grounds that tie are
    // taken by the middle ratio.
    auto against = [&](QRgb ink) {
        QHash<QRgb, int> grounds;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (inStroke(x, y) && with.pixel(x, y) == ink)
                    ++grounds[without.pixel(x, y)];
        return ratio(ink, mostFrequent(grounds, [ink](QRgb ground) { return ratio(ink, ground); }));
    };
    return against(mostFrequent(inks, against));
}

inline QImage grabInWindow(QWidget *w)
{
    QWidget *window = w->window();
    const QRect area(w->mapTo(window, QPoint(0, 0)), w->size());
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The captions a button carries as labels of its own (a tile's name under its picture).
inline QList<QLabel *> captionsOf(QAbstractButton *button)
{
    QList<QLabel *> found;
    for (QLabel *label : button->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->isVisible() && !label->text().trimmed().isEmpty() && label->pixmap().isNull())
            found << label;
    return found;
}

// The body of mark (a rectangle of picture) against the colour most frequent in picture outside
// it, the ground the mark is drawn on: the colour most of the mark's stroke pixels take (those
// differing from the ground at least half as much as the strongest does).
inline double ofMark(const QImage &picture, const QRect &mark)
{
    QHash<QRgb, int> around, inks;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!mark.contains(x, y))
                ++around[picture.pixel(x, y)];
    if (around.isEmpty())
        return 0;
    const QRgb ground = mostFrequent(around, luminance);
    const QRect inside = mark.intersected(picture.rect());
    double strongest = 1;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = qMax(strongest, ratio(picture.pixel(x, y), ground));
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (picture.pixel(x, y) != ground && ratio(picture.pixel(x, y), ground) >= 1 + (strongest - 1) / 2)
                ++inks[picture.pixel(x, y)];
    return inks.isEmpty() ? 0 : ratio(mostFrequent(inks, [ground](QRgb ink) { return ratio(ink, ground); }), ground);
}

// Reaches the style options a view and a styled delegate fill for their own painting.
struct ViewItemOption : QAbstractItemView
{
    using QAbstractItemView::initViewItemOption;
};
struct StyledItemOption : QStyledItemDelegate
{
    using QStyledItemDelegate::initStyleOption;
};

// The contrast of the check box a view draws in the cell of index, as it is shown; 0 for a cell
// that shows none.
inline double ofCellCheck(QAbstractItemView *view, const QModelIndex &index)
{
    auto *delegate = qobject_cast<QStyledItemDelegate *>(view->itemDelegateForIndex(index));
    const QRect cell = view->visualRect(index).intersected(view->viewport()->rect());
    if (!delegate || cell.isEmpty())
        return 0;
    QStyleOptionViewItem opt;
    (view->*&ViewItemOption::initViewItemOption)(&opt);
    opt.rect = view->visualRect(index);
    (delegate->*&StyledItemOption::initStyleOption)(&opt, index);
    if (!opt.features.testFlag(QStyleOptionViewItem::HasCheckIndicator))
        return 0;
    const QRect mark = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, view);
    const QImage picture = view->viewport()->grab(cell).toImage().convertToFormat(QImage::Format_RGB32);
    return ofMark(picture, mark.translated(-cell.topLeft()));
}

struct CheckBoxOption : QCheckBox
{
    using QCheckBox::initStyleOption;
};

// The contrast of a check box widget's box, as it is shown in its window.
inline double ofCheckBox(QCheckBox *box)
{
    QStyleOptionButton opt;
    (box->*&CheckBoxOption::initStyleOption)(&opt);
    const QRect mark = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box);
    return ofMark(grabInWindow(box), mark);
}

} // namespace TextContrast
