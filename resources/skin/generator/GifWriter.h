#pragma once
// A small writer of animated GIF files (GIF89a, looping). Frames are quantised to one fixed
// palette of 252 colours (a 6 x 7 x 6 colour cube) plus a transparent entry; pixels less than
// half opaque become transparent. The pixel data is written as LZW codes of fixed width with a
// clear code every 250 pixels, which every decoder reads and which needs no code table.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

class GifWriter
{
public:
    // Adds a frame shown for delayMs milliseconds (rounded to hundredths). All frames must have
    // the size of the first one.
    void addFrame(const QImage &frame, int delayMs);
    // Writes the animation; false when the file cannot be written or there is no frame.
    bool save(const QString &path) const;

private:
    struct Frame
    {
        QByteArray indices;
        int delayCs = 10;
    };
    static unsigned char paletteIndex(QRgb pixel);
    static QByteArray lzwData(const QByteArray &indices);

    int m_width = 0;
    int m_height = 0;
    QVector<Frame> m_frames;
};
