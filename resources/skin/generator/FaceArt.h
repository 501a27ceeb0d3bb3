#pragma once
// The stock face avatars beside the program ("face/<male><glasses><smiling><hat>.png"): a
// head-and-shoulders figure whose hair, glasses, mouth and hat follow the four attributes.

#include <QImage>
#include <QString>

namespace FaceArt {
// File name of the avatar of attribute bits: male 8, glasses 4, smiling 2, hat 1.
QString fileName(int bits);
QImage avatar(int bits, int size);
} // namespace FaceArt
