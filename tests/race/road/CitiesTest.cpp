/*
 * Instantiates the road parts of every city in the game data and measures them as live objects.
 * One test holds each part to the same stretch of z, 0 to 100, so that parts can follow one
 * another without a gap in path or asphalt. The other checks how a city mixes ordinary and special
 * parts and that a special run leads on to a piece of its own kind.
 */
#include "data/GameData.h"
#include "data/stages/CityScriptableObject.h"
#include "engine/model/Model.h"
#include "engine/render/MeshRenderer.h"
#include "race/road/RoadPart.h"
#include "support/Harness.h"

namespace {

constexpr float PartLength = 100;
/// A little under five parts are in sight at once.
constexpr int MostTriangles = 9000;

std::vector<Ref<RoadPart>> PartsOf(const CityScriptableObject& city)
{
    std::vector<Ref<RoadPart>> parts;
    for (const Prefab<>& prefab : city.cityRoadParts)
        parts.push_back(Instantiate(prefab)->GetComponent<RoadPart>());
    return parts;
}

/// How far the drawn asphalt reaches along the part.
std::pair<float, float> AsphaltSpan(const RoadPart& part)
{
    // Starts inverted so that the first vertex sets both ends. A part without asphalt keeps the
    // infinite span and fails both checks.
    std::pair<float, float> span{INFINITY, -INFINITY};
    for (const auto& renderer : part.GetObject()->GetComponentsInChildren<MeshRenderer>())
        for (const ModelPart& piece : renderer->GetModel()->Parts())
            if (piece.material == "Materials/Asphalt")
                for (const Vertex& vertex : piece.mesh.vertices) {
                    // Renderers may sit on child objects with their own offset, so vertices are
                    // compared in world space, with the part standing at the origin.
                    const float z = renderer->GetObject()->TransformPoint(vertex.position).z;
                    span = {std::min(span.first, z), std::max(span.second, z)};
                }
    return span;
}

int TrianglesOf(const RoadPart& part)
{
    int triangles = 0;
    for (const auto& renderer : part.GetObject()->GetComponentsInChildren<MeshRenderer>())
        triangles += renderer->GetModel()->TriangleCount();
    return triangles;
}

TEST(Cities, PartsJoinUpAndAreCheapToDraw)
{
    for (const auto& city : GameData::GetAllCityScriptableObjects())
        for (const Ref<RoadPart>& part : PartsOf(*city)) {
            SCOPED_TRACE(part->GetObject()->Name());
            EXPECT_EQ(part->FirstPoint(), Vec3(0));
            EXPECT_EQ(part->LastPoint(), Vec3(0, 0, PartLength));
            const auto [from, to] = AsphaltSpan(*part);
            EXPECT_NEAR(from, 0, 0.001f);
            EXPECT_NEAR(to, PartLength, 0.001f);
            EXPECT_LE(TrianglesOf(*part), MostTriangles);
        }
}

TEST(Cities, EachBeginsOrdinaryAndHasASpecialRunThatContinues)
{
    ASSERT_EQ(GameData::GetAllCityScriptableObjects().size(), 3u);
    for (const auto& city : GameData::GetAllCityScriptableObjects()) {
        SCOPED_TRACE(city->cityName);
        auto parts = PartsOf(*city);
        EXPECT_FALSE(parts.at(0)->isSpecificPiece);
        // The erase does two jobs: its result counts the ordinary parts, and it leaves only the
        // special ones for the loop below.
        EXPECT_GE(std::erase_if(parts, [](const auto& part) { return !part->isSpecificPiece; }), 4u);
        EXPECT_FALSE(parts.empty());
        for (const Ref<RoadPart>& piece : parts) {
            // Ordinary parts have no id, so a run without one would be continued with them.
            EXPECT_NE(piece->setIdOfSpecifPiece, "");
            // The first follow-on template must carry the same id, or the run would break off
            // after one piece.
            EXPECT_EQ(piece->midRoadPaths.at(0)->setIdOfSpecifPiece, piece->setIdOfSpecifPiece);
        }
    }
}

} // namespace
