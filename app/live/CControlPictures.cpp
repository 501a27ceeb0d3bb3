#include "CControlPictures.h"

#include <QHashFunctions>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QWidget>

namespace {
int g_generation = 0;

// The colours a control paints with, by value: the style sheet gives every control a palette of
// its own, so the palette's cache key would make each control a look of its own.
size_t paletteKey(const QPalette &palette)
{
    size_t key = 0;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QBrush &brush = palette.brush(QPalette::ColorRole(role));
        // A gradient or texture brush is its own look (by its cache key).
        key = qHashMulti(key, quint64(brush.color().rgba64()), int(brush.style()),
                         brush.style() == Qt::SolidPattern || brush.style() == Qt::NoBrush ? qint64(0)
                                                                                           : palette.cacheKey());
    }
    return key;
}
} // namespace

void CControlPictures::restyled()
{
    ++g_generation;
}

void CControlPictures::paint(QWidget *control, int state, const QString &look,
                             const std::function<void(QPainter &)> &draw)
{
    const qreal ratio = control->devicePixelRatioF();
    const QWidget *parent = control->parentWidget();
    const QString key = QStringLiteral("CControlPictures|%1|%2|%3|%4x%5@%6|%7|%8|%9")
                            .arg(g_generation)
                            .arg(QLatin1String(control->metaObject()->className()), control->objectName())
                            .arg(control->width())
                            .arg(control->height())
                            .arg(ratio)
                            .arg(state)
                            .arg(paletteKey(control->palette()))
                            .arg(control->font().key())
                        + QStringLiteral("|%1|%2|%3|")
                              .arg(qHash(control->styleSheet()))
                              .arg(parent ? qHash(parent->styleSheet()) : 0)
                              .arg(int(control->layoutDirection()))
                        + look;
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(control->size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        // As a painter on the control itself begins.
        painter.setPen(control->palette().color(control->foregroundRole()));
        painter.setBackground(control->palette().brush(control->backgroundRole()));
        painter.setFont(control->font());
        painter.setLayoutDirection(control->layoutDirection());
        draw(painter);
        painter.end();
        QPixmapCache::insert(key, picture);
    }
    QPainter painter(control);
    painter.drawPixmap(0, 0, picture);
}
