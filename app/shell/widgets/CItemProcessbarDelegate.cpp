#include "CItemProcessbarDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionProgressBar>

void CItemProcessbarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::UserRole);
    if (!value.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int permille = value.toInt();
    const QString text = index.data(Qt::DisplayRole).toString();
    if (permille == -1000) {
        painter->save();
        painter->fillRect(option.rect.adjusted(2, 3, -2, -3), QColor(200, 40, 40));
        painter->setPen(Qt::white);
        painter->drawText(option.rect, Qt::AlignCenter, text);
        painter->restore();
        return;
    }
    QStyleOptionProgressBar bar;
    bar.rect = option.rect.adjusted(2, 3, -2, -3);
    bar.minimum = 0;
    bar.maximum = 1000;
    bar.progress = qBound(0, permille, 1000);
    bar.text = QStringLiteral("%1(%2%)").arg(text).arg(bar.progress / 10);
    bar.textVisible = true;
    bar.textAlignment = Qt::AlignCenter;
    bar.state = option.state | QStyle::State_Horizontal;
    QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter);
}
