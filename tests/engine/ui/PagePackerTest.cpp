/*
 * Checks where PagePacker places rectangles on a page of fixed size. Small hand-made pages expect
 * exact corners, while a seeded run of 900 sizes checks the general rules: inside the page, no
 * overlaps, little waste. Each test drives the packer through Reserve, and the order of the calls
 * decides where a rectangle lands.
 */
#include "engine/ui/draw/PagePacker.h"

#include <random>

namespace {

struct Placed {
    glm::ivec2 corner;
    glm::ivec2 size;
};

// The strict comparisons let rectangles share an edge: one that starts at x 100 does not overlap
// one that spans 0 to 100.
bool Overlap(const Placed& a, const Placed& b)
{
    return glm::all(glm::lessThan(a.corner, b.corner + b.size)) && glm::all(glm::lessThan(b.corner, a.corner + a.size));
}

} // namespace

TEST(PagePacker, FillsGapsBesideTallPicturesBeforeGoingHigher)
{
    PagePacker packer(256, 256);
    EXPECT_EQ(packer.Reserve(100, 200), glm::ivec2(0, 0));
    EXPECT_EQ(packer.Reserve(156, 20), glm::ivec2(100, 0));
    EXPECT_EQ(packer.Reserve(50, 50), glm::ivec2(100, 20));
    // Wider than any gap: it goes above them all.
    EXPECT_EQ(packer.Reserve(200, 10), glm::ivec2(0, 200));
    EXPECT_EQ(packer.UsedRows(), 210);
}

TEST(PagePacker, RefusesWhatCannotFit)
{
    PagePacker packer(64, 32);
    for (const glm::ivec2& size : {glm::ivec2(65, 1), glm::ivec2(1, 33), glm::ivec2(0, 5), glm::ivec2(5, -1)})
        EXPECT_FALSE(packer.Reserve(size.x, size.y)) << size.x << "x" << size.y;
    EXPECT_TRUE(packer.Reserve(64, 30));
    // Rows 30 and 31 are left, one too few for a height of 3. The refusal must leave them free for
    // the next call.
    EXPECT_FALSE(packer.Reserve(10, 3));
    EXPECT_EQ(packer.Reserve(64, 2), glm::ivec2(0, 30));
}

/// Letters of a few sizes among icons and panels, in the order an interface asks for them.
TEST(PagePacker, PacksAnInterfaceTightlyWithoutOverlaps)
{
    std::mt19937 random(7);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    PagePacker packer(2048, 1024);
    std::vector<Placed> placed;
    long area = 0;
    for (int i = 0; i < 900; ++i) {
        const int letter = std::array{14, 18, 24, 31, 44}[size_t(between(0, 4))];
        const glm::ivec2 size = i % 6 == 5 ? glm::ivec2(between(20, 160), between(20, 100))
                                           : glm::ivec2(between(letter / 2, letter), letter + between(0, 4));
        const auto corner = packer.Reserve(size.x, size.y);
        ASSERT_TRUE(corner) << "picture " << i;
        for (const Placed& other : placed)
            ASSERT_FALSE(Overlap(other, {*corner, size})) << "picture " << i;
        ASSERT_TRUE(glm::all(glm::lessThanEqual(*corner + size, glm::ivec2(2048, 1024))));
        placed.push_back({*corner, size});
        area += long(size.x) * size.y;
    }
    // area / 2048 is the height of a packing without gaps, so the packer must stay under 1.3 times
    // that.
    EXPECT_LT(packer.UsedRows(), 1.3 * double(area) / 2048);
}
