#pragma once
// A TV-wall scheme: a named layout of decoder screens on the 2000 x 1000 wall. The scheme list
// (CXmlDecoderPreProgramManager) owns its schemes, a scheme owns its screens; the wall's scene
// and screen items change them in place.

#include <QRect>
#include <QString>

#include <memory>
#include <vector>

// The wall's canvas in scene units; screens stay inside it.
constexpr int kTVWallWidth = 2000;
constexpr int kTVWallHeight = 1000;

struct DecoderWnd
{
    int devID = -1;
    QRect rect;   // the screen's outer rectangle in wall coordinates
    QString name; // the decoder's name when the screen was placed
};

struct DecoderProgram
{
    int id = 0;
    bool used = false; // the scheme that was on the wall last
    QString name;
    std::vector<std::unique_ptr<DecoderWnd>> windows; // in order of addition
};
