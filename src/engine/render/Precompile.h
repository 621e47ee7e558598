#pragma once

#include <array>
#include <functional>
#include <vector>

#include <GLES3/gl3.h>

/// Software GL turns a shader into machine code only at its first draw with each set of blending, targets, textures and
/// vertex layout, on the thread that draws, and keeps that code in its disk cache. A warm-up that meets thirty such
/// sets in one frame would compile them one after another. Instead the warm-up first runs with its draws written down;
/// other threads make the same draws in contexts of their own, each shader on one thread only; and the real warm-up
/// then finds the code made in the cache. Whatever they miss is compiled as before. What a new player's first stage
/// draws is kept with the game, named without GL objects, so that threads can begin on it as soon as GL starts.
namespace Precompile {

struct Attachment {
    GLenum type = GL_NONE;
    GLuint name = 0;
    /// Its format, as the sizes of red, green, blue, alpha, depth and stencil, the type of a component and the colour's
    /// encoding.
    std::array<GLint, 8> format{};
    auto operator<=>(const Attachment&) const = default;
};

/// What the driver's code depends on in a texture that a draw samples, whichever texture it is.
struct Sampled {
    /// 0 where GL cannot tell a texture's format; the texture's name then stands for all of it.
    GLint format = 0;
    /// The driver makes other code for a side that is not a power of two, whatever its length.
    bool widthIsPowerOfTwo = false;
    bool heightIsPowerOfTwo = false;
    /// Filters, wrapping, comparison, levels, detail and swizzle.
    std::array<GLint, 16> parameters{};
    auto operator<=>(const Sampled&) const = default;
};

struct Attribute {
    bool enabled = false;
    bool normalized = false;
    bool integer = false;
    GLint components = 4;
    GLenum type = GL_FLOAT;
    GLint stride = 0;
    GLint divisor = 0;
    GLuint buffer = 0;
    size_t offset = 0;
    /// Read from a buffer of its own, at its start: `buffer` and `offset` are then 0.
    bool apart = false;
    auto operator<=>(const Attribute&) const = default;
};

/// What a draw would have used, read back from GL.
struct Draw {
    static constexpr size_t Units = 8;
    static constexpr size_t Attributes = 16;
    static constexpr size_t UniformBlocks = 4;

    GLuint program = 0;
    bool indexed = false;

    bool blend = false;
    std::array<GLint, 4> blendFunctions{};
    std::array<GLint, 2> blendEquations{};
    std::array<GLboolean, 4> colorMask{};
    bool dither = false;
    bool alphaToCoverage = false;
    bool depthTest = false;
    GLint depthFunction = GL_LESS;
    GLboolean depthMask = GL_TRUE;
    bool stencilTest = false;
    bool cull = false;
    GLint cullFace = GL_BACK;
    GLint frontFace = GL_CCW;
    bool polygonOffset = false;
    float offsetFactor = 0;
    float offsetUnits = 0;

    /// The display's own when `framebuffer` is 0.
    GLuint framebuffer = 0;
    Attachment color;
    Attachment depth;
    Attachment stencil;
    GLint samples = 0;
    std::array<GLuint, Units> textures{};
    std::array<Sampled, Units> sampled{};
    /// Only to tell which draws used the same one.
    GLuint vertexArray = 0;
    std::array<Attribute, Attributes> attributes{};
    std::array<GLuint, UniformBlocks> uniformBuffers{};

    /// Which no comparison looks at, since the driver's code does not depend on it.
    struct Mark {
        bool on = false;
        bool operator==(const Mark&) const { return true; }
    };
    /// Drawn only within a Later: a draw that is also made outside one is not.
    Mark later;
    /// Made only to lead a program's draws in another context, and so no draw of the warm-up's.
    Mark lead;

    bool operator==(const Draw&) const = default;
};

/// While one lasts, the warm-up draws what a stage shows only once it is under way, such as a pause's picture or a
/// wrecked car dissolving. Where nothing else needs them, their code is made on other threads behind the stage instead
/// of before it takes its first press, and the warm-up that follows leaves them out: the display's context reads their
/// code from the driver's cache when they are first drawn.
class Later {
public:
    Later();
    ~Later();
    Later(const Later&) = delete;
    Later& operator=(const Later&) = delete;
};

/// Whether drawing ahead can save anything: on software GL whose disk cache is on.
bool Helps();
/// Runs `warmUp` with its draws written down instead of made, and returns them without repeats.
std::vector<Draw> Record(const std::function<void()>& warmUp);
/// Makes the draws in other contexts on other threads; the calling thread's context draws nothing meanwhile, and its
/// state is left as it was. Returns when they are done, with how many were made. Without another context, none are.
int Replay(const std::vector<Draw>& draws);
/// The same draw without the names of the textures, targets and buffers that it used, which the driver's code does not
/// depend on: two draws of one variant are made with the same code.
Draw Variant(const Draw& draw);
/// What Ahead did.
struct Readied {
    /// How many draws other threads made.
    int replayed = 0;
    /// Whether the display's context has made the code of all that the warm-up draws: drawing it again adds nothing.
    bool allMade = false;
    /// Whether what it draws within a Later is being made behind the stage, and so left out of the warm-up.
    bool behind = false;
};
/// Record and Replay, where it helps, of the variants that earlier warm-ups have not made.
Readied Ahead(const std::function<void()>& warmUp);
/// A new display's context has made no code yet.
void ForgetMade();
/// Whether the display's context can draw with the program without compiling its code in that frame: not while threads
/// behind a stage are still making what the stage draws of it only once under way, nor after they could not make a
/// variant of it, until a warm-up has drawn that variant. While a warm-up is recorded it says yes, for all that the
/// warm-up draws to be written down; the real warm-up after that is told as a frame is.
bool Ready(GLuint program);
/// While one lasts, draws within a Later are left out, where `leaveOut`: the warm-up that follows Ahead's, when its
/// `behind` is set.
class WithoutLater {
public:
    explicit WithoutLater(bool leaveOut);
    ~WithoutLater();
    WithoutLater(const WithoutLater&) = delete;
    WithoutLater& operator=(const WithoutLater&) = delete;

private:
    bool wasLeftOut;
};

/// Begins making the code of a new player's first stage's draws, as the game keeps them described, on other threads
/// in contexts that share nothing with the display's, while the game goes on. Where it helps, once GL has started.
void BeginEarly();
/// Waits until that is done, and what is made behind stages too.
void EndEarly();
/// Ends the threads that make what a stage draws only once it is under way, once they are done, on the display's
/// thread, which in a window also closes the driver that they had of their own, and begins those of the stage after
/// it. Nothing else waits for them.
void EndBehindWhenDone();
/// As the display closes: waits only for the shaders begun, and forgets what was not made.
void StopEarly();
/// Has every warm-up from now on write down what it draws, where it helps or not, for Description.
void KeepDescription();
/// What warm-ups drew since KeepDescription, as the text that BeginEarly reads.
std::string Description();
/// The same of these draws alone; those that another context could not make alike are left out.
std::string Description(const std::vector<Draw>& draws);

/// For the draw functions: while recording, writes down the draw about to be made and returns true, and the draw is
/// then left out, as it is within a Later while a WithoutLater leaves those out.
bool Recorded(bool indexed);

} // namespace Precompile
