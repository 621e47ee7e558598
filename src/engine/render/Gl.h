#pragma once

#include "engine/base/Math.h"

#include <span>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

// Thin owners of GL objects. Make them only while Display::HasGl(); destroying them is safe at any time.

struct Bitmap;

/// Colours are premultiplied by their alpha everywhere. `Under` fills in what the picture's own alpha leaves open.
enum class Blend { Opaque, Alpha, Additive, Under };

namespace Gl {
void SetBlend(Blend blend);
void SetDepth(bool test, bool write);
void SetBackFaceCulling(bool on);
/// Pulls what is drawn a little towards the camera, so that it wins against the surface it lies on.
void SetDecal(bool on);
/// Triangles that the vertex shader makes from gl_VertexID alone.
void DrawGenerated(int triangles);

/// GL takes an offset into a buffer in the guise of a pointer.
inline const void* Offset(size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}
} // namespace Gl

class NonCopyable {
protected:
    NonCopyable() = default;
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;
};

/// "Shaders/<name>.vert" with "Shaders/<name>.frag". The files have no version or precision line, may say
/// `#include "File.glsl"`, and place their attributes with `layout(location = N)`.
class Shader : NonCopyable {
public:
    /// Compiled at first use and kept. `defines` are words between spaces. Throws the compiler's message.
    static Shader& Get(const std::string& name, const std::string& defines = {});
    /// The one that Get made with this program, or null.
    static const Shader* Find(GLuint program);
    /// The whole text that a stage such as "Lit.frag" is compiled from with `defines`, for compiling it elsewhere.
    /// Throws when a file is missing.
    static std::string Source(const std::string& file, const std::string& defines);
    /// A new program of the two stages' whole texts, on whichever thread has a context current. Throws the compiler's
    /// message, leaving no program behind.
    static GLuint Link(const std::string& vertex, const std::string& fragment);

    Shader(const std::string& name, const std::string& defines);
    ~Shader();

    void Use() const { glUseProgram(id); }
    GLuint Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& Defines() const { return defines; }
    GLint Location(const char* uniform) const { return glGetUniformLocation(id, uniform); }

    // For the shader in use. An unknown name is ignored.
    void Set(const char* uniform, int value) const { glUniform1i(Location(uniform), value); }
    void Set(const char* uniform, float value) const { glUniform1f(Location(uniform), value); }
    void Set(const char* uniform, Vec2 value) const { glUniform2fv(Location(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }
    void Set(const char* uniform, const Mat4& value) const { glUniformMatrix4fv(Location(uniform), 1, 0, &value[0].x); }

private:
    GLuint id = 0;
    std::string name;
    std::string defines;
};

struct TextureOptions {
    bool mipmaps = false;
    bool repeat = false;
};

/// Filtered linearly. Made from a bitmap, v = 0 is its top; drawn into, v = 0 is the bottom.
class Texture : NonCopyable {
public:
    /// With undefined content.
    Texture(int width, int height, GLenum format = GL_RGBA8, TextureOptions options = {});
    explicit Texture(const Bitmap& bitmap, TextureOptions options = {});
    ~Texture();

    /// Replaces a rectangle of an RGBA texture, but not of its mipmaps.
    void Update(int x, int y, const Bitmap& bitmap);
    void Bind(int unit = 0) const;
    GLuint Id() const { return id; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    GLuint id = 0;
    int width;
    int height;
};

struct VertexAttribute {
    int components;
    /// GL_FLOAT, or GL_UNSIGNED_BYTE, which the shader reads as 0..1.
    GLenum type;
    size_t offset;
};

/// What a vertex holds. The attributes take the locations 0, 1, 2... in their order.
///
/// All buffers of one layout share its vertex array. Mesa rearranges an array that keeps changing, after which software
/// GL compiles each shader anew: with an array to a mesh, that would happen in the middle of a race. So an array that
/// a second buffer will share is rearranged at once, before anything is drawn with it.
class VertexLayout : NonCopyable {
public:
    VertexLayout(size_t vertexSize, std::initializer_list<VertexAttribute> attributes);
    ~VertexLayout();

    void Bind(GLuint vertexBuffer, GLuint indexBuffer) const;
    size_t VertexSize() const { return vertexSize; }
    /// Once for each buffer of this layout, as it is made. It leaves the bindings as they were.
    void Add(GLuint vertexBuffer) const;

private:
    size_t vertexSize;
    std::vector<VertexAttribute> attributes;
    GLuint array = 0;
    mutable int buffers = 0;
};

/// Indexed triangles.
class TriangleBuffer : NonCopyable {
public:
    explicit TriangleBuffer(const VertexLayout& layout);
    ~TriangleBuffer();

    /// Replaces the content, and leaves the buffer bound.
    void Upload(const void* vertices, size_t vertexCount, std::span<const std::uint32_t> indices,
                GLenum usage = GL_STREAM_DRAW);
    void Bind() const { layout.Bind(vertexBuffer, indexBuffer); }
    /// While the buffer is bound. It counts as a draw call.
    void Draw(size_t firstIndex, size_t indexCount, int instances = 1) const;

private:
    const VertexLayout& layout;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
};

/// A buffer whose whole content is replaced often.
class StreamBuffer : NonCopyable {
public:
    explicit StreamBuffer(GLenum target);
    ~StreamBuffer();

    /// Leaves it bound.
    void Upload(const void* data, size_t bytes);
    GLuint Id() const { return id; }

private:
    GLenum target;
    GLuint id = 0;
};
