#pragma once
// The pictures of face-detection results: the stock avatar of a face's attributes, and the
// cut-out of a face from the picture it was found in (3 bytes a pixel, blue-green-red).

#include <QImage>
#include <QString>

#include "zabrel_face_records.h"

namespace AiFaceImages {

// Batches hold 1 to this many faces; larger ones are not shown.
constexpr int kMaxBatch = 29;
// The feed keeps room for 30 records and a picture of 4096 x 2048 pixels.
constexpr int kFeedRecords = 30;
constexpr int kMaxWidth = 4096;
constexpr int kMaxHeight = 2048;

// program folder + "/face/" + the digits of male, glasses, smiling and hat + ".png".
QString avatarFile(const Zabrel_AIFaceInfo_CV_Face &face);
// The cut-out of face k in the capture folder.
QString cutOutFile(const QString &captureFolder, int k);
// The face's rectangle cut from the picture as red-green-blue; its width is rounded down to a
// multiple of 4. Only pixels inside the picture are read: the rectangle is first clipped to
// it. Null when nothing is left.
QImage cutOut(const Zabrel_AIFaceInfo_CV_Face &face, const unsigned char *bgr, int width, int height);

} // namespace AiFaceImages
