/*
 * Checks tweens and authored animations by stepping frames and reading the positions, scales and
 * texts that result. The tests cover where a tween takes its start, what stops or completes it,
 * which clock it follows and when its callbacks run. Several set the time scale to 0, so that only
 * tweens marked as unscaled can move. The last two build their animation from markup instead of
 * calls.
 */
#include "engine/scene/Template.h"
#include "engine/tween/Animator.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Label.h"
#include "support/Harness.h"

namespace {

TEST(Tween, EveryEaseRunsFromZeroToOne)
{
    for (int ease = 0; ease <= int(Ease::InOutFlash); ++ease) {
        SCOPED_TRACE(EnumName(Ease(ease)));
        EXPECT_EQ(Eased(Ease(ease), 0), 0);
        EXPECT_EQ(Eased(Ease(ease), 1), 1);
        // The value just before the end must already be close to 1, so no ease may jump on its
        // last frame.
        EXPECT_NEAR(Eased(Ease(ease), 0.9999f), 1, 0.02f);
    }
}

TEST(Tween, TakesItsStartWhenTheDelayEndsAndGoesOnWhileHidden)
{
    const auto object = Object::Create("Box");
    Tween::MoveX(object, 20, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    object->SetActive(false);
    RunSeconds(0.25f);
    // Moved during the delay, so the tween must start from 10. After 1 s in all it is half way
    // from 10 to 20, at 15; a start taken at creation would give 10.
    object->SetPosition({10, 3, 0});
    RunSeconds(0.75f);
    EXPECT_NEAR(object->Position().x, 15, 0.2f);
    EXPECT_EQ(object->Position().y, 3);
}

TEST(Tween, TypesWholeTagsAndLettersAndCountsToTheEnd)
{
    const auto speech = Object::Create("Speech")->AddComponent<Label>();
    const auto coins = Object::Create("Coins")->AddComponent<Label>();
    // Some letters take two bytes and the tags must not show, so a cut inside either would make
    // the plain text differ from the beginning of the full one.
    const std::string line = "İ <color=red>ğo</color>!";
    Tween::TypeText(speech, line, 1);
    // This is 2^24 + 1, the first whole number a float cannot hold; counting in floats would end
    // at 16777216.
    Tween::Counter(coins, 0, 16777217, 1);
    for (int frame = 0; frame < 62; ++frame) {
        RunFrames(1);
        EXPECT_TRUE(std::string_view("İ ğo!").starts_with(speech->PlainText())) << speech->Text();
    }
    EXPECT_EQ(speech->Text(), line);
    EXPECT_EQ(coins->Text(), "16777217");
}

TEST(Tween, AtTimeScaleZeroOnlyUnscaledOnesRunAndAnIdKillsItsOwn)
{
    const auto object = Object::Create("Box");
    Time::SetScale(0);
    Tween::MoveX(object, 1, 0.1f);
    Tween::MoveY(object, 1, 0.1f).SetUnscaled().SetId("other");
    Tween::MoveZ(object, 1, 0.1f).SetUnscaled().SetId("doomed");
    Tween::KillId("doomed");
    RunSeconds(0.5f);
    EXPECT_EQ(object->Position(), (Vec3{0, 1, 0}));
}

TEST(Tween, OnlyAFinishedOrCompletedOneCallsBack)
{
    const auto owner = Object::Create("Owner");
    std::string called;
    const auto start = [&](const char* name, float duration) {
        const auto object = Object::Create(name);
        // The callback belongs to a separate owner that stays alive, so a missing call is due to
        // the tween's own end.
        Tween::Scale(object, 2, duration).OnComplete(owner, [&called, name] { called += name; });
        return object;
    };
    Tween::Kill(start("killed ", 1));
    Destroy(start("destroyed ", 1));
    const auto completed = start("completed ", 1);
    Tween::Complete(completed);
    // A duration of 0 still counts as finishing. Its callback comes after that of the tween
    // completed by hand.
    start("instant ", 0);
    RunSeconds(2);
    EXPECT_EQ(called, "completed instant ");
    EXPECT_EQ(completed->LocalScale().x, 2);
}

TEST(Tween, YoyosPunchesAndShakesEndWhereTheyBegan)
{
    const auto object = Object::Create("Box");
    Time::SetScale(0);
    // Two loops of 0.3 s go out and back, ending with the 0.6 s punch and shake. The turn of 400
    // degrees goes beyond a full circle.
    Tween::LocalRotate(object, {0, 0, 400}, 0.3f, Turn::Beyond360).SetLoops(2, LoopType::Yoyo).SetUnscaled();
    Tween::PunchScale(object, 0.5f, 0.6f).SetUnscaled();
    Tween::ShakePosition(object, Vec3{1}, 0.6f).SetUnscaled();
    RunFrames(6);
    // Shows that the punch really moved, since the checks at the end would also hold if nothing
    // had run.
    EXPECT_GT(object->LocalScale().x, 1.3f);
    RunFrames(60);
    EXPECT_EQ(object->LocalScale(), Vec3{1});
    EXPECT_EQ(object->Position(), Vec3{});
    EXPECT_NEAR(object->Up().y, 1, 1e-5f);
}

TEST(Tween, ALoopingSequenceRunsEachStepOnceALoop)
{
    const auto object = Object::Create("Box");
    std::vector<float> seen;
    const auto look = [&] { seen.push_back(object->Position().x); };
    // One loop lasts 0.21 + 0.1 + 0.2 = 0.51 s, so both fit into the 2 s below. The second loop
    // must start at 0 again, not at the 7 where the first ended.
    const Tween sequence = Tween::Sequence(object).AppendCallback(look).Append(Tween::MoveX(object, 5, 0.21f));
    sequence.AppendCallback(look)
        .AppendInterval(0.1f)
        .Append(Tween::MoveX(object, 7, 0.2f))
        .AppendCallback(look)
        .SetLoops(2);
    RunSeconds(2);
    EXPECT_EQ(seen, (std::vector<float>{0, 5, 7, 0, 5, 7}));
    EXPECT_FALSE(sequence);
}

TEST(Tween, AnAuthoredPopInSurvivesBeingHiddenHalfWay)
{
    // With from set, the scale runs from 0 to the object's own 2. Hiding it half way must not make
    // the scale reached by then the new goal.
    WriteResource("Pop.xml", R"(<Object scale="2"><TweenAnimation kind="Scale" value="0" from="true"/></Object>)");
    const auto object = Instantiate("Pop");
    EXPECT_EQ(object->LocalScale().x, 0);
    RunFrames(3);
    object->SetActive(false);
    object->SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(object->LocalScale().x, 2);
}

TEST(Tween, ATriggerPicksTheClipWhoseConditionHolds)
{
    // Both clips wait for the same trigger, and only the value of Force decides between them. Each
    // key is a time and a value, so Fly raises Y from 0 to 9 within a second and then fires its
    // event.
    WriteResource("Tyre.xml", R"xml(<Object><Object id="dust" active="false"/><Animator><clips>
        <Item name="Roll" trigger="Hit" when="Force=1"><tracks><Item target="self" property="Z" keys="0 0, 1 4"/></tracks></Item>
        <Item name="Fly" trigger="Hit" when="Force=2"><tracks><Item target="self" property="Y" keys="0 0, 1 9"/></tracks>
          <events><Item time="1" calls="#dust.Object.SetActive(true)"/></events></Item>
        </clips></Animator></Object>)xml");
    const auto tyre = Instantiate<Animator>("Tyre");
    tyre->SetInteger("Force", 2);
    EXPECT_FALSE(tyre->IsPlaying());
    tyre->SetTrigger("Hit");
    RunSeconds(1.1f);
    // Z still at 0 shows that Roll did not play as well.
    EXPECT_EQ(tyre->Position(), (Vec3{0, 9, 0}));
    EXPECT_TRUE(tyre->GetObject()->Child(0)->IsActiveSelf());
}

} // namespace
