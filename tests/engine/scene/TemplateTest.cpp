/*
 * Checks which template prototypes an idle release takes down and that they come back on demand.
 * Three templates share one model: one is used between two releases, one is left idle and one is
 * pinned. References to the prototypes, the count of live objects and the log of model builds show
 * what went and what was made again.
 */
#include "engine/scene/Template.h"
#include "engine/model/Model.h"
#include "engine/render/MeshRenderer.h"
#include "support/Harness.h"

#include <algorithm>

namespace {

// Compares whole lines, and sees only builds logged while the given capture was listening.
int Builds(const LogCapture& log, std::string_view model)
{
    return int(std::ranges::count_if(
        log.lines, [&](const std::string& line) { return line == fmt::format("building the model {}", model); }));
}

} // namespace

TEST(Template, APrototypeLeftIdleSinceTheLastReleaseIsTakenDownAndBuiltAgainWhenNextUsed)
{
    WriteResource("Fixtures/Crate.model", R"(<Model><Box size="1 2 3"/></Model>)");
    for (const char* name : {"Used", "Idle", "Kept"})
        WriteResource(fmt::format("Fixtures/{}.xml", name),
                      R"(<Object><Object name="Lid"><MeshRenderer model="Fixtures/Crate"/></Object></Object>)");
    const auto used = Prefab<>::Load("Fixtures/Used");
    const auto idle = Prefab<>::Load("Fixtures/Idle");
    const auto kept = Prefab<>::Load("Fixtures/Kept");
    const LogCapture log;

    const Ref<Object> copy = Instantiate(idle);
    const Ref<Object> usedPrototype = used.Original();
    const Ref<Object> idlePrototype = idle.Original();
    const Ref<Object> keptPrototype = kept.Original();
    // Pins this prototype, so it must outlast the second release although nothing has asked for it
    // since the first.
    kept.Source()->KeepPrototype();
    const Bounds bounds = copy->GetComponentInChildren<MeshRenderer>()->GetModel()->LocalBounds();
    ASSERT_EQ(Builds(log, "Fixtures/Crate"), 1);
    // All three were asked for since the start, so the first release takes none of them.
    Template::ReleaseIdle();
    RunFrames(1);
    ASSERT_TRUE(idlePrototype);

    // Marks only this template as used since the first release, which leaves Idle as the one to
    // go.
    Instantiate(used);
    const int before = Object::LiveCount();
    Template::ReleaseIdle();
    EXPECT_TRUE(idlePrototype) << "it goes at the end of the frame";
    RunFrames(1);

    // The idle prototype is two objects, its root and the lid.
    EXPECT_EQ(Object::LiveCount(), before - 2);
    EXPECT_FALSE(idlePrototype);
    EXPECT_EQ(used.Original(), usedPrototype);
    EXPECT_EQ(kept.Original(), keptPrototype);
    EXPECT_TRUE(copy->Find("Lid")) << "a copy is its own";

    // The triangles went with the release; the bounds stayed, and drawing builds the triangles again.
    const auto& model = copy->GetComponentInChildren<MeshRenderer>()->GetModel();
    EXPECT_EQ(model->LocalBounds().min, bounds.min);
    EXPECT_EQ(Builds(log, "Fixtures/Crate"), 1);
    // A box has six faces of two triangles each. Asking for the count needs the triangles, so it
    // causes the second build, which reading the bounds did not.
    EXPECT_EQ(model->TriangleCount(), 12);
    EXPECT_EQ(Builds(log, "Fixtures/Crate"), 2);

    const Ref<Object> rebuilt = idle.Original();
    ASSERT_TRUE(rebuilt);
    EXPECT_TRUE(rebuilt->Find("Lid"));
    EXPECT_EQ(Object::LiveCount(), before);
}
