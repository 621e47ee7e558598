/*
 * Flies rewards through VisualRewardsManager and checks the copies on screen and the events
 * raised. The fixture writes "icon" for each increment event and "done" for each closing event
 * into one list, so the tests can check counts and order. While inAnimation is set, a further
 * ShowReward is dropped, so a test has to let one flight end before it starts the next.
 */
#include "rewards/visual/VisualRewardsManager.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"

namespace {

using Kind = VisualRewardsManager::Kind;

class FlyIns : public UiFixture {
protected:
    void SetUp() override
    {
        Show(R"(<Object use="Rewards/VisualRewards"/>)");
        manager = VisualRewardsManager::Instance();
        ASSERT_TRUE(manager);
        // Coins, diamonds, stars and keys have an event per icon as well as a closing one; the
        // card kinds are heard only through their closing event. Both loops write the same word
        // for every kind, so the list tells the order but not which kind spoke.
        for (auto* each : {&manager->onCoinIncrement, &manager->onDiamondIncrement, &manager->onStarIncrement,
                           &manager->onKeyIncrement})
            each->Add(manager, [this] { heard.push_back("icon"); });
        for (auto* each :
             {&manager->onCoinIncrementDone, &manager->onDiamondIncrementDone, &manager->onStarIncrementDone,
              &manager->onKeyIncrementDone, &manager->onCarCardIncrementDone, &manager->onBoosterCardIncrementDone,
              &manager->onInstantCardIncrementDone, &manager->onPerfectCardIncrementDone})
            each->Add(manager, [this] { heard.push_back("done"); });
    }

    /// The flying copies of the kind's template.
    int Copies(std::string_view name) const
    {
        int count = 0;
        // Name and active flag are both needed: an inactive child of the same name does not count
        // as flying.
        for (const auto& child : manager->GetObject()->Children())
            count += child->Name() == name && child->IsActiveSelf();
        return count;
    }
    // Gives the first active child of that name, or an empty Ref if there is none, so check Copies
    // before using the result.
    Ref<Object> Copy(std::string_view name) const
    {
        for (const auto& child : manager->GetObject()->Children())
            if (child->Name() == name && child->IsActiveSelf())
                return child;
        return {};
    }
    int Icons() const { return int(std::ranges::count(heard, std::string("icon"))); }
    int Dones() const { return int(std::ranges::count(heard, std::string("done"))); }

    Ref<VisualRewardsManager> manager;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(FlyIns, EachKindFliesItsIconsAndEndsOnceThenTheNextCanFly)
{
    // iconCount is what the call asks for, and icons is how many icon events must be heard. A null
    // label skips the text check.
    struct Case {
        Kind kind;
        int amount, iconCount, icons;
        const char* copy;
        const char* label;
    };
    // The counts asked for do not always hold. Coins fly 10 icons though 3 are asked for,
    // diamonds, keys and stars follow the request, and the launch and instant cards raise no icon
    // event though 9 are asked for.
    const Case cases[]{
        {Kind::Coin, 5, 3, 10, "CoinFlyIn", "+5"},
        {Kind::Diamond, 25, 10, 10, "DiamondFlyIn", "+25"},
        {Kind::Diamond, 7, 7, 7, "DiamondFlyIn", "+7"},
        {Kind::Key, 2, 2, 2, "KeyFlyIn", "+2"},
        {Kind::Star, 3, 3, 3, "StarFlyIn", nullptr},
        {Kind::Car, 4, 0, 0, "CarFlyIn", "4"},
        {Kind::Booster, 2, 0, 0, "BoosterFlyIn", "2"},
        {Kind::PerfectLaunch, 1, 9, 0, "PerfectLaunchFlyIn", "1"},
        {Kind::InstantBooster, 3, 9, 0, "InstantBoosterFlyIn", "3"},
    };
    for (const Case& c : cases) {
        heard.clear();
        manager->ShowReward(c.kind, c.amount, nullptr, c.iconCount);
        EXPECT_TRUE(manager->inAnimation);
        ASSERT_EQ(Copies(c.copy), 1) << c.copy;
        RunFrames(1);
        if (c.label)
            EXPECT_EQ(Copy(c.copy)->FindDescendant("FlyInAmount")->GetComponent<Label>()->Text(), c.label);

        // Asks for a second reward during the flight. For the coin row the one copy seen is the
        // first flight's own. The event counts below would also show a second flight, as its icons
        // would be added to the row's.
        manager->ShowReward(Kind::Coin, 100);
        EXPECT_EQ(Copies("CoinFlyIn"), c.kind == Kind::Coin ? 1 : 0) << "dropped while one flies";

        // Long enough for each kind in the table to land, so the next row starts with the manager
        // free.
        RunSeconds(6);
        EXPECT_EQ(Icons(), c.icons) << c.copy;
        EXPECT_EQ(Dones(), 1) << c.copy;
        EXPECT_FALSE(manager->inAnimation);
        EXPECT_EQ(Copies(c.copy), 0) << "removed after it lands";
    }
}

TEST_F(FlyIns, TheLastStarCountsBeforeTheEnd)
{
    manager->ShowReward(Kind::Star, 2, nullptr, 2);
    RunSeconds(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"icon", "icon", "done"}));
}

// With no icon to land, the flight still has to close itself; otherwise inAnimation would stay set
// and block later rewards. Coins are left out because their icon count does not follow the
// request.
TEST_F(FlyIns, NoIconsEndAtOnceAndFreeTheManager)
{
    for (const Kind kind : {Kind::Diamond, Kind::Key, Kind::Star}) {
        heard.clear();
        manager->ShowReward(kind, 5, nullptr, 0);
        RunFrames(1);
        EXPECT_EQ(heard, (std::vector<std::string>{"done"})) << int(kind);
        EXPECT_FALSE(manager->inAnimation);
    }
}

TEST_F(FlyIns, ACarCardWearsItsPaintAndABoosterCardIgnoresIt)
{
    const auto sprite = Assets::Load<Sprite>("Sprites/Icons/Star");
    // A copy of its own, so the comparison below can match only if the manager put this very
    // material on the picture.
    const auto paint = Assets::Load<Material>("Materials/Image")->Copy();
    for (const Kind kind : {Kind::Car, Kind::Booster}) {
        manager->ShowReward(kind, 1, sprite, 1, paint);
        // The newest child is the last one, so this is the copy that ShowReward has just made.
        const auto picture =
            manager->GetObject()->Children().back()->FindDescendant("FlyInPicture")->GetComponent<Image>();
        EXPECT_EQ(picture->GetSprite(), sprite);
        EXPECT_EQ(picture->GetMaterial() == paint, kind == Kind::Car) << int(kind);
        // Lets the car card finish, as the booster's call would be dropped while it flies.
        RunSeconds(4);
    }
}

TEST_F(FlyIns, AManagerThatWasDestroyedGivesWayToTheNextScenes)
{
    // Destroyed at once and not at the end of a frame, because Instance() is asked on the very
    // next line with no frame between.
    DestroyNow(screen);
    EXPECT_FALSE(VisualRewardsManager::Instance());
    Show(R"(<Object use="Rewards/VisualRewards"/>)");
    ASSERT_TRUE(VisualRewardsManager::Instance());
    VisualRewardsManager::Instance()->ShowReward(Kind::Coin, 1);
    EXPECT_TRUE(VisualRewardsManager::Instance()->inAnimation);
}
