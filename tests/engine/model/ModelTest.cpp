/*
 * Builds models from short pieces of markup and judges them by measured volume, area, bounds and
 * logged errors instead of stored meshes. Make turns elements into a loaded model, and Measure
 * sums over its triangles. The expected numbers can be worked out by hand from the markup.
 */
#include "engine/model/Model.h"
#include "engine/model/ModelBuilder.h"
#include "support/Harness.h"

namespace {

std::shared_ptr<Model> Make(const std::string& elements)
{
    static int count = 0;
    const std::string path = "Fixtures/Model" + std::to_string(count++);
    WriteResource(path + ".model", "<Model>\n" + elements + "</Model>");
    return Assets::Load<Model>(path);
}

struct Measures {
    /// Right only for a closed skin whose faces all point out.
    float volume = 0;
    float area = 0;
    int facesAgainstTheirNormals = 0;
};

// Each triangle and the origin span a tetrahedron with signed volume dot(a, area) / 3. Over a
// closed skin the parts outside the solid cancel, wherever it stands; a face wound inward
// subtracts and shows up as a wrong sum.
Measures Measure(const Model& model)
{
    Measures measures;
    for (const auto& [material, mesh] : model.Parts())
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.vertices.at(mesh.indices[i + k]); };
            const Vertex a = corner(0), b = corner(1), c = corner(2);
            const Vec3 area = glm::cross(b.position - a.position, c.position - a.position) / 2.0f;
            measures.volume += glm::dot(a.position, area) / 3;
            measures.area += glm::length(area);
            // Written as "not greater than zero" so that triangles without area and NaN normals
            // count as wrong too.
            measures.facesAgainstTheirNormals += !(glm::dot(area, a.normal + b.normal + c.normal) > 0);
        }
    return measures;
}

} // namespace

TEST(Model, SolidsAreClosedAndFaceOutward)
{
    // Volumes follow from plain geometry. The first box holds 1 * 2 * 3 = 6, and mirroring in x
    // and z makes four of them, 24. Full taper leaves a pyramid, 2 * 2 * 2 / 3; a bevel of 1
    // leaves an octahedron, 4/3. Four sides at radius 1 give a square section of area 2, so the
    // cylinder holds 4 and the tube, 3 long, holds 6. The sphere stays just under 4.19 because its
    // faces are flat. The cut takes 1 * 2 * 1 from two sides of the 64.
    const std::pair<std::string, float> cases[]{
        {R"(<Box size="1 2 3" at="5 0 0" rotate="10 20 30" mirror="x z"/>)", 24},
        {R"(<Box size="2" taper="0" shift="1 0"/>)", 8.0f / 3},
        {R"(<Box size="2" bevel="1"/>)", 4.0f / 3},
        {R"(<Cylinder radius="1" height="2" sides="4" axis="x"/>)", 4},
        {R"(<Sphere radius="1" sides="64" rings="32" axis="z"/>)", 4.17f},
        {R"(<Tube path="0 0 0, 0 1 0, 0 3 0" radius="1" sides="4" steps="2" caps="true"/>)", 6},
        {R"(<Extrude points="0 0, 0 2, 1 2, 1 1, 2 1, 2 0" depth="2"/>)", 6},
        {R"(<Extrude facing="right" rect="0 0 1 2" depth="2"/><Extrude facing="top" rect="0 0 1 2" depth="1"/>)", 6},
        {R"(<Loft profile="0 0, 0 h, 1 h, 1 0"><Section z="0" h="1"/><Section z="2" h="3"/></Loft>)", 4},
        {R"(<Loft symmetric="true" steps="3" profile="0 0, 1 0, 1 1, 0 1">
              <Section z="0" bow="0.1"/><Section z="1" sharp="true"/><Section z="2"/></Loft>)",
         4},
        {R"(<Box id="wall" size="4" at="0 1 0"/><Cut on="wall" from="right" rect="0 0 1 2" floor="1" mirror="x"/>)",
         60},
    };
    for (const auto& [elements, volume] : cases) {
        const Measures measures = Measure(*Make(elements));
        EXPECT_NEAR(measures.volume, volume, 0.02f) << elements;
        EXPECT_EQ(measures.facesAgainstTheirNormals, 0) << elements;
    }
}

TEST(Model, ADecalFollowsOnlyTheNearSideOfItsTarget)
{
    const auto model = Make(R"(<Box id="roof" size="4 2 4" taper="0 1" hidden="true"/>
                               <Decal on="roof" from="right" points="0 0, 2 0, 2 1, 1 0.5, 0 1" color="#F00"/>)");
    // The outline is a 2 by 1 rectangle less a notch of 0.5, and the 45 degree slope stretches it
    // by the root of 2. The hidden roof adds no area, nor does its far side.
    EXPECT_NEAR(Measure(*model).area, 1.5f * std::sqrt(2.0f), 1e-3f);
    for (const Vertex& vertex : model->Parts().at(0).mesh.vertices) {
        // The slope itself lies on x + y = 1; the decal floats slightly above it.
        EXPECT_NEAR(vertex.position.x + vertex.position.y, 1.01f, 0.005f);
        EXPECT_EQ(vertex.color, (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    }
}

TEST(Model, ParametersVariantsAndRepeatsCombine)
{
    WriteResource("Fixtures/Tower.model", R"xml(<Model>
        <Params floors="1" extras=""/>
        <Variant id="tall" floors="5" extras="flag mast"/>
        <Define id="Floor" height="3"><Box size="2 height 2" stand="true"/></Define>
        <Repeat count="floors" step="0 3 0"><Floor/></Repeat>
        <Floor if="extras: mast" at="0 floors*3 0" height="max(floors, 2)" material="Materials/Steel"/>
      </Model>)xml");
    // One floor of height 3 and no mast. The tall variant has five floors, 15, and a mast of
    // max(5, 2) on top, 20.
    EXPECT_FLOAT_EQ(Assets::Load<Model>("Fixtures/Tower")->LocalBounds().max.y, 3);
    EXPECT_FLOAT_EQ(Assets::Load<Model>("Fixtures/Tower@tall")->LocalBounds().max.y, 20);
    EXPECT_EQ(Assets::Load<Model>("Fixtures/Tower@short"), nullptr);

    const auto street = Make(R"(<Repeat count="3 1 2" step="10" centered="true">
                                  <Include model="Fixtures/Tower@tall" floors="i+k+1"/></Repeat>)");
    // Copies stand at x = -10, 0, 10 and z = -5, 5, each reaching 1 further. The tallest has i = 2
    // and k = 1, so 4 floors: 12 plus a mast of 4. The floors given here win over the variant's 5.
    EXPECT_EQ(street->LocalBounds().max, Vec3(11, 16, 6));
    ASSERT_EQ(street->Parts().size(), 2u);
    EXPECT_EQ(street->Parts()[1].material, "Materials/Steel");
}

TEST(Model, ASeedFixesChanceWhateverComesBefore)
{
    const std::string scatter = R"(<Repeat seed="7" count="9" jitter="50 50 50"><Box size="1|2|3"/></Repeat>)";
    const Bounds alone = Make(scatter)->LocalBounds();
    EXPECT_GT(alone.Size().x, 20);
    // The box in front draws a random number of its own, which must not shift the seeded ones. It
    // is too small and central to set the bounds itself.
    EXPECT_EQ(Make(R"xml(<Box size="rand(1,2)"/>)xml" + scatter)->LocalBounds().max, alone.max);
}

TEST(Model, MistakesAreLoggedOnceWithTheirLine)
{
    const std::pair<std::string, std::string> cases[]{
        {R"(<Bx/>)", "there is no element <Bx>"},
        {R"(<Box size="1" colour="#FFF"/>)", "<Box> has no attribute \"colour\""},
        {R"(<Box size="1 2 depth"/>)", "\"depth\" does not work out"},
        {R"(<Box size="1/0"/>)", "\"1/0\" does not work out"},
        {R"(<Box size="1" surface="glass"/>)", "there is no surface"},
        {R"(<Decal on="body" rect="0 0 1 1"/>)", "no earlier shape"},
        {R"(<Include model="Fixtures/Absent"/>)", "there is no model"},
        {R"(<Define id="Loop"><Loop/></Define><Loop/>)", "this uses itself"},
        {R"(<Loft profile="0 0, 1 1"><Section z="0" h="1"/></Loft>)", "the profile does not use"},
    };
    for (const auto& [elements, problem] : cases) {
        const LogCapture log;
        const auto model = Make(elements);
        // A mistake costs the whole element: the box with the unknown attribute has a good size
        // and still leaves no part.
        EXPECT_TRUE(model->Parts().empty());
        EXPECT_EQ(model->TriangleCount(), 0);
        EXPECT_EQ(log.errors.size(), 1u) << elements;
        EXPECT_TRUE(log.Contains(".model:2: " + problem)) << elements;
    }
}

TEST(Model, EveryShippedModelBuilds)
{
    const auto files = Resources::List("Models", Model::Extension);
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        // One broken vertex makes the whole sum infinite or NaN. A base model may be empty, but
        // each variant must have some surface.
        EXPECT_TRUE(std::isfinite(Measure(*Assets::Load<Model>(file)).area)) << file;
        for (const std::string& variant : ModelBuilder::Variants(file))
            EXPECT_GT(Measure(*Assets::Load<Model>(variant)).area, 0) << variant;
    }
}
