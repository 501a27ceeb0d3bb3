#include "CItemProcessbarDelegate.h"

#include <QFontMetrics>
#include <QPainter>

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
    painter->drawRect(r.x() + 2, r.y() + 2, barWidth(permille, r.width()), r.height() - 5);
    painter->setPen(Qt::black);
    painter->setFont(option.font);
    painter->drawText(r, Qt::AlignCenter, cellText(permille, index.data(Qt::DisplayRole).toString()));
    painter->restore();
}

QSize CItemProcessbarDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The cell's text with the widest percentage a transfer shows, clear of the bar's margins.
    const QFontMetrics fm(option.font);
    const QString widest = cellText(1000, index.data(Qt::DisplayRole).toString());
    return QSize(fm.horizontalAdvance(widest) + 2 * kTextMargin, fm.height() + 5);
}
