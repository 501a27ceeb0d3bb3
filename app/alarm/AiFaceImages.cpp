#include "AiFaceImages.h"

#include <cstring>

#include "ProgramFolder.h"

namespace AiFaceImages {

QString avatarFile(const Zabrel_AIFaceInfo_CV_Face &face)
{
    auto digit = [](int32_t attribute) { return attribute > 0 ? QStringLiteral("1") : QStringLiteral("0"); };
    return programFolder()
           + QStringLiteral("/face/%1%2%3%4.png")
                 .arg(digit(face.CV_Attribute_male), digit(face.CV_Attribute_glasses), digit(face.CV_Attribute_smiling),
                      digit(face.CV_Attribute_hat));
}

QString cutOutFile(const QString &captureFolder, int k)
{
    return captureFolder + QStringLiteral("/face_image_%1.png").arg(k);
}

QImage cutOut(const Zabrel_AIFaceInfo_CV_Face &face, const unsigned char *bgr, int width, int height)
{
    if (!bgr || width <= 0 || height <= 0)
        return QImage();
    const int left = qMax(0, face.CV_Rect_left);
    const int top = qMax(0, face.CV_Rect_top);
    const int right = qMin(width, face.CV_Rect_right);
    const int bottom = qMin(height, face.CV_Rect_bottom);
    const int w = (right - left) / 4 * 4;
    const int h = bottom - top;
    if (w <= 0 || h <= 0)
        return QImage();
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        const unsigned char *from = bgr + (qsizetype(top + y) * width + left) * 3;
        unsigned char *to = image.scanLine(y);
        for (int x = 0; x < w; ++x) {
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
    return image;
}

} // namespace AiFaceImages
