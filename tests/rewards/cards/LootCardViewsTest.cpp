/*
 * Checks the reward cards for boosters, cars, coins and unlimited boosters against the records
 * they are drawn from. The booster and car tests save a record first, build the card, set it and
 * then compare its labels, bar, colour and marks; they also check that showing a card leaves the
 * saved count alone. Expected figures are worked out from the record's own level methods rather
 * than written down, so they follow the balance data. The animated cards are sampled after
 * measured frames or seconds.
 */
#include "core/profile/PlayerProfile.h"
#include "data/chests/LootData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFixture.h"
#include "rewards/cards/LootBoosterView.h"
#include "rewards/cards/LootCarView.h"
#include "rewards/cards/LootCoinView.h"
#include "rewards/cards/LootCountableBoosterView.h"
#include "services/clock/IndependentClock.h"
#include "support/Owned.h"

namespace {

constexpr Color Green{0, 1, 0, 1};
constexpr Color White{1, 1, 1, 1};

class LootCards : public UiFixture {
protected:
    // The name picks the layout and View the component looked up inside it, so the two must belong
    // together.
    template <class View>
    Ref<View> Card(const std::string& name)
    {
        Show(R"(<Object use="Rewards/Cards/)" + name + R"("/>)");
        return screen->GetComponentInChildren<View>();
    }

    std::string Text(std::string_view name) const { return The<Label>(name)->Text(); }
    float Bar() const { return The<Slider>("CardBar")->Value(); }
    Color Fill() const { return Named("CardBar")->FindDescendant("fill")->GetComponent<Image>()->GetColor(); }
    bool LevelUp() const { return Named("LevelUp")->IsActiveSelf(); }
};

// Works on a copy of the stored record, so nothing reaches the profile until a test saves the
// result.
PlayerBoosterData Turbo(int cards, int level)
{
    PlayerBoosterData booster = *PlayerProfile::GetPlayerAbilityData("turbo_1");
    booster.abilityCollected = cards;
    booster.boosterLevel = level;
    return booster;
}

} // namespace

// Each case stands within a level: the cards that reaching it took are added to the ones owned within it.
struct CardCase {
    // The cards are the gift and the extra comes on top of it: {3, 1, 2, 3} is level 3 with 1 card
    // owned, 2 given and 3 extra, which the card shows as 6 collected.
    int level, ownedInLevel, cards, extra;
};

TEST_F(LootCards, ABoosterCardCountsItsCardsAndTheExtraOnACopyOfTheRecord)
{
    for (const CardCase c : {CardCase{1, 0, 3, 0}, {3, 1, 2, 3}, {2, 1, 20, 0}}) {
        // With no cards at all, the amount within the level is minus what the earlier levels took,
        // so negating it gives the cards needed to get here. If they took 10, the call gives -10,
        // and 1 card owned within the level means 11 in the record.
        const int reached = -Turbo(0, c.level).CollectedAmountOfCardAtThisLevel();
        const int needed = Turbo(0, c.level).NeededAmountCollectedThisLevel();
        const int owned = reached + c.ownedInLevel;
        PlayerProfile::SavePlayerAbilityData(Turbo(owned, c.level), false);
        const auto view = Card<LootBoosterView>("LootBoosterView");
        view->SetFast({"turbo_1", c.cards}, c.extra);
        const int shown = c.ownedInLevel + c.cards + c.extra;
        const bool full = shown >= needed;
        EXPECT_EQ(Text("Amount"), "+" + std::to_string(c.cards));
        EXPECT_EQ(Named("new")->IsActiveSelf(), owned == 0) << "level " << c.level;
        EXPECT_EQ(Text("Collected"), std::to_string(shown));
        EXPECT_EQ(Text("Needed"), std::to_string(needed));
        // The bar stops at 1 while the label keeps the plain sum: 1 + 20 reads 21 even if the
        // level needs fewer.
        EXPECT_FLOAT_EQ(Bar(), std::min(1.0f, float(shown) / float(needed)));
        EXPECT_EQ(LevelUp(), full);
        EXPECT_EQ(Fill(), full ? Green : White);
        EXPECT_EQ(view->currentLevel->Text(), std::to_string(c.level));
        EXPECT_TRUE(view->isCompleted);
        EXPECT_EQ(PlayerProfile::GetPlayerAbilityData("turbo_1")->abilityCollected, owned) << "nothing is saved";
    }
}

TEST_F(LootCards, ACarCardCountsTheExtraOnlyOnItsBarAndShowsAFullBarGreenWithItsMark)
{
    for (const CardCase c : {CardCase{1, 0, 1, 0}, {3, 1, 2, 3}, {2, 1, 30, 0}}) {
        const int reached = -CarRecord("s_4", 0, c.level).CollectedAmountAtThisLevel();
        const int needed = CarRecord("s_4", 0, c.level).NeededCurrentLevelPassAmountOfCard();
        const int owned = reached + c.ownedInLevel;
        PlayerProfile::SavePlayerCarData(CarRecord("s_4", owned, c.level), false);
        const auto view = Card<LootCarView>("LootCarView");
        view->SetFastCarView({"s_4", c.cards}, c.extra);
        const int shown = c.ownedInLevel + c.cards + c.extra;
        const bool full = shown >= needed;
        // The extra stays out of this label: {3, 1, 2, 3} reads +2 here and 6 under Collected.
        EXPECT_EQ(Text("Amount"), "+" + std::to_string(c.cards));
        EXPECT_EQ(Text("Collected"), std::to_string(shown)) << "level " << c.level;
        EXPECT_EQ(Text("Needed"), std::to_string(needed));
        EXPECT_FLOAT_EQ(Bar(), std::min(1.0f, float(shown) / float(needed)));
        EXPECT_EQ(LevelUp(), full);
        EXPECT_EQ(Fill(), full ? Green : White);
        EXPECT_EQ(Named("new")->IsActiveSelf(), owned == 0);
        EXPECT_EQ(PlayerProfile::GetPlayerCarData("s_4")->carCollectedAmount, owned) << "nothing is saved";
    }
}

TEST_F(LootCards, AnAnimatedBoosterCardFillsFromTheCountBeforeTheGiftAfterItsPause)
{
    const int needed = Turbo(0, 3).NeededAmountCollectedThisLevel();
    const int reached = -Turbo(0, 3).CollectedAmountOfCardAtThisLevel();
    // With fewer than 5 needed, the final 5 / needed would pass 1 and the bar could not show it.
    ASSERT_GE(needed, 5);
    // The record already holds the 3 cards of the gift.
    PlayerProfile::SavePlayerAbilityData(Turbo(reached + 5, 3), false);
    const auto view = Card<LootBoosterView>("LootBoosterView");
    view->SetLootBoosterView({"turbo_1", 3}, true);
    // The saved 5 less the gift of 3 gives the 2 that the fill starts from.
    EXPECT_FLOAT_EQ(Bar(), 2.0f / float(needed));
    EXPECT_EQ(Text("Collected"), "2");
    // The pause is bracketed: no movement by 0.75 s, some by 0.95 s.
    RunSeconds(0.75f);
    EXPECT_FLOAT_EQ(Bar(), 2.0f / float(needed)) << "still waiting";
    RunSeconds(0.2f);
    EXPECT_GT(Bar(), 2.0f / float(needed));
    RunSeconds(2);
    EXPECT_NEAR(Bar(), 5.0f / float(needed), 1e-5f);
    EXPECT_EQ(Text("Collected"), "5");
    EXPECT_TRUE(view->isCompleted);
    EXPECT_EQ(PlayerProfile::GetPlayerAbilityData("turbo_1")->abilityCollected, reached + 5);
}

TEST_F(LootCards, ACoinCardCountsAUnitEveryTwoFramesToItsTarget)
{
    const auto view = Card<LootCoinView>("LootCoinView");
    // Puts 95 on the label, which is where the animated count then starts.
    view->SetFast(95);
    view->SetWithAnimation(100);
    std::vector<std::string> shown;
    // Five units at two frames each take about 10 frames, so 20 are enough and also show that the
    // count stops at 100. Only changes are noted, which keeps the list free of repeats.
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        if (shown.empty() || shown.back() != Text("Amount"))
            shown.push_back(Text("Amount"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"96", "97", "98", "99", "100"}));

    // A label that does not read as a number starts from nought.
    view->coinText->SetText("COINS");
    // The target lies below the start, so the count has to run downwards: 0, -1, -2.
    view->SetWithAnimation(-2);
    RunFrames(1);
    RunFrames(12);
    EXPECT_EQ(Text("Amount"), "-2");
}

TEST_F(LootCards, AnUnlimitedBoosterSpanReadsInItsTwoLargestUnits)
{
    const auto span = [](int days, int hours, int minutes, int seconds) {
        // The first case is ((1 * 24 + 3) * 60 + 20) * 60 = 98,400 seconds.
        return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
    };
    // What lies below the second unit is dropped, not rounded: the 20 minutes of the first case
    // and the 30 seconds of the third leave no trace. Five and a half minutes still read in hours,
    // while one minute reads in minutes and seconds.
    const std::pair<TimeSpan, std::string_view> cases[] = {
        {span(1, 3, 20, 0), "1D 3H"}, {span(0, 2, 5, 0), "2H 5M"},   {span(0, 0, 5, 30), "0H 5M"},
        {span(0, 0, 1, 0), "1M 0S"},  {span(0, 0, 0, 45), "0M 45S"},
    };
    for (const auto& [timeSpan, text] : cases)
        EXPECT_EQ(LootCountableBoosterView::TimeSpanText(timeSpan), text);
}

TEST_F(LootCards, AnUnlimitedBoosterCardShowsTheTimeLeftBeforeTheRewardAndThenAfter)
{
    const auto card = Card<LootCountableBoosterView>("LootCountableBoosterView");
    const auto endsIn = [](double minutes) {
        return (IndependentClock::Now() + TimeSpan::FromMinutes(minutes)).ToString();
    };
    // 50.2 - 30 = 20.2 minutes were left before the reward, shown as 20M. The odd 0.2 is 12
    // seconds of slack: after the 2.1 seconds below, the time left is still above 50 minutes and
    // doesn't drop to 49M.
    card->SetCountaBoosterTimingSet(endsIn(50.2), 30);
    RunFrames(1);
    EXPECT_EQ(Text("Amount"), "∞");
    EXPECT_TRUE(Named("Timing")->IsActiveSelf());
    EXPECT_EQ(Text("TimeLeft"), "0H 20M");
    RunSeconds(2.1f);
    EXPECT_EQ(Text("TimeLeft"), "0H 50M");

    // A fresh period had nothing left before it.
    card->SetCountaBoosterTimingSet(endsIn(30), 30);
    RunFrames(1);
    // 30 - 30 leaves nothing, and the moment that passes before the label is drawn must not push
    // it below zero.
    EXPECT_EQ(Text("TimeLeft"), "0M 0S");

    // A text that is no date leaves the label as it stands.
    card->StopAllRoutines();
    card->SetCountaBoosterTimingSet("soon", 30);
    RunSeconds(2.1f);
    EXPECT_EQ(Text("TimeLeft"), "0M 0S");
}

// A car card wears its rarity in the interface's colours: its band, its label and its frame.
TEST_F(LootCards, ACarCardShowsItsRarityInTheInterfacesColours)
{
    for (const auto& [car, colour] :
         {std::pair{"s_1", "#9AA7B8"}, {"s_10", "#3B9DFF"}, {"s_11", "#B45CFF"}, {"s_21", "#FFB020"}}) {
        const auto view = Card<LootCarView>("LootCarView");
        view->SetFastCarView({car, 1}, 0);
        view->SetCarRarity(car);
        const Color expected = *Color::FromHtml(colour);
        EXPECT_EQ(view->rarityImage->GetColor().ToHtml(), expected.ToHtml()) << car;
        EXPECT_EQ(view->rarityText->GetColor().ToHtml(), expected.ToHtml()) << car;
        EXPECT_EQ(view->newFrame->GetColor().ToHtml(), expected.ToHtml()) << car;
    }
}
