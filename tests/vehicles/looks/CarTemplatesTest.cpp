/*
 * Counts the triangles of car and traffic models and holds them to fixed budgets. The car test
 * also walks the skin pictures and puts each named skin on its car, so a picture without a
 * matching skin fails.
 */
#include "engine/model/Model.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "support/Harness.h"
#include "vehicles/looks/CarSkinContainer.h"

namespace {

// Software GL has to draw six race cars and fifteen traffic vehicles in every frame.
constexpr int RaceCarTriangles = 4000;
constexpr int TrafficTriangles = 700;

// Also fails the calling test for a model with more than one part, which the sum alone would not
// reveal.
int ShownTriangles(const Object& object)
{
    int count = 0;
    for (const Ref<MeshRenderer>& renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        EXPECT_EQ(renderer->GetModel()->Parts().size(), 1u) << renderer->GetModel()->AssetPath();
        count += renderer->GetModel()->TriangleCount();
    }
    return count;
}

} // namespace

TEST(CarTemplates, EveryPictureShowsASkinThatItsCarHasWithinTheTriangleBudget)
{
    const auto pictures = Resources::List("Cars", ".picture");
    // With an empty list the loop would pass without checking anything.
    ASSERT_FALSE(pictures.empty());
    for (const std::string& picture : pictures) {
        // Cars/s_1/stripes splits into the template Cars/s_1/Menu and the skin stripes.
        const size_t slash = picture.rfind('/');
        const std::string skin = picture.substr(slash + 1);
        const Ref<Object> car = Instantiate(picture.substr(0, slash) + "/Menu");
        const int plain = ShownTriangles(*car);
        car->GetComponentInChildren<CarSkinContainer>()->SetSkinTemplate(skin);
        // Works both ways: a named skin must add triangles, and default must add none.
        EXPECT_EQ(ShownTriangles(*car) > plain, skin != "default") << picture;
        EXPECT_LE(plain, RaceCarTriangles) << picture;
    }
}

TEST(CarTemplates, TrafficStaysWithinItsTriangleBudget)
{
    for (const auto& model : Assets::LoadAll<Model>("Models/Traffic"))
        EXPECT_LE(model->TriangleCount(), TrafficTriangles) << model->AssetPath();
}
