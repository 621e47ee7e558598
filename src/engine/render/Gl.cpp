/*
 * Wraps the GL objects and state that the renderers share: blending and depth switches, shaders,
 * textures, vertex layouts and buffers. Shaders are compiled on first request and then kept in a
 * map by name and defines. A vertex layout is one vertex array that serves many buffers, so
 * binding points it at the buffers given. Uploads and draws act on whatever is bound, which makes
 * the order of calls matter. Draws go through Precompile first, and are issued and counted only if
 * it has not recorded them.
 */
#include "engine/render/Gl.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Display.h"
#include "engine/render/Precompile.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"

#include <bit>

namespace {

void Switch(GLenum capability, bool on)
{
    on ? glEnable(capability) : glDisable(capability);
}

std::string ReadShaderSource(const std::string& file)
{
    const auto text = Resources::Read("Shaders/" + file);
    if (!text)
        throw std::runtime_error("there is no shader file " + file);
    std::string source;
    // Included files are pasted in place, and may include others in turn. The directive has to
    // start its line, and the name between its quotes is looked up under Shaders, not beside the
    // including file.
    for (const std::string& line : Text::Split(*text, '\n'))
        source += line.starts_with("#include \"") ? ReadShaderSource(Text::Split(line, '"')[1]) : line + '\n';
    return source;
}

/// Throws the compiler's message.
GLuint AttachStage(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    // Once attached, the stage is only marked for deletion and lives until it is detached or its
    // program is deleted. Doing both before the check means that a failed stage needs no clean-up
    // of its own.
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(
            fmt::format("the {} stage: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", message.data()));
    return shader;
}

} // namespace

void Gl::SetBlend(Blend blend)
{
    Switch(GL_BLEND, blend != Blend::Opaque);
    // Colours arrive already multiplied by their alpha. Additive leaves the alpha of the target
    // untouched; Under fills in behind what is there, so it adds nothing where the target's alpha
    // is 1.
    if (blend == Blend::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else if (blend == Blend::Under)
        glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Gl::SetDepth(bool test, bool write)
{
    Switch(GL_DEPTH_TEST, test);
    glDepthMask(write);
}

void Gl::SetBackFaceCulling(bool on)
{
    Switch(GL_CULL_FACE, on);
}

void Gl::SetDecal(bool on)
{
    Switch(GL_POLYGON_OFFSET_FILL, on);
    // Negative values pull the surface toward the viewer, so that it passes the depth test against
    // one it lies on. They count only while the switch is on.
    glPolygonOffset(-1, -4);
}

void Gl::DrawGenerated(int triangles)
{
    // No buffer feeds this draw, so the vertex shader has to make the corners itself.
    glBindVertexArray(0);
    if (Precompile::Recorded(false))
        return;
    glDrawArrays(GL_TRIANGLES, 0, triangles * 3);
    Renderer::CountDrawCall(triangles);
}

namespace {

std::map<std::pair<std::string, std::string>, Shader>& Shaders()
{
    // A map never moves its entries, so references handed out by Get stay valid as more shaders
    // are added.
    static std::map<std::pair<std::string, std::string>, Shader> shaders;
    return shaders;
}

} // namespace

Shader& Shader::Get(const std::string& name, const std::string& defines)
{
    // The shader is compiled only if the key is new, and if that throws nothing is stored, so the
    // next request tries again. Defines are compared as written: the same words in another order
    // make a second shader.
    return Shaders().try_emplace({name, defines}, name, defines).first->second;
}

const Shader* Shader::Find(GLuint program)
{
    for (const auto& [_, shader] : Shaders())
        if (shader.id == program)
            return &shader;
    return nullptr;
}

std::string Shader::Source(const std::string& file, const std::string& defines)
{
    // The version has to be the first line, so the shader files cannot carry their own. The
    // defines come before the file's text, where its conditions can see them.
    std::string source = "#version 300 es\nprecision highp float;\n";
    for (const std::string& word : Text::Words(defines))
        source += "#define " + word + '\n';
    return source + ReadShaderSource(file);
}

GLuint Shader::Link(const std::string& vertex, const std::string& fragment)
{
    const GLuint program = glCreateProgram();
    try {
        const std::array stages{AttachStage(program, GL_VERTEX_SHADER, vertex),
                                AttachStage(program, GL_FRAGMENT_SHADER, fragment)};
        glLinkProgram(program);
        // An attached stage keeps the compiler's tables, which can be a megabyte.
        for (const GLuint stage : stages)
            glDetachShader(program, stage);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) {
            std::array<char, 1024> message{};
            glGetProgramInfoLog(program, message.size(), nullptr, message.data());
            throw std::runtime_error(message.data());
        }
    } catch (...) {
        // A constructor that throws gets no destructor call, so the program is deleted here, along
        // with any stage still attached.
        glDeleteProgram(program);
        throw;
    }
    return program;
}

Shader::Shader(const std::string& name, const std::string& defines) : name(name), defines(defines)
{
    Log::Debug("compiling the shader {} ({})", name, defines);
    const std::string vertex = Source(name + ".vert", defines);
    const std::string fragment = Source(name + ".frag", defines);
    try {
        id = Link(vertex, fragment);
    } catch (const std::runtime_error& error) {
        // The inner message knows only the stage or the linker's complaint, so the name and
        // defines are added.
        throw std::runtime_error(fmt::format("shader {} ({}): {}", name, defines, error.what()));
    }
}

Shader::~Shader()
{
    // Shaders in the static map last until the program exits, so GL has to be checked for first.
    if (Display::HasGl())
        glDeleteProgram(id);
}

Texture::Texture(int width, int height, GLenum format, TextureOptions options) : width(width), height(height)
{
    glGenTextures(1, &id);
    Bind();
    // Storage is fixed once made, so every level down to 1 by 1 is counted now: 256 by 64 has bit
    // width 9, for 256, 128 and so on to 1.
    const int levels = options.mipmaps ? int(std::bit_width(unsigned(std::max(width, height)))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    // Blending two levels doubles what a look-up costs the processor.
    const GLint shrinking = Quality::Economises() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? shrinking : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

// GL refuses storage of no size, so an empty bitmap gets a texture of one pixel, which Update then
// leaves unfilled.
Texture::Texture(const Bitmap& bitmap, TextureOptions options)
    : Texture(std::max(bitmap.width, 1), std::max(bitmap.height, 1), GL_RGBA8, options)
{
    Update(0, 0, bitmap);
    // glGenerateMipmap would have software GL compile shaders for it, which takes far longer.
    Bitmap half;
    int level = 0;
    // Each level is shrunk from the one before, and a side that reaches 1 stays there: 8 by 2
    // gives 4 by 1, 2 by 1 and 1 by 1, matching the four levels reserved. The texture is still
    // bound from Update.
    for (const Bitmap* whole = &bitmap; options.mipmaps && whole->width * whole->height > 1; whole = &half) {
        half = whole->Resized(std::max(whole->width / 2, 1), std::max(whole->height / 2, 1));
        glTexSubImage2D(GL_TEXTURE_2D, ++level, 0, 0, half.width, half.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        half.pixels.data());
    }
}

Texture::~Texture()
{
    if (Display::HasGl())
        glDeleteTextures(1, &id);
}

void Texture::Update(int x, int y, const Bitmap& bitmap)
{
    if (bitmap.IsEmpty())
        return;
    Bind();
    // Only the full-size level is written; the smaller ones are filled by the constructor alone.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void Texture::Bind(int unit) const
{
    // The unit stays active afterwards, so texture calls that follow act on this texture.
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(GL_TEXTURE_2D, id);
}

VertexLayout::VertexLayout(size_t vertexSize, std::initializer_list<VertexAttribute> attributes)
    : vertexSize(vertexSize), attributes(attributes)
{
    glGenVertexArrays(1, &array);
}

VertexLayout::~VertexLayout()
{
    if (Display::HasGl())
        glDeleteVertexArrays(1, &array);
}

void VertexLayout::Bind(GLuint vertexBuffer, GLuint indexBuffer) const
{
    glBindVertexArray(array);
    // An attribute pointer remembers the array buffer bound when it is set, so this has to come
    // before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    GLuint location = 0;
    // Locations follow the order of the list, starting at 0, and must match the shader's inputs.
    // Whatever is not float is normalised, so a colour byte of 255 reaches the shader as 1.
    for (const VertexAttribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              GLsizei(vertexSize), Gl::Offset(attribute.offset));
    }
}

void VertexLayout::Add(GLuint vertexBuffer) const
{
    // Mesa rearranges an array once it has changed before this many draws. Empty draws count, and draw nothing.
    constexpr GLsizei ChangesToRearrange = 5;
    // This goes on just once, when a second buffer joins the layout; with a single buffer the
    // array is left as it is.
    if (++buffers != 2)
        return;
    // What was bound is put back at the end, so a buffer can be made in the middle of other
    // drawing.
    GLint boundArray = 0;
    GLint boundBuffer = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &boundArray);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &boundBuffer);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glEnableVertexAttribArray(0);
    // The stride differs each time, from 16 to 80 bytes, so that every round really changes the
    // array. With no vertices drawn, it does not matter that the buffer is still empty.
    for (GLsizei change = 1; change <= ChangesToRearrange; ++change) {
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, change * 16, nullptr);
        glDrawArrays(GL_TRIANGLES, 0, 0);
    }
    glDisableVertexAttribArray(0);
    glBindVertexArray(GLuint(boundArray));
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(boundBuffer));
}

TriangleBuffer::TriangleBuffer(const VertexLayout& layout) : layout(layout)
{
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    layout.Add(vertexBuffer);
}

TriangleBuffer::~TriangleBuffer()
{
    if (!Display::HasGl())
        return;
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void TriangleBuffer::Upload(const void* vertices, size_t vertexCount, std::span<const std::uint32_t> indices,
                            GLenum usage)
{
    // The index buffer's binding belongs to the vertex array, so without this the upload could
    // land in another buffer's indices.
    Bind();
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCount * layout.VertexSize()), vertices, usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

void TriangleBuffer::Draw(size_t firstIndex, size_t indexCount, int instances) const
{
    if (Precompile::Recorded(true))
        return;
    // Nothing is bound here, so the buffer must already be bound, as it is after Upload. GL wants
    // the start in bytes: index 18 is byte 72.
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                            Gl::Offset(firstIndex * sizeof(std::uint32_t)), instances);
    // Each instance counts in full: 36 indices drawn 10 times are 120 triangles.
    Renderer::CountDrawCall(int(indexCount / 3) * instances);
}

StreamBuffer::StreamBuffer(GLenum target) : target(target)
{
    glGenBuffers(1, &id);
}

StreamBuffer::~StreamBuffer()
{
    if (Display::HasGl())
        glDeleteBuffers(1, &id);
}

void StreamBuffer::Upload(const void* data, size_t bytes)
{
    glBindBuffer(target, id);
    // The whole storage is replaced each time, so GL need not wait for draws that still read the
    // old contents. The buffer stays bound to its target.
    glBufferData(target, GLsizeiptr(bytes), data, GL_STREAM_DRAW);
}
