/*
 * Draws a full-screen quad whose fragments look up their picture point in a map texture and sample
 * the Y, U and V textures there. create builds the context, program and textures and has to
 * succeed before render is of use. render makes the context current, lets upload refresh textures
 * and framebuffer, draws, and reads the result back. release tears everything down, both after a
 * failed create and from the destructor.
 */
#include "FennowGlRenderer.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>

#include "FennowGlSurface.h"

#ifndef GL_RG32F
// Some OpenGL headers, such as those of ES 2, do not define these names.
#define GL_RG32F 0x8230
#endif
#ifndef GL_RG
#define GL_RG 0x8227
#endif
#ifndef GL_R8
#define GL_R8 0x8229
#endif
#ifndef GL_RED
#define GL_RED 0x1903
#endif
#ifndef GL_UNPACK_ROW_LENGTH
#define GL_UNPACK_ROW_LENGTH 0x0CF2
#endif

namespace Fennow {

namespace {

// The y axis is flipped so that the top of the framebuffer (position.y = 1) reads uv.y = 0, the
// first row of the map. QOpenGLFramebufferObject::toImage puts that top row first in the image.
const char *kVertex = R"(#version 130
in vec2 position;
out vec2 uv;
void main()
{
    uv = vec2((position.x + 1.0) / 2.0, (1.0 - position.y) / 2.0);
    gl_Position = vec4(position, 0.0, 1.0);
}
)";

// BT.601 limited range, as the CPU path converts.
const char *kFragment = R"(#version 130
uniform sampler2D mapTexture;
uniform sampler2D yTexture;
uniform sampler2D uTexture;
uniform sampler2D vTexture;
uniform vec2 pictureSize;
in vec2 uv;
out vec4 colour;
void main()
{
    vec2 point = texture(mapTexture, uv).xy;
    if (point.x < 0.0) {
        colour = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    vec2 at = point / pictureSize;
    float y = texture(yTexture, at).r * 255.0;
    float u = texture(uTexture, at).r * 255.0 - 128.0;
    float v = texture(vTexture, at).r * 255.0 - 128.0;
    float c = 1.164383 * (y - 16.0);
    colour = vec4(clamp(vec3(c + 1.596027 * v, c - 0.391762 * u - 0.812968 * v, c + 2.017232 * u) / 255.0, 0.0, 1.0), 1.0);
}
)";

// Lower left, lower right, upper left, upper right: the order a triangle strip needs to cover the
// whole viewport.
const float kQuad[8] = {-1, -1, 1, -1, -1, 1, 1, 1};

} // namespace

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer()
{
    release();
}

bool GlRenderer::create()
{
    m_surface = FennowGl::makeSurface();
    if (!m_surface)
        return false;
    m_context = std::make_unique<QOpenGLContext>();
    // A context can be made current only on a surface of a compatible format, so it takes the
    // surface's own.
    m_context->setFormat(m_surface->format());
    if (!m_context->create() || !m_context->makeCurrent(m_surface.get())) {
        release();
        return false;
    }
    m_program = std::make_unique<QOpenGLShaderProgram>();
    if (!m_program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertex)
        || !m_program->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragment)) {
        release();
        return false;
    }
    // Attribute locations take effect at linking, so this has to come before link(); render feeds
    // the quad to location 0.
    m_program->bindAttributeLocation("position", 0);
    if (!m_program->link()) {
        release();
        return false;
    }
    QOpenGLFunctions *gl = m_context->functions();
    gl->glGenTextures(4, m_textures);
    for (int i = 0; i < 4; ++i) {
        gl->glBindTexture(GL_TEXTURE_2D, m_textures[i]);
        // The map must not be interpolated: blending a real point with the (-1, -1) of an empty
        // neighbour would yield a false point. The planes are filtered linearly between samples.
        const GLint filter = i == 0 ? GL_NEAREST : GL_LINEAR;
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return true;
}

void GlRenderer::release()
{
    // Textures, framebuffer and program belong to the context and are deleted while it is current.
    // Context and surface follow in that order. The pointers are cleared even when the context
    // cannot be made current, and a second call finds nothing left to do.
    if (m_context && m_surface && m_context->makeCurrent(m_surface.get())) {
        // Still zero when create failed before the textures were generated.
        if (m_textures[0])
            m_context->functions()->glDeleteTextures(4, m_textures);
        m_target.reset();
        m_program.reset();
        m_context->doneCurrent();
    }
    std::fill(std::begin(m_textures), std::end(m_textures), 0u);
    m_target.reset();
    m_program.reset();
    m_context.reset();
    m_surface.reset();
}

bool GlRenderer::upload(const PixelMap &map, const Picture &picture, bool mapChanged)
{
    QOpenGLFunctions *gl = m_context->functions();
    // The rows are tightly packed. With OpenGL's default alignment of 4, a chroma row of 321 bytes
    // would be read as 324 and the plane would come out skewed.
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (mapChanged || m_mapSize[0] != map.width || m_mapSize[1] != map.height) {
        gl->glBindTexture(GL_TEXTURE_2D, m_textures[0]);
        gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RG32F, map.width, map.height, 0, GL_RG, GL_FLOAT, map.points.data());
        m_mapSize[0] = map.width;
        m_mapSize[1] = map.height;
    }
    if (!m_target || m_target->size() != QSize(map.width, map.height))
        m_target = std::make_unique<QOpenGLFramebufferObject>(map.width, map.height);
    // The stored size starts at 0 x 0, so the first picture goes through glTexImage2D, which
    // allocates the storage glTexSubImage2D relies on. Later pictures of the same size overwrite
    // it in place.
    const bool resized = m_pictureSize[0] != picture.width || m_pictureSize[1] != picture.height;
    const int widths[3] = {picture.width, picture.chromaWidth(), picture.chromaWidth()};
    const int heights[3] = {picture.height, picture.chromaHeight(), picture.chromaHeight()};
    const std::vector<uint8_t> *planes[3] = {&picture.y, &picture.u, &picture.v};
    for (int i = 0; i < 3; ++i) {
        gl->glBindTexture(GL_TEXTURE_2D, m_textures[i + 1]);
        if (resized)
            gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, widths[i], heights[i], 0, GL_RED, GL_UNSIGNED_BYTE,
                             planes[i]->data());
        else
            gl->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, widths[i], heights[i], GL_RED, GL_UNSIGNED_BYTE,
                                planes[i]->data());
    }
    m_pictureSize[0] = picture.width;
    m_pictureSize[1] = picture.height;
    return m_target->isValid();
}

QImage GlRenderer::render(const PixelMap &map, const Picture &picture, bool mapChanged)
{
    if (!m_context || !m_context->makeCurrent(m_surface.get()) || picture.y.empty() || map.width < 1)
        return {};
    if (!upload(map, picture, mapChanged))
        return {};
    QOpenGLFunctions *gl = m_context->functions();
    m_target->bind();
    // With the viewport at the map's size, a fragment centre falls on the centre of its own map
    // texel, so output pixels and map entries match one to one.
    gl->glViewport(0, 0, map.width, map.height);
    gl->glDisable(GL_DEPTH_TEST);
    m_program->bind();
    const char *samplers[4] = {"mapTexture", "yTexture", "uTexture", "vTexture"};
    for (int i = 0; i < 4; ++i) {
        gl->glActiveTexture(GLenum(GL_TEXTURE0 + i));
        // Sampler i reads texture unit i, which holds m_textures[i]; the names must stay in the
        // order map, Y, U, V.
        gl->glBindTexture(GL_TEXTURE_2D, m_textures[i]);
        m_program->setUniformValue(samplers[i], i);
    }
    m_program->setUniformValue("pictureSize", QVector2D(float(picture.width), float(picture.height)));
    m_program->enableAttributeArray(0);
    // This passes a pointer, not a copy: kQuad is read during glDrawArrays.
    m_program->setAttributeArray(0, GL_FLOAT, kQuad, 2);
    gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    m_program->disableAttributeArray(0);
    m_program->release();
    // upload binds to whichever unit is active, so unit 0 is selected again for the next call.
    gl->glActiveTexture(GL_TEXTURE0);
    QImage image = m_target->toImage();
    m_target->release();
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace Fennow
