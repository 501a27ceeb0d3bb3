#include "CSkinStyle.h"

#include <QApplication>
#include <QImage>

#include <cmath>

namespace {

double linear(int v)
{
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

// The grey as light as c (of the same relative luminance): it keeps c's contrast on any ground.
int sameLightGrey(QRgb c)
{
    const double l = 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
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
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())
        || qobject_cast<CSkinStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new CSkinStyle);
}
