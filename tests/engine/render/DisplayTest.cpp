#include "engine/render/Display.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Gl.h"
#include "engine/render/Precompile.h"
#include "engine/render/RenderTarget.h"
#include "support/Harness.h"
#include "support/ScreenTriangle.h"

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

std::ptrdiff_t Threads()
{
    return std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator());
}

} // namespace

// The driver's pixel threads and the writers of its disk cache belong to the display. Left running at the end of the
// process, they were still there while its exit handlers ran and tore down what they use.
TEST(Display, ClosingItEndsTheThreadsThatItAndTheShadersMadeAheadStarted)
{
    Display::Close();
    const fs::path cache = TestFolder() / "cache";
    fs::create_directories(cache);
    setenv("MESA_SHADER_CACHE_DIR", cache.c_str(), 1);
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    const std::ptrdiff_t before = Threads();

    Display::OpenOffscreen(64, 64);
    {
        ScreenTriangle triangle;
        RenderTarget target({8, 8, TargetFormat::Kind::ColorAndDepth});
        target.Bind();
        const std::vector<Precompile::Draw> draws = Precompile::Record([&] {
            Shader::Get("Interface").Use();
            triangle.buffer.Bind();
            triangle.buffer.Draw(0, 3);
        });
        EXPECT_EQ(Precompile::Replay(draws), 1);
        triangle.buffer.Draw(0, 3);
        glFinish();
    }
    EXPECT_GT(Threads(), before) << "the driver draws on threads of its own";
    Display::Present();
    Display::Close();
    EXPECT_EQ(Threads(), before);
    EXPECT_FALSE(fs::is_empty(cache)) << "what the disk cache had still to write was written";

    // The driver stays loaded, and starts again.
    Display::OpenOffscreen(4, 4);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(Display::ReadPixels().pixels[0], 255);
    // Waits for no frame of the display before.
    Display::Present();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
