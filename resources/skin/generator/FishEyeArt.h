#pragma once
// Pictures of the fish-eye tool bar: one per mount (Ceiling, Wall), per unwrap shape and for
// the cell's tool button, each in a Normal and a Select state.

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace FishEyeArt {
// The picture names: "Tool", "Ceiling", "Wall" and the eleven shapes.
QStringList names();
// The picture of a name at size x size; selected draws it in the highlight.
QImage image(const QString &name, int size, bool selected, const QColor &normal, const QColor &highlight);
} // namespace FishEyeArt
