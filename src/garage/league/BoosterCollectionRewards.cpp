/*
 * Fills and closes the two popups that offer extra cards, one for a booster and one for a car.
 * Both work alike: SetLootCardView writes the picture, the amount and the guarantee line, and
 * either button destroys the popup. A claim then also calls the function stored in OnPressesClaim,
 * so the opener has to set it before the press; if it is empty, the popup just closes.
 */
#include "garage/league/BoosterCollectionRewards.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerBoosterData.h"
#include "core/profile/PlayerCarData.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/league/CarCardsScreen.h"
#include "garage/league/GarageBadges.h"
#include "garage/setup/SortRibbon.h"

#include <fmt/format.h>

REFLECT(BoosterCollectionRewards, FIELDS(boosterImage, amountText, guarantedText), OPTIONAL(boosterNameText),
        HANDLERS(HandlePressedClaim, OnPressedClosed))
REFLECT(CollectionRewardsPopup, FIELDS(carPicture, amountText, setGuareeText), OPTIONAL(carNameText, carImage),
        HANDLERS(HandlePressedClaim, OnPressedClosed))

namespace {

int Byte(float channel)
{
    // Rounds to the nearest step: 0.5 becomes 128, written as 80 in the colour tag. The clamp
    // keeps each channel within two hex digits.
    return int(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

} // namespace

std::string BoosterCollectionRewards::GuaranteeText(int extraAmount, const std::string& abilityName)
{
    return fmt::format("GUARANTEED : {} {} CARD", extraAmount, abilityName);
}

void BoosterCollectionRewards::SetLootCardView(const PlayerBoosterData& record, int extraAmount)
{
    const auto preset = GameData::FindBooster(record.boosterID);
    if (!preset)
        return;
    boosterImage->SetSprite(preset->abilitySprite);
    if (boosterNameText)
        LocalizationController::GetTranslateText("Abilities", BoosterTitleKey(preset->AbilityName),
                                                 [this](const std::string& text) { boosterNameText->SetText(text); });
    amountText->SetText(std::to_string(extraAmount));
    // The name label is translated, while this line is fixed English around the preset's own name.
    guarantedText->SetText(GuaranteeText(extraAmount, preset->AbilityName));
}

void BoosterCollectionRewards::HandlePressedClaim()
{
    // The opener may hide what holds the offer, so the offer goes first.
    const std::function<void()> claim = OnPressesClaim;
    // The call below uses a local copy, because the member belongs to the component destroyed
    // here.
    Destroy(GetObject());
    if (claim)
        claim();
}

void BoosterCollectionRewards::OnPressedClosed()
{
    Destroy(GetObject());
}

std::string CollectionRewardsPopup::GetGuarenteText(int extraAmount, Color color)
{
    return fmt::format("GUARANTEED : {}<color=#{:02X}{:02X}{:02X}{:02X}> CAR </color> CARDS", extraAmount,
                       Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
}

void CollectionRewardsPopup::SetLootCardView(const PlayerCarData& record, int extraAmount)
{
    const auto preset = GameData::FindCar(record.carId);
    if (!preset)
        return;
    // Sprite and material both follow the player's record, so the offer shows the car in its
    // current skin and painted as on its garage card.
    carPicture->SetSprite(GameData::GetCarSprite(record.carId, record.currentSkinId));
    carPicture->SetMaterial(CarCard::PictureMaterial(preset, record));
    if (carNameText)
        carNameText->SetText(preset->m_carName);
    amountText->SetText(std::to_string(extraAmount));
    setGuareeText->SetText(
        GetGuarenteText(extraAmount, GameData::GetCarRarityColor(int(record.playerCarRaretiyValue()))));
}

void CollectionRewardsPopup::HandlePressedClaim()
{
    // Copied out before the component that holds it is destroyed.
    const std::function<void()> claim = OnPressesClaim;
    Destroy(GetObject());
    if (claim)
        claim();
}

void CollectionRewardsPopup::OnPressedClosed()
{
    Destroy(GetObject());
}

void CollectionRewardsPopup::OnEnable()
{
    // The field is optional; without it only the scaling is left out.
    if (!carImage) {
        Log::Error("NULL CAR CARD ERROR");
        return;
    }
    Tween::Scale(carImage, CardScale, 0.3f).SetEase(Ease::Linear);
}
