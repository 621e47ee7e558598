/*
 * Fills the popup with a car's name, picture and rarity colour, plays its entrance when it is
 * enabled, and passes the claim button's press on to Claimed.
 */
#include "leagues/boss/BossCarTakePopup.h"

#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(BossCarTakePopup, FIELDS(carNameText, carImage, carRarirtyImage, carShineLight), OPTIONAL(newBG),
        HANDLERS(OnPressedClaim))

namespace {

/// The car grows to this scale as it is shown.
constexpr float CarShownScale = 2.25f;
constexpr float CarGrowTime = 1;
constexpr float ShinePulseTime = 1;

} // namespace

void BossCarTakePopup::SetBossCarTakePopup(const CarPreset& carPreset)
{
    // Without a skin or its sprite, the picture already set on the image stays.
    if (!carPreset.carSkins.empty() && carPreset.carSkins.front().skinSprite)
        carImage->SetSprite(carPreset.carSkins.front().skinSprite);
    carNameText->SetText(carPreset.CarName());
    carRarirtyImage->SetColor(GameData::GetCarRaretyColor(int(carPreset.carRarity)));
}

void BossCarTakePopup::OnPressedClaim()
{
    Claimed.SafeInvoke();
}

void BossCarTakePopup::OnEnable()
{
    if (newBG)
        newBG->SetActive(true);
    // The car grows once and settles, while the light swings between its starting scale and 1
    // without end.
    Tween::Scale(carImage, CarShownScale, CarGrowTime).SetEase(Ease::InOutBounce);
    Tween::Scale(carShineLight, 1, ShinePulseTime).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Yoyo);
}
