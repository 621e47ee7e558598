/*
 * Tests the parts of rendering that can be worked out without a display: cameras, materials,
 * bitmaps, sprites, particles, trails and glows. The scene tests add a component to a new object,
 * set its fields and ask for its bounds, visibility or counts, some of them after letting time
 * pass with RunSeconds or RunFrames. Tests that need a fixture write it with WriteResource before
 * Assets loads it.
 */
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Glow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Viewpoint.h"
#include "support/Harness.h"

TEST(Camera, ScreenPointsGoThereAndBack)
{
    const auto camera = Object::Create("Camera")->AddComponent<Camera>();
    camera->GetObject()->SetPose({1, 2, 3}, Math::Euler(0, 90, 0));
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        // Turned by 90 degrees, the camera looks along +x and has -z on its right. From (1, 2, 3)
        // this point is 10 ahead, 1 up and 2 to the right, so its pixel lies past the middle (640,
        // 360) on both axes and its z is the depth, 10.
        const Vec3 aheadRightAndUp{11, 3, 1};
        const Vec3 pixel = camera->WorldToScreenPoint(aheadRightAndUp);
        EXPECT_GT(pixel.x, 640);
        EXPECT_GT(pixel.y, 360);
        EXPECT_NEAR(pixel.z, 10, 1e-4f);
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(pixel), aheadRightAndUp), 1e-3f);
    }
}

TEST(Camera, VisibilityNeedsNoGl)
{
    const auto camera = Object::Create("Camera")->AddComponent<Camera>();
    camera->cullingMask.bits &= ~LayerMask::Only(7).bits;
    // A cube 50 ahead on layer 0 is visible, so it is this limit that hides the one at 35 on layer
    // 8, while the one at 25 stays within it.
    camera->layerCullDistances[8] = 30;
    const auto cube = Object::Create("Cube")->AddComponent<MeshRenderer>();
    cube->SetPrimitive(Primitive::Cube);

    const struct {
        const char* what;
        Vec3 position;
        int layer;
        bool visible;
    } cases[] = {{"ahead", {0, 0, 50}, 0, true},
                 {"behind", {0, 0, -5}, 0, false},
                 {"a corner in view", {10.6f, 0, 10}, 0, true},
                 {"beside", {13, 0, 10}, 0, false},
                 {"lost in the fog", {0, 0, 600}, 0, false},
                 {"on a masked layer", {0, 0, 10}, 7, false},
                 {"within its layer's distance", {0, 0, 25}, 8, true},
                 {"beyond its layer's distance", {0, 0, 35}, 8, false}};
    for (const auto& [what, position, layer, visible] : cases) {
        cube->GetObject()->SetPosition(position);
        cube->GetObject()->SetLayer(layer);
        EXPECT_EQ(cube->IsVisible(), visible) << what;
    }
}

TEST(Camera, ItsViewFitsInABoxAsFarAsTheFog)
{
    const auto camera = Object::Create("Camera")->AddComponent<Camera>();
    camera->GetObject()->SetPose({5, 2, 100}, Math::Euler(10, 30, 0));
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        Viewpoint view = Viewpoint::Of(*camera);
        view.reach = 200;
        const Bounds box = view.Enclosure();
        const auto inside = [&](Vec3 point) {
            return glm::all(glm::lessThanEqual(box.min, point)) && glm::all(glm::lessThanEqual(point, box.max));
        };
        // The corners of the screen, just beyond the near clip and just short of the fog.
        for (const float depth : {camera->nearClip + 0.01f, 199.9f})
            for (const Vec2& pixel : {Vec2{0, 0}, Vec2{1279, 0}, Vec2{0, 719}, Vec2{1279, 719}})
                EXPECT_TRUE(inside(camera->ScreenToWorldPoint({pixel, depth}))) << orthographic << " " << depth;
        EXPECT_FALSE(inside(camera->ScreenToWorldPoint({640, 360, 400}))) << orthographic;
        EXPECT_FALSE(inside(camera->ScreenToWorldPoint({640, 360, 0}) - view.forward * 50.0f)) << orthographic;
    }
}

TEST(Camera, TheSunSeesOnlyWhatCanShadeThePicture)
{
    const auto camera = Object::Create("Camera")->AddComponent<Camera>();
    camera->GetObject()->SetPosition({0, 2, 0});
    const Viewpoint shown = Viewpoint::Of(*camera);
    // Low from the right, so that a shadow falls as far across as its caster is high.
    const Vec3 toSun = Math::Normalized(Vec3{1, 1, 0});
    // This box reaches 500 each way and holds every case below, so a false answer comes from the
    // narrowing by KeepOnlyCastersInto, which has to run before Sees is asked.
    Viewpoint sun({}, Math::LookRotation(-toSun, Axis::Up),
                  glm::orthoLH_NO(-500.f, 500.f, -500.f, 500.f, -500.f, 500.f));
    sun.KeepOnlyCastersInto(shown, 50, toSun, 0, 70);

    // A shadow moves one unit towards -x for each unit it falls. The tower at x = 30 is 40 high,
    // so its shadow reaches about x = -10 and crosses the view, while the low box there has its
    // top at 1 and shades the ground only to x = 28.5. The tower at x = -30 throws its shadow
    // further away from the view.
    const struct {
        const char* what;
        Vec3 center;
        Vec3 size;
        bool casts;
    } cases[] = {{"in view", {0, 0.5f, 20}, Vec3{1}, true},
                 {"behind the camera", {0, 0.5f, -10}, Vec3{1}, false},
                 {"where shadows have faded out", {0, 0.5f, 80}, Vec3{1}, false},
                 {"beside the view, towards the sun, low", {30, 0.5f, 20}, Vec3{1}, false},
                 {"a tower there, whose shadow reaches across", {30, 20, 20}, {1, 40, 1}, true},
                 {"a tower beside, away from the sun", {-30, 20, 20}, {1, 40, 1}, false},
                 {"over the view, shading what is under it", {0, 30, 20}, Vec3{1}, true}};
    for (const auto& [what, center, size, casts] : cases)
        EXPECT_EQ(sun.Sees({center - size / 2.0f, center + size / 2.0f}), casts) << what;
}

TEST(Material, ReadsPropertiesOverItsBaseAndRefusesSlips)
{
    WriteResource("Fixtures/Hot.json", R"({"base": "Materials/Ghost", "_Color": "#FF0000", "_Heat": 2.5})");
    WriteResource("Fixtures/Slip.json", R"({"blendd": "Alpha"})");
    const auto hot = Assets::Load<Material>("Fixtures/Hot");
    // The fixture names neither a shader nor _MainColor, so these two have to come by way of its
    // base; _Color and _Heat are its own.
    EXPECT_EQ(hot->shader, "Rim");
    EXPECT_EQ(hot->GetColor("_Color"), Colors::Red);
    EXPECT_EQ(hot->GetFloat("_Heat"), 2.5f);
    EXPECT_EQ(hot->GetColor("_MainColor"), Colors::White);

    const LogCapture log;
    // One unknown key makes the whole load give nothing, and the log names that key.
    EXPECT_FALSE(Assets::Load<Material>("Fixtures/Slip"));
    EXPECT_TRUE(log.Contains("blendd"));
}

// The first case averages blocks of 2 by 2: 0, 1, 1 and 0 give 0.5, rounded up to 1, and 10, 20,
// 30 and 42 give 25.5, rounded up to 26. In the second, three pixels are shared out whole between
// two: the first result is 9 alone, and the second is the mean of 4 and 7, 5.5, rounded up to 6.
TEST(Bitmap, ShrinksToTheRoundedMeanOfThePixelsThatEachCovers)
{
    struct Case {
        int width, height;
        std::vector<int> values;
        int newWidth, newHeight;
        std::vector<int> expected;
    };
    // Halved, as each level of a mipmap is, and by a third along a row.
    for (const auto& [width, height, values, newWidth, newHeight, expected] :
         {Case{4, 2, {0, 1, 10, 20, 1, 0, 30, 42}, 2, 1, {1, 26}}, Case{3, 1, {9, 4, 7}, 2, 1, {9, 6}}}) {
        Bitmap bitmap(width, height);
        // Each channel lies 50 above the one before, so channels that get mixed up show. The
        // largest value, 42 + 150 = 192, still fits in a byte.
        for (size_t i = 0; i < values.size(); ++i)
            for (int channel = 0; channel < 4; ++channel)
                bitmap.pixels[i * 4 + size_t(channel)] = std::uint8_t(values[i] + 50 * channel);
        const Bitmap resized = bitmap.Resized(newWidth, newHeight);
        ASSERT_EQ(resized.pixels.size(), expected.size() * 4);
        for (size_t i = 0; i < expected.size(); ++i)
            for (int channel = 0; channel < 4; ++channel)
                EXPECT_EQ(resized.pixels[i * 4 + size_t(channel)], expected[i] + 50 * channel)
                    << width << "x" << height << ", pixel " << i << ", channel " << channel;
    }
}

TEST(Sprite, AnSvgKnowsItsSizeAndFrameAndRasterisesPremultiplied)
{
    WriteResource("Fixtures/Panel.svg", R"(<svg viewBox="0 0 40 20" data-border="1 2 3 4">
        <rect width="20" height="20" fill="#FF0000" fill-opacity="0.5"/></svg>)");
    const auto sprite = Assets::Load<Sprite>("Fixtures/Panel");
    EXPECT_EQ(sprite->Size(), Vec2(40, 20));
    EXPECT_EQ(sprite->Border(), Vec4(1, 2, 3, 4));

    // At scale 2 the rectangle covers x from 0 to 40 of 80. Pixel (35, 35) is inside it, where red
    // 1 times opacity 0.5 is stored as 0.5; without premultiplying it would read 1. Pixel (45, 35)
    // is outside.
    const Bitmap bitmap = sprite->Rasterize(2.0f);
    ASSERT_EQ(bitmap.width, 80);
    EXPECT_NEAR(bitmap.ColorAt(35, 35).r, 0.5f, 0.01f);
    EXPECT_EQ(bitmap.ColorAt(45, 35), Colors::Clear);
}

TEST(Sprite, APartDrawnInBandsIsThatPartOfTheWholeDrawing)
{
    // A view box that is not at the origin nor at the scale of the size, a gradient, a stroke and an edge that falls
    // inside a pixel, drawn stretched wider than its proportions.
    WriteResource("Fixtures/Scene.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60"
        viewBox="10 5 60 30" data-border="1 1 1 1">
        <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
          <stop offset="0" stop-color="#102040"/><stop offset="1" stop-color="#F08030"/></linearGradient></defs>
        <rect x="10" y="5" width="60" height="30" fill="url(#sky)"/>
        <circle cx="40" cy="20" r="9.3" fill="#20C0A0" fill-opacity="0.6" stroke="#FFF" stroke-width="1.7"/>
        <path d="M10 31 L70 24 L70 35 L10 35 Z" fill="#301050"/></svg>)svg");
    const auto sprite = Assets::Load<Sprite>("Fixtures/Scene");
    const glm::ivec2 whole{240, 120};
    const Bitmap drawn = sprite->Rasterize(whole.x, whole.y);

    const struct {
        glm::ivec2 first, end;
        int bandPixels;
    } cases[] = {{{0, 0}, whole, 1 << 20}, {{0, 0}, whole, 3000}, {{37, 11}, {201, 97}, 2000}, {{0, 60}, {240, 61}, 1}};
    for (const auto& [first, end, bandPixels] : cases) {
        const glm::ivec2 size = end - first;
        Bitmap part(size.x, size.y);
        int bands = 0, nextRow = 0;
        sprite->RasterizePart(whole, first, end, bandPixels, [&](int row, const Bitmap& band) {
            // Bands have to come from top to bottom without a gap or an overlap. A failed ASSERT
            // leaves only this lambda, but nextRow then falls behind, so the check after the call
            // ends the test.
            ASSERT_EQ(row, nextRow);
            ASSERT_EQ(band.width, size.x);
            ASSERT_LE(row + band.height, size.y);
            // A band holds at least one full row, even where that exceeds bandPixels, as in the
            // last case with 240 pixels against 1.
            ASSERT_LE(band.width * band.height, std::max(bandPixels, size.x));
            for (int y = 0; y < band.height; ++y)
                std::copy_n(band.At(0, y), size.x * 4, part.At(0, row + y));
            nextRow += band.height;
            ++bands;
        });
        const std::string what = fmt::format("from {} {} to {} {} in {} bands", first.x, first.y, end.x, end.y, bands);
        ASSERT_EQ(nextRow, size.y) << what;
        int worst = 0;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x * 4; ++x)
                worst = std::max(worst, std::abs(part.At(0, y)[x] - drawn.At(first.x, first.y + y)[x]));
        EXPECT_LE(worst, 3) << what;
    }
}

TEST(Sprite, FlagsAreFoundByCountryCodeOnly)
{
    EXPECT_GT(Assets::Load<Sprite>("Flags/TR")->Rasterize(0.1f).ColorAt(28, 12).r, 0.6f);
    EXPECT_FALSE(Assets::Load<Sprite>("Flags/../iso-flags-png-320x240/tr"));
}

TEST(ParticleSystem, EmitsAtItsRateAndLeavesThePlayStreamAlone)
{
    // A copy of the stream, taken before the system exists. Had the particles drawn from the
    // shared stream, the two next numbers compared at the end would differ.
    RandomStream untouched = Random::Play();
    const auto smoke = Object::Create("Smoke")->AddComponent<ParticleSystem>();
    smoke->rate = 100;
    smoke->lifetime = Vec2{0.5f};
    RunSeconds(2);
    // At 100 a second, each living for 0.5 seconds, 50 are alive at a time. The 0.6 seconds
    // without emission below outlast the last of them.
    EXPECT_NEAR(smoke->ParticleCount(), 50, 1);

    smoke->emission = false;
    RunSeconds(0.6f);
    EXPECT_EQ(smoke->ParticleCount(), 0);
    EXPECT_TRUE(smoke->IsPlaying());
    EXPECT_EQ(Random::Play().Next(), untouched.Next());
}

TEST(ParticleSystem, ABurstPlaysItsChildrenAndEndsWithItsStopAction)
{
    const auto blast = Object::Create("Blast");
    // Hidden while it is built, so that playOnWake and the other fields are set before the systems
    // wake.
    blast->SetActive(false);
    const auto flash = blast->AddComponent<ParticleSystem>();
    const auto debris = Object::Create("Debris", blast)->AddComponent<ParticleSystem>();
    for (const auto& system : {flash, debris}) {
        system->playOnWake = system->loop = false;
        system->burst = 12;
    }
    flash->stopAction = ParticleStopAction::Destroy;
    blast->SetActive(true);
    RunSeconds(2);
    // Nothing has played yet, so the stop action hasn't destroyed the object. Once flash has
    // played and ended, the object is gone and this same reference tests false.
    ASSERT_TRUE(blast);
    EXPECT_FALSE(debris->IsPlaying());

    flash->Play();
    RunSeconds(0.5f);
    EXPECT_EQ(debris->ParticleCount(), 12);
    RunSeconds(0.6f);
    EXPECT_FALSE(blast);
}

TEST(TrailRenderer, KeepsAsMuchOfItsPathAsItsTimeCovers)
{
    const auto trail = Object::Create("Trail")->AddComponent<TrailRenderer>();
    // With no width, the bounds are those of the path alone. It moves 1/6 a frame, which is 10 a
    // second at 60 frames a second, and ends at z = 30, so a tail near z = 20 is one second old.
    trail->width = 0;
    for (int frame = 1; frame <= 180; ++frame) {
        trail->GetObject()->SetPosition({0, 0, float(frame) / 6});
        RunFrames(1);
    }
    EXPECT_NEAR(trail->WorldBounds().min.z, 20, 1);
    EXPECT_LT(trail->PointCount(), 25);

    trail->emitting = false;
    RunSeconds(1.1f);
    EXPECT_EQ(trail->PointCount(), 0);
}

TEST(Glow, ItsBoxFollowsTheLampAndItsRow)
{
    const auto lamps = Object::Create("Lamps")->AddComponent<Glow>();
    lamps->size = Vec2{2};
    const auto centerOf = [&] { return lamps->WorldBounds().Center(); };
    EXPECT_EQ(centerOf(), Vec3{});

    lamps->GetObject()->SetPosition({0, 5, 0});
    EXPECT_EQ(centerOf(), (Vec3{0, 5, 0}));
    lamps->count = 3;
    lamps->step = {0, 0, 10};
    EXPECT_EQ(centerOf(), (Vec3{0, 5, 10}));
    lamps->offset = {3, 0, 0};
    lamps->mirrored = true;
    EXPECT_EQ(centerOf(), (Vec3{0, 5, 10}));
    // The lamps stand at x = -3 and 3 and at z = 0, 10 and 20, and each reaches 1 further on every
    // side: x spans -4 to 4, which is 8, and z spans -1 to 21, which is 22.
    EXPECT_EQ(lamps->WorldBounds().Size(), (Vec3{8, 2, 22}));
}

TEST(Glow, AddsOnlyTheLampsInViewAndCutsLargeRoundOnesToAnOctagon)
{
    const auto camera = Object::Create("Camera")->AddComponent<Camera>();
    camera->GetObject()->SetPosition({0, 2, 0});
    const auto lamps = Object::Create("Lamps")->AddComponent<Glow>();
    // Eight lamps on either side, from well behind the camera to well ahead of it.
    lamps->offset = {8, 0.04f, -100};
    lamps->step = {0, 0, 25};
    lamps->count = 8;
    lamps->mirrored = true;

    // On each side the lamps stand at z = -100, -75 and so on up to 75. Those at 25, 50 and 75
    // make 3 * 2 = 6 halos. A pool 19 wide at z = 0 reaches to z = 9.5, which makes 4 * 2 = 8. An
    // octagon takes 6 triangles and a square 2, so the round pools come to 48.
    const struct {
        const char* what;
        bool pool;
        EffectLook look;
        float size;
        size_t shapes;
        size_t trianglesEach;
    } cases[] = {{"pools, round", true, EffectLook::Soft, 19, 8, 6},
                 {"pools, square", true, EffectLook::Square, 19, 8, 2},
                 // The camera is passing the halo at z = 0, which has faded out.
                 {"halos, round", false, EffectLook::Flare, 19, 6, 6},
                 {"halos, small", false, EffectLook::Flare, 0.5f, 6, 2}};
    DrawList list;
    for (const auto& [what, pool, look, size, shapes, trianglesEach] : cases) {
        lamps->pool = pool;
        lamps->look = look;
        lamps->size = Vec2{size};
        list.Reset(DrawList::Purpose::Picture, Viewpoint::Of(*camera), {}, camera->Position());
        lamps->Submit(list);
        // Those at z = 25 to 75 are ahead, and a pool at 0 reaches past the camera.
        EXPECT_EQ(list.effects.Triangles(), trianglesEach * shapes) << what;
    }
}
