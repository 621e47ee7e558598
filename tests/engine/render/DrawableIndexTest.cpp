#include "engine/render/DrawableIndex.h"

#include "engine/render/Drawable.h"
#include "engine/render/MeshRenderer.h"
#include "support/Harness.h"

namespace {

/// A cube `length` long along z, beginning at `z`.
Ref<MeshRenderer> Box(float z, float length)
{
    const auto box = Object::Create("Box")->AddComponent<MeshRenderer>();
    box->SetPrimitive(Primitive::Cube);
    box->GetObject()->SetPosition({0, 0, z + length / 2});
    box->GetObject()->SetLocalScale({1, 1, length});
    return box;
}

std::vector<const Drawable*> Along(float fromZ, float toZ)
{
    std::vector<const Drawable*> found;
    DrawableIndex::Current().ForEachAlong(fromZ, toZ,
                                          [&](const DrawableIndex::Entry& entry) { found.push_back(entry.drawable); });
    return found;
}

bool Overlaps(const Drawable& drawable, float fromZ, float toZ)
{
    const Bounds bounds = drawable.WorldBounds();
    return bounds.max.z >= fromZ && bounds.min.z <= toZ;
}

} // namespace

TEST(DrawableIndex, FindsAllThatReachIntoAStretchOfZInTheOrderTheyWereEnabled)
{
    // Short boxes on and around the edges of stretches, long ones that begin far before what is asked for, and one
    // far away, which spreads the stretches out.
    std::vector<Ref<MeshRenderer>> boxes;
    for (const auto& [z, length] : std::initializer_list<std::pair<float, float>>{
             {0, 1},
             {31.9f, 0.2f},
             {32, 32},
             {63.99f, 1},
             {-40, 2},
             {100, 0},
             {-500, 450},
             {-500, 700},
             {95, 4},
             {128, 1},
             {250, 1},
             {-0.5f, 1},
             {1e5f, 1},
             {1e5f, 40},
             {5e4f, 3},
             {-1e5f, 1},
         })
        boxes.push_back(Box(z, length));

    // And a row of them, each reaching into the stretches after the one that it begins in.
    for (float z = 0; z < 200; z += 7)
        boxes.push_back(Box(z, 30));

    std::vector<std::pair<float, float>> ranges{
        {-1, 5},        {32, 32},
        {64, 64},       {65, 90},
        {99, 101},      {129, 249},
        {-1e6f, -2e4f}, {1e5f + 20, 2e5f},
        {300, 200},     {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()}};
    for (float z = 0; z < 240; z += 3)
        ranges.emplace_back(z, z);
    for (const auto& [fromZ, toZ] : ranges) {
        const std::vector<const Drawable*> found = Along(fromZ, toZ);
        for (const Ref<MeshRenderer>& box : boxes)
            if (Overlaps(*box, fromZ, toZ))
                EXPECT_NE(std::ranges::find(found, box.Get()), found.end())
                    << box->GetObject()->Position().z << " in " << fromZ << " to " << toZ;
        std::vector<const Drawable*> inOrder;
        for (const Drawable* drawable : Drawable::All())
            if (std::ranges::find(found, drawable) != found.end())
                inOrder.push_back(drawable);
        EXPECT_EQ(found, inOrder) << fromZ << " to " << toZ;
    }
    // Far from the rest, it hands back little more than the box there and the long ones.
    EXPECT_LT(Along(5e4f, 5e4f).size(), boxes.size() / 3);
}

TEST(DrawableIndex, KeepsBoundsUntilForgottenButNeverWhatWasDisabled)
{
    const auto near = Box(0, 1);
    const auto far = Box(1000, 1);
    EXPECT_EQ(Along(0, 1), std::vector<const Drawable*>{near.Get()});

    // Within the drawing of a frame what was gathered stands; a new frame gathers again.
    near->GetObject()->SetPosition({0, 0, 1000});
    EXPECT_EQ(Along(0, 1), std::vector<const Drawable*>{near.Get()});
    DrawableIndex::Forget();
    EXPECT_EQ(Along(1000, 1001), (std::vector<const Drawable*>{near.Get(), far.Get()}));

    // Hidden or shown, at once.
    near->GetObject()->SetActive(false);
    EXPECT_EQ(Along(1000, 1001), std::vector<const Drawable*>{far.Get()});
    const auto added = Box(1000, 1);
    EXPECT_EQ(Along(1000, 1001), (std::vector<const Drawable*>{far.Get(), added.Get()}));
}

TEST(DrawableIndex, FindsWhatStandsFurtherApartThanAFloatCanSay)
{
    const auto before = Box(-3e38f, 1);
    const auto after = Box(3e38f, 1);
    const auto near = Box(0, 1);
    const auto finds = [](float fromZ, float toZ, const Ref<MeshRenderer>& box) {
        const std::vector<const Drawable*> found = Along(fromZ, toZ);
        return std::ranges::find(found, box.Get()) != found.end();
    };
    EXPECT_TRUE(finds(0, 1, near));
    EXPECT_TRUE(finds(3e38f, 3e38f, after));
    EXPECT_TRUE(finds(-std::numeric_limits<float>::infinity(), -1e38f, before));
}
