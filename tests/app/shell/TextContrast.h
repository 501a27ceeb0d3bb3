#pragma once
// How well a button's text stands out from its face: the button is drawn in its window with and
// without its text, and the pixel the text changed most is compared with the face under it by the
// relative-luminance contrast ratio (1 for no difference, 21 for black on white).

#include <QAbstractButton>
#include <QImage>
#include <QToolButton>
#include <QWidget>
#include <cmath>

namespace TextContrast {

// The least ratio that reads well, enabled or disabled. The strongest pixel of antialiased
// small text is weaker than the text's colour (a text colour 4.5 times as bright as its face
// measures about 3 here), so 3 stands for the usual 4.5 of normal text.
constexpr double kEnabled = 3.0;
constexpr double kDisabled = 3.0;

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

// The contrast of the button's text in the given state; 0 when the text draws nothing or the
// state cannot be taken (an enabled button under a disabled parent).
inline double ofButton(QAbstractButton *button, bool enabled)
{
    const bool was = button->isEnabled();
    button->setEnabled(enabled);
    double best = 0;
    if (button->isEnabled() == enabled) {
        QWidget *window = button->window();
        const QRect area(button->mapTo(window, QPoint(0, 0)), button->size());
        const QImage with = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        const QString text = button->text();
        const bool blocked = button->blockSignals(true);
        button->setText(QString());
        const QImage without = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        button->setText(text);
        button->blockSignals(blocked);
        for (int y = 0; y < with.height() && y < without.height(); ++y)
            for (int x = 0; x < with.width() && x < without.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    best = qMax(best, ratio(with.pixel(x, y), without.pixel(x, y)));
    }
    button->setEnabled(was);
    return best;
}

} // namespace TextContrast
