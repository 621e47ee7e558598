/*
 * Draws small scenes into an offscreen display and judges the renderer by the pixels, draw calls,
 * triangle counts and log lines that come out. SetUp opens the display and places a camera, Add
 * puts painted shapes before it, and Seen draws a frame and reads back the pixel at a world point.
 * The counters read after Seen belong to the frame it drew last, so an expectation on them must
 * follow the draw it is about. Tests that depend on time run the simulation first and then look,
 * and those about warming up look for shader compilations in a captured log. TearDown fails a test
 * that leaves a GL error behind, even if its pixels were right.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Json.h"
#include "engine/model/MeshData.h"
#include "engine/model/Model.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraClearing.h"
#include "engine/render/Display.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Precompile.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/TrailRenderer.h"
#include "support/Harness.h"

namespace {

// The plain mean of the three channels, with alpha left out, so white gives 1 and pure red a
// third. Tests on lighting compare these values with a margin instead of asking for exact colours.
float Brightness(Color color)
{
    return (color.r + color.g + color.b) / 3;
}

/// A camera at the origin that looks along +z at a black background.
class RendererTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The display has to be open before the first draw. Its 200 by 120 pixels have the same
        // 5:3 shape as the 40 by 24 texture one of the tests gives to a second camera.
        Display::OpenOffscreen(200, 120);
        camera = Object::Create("Camera")->AddComponent<Camera>();
        camera->clear = CameraClear::Color;
        camera->backgroundColor = Colors::Black;
    }
    // A draw that GL rejected can leave plausible pixels, so the error state is checked after each
    // test. Tests with few expectations of their own, such as the one that draws every material,
    // lean on this.
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }

    static Ref<MeshRenderer> Add(Primitive shape, Vec3 position, Color paint, const std::string& material = "Unlit")
    {
        const auto renderer = Object::Create("Shape")->AddComponent<MeshRenderer>();
        renderer->GetObject()->SetPosition(position);
        renderer->SetPrimitive(shape);
        renderer->SetMaterial(Assets::Load<Material>("Materials/" + material));
        // The paint goes into the renderer's overrides and not into the loaded material, so shapes
        // that share a material can differ in colour. It also outlives a later SetMaterial, which
        // one test depends on.
        renderer->Overrides().SetColor("_MainColor", paint);
        return renderer;
    }

    /// A grey floor, seen from above.
    void LookDownOnFloor()
    {
        // From 10 up and 6 back, a view tilted 60 degrees down meets the floor near z = 10 / tan
        // 60 - 6, about -0.2. The origin thus lies close to the middle of the picture, with room
        // on both sides for lit and shaded points.
        camera->GetObject()->SetPose({0, 10, -6}, Math::Euler(60, 0, 0));
        Add(Primitive::Plane, {}, Colors::Grey, "Lit")->GetObject()->SetLocalScale(100);
    }

    /// A lit cube over the floor, under a sun that shines 45 degrees down towards +x, where the shadow falls.
    static void CastShadowOnFloor()
    {
        // The pitch of 45 makes the rays sink as fast as they advance, and the yaw of 90 turns
        // them towards +x. A cube 4 above the floor therefore throws its shadow around x = 4, the
        // point the shadow tests look at.
        Object::Create("Sun")->AddComponent<Light>()->GetObject()->SetEulerAngles({45, 90, 0});
        Add(Primitive::Cube, {0, 4, 0}, Colors::White, "Lit")->GetObject()->SetLocalScale(1.5f);
    }

    /// One green spark, fired at once from left of the middle towards +x at 8 m/s.
    static void GreenSpark()
    {
        const auto sparks = Object::Create("Sparks")->AddComponent<ParticleSystem>();
        // The yaw of 90 turns the emitter's forward axis to +x. With no spread in angle the spark
        // stands at x = -2 + 8t: in the middle after 0.25 s and at x = 2 after 0.5 s.
        sparks->GetObject()->SetPose({-2, 0, 6}, Math::Euler(0, 90, 0));
        sparks->burst = 1;
        sparks->angle = 0;
        sparks->speed = Vec2{8};
        sparks->additive = 1;
        sparks->colorOverLife = {Colors::Green};
    }

    // Draws a whole frame on each call and gives the colour of whatever is foremost in the
    // direction of the point, which need not be something at the point itself. The point must
    // project inside the display.
    Color Seen(Vec3 point) const
    {
        Renderer::DrawNow();
        const Vec3 pixel = camera->WorldToScreenPoint(point);
        // Screen points count y upwards from the bottom while the bitmap's rows run down from the
        // top, hence the flip. The -1 keeps y = 0 on the last row, 119 of 120.
        return Display::ReadPixels().ColorAt(int(pixel.x), Display::Height() - 1 - int(pixel.y));
    }

    Ref<Camera> camera;
};

} // namespace

TEST_F(RendererTest, ShapesAppearWhereTheCameraSaysInOneCall)
{
    // Without smoothing, pixels can be compared for exact colours, and with the camera's shadows
    // off no shadow pass can add to the counts below.
    Quality::antiAliasing = false;
    camera->shadows = false;
    Add(Primitive::Cube, {2, 1, 5}, Colors::Red);
    Add(Primitive::Cube, {-2, -1, 5}, Colors::Green);
    Add(Primitive::Cube, {4, 2, 10}, Colors::Blue);
    // This one stands behind the camera. It must be left out before the call is made, or the
    // triangle count would be 4 * 12.
    Add(Primitive::Cube, {0, 0, -5}, Colors::White);

    EXPECT_EQ(Seen({2, 1, 5}), Colors::Red);
    EXPECT_EQ(Seen({-2, -1, 5}), Colors::Green);
    // The empty corner catches a mirrored picture: flipped in x it would show red here, flipped in
    // y green.
    EXPECT_EQ(Seen({-2, 1, 5}), Colors::Black);
    EXPECT_EQ(Renderer::DrawCalls(), 1);
    // A cube has 12 triangles, and three of the four cubes are in view. That they share one call
    // in spite of three colours shows that paint does not split a batch.
    EXPECT_EQ(Renderer::Triangles(), 3 * 12);
}

// The paint goes with each instance, so a renderer without one of its own shows its material's, in the same call.
TEST_F(RendererTest, APaintOfItsOwnWinsOverTheMaterialsWithoutLeavingTheCall)
{
    Quality::antiAliasing = false;
    camera->shadows = false;
    // A copy is painted, so that the loaded material, which other users share, keeps its own
    // colour.
    const auto blue = Assets::Load<Material>("Materials/Unlit")->Copy();
    blue->SetColor("_MainColor", Colors::Blue);
    Add(Primitive::Cube, {2, 0, 5}, Colors::Red)->SetMaterial(blue);
    const auto plain = Add(Primitive::Cube, {-2, 0, 5}, Colors::Red);
    plain->SetMaterial(blue);
    // Add has already painted this renderer red. The override must be cleared before the
    // material's blue can show through.
    plain->Overrides().ClearProperties();

    EXPECT_EQ(Seen({2, 0, 5}), Colors::Red);
    EXPECT_EQ(Seen({-2, 0, 5}), Colors::Blue);
    EXPECT_EQ(Renderer::DrawCalls(), 1);
}

// A negative scale on one axis reverses the winding of the triangles, so the renderer has to swap
// which side counts as the front. Otherwise the mirrored quad would vanish and its back would
// show.
TEST_F(RendererTest, OnlyFrontFacesShowAlsoWhenMirrored)
{
    const auto quad = Add(Primitive::Quad, {0, 0, 2}, Colors::Red);
    EXPECT_EQ(Seen({0, 0, 2}), Colors::Red);
    quad->GetObject()->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Seen({0, 0, 2}), Colors::Red);
    // The scale of -1 is still in force here, so this is the back of the mirrored quad.
    quad->GetObject()->SetEulerAngles({0, 180, 0});
    EXPECT_EQ(Seen({0, 0, 2}), Colors::Black);
}

// A row of posts along the view, and a second row far off to the side, which is never in view.
TEST_F(RendererTest, ALongMeshDrawsOnlyItsStretchInView)
{
    // Each post is 50 triangles lying on one another, which gives the mesh enough of them to be
    // worth cutting into stretches while the expected count stays easy to work out.
    constexpr int trianglesInAPost = 50;
    MeshData posts;
    for (const float x : {0, 300})
        for (int i = 0; i < 100 * trianglesInAPost; ++i)
            for (const Vec2& corner : {Vec2{-1, -1}, Vec2{0, 1}, Vec2{1, -1}}) {
                // The index is the vertex count before the push, so it has to be stored first. No
                // vertices are shared between triangles.
                posts.indices.push_back(std::uint32_t(posts.vertices.size()));
                // The integer division gives all triangles of a post the same z. Post 0 stands at
                // -995, post 50 at 5 and post 99 at 985.
                posts.vertices.push_back(
                    {{corner.x + x, corner.y, float(i / trianglesInAPost) * 20 - 995}, -Axis::Forward});
            }
    Add(Primitive::None, {}, Colors::White)->SetMesh(posts);
    Quality::antiAliasing = camera->shadows = false;
    Environment::fogEnd = 200;

    EXPECT_EQ(Seen({0, 0, 5}), Colors::White);
    // Before the camera and within the fog's end of 200 stand the posts at 5, 25 and so on up to
    // 185, which makes ten. The row at x = 300 adds nothing.
    EXPECT_EQ(Renderer::Triangles(), 10 * trianglesInAPost);
}

// A row of posts along the view that runs on into the fog, and a second row off to the side whose near end is out of
// view. Seven posts lie unseen between the stretches in view: drawn along when they are few enough triangles to cost
// less than a second call, left out when they are many.
TEST_F(RendererTest, ALongMeshDrawsWhatLiesUnseenBetweenTwoStretchesInViewOnlyWhenThatIsCheaper)
{
    // The first row has 20 posts from z = 5 to 195 in view and then two beyond the fog. The second
    // row's first five are out of view to the side and its other 15 are seen. That makes 20 + 15
    // seen, and 2 + 5 unseen between them in index order.
    constexpr int seenPosts = 35;
    constexpr int unseenPosts = 7;
    Quality::antiAliasing = camera->shadows = false;
    Environment::fogEnd = 200;
    const auto renderer = Add(Primitive::None, {}, Colors::White);
    // The two sizes fall on either side of the break-even point. With W for TrianglesWorthACall,
    // the seven unseen posts hold about 7W/6 triangles in the first round, less than 2W, and about
    // 7W/3 in the second, more than 2W.
    for (const int trianglesInAPost : {Mesh::TrianglesWorthACall / 6, Mesh::TrianglesWorthACall / 3}) {
        const bool cheaper = unseenPosts * trianglesInAPost < 2 * int(Mesh::TrianglesWorthACall);
        SCOPED_TRACE(cheaper ? "few" : "many");
        MeshData posts;
        for (const auto& [x, count] : {std::pair(0.0f, 22), std::pair(50.0f, 20)})
            for (int i = 0; i < count * trianglesInAPost; ++i)
                for (const Vec2& corner : {Vec2{-1, -1}, Vec2{0, 1}, Vec2{1, -1}}) {
                    posts.indices.push_back(std::uint32_t(posts.vertices.size()));
                    posts.vertices.push_back(
                        {{corner.x + x, corner.y, float(i / trianglesInAPost) * 10 + 5}, -Axis::Forward});
                }
        renderer->SetMesh(posts);

        // Twenty posts of the first row stand before the fog, and fifteen of the second within the view's side.
        EXPECT_EQ(Seen({0, 0, 5}), Colors::White);
        // All 42 posts are counted when the gap is drawn along in one call, and only the 35 seen
        // when it is left out at the price of a second call.
        EXPECT_EQ(Renderer::Triangles(), (seenPosts + (cheaper ? unseenPosts : 0)) * trianglesInAPost);
        EXPECT_EQ(Renderer::DrawCalls(), cheaper ? 1 : 2);
    }
}

// Posts along the road with a face toward either end of it. GL would cull the far faces one by one; whole slices of
// them are left out instead, but never those that turn toward the camera, however the mesh or the camera is turned.
TEST_F(RendererTest, ALongMeshLeavesOutTheSlicesWhoseFacesAllTurnAway)
{
    constexpr int trianglesInAFace = 50;
    MeshData posts;
    // Each post gets 50 triangles toward either end, and the two facings alternate in the index
    // list. The counts below still expect one facing to be drawn without the other.
    for (int i = 0; i < 100 * trianglesInAFace; ++i)
        for (const Vec3& normal : {-Axis::Forward, Axis::Forward}) {
            // Wound to agree with the normal, as the model builder winds them.
            const float side = -normal.z;
            // For a face toward the near end normal.z is -1, so side is 1 and the corners run
            // left, top, right. For the other, side is -1 and they run right, top, left, which
            // reverses the winding.
            for (const Vec2& corner : {Vec2{-side, -1}, Vec2{0, 1}, Vec2{side, -1}}) {
                posts.indices.push_back(std::uint32_t(posts.vertices.size()));
                posts.vertices.push_back({{corner.x, corner.y, float(i / trianglesInAFace) * 20 - 995}, normal});
            }
        }
    Quality::antiAliasing = camera->shadows = false;
    Environment::fogEnd = 200;
    const auto renderer = Add(Primitive::None, {}, Colors::White);
    renderer->SetMesh(posts);

    // Each case turns the camera or the mesh so that a different set of faces looks at the eye.
    // The scale comes last because it has a default, which lets all but the mirrored case omit it.
    struct Case {
        const char* what;
        Vec3 eye;
        float eyeYaw;
        float meshYaw;
        const char* material;
        Vec3 post;
        // Of the ten posts within the fog.
        int faces;
        Vec3 meshScale{1};
    };
    // Ten posts are within 200 of the eye each time. Looking back from z = 200 they are those at
    // 185 down to 5. Turned round or mirrored, the mesh has its posts at 995 - 20i, so from the
    // origin they run from 15 to 195, and from z = -100 they run from -85 to 95.
    for (const Case& test :
         {Case{"ahead", {}, 0, 0, "Unlit", {0, 0, 5}, 10},
          Case{"looking back", {0, 0, 200}, 180, 0, "Unlit", {0, 0, 185}, 10},
          Case{"the mesh turned round", {}, 0, 180, "Unlit", {0, 0, 15}, 10},
          Case{"two-sided", {}, 0, 0, "TwoSided", {0, 0, 5}, 20},
          Case{"mirrored along the road", {0, 0, -100}, 0, 0, "Unlit", {0, 0, -95}, 10, {1, 1, -1}}}) {
        SCOPED_TRACE(test.what);
        camera->GetObject()->SetPose(test.eye, Math::Euler(0, test.eyeYaw, 0));
        renderer->GetObject()->SetEulerAngles({0, test.meshYaw, 0});
        renderer->GetObject()->SetLocalScale(test.meshScale);
        renderer->SetMaterial(Assets::Load<Material>(std::string("Materials/") + test.material));
        // The points are all straight ahead of the eye, so this reads the middle of the picture
        // and finds the nearest post drawn there.
        EXPECT_NE(Seen(test.post), Colors::Black);
        // The two-sided material has no faces that may be left out, so it expects both facings of
        // the ten posts, 20 in all.
        EXPECT_EQ(Renderer::Triangles(), test.faces * trianglesInAFace);
    }
}

// The boxes of a long mesh's slices are kept from frame to frame, and must follow it when it moves or changes shape.
TEST_F(RendererTest, ALongMeshDrawsTheStretchInViewWhereItNowStands)
{
    constexpr int trianglesInAPost = 50;
    // Builds the same 100 posts with a chosen spacing, starting at z = -995, so that a second mesh
    // differs from the first in shape but not in its number of triangles.
    const auto posts = [&](float apart) {
        MeshData data;
        for (int i = 0; i < 100 * trianglesInAPost; ++i)
            for (const Vec2& corner : {Vec2{-1, -1}, Vec2{0, 1}, Vec2{1, -1}}) {
                data.indices.push_back(std::uint32_t(data.vertices.size()));
                data.vertices.push_back(
                    {{corner.x, corner.y, float(i / trianglesInAPost) * apart - 995}, -Axis::Forward});
            }
        return data;
    };
    Quality::antiAliasing = camera->shadows = false;
    Environment::fogEnd = 200;
    const auto renderer = Add(Primitive::None, {}, Colors::White);
    renderer->SetMesh(posts(20));
    EXPECT_NE(Seen({0, 0, 5}), Colors::Black);

    // Other posts come into view, which the boxes where it stood before would leave out; then half as many, when the
    // posts stand twice as far apart.
    renderer->GetObject()->SetPosition({0, 0, 500});
    EXPECT_NE(Seen({0, 0, 5}), Colors::Black);
    // Moved by 500, post i stands at 20i - 495. Posts 25 to 34 are now in view, at 5 to 185, where
    // before it was posts 50 to 59.
    EXPECT_EQ(Renderer::Triangles(), 10 * trianglesInAPost);
    renderer->SetMesh(posts(40));
    EXPECT_NE(Seen({0, 0, 5}), Colors::Black);
    // With 40 between them the posts stand at 40i - 495, and only those at 25, 65, 105, 145 and
    // 185 are in view.
    EXPECT_EQ(Renderer::Triangles(), 5 * trianglesInAPost);
}

TEST_F(RendererTest, ATowerAtTheEndOfTheFogHasDissolvedIntoTheSkyAboveTheHaze)
{
    Quality::antiAliasing = camera->shadows = false;
    camera->clear = CameraClear::Sky;
    const Vec3 sight{0, 0.45f, 1};
    // The bare sky has to be read before the tower exists, since the tower will cover this
    // direction from then on.
    const Color sky = Seen(sight);
    const auto tower = Add(Primitive::Quad, {}, Colors::Red, "Lit")->GetObject();
    // At this scale the quad reaches 500 up. The line of sight meets it at 0.45 times its
    // distance, so it still covers the pixel however the test moves it within the fog.
    tower->SetLocalScale(1000);
    // Measures how much redder the tower is than the sky behind it in the same pixel. Zero means
    // that it has dissolved completely.
    const auto redderAt = [&](float distance) {
        tower->SetPosition({0, 0, distance});
        return Seen(sight).r - sky.r;
    };

    EXPECT_NEAR(redderAt(Environment::fogEnd - 1), 0, 0.02f);
    EXPECT_GT(redderAt(Environment::fogEnd - 50), 0.1f);
}

TEST_F(RendererTest, AFarMeshHasFewerTrianglesAndStillShows)
{
    Quality::antiAliasing = camera->shadows = false;
    const auto ball = Add(Primitive::Sphere, {0, 0, 2}, Colors::Red);
    Renderer::DrawNow();
    // The count must be taken before the ball moves and is drawn again, as the next frame replaces
    // it.
    const int fine = Renderer::Triangles();
    ball->GetObject()->SetPosition({0, 0, 20});

    EXPECT_EQ(Seen({0, 0, 20}), Colors::Red);
    EXPECT_LT(Renderer::Triangles(), fine / 2);
}

// One draw serves both cameras. The cube stands behind the main camera and before the mirror,
// which looks the other way, so green in the display would mean that the mirror had drawn there.
TEST_F(RendererTest, ACameraDrawsIntoItsTextureAndNotOntoTheDisplay)
{
    const auto mirror = Object::Create("Mirror")->AddComponent<Camera>();
    mirror->textureSize = {32, 16};
    mirror->GetObject()->SetEulerAngles({0, 180, 0});
    Add(Primitive::Cube, {0, 0, -3}, Colors::Green);
    Color mirrored;
    // The texture is read in the handler because it is still the bound target at that moment.
    // Pixel (16, 8) is the middle of 32 by 16.
    mirror->OnAfterDraw.Add(mirror, [&] { mirrored = RenderTarget::ReadBound(32, 16).ColorAt(16, 8); });

    EXPECT_EQ(Seen({0, 0, 3}), Colors::Black);
    EXPECT_EQ(mirrored, Colors::Green);
    EXPECT_EQ(mirror->TargetTexture()->Width(), 32);
}

TEST_F(RendererTest, ShadowsFallAwayFromTheSunUnlessTurnedOff)
{
    LookDownOnFloor();
    CastShadowOnFloor();
    const Vec3 shaded{4, 0, 0};
    // The point mirrored to x = -4 lies on the side the sun comes from, so it serves as the fully
    // lit reference for the same floor.
    const float lit = Brightness(Seen(-shaded));

    EXPECT_LT(Brightness(Seen(shaded)), lit - 0.2f);
    Quality::shadows = ShadowQuality::Off;
    EXPECT_NEAR(Brightness(Seen(shaded)), lit, 0.01f);
}

TEST_F(RendererTest, ACoveredWorldIsLeftUndrawnAndCastsItsShadowsAgainOnceShown)
{
    LookDownOnFloor();
    CastShadowOnFloor();
    const Vec3 shaded{4, 0, 0};
    const float lit = Brightness(Seen(-shaded));
    const float inShadow = Brightness(Seen(shaded));
    ASSERT_LT(inShadow, lit - 0.2f);

    // Two covers, as a splash and a result might overlap: the world shows only once both are gone.
    const float backdrop = Brightness(Camera::DefaultBackground);
    // While covered, the display shows the default background and not this camera's black, which
    // tells an undrawn world from one drawn empty.
    Renderer::CoverWorld(true);
    Renderer::CoverWorld(true);
    EXPECT_NEAR(Brightness(Seen(-shaded)), backdrop, 0.01f);
    Renderer::CoverWorld(false);
    EXPECT_NEAR(Brightness(Seen(-shaded)), backdrop, 0.01f);
    Renderer::CoverWorld(false);
    EXPECT_NEAR(Brightness(Seen(shaded)), inShadow, 0.01f) << "the shadow map is made again";
    EXPECT_NEAR(Brightness(Seen(-shaded)), lit, 0.01f);
}

TEST_F(RendererTest, ASpotLightsOnlyItsCone)
{
    LookDownOnFloor();
    // The floor without any light is measured first, as the level that ground outside the cone
    // must keep.
    const float unlit = Brightness(Seen({}));
    const auto spot = Object::Create("Spot")->AddComponent<Light>();
    spot->type = LightType::Spot;
    spot->GetObject()->SetPose({3, 4, 0}, Math::Euler(90, 0, 0));

    EXPECT_GT(Brightness(Seen({3, 0, 0})), unlit + 0.2f);
    // From the spot at (3, 4, 0), pointing straight down, this point is 6 aside and 4 below, about
    // 56 degrees off the axis and so outside the cone.
    EXPECT_NEAR(Brightness(Seen({-3, 0, 0})), unlit, 0.01f);
}

TEST_F(RendererTest, AStillViewsWarmUpMakesWhatItShowsAndWhatMovesIntoTheSpot)
{
    Renderer::SetDrawing(true);
    camera->shadows = false;
    WriteResource("Fixtures/Slab.model", R"(<Model><Box size="30 0.2 30"/></Model>)");
    // Each fixture material has a feature of its own, so a line in the log tells which of the
    // shapes caused a compilation.
    WriteResource("Materials/Fixtures/Grain.json", R"({"shader": "Lit", "features": "GRAIN"})");
    WriteResource("Materials/Fixtures/SeeThrough.json", R"({"shader": "Lit", "features": "SEE_THROUGH"})");
    const auto spot = Object::Create("Spot")->AddComponent<Light>();
    spot->type = LightType::Spot;
    // The range of 8 decides what can ever meet the spot: the car is about 6.4 from it, the far
    // cube about 17 and the wall about 34.
    spot->range = 8;
    spot->GetObject()->SetPose({3, 4, 6}, Math::Euler(90, 0, 0));
    const auto scenery = [](Vec3 at, const std::string& material) {
        const auto slab = Add(Primitive::None, at, Colors::Grey, material);
        slab->SetModel(Assets::Load<Model>("Fixtures/Slab"));
        return slab;
    };
    // The floor lies partly in the cone, the wall out of its reach.
    scenery({0, -1, 15}, "Fixtures/Grain");
    scenery({0, 0, 40}, "Fixtures/SeeThrough")->GetObject()->SetRotation(Math::Euler(90, 0, 0));
    // In reach of the spot, but not yet in its cone; and one far out of its reach.
    const auto car = Add(Primitive::Cube, {-2, 0, 6}, Colors::White, "Lit");
    Add(Primitive::Cube, {-6, 0, 20}, Colors::White, "Fixtures/SeeThrough");
    Add(Primitive::Cube, {0, 0, 5}, Colors::White, "Dissolve")->GetObject()->SetActive(false);

    const LogCapture log;
    Renderer::PrewarmShown();
    Renderer::DrawNow();
    SCOPED_TRACE(fmt::format("{}", fmt::join(log.lines, "\n")));
    EXPECT_TRUE(log.Contains("compiling the shader Lit (GRAIN SPOT)"));
    EXPECT_TRUE(log.Contains("compiling the shader Lit (SEE_THROUGH)"));
    EXPECT_FALSE(log.Contains("SEE_THROUGH SPOT")) << "the spot never reaches the wall or the far cube";
    EXPECT_FALSE(log.Contains("DISSOLVE")) << "it is not shown";

    const LogCapture drawn;
    // The car is now straight under the spot. Its lit variant has to exist from the warm-up
    // already, so the second capture must hold no compilation.
    car->GetObject()->SetPosition({3, 0, 6});
    Renderer::DrawNow();
    EXPECT_FALSE(drawn.Contains("compiling the shader")) << fmt::format("{}", fmt::join(drawn.lines, "\n"));
}

TEST_F(RendererTest, DissolvingACopyLeavesOthersWhole)
{
    const auto going = Add(Primitive::Cube, {1, 0, 4}, Colors::White, "Dissolve");
    Add(Primitive::Cube, {-1, 0, 4}, Colors::White, "Dissolve");
    // OwnMaterial gives this renderer a material apart from the loaded one. Setting the amount on
    // the shared material would dissolve both cubes.
    going->OwnMaterial()->SetFloat("_DissolveAmount", 1);

    EXPECT_EQ(Seen({1, 0, 4}), Colors::Black);
    EXPECT_GT(Brightness(Seen({-1, 0, 4})), 0.4f);
}

TEST_F(RendererTest, BlurSpreadsThePictureOnlyWhileItsEffectIsOn)
{
    Add(Primitive::Quad, {0, 0, 2}, Colors::White);
    const auto effect = camera->GetObject()->AddComponent<PostEffect>();
    // The quad ends at x = 0.5, so this point is 0.03 beyond its edge and turns bright only if the
    // blur carries white across it.
    const Vec3 justOutside{0.53f, 0, 2};
    effect->GetMaterial().SetFloat("_Blur", 1);

    EXPECT_GT(Brightness(Seen(justOutside)), 0.1f);
    effect->SetEnabled(false);
    EXPECT_EQ(Seen(justOutside), Colors::Black);
}

TEST_F(RendererTest, WhatIsMadeBehindAStagesStartIsDrawnWithoutItsEffectUntilItIsMade)
{
    if (!Precompile::Helps())
        GTEST_SKIP() << "only software GL with its disk cache makes code behind a stage";
    Renderer::SetDrawing(true);
    Quality::antiAliasing = camera->shadows = false;
    Add(Primitive::Quad, {0, 0, 2}, Colors::White);
    // Seen past the quad: the line of sight to it crosses z = 2 at x = -0.8, while the quad
    // reaches only to -0.5.
    const auto wreck = Add(Primitive::Cube, {-2, 0, 5}, Colors::White, "Dissolve");
    const auto effect = camera->GetObject()->AddComponent<PostEffect>();
    const Vec3 justOutside{0.53f, 0, 2};
    Renderer::Prewarm();
    ASSERT_EQ(Seen(justOutside), Colors::Black);

    // Until the display's thread sees the threads behind the stage done, however quick they are.
    wreck->OwnMaterial()->SetFloat("_DissolveAmount", 1);
    effect->GetMaterial().SetFloat("_Blur", 1);
    EXPECT_EQ(Seen(justOutside), Colors::Black) << "the picture stays sharp";
    EXPECT_GT(Brightness(Seen(wreck->GetObject()->Position())), 0.4f) << "the wreck stays whole";

    // Once the work behind the stage has been brought to its end, the settings made above take
    // effect without being set again.
    Precompile::EndEarly();
    EXPECT_GT(Brightness(Seen(justOutside)), 0.1f);
    EXPECT_EQ(Seen(wreck->GetObject()->Position()), Colors::Black);
}

TEST_F(RendererTest, ParticlesBornWhileNothingWasDrawnAreThereForAScreenshot)
{
    GreenSpark();
    RunSeconds(0.5f);

    // After 0.5 s at 8 m/s the spark has covered 4 of the way from x = -2 to 2. The point before
    // that is within its width, and the place of its birth is dark again.
    EXPECT_GT(Seen({1.9f, 0, 6}).g, 0.6f);
    EXPECT_EQ(Seen({-2, 0, 6}), Colors::Black);
}

TEST_F(RendererTest, ParticlesMoveOnFromFrameToFrameInEveryView)
{
    GreenSpark();
    // The mirror is drawn first, and looks the same way.
    const auto mirror = Object::Create("Mirror")->AddComponent<Camera>();
    mirror->textureSize = {40, 24};
    mirror->clear = CameraClear::Color;
    mirror->backgroundColor = Colors::Black;
    int mirroredAt = -1;
    mirror->OnAfterDraw.Add(mirror, [&] {
        const Bitmap picture = RenderTarget::ReadBound(40, 24);
        // Starting at 0.1 ignores faint pixels. If no pixel in the middle row is greener,
        // mirroredAt keeps its value, at first -1, which fails the check below.
        float brightest = 0.1f;
        for (int x = 0; x < 40; ++x)
            if (const float green = picture.ColorAt(x, 12).g; green > brightest)
                std::tie(brightest, mirroredAt) = std::pair(green, x);
    });

    RunSeconds(0.25f);
    EXPECT_GT(Seen({0, 0, 6}).g, 0.6f);
    // Seen has just drawn the mirror too, so its handler has run for this very moment. Column 20
    // is the middle of 40.
    EXPECT_NEAR(mirroredAt, 20, 2);
    RunSeconds(0.25f);
    EXPECT_EQ(Seen({0, 0, 6}), Colors::Black);
    EXPECT_GT(Seen({1.9f, 0, 6}).g, 0.6f);
    EXPECT_GT(mirroredAt, 24);
}

TEST_F(RendererTest, EachParticleKeepsOneOfItsSystemsColoursAsItAges)
{
    Quality::antiAliasing = false;
    const auto dots = Object::Create("Dots")->AddComponent<ParticleSystem>();
    dots->GetObject()->SetPosition({0, 0, 8});
    dots->loop = false;
    dots->burst = 40;
    dots->shape = EmitterShape::Box;
    dots->shapeScale = {8, 5, 0};
    dots->speed = Vec2{0};
    // Five seconds outlast the 1.1 s the test runs, and with no speed the dots stay put, so a
    // change between the two pictures can only be one of colour or size.
    dots->lifetime = Vec2{5};
    dots->size = Vec2{0.3f};
    dots->additive = 1;
    // White here and over the lifetime leaves the picked colour untinted, so that only red and
    // blue can appear.
    dots->startColor = Colors::White;
    dots->colors = {Colors::Red, Colors::Blue};
    dots->colorOverLife = {Colors::White};

    RunSeconds(0.1f);
    Renderer::DrawNow();
    const Bitmap first = Display::ReadPixels();
    int red = 0, blue = 0;
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x) {
            const Color seen = first.ColorAt(x, y);
            // Where a red and a blue dot overlap, the added light is high in both channels and
            // counts for neither.
            red += seen.r > 0.5f && seen.b < 0.2f;
            blue += seen.b > 0.5f && seen.r < 0.2f;
        }
    EXPECT_GT(red, 0);
    EXPECT_GT(blue, 0);
    RunSeconds(1);
    Renderer::DrawNow();
    EXPECT_EQ(Display::ReadPixels().pixels, first.pixels) << "standing still, they look as they did";
}

TEST_F(RendererTest, WhatMovedSinceTheLastFrameIsDrawnWhereItNowStands)
{
    Quality::antiAliasing = camera->shadows = false;
    // Out of view first, so that a box kept from that frame would leave it out.
    const Ref<Object> red = Add(Primitive::Cube, {0, 0, -50}, Colors::Red)->GetObject();
    EXPECT_EQ(Seen({-1.5f, 0, 5}), Colors::Black);

    red->SetPosition({-1.5f, 0, 5});
    EXPECT_EQ(Seen({-1.5f, 0, 5}), Colors::Red);
}

TEST_F(RendererTest, WhatACamerasHandlerMovesIsDrawnWhereItThenStands)
{
    Quality::antiAliasing = camera->shadows = false;
    // Drawn first, it has the lists after it begin from what it saw.
    const auto mirror = Object::Create("Mirror")->AddComponent<Camera>();
    mirror->textureSize = {16, 16};
    const Ref<Object> red = Add(Primitive::Cube, {0, 0, -50}, Colors::Red)->GetObject();
    // The cube is moved after the mirror has drawn it as out of view and just before this camera
    // draws, so what was gathered for the first view is out of date for the second.
    camera->OnBeforeDraw.Add(camera.Get(), [&] { red->SetPosition({-1.5f, 0, 5}); });

    EXPECT_EQ(Seen({-1.5f, 0, 5}), Colors::Red);
}

TEST_F(RendererTest, WhatNearsTheLensFadesUnlessItIsTheSubject)
{
    const auto clearing = camera->GetObject()->AddComponent<CameraClearing>();
    const Ref<Object> subject = Add(Primitive::Cube, {0, 0, 20}, Colors::Blue)->GetObject();
    const Ref<Object> wreck = Add(Primitive::Cube, {0, 0, 2}, Colors::Red, "Lit")->GetObject();
    const auto blueSeen = [&] { return Seen(subject->Position()).b; };
    // With no subject named nothing fades, and the wreck hides the blue cube behind it.
    EXPECT_LT(blueSeen(), 0.1f);
    clearing->subject = subject;
    // The blue that comes through measures how far the wreck has faded: gone at 2 from the lens,
    // half there at about 8 and solid from 10.
    for (const auto& [z, blue] : {std::pair{2.0f, 1.0f}, {8.1f, 0.5f}, {10.0f, 0.0f}}) {
        wreck->SetPosition({0, 0, z});
        EXPECT_NEAR(blueSeen(), blue, 0.1f) << z;
    }
    subject->SetPosition({0, 0, 2});
    // The wreck was left at z = 10, so the subject is now the one close to the lens, and it must
    // stay solid.
    EXPECT_GT(blueSeen(), 0.9f);
}

TEST_F(RendererTest, AProfileBloomsAndGradesThePicture)
{
    camera->GetObject()->AddComponent<PostEffect>();
    Add(Primitive::Quad, {0, 0, 3}, Colors::Grey);
    Add(Primitive::Quad, {-2, 0, 3}, Colors::Red);
    // Each call puts a whole new profile in place of the last, so settings do not add up from one
    // expectation to the next.
    const auto seenWith = [&](const std::string& profile, Vec3 point) {
        Environment::postProfile = std::make_shared<PostProfile>(Json::Parse<PostProfile>(profile).value());
        return Seen(point);
    };
    // Without saturation pure red turns into a grey as bright as its luminance, of which red makes
    // up about 0.3.
    EXPECT_NEAR(seenWith(R"({"saturation":0})", {-2, 0, 3}).g, 0.3f, 0.02f);
    EXPECT_LT(seenWith(R"({"vignette":1})", {-2, 0, 3}).r, 0.85f);
    // Nothing stands here yet, so this is the black background. Half the contrast around middle
    // grey gives 0.5 + (0 - 0.5) * 0.5 = 0.25.
    EXPECT_NEAR(seenWith(R"({"contrast":0.5})", {2, 0, 3}).r, 0.25f, 0.02f);

    Add(Primitive::Quad, {2, 0, 3}, {0.8f, 0.8f, 0.8f, 1});
    EXPECT_GT(seenWith(R"({"bloom":1})", {2, 0, 3}).r, 0.95f);
    // The bright quad ends at x = 2.5, so light at 2.56 can only be its halo. The grey quad in the
    // middle is too dark to bloom and must keep its value.
    EXPECT_GT(seenWith(R"({"bloom":1})", {2.56f, 0, 3}).r, 0.02f) << "there is no halo";
    EXPECT_NEAR(seenWith(R"({"bloom":1})", {0, 0, 3}).r, Colors::Grey.r, 0.02f);
}

TEST_F(RendererTest, ATrailShowsAlongItsPathAndFades)
{
    const auto trail = Object::Create("Trail")->AddComponent<TrailRenderer>();
    trail->width = trail->additive = 1;
    // The trail is laid from x = -3 to 3 in steps of 0.2. The part at -2 comes from frame 5 and
    // the part at 2 from frame 25, so the first has faded for 20 frames longer.
    for (int frame = 0; frame <= 30; ++frame) {
        trail->GetObject()->SetPosition({-3 + 0.2f * float(frame), 0, 5});
        RunFrames(1);
    }
    EXPECT_GT(Seen({2, 0, 5}).r, Seen({-2, 0, 5}).r);
    EXPECT_GT(Seen({-2, 0, 5}).r, 0.2f);
    // With a width of 1 the trail reaches 0.5 to either side of its path, so y = 1 is clear of it.
    EXPECT_EQ(Seen({0, 1, 5}), Colors::Black);
    RunSeconds(1.1f);
    EXPECT_EQ(Seen({0, 0, 5}), Colors::Black);
}

TEST_F(RendererTest, EveryMaterialDrawsAtBothQualities)
{
    Renderer::SetDrawing(true);
    camera->clear = CameraClear::Sky;
    camera->GetObject()->AddComponent<PostEffect>();
    // A material is put where its shader can be drawn: the sky around the scene and the rest on a
    // sphere, apart from those for the picture and the interface, which do not belong on a mesh.
    for (const auto& material : Assets::LoadAll<Material>("Materials")) {
        if (material->shader == "Sky")
            Environment::SetSky(material);
        else if (material->shader != "Post" && material->shader != "Interface")
            Add(Primitive::Sphere, {0, 0, 3}, Colors::White)->SetMaterial(material);
        Renderer::DrawNow();
    }
    // Both settings are warmed up and drawn with all the shapes still in place, so each material's
    // shader has to work in either.
    for (const bool full : {false, true}) {
        Quality::fullOnSoftware = full;
        Renderer::Prewarm();
        Renderer::DrawNow();
    }
    EXPECT_GT(Renderer::DrawCalls(), 10);
}

TEST_F(RendererTest, APictureIsFramedPaintedAndClearAroundItsSubject)
{
    // The ball lies far from its model's origin, so it lands in the middle of the picture only if
    // the framing follows its bounds.
    WriteResource("Fixtures/Ball.model", R"(<Model><Sphere radius="2" paint="1" at="7 3 0"/></Model>)");
    WriteResource("Fixtures/Ball.picture", R"({"subject": "Fixtures/Ball", "size": "64 32", "shadow": false})");
    const auto picture = Assets::Load<Sprite>("Fixtures/Ball");
    const int objects = Object::LiveCount();
    const Bitmap bitmap = picture->Painted(Colors::Red)->Rasterize(1.0f);

    EXPECT_GT(bitmap.ColorAt(32, 16).r, 0.5f);
    EXPECT_LT(bitmap.ColorAt(32, 16).g, 0.1f);
    EXPECT_EQ(bitmap.ColorAt(32, 4).a, 1);
    // The picture is 32 high, so a ball that fits is at most 32 wide and begins no further left
    // than column 16.
    EXPECT_EQ(bitmap.ColorAt(8, 16), Colors::Clear);
    // Asking twice for the same paint must give the same sprite, not a second one with a picture
    // of its own.
    EXPECT_EQ(picture->Painted(Colors::Red), picture->Painted(Colors::Red));
    // What is set up to take the picture must be gone afterwards, or each picture would leave
    // objects in the world.
    EXPECT_EQ(Object::LiveCount(), objects);
}

// A picture once taken gives itself again, or at half its size or less, without drawing; a size between is taken anew.
TEST_F(RendererTest, APictureIsTakenOnceForItsSmallerSizes)
{
    WriteResource("Fixtures/Cube.model", R"(<Model><Box size="2 1 1" paint="1"/></Model>)");
    WriteResource("Fixtures/Cube.picture", R"({"subject": "Fixtures/Cube", "size": "128 64", "shadow": false})");
    const auto picture = Assets::Load<Sprite>("Fixtures/Cube")->Painted(Colors::Blue);
    // Tells whether a picture was drawn or reused by how far the count of draw calls rises, and
    // checks that even a reused one shows the paint in its middle.
    const auto drawsFor = [&](int width, int height) {
        const int before = Renderer::DrawCalls();
        const Bitmap bitmap = picture->Rasterize(width, height);
        EXPECT_GT(bitmap.ColorAt(width / 2, height / 2).b, 0.5f) << width;
        return Renderer::DrawCalls() - before;
    };
    // The first call has to be the full size, since the free ones after it are made from this
    // picture.
    EXPECT_GT(drawsFor(128, 64), 0);
    EXPECT_EQ(drawsFor(128, 64), 0);
    EXPECT_EQ(drawsFor(64, 32), 0);
    EXPECT_EQ(drawsFor(40, 20), 0);
    EXPECT_GT(drawsFor(100, 50), 0);
    EXPECT_GT(drawsFor(128, 128), 0) << "another shape";
    // The blue picture of the same model is already there at a fitting size, but another paint
    // must not be given it.
    EXPECT_GT(Assets::Load<Sprite>("Fixtures/Cube")->Painted(Colors::Red)->Rasterize(64, 32).ColorAt(32, 16).r, 0.5f);
}

namespace {

/// A plain sprite that tells whether it holds its world texture.
class Swatch : public Sprite {
public:
    explicit Swatch(float side) : side(side) {}
    Vec2 Size() const override { return Vec2{side}; }
    // An empty bitmap of the size asked for is enough, as only the texture's lifetime is tested.
    Bitmap Rasterize(int width, int height) const override { return {width, height}; }
    bool HoldsWorldTexture() const { return worldTexture != nullptr; }

private:
    float side;
};

} // namespace

TEST_F(RendererTest, ALargeWorldTextureStaysThroughAStageThatDrawsItAndGoesAfterOneThatDoesNot)
{
    const Swatch sky(1024);
    const Swatch spark(64);
    // Binding both makes their textures and counts as a use in the current stage.
    for (const Swatch* swatch : {&sky, &spark})
        swatch->WorldTexture().Bind();
    // Trim stands for the end of a stage. The first one finds that the textures were used and
    // keeps them. The second finds the large one unused since then and lets it go.
    sky.Trim();
    spark.Trim();
    EXPECT_TRUE(sky.HoldsWorldTexture());
    sky.Trim();
    spark.Trim();
    EXPECT_FALSE(sky.HoldsWorldTexture());
    // Small enough to keep, and it may first show in the middle of a race.
    EXPECT_TRUE(spark.HoldsWorldTexture());
    // A texture that was let go is made again on its next use.
    sky.WorldTexture().Bind();
    EXPECT_TRUE(sky.HoldsWorldTexture());
}

TEST_F(RendererTest, AWarmUpCompilesWhatIsHiddenButNotWhatItLeavesOut)
{
    Renderer::SetDrawing(true);
    const auto shown = Add(Primitive::Cube, {0, 0, 3}, Colors::White);
    const auto hidden = Add(Primitive::Cube, {0, 0, 3}, Colors::White, "Lit");
    const auto garage = Object::Create("Garage");
    // This cube is active itself and hidden only through its parent, so leaving out the garage has
    // to cover what is inside it.
    Add(Primitive::Cube, {0, 0, 3}, Colors::White, "Dissolve")->GetObject()->SetParent(garage);
    hidden->GetObject()->SetActive(false);
    garage->SetActive(false);
    // The visible cube's shader is compiled before the capture begins, which leaves only the
    // warm-up's own work in the log.
    Renderer::DrawNow();

    const LogCapture log;
    Renderer::PrewarmAllBut(*garage);
    Renderer::DrawNow();
    EXPECT_TRUE(log.Contains("compiling the shader Lit ()"));
    EXPECT_FALSE(log.Contains("DISSOLVE"));

    Renderer::Prewarm(*garage);
    Renderer::DrawNow();
    // The same log held no DISSOLVE a moment ago, so the line comes from this warm-up, although
    // the garage is still inactive. The bracket is left open because further features may follow.
    EXPECT_TRUE(log.Contains("compiling the shader Lit (DISSOLVE"));
}
