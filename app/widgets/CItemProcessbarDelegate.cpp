#include "CItemProcessbarDelegate.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

namespace {
constexpr int kFailed = -1000;
// Pixels kept clear at each side of the text: the bar's own two and a pixel's give.
constexpr int kTextMargin = 4;
} // namespace

QString CItemProcessbarDelegate::cellText(int permille, const QString &text)
{
    if (permille == kFailed || permille <= 10)
        return text;
    return text + QStringLiteral("(%1%)").arg(qMin(permille, 1000) / 10);
}

int CItemProcessbarDelegate::barWidth(int permille, int cellWidth)
{
    const int room = qMax(0, cellWidth - 5);
    const double share = permille == kFailed ? 1.0 : qBound(0.0, permille / 1000.0, 1.0);
    return int(room * share);
}

void CItemProcessbarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.highlight());
    const int permille = index.data(Qt::UserRole).toInt();
    const QRect r = option.rect;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(permille == kFailed ? Qt::red : Qt::green);
    const QRect bar(r.x() + 2, r.y() + 2, barWidth(permille, r.width()), r.height() - 5);
    painter->drawRect(bar);
    painter->setFont(option.font);
    const QString text = cellText(permille, index.data(Qt::DisplayRole).toString());
    // The text in the row's colour beside the bar and in black over it (the bar is a bright
    // green or red), so that it reads on both grounds.
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRegion(QRegion(r).subtracted(QRegion(bar)), Qt::IntersectClip);
    painter->drawText(r, Qt::AlignCenter, text);
    painter->restore();
    painter->setPen(Qt::black);
    painter->setClipRect(bar, Qt::IntersectClip);
    painter->drawText(r, Qt::AlignCenter, text);
    painter->restore();
}

QSize CItemProcessbarDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The cell's text with the widest percentage a transfer shows, clear of the bar's margins.
    const QFontMetrics fm(option.font);
    const QString widest = cellText(1000, index.data(Qt::DisplayRole).toString());
    return QSize(fm.horizontalAdvance(widest) + 2 * kTextMargin, fm.height() + 5);
}
