#pragma once
// Test clips: an H.264/H.265 clip made by the ffmpeg program, split into access units, wrapped
// in private frame headers, and decoded by FFmpeg itself as the reference.

#include <QByteArray>
#include <QString>
#include <QVector>

struct ClipFrame
{
    QByteArray payload; // Annex B access unit
    bool key = false;
};

struct ClipPicture
{
    int width = 0;
    int height = 0;
    QByteArray y, u, v; // tightly packed 4:2:0 planes
};

class PrivateClip
{
public:
    // Makes the clip in dir; false (with the reason in error) when ffmpeg fails.
    bool make(const QString &dir, int width, int height, int frames, int fps, bool hevc, QString *error);

    int width = 0;
    int height = 0;
    int fps = 25;
    QVector<ClipFrame> frames;
    QVector<ClipPicture> reference; // FFmpeg's own decode, one per frame
    QString elementaryPath;         // the clip as ffmpeg wrote it

    // Frame i with its private header: 00 00 01 FC (key) or FD.
    QByteArray privateFrame(int i) const;
    QByteArray privateStream() const;
    static QByteArray audioFrame(const QByteArray &alaw);
    static QByteArray infoPacket(uint8_t type, const QByteArray &body);
    static uint32_t timeWord(int year, int month, int day, int hour, int minute, int second);

    static double psnr(const QByteArray &a, const QByteArray &b);
    // Y plane of a picture with strides.
    static QByteArray packPlane(const uint8_t *data, int stride, int width, int height);
};
