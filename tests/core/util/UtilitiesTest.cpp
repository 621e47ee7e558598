/*
 * Checks the small helpers shared by the game: picks from lists, number formatting and clamping,
 * timed calls, tap detection and JSON lists. The number and list tests are plain calls with
 * expected values, many of them at the edges where a simpler formula would differ. The timing and
 * tap tests need running frames, and their results depend on how far simulated time has moved.
 */
#include "core/components/DestroyWithTimer.h"
#include "core/components/MouseOnGameObjectsCheckher.h"
#include "core/profile/PlayerCarData.h"
#include "core/util/Collections.h"
#include "core/util/JsonHelper.h"
#include "core/util/Numbers.h"
#include "core/util/TimedCalls.h"
#include "data/cars/CarEnums.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Template.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace CollectionExtensionMethos;
using namespace ExtensionMethods;

TEST(Collections, DistinctPicksStopWhenTheElementsAreUsedUp)
{
    const std::vector<int> repeated{1, 1, 2, 2};
    // Three are asked for, but the list has two different values, so two come back.
    EXPECT_THAT(ArrayExtensions::RandomSamelessChoice(repeated, 3), UnorderedElementsAre(1, 2));
    EXPECT_THAT(GetRandomElements(repeated, 4), UnorderedElementsAre(1, 2));
    EXPECT_THAT(GetExternalElements(repeated, {1}, 3), ElementsAre(2));
    // The limit counts elements, not different values: four of four passes above, five throws.
    EXPECT_THROW(GetRandomElements(repeated, 5), std::invalid_argument);
    // Three passes above and four throws, which fits four elements less the one excluded value.
    EXPECT_THROW(GetExternalElements(repeated, {1}, 4), std::invalid_argument);

    LogCapture log;
    // These two do not throw: they log an error and return an empty list or a default value, hence
    // two errors.
    EXPECT_THAT(ArrayExtensions::RandomSamelessChoice(repeated, 5), IsEmpty());
    EXPECT_EQ(ArrayExtensions::RandomChoice(std::vector<int>{}), 0);
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST(Collections, ShuffleReachesEveryOrder)
{
    std::set<std::vector<int>> orders;
    // Three elements have 3! = 6 orders. With an even shuffle, the chance that 200 rounds miss one
    // is about 1 in 10^15.
    for (int round = 0; round < 200; ++round)
        orders.insert(ShakeElements(std::vector{1, 2, 3}));
    EXPECT_EQ(orders.size(), 6u);
}

TEST(Collections, BossCarsCloseTheirRarityOrTheList)
{
    const auto car = [](std::string id, CarRarity rarity) {
        PlayerCarData data{id};
        data.CarRarity = rarity;
        // An id that begins with "B" marks a boss car in this test.
        data.isBosCar = id[0] == 'B';
        return data;
    };
    using enum CarRarity;
    std::string order;
    for (const PlayerCarData& each :
         OrderByShop({car("B1", Common), car("c1", Common), car("c2", Common), car("B2", Rare), car("e1", Epic)}))
        order += each.carId;
    // B1 follows the other commons. B2 is the sole rare car, so it has no group to close and goes
    // to the very end.
    EXPECT_EQ(order, "c1c2B1e1B2");
}

TEST(Numbers, DisplayRounding)
{
    // Numbers are cut towards zero, with a step that depends on size and sign: 347 drops to 345
    // and 1234 to 1200, but -347 goes to -300.
    for (const auto& [number, rounded] :
         {std::pair{7, 0}, {35, 35}, {347, 345}, {1234, 1200}, {-47, -45}, {-347, -300}})
        EXPECT_EQ(RoundKestrun(number), rounded);
    // Positive values are divided down to a single digit before the point, 2500 by 1000 and 35 by
    // 10, while -35 is divided by 100. Values between -1 and 1 stay as they are.
    for (const auto& [value, shifted] :
         {std::pair{2500.0f, 2.5f}, {35, 3.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {-35, -0.35f}})
        EXPECT_FLOAT_EQ(ToHundered(value), shifted);
    // The second argument caps the time, and the sign does not matter: -5000 gives the full 2
    // seconds.
    for (const auto& [number, seconds] : {std::pair{50, 0}, {500, 1}, {-5000, 2}})
        EXPECT_EQ(GetTextCounterTime(number, 2), seconds);
    // The upper end is not part of the range, so 360 wraps to 0.
    for (const auto& [angle, wrapped] : {std::pair{370.0f, 10}, {-10, 350}, {360, 0}})
        EXPECT_NEAR(MathExtentions::LoopClamp(angle, 0, 360), wrapped, 1e-3);
}

TEST(Numbers, AClampLooksAtItsMinimumFirst)
{
    // The last two cases have the bounds reversed. 2 lies below the minimum 3 and becomes 3 before
    // the maximum is looked at; 5 passes the minimum and is cut to 0. std::clamp is undefined for
    // such bounds and cannot replace this.
    for (const auto& [value, min, max, clamped] :
         {std::tuple{5.0f, 0.0f, 3.0f, 3.0f}, {-1, 0, 3, 0}, {2, 0, 3, 2}, {2, 3, 0, 3}, {5, 3, 0, 0}})
        EXPECT_EQ(MathExtentions::Clamp(value, min, max), clamped) << value << " in " << min << ".." << max;
    EXPECT_EQ(MathExtentions::Abs(-2.5f), 2.5f);
}

TEST(TimedCalls, FollowGameTimeAndTheirOwner)
{
    const auto owner = Object::Create("Owner")->AddComponent<DestroyWithTimer>();
    // The owner lives for 2 seconds, between the two waits, so the call due after 3 must never
    // come.
    owner->Lifetime = 2;
    int waits = 0;
    int frames = 0;
    MonoBehaviourExtensions::MakeWaitCoroutine(owner, 1, [&] { ++waits; });
    MonoBehaviourExtensions::MakeWaitCoroutine(owner, 3, [&] { ++waits; });
    RoutineHandle everyFrame = MonoBehaviourExtensions::MakeForStateCoroutine(owner, [&] { ++frames; });
    // Starting the routine does not run its action at once; the first run belongs to a later
    // frame.
    EXPECT_EQ(frames, 0);

    // With time stopped the frames go on: the per-frame action runs 300 times while the waits and
    // the lifetime stand still.
    Time::SetScale(0);
    RunFrames(300);
    // Stopped before time resumes, which is why the count is still exactly 300 at the end.
    everyFrame.Stop();
    EXPECT_TRUE(owner);
    EXPECT_EQ(waits, 0);

    Time::SetScale(1);
    RunSeconds(4);
    EXPECT_FALSE(owner);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(frames, 300);
}

TEST(TapChecker, HearsEachPressOutsideTheInterfaceOnce)
{
    WriteResource("Fixtures/Taps.xml",
                  R"(<Object><Canvas/><MouseOnGameObjectsCheckher/><Image size="100 100"/></Object>)");
    int taps = 0;
    Instantiate<MouseOnGameObjectsCheckher>("Fixtures/Taps")->OnPressedMouseDown.Add([&] { ++taps; });
    // The first point is on the image and adds nothing; the second is near the corner, outside it.
    // The finger stays down for ten frames, so a check that fired on each of them would count more
    // than one.
    for (const auto& [point, total] : {std::pair{Display::Size() * 0.5f, 0}, {Vec2{5, 5}, 1}}) {
        RunFrames(2);
        InputFeed::FingerDown(point);
        RunFrames(10);
        InputFeed::FingerUp();
        EXPECT_EQ(taps, total);
    }
}

TEST(JsonHelper, AListReadsBackFromBothForms)
{
    const std::vector<int> list{4, 2};
    // The list is wrapped in an object under "Items"; the reader expects that name.
    EXPECT_EQ(JsonHelper::ToJson(list), R"({"Items":[4,2]})");
    const std::string indented = JsonHelper::ToJson(list, true);
    EXPECT_TRUE(indented.starts_with("{\n    \"Items\": [\n"));
    EXPECT_EQ(JsonHelper::FromJson<int>(indented), list);
}
