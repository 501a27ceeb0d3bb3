#pragma once
// What the live tests compare the shown pictures with: FFmpeg's own decode of an emulator clip.

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QVector>

#include "zabrel_framesink.h"

// The Y planes of every picture of an H.264 clip file, as FFmpeg decodes them.
QVector<QByteArray> referenceLuma(const QString &path);
// The Y plane of a YUV frame of a sink, tightly packed.
QByteArray lumaOf(const ZabrelVideoFrame &frame);
// The rectangle of a tightly packed plane of the given width.
QByteArray cropPlane(const QByteArray &plane, int width, const QRect &rect);
double psnr(const QByteArray &a, const QByteArray &b);
// The best PSNR of y against any of the reference pictures.
double bestPsnr(const QByteArray &y, const QVector<QByteArray> &reference);
// The emulator's clip folder.
QString emulatorClip(const QString &name);
