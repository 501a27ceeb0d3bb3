#pragma once
// The pictures the main program carries in its resources (":/resources/images/"), the same in
// every skin: the window tool bar's button images and count-button backgrounds, and the video
// cells' snapshot, record and audio buttons in the light ink of their dark strip.

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

namespace ProgramImages {
// (file name, picture) of every picture.
QList<QPair<QString, QImage>> all();
// The electronic map's pictures (":/images/"): markers, the navigation panel, the thumbnail's
// fold button.
QList<QPair<QString, QImage>> map();
} // namespace ProgramImages
