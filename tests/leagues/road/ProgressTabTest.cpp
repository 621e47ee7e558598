/*
 * Fills one level's card of the road with hand-made data and checks its rows, then checks the list
 * of levels built from the game's own data.
 */
#include "leagues/road/ProgressTab.h"

#include "core/profile/ProgressProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/leagues/GameProgress.h"
#include "engine/base/EnumNames.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"

using LevelCards = UiFixture;

TEST_F(LevelCards, EachKindThatALevelOpensGetsARowAndAnEmptyKindIsHidden)
{
    Show(R"(<Object name="List"/>)");
    const Ref<ProgressTab> card = Instantiate<ProgressTab>("Menu/Road/ProgressTab", Named("List"));
    card->SetActive(true);

    ProgressData level;
    level.LevelName = "Level 3";
    level.OpenedBoosters = {"turbo_1", "no_such_booster"};
    level.OpenedCars = {"s_4"};
    level.bossCarsToUncloks = {"s_4"};
    card->InitProgressTab(level);
    // Filled twice on purpose, since rows are added and not replaced: one known booster gives 2
    // entries after two fillings, and so does the one boss car.
    card->InitProgressTab(level);

    EXPECT_EQ(card->levelnameText->Text(), "Level 3");
    EXPECT_FALSE(card->ProgressUnLockedElementTrack->GetObject()->IsActiveSelf());
    EXPECT_TRUE(card->ProgressUnlockedElementBooster->GetObject()->IsActiveSelf());
    EXPECT_EQ(card->ProgressUnlockedElementBooster->unlockedBoosters.size(), 2u)
        << "a second filling adds, an unknown id makes none";
    // "s_4" is listed both as an opened car and as a boss car. It gets a boss entry and no car
    // entry, so the same car is not shown twice.
    EXPECT_TRUE(card->ProgressUnlockedElementCar->unlockedCars.empty());
    ASSERT_EQ(card->ProgressUnlockedElementBoss->unlockedBosses.size(), 2u);
    const Ref<UnlockedBoss> boss = card->ProgressUnlockedElementBoss->unlockedBosses.front();
    EXPECT_EQ(boss->bossRarityText->Text(), EnumName(GameData::FindCar("s_4")->carRarity));

    const std::vector<ProgressData> levels = ProgressProfile::GetProgressData(GameData::StreetRegimeId);
    ASSERT_EQ(levels.size(), 15u);
    EXPECT_EQ(levels[0].LevelName, "Level 1");
    EXPECT_TRUE(levels[0].bossCarsToUncloks.empty());
}
