/*
 * Runs Precompile against a real offscreen display: a callback's draws are recorded as data
 * instead of being made, the data is replayed in contexts other than the display's, and the
 * display must come out of it unchanged. The tests that start from an empty driver cache judge the
 * result by the files in it: if the real draws add none, their code had been made ahead. Work that
 * may go on behind a running stage is marked by a `Later`, joined by `EndEarly` and asked about
 * per program through `Ready`. Tests that need drawing ahead skip themselves where `Helps()` says
 * no.
 */
#include "engine/render/Precompile.h"

#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrecompileReplay.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "support/Harness.h"
#include "support/ScreenTriangle.h"

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

// The display is opened before the body runs, and a GL error still pending at the end fails the
// test. A test that provokes errors on purpose therefore has to drain them itself, as the one with
// the broken programs does.
class PrecompileTest : public testing::Test {
protected:
    void SetUp() override { Display::OpenOffscreen(64, 64); }
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }
};

/// What the replay must leave alone in the drawing context.
struct Observed {
    // `activeUnit` holds the GL enum (GL_TEXTURE0 plus the unit), not an index. `unitOne` is the
    // 2D texture on unit 1, where the first test leaves its picture bound.
    GLint program, framebuffer, readFramebuffer, array, activeUnit, unitOne, blendSource, depthFunction;
    bool blend, depthTest, scissorTest;
    std::array<GLint, 4> viewport;
    // Compares member by member, so a field added here takes part by itself, but `Observe` must
    // fill it too: left at zero on both sides it would compare equal whatever the replay did.
    bool operator==(const Observed&) const = default;
};

// Reads the state through GL itself rather than through the engine's wrappers, so that it sees
// what the context really holds. Two calls with nothing between them must give equal results,
// which is why it has to leave the context as it found it.
Observed Observe()
{
    Observed seen{};
    glGetIntegerv(GL_CURRENT_PROGRAM, &seen.program);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &seen.framebuffer);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &seen.readFramebuffer);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &seen.array);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &seen.activeUnit);
    // The 2D binding is asked of whichever unit is active, so unit 1 has to be made active for the
    // query. The active unit was read just before and is put back after; otherwise the observing
    // itself would change what the next call sees.
    glActiveTexture(GL_TEXTURE1);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &seen.unitOne);
    glActiveTexture(GLenum(seen.activeUnit));
    glGetIntegerv(GL_BLEND_SRC_RGB, &seen.blendSource);
    glGetIntegerv(GL_DEPTH_FUNC, &seen.depthFunction);
    seen.blend = glIsEnabled(GL_BLEND);
    seen.depthTest = glIsEnabled(GL_DEPTH_TEST);
    seen.scissorTest = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_VIEWPORT, seen.viewport.data());
    return seen;
}

} // namespace

// Follows one callback through three runs: recorded, replayed and made for real. It issues three
// draws, two of them with the same state, so two records are expected.
TEST_F(PrecompileTest, DrawsAreWrittenDownInsteadOfMadeAndReplayedElsewhereWithoutTouchingThisContext)
{
    ScreenTriangle triangle;
    RenderTarget target({8, 8, TargetFormat::Kind::ColorAndDepth});
    const Texture picture(4, 4);
    const Shader& plain = Shader::Get("Interface");
    const Shader& textured = Shader::Get("Interface", "TEXTURED");

    target.Bind();
    // Recorded first and later run for real, so both runs issue exactly the same calls. It sets
    // all the state that the assertions on the records look at except for the target, which is
    // bound outside and must be picked up from the context.
    const auto draw = [&] {
        plain.Use();
        Gl::SetBlend(Blend::Additive);
        Gl::SetDepth(true, false);
        triangle.buffer.Bind();
        triangle.buffer.Draw(0, 3);
        triangle.buffer.Draw(0, 3);
        textured.Use();
        picture.Bind(1);
        Gl::SetBlend(Blend::Opaque);
        // Needs no index buffer, so its record must say `indexed` is false, although the draws
        // before it were indexed.
        Gl::DrawGenerated(1);
    };
    // Taken once and compared twice. After the recording it must be unchanged; at the end it must
    // be 3 higher, for two draws of the triangle and one generated, which shows that the replay in
    // between was not counted either.
    const int drawCalls = Renderer::DrawCalls();
    const std::vector<Precompile::Draw> draws = Precompile::Record(draw);
    EXPECT_EQ(Renderer::DrawCalls(), drawCalls) << "nothing was drawn";

    // Has to be an ASSERT: the lines after it index both records and would read past the end of a
    // shorter list.
    ASSERT_EQ(draws.size(), 2u) << "the same state twice is one draw";
    EXPECT_EQ(draws[0].program, plain.Id());
    EXPECT_TRUE(draws[0].indexed);
    EXPECT_TRUE(draws[0].blend);
    EXPECT_EQ(draws[0].blendFunctions[0], GL_ONE);
    EXPECT_TRUE(draws[0].depthTest);
    EXPECT_EQ(draws[0].depthMask, GL_FALSE);
    // Textures and renderbuffers have separate name spaces in GL, so a name means nothing without
    // its type. This target has one of each: a texture for colour, a renderbuffer for depth.
    EXPECT_EQ(draws[0].color.type, GLenum(GL_TEXTURE));
    EXPECT_EQ(draws[0].color.name, target.GetTexture().Id());
    EXPECT_EQ(draws[0].depth.type, GLenum(GL_RENDERBUFFER));
    EXPECT_TRUE(draws[0].attributes[0].enabled);
    EXPECT_EQ(draws[0].attributes[0].stride, 16);
    EXPECT_FALSE(draws[0].attributes[1].enabled);
    EXPECT_EQ(draws[1].program, textured.Id());
    EXPECT_FALSE(draws[1].indexed);
    EXPECT_FALSE(draws[1].blend);
    EXPECT_EQ(draws[1].textures[1], picture.Id());

    // Observed after the recording, so that the comparison is about the replay alone. What a
    // recording must put back is the subject of the next test.
    const Observed before = Observe();
    EXPECT_EQ(Precompile::Replay(draws), 2) << "each draw was made";
    EXPECT_EQ(Observe(), before);

    // Outside a recording, a draw is made.
    draw();
    EXPECT_EQ(Renderer::DrawCalls(), drawCalls + 3);
}

// A recording does run the callback, with its binds and state changes, and leaves out just the
// draws. So it has to restore the context afterwards, or the real run would start from what the
// recorded one left.
TEST_F(PrecompileTest, TheRecordedRunHandsTheRealOneTheStateItWasGiven)
{
    // A later draw whose shader reads neither still compiles anew for another texture left bound or another winding.
    const Texture given(4, 4);
    const Texture left(4, 4);
    given.Bind(2);
    glFrontFace(GL_CCW);
    // Changes three things from what was given: the texture on unit 2, the winding and the decal
    // state. The returned draws are of no interest here.
    Precompile::Record([&] {
        left.Bind(2);
        glFrontFace(GL_CW);
        Gl::SetDecal(true);
        Gl::DrawGenerated(1);
    });
    GLint texture = 0;
    // Selected again before asking, since the recording may leave another unit active and the
    // query would then be answered for that one.
    glActiveTexture(GL_TEXTURE2);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    EXPECT_EQ(GLuint(texture), given.Id());
    GLint winding = 0;
    glGetIntegerv(GL_FRONT_FACE, &winding);
    EXPECT_EQ(winding, GL_CCW);
    // The decal state shows in GL as polygon offset for filled triangles, which was off before the
    // recording and must be off again.
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
}

// Buffers made from the same `VertexLayout` object share a vertex array, whose attributes point at
// a different buffer from one draw to the next. Such a draw is not tied to one buffer, so its
// record must leave the buffer out.
TEST_F(PrecompileTest, AnArrayThatChangesBetweenDrawsIsReplayedWithEachAttributeApart)
{
    // As the meshes do: one layout, pointed at another buffer for each.
    const VertexLayout shared(16, {{2, GL_FLOAT, 0}, {2, GL_FLOAT, 8}});
    TriangleBuffer first(shared);
    TriangleBuffer second(shared);
    // Has the same contents as `shared` but is another object, so its buffer gets a vertex array
    // that nothing else repoints.
    const VertexLayout own(16, {{2, GL_FLOAT, 0}, {2, GL_FLOAT, 8}});
    TriangleBuffer alone(own);
    // Twelve floats are three corners of four floats each: 3 times the stride of 16 bytes is 48
    // bytes. The values do not matter, as no pixel is looked at.
    const std::array<float, 12> corners{};
    const std::array<std::uint32_t, 3> indices{0, 1, 2};
    for (TriangleBuffer* buffer : {&first, &second, &alone})
        buffer->Upload(corners.data(), 3, indices);
    RenderTarget target({8, 8, TargetFormat::Kind::ColorOnly});
    target.Bind();
    Shader::Get("Interface").Use();

    const std::vector<Precompile::Draw> draws = Precompile::Record([&] {
        // Four draws in, two records out: `first`, `second` and `first` again fall together, and
        // `alone` stays by itself. Coming back to `first` at the end shows that equal draws are
        // found even when others lie between them.
        for (TriangleBuffer* buffer : {&first, &second, &alone, &first}) {
            buffer->Bind();
            buffer->Draw(0, 3);
        }
    });

    ASSERT_EQ(draws.size(), 2u) << "the shared array's draws differed only in where they read";
    for (const Precompile::Attribute& attribute : std::span(draws[0].attributes).first(2)) {
        // For an attribute kept apart, buffer and offset are zeroed, since they are what differed
        // between the draws. Had they been kept, the records would not compare equal. The stride
        // still matters and stays.
        EXPECT_TRUE(attribute.apart);
        EXPECT_EQ(attribute.buffer, 0u);
        EXPECT_EQ(attribute.offset, 0u);
        EXPECT_EQ(attribute.stride, 16);
    }
    // The array that never changed keeps its real layout: both attributes in one buffer, the
    // second beginning after two floats, at 2 * 4 = 8 bytes.
    EXPECT_FALSE(draws[1].attributes[0].apart);
    EXPECT_EQ(draws[1].attributes[1].buffer, draws[1].attributes[0].buffer);
    EXPECT_EQ(draws[1].attributes[1].offset, 8u);
    EXPECT_EQ(Precompile::Replay(draws), 2);
}

// `Variant` reduces a recorded draw to what decides the code the driver compiles for it. The table
// below changes one thing at a time against a first draw and says whether the variant must stay
// the same. Treating too much as different costs needless replays; treating too much as the same
// leaves code to be compiled in a frame.
TEST_F(PrecompileTest, DrawsThatDifferOnlyInWhichTexturesTargetsAndMeshesTheyUseAreOneVariant)
{
    const auto mesh = [](const VertexLayout& layout) {
        auto buffer = std::make_unique<TriangleBuffer>(layout);
        const std::array<float, 12> corners{};
        const std::array<std::uint32_t, 3> indices{0, 1, 2};
        buffer->Upload(corners.data(), 3, indices);
        return buffer;
    };
    const VertexLayout layout(16, {{2, GL_FLOAT, 0}, {2, GL_FLOAT, 8}});
    const VertexLayout sameLayout(16, {{2, GL_FLOAT, 0}, {2, GL_FLOAT, 8}});
    const VertexLayout otherLayout(16, {{4, GL_FLOAT, 0}});
    const auto firstMesh = mesh(layout);
    const auto secondMesh = mesh(sameLayout);
    const auto otherMesh = mesh(otherLayout);
    const RenderTarget target({8, 8, TargetFormat::Kind::ColorAndDepth});
    const RenderTarget larger({16, 16, TargetFormat::Kind::ColorAndDepth});
    const RenderTarget withoutDepth({8, 8, TargetFormat::Kind::ColorOnly});
    const Texture picture(4, 4);
    const Texture another(4, 4);
    const Texture mipmapped(4, 4, GL_RGBA8, {.mipmaps = true});
    const Texture repeating(4, 4, GL_RGBA8, {.repeat = true});
    const Texture narrow(3, 4);
    const Texture grey(4, 4, GL_R8);

    // Records a single draw with the given target, texture and mesh and returns its variant. The
    // texture for unit 3 is optional and is there to be ignored, as the shader samples unit 0.
    const auto variant = [](const RenderTarget& into, const Texture& sampled, const TriangleBuffer& drawn,
                            const Texture* leftOnAnotherUnit = nullptr) {
        const std::vector<Precompile::Draw> draws = Precompile::Record([&] {
            into.Bind();
            Shader::Get("Interface", "TEXTURED").Use();
            if (leftOnAnotherUnit)
                leftOnAnotherUnit->Bind(3);
            sampled.Bind(0);
            drawn.Bind();
            drawn.Draw(0, 3);
        });
        EXPECT_EQ(draws.size(), 1u);
        // The EXPECT above does not end the lambda, so an empty list is answered with an empty
        // draw instead of being indexed.
        return draws.empty() ? Precompile::Draw{} : Precompile::Variant(draws[0]);
    };
    // A format of zero means that GL could not be asked about the texture. The rows that differ
    // just in the texture's format or its parameters could then not be told apart, so the test is
    // skipped rather than failed.
    const Precompile::Draw first = variant(target, picture, *firstMesh);
    if (first.sampled[0].format == 0)
        GTEST_SKIP() << "this GL cannot tell what a texture is made of";

    // The rows hold references, so the targets, textures and meshes above must outlive the table.
    // `grey` appears twice on purpose: on unit 3, which the shader does not read, it must change
    // nothing, while on unit 0 it must make another variant.
    const struct {
        const char* what;
        const RenderTarget& target;
        const Texture& texture;
        const TriangleBuffer& mesh;
        bool same;
        const Texture* leftOnAnotherUnit = nullptr;
    } cases[] = {
        {"another texture of the same kind", target, another, *firstMesh, true},
        {"a texture left on a unit that the shader does not read", target, picture, *firstMesh, true, &grey},
        {"a larger target of the same format", larger, picture, *firstMesh, true},
        {"another mesh of the same layout", target, picture, *secondMesh, true},
        {"a texture with mipmaps", target, mipmapped, *firstMesh, false},
        {"a texture that repeats", target, repeating, *firstMesh, false},
        {"a side that is not a power of two", target, narrow, *firstMesh, false},
        {"a texture of another format", target, grey, *firstMesh, false},
        {"a target without depth", withoutDepth, picture, *firstMesh, false},
        {"a mesh of another layout", target, picture, *otherMesh, false},
    };
    // One comparison checks both directions: a row marked `same` fails if the variants differ, and
    // the others fail if they are equal.
    for (const auto& each : cases)
        EXPECT_EQ(variant(each.target, each.texture, each.mesh, each.leftOnAnotherUnit) == first, each.same)
            << each.what;
}

// What was made is remembered by variant across calls of `Ahead`. The same draw again, even into
// another target of the same format, replays nothing, and new features replay one draw.
TEST_F(PrecompileTest, ALaterWarmUpMakesOnlyWhatTheDisplayHasNotMadeYet)
{
    if (!Precompile::Helps())
        GTEST_SKIP() << "only software GL with its disk cache draws ahead";
    // The returned callback refers to the target and keeps a bare pointer to the features, so both
    // must outlive it. The targets below and the string literals do.
    const auto draw = [](const RenderTarget& into, const char* features) {
        return [&into, features] {
            into.Bind();
            Shader::Get("Interface", features).Use();
            Gl::DrawGenerated(1);
        };
    };
    // `allMade` is about the state before the call: a call that still had to replay something
    // reports false, and the real warm-up then has to run. It is true when there was nothing left
    // to replay.
    const auto expect = [](const Precompile::Readied& readied, int replayed, bool allMade) {
        EXPECT_EQ(readied.replayed, replayed);
        EXPECT_EQ(readied.allMade, allMade) << "whether the real warm-up is left out";
    };
    RenderTarget target({8, 8, TargetFormat::Kind::ColorOnly});
    RenderTarget sameFormat({8, 8, TargetFormat::Kind::ColorOnly});
    expect(Precompile::Ahead(draw(target, "")), 1, false);
    expect(Precompile::Ahead(draw(target, "")), 0, true);
    // As a later stage's targets, made anew.
    expect(Precompile::Ahead(draw(sameFormat, "")), 0, true);
    expect(Precompile::Ahead(draw(target, "TEXTURED")), 1, false);
}

/// With the driver's cache empty, as on a new player's first launch: it is opened with the display.
class PrecompileFromAnEmptyCacheTest : public PrecompileTest {
protected:
    // The order matters: the variable has to be set before the base class opens the display,
    // because the driver's cache is opened along with it.
    void SetUp() override
    {
        setenv("MESA_SHADER_CACHE_DIR", (TestFolder() / "shader-cache").c_str(), 1);
        PrecompileTest::SetUp();
    }
};

// A replay may stop early when its first round finds its draws in the cache, taking that as a sign
// that the rest are there too. Here the first half is cached and the second is not, so a round
// taken simply from the front would draw the wrong conclusion.
TEST_F(PrecompileFromAnEmptyCacheTest, AReplayWhoseFirstProgramsAnotherScreenMadeStillMakesTheRest)
{
    if (!Precompile::Helps())
        GTEST_SKIP() << "only software GL with its disk cache draws ahead";
    RenderTarget target({8, 8, TargetFormat::Kind::ColorOnly});
    // By the length of their sources, as a replay takes them.
    const std::vector<std::pair<std::string, std::string>> shaders{{"Rim", "INFLATE"},
                                                                   {"Rim", ""},
                                                                   {"Unlit", ""},
                                                                   {"Depth", ""},
                                                                   {"Streaks", ""},
                                                                   {"Effects", ""},
                                                                   {"Interface", "TEXTURED GREY"},
                                                                   {"Interface", "TEXTURED"},
                                                                   {"Interface", ""},
                                                                   {"Blur", ""}};
    // Ten different programs, each drawn once, give ten records in the order of the list. The
    // ASSERT on their number also covers taking the first five by iterator further down.
    const std::vector<Precompile::Draw> draws = Precompile::Record([&] {
        target.Bind();
        for (const auto& [name, defines] : shaders) {
            Shader::Get(name, defines).Use();
            Gl::DrawGenerated(1);
        }
    });
    ASSERT_EQ(draws.size(), shaders.size());

    // The cache then holds the first five, as when the hub drew them before the stage was warmed up. However many
    // threads the machine gives the replay, two to four, its first round lies within those five if it is not spread,
    // and meets one of the sixth to the ninth if it is.
    EXPECT_EQ(Precompile::Replay({draws.begin(), draws.begin() + 5}), 5);
    // A replay that had trusted its first round would return the size of that round, 2 to 4. Ten
    // means that a program missing from the cache was met and the rest were then made.
    EXPECT_EQ(Precompile::Replay(draws), 10) << "the last five were in no cache";
}

/// The driver keeps each shader's code in a file of its own, which it writes on a thread of its own.
size_t FilesWrittenIn(const std::filesystem::path& folder)
{
    // Adds 0 or 1 for each entry, so the folders that the cache sorts its files into are not
    // counted. The folder must exist, or the iterator throws.
    const auto count = [&] {
        size_t files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            files += entry.is_regular_file();
        return files;
    };
    size_t files = count();
    // Polls until two counts 100 ms apart agree, for at most 50 rounds or about 5 seconds. The
    // wait comes first, so that a writer which has only just been given work gets time to begin.
    for (int wait = 0; wait < 50; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // `exchange` stores the new count and hands back the old one, so that comparing and
        // updating are one step. With counts of 3, 5 and 5 the first round goes on, the second
        // stops, and 5 is returned.
        if (const size_t now = count(); std::exchange(files, now) == now)
            break;
    }
    return files;
}

/// The most that the process has held.
size_t PeakBytes()
{
    // Linux reports the peak resident size on the `VmHWM` line, in kB: a line reading "VmHWM: 2048
    // kB" gives 2048 << 10 = 2097152 bytes. The mark does not fall when memory is freed, so the
    // difference of two readings shows a peak in between even if it is over. Without such a line
    // the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return size_t(Text::ParseInt(Text::Words(line).at(1)).value_or(0)) << 10;
    return 0;
}

// Writes a description of two draws to the resource file that the early compiling reads, mixed
// with lines that must be refused. It then checks three things: the good lines were made, the bad
// ones cost little memory and no logged error, and no bad line counts as made.
TEST_F(PrecompileFromAnEmptyCacheTest, TheDescribedDrawsAreMadeAtLaunchWithTheCodeThatTheGameThenDraws)
{
    if (!Precompile::Helps())
        GTEST_SKIP() << "only software GL with its disk cache draws ahead";
    RenderTarget target({8, 8, TargetFormat::Kind::ColorAndDepth});
    const Texture picture(4, 4, GL_RGBA8, {.mipmaps = true});
    // The list of features is copied into the returned callback, because the parameter is gone by
    // the time it runs. The target and the picture are referred to and live as long as the test.
    const auto drawing = [&](std::vector<const char*> features) {
        return [&target, &picture, features] {
            target.Bind();
            picture.Bind(0);
            Gl::SetBlend(Blend::Alpha);
            for (const char* each : features) {
                Shader::Get("Interface", each).Use();
                Gl::DrawGenerated(1);
            }
        };
    };
    // The first draw's line is the third of the text, and its fifth field, after four bars, holds
    // the draw's numbers separated by spaces. The bad lines below are built from these.
    std::string text = Precompile::Description(Precompile::Record(drawing({"", "TEXTURED"})));
    // An older game's shaders and lines that mean nothing are passed over, and cost nothing else.
    const std::string first = Text::Split(text, '\n')[2];
    // The numbers are those of a good line, so that the unknown shader is the one reason to pass
    // it over. The next line is the reverse: a shader that exists, with far too few numbers.
    text += "Gone||||" + Text::Split(first, '|')[4] + '\n';
    text += "Interface|TEXTURED|||1 2 3\n";
    text += "nonsense\n";
    // Lines of a shader that the game draws next, whose numbers were damaged: they must neither hold the game up nor
    // stand for code made.
    const auto damaged = [&](std::vector<std::pair<size_t, const char*>> changes) {
        // Starts from valid numbers and overwrites a few by position, so that a line is wrong in
        // just the way being tested. `at` throws if a position lies outside the list, so a format
        // that has become shorter fails the test instead of writing past the end.
        std::vector<std::string> numbers = Text::Words(Text::Split(first, '|')[4]);
        for (const auto& [at, number] : changes)
            numbers.at(at) = number;
        // Names features that no good line describes. If a damaged line were taken for code made,
        // the last `Ahead` of this test would replay 0 draws instead of 1.
        text += fmt::format("Interface|TEXTURED GREY|atlas=0||{}\n", fmt::join(numbers, " "));
    };
    // The colour target's format, which GL refuses.
    damaged({{35, "1"}});
    // An indexed draw whose first attribute begins a gigabyte into its buffer.
    damaged({{0, "1"}, {217, "1"}, {220, "4"}, {221, "5126"}, {225, "1073741824"}});
    std::filesystem::create_directories(TestFolder() / "fixture/Shaders");
    // The stream is a temporary, so it is flushed and closed at the end of this statement. The
    // file is complete before the early compiling looks for it.
    std::ofstream(TestFolder() / "fixture/Shaders/FirstStage.draws") << text;
    Resources::AddRoot(TestFolder() / "fixture");

    const size_t peak = PeakBytes();
    // The first call starts the work and the second waits for it to end. Both the peak and the
    // count of files are read after that, as they would otherwise be taken in the middle of the
    // work.
    Precompile::BeginEarly();
    Precompile::EndEarly();
    // The limit of 400 MiB lies well below the 1024 MiB that the damaged offset asks for, and
    // leaves room for what the threads take in ordinary work.
    EXPECT_LT(PeakBytes() - peak, size_t(400) << 20) << "a damaged line made a buffer of its size";
    const size_t cached = FilesWrittenIn(TestFolder() / "shader-cache");
    drawing({"", "TEXTURED"})();
    // Makes the driver finish the draws, and with them any compiling they need, before the files
    // are counted again.
    glFinish();
    EXPECT_EQ(FilesWrittenIn(TestFolder() / "shader-cache"), cached) << "the real draws found their code made early";
    EXPECT_EQ(Precompile::Ahead(drawing({"", "TEXTURED", "TEXTURED GREY"})).replayed, 1)
        << "only the one not described";
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// What the display draws by itself, outside any warm-up, is remembered as made too, but by
// variant: the same program into a target with depth still has to be replayed.
TEST_F(PrecompileFromAnEmptyCacheTest, AProgramThatTheDisplayHasDrawnBeforeIsReplayedAsItsNextVariant)
{
    if (!Precompile::Helps())
        GTEST_SKIP() << "only software GL with its disk cache draws ahead";
    // As the interface on the screen before the first warm-up, and then into the world's picture of another format.
    const RenderTarget screen({8, 8, TargetFormat::Kind::ColorOnly});
    const RenderTarget world({8, 8, TargetFormat::Kind::ColorAndDepth});
    const Texture picture(4, 4);
    const auto drawInto = [&](const RenderTarget& target) {
        return [&] {
            target.Bind();
            Shader::Get("Interface", "TEXTURED").Use();
            picture.Bind(0);
            Gl::DrawGenerated(1);
        };
    };
    drawInto(screen)();
    glFinish();

    // One replay, although the program has been drawn before: the target with depth makes it
    // another variant. The file count after the real draw shows that the replay made the very code
    // the display then needs.
    EXPECT_EQ(Precompile::Ahead(drawInto(world)).replayed, 1);
    const size_t cached = FilesWrittenIn(TestFolder() / "shader-cache");
    drawInto(world)();
    glFinish();
    EXPECT_EQ(FilesWrittenIn(TestFolder() / "shader-cache"), cached) << "the display compiled what was replayed";
    EXPECT_EQ(Precompile::Ahead(drawInto(screen)).replayed, 0) << "the display drew it before any warm-up";
}

// Draws made while a `Later` lives are those that a stage makes only once it is under way. `Ahead`
// makes the rest before it returns and hands these to threads behind the stage. Until they are
// done, `Ready` says no for their program and the warm-up must leave them out.
TEST_F(PrecompileFromAnEmptyCacheTest, WhatAStageDrawsOnlyOnceUnderWayIsMadeBehindItAndLeftOutOfItsWarmUp)
{
    if (!Precompile::Helps())
        GTEST_SKIP() << "only software GL with its disk cache draws ahead";
    RenderTarget target({8, 8, TargetFormat::Kind::ColorOnly});
    const Texture picture(4, 4, GL_RGBA8, {.mipmaps = true});
    const auto draw = [&](const char* features) {
        target.Bind();
        picture.Bind(0);
        Shader::Get("Interface", features).Use();
        Gl::DrawGenerated(1);
    };
    // The plain one is drawn before the stage takes input too, and so is not later.
    const auto warmUp = [&] {
        // Three draws: plain before the `Later`, then plain and textured within it. The plain one
        // within has the same variant as the one before, so it is already needed early and must
        // not be marked. One line ending in "|later" remains, for the textured draw.
        draw("");
        const Precompile::Later later;
        draw("");
        draw("TEXTURED");
    };
    const std::vector<std::string> lines = Text::Split(Precompile::Description(Precompile::Record(warmUp)), '\n');
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.ends_with("|later"); }), 1);
    EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
        return line.starts_with("Interface|TEXTURED|") && line.ends_with("|later");
    }));

    const Precompile::Readied readied = Precompile::Ahead(warmUp);
    EXPECT_EQ(readied.replayed, 1) << "only the plain one before the stage";
    EXPECT_TRUE(readied.behind);
    const int drawCalls = Renderer::DrawCalls();
    {
        // Leaves out the draws under a `Later` for as long as it lives, provided something is
        // being made behind. The scope ends that before the second `warmUp` below, which is to
        // draw everything.
        const Precompile::WithoutLater withoutLater(readied.behind);
        warmUp();
    }
    EXPECT_EQ(Renderer::DrawCalls(), drawCalls + 1) << "what is within the Later was left out";
    // However quick the threads are, until the display's thread has seen them done.
    EXPECT_FALSE(Precompile::Ready(Shader::Get("Interface", "TEXTURED").Id())) << "drawn now, it would be compiled";
    EXPECT_TRUE(Precompile::Ready(Shader::Get("Interface").Id()));

    // Waits for the threads behind the stage and takes note of their result, which is why `Ready`
    // may change its answer right after it.
    Precompile::EndEarly();
    EXPECT_TRUE(Precompile::Ready(Shader::Get("Interface", "TEXTURED").Id()));
    const size_t cached = FilesWrittenIn(TestFolder() / "shader-cache");
    warmUp();
    glFinish();
    // One draw from the shortened warm-up and three from the full one make 4.
    EXPECT_EQ(Renderer::DrawCalls(), drawCalls + 4) << "and is drawn once nothing leaves it out";
    EXPECT_EQ(FilesWrittenIn(TestFolder() / "shader-cache"), cached) << "with the code made behind";
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// Two stages follow each other quickly. The second `Ahead` must return while the first one's
// threads are still at work, and its own work must be neither lost nor taken for done.
TEST_F(PrecompileFromAnEmptyCacheTest, AStageBegunWhileThreadsBehindTheOneBeforeAreAtWorkDoesNotWaitForThem)
{
    if (!Precompile::Helps())
        GTEST_SKIP() << "only software GL with its disk cache draws ahead";
    const RenderTarget plain({8, 8, TargetFormat::Kind::ColorOnly});
    const RenderTarget deep({8, 8, TargetFormat::Kind::ColorAndDepth});
    const Texture picture(4, 4);
    // Six variants of one program, which one thread makes one after another: some hundreds of milliseconds.
    const auto first = [&] {
        // Bound before the loop and left alone, so the six draws differ just in target and
        // blending: 2 targets times 3 blends.
        picture.Bind(0);
        const Precompile::Later later;
        Shader::Get("Interface").Use();
        for (const RenderTarget* target : {&plain, &deep})
            for (const Blend blend : {Blend::Opaque, Blend::Alpha, Blend::Additive}) {
                target->Bind();
                Gl::SetBlend(blend);
                Gl::DrawGenerated(1);
            }
    };
    const auto second = [&] {
        // Sets its target and blending itself. In the real run further down it comes straight
        // after `first`, which ends with the deep target and additive blending; inheriting those
        // would draw another variant than the one recorded.
        plain.Bind();
        picture.Bind(0);
        Gl::SetBlend(Blend::Opaque);
        const Precompile::Later later;
        Shader::Get("Interface", "TEXTURED").Use();
        Gl::DrawGenerated(1);
    };
    const GLuint firstProgram = Shader::Get("Interface").Id();
    const GLuint secondProgram = Shader::Get("Interface", "TEXTURED").Id();
    ASSERT_TRUE(Precompile::Ahead(first).behind);

    EXPECT_TRUE(Precompile::Ahead(second).behind);
    // This is the proof that nobody waited: had the second `Ahead` joined the first stage's
    // threads, the first program would be ready by now. It relies on six variants taking longer
    // than recording one draw.
    EXPECT_FALSE(Precompile::Ready(firstProgram)) << "the warm-up waited for the threads behind the stage before";
    EXPECT_FALSE(Precompile::Ready(secondProgram));

    // Has to see both jobs through, the one at work and the one begun after it, before the files
    // are counted.
    Precompile::EndEarly();
    EXPECT_TRUE(Precompile::Ready(firstProgram));
    EXPECT_TRUE(Precompile::Ready(secondProgram));
    const size_t cached = FilesWrittenIn(TestFolder() / "shader-cache");
    first();
    second();
    glFinish();
    EXPECT_EQ(FilesWrittenIn(TestFolder() / "shader-cache"), cached) << "both stages' were made behind them";
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// When the threads behind a stage fail, their draws must not pass for made. The next warm-up that
// draws them makes them before its stage, and other later draws are no longer put behind a stage
// either.
TEST_F(PrecompileFromAnEmptyCacheTest, WhatTheThreadsBehindAStageCouldNotMakeWaitsForTheNextWarmUpThatDrawsIt)
{
    if (!Precompile::Helps())
        GTEST_SKIP() << "only software GL with its disk cache draws ahead";
    WriteResource("Shaders/Fixtures/Flat.vert", "void main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }\n");
    WriteResource("Shaders/Fixtures/Flat.frag", "out vec4 color;\nvoid main() { color = vec4(1.0); }\n");
    RenderTarget target({8, 8, TargetFormat::Kind::ColorOnly});
    const Texture picture(4, 4);
    // Fetched while the source is still good, so the display has a working program. The file is
    // broken afterwards, so the failure hits the threads, which compile from the source, and not
    // the display.
    const GLuint flat = Shader::Get("Fixtures/Flat").Id();
    const auto warmUp = [&](const char* shader, const char* defines) {
        return [&target, &picture, shader, defines] {
            target.Bind();
            picture.Bind(0);
            const Precompile::Later later;
            Shader::Get(shader, defines).Use();
            Gl::DrawGenerated(1);
        };
    };
    // The threads behind the stage compile it from its source, which they find broken.
    WriteResource("Shaders/Fixtures/Flat.frag", "not a shader\n");
    ASSERT_TRUE(Precompile::Ahead(warmUp("Fixtures/Flat", "")).behind);
    Precompile::EndEarly();
    EXPECT_FALSE(Precompile::Ready(flat)) << "drawn now, the display would compile it in the frame";

    // Expects a draw under a `Later` to be treated like an ordinary one: replayed before `Ahead`
    // returns, with nothing left behind. `WithoutLater` is then given false and leaves nothing
    // out, so the real warm-up adds one draw.
    const auto expectMadeBeforeTheStage = [&](const char* shader, const char* defines) {
        const Precompile::Readied readied = Precompile::Ahead(warmUp(shader, defines));
        EXPECT_FALSE(readied.behind) << shader << ' ' << defines;
        EXPECT_EQ(readied.replayed, 1);
        const int drawCalls = Renderer::DrawCalls();
        const Precompile::WithoutLater withoutLater(readied.behind);
        warmUp(shader, defines)();
        EXPECT_EQ(Renderer::DrawCalls(), drawCalls + 1) << "the warm-up draws it in the display's context";
    };
    // Drawn before the stage takes its first press, and into another target, it is another variant.
    const RenderTarget deep({8, 8, TargetFormat::Kind::ColorAndDepth});
    // `Ready` answers for a whole program, not for one variant. Making the variant for the deep
    // target therefore must not clear the program while the one that failed is still unmade.
    Precompile::Ahead([&] {
        deep.Bind();
        Shader::Get("Fixtures/Flat").Use();
        Gl::DrawGenerated(1);
    });
    EXPECT_FALSE(Precompile::Ready(flat)) << "the variant not made is still to be drawn in a frame";
    expectMadeBeforeTheStage("Fixtures/Flat", "");
    EXPECT_TRUE(Precompile::Ready(flat));
    // A thread behind the next stage would likely fail alike.
    expectMadeBeforeTheStage("Interface", "TEXTURED");
    EXPECT_TRUE(Precompile::Ready(Shader::Get("Interface", "TEXTURED").Id()));
    // As a new display would, for the tests that this process runs next.
    Precompile::ForgetMade();
}

// Here the failure comes to light during the recording of the next warm-up. `Ahead` must look at
// how the threads ended after recording, or it would count their draws as being made.
TEST_F(PrecompileFromAnEmptyCacheTest, WhatTheThreadsBehindAStageFailToMakeWhileTheNextWarmUpIsRecordedIsMadeThere)
{
    if (!Precompile::Helps())
        GTEST_SKIP() << "only software GL with its disk cache draws ahead";
    WriteResource("Shaders/Fixtures/Plain.vert", "void main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }\n");
    WriteResource("Shaders/Fixtures/Plain.frag", "out vec4 color;\nvoid main() { color = vec4(1.0); }\n");
    RenderTarget target({8, 8, TargetFormat::Kind::ColorOnly});
    const GLuint plain = Shader::Get("Fixtures/Plain").Id();
    const auto warmUp = [&] {
        target.Bind();
        const Precompile::Later later;
        Shader::Get("Fixtures/Plain").Use();
        Gl::DrawGenerated(1);
    };
    // The threads behind the stage compile it from its source, which they find broken, and end in a few milliseconds.
    WriteResource("Shaders/Fixtures/Plain.frag", "not a shader\n");
    ASSERT_TRUE(Precompile::Ahead(warmUp).behind);

    // The next stage's warm-up is recorded once they have ended, with no frame between to tell of it.
    const Precompile::Readied readied = Precompile::Ahead([&] {
        // Sleeps inside the recorded callback, so the threads end after `Ahead` has begun and
        // before it decides what is left to make. A second is ample for the few milliseconds they
        // need.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        warmUp();
    });
    EXPECT_FALSE(readied.behind);
    EXPECT_EQ(readied.replayed, 1) << "what they could not make is made before the stage, not taken for made";
    EXPECT_TRUE(Precompile::Ready(plain));
    // As a new display would, for the tests that this process runs next.
    Precompile::ForgetMade();
}

// Making draws behind a stage needs memory beside a game that keeps growing. If the budget has no
// room for that, the same draws are made in the warm-up, even though they are under a `Later`.
TEST_F(PrecompileFromAnEmptyCacheTest, WhatWouldBeMadeBehindWithoutRoomForTheGameToGrowIsMadeInTheWarmUp)
{
    if (!Precompile::Helps() || Precompile::ResidentBytes() == 0)
        GTEST_SKIP() << "only software GL with its disk cache draws ahead, and memory must be told";
    RenderTarget target({8, 8, TargetFormat::Kind::ColorOnly});
    const Texture picture(4, 4);
    const auto warmUp = [&] {
        target.Bind();
        picture.Bind(0);
        const Precompile::Later later;
        Shader::Get("Interface", "TEXTURED").Use();
        Gl::DrawGenerated(1);
    };
    // Drawn once first, so that what the display takes to draw this is already part of the memory
    // measured below. The display then counts it as made, which `ForgetMade` undoes; otherwise
    // `Ahead` would have nothing to replay.
    warmUp();
    glFinish();
    Precompile::ForgetMade();
    // Whatever the tests before have left the process holding: room for two threads' peaks beside it, as when the game
    // is close to what it means to hold at most, but not for one that stays with the game growing beside it.
    Display::ReturnFreedMemory();
    // Nine quarters is a room of 2.25 thread peaks above what is held now. The multiplication has
    // to come first, as 9 / 4 in integers would be 2.
    const Precompile::Budget budget(Precompile::ResidentBytes() + 9 * Precompile::ThreadPeak / 4);

    const Precompile::Readied readied = Precompile::Ahead(warmUp);
    EXPECT_FALSE(readied.behind);
    EXPECT_EQ(readied.replayed, 1);
}

// The display is closed twice with work outstanding: once while the early compiling runs, and once
// with a job at work and another waiting for it. Closing must wait or drop the work, say nothing
// of failure, and leave nothing for the next display to carry on.
TEST_F(PrecompileFromAnEmptyCacheTest, ClosingTheDisplayWaitsForTheThreadsThatCompileEarly)
{
    if (!Precompile::Helps())
        GTEST_SKIP() << "only software GL with its disk cache draws ahead";
    // There is no `EndEarly` here on purpose: closing the display has to do the waiting itself.
    Precompile::BeginEarly();
    Display::Close();
    EXPECT_FALSE(Display::HasGl());
    Display::OpenOffscreen(64, 64);

    // Threads at work behind a stage, and a job that waits for them, as at a quit just after a stage began.
    const RenderTarget target({8, 8, TargetFormat::Kind::ColorOnly});
    const auto drawing = [&](const char* features) {
        return [&target, features] {
            target.Bind();
            const Precompile::Later later;
            Shader::Get("Interface", features).Use();
            Gl::DrawGenerated(1);
        };
    };
    // These names come from the display about to be closed. They are asked about again on the next
    // one, where nothing may still be pending for them.
    const GLuint first = Shader::Get("Interface", "TEXTURED").Id();
    const GLuint second = Shader::Get("Interface", "TEXTURED GREY").Id();
    ASSERT_TRUE(Precompile::Ahead(drawing("TEXTURED")).behind);
    ASSERT_TRUE(Precompile::Ahead(drawing("TEXTURED GREY")).behind);
    std::vector<std::string> told;
    // The listener writes to a local and is set just for the closing. The one before is put back
    // ahead of the checks, so that later lines reach it again. Each line is copied, as a view need
    // not outlive the call.
    const Log::Listener previous =
        Log::SetListener([&](Log::Level, std::string_view line) { told.emplace_back(line); });
    Display::Close();
    Log::SetListener(previous);
    EXPECT_FALSE(std::ranges::any_of(told, [](const std::string& line) { return Text::Contains(line, "could not"); }))
        << "a quit leaves unmade what it leaves, and need not say so";

    Display::OpenOffscreen(64, 64);
    Display::Present();
    EXPECT_TRUE(Precompile::Ready(first));
    EXPECT_TRUE(Precompile::Ready(second)) << "the job that waited was begun on the new display, or never forgotten";
}

// The replay works in several contexts on threads of its own, but what they report must reach the
// log through the calling thread.
TEST_F(PrecompileTest, WhatGoesWrongInTheOtherContextsIsLoggedOnThisThread)
{
    RenderTarget target({8, 8, TargetFormat::Kind::ColorOnly});
    target.Bind();
    Shader::Get("Interface").Use();
    const std::vector<Precompile::Draw> recorded = Precompile::Record([] { Gl::DrawGenerated(1); });
    ASSERT_EQ(recorded.size(), 1u);
    // Programs that were never made: whichever context meets one has a GL error.
    std::vector<Precompile::Draw> broken(8, recorded[0]);
    for (size_t i = 0; i < broken.size(); ++i)
        broken[i].program = GLuint(100000 + i);

    // The log's listeners, such as the tests' own, keep what they are told without a lock.
    std::vector<std::thread::id> loggedOn;
    const Log::Listener previous = Log::SetListener([&](Log::Level level, std::string_view) {
        if (level == Log::Level::Error)
            loggedOn.push_back(std::this_thread::get_id());
    });
    Precompile::Replay(broken);
    Log::SetListener(previous);
    // Those that this thread met in its own context.
    while (glGetError() != GL_NO_ERROR) {
    }

    // Checked first because the loop below would pass without looking at anything if no error had
    // been logged.
    EXPECT_FALSE(loggedOn.empty());
    for (const std::thread::id thread : loggedOn)
        EXPECT_EQ(thread, std::this_thread::get_id());
}

// Drives the replay's queue with plain data, so it needs neither a display nor the fixture. A lead
// is an extra draw put before a program's own and must not show up in the number made.
TEST(PrecompileQueueTest, AReplayThatStopsAfterItsFirstRoundCountsOnlyTheStagesDrawsThatItMade)
{
    // Five programs that the display has drawn with, each led by another variant of it.
    std::vector<Precompile::Draw> draws;
    // Gives ten entries, a lead and a draw for each of five programs. The depth test makes the
    // lead a different variant from the draw it precedes.
    for (GLuint program = 1; program <= 5; ++program) {
        Precompile::Draw lead;
        lead.program = program;
        lead.depthTest = true;
        lead.lead.on = true;
        Precompile::Draw draw;
        draw.program = program;
        draws.insert(draws.end(), {lead, draw});
    }
    // Each is found in the cache at once, so a first round of two tells that it holds the rest.
    Precompile::Queue queue(Precompile::ByProgram(draws, 2), 2);
    int taken = 0;
    // The callback's true stands for "found in the cache". After a first round of two that found
    // everything, `MakeNext` returns false and the loop ends with three programs untouched.
    while (queue.MakeNext([](const Precompile::Draw&) { return true; }))
        ++taken;
    EXPECT_TRUE(queue.FoundAll());
    EXPECT_EQ(taken, 2);
    // Counted with the leads it would be 4, and counting the programs passed over would give 5.
    EXPECT_EQ(queue.Made(), 2) << "the first round's draws, without their leads";
}

// Creating a context is costly, so a replay with nothing to make must not do it. Two forms of
// nothing are tried: an empty list, and a list with one default draw.
TEST_F(PrecompileTest, NothingToReplayStartsNoContext)
{
    RenderTarget target({8, 8, TargetFormat::Kind::ColorOnly});
    target.Bind();
    Shader::Get("Interface").Use();
    const std::vector<Precompile::Draw> one = Precompile::Record([] { Gl::DrawGenerated(1); });
    ASSERT_EQ(one.size(), 1u);
    // A draw of no program has nothing to make either.
    for (const std::vector<Precompile::Draw>& nothing : {std::vector<Precompile::Draw>{}, {Precompile::Draw{}}}) {
        const int contexts = Precompile::ContextsMade();
        EXPECT_EQ(Precompile::Replay(nothing), 0);
        EXPECT_EQ(Precompile::ContextsMade(), contexts) << nothing.size() << " draws";
    }
    // The counterpart that gives the checks above their meaning: the counter does move as soon as
    // there is one real draw to make.
    const int contexts = Precompile::ContextsMade();
    EXPECT_EQ(Precompile::Replay(one), 1);
    EXPECT_GT(Precompile::ContextsMade(), contexts) << "a draw is made in a context of the replay's own";
}

// Goes through the renderer as a game does, with warm-up and then a frame, and looks at one pixel.
// A warm-up that left drawing suppressed or its state behind would show in the colour.
TEST_F(PrecompileTest, TheWarmUpAfterItStillDrawsTheScene)
{
    if (!Precompile::Helps())
        GTEST_SKIP() << "only software GL with its disk cache draws ahead";
    // Anti-aliasing and shadows are off, and the material is unlit with its colour overridden, so
    // the pixel can be compared with pure red exactly.
    Quality::antiAliasing = false;
    const auto camera = Object::Create("Camera")->AddComponent<Camera>();
    camera->clear = CameraClear::Color;
    camera->backgroundColor = Colors::Black;
    camera->shadows = false;
    const auto cube = Object::Create("Cube")->AddComponent<MeshRenderer>();
    cube->GetObject()->SetPosition({0, 0, 5});
    cube->SetPrimitive(Primitive::Cube);
    cube->SetMaterial(Assets::Load<Material>("Materials/Unlit"));
    cube->Overrides().SetColor("_MainColor", Colors::Red);

    Renderer::SetDrawing(true);
    Renderer::Prewarm();
    Renderer::DrawNow();

    const Vec3 pixel = camera->WorldToScreenPoint({0, 0, 5});
    // Screen points count y from the bottom and the bitmap's rows from the top, so y is flipped:
    // with a height of 64, a point at y = 32 is read from row 64 - 1 - 32 = 31.
    EXPECT_EQ(Display::ReadPixels().ColorAt(int(pixel.x), Display::Height() - 1 - int(pixel.y)), Colors::Red);
}
