/*
 * Checks when the hooks of a component run and how objects live, move, copy and survive scene
 * loads. The hooks of the two test components add words to one shared string, which a test empties
 * through Take() and compares with the order it expects. Changes made from outside, such as
 * showing or hiding an object, call hooks at once, while start and frame wait for RunFrames. A
 * test must therefore step frames before it reads those words.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/Harness.h"

namespace {

// Each hook adds its word with a trailing space, so the expected strings end in a space too.
std::string trace;

// Empties the trace as it returns it, so an expectation covers only what ran since the last call.
std::string Take()
{
    return std::exchange(trace, {});
}

class Witness : public Component {
    COMPONENT(Witness, Component)

public:
    // Both run after their hook has added its word, so the word stays in the trace even when the
    // callback throws.
    Action onWake, onFrame;
    Ref<Object> partner;
    int steps = 0;

private:
    void OnWake() override
    {
        trace += "wake ";
        if (onWake)
            onWake();
    }
    void OnEnable() override { trace += "enable "; }
    void OnStart() override { trace += "start "; }
    // Counted instead of traced, so the number of physics steps in a frame cannot change the
    // expected strings.
    void OnPhysicsStep() override { ++steps; }
    void OnFrame() override
    {
        trace += "frame ";
        if (onFrame)
            onFrame();
    }
    void OnDisable() override { trace += "disable "; }
    void OnDestroy() override { trace += "destroy "; }
};
REFLECT(Witness, OPTIONAL(partner))

class Early : public Component {
    COMPONENT(Early, Component)

    void OnWake() override { trace += "early-wake "; }
    void OnFrame() override { trace += "early-frame "; }
};
// The lower order puts Early first, although its object comes second in the scene below.
REFLECT(Early, ORDER(-1))

TEST(Lifecycle, AnAddedSceneJoinsTheFirstAndAnEarlierTypeRunsFirst)
{
    const auto old = Object::Create("Old");
    WriteResource("Scenes/Extra.xml", "<Scene><Object><Witness/></Object><Object><Early/></Object></Scene>");
    Scenes::Load("Extra", LoadMode::Added);
    RunFrames(1);
    EXPECT_EQ(Take(), "early-wake wake enable start early-frame frame ");
    EXPECT_TRUE(old);
}

TEST(Lifecycle, ARepeatingCallKeepsItsBeatUntilItIsCancelled)
{
    const auto witness = Object::Create("Clock")->AddComponent<Witness>();
    int beats = 0;
    // The first beat falls at 0.5 s, then (11.55 - 0.5) / 0.11 = 100.45 gives 100 more, 101 in
    // all. An interval rounded up to whole frames would fall behind and miss some.
    witness->CallRepeatedly(0.5f, 0.11f, [&] { ++beats; });
    RunSeconds(11.55f);
    EXPECT_EQ(beats, 101);
    witness->CancelCalls();
    RunSeconds(1);
    EXPECT_EQ(beats, 101);
}

TEST(Lifecycle, HooksRunInOrderAndHidingReplaysOnlyEnableAndDisable)
{
    const auto parent = Object::Create("Parent");
    // Hidden before the child exists, so even the wake hook has to wait until the parent is shown.
    parent->SetActive(false);
    const auto witness = Object::Create("Child", parent)->AddComponent<Witness>();
    RunFrames(1);
    EXPECT_EQ(Take(), "");

    parent->SetActive(true);
    EXPECT_EQ(Take(), "wake enable ");
    RunFrames(1);
    EXPECT_EQ(Take(), "start frame ");
    parent->SetActive(false);
    parent->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Take(), "disable enable frame ");

    // Destruction waits for the end of the frame: the witness still gets its frame hook, and
    // asking twice gives one disable and one destroy.
    Destroy(parent);
    Destroy(parent);
    EXPECT_TRUE(witness);
    RunFrames(1);
    EXPECT_EQ(Take(), "frame disable destroy ");
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->IsEnabled(), std::exception);
}

TEST(Lifecycle, AHookMayHideOrDestroyItsOwnObject)
{
    const auto object = Object::Create("Shy");
    object->SetActive(false);
    const auto witness = object->AddComponent<Witness>();
    // Hiding the object while it wakes must hold back enable. The next showing then enables it
    // without a second wake.
    witness->onWake = [object] { object->SetActive(false); };
    object->SetActive(true);
    EXPECT_EQ(Take(), "wake ");

    // Unlike Destroy, this acts inside the hook, so the second of the two frames adds nothing.
    witness->onFrame = [object] { DestroyNow(object); };
    object->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Take(), "enable start frame disable destroy ");
}

TEST(Lifecycle, AThrowingHookCostsOnlyThatCall)
{
    // An empty reference throws when it is used. The other object must still get its frame, with
    // one logged error that names the broken one.
    Object::Create("Broken")->AddComponent<Witness>()->onFrame = [] { Ref<Object>()->Name(); };
    Object::Create("Sound")->AddComponent<Witness>();
    Take();
    LogCapture log;
    RunFrames(1);
    EXPECT_EQ(Take(), "start start frame frame ");
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.Contains("Broken"));
}

TEST(Lifecycle, PhysicsFollowsTheTimeScaleWhileFramesGoOn)
{
    const auto witness = Object::Create("Clock")->AddComponent<Witness>();
    for (const auto& [scale, steps] : {std::pair{1.0f, 50}, {0.0f, 0}, {2.0f, 100}}) {
        Time::SetScale(scale);
        witness->steps = 0;
        Take();
        RunFrames(60);
        // The tolerance is the scale itself: one step at scale 1, two at scale 2, and exactly none
        // at scale 0.
        EXPECT_NEAR(witness->steps, steps, scale);
        EXPECT_NE(Take().find("frame"), std::string::npos);
    }
}

TEST(Lifecycle, ACopyPointsIntoItselfAndStillOutwards)
{
    const auto outside = Object::Create("Outside");
    const auto original = Object::Create("Original");
    const auto inner = Object::Create("Inner", original);
    // One reference stays inside the copied tree and must lead to the copy's own child; the other
    // leaves it and must stay as it is.
    original->AddComponent<Witness>()->partner = inner;
    inner->AddComponent<Witness>()->partner = outside;

    const auto copy = Instantiate(original);
    EXPECT_EQ(copy->GetComponent<Witness>()->partner, copy->Child(0));
    EXPECT_EQ(copy->Child(0)->GetComponent<Witness>()->partner, outside);
}

TEST(Lifecycle, ReparentingKeepsTheWorldPose)
{
    const auto parent = Object::Create("Parent");
    parent->SetPose({5, 0, 0}, Math::Euler(0, 90, 0));
    parent->SetLocalScale(2);
    const auto child = Object::Create("Child");
    // Relative to the parent this is (2, 0, 0). Undoing the quarter turn gives (0, 0, 2), and
    // halving for the scale gives the (0, 0, 1) expected below.
    child->SetPosition({7, 0, 0});
    child->SetParent(parent);
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3{0, 0, 1}), 1e-4f);
    EXPECT_LT(glm::distance(child->Forward(), Axis::Forward), 1e-4f);
}

TEST(Lifecycle, AHeldSceneLoadReplacesAllButWhatIsKept)
{
    WriteResource("Scenes/Next.xml", R"(<Scene><Object name="Arrival"/></Scene>)");
    const auto kept = Object::Create("Kept");
    const auto lost = Object::Create("Lost");
    Scenes::KeepAcrossScenes(*kept);

    const auto load = Scenes::LoadAsync("Next");
    // Holds the load at 0.9 with the old scene still alive, until activation is allowed.
    load->allowActivation = false;
    RunFrames(30);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(lost);

    load->allowActivation = true;
    ASSERT_TRUE(RunUntil([&] { return load->isDone; }));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(Scenes::FindObject("Arrival"));
}

} // namespace
