#include "CItemProcessbarDelegate.h"

#include <QPainter>

namespace {
constexpr int kFailed = -1000;
}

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

QSize CItemProcessbarDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return option.rect.size();
}
