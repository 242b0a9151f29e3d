/*
 * Finds out whether a colour format can be drawn into by trying it on a throwaway framebuffer with
 * a renderbuffer of one pixel. SizedFormat turns the engine's format into the driver's, and
 * CanRenderTo makes the attempt between saving and restoring the bindings. Each call repeats the
 * whole attempt, as no answer is kept.
 */
#include "engine/render/RenderFormats.h"

#include "engine/platform/Device.h"

#include <GLES3/gl3.h>

namespace {

// Sixteen bits a channel, normalised: an extension's, so not in the core header.
constexpr GLenum RGBA16 = 0x805B;

GLenum SizedFormat(RenderFormat format)
{
    switch (format) {
        case RenderFormat::Rgba16: return RGBA16;
        case RenderFormat::Rgba8: return GL_RGBA8;
        case RenderFormat::Rgba16F: return GL_RGBA16F;
        case RenderFormat::Rgb565: return GL_RGB565;
        case RenderFormat::R11G11B10F: return GL_R11F_G11F_B10F;
        case RenderFormat::Rgba32F: return GL_RGBA32F;
    }
    // Reached only by a value outside the enum; the driver refuses it as storage, so the answer
    // becomes false.
    return GL_NONE;
}

} // namespace

bool CanRenderTo(RenderFormat format)
{
    Device::Current().UseGraphics();
    GLint framebufferBefore = 0;
    GLint renderbufferBefore = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebufferBefore);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbufferBefore);
    // Earlier errors are not this question's.
    while (glGetError() != GL_NO_ERROR) {
    }

    GLuint framebuffer = 0;
    GLuint renderbuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &renderbuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // A format the driver does not take is an error here, not a crash.
    glRenderbufferStorage(GL_RENDERBUFFER, SizedFormat(format), 1, 1);
    // This reads the error of the storage call alone, which is why older errors were drained
    // first.
    const bool stored = glGetError() == GL_NO_ERROR;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
    // Accepted storage is not enough: the framebuffer must also be complete with it as its colour
    // attachment.
    const bool complete = stored && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // A refused format leaves an error behind, which the next caller to check would take for its
    // own.
    while (glGetError() != GL_NO_ERROR) {
    }

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebufferBefore));
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(renderbufferBefore));
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &renderbuffer);
    return complete;
}
