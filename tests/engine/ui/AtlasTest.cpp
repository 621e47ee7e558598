#include "engine/ui/draw/Atlas.h"

#include "engine/assets/Assets.h"
#include "engine/render/Display.h"
#include "engine/render/Gl.h"
#include "engine/render/Sprite.h"
#include "support/Harness.h"

namespace {

/// The red of what the page holds in the middle of the region.
int MiddleOf(const AtlasRegion& region)
{
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, region.page->Id(), 0);
    const Vec2 texel = region.uv.Center() * Vec2(region.page->Width(), region.page->Height());
    std::uint8_t pixel[4] = {};
    glReadPixels(int(texel.x), int(texel.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glDeleteFramebuffers(1, &framebuffer);
    Display::Bind();
    return pixel[0];
}

TEST(Atlas, StartsAfreshOnTheTextureOfItsFirstPageWhileTheDisplayKeepsItsHeight)
{
    Display::OpenOffscreen(960, 540);
    Atlas atlas;
    // Two of them take more than half of a page.
    const AtlasRegion disc = atlas.Disc(300, 0);
    const AtlasRegion second = atlas.Disc(301, 0);
    ASSERT_EQ(MiddleOf(disc), 255);
    atlas.MakeRoom();
    const AtlasRegion ring = atlas.Disc(300, 2);
    EXPECT_EQ(ring.uv, disc.uv);
    EXPECT_EQ(MiddleOf(ring), 0) << "the disc that was there before shows through the ring";
    // Nothing reads what is left of the page, but it shows that the page was not made anew.
    EXPECT_EQ(MiddleOf(second), 255);
    EXPECT_EQ(MiddleOf(atlas.White(nullptr)), 255);

    // Its pages are twice as high now, and the next disc goes onto a second one.
    Display::OpenOffscreen(1280, 720);
    EXPECT_EQ(atlas.Disc(511, 0).page->Height(), 2048);
    atlas.MakeRoom();
    const AtlasRegion white = atlas.White(nullptr);
    EXPECT_EQ(white.page->Height(), 2048);
    EXPECT_EQ(MiddleOf(white), 255);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// At 960x540 a page is 2048x1024, and eight discs of this radius fill it.
constexpr int FillingRadius = 250;

/// A frame of the interface that draws the disc and `count - 1` rings of that radius.
void DrawDiscs(Atlas& atlas, int count)
{
    RunFrames(1);
    atlas.Trim();
    for (int stroke = 0; stroke < count; ++stroke)
        ASSERT_TRUE(atlas.Disc(FillingRadius, float(stroke)).page);
}

TEST(Atlas, FullPagesStartAfreshWhenWhatTheLastFramesDrewFitsOnOne)
{
    Display::OpenOffscreen(960, 540);
    Atlas atlas;
    int flushes = 0;
    atlas.OnStartingAfresh([&] { ++flushes; });
    DrawDiscs(atlas, 8);
    const Texture* first = atlas.White(nullptr).page;
    // A screen that has closed: two frames that draw one disc of it.
    DrawDiscs(atlas, 1);
    DrawDiscs(atlas, 1);
    ASSERT_EQ(flushes, 0);

    // A new picture finds the page full, and what is in use has room on one page: it starts afresh.
    const AtlasRegion added = atlas.Disc(300, 0);
    EXPECT_EQ(flushes, 1) << "what was gathered is drawn before the page is drawn over";
    EXPECT_EQ(added.page, first);
    EXPECT_EQ(atlas.White(nullptr).page, first) << "no second page";
    EXPECT_EQ(MiddleOf(added), 255);
    // The disc in use is made again, and nothing is left of the closed screen's.
    EXPECT_EQ(MiddleOf(atlas.Disc(FillingRadius, 0)), 255);
    EXPECT_EQ(atlas.Disc(FillingRadius, 0).page, first);

    // A frame that draws more than a page holds takes a second one.
    Atlas busy;
    busy.OnStartingAfresh([&] { ++flushes; });
    DrawDiscs(busy, 9);
    EXPECT_EQ(flushes, 1);
    EXPECT_NE(busy.White(nullptr).page, busy.Disc(FillingRadius, 0).page);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(Atlas, MakingRoomFreesALargePictureThatNothingHoldsEvenIfItWasJustDrawn)
{
    Display::OpenOffscreen(960, 540);
    WriteResource("Fixtures/Backdrop.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
        <rect width="8" height="8" fill="#F00"/></svg>)");
    const auto sprite = Assets::Load<Sprite>("Fixtures/Backdrop");
    ASSERT_TRUE(sprite);
    Atlas atlas;
    AtlasRegion shown = atlas.SpriteAt(sprite, {960, 540});
    ASSERT_TRUE(shown.page);
    ASSERT_NE(shown.page->Height(), 1024) << "a backdrop has a texture of its own";
    const std::weak_ptr<const void> picture = shown.holder;

    // What shows it still holds it, as a shown image does.
    atlas.MakeRoom();
    EXPECT_FALSE(picture.expired());
    EXPECT_EQ(atlas.SpriteAt(sprite, {960, 540}).holder, shown.holder) << "made once";

    shown = {};
    atlas.MakeRoom();
    EXPECT_TRUE(picture.expired()) << "drawn in this frame, but held by nothing";
}

} // namespace
