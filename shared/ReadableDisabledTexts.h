#pragma once
// The texts of disabled controls in Qt's own look, for the programs that load no skin (the
// updater and the restore program): Qt greys them so far that they hardly read against their
// faces. Each disabled text role is taken from the enabled text towards its ground only as far as
// it keeps 4.5:1 on the grounds it is drawn on. Header only: its user links Qt Gui, the shared
// code does not.

#include <QGuiApplication>
#include <QPalette>

#include "ContrastRatio.h"

namespace ReadableDisabledTexts {

using ContrastRatio::contrast;

// The colour between text and ground, as near the ground as keeps least against every ground.
inline QColor towards(const QColor &text, const QColor &ground, const QList<QColor> &grounds, double least)
{
    QColor best = text;
    for (int step = 1; step < 20; ++step) {
        const double f = step / 20.0;
        const QColor mixed = QColor::fromRgbF(float(text.redF() + (ground.redF() - text.redF()) * f),
                                              float(text.greenF() + (ground.greenF() - text.greenF()) * f),
                                              float(text.blueF() + (ground.blueF() - text.blueF()) * f));
        for (const QColor &g : grounds)
            if (contrast(mixed, g) < least)
                return best;
        best = mixed;
    }
    return best;
}

// Gives the application's palette disabled texts that read.
inline void apply()
{
    constexpr double kLeast = 4.5;
    QPalette palette = QGuiApplication::palette();
    const QList<QColor> grounds = {palette.color(QPalette::Disabled, QPalette::Button),
                                   palette.color(QPalette::Disabled, QPalette::Window),
                                   palette.color(QPalette::Disabled, QPalette::Base)};
    for (auto [role, ground] :
         {std::pair{QPalette::ButtonText, QPalette::Button}, std::pair{QPalette::WindowText, QPalette::Window},
          std::pair{QPalette::Text, QPalette::Base}})
        palette.setColor(QPalette::Disabled, role,
                         towards(palette.color(QPalette::Active, role), palette.color(QPalette::Disabled, ground),
                                 grounds, kLeast + 0.5));
    QGuiApplication::setPalette(palette);
}

} // namespace ReadableDisabledTexts
