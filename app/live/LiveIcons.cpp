/*
 * Turns names into icons for the cells' buttons. A name is first looked for among the resource
 * pictures and otherwise drawn in code, and the finished icon stays in a static table for the rest
 * of the run. The tables have no lock and pixmaps need a running GUI application, so icons should
 * be asked for on the GUI thread.
 */
#include "LiveIcons.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {
// An unknown name matches no branch and yields a fully transparent picture, so a misspelt name
// shows as an empty button.
QPixmap glyph(const QString &name)
{
    QPixmap pixmap(20, 20);
    // A new QPixmap has undefined content, so it must be cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor on(240, 70, 60), off(220, 220, 220);
    p.setPen(QPen(off, 1.6));
    if (name == QLatin1String("record") || name == QLatin1String("unrecord")) {
        // Both states share the circle: filled for "record", outline only for "unrecord".
        p.setBrush(name == QLatin1String("record") ? on : Qt::transparent);
        p.drawEllipse(QRectF(5, 5, 10, 10));
    } else if (name == QLatin1String("snapshot")) {
        p.drawRoundedRect(QRectF(3, 6, 14, 10), 2, 2);
        p.drawEllipse(QRectF(7.5, 8.5, 5, 5));
    } else if (name == QLatin1String("audio") || name == QLatin1String("unaudio")) {
        p.setBrush(off);
        p.drawPolygon(QPolygonF({QPointF(4, 8), QPointF(8, 8), QPointF(12, 4), QPointF(12, 16), QPointF(8, 12),
                                 QPointF(4, 12)}));
        if (name == QLatin1String("audio")) {
            p.setBrush(Qt::NoBrush);
            // Qt counts angles in sixteenths of a degree from three o'clock, so this runs from -60
            // to +60 degrees, a sound wave opening to the right.
            p.drawArc(QRectF(10, 6, 6, 8), -60 * 16, 120 * 16);
        } else {
            p.setPen(QPen(on, 1.6));
            p.drawLine(QPointF(13, 7), QPointF(18, 13));
        }
    } else if (name == QLatin1String("ptz")) {
        p.drawEllipse(QRectF(4, 4, 12, 12));
        p.setBrush(off);
        p.drawEllipse(QRectF(8.5, 8.5, 3, 3));
    } else if (name == QLatin1String("color")) {
        p.setBrush(QColor(90, 160, 240));
        p.drawEllipse(QRectF(4, 4, 12, 12));
    } else if (name == QLatin1String("plate")) {
        p.drawRect(QRectF(2.5, 6.5, 15, 7));
        p.drawLine(QPointF(5, 10), QPointF(15, 10));
    } else if (name == QLatin1String("close")) {
        p.drawLine(QPointF(5, 5), QPointF(15, 15));
        p.drawLine(QPointF(15, 5), QPointF(5, 15));
    }
    return pixmap;
}

QPixmap pixmapOf(const QString &name)
{
    // The cells' own pictures, drawn for their strip's dark ground.
    const QString path = QStringLiteral(":/resources/images/cell_%1.png").arg(name);
    // Checked first because loading a missing file would give a null pixmap instead of falling
    // back to the drawn one.
    if (QFile::exists(path))
        return QPixmap(path);
    return glyph(name);
}
} // namespace

// One icon per name for every cell: the cells share its pictures, and the title bar's painted
// looks (CControlPictures), which are kept per icon.
QIcon LiveIcons::icon(const QString &name)
{
    static QHash<QString, QIcon> made;
    auto it = made.find(name);
    if (it == made.end())
        it = made.insert(name, QIcon(pixmapOf(name)));
    return *it;
}

// The order of the names matters: the first is shown while the button is unchecked, the second
// while it is checked.
QIcon LiveIcons::toggleIcon(const QString &offName, const QString &onName)
{
    static QHash<QString, QIcon> made;
    // The separator keeps pairs apart that would otherwise join to the same text, such as "a" with
    // "bc" and "ab" with "c".
    const QString key = offName + QLatin1Char('|') + onName;
    auto it = made.find(key);
    if (it == made.end()) {
        QIcon icon;
        icon.addPixmap(pixmapOf(offName), QIcon::Normal, QIcon::Off);
        icon.addPixmap(pixmapOf(onName), QIcon::Normal, QIcon::On);
        it = made.insert(key, icon);
    }
    return *it;
}
