#pragma once
// Draws a view through OpenGL: the picture's three planes and the pixel map go to textures, a
// fragment shader samples the planes at the mapped point (linear filtering, the CPU path's
// rule) and converts to RGB into a framebuffer that is read back as the output picture. Made,
// used and destroyed on one thread, the one that draws.

#include <QImage>
#include <memory>

#include "FennowPicture.h"

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QOpenGLShaderProgram;

namespace Fennow {

class GlRenderer
{
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer &) = delete;
    GlRenderer &operator=(const GlRenderer &) = delete;

    // Makes the context on an offscreen surface and the shader; false when the machine has no
    // usable OpenGL (the view then draws on the CPU).
    bool create();
    // The output picture (QImage::Format_RGB32, the map's size); null when drawing failed.
    // A map or picture size that changed is uploaded anew; otherwise only the planes are.
    QImage render(const PixelMap &map, const Picture &picture, bool mapChanged);

private:
    void release();
    bool upload(const PixelMap &map, const Picture &picture, bool mapChanged);

    std::shared_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    std::unique_ptr<QOpenGLFramebufferObject> m_target;
    unsigned m_textures[4] = {0, 0, 0, 0}; // map, Y, U, V
    int m_mapSize[2] = {0, 0};
    int m_pictureSize[2] = {0, 0};
};

} // namespace Fennow
