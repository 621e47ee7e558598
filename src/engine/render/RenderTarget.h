#pragma once

#include "engine/render/Gl.h"

#include <memory>

struct TargetFormat {
    enum class Kind { ColorAndDepth, ColorOnly, ShadowMap };

    int width = 1;
    int height = 1;
    Kind kind = Kind::ColorAndDepth;
    /// With any, it has no texture and must be resolved into a target that has.
    int samples = 0;

    bool operator==(const TargetFormat&) const = default;
};

/// Something to draw into.
class RenderTarget : NonCopyable {
public:
    /// Makes the target anew when it is missing or of another format.
    static RenderTarget& Fit(std::unique_ptr<RenderTarget>& target, const TargetFormat& format);
    static Bitmap ReadBound(int width, int height);

    explicit RenderTarget(const TargetFormat& format);
    ~RenderTarget();

    /// Also sets the viewport.
    void Bind() const;
    void ResolveInto(const RenderTarget& other) const;
    const Texture& GetTexture() const { return *texture; }
    const TargetFormat& Format() const { return format; }

private:
    void AttachStorage(GLenum attachment, GLenum storageFormat);

    TargetFormat format;
    GLuint framebuffer = 0;
    std::vector<GLuint> renderbuffers;
    std::unique_ptr<Texture> texture;
};

/// Puts the bound target and the viewport back when it ends.
class TargetScope : NonCopyable {
public:
    TargetScope();
    ~TargetScope();

private:
    GLint framebuffer = 0;
    GLint viewport[4] = {};
    bool scissors;
};
