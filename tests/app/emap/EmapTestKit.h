#pragma once
// Small map pictures and map files made by the tests themselves.

#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>

namespace EmapTestKit {

// Writes a plain picture of w x h in the given colour; false when it cannot be written.
inline bool writePicture(const QString &path, int w, int h, QColor colour = QColor(120, 160, 200))
{
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path);
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace EmapTestKit
