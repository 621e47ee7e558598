/*
 * Fills and closes two offer popups, one for a car's cards and one for a booster's. The opener
 * sets OnPressesClaim and calls SetLootCardView; a claim runs that callback and then destroys the
 * popup, while closing destroys it without running the callback.
 */
#include "rewards/gifts/CollectionRewardsPopup.h"

#include "core/profile/PlayerBoosterData.h"
#include "core/profile/PlayerCarData.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/chests/LootData.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "garage/league/LeagueRarityColors.h"
#include "rewards/cards/LootBoosterView.h"
#include "rewards/cards/LootCarView.h"

#include <algorithm>
#include <fmt/format.h>

REFLECT(CollectionRewardsPopup, FIELDS(LootCarView, amountText, setGuareeText), OPTIONAL(carImage),
        HANDLERS(HandlePressedClaim, OnPressedClosed))
REFLECT(BoosterCollectionRewards, FIELDS(lootBoosterView, amountText, guarantedText),
        HANDLERS(HandlePressedClaim, OnPressedClosed))

namespace {

// Clamps before scaling so that the result always fits two hex digits, and adds a half to round:
// 0.5 gives 128, written as 80.
int Byte(float channel)
{
    return int(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

} // namespace

std::string CollectionRewardsPopup::GetGuarenteText(int extraAmount, Color color)
{
    return fmt::format("GUARANTEED : {}<color=#{:02X}{:02X}{:02X}{:02X}> CAR </color> CARDS", extraAmount,
                       Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
}

void CollectionRewardsPopup::SetLootCardView(const PlayerCarData& record, int extraAmount)
{
    // The card is given a count of 0, as the offered amount has its own label.
    LootCarView->SetFastCarView(LootObject{record.carId, 0}, 0);
    amountText->SetText(std::to_string(extraAmount));
    setGuareeText->SetText(GetGuarenteText(extraAmount, LeagueRarityColor(int(record.playerCarRaretiyValue()))));
}

void CollectionRewardsPopup::HandlePressedClaim()
{
    // The copy keeps the callback alive while it runs, even if it clears or replaces
    // OnPressesClaim. An empty one is skipped and the popup still closes.
    const std::function<void()> claim = OnPressesClaim;
    if (claim)
        claim();
    Destroy(GetObject());
}

void CollectionRewardsPopup::OnPressedClosed()
{
    Destroy(GetObject());
}

void CollectionRewardsPopup::OnEnable()
{
    // Without the picture object only the shrinking is skipped; the offer still works.
    if (!carImage) {
        Log::Error("NULL CAR CARD ERROR");
        return;
    }
    Tween::Scale(carImage, CardScale, 0.3f).SetEase(Ease::Linear);
}

std::string BoosterCollectionRewards::GuaranteeText(int extraAmount, const std::string& abilityName)
{
    return fmt::format("GUARANTEED : {} {} CARD", extraAmount, abilityName);
}

void BoosterCollectionRewards::SetLootCardView(const PlayerBoosterData& record, int extraAmount)
{
    const auto preset = GameData::FindBooster(record.boosterID);
    // The text needs the preset's name, so an unknown booster leaves the card and both labels as
    // they were.
    if (!preset)
        return;
    lootBoosterView->SetFast(LootObject{record.boosterID, 0}, 0);
    amountText->SetText(std::to_string(extraAmount));
    guarantedText->SetText(GuaranteeText(extraAmount, preset->AbilityName));
}

void BoosterCollectionRewards::HandlePressedClaim()
{
    const std::function<void()> claim = OnPressesClaim;
    if (claim)
        claim();
    Destroy(GetObject());
}

void BoosterCollectionRewards::OnPressedClosed()
{
    Destroy(GetObject());
}
