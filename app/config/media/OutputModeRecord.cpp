#include "OutputModeRecord.h"

#include <cstring>

namespace Overlay {

Rows rows(const OUTPUT_MODE_CONFIG_INFO &r, int channel)
{
    Rows w;
    if (channel < 0) {
        w.device = true;
    } else if (r.allItems) {
        w.title = w.display = w.masks = w.device = true;
    } else if (channel < r.analogCount) {
        w.title = w.display = w.masks = true;
    } else if (int64_t(channel) < int64_t(r.analogCount) + r.digitalCount) {
        w.title = true;
    } else {
        w.keep = true;
    }
    // Per-channel fields exist for channels 0 to 63 only.
    if (channel >= 64)
        w = Rows{false, false, false, false, true};
    return w;
}

QString dateTimeText(const OUTPUT_MODE_CONFIG_INFO &r)
{
    QString separator;
    switch (r.dateSeparator) {
    case 0:
        separator = QStringLiteral(".");
        break;
    case 1:
        separator = QStringLiteral("-");
        break;
    case 2:
        separator = QStringLiteral("/");
        break;
    default:
        break;
    }
    const QString date = QStringLiteral("%1%2%3%4%5");
    QString dateText;
    switch (r.dateOrder) {
    case 0:
        dateText = date.arg(r.year).arg(separator).arg(r.month).arg(separator).arg(r.day);
        break;
    case 1:
        dateText = date.arg(r.month).arg(separator).arg(r.day).arg(separator).arg(r.year);
        break;
    case 2:
        dateText = date.arg(r.day).arg(separator).arg(r.month).arg(separator).arg(r.year);
        break;
    default:
        break;
    }
    QString timeText;
    if (r.timeFormat == 0)
        timeText = QStringLiteral("%1:%2:%3").arg(r.hour).arg(r.minute).arg(r.second);
    else if (r.timeFormat == 1)
        timeText = QStringLiteral("%1:%2:%3 %4")
                       .arg(r.hour > 12 ? r.hour - 12 : r.hour)
                       .arg(r.minute)
                       .arg(r.second)
                       .arg(r.hour > 12 ? QStringLiteral("PM") : QStringLiteral("AM"));
    return dateText + QLatin1Char(' ') + timeText;
}

int toPixels(int length, int32_t value)
{
    return int(double(int32_t(int64_t(length) * value)) / kSpace);
}

int32_t toSpace(int length, int pixels)
{
    if (length <= 0)
        return 0;
    const int64_t scaled = int64_t(pixels) * kSpace;
    return int32_t(scaled >= 0 ? (scaled + length - 1) / length : scaled / length);
}

QPoint labelOffset(const QSize &picture, int32_t left, int32_t top, int textWidth)
{
    int x = toPixels(picture.width(), left);
    int y = toPixels(picture.height(), top);
    if (x < 0)
        x = 0;
    if (y < 0)
        y = 0;
    if (picture.width() - textWidth < x)
        x = picture.width() - textWidth;
    if (picture.height() - kLabelHeight < y)
        y = picture.height() - kLabelHeight;
    return {x, y};
}

QRect maskRect(const QSize &picture, const OverlayItem &item)
{
    const int l = toPixels(picture.width(), item.left);
    const int t = toPixels(picture.height(), item.top);
    const int r = toPixels(picture.width(), item.right);
    const int b = toPixels(picture.height(), item.bottom);
    return QRect(l, t, r - l, b - t);
}

void storeMask(OverlayItem &item, const QSize &picture, const QRect &rect)
{
    item.shown = 1;
    item.left = toSpace(picture.width(), rect.x());
    item.top = toSpace(picture.height(), rect.y());
    item.right = toSpace(picture.width(), rect.x() + rect.width());
    item.bottom = toSpace(picture.height(), rect.y() + rect.height());
}

TitleCheck checkTitle(const QString &title)
{
    if (title.contains(QLatin1Char('\\')) || title.contains(QLatin1Char('"')))
        return TitleCheck::BadCharacter;
    if (title.toUtf8().size() > kTitleBytes)
        return TitleCheck::TooLong;
    return TitleCheck::Accepted;
}

bool writeTitleBitmap(OUTPUT_MODE_CONFIG_INFO &r, const QImage &drawing)
{
    const int w = drawing.width(), h = drawing.height();
    const int64_t bits = int64_t(w) * h;
    if (w <= 0 || h <= 0 || bits % 8 != 0 || bits / 8 > int64_t(sizeof r.bitmap))
        return false;
    const QImage image = drawing.convertToFormat(QImage::Format_RGB32);
    std::memset(r.bitmap, 0, size_t(bits / 8));
    int64_t bit = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x, ++bit) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) < 200 && qGreen(p) < 200 && qBlue(p) < 200)
                r.bitmap[bit / 8] |= uint8_t(0x80u >> (bit % 8));
        }
    }
    r.bitmapWidth = w;
    r.bitmapHeight = h;
    return true;
}

} // namespace Overlay
