#include "engine/render/Gl.h"

#include "engine/render/Display.h"
#include "support/Harness.h"

namespace {

class GlTest : public testing::Test {
protected:
    void SetUp() override { Display::OpenOffscreen(16, 16); }
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }
};

GLint Bound(GLenum binding)
{
    GLint name = 0;
    glGetIntegerv(binding, &name);
    return name;
}

// A warm-up that makes a mesh must leave the same state for its next draw as one that finds it made.
TEST_F(GlTest, MakingBuffersOfASharedLayoutLeavesTheBindingsAsTheyWere)
{
    const VertexLayout shared(16, {{4, GL_FLOAT, 0}});
    const VertexLayout own(16, {{4, GL_FLOAT, 0}});
    const TriangleBuffer bound(own);
    bound.Bind();
    const GLint array = Bound(GL_VERTEX_ARRAY_BINDING);
    const GLint buffer = Bound(GL_ARRAY_BUFFER_BINDING);

    std::vector<std::unique_ptr<TriangleBuffer>> buffers;
    for (int i = 0; i < 3; ++i) {
        buffers.push_back(std::make_unique<TriangleBuffer>(shared));
        EXPECT_EQ(Bound(GL_VERTEX_ARRAY_BINDING), array) << "after buffer " << i;
        EXPECT_EQ(Bound(GL_ARRAY_BUFFER_BINDING), buffer) << "after buffer " << i;
    }
}

} // namespace
