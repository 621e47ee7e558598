#include "engine/render/Precompile.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/Display.h"
#include "engine/render/Gl.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <time.h>
#include <unistd.h>

// For what a texture is made of, which the driver can tell from version 3.1 on.
#include <GLES3/gl31.h>

namespace {

constexpr unsigned MostThreads = 4;
/// What the game means to hold at most on software GL, and what a thread that compiles shaders adds to it at its peak,
/// some 10 MiB for the largest: a replay begun when the game holds much is given fewer threads, and takes longer,
/// rather than lift the game's peak.
constexpr size_t MemoryBudget = size_t(216) << 20;
constexpr size_t ThreadPeak = size_t(10) << 20;

std::vector<Precompile::Draw>* recording = nullptr;

bool IsOn(GLenum capability)
{
    return glIsEnabled(capability) == GL_TRUE;
}

GLint Integer(GLenum what)
{
    GLint value = 0;
    glGetIntegerv(what, &value);
    return value;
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

void Switch(GLenum capability, bool on)
{
    on ? glEnable(capability) : glDisable(capability);
}

/// All of a draw's state but what it draws with and into.
void SetFixedState(const Precompile::Draw& draw)
{
    Switch(GL_BLEND, draw.blend);
    const auto& functions = draw.blendFunctions;
    glBlendFuncSeparate(GLenum(functions[0]), GLenum(functions[1]), GLenum(functions[2]), GLenum(functions[3]));
    glBlendEquationSeparate(GLenum(draw.blendEquations[0]), GLenum(draw.blendEquations[1]));
    glColorMask(draw.colorMask[0], draw.colorMask[1], draw.colorMask[2], draw.colorMask[3]);
    Switch(GL_DITHER, draw.dither);
    Switch(GL_SAMPLE_ALPHA_TO_COVERAGE, draw.alphaToCoverage);
    Switch(GL_DEPTH_TEST, draw.depthTest);
    glDepthFunc(GLenum(draw.depthFunction));
    glDepthMask(draw.depthMask);
    Switch(GL_CULL_FACE, draw.cull);
    glCullFace(GLenum(draw.cullFace));
    glFrontFace(GLenum(draw.frontFace));
    Switch(GL_POLYGON_OFFSET_FILL, draw.polygonOffset);
    glPolygonOffset(draw.offsetFactor, draw.offsetUnits);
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
        Switch(GL_SCISSOR_TEST, scissorTest);
        glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }
};

size_t TypeSize(GLenum type)
{
    switch (type) {
    case GL_BYTE:
    case GL_UNSIGNED_BYTE: return 1;
    case GL_SHORT:
    case GL_UNSIGNED_SHORT:
    case GL_HALF_FLOAT: return 2;
    default: return 4;
    }
}

/// Draws in a context of its own what the recorded draws would, but into nothing: the scissor box is empty. The driver
/// makes a shader's code when it checks the state at a draw, whatever the draw then covers.
class Replayer {
public:
    Replayer()
    {
        glGenBuffers(1, &indices);
        glBindBuffer(GL_COPY_WRITE_BUFFER, indices);
        constexpr std::array<std::uint32_t, 3> triangle{0, 1, 2};
        glBufferData(GL_COPY_WRITE_BUFFER, sizeof(triangle), triangle.data(), GL_STATIC_DRAW);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 0, 0);
        glViewport(0, 0, 1, 1);
    }

    ~Replayer()
    {
        for (const auto& [_, framebuffer] : framebuffers)
            glDeleteFramebuffers(1, &framebuffer);
        for (const auto& [_, array] : arrays)
            glDeleteVertexArrays(1, &array);
        glDeleteBuffers(GLsizei(buffers.size()), buffers.data());
        glDeleteBuffers(1, &indices);
    }

    Replayer(const Replayer&) = delete;
    Replayer& operator=(const Replayer&) = delete;

    /// False when it cannot be made here.
    bool Make(const Precompile::Draw& draw)
    {
        if (draw.stencilTest || (draw.framebuffer == 0 && !Display::Window()))
            return false;
        glBindFramebuffer(GL_FRAMEBUFFER, draw.framebuffer ? Framebuffer(draw) : 0);
        glUseProgram(draw.program);

        SetFixedState(draw);
        for (GLuint binding = 0; binding < draw.uniformBuffers.size(); ++binding)
            glBindBufferBase(GL_UNIFORM_BUFFER, binding, draw.uniformBuffers[binding]);
        for (size_t unit = 0; unit < draw.textures.size(); ++unit) {
            glActiveTexture(GL_TEXTURE0 + GLenum(unit));
            glBindTexture(GL_TEXTURE_2D, draw.textures[unit]);
        }

        if (draw.indexed) {
            glBindVertexArray(VertexArray(draw));
            glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
        } else {
            glBindVertexArray(0);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        return true;
    }

private:
    /// Framebuffers are not shared, but what they draw into is.
    GLuint Framebuffer(const Precompile::Draw& draw)
    {
        const std::array key{draw.color, draw.depth, draw.stencil};
        auto [found, isNew] = framebuffers.try_emplace(key, 0);
        if (!isNew)
            return found->second;
        glGenFramebuffers(1, &found->second);
        glBindFramebuffer(GL_FRAMEBUFFER, found->second);
        const std::array points{GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT};
        for (size_t i = 0; i < key.size(); ++i) {
            if (key[i].type == GL_TEXTURE)
                glFramebufferTexture2D(GL_FRAMEBUFFER, points[i], GL_TEXTURE_2D, key[i].name, 0);
            else if (key[i].type == GL_RENDERBUFFER)
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, points[i], GL_RENDERBUFFER, key[i].name);
        }
        return found->second;
    }

    /// The same layout over buffers of its own, one for each that the draw read from and one for each attribute
    /// apart, so that the driver groups the attributes as it did there. The vertices are all zero.
    GLuint VertexArray(const Precompile::Draw& draw)
    {
        auto [found, isNew] = arrays.try_emplace(draw.attributes, 0);
        if (!isNew)
            return found->second;
        glGenVertexArrays(1, &found->second);
        glBindVertexArray(found->second);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        // An attribute apart is keyed by its location, which no buffer's name below the first one can equal.
        const auto keyOf = [&](GLuint location) {
            const Precompile::Attribute& attribute = draw.attributes[location];
            return attribute.apart ? location : attribute.buffer + GLuint(draw.attributes.size());
        };
        std::map<GLuint, size_t> sizes;
        for (GLuint location = 0; location < draw.attributes.size(); ++location) {
            const Precompile::Attribute& attribute = draw.attributes[location];
            const size_t size = attribute.components * TypeSize(attribute.type);
            const size_t stride = attribute.stride ? size_t(attribute.stride) : size;
            if (attribute.enabled)
                sizes[keyOf(location)] = std::max(sizes[keyOf(location)], attribute.offset + 3 * stride + size);
        }
        std::map<GLuint, GLuint> own;
        for (const auto& [original, size] : sizes) {
            const std::vector<char> zeros(size);
            GLuint& buffer = own[original];
            glGenBuffers(1, &buffer);
            buffers.push_back(buffer);
            glBindBuffer(GL_ARRAY_BUFFER, buffer);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(size), zeros.data(), GL_STATIC_DRAW);
        }
        for (GLuint location = 0; location < draw.attributes.size(); ++location) {
            const Precompile::Attribute& attribute = draw.attributes[location];
            if (!attribute.enabled)
                continue;
            glBindBuffer(GL_ARRAY_BUFFER, own[keyOf(location)]);
            glEnableVertexAttribArray(location);
            const void* offset = Gl::Offset(attribute.offset);
            if (attribute.integer)
                glVertexAttribIPointer(location, attribute.components, attribute.type, attribute.stride, offset);
            else
                glVertexAttribPointer(location, attribute.components, attribute.type, GLboolean(attribute.normalized),
                                      attribute.stride, offset);
            glVertexAttribDivisor(location, GLuint(attribute.divisor));
        }
        return found->second;
    }

    GLuint indices = 0;
    std::vector<GLuint> buffers;
    std::map<std::array<Precompile::Attachment, 3>, GLuint> framebuffers;
    std::map<std::array<Precompile::Attribute, Precompile::Draw::Attributes>, GLuint> arrays;
};

/// The programs to make, shared out to the threads as they come free, and the contexts that the threads let go of
/// and are given. A context keeps what it made until it is destroyed, some 0.5 to 1 MiB a shader, so each thread is
/// given a new one every few programs. Contexts are made and destroyed on the thread that opened the display, which
/// draws nothing meanwhile: a draw in the display's context crashed now and then inside the driver while the other
/// contexts drew with the same textures and targets.
class Pool {
public:
    /// `firstRound` is how many programs, the first ones, tell whether the driver's cache holds the rest: more than one
    /// round of the threads, since a small shader compiles about as quickly as a large one is read. It is set before
    /// any thread begins, since the first may be done before the last is started.
    Pool(std::vector<std::vector<const Precompile::Draw*>> programs, int firstRound)
        : programs(std::move(programs)), firstRound(firstRound)
    {}

    /// On a thread of the pool: makes programs in `context`, and in the next ones it is given, until none are left.
    void Work(void* context)
    {
        while (context) {
            if (Display::MakeCurrent(context)) {
                try {
                    Replayer replayer;
                    for (int i = 0; i < ProgramsPerContext; ++i)
                        if (!MakeNext(replayer))
                            break;
                } catch (const std::exception& error) {
                    Tell(Log::Level::Warning, fmt::format("could not compile shaders ahead: {}", error.what()));
                    Stop();
                }
                // The context is new, so whatever went wrong in it went wrong here.
                if (const GLenum error = glGetError(); error != GL_NO_ERROR)
                    Tell(Log::Level::Error, fmt::format("GL error {:#x} while compiling shaders ahead", error));
                // Letting go only flushes; the display's thread destroys the context next, while others still draw
                // into the same targets.
                glFinish();
                Display::MakeCurrent(nullptr);
            } else {
                Stop();
            }
            context = Exchange(context);
        }
        const std::scoped_lock lock(mutex);
        --working;
        changed.notify_all();
    }

    /// On the display's thread, with its context current, until the threads of the pool are done.
    void Serve(int threads)
    {
        std::unique_lock lock(mutex);
        working = threads;
        contexts = threads;
        while (working > 0) {
            if (!spent.empty()) {
                void* context = spent.back();
                spent.pop_back();
                const bool more = next < programs.size();
                lock.unlock();
                Display::DestroySharedContext(context);
                void* fresh = more ? Display::CreateSharedContext() : nullptr;
                lock.lock();
                contexts += fresh != nullptr;
                given.push_back(fresh);
                changed.notify_all();
                // What a destroyed context held stays the process's until handed back, and over all of a replay's
                // contexts that came to some 30 MiB at its end.
                lock.unlock();
                Display::ReturnFreedMemory();
                lock.lock();
                continue;
            }
            // A thread that comes free takes a spare context, instead of waiting for one to be made.
            if (next < programs.size() && given.empty()) {
                lock.unlock();
                void* spare = Display::CreateSharedContext();
                lock.lock();
                if (spare) {
                    ++contexts;
                    given.push_back(spare);
                    changed.notify_all();
                    continue;
                }
            }
            changed.wait(lock);
        }
        // Spares that no thread took, and what the last ones let go of.
        for (void* context : given)
            Display::DestroySharedContext(context);
        for (void* context : spent)
            Display::DestroySharedContext(context);
    }

    /// On the display's thread once the others have ended, since the log's listeners expect no other.
    void LogWhatWentWrong() const
    {
        for (const auto& [level, message] : wentWrong)
            Log::Write(level, message);
    }

    int Made() const { return made.load(); }
    /// How many were made, counting the first ones.
    int Contexts() const { return contexts; }

private:
    static constexpr int ProgramsPerContext = 2;
    /// Compiling a shader for a draw takes 13 ms of processor time for the smallest and 40 to 120 for most; reading it
    /// from the cache 3 to 7, and up to 11 on a busy machine, whose threads share the cores' caches. Room is left on
    /// that side: one draw of the first round taken for compiled has a warm cache read all over again, while the round
    /// always holds large shaders.
    static constexpr auto FoundWithin = std::chrono::milliseconds(20);

    /// Of the calling thread, which other programs on a busy machine do not stretch as they do the clock's.
    static std::chrono::nanoseconds ProcessorTime()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    /// False when there was none left.
    bool MakeNext(Replayer& replayer)
    {
        const std::vector<const Precompile::Draw*>* program = nullptr;
        size_t taken = 0;
        {
            const std::scoped_lock lock(mutex);
            if (next == programs.size())
                return false;
            taken = next++;
            program = &programs[taken];
        }
        const auto start = ProcessorTime();
        for (const Precompile::Draw* draw : *program)
            if (replayer.Make(*draw))
                made.fetch_add(1, std::memory_order_relaxed);
        // The code is made when the draw is checked; the rest goes with the context.
        const auto took = ProcessorTime() - start;
        const std::scoped_lock lock(mutex);
        // When the first round's draws all took little, they were found in the driver's cache, which then likely holds
        // the rest too, and the real warm-up would only read it all a second time. When one of them did not, an
        // earlier screen made only some, and the replay goes on to the end, whatever it finds.
        if (taken >= size_t(firstRound))
            return true;
        missed = missed || took >= FoundWithin * std::ssize(*program);
        if (++probed == firstRound && !missed)
            next = programs.size();
        return true;
    }

    void Tell(Log::Level level, std::string message)
    {
        const std::scoped_lock lock(mutex);
        wentWrong.emplace_back(level, std::move(message));
    }

    void Stop()
    {
        const std::scoped_lock lock(mutex);
        next = programs.size();
    }

    /// Hands `context` over to be destroyed, and returns the next one to work in, or null when that is all.
    void* Exchange(void* context)
    {
        std::unique_lock lock(mutex);
        spent.push_back(context);
        changed.notify_all();
        changed.wait(lock, [this] { return !given.empty(); });
        void* fresh = given.back();
        given.pop_back();
        return fresh;
    }

    const std::vector<std::vector<const Precompile::Draw*>> programs;
    std::mutex mutex;
    std::condition_variable changed;
    size_t next = 0;
    int working = 0;
    /// The programs that tell whether the cache holds the rest, how many of them are done, and whether one was not
    /// found there.
    const int firstRound;
    int probed = 0;
    bool missed = false;
    std::vector<void*> spent;
    std::vector<void*> given;
    std::atomic<int> made = 0;
    int contexts = 0;
    std::vector<std::pair<Log::Level, std::string>> wentWrong;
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
};

Seen& Earlier()
{
    static Seen seen;
    return seen;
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
        if (changing.contains(draw.vertexArray))
            for (Precompile::Attribute& attribute : draw.attributes)
                if (attribute.enabled) {
                    attribute.apart = true;
                    attribute.buffer = 0;
                    attribute.offset = 0;
                }
    // Draws that differed only in where their attributes began are now the same.
    std::vector<Precompile::Draw> unique;
    for (Precompile::Draw& draw : draws)
        if (std::ranges::find(unique, draw) == unique.end())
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
    if (!recording)
        return false;
    if (Draw draw = ReadState(indexed); std::ranges::find(*recording, draw) == recording->end())
        recording->push_back(draw);
    return true;
}

namespace {

/// Of the whole process, or 0 where that cannot be told. The address sanitizer's shadow and quarantine hold several
/// times what the game does, which says nothing of what the game would hold without it.
size_t ResidentBytes()
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return 0;
#endif
#endif
    size_t all = 0;
    size_t resident = 0;
    std::ifstream("/proc/self/statm") >> all >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
}

/// How many threads to replay on, beside this one. None where there is memory for only one: the game would hold as
/// much as when the warm-up compiles the code itself, and wait as long, and then the warm-up would read it all again.
unsigned ThreadsFor(size_t programs, size_t resident)
{
    const size_t room = resident == 0             ? MostThreads
                        : resident < MemoryBudget ? (MemoryBudget - resident) / ThreadPeak
                                                  : 0;
    if (room < 2)
        return 0;
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 2u);
    return unsigned(std::min({size_t(cores), size_t(MostThreads), programs, room}));
}

/// Moves `count` programs from all over the list to its front, keeping their order, so that the first round, whose
/// times tell whether the driver's cache holds the rest, looks at all of it: a screen before may have drawn the
/// programs with the most draws, which come first, and none of the others.
void SpreadFirstRound(std::vector<std::vector<const Precompile::Draw*>>& programs, size_t count)
{
    if (programs.size() <= count)
        return;
    std::vector<std::vector<const Precompile::Draw*>> ordered;
    std::vector<bool> taken(programs.size());
    for (size_t i = 0; i < count; ++i) {
        const size_t at = i * programs.size() / count;
        taken[at] = true;
        ordered.push_back(std::move(programs[at]));
    }
    for (size_t i = 0; i < programs.size(); ++i)
        if (!taken[i])
            ordered.push_back(std::move(programs[i]));
    programs = std::move(ordered);
}

} // namespace

int Precompile::Replay(const std::vector<Draw>& draws)
{
    // Each program goes to one thread, so that no two contexts make variants of it at once; the threads take them in
    // turn, the programs with the most draws first, after a first round from all over the list.
    std::map<GLuint, std::vector<const Draw*>> byProgram;
    for (const Draw& draw : draws)
        if (draw.program)
            byProgram[draw.program].push_back(&draw);
    std::vector<std::vector<const Draw*>> programs;
    for (auto& [_, its] : byProgram)
        programs.push_back(std::move(its));
    if (programs.empty())
        return 0;
    std::ranges::stable_sort(programs, std::greater{}, &std::vector<const Draw*>::size);
    // All that is drawn has been linked, and the compiler's tables of built-in functions, some 6 MiB, would only add to
    // the threads' peak; whatever is linked later builds them again.
    glReleaseShaderCompiler();
    Display::ReturnFreedMemory();
    // This thread only makes and destroys their contexts, so each core can take one.
    const size_t resident = ResidentBytes();
    const unsigned wanted = ThreadsFor(programs.size(), resident);
    if (wanted == 0) {
        Log::Debug("left {} draws to the warm-up, with {} MiB resident", draws.size(), resident >> 20);
        return 0;
    }
    const int firstRound = int(wanted) + 1;
    SpreadFirstRound(programs, size_t(firstRound));

    const auto start = std::chrono::steady_clock::now();
    // Software GL fills pixels on threads of its own, after the draw has returned, and only the context that drew
    // knows of it: another one that draws into the same targets, or samples them, does not wait. The frame before
    // and the recorded run's clears must be done before the other contexts touch what they drew into.
    glFinish();
    Pool pool(std::move(programs), firstRound);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < wanted; ++i) {
        void* context = Display::CreateSharedContext();
        if (!context)
            break;
        try {
            threads.emplace_back(&Pool::Work, &pool, context);
        } catch (const std::system_error& error) {
            Log::Warning("could not start a thread to compile shaders: {}", error.what());
            Display::DestroySharedContext(context);
            break;
        }
    }
    if (!threads.empty())
        pool.Serve(int(threads.size()));
    for (std::thread& thread : threads)
        thread.join();
    pool.LogWhatWentWrong();
    // What the other threads held stays theirs until handed back, and would add to the real warm-up's peak.
    Display::ReturnFreedMemory();
    Log::Debug("made {} of {} draws ahead on {} threads in {} ms, with {} contexts, from {} MiB resident", pool.Made(),
               draws.size(), threads.size(),
               std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count(),
               pool.Contexts(), resident >> 20);
    return pool.Made();
}

namespace {

/// One past the highest unit that the program's samplers read. The driver binds the units up to there, and no others.
size_t UnitsSampled(GLuint program)
{
    if (!program)
        return 0;
    GLint uniforms = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniforms);
    size_t units = 0;
    for (GLuint index = 0; index < GLuint(uniforms); ++index) {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, GLsizei(name.size()), nullptr, &size, &type, name.data());
        if (type != GL_SAMPLER_2D && type != GL_SAMPLER_2D_SHADOW)
            continue;
        GLint unit = 0;
        glGetUniformiv(program, glGetUniformLocation(program, name.data()), &unit);
        units = std::max(units, size_t(unit) + 1);
    }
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

int Precompile::Ahead(const std::function<void()>& warmUp)
{
    if (!Helps())
        return 0;
    std::vector<Draw> draws = Record(warmUp);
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
    return Replay(draws);
}
