/*
 * Redraws the picture of a disabled control pixel by pixel in grey and leaves other icon modes to
 * the base style; install puts the style into the application.
 */
#include "CSkinStyle.h"

#include <QApplication>
#include <QImage>

#include <cmath>

#include "ContrastRatio.h"

namespace {

// The grey as light as c (of the same relative luminance): it keeps c's contrast on any ground.
int sameLightGrey(QRgb c)
{
    const double l = ContrastRatio::luminance(QColor(c));
    // The inverse of the sRGB curve, linear for very dark values: it turns a luminance back into a
    // channel value from 0 to 1.
    const double s = l <= 0.03928 / 12.92 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return qBound(0, qRound(s * 255), 255);
}

} // namespace

CSkinStyle::CSkinStyle()
    : QProxyStyle()
{
}

QPixmap CSkinStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap &pixmap, const QStyleOption *option) const
{
    if (mode != QIcon::Disabled || pixmap.isNull())
        return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Black goes from 0 to 13 and white from 255 to 242; alpha is kept.
            const int grey = qRound(sameLightGrey(line[x]) * (1 - kTowardsMiddle) + 128 * kTowardsMiddle);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    QPixmap disabled = QPixmap::fromImage(image);
    disabled.setDevicePixelRatio(pixmap.devicePixelRatio());
    return disabled;
}

void CSkinStyle::install()
{
    // Without a QApplication there is no widget style to set.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())
        || qobject_cast<CSkinStyle *>(QApplication::style()))
        return;
    // QApplication takes ownership of the style.
    QApplication::setStyle(new CSkinStyle);
}
