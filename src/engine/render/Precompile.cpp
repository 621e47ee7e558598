// What a warm-up draws, as it is written down; how it is made again is in PrecompileReplay.cpp.

#include "engine/render/Precompile.h"

#include "engine/base/Text.h"
#include "engine/render/Display.h"
#include "engine/render/PrecompileReplay.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <thread>
#include <utility>

// For what a texture is made of, which the driver can tell from version 3.1 on.
#include <GLES3/gl31.h>

namespace {

using Precompile::Integer;

std::vector<Precompile::Draw>* recording = nullptr;
/// How many Laters are open, and whether their draws are left out.
int laterDepth = 0;
bool leavingOutLater = false;

bool IsOn(GLenum capability)
{
    return glIsEnabled(capability) == GL_TRUE;
}

float Number(GLenum what)
{
    GLfloat value = 0;
    glGetFloatv(what, &value);
    return value;
}

Precompile::Attachment AttachmentAt(GLenum point)
{
    const auto parameter = [point](GLenum what) {
        GLint value = 0;
        glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, point, what, &value);
        return value;
    };
    const GLint type = parameter(GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE);
    if (type == GL_NONE)
        return {};
    Precompile::Attachment attachment{GLenum(type), GLuint(parameter(GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME))};
    const std::array sizes{GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE,      GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE,
                           GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE,     GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                           GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,    GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                           GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE};
    for (size_t i = 0; i < sizes.size(); ++i)
        attachment.format[i] = parameter(sizes[i]);
    if (point == GL_COLOR_ATTACHMENT0)
        attachment.format.back() = parameter(GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING);
    return attachment;
}

/// A texture's format and size can be asked for from version 3.1 on.
bool CanDescribeTextures()
{
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    int minor = 0;
    return version && std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) == 2 && major * 10 + minor >= 31;
}

bool IsPowerOfTwo(GLint length)
{
    return length > 0 && std::has_single_bit(unsigned(length));
}

/// Of the texture bound to the active unit.
Precompile::Sampled SampledHere(bool canDescribe)
{
    Precompile::Sampled sampled;
    if (canDescribe) {
        const auto level = [](GLenum what) {
            GLint value = 0;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, what, &value);
            return value;
        };
        sampled.format = level(GL_TEXTURE_INTERNAL_FORMAT);
        sampled.widthIsPowerOfTwo = IsPowerOfTwo(level(GL_TEXTURE_WIDTH));
        sampled.heightIsPowerOfTwo = IsPowerOfTwo(level(GL_TEXTURE_HEIGHT));
    }
    const std::array<GLenum, 16> parameters{
        GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER,   GL_TEXTURE_WRAP_S,       GL_TEXTURE_WRAP_T,
        GL_TEXTURE_WRAP_R,     GL_TEXTURE_COMPARE_MODE, GL_TEXTURE_COMPARE_FUNC, GL_TEXTURE_BASE_LEVEL,
        GL_TEXTURE_MAX_LEVEL,  GL_TEXTURE_MIN_LOD,      GL_TEXTURE_MAX_LOD,      GL_TEXTURE_SWIZZLE_R,
        GL_TEXTURE_SWIZZLE_G,  GL_TEXTURE_SWIZZLE_B,    GL_TEXTURE_SWIZZLE_A,    GL_TEXTURE_IMMUTABLE_LEVELS};
    for (size_t i = 0; i < parameters.size(); ++i)
        glGetTexParameteriv(GL_TEXTURE_2D, parameters[i], &sampled.parameters[i]);
    return sampled;
}

Precompile::Draw ReadState(bool indexed)
{
    Precompile::Draw draw;
    draw.program = GLuint(Integer(GL_CURRENT_PROGRAM));
    draw.indexed = indexed;

    draw.blend = IsOn(GL_BLEND);
    draw.blendFunctions = {Integer(GL_BLEND_SRC_RGB), Integer(GL_BLEND_DST_RGB), Integer(GL_BLEND_SRC_ALPHA),
                           Integer(GL_BLEND_DST_ALPHA)};
    draw.blendEquations = {Integer(GL_BLEND_EQUATION_RGB), Integer(GL_BLEND_EQUATION_ALPHA)};
    glGetBooleanv(GL_COLOR_WRITEMASK, draw.colorMask.data());
    draw.dither = IsOn(GL_DITHER);
    draw.alphaToCoverage = IsOn(GL_SAMPLE_ALPHA_TO_COVERAGE);
    draw.depthTest = IsOn(GL_DEPTH_TEST);
    draw.depthFunction = Integer(GL_DEPTH_FUNC);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &draw.depthMask);
    draw.stencilTest = IsOn(GL_STENCIL_TEST);
    draw.cull = IsOn(GL_CULL_FACE);
    draw.cullFace = Integer(GL_CULL_FACE_MODE);
    draw.frontFace = Integer(GL_FRONT_FACE);
    draw.polygonOffset = IsOn(GL_POLYGON_OFFSET_FILL);
    draw.offsetFactor = Number(GL_POLYGON_OFFSET_FACTOR);
    draw.offsetUnits = Number(GL_POLYGON_OFFSET_UNITS);

    draw.framebuffer = GLuint(Integer(GL_DRAW_FRAMEBUFFER_BINDING));
    if (draw.framebuffer) {
        draw.color = AttachmentAt(GL_COLOR_ATTACHMENT0);
        draw.depth = AttachmentAt(GL_DEPTH_ATTACHMENT);
        draw.stencil = AttachmentAt(GL_STENCIL_ATTACHMENT);
    }
    draw.samples = Integer(GL_SAMPLES);

    for (GLuint binding = 0; binding < draw.uniformBuffers.size(); ++binding) {
        GLint buffer = 0;
        glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, binding, &buffer);
        draw.uniformBuffers[binding] = GLuint(buffer);
    }

    const GLint activeUnit = Integer(GL_ACTIVE_TEXTURE);
    const size_t units = std::min(Precompile::Draw::Units, size_t(Integer(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS)));
    const bool canDescribe = CanDescribeTextures();
    for (size_t unit = 0; unit < units; ++unit) {
        glActiveTexture(GL_TEXTURE0 + GLenum(unit));
        draw.textures[unit] = GLuint(Integer(GL_TEXTURE_BINDING_2D));
        if (draw.textures[unit])
            draw.sampled[unit] = SampledHere(canDescribe);
    }
    glActiveTexture(GLenum(activeUnit));

    // Vertex array 0 has nothing enabled here; the shaders that draw with it make their vertices themselves.
    draw.vertexArray = GLuint(Integer(GL_VERTEX_ARRAY_BINDING));
    if (draw.vertexArray == 0)
        return draw;
    const auto attribute = [](GLuint location, GLenum what) {
        GLint value = 0;
        glGetVertexAttribiv(location, what, &value);
        return value;
    };
    const size_t attributes = std::min(Precompile::Draw::Attributes, size_t(Integer(GL_MAX_VERTEX_ATTRIBS)));
    for (GLuint location = 0; location < attributes; ++location) {
        Precompile::Attribute& read = draw.attributes[location];
        read.enabled = attribute(location, GL_VERTEX_ATTRIB_ARRAY_ENABLED);
        if (!read.enabled)
            continue;
        read.normalized = attribute(location, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED);
        read.integer = attribute(location, GL_VERTEX_ATTRIB_ARRAY_INTEGER);
        read.components = attribute(location, GL_VERTEX_ATTRIB_ARRAY_SIZE);
        read.type = GLenum(attribute(location, GL_VERTEX_ATTRIB_ARRAY_TYPE));
        read.stride = attribute(location, GL_VERTEX_ATTRIB_ARRAY_STRIDE);
        read.divisor = attribute(location, GL_VERTEX_ATTRIB_ARRAY_DIVISOR);
        read.buffer = GLuint(attribute(location, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING));
        void* pointer = nullptr;
        glGetVertexAttribPointerv(location, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
        read.offset = reinterpret_cast<size_t>(pointer);
    }
    return draw;
}

/// What a warm-up may leave set for the next one to draw with, since code sets only what it needs: a texture where it
/// samples one, the winding where it culls. The recorded run must hand the real one what it had itself, or a draw
/// would meet other state, such as textures on units that its shader does not read, which the driver counts in its
/// key all the same.
struct Bindings {
    /// Besides the fixed state, the program, target, textures, uniform buffers and vertex array that a draw reads.
    Precompile::Draw fixed;
    GLint activeUnit = GL_TEXTURE0;
    GLint arrayBuffer = 0;
    GLint copyBuffer = 0;
    GLint readFramebuffer = 0;
    bool scissorTest = false;
    std::array<GLint, 4> scissor{};
    std::array<GLint, 4> viewport{};

    static Bindings Read()
    {
        Bindings bound;
        bound.fixed = ReadState(false);
        bound.activeUnit = Integer(GL_ACTIVE_TEXTURE);
        bound.arrayBuffer = Integer(GL_ARRAY_BUFFER_BINDING);
        bound.copyBuffer = Integer(GL_COPY_WRITE_BUFFER_BINDING);
        bound.readFramebuffer = Integer(GL_READ_FRAMEBUFFER_BINDING);
        bound.scissorTest = IsOn(GL_SCISSOR_TEST);
        glGetIntegerv(GL_SCISSOR_BOX, bound.scissor.data());
        glGetIntegerv(GL_VIEWPORT, bound.viewport.data());
        return bound;
    }

    /// What the recorded run has deleted in the meantime, such as a target made anew at another size, is let go.
    void Restore() const
    {
        const auto alive = [](GLuint name, GLboolean (*is)(GLuint)) { return is(name) ? name : 0u; };
        SetFixedState(fixed);
        for (size_t unit = 0; unit < fixed.textures.size(); ++unit) {
            glActiveTexture(GL_TEXTURE0 + GLenum(unit));
            glBindTexture(GL_TEXTURE_2D, alive(fixed.textures[unit], glIsTexture));
        }
        glActiveTexture(GLenum(activeUnit));
        for (GLuint binding = 0; binding < fixed.uniformBuffers.size(); ++binding)
            glBindBufferBase(GL_UNIFORM_BUFFER, binding, alive(fixed.uniformBuffers[binding], glIsBuffer));
        glUseProgram(alive(fixed.program, glIsProgram));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, alive(fixed.framebuffer, glIsFramebuffer));
        glBindVertexArray(alive(fixed.vertexArray, glIsVertexArray));
        glBindBuffer(GL_ARRAY_BUFFER, alive(GLuint(arrayBuffer), glIsBuffer));
        glBindBuffer(GL_COPY_WRITE_BUFFER, alive(GLuint(copyBuffer), glIsBuffer));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, alive(GLuint(readFramebuffer), glIsFramebuffer));
        Precompile::Switch(GL_SCISSOR_TEST, scissorTest);
        glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }
};

/// The driver's variable for it, read as the driver does.
bool DriverCacheIsOff()
{
    for (const char* name : {"MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE"})
        if (const char* value = std::getenv(name))
            for (const char* yes : {"1", "true", "y", "yes"})
                if (Text::Lower(value) == yes)
                    return true;
    return false;
}

/// What the display's context has been seen to do in earlier warm-ups.
struct Seen {
    /// The vertex arrays that changed between draws.
    std::set<GLuint> changing;
    /// The variants of draws that the display's context has made, which it keeps the code for.
    std::vector<Precompile::Draw> made;
    /// The programs that the display's context has drawn with. The driver keeps a copy of a program for each context
    /// and changes it as it makes the program's first variant there, and the key of every later variant holds the
    /// changed copy: a variant that another context makes as its first of the program is not the display's next one.
    std::set<GLuint> drawn;
    /// The variants that threads behind a stage could not make, until a warm-up draws each, and whether any was: such a
    /// thread would likely fail again, so later stages make theirs before they begin, as without one.
    std::vector<Precompile::Draw> unmadeBehind;
    bool failedBehind = false;
};

Seen& Earlier()
{
    static Seen seen;
    return seen;
}

void SetApartIfChanging(Precompile::Draw& draw)
{
    if (Earlier().changing.contains(draw.vertexArray))
        for (Precompile::Attribute& attribute : draw.attributes)
            if (attribute.enabled) {
                attribute.apart = true;
                attribute.buffer = 0;
                attribute.offset = 0;
            }
}

/// The driver stops grouping the attributes of a vertex array that changes between draws, as the meshes' one does with
/// every batch, and reads each from a buffer of its own at the attribute's start, which makes other vertex code. An
/// array made for the replay changes nowhere, so it is given that layout outright.
void SetApartWhereChanged(std::vector<Precompile::Draw>& draws)
{
    std::set<GLuint>& changing = Earlier().changing;
    std::map<GLuint, const Precompile::Draw*> first;
    for (const Precompile::Draw& draw : draws) {
        if (!draw.vertexArray)
            continue;
        const auto [found, isNew] = first.try_emplace(draw.vertexArray, &draw);
        if (!isNew && found->second->attributes != draw.attributes)
            changing.insert(draw.vertexArray);
    }
    if (changing.empty())
        return;
    for (Precompile::Draw& draw : draws)
        SetApartIfChanging(draw);
    // Draws that differed only in where their attributes began are now the same.
    std::vector<Precompile::Draw> unique;
    for (Precompile::Draw& draw : draws)
        if (const auto found = std::ranges::find(unique, draw); found != unique.end())
            found->later.on = found->later.on && draw.later.on;
        else
            unique.push_back(std::move(draw));
    draws = std::move(unique);
}

} // namespace

bool Precompile::Helps()
{
    if (!Display::HasGl())
        return false;
    static const bool helps = [] {
        if (!Display::IsSoftware() || DriverCacheIsOff() || std::thread::hardware_concurrency() < 2)
            return false;
        const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        return version && Text::Contains(version, "Mesa");
    }();
    return helps;
}

namespace {

/// A draw outside a recording, such as the interface's before the first warm-up: the first of each program counts
/// among the variants made, and that the program has been drawn with.
void NoteDrawn(bool indexed)
{
    Seen& seen = Earlier();
    if (!seen.drawn.insert(GLuint(Integer(GL_CURRENT_PROGRAM))).second)
        return;
    Precompile::Draw variant = ReadState(indexed);
    SetApartIfChanging(variant);
    variant = Precompile::Variant(variant);
    if (std::ranges::find(seen.made, variant) == seen.made.end())
        seen.made.push_back(std::move(variant));
}

/// Takes the draws of the programs that the display's context has drawn with out of `draws`, each program's after one
/// that only makes another variant of it first, for the code of theirs to be keyed as the display's. What the threads
/// at launch made of them, each as its program's first variant, is of no use to it.
std::vector<Precompile::Draw> LedByAnotherVariant(std::vector<Precompile::Draw>& draws)
{
    const std::set<GLuint>& drawn = Earlier().drawn;
    std::vector<Precompile::Draw> led;
    std::erase_if(draws, [&](const Precompile::Draw& draw) {
        if (!drawn.contains(draw.program))
            return false;
        if (std::ranges::find(led, draw.program, &Precompile::Draw::program) == led.end()) {
            // With nothing written and the depth test the other way, it is another variant whatever the target has,
            // and a cheap one: the driver leaves out of its code what nothing reads.
            Precompile::Draw lead = draw;
            lead.colorMask = {GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE};
            lead.depthTest = !draw.depthTest;
            lead.lead.on = true;
            led.push_back(lead);
        }
        led.push_back(draw);
        return true;
    });
    return led;
}

/// Leaves out of `draws` what the threads at launch made, and leads the display's programs by another variant, which
/// the replay does not count among what it made.
void ReadyForReplay(std::vector<Precompile::Draw>& draws)
{
    std::vector<Precompile::Draw> led = LedByAnotherVariant(draws);
    // What the threads at launch made is in the driver's cache, but not yet in the display's context.
    Precompile::DropMadeEarly(draws);
    draws.insert(draws.end(), led.begin(), led.end());
}

} // namespace

std::vector<Precompile::Draw> Precompile::Record(const std::function<void()>& warmUp)
{
    std::vector<Draw> draws;
    const Bindings before = Bindings::Read();
    recording = &draws;
    try {
        warmUp();
    } catch (...) {
        recording = nullptr;
        before.Restore();
        throw;
    }
    recording = nullptr;
    before.Restore();
    SetApartWhereChanged(draws);
    return draws;
}

bool Precompile::Recorded(bool indexed)
{
    if (!recording) {
        if (leavingOutLater && laterDepth > 0)
            return true;
        // Only a replay reads what it notes, and a driver that runs GL on a thread of its own may wait for it to ask.
        if (Helps())
            NoteDrawn(indexed);
        return false;
    }
    Draw draw = ReadState(indexed);
    draw.later.on = laterDepth > 0;
    if (const auto found = std::ranges::find(*recording, draw); found != recording->end())
        found->later.on = found->later.on && draw.later.on;
    else
        recording->push_back(draw);
    return true;
}

Precompile::Later::Later()
{
    ++laterDepth;
}

Precompile::Later::~Later()
{
    --laterDepth;
}

Precompile::WithoutLater::WithoutLater(bool leaveOut) : wasLeftOut(std::exchange(leavingOutLater, leaveOut)) {}

Precompile::WithoutLater::~WithoutLater()
{
    leavingOutLater = wasLeftOut;
}

std::vector<std::pair<std::string, GLint>> Precompile::Samplers(GLuint program)
{
    std::vector<std::pair<std::string, GLint>> samplers;
    if (!program)
        return samplers;
    GLint uniforms = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniforms);
    for (GLuint index = 0; index < GLuint(uniforms); ++index) {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, GLsizei(name.size()), nullptr, &size, &type, name.data());
        if (type != GL_SAMPLER_2D && type != GL_SAMPLER_2D_SHADOW)
            continue;
        GLint unit = 0;
        glGetUniformiv(program, glGetUniformLocation(program, name.data()), &unit);
        samplers.emplace_back(name.data(), unit);
    }
    return samplers;
}

namespace {

/// One past the highest unit that the program's samplers read. The driver binds the units up to there, and no others.
size_t UnitsSampled(GLuint program)
{
    size_t units = 0;
    for (const auto& [_, unit] : Precompile::Samplers(program))
        units = std::max(units, size_t(unit) + 1);
    return units;
}

} // namespace

Precompile::Draw Precompile::Variant(const Draw& draw)
{
    Draw variant = draw;
    // A later stage leaves the picture of its bloom on the last unit, which most shaders never read.
    for (size_t unit = UnitsSampled(draw.program); unit < Draw::Units; ++unit) {
        variant.textures[unit] = 0;
        variant.sampled[unit] = {};
    }
    variant.framebuffer = draw.framebuffer != 0;
    for (Attachment* attachment : {&variant.color, &variant.depth, &variant.stencil})
        attachment->name = 0;
    for (size_t unit = 0; unit < Draw::Units; ++unit)
        if (variant.sampled[unit].format)
            variant.textures[unit] = 1;
    variant.vertexArray = draw.vertexArray != 0;
    // Which attributes share a buffer decides how the driver groups them, but not which buffer it is.
    for (size_t location = 0; location < Draw::Attributes; ++location) {
        Attribute& attribute = variant.attributes[location];
        if (!attribute.enabled || attribute.apart)
            continue;
        const auto first = std::ranges::find_if(draw.attributes, [&](const Attribute& other) {
            return other.enabled && !other.apart && other.buffer == attribute.buffer;
        });
        attribute.buffer = GLuint(first - draw.attributes.begin()) + 1;
    }
    for (GLuint& buffer : variant.uniformBuffers)
        buffer = buffer != 0;
    return variant;
}

Precompile::Readied Precompile::Ahead(const std::function<void()>& warmUp)
{
    if (!Helps() && !Describing())
        return {};
    std::vector<Draw> draws = Record(warmUp);
    if (Describing())
        Describe(draws);
    if (!Helps())
        return {};
    // Threads behind a stage that ended since the last frame tell what they could not make before what was made is left
    // out: told only at the replay, a variant that this warm-up draws would be made neither there nor in the warm-up,
    // which would be told that its program is not ready.
    EndBehindWhenDone();
    // A later stage draws with textures, targets and meshes of its own, but mostly with code that the display's context
    // made for an earlier one.
    std::vector<Draw>& made = Earlier().made;
    std::erase_if(draws, [&](const Draw& draw) {
        Draw variant = Variant(draw);
        if (std::ranges::find(made, variant) != made.end())
            return true;
        made.push_back(std::move(variant));
        return false;
    });
    const bool allMade = draws.empty();
    // What the stage draws only once it is under way is made behind it, after what it needs now.
    std::vector<Draw> later = TakeLater(draws);
    // The warm-up that follows draws the rest in the display's context, and so those variants of it that threads behind
    // a stage could not make; the same program in another state makes none of them.
    std::vector<Draw>& unmade = Earlier().unmadeBehind;
    const auto drawnNext = [&unmade](const std::vector<Draw>& drawn) {
        for (const Draw& draw : drawn)
            std::erase(unmade, Variant(draw));
    };
    if (!unmade.empty())
        drawnNext(draws);
    const std::vector<Draw> laterDrawn = unmade.empty() ? std::vector<Draw>{} : later;
    ReadyForReplay(draws);
    ReadyForReplay(later);
    const int replayed = Replay(draws);
    const bool behind = !later.empty() && !Earlier().failedBehind && MakeBehind(later);
    if (!behind)
        drawnNext(laterDrawn);
    return {replayed + (behind ? 0 : Replay(later)), allMade, behind};
}

void Precompile::ForgetMade()
{
    Earlier() = {};
}

void Precompile::NotMadeBehind(const std::vector<Draw>& draws)
{
    Seen& seen = Earlier();
    for (const Draw& draw : draws) {
        Draw variant = Variant(draw);
        std::erase(seen.made, variant);
        if (std::ranges::find(seen.unmadeBehind, variant) == seen.unmadeBehind.end())
            seen.unmadeBehind.push_back(std::move(variant));
        seen.failedBehind = true;
    }
}

bool Precompile::Ready(GLuint program)
{
    return recording ||
           (std::ranges::find(Earlier().unmadeBehind, program, &Draw::program) == Earlier().unmadeBehind.end() &&
            !MakingBehind(program));
}
