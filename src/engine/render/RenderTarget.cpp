/*
 * Makes framebuffers to draw into and puts back the one in use before. Fit keeps a target until
 * its format changes; Bind aims drawing at it, and a multisampled one, which has no texture, has
 * to pass through ResolveInto before its picture can be sampled. Making, binding and resolving all
 * change GL's bindings, which a TargetScope around them restores.
 */
#include "engine/render/RenderTarget.h"

#include "engine/base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Display.h"

RenderTarget& RenderTarget::Fit(std::unique_ptr<RenderTarget>& target, const TargetFormat& format)
{
    if (!target || target->format != format) {
        // Frees the old target before the new one is allocated, so the two never hold memory
        // together. References from an earlier Fit end here.
        target.reset();
        target = std::make_unique<RenderTarget>(format);
    }
    return *target;
}

Bitmap RenderTarget::ReadBound(int width, int height)
{
    Bitmap bitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL hands over the bottom row first.
    bitmap.FlipRows();
    return bitmap;
}

RenderTarget::RenderTarget(const TargetFormat& format) : format(format)
{
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (format.kind == TargetFormat::Kind::ShadowMap) {
        texture = std::make_unique<Texture>(format.width, format.height, GL_DEPTH_COMPONENT16);
        // Makes a shader's lookup return the result of a depth comparison instead of the depth. It
        // acts on the bound texture, so it relies on the one just made being bound.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture->Id(), 0);
    } else if (format.samples > 0) {
        AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    } else {
        texture = std::make_unique<Texture>(format.width, format.height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->Id(), 0);
    }
    // Takes the same sample count as the colour, without which the framebuffer would be
    // incomplete.
    if (format.kind == TargetFormat::Kind::ColorAndDepth)
        AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("GL cannot draw into a picture of {} x {}", format.width, format.height);
}

RenderTarget::~RenderTarget()
{
    // Without GL there is nothing to call.
    if (!Display::HasGl())
        return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(GLsizei(renderbuffers.size()), renderbuffers.data());
}

void RenderTarget::AttachStorage(GLenum attachment, GLenum storageFormat)
{
    GLuint& storage = renderbuffers.emplace_back();
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    // With 0 samples this gives plain storage, so one call serves both kinds.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, storageFormat, format.width, format.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

void RenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, format.width, format.height);
}

void RenderTarget::ResolveInto(const RenderTarget& other) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    // Copies colour only, between equal rectangles: resolving samples allows no scaling. The two
    // framebuffers stay bound, one for reading and one for drawing.
    glBlitFramebuffer(0, 0, format.width, format.height, 0, 0, format.width, format.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

TargetScope::TargetScope() : scissors(glIsEnabled(GL_SCISSOR_TEST))
{
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // A scissor box left on would also cut clears and blits in the new target.
    glDisable(GL_SCISSOR_TEST);
}

TargetScope::~TargetScope()
{
    // Binds the saved draw framebuffer for reading too.
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (scissors)
        glEnable(GL_SCISSOR_TEST);
}
