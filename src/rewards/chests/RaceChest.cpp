/*
 * Derives the race chest's bar and tip from the profile's count of completed races; nothing is
 * counted here. The bar is redrawn through SetDefault, either at once or after
 * SetDefaultCoroutine's wait. GiveGift is separate from the bar: it does not check the count, so
 * its caller decides when a chest is due.
 */
#include "rewards/chests/RaceChest.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/chests/LootData.h"
#include "data/leagues/Leagues.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/TopHeader.h"
#include "menu/tooltips/ToolTipsController.h"
#include "menu/widgets/BasicSlider.h"
#include "race/setup/WorldLoading.h"
#include "rewards/chests/LootProfile.h"

REFLECT(RaceChest, FIELDS(BasicSlider, chestImage), OPTIONAL(infoText))

namespace {

constexpr float Bounce = 1.2f;
constexpr float BounceTime = 0.05f;

} // namespace

void RaceChest::OnEnable()
{
    SetDefault(false);
}

void RaceChest::SetDefault(bool animation)
{
    // The remainder starts the bar again after each chest: 23 races show 3 of 10, and 30 show 0
    // rather than a full bar.
    BasicSlider->InitValue(PlayerProfile::CompletedRace() % RacesPerChest, RacesPerChest);
    if (!animation)
        return;
    const Vec3 scale = chestImage->GetObject()->LocalScale();
    // Four yoyo loops go up, down, up and down, so the chest ends at the scale it began with; an
    // odd count would leave it enlarged.
    Tween::Scale(chestImage, scale * Bounce, BounceTime).SetLoops(4, LoopType::Yoyo);
}

void RaceChest::SetDefaultCoroutine()
{
    StartRoutine(SetDefaultLater());
}

Routine RaceChest::SetDefaultLater()
{
    // The count is read after the wait, so a race recorded during that second is included.
    co_await Seconds(1);
    SetDefault(false);
}

void RaceChest::GiveGift()
{
    // The street regime is the first, and the only one that the league opens.
    WorldLoading::RegimeSettings = WorldLoading::streetRegime();
    // Level 1 stands when no normal league has the last id.
    int level = 1;
    const std::string last = Leagues::GetLastLeagueId();
    for (const auto& league : GameData::GetLeagues()->NormalLeagues())
        if (league->leagueId == last)
            level = league->LeagueLevel;
    LootData chest = GameData::GetCertainChestData(level, ChestType::RaceChest);
    chest.rewardType = RewardType;
    LootProfile::SaveGiftLoot(chest, true, false, true);
}

void RaceChest::OnPointerClick(const PointerEvent&)
{
    // Runs from 10 down to 1, never 0: after 20 races it is 10, after 29 it is 1.
    const int needed = RacesPerChest - PlayerProfile::CompletedRace() % RacesPerChest;
    std::string first, second;
    LocalizationController::GetTranslateText("ToolTips", "raceChest_1",
                                             [&first](const std::string& text) { first = text; });
    LocalizationController::GetTranslateText("ToolTips", "raceChest_2",
                                             [&second](const std::string& text) { second = text; });
    const Ref<ToolTipsController> tips = ToolTipsController::Instance();
    const Ref<MenuController> menu = MenuController::Existing();
    if (tips)
        tips->ShowElement(first + " " + std::to_string(needed) + " " + second, GetObject(),
                          menu && menu->topHeader ? menu->topHeader->GetObject() : nullptr);
}
