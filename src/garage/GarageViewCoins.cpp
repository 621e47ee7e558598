/*
 * Spends and earns coins for the garage: buying the shown car, upgrading it, and the rewarded ad.
 * Both purchases work on a copy of the car's record, let Pay take the coins, and only then change
 * the copy and save it. ShowAffordability repaints the price of whichever of the two buttons is
 * active. A purchase also starts the padlock's opening, a chain of two tweens that share the
 * handle padlockOpening and end by evaluating the buttons again.
 */
#include "core/profile/ZorvathsProfile.h"
#include "core/sound/SoundController.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/GarageView.h"
#include "garage/ShownCar.h"
#include "menu/hub/HubAnimations.h"
#include "menu/hub/MenuPanel.h"
#include "online/ads/AdvertisementController.h"
#include "race/spawn/SpawnPoint.h"
#include "race/stage/CoinCollector.h"
#include "vehicles/effects/FXController.h"

namespace {

constexpr int CheapestUpgrade = 500;
constexpr float UpgradeButtonScale = 0.9f;
constexpr Vec3 PadlockRest{0, 295, 0};
constexpr float PadlockTop = 350;
constexpr float PadlockBottom = -500;
/// The interface's colour for what is wrong, and a face that has lost its light.
constexpr Color ShortColor{1, 0.302f, 0.369f, 1};
constexpr Color DimmedFace{0.75f, 0.75f, 0.8f, 1};

} // namespace

void GarageView::HandleCoinChanged(int coins)
{
    // Goes by the balance alone, not by the shown car's own price: 500 coins show the icon, 499
    // hide it.
    warningIcon->SetActive(coins >= CheapestUpgrade);
    ShowAffordability();
}

void GarageView::ShowPrice(Button& button, Label& label, Price& price)
{
    // The label's own colour is remembered on the first call, before the label can be painted in
    // ShortColor. Read any later, the warning colour could be taken for the normal one.
    if (!price.color)
        price.color = label.GetColor();
    const bool affordable = CoinCollector::Coin() >= price.amount;
    label.SetText(WithThousands(price.amount));
    label.SetColor(affordable ? *price.color : ShortColor);
    if (const Ref<Image> face = button.GetComponent<Image>()) {
        face->grey = !affordable;
        face->SetColor(affordable ? Colors::White : DimmedFace);
    }
}

void GarageView::ShowAffordability()
{
    // A hidden button keeps its old look until a later call finds it active.
    if (upgradeButton->GetObject()->IsActiveSelf())
        ShowPrice(*upgradeButton, *upgradePriceText, upgradePrice);
    if (buyCarButton->GetObject()->IsActiveSelf())
        ShowPrice(*buyCarButton, *carPriceText, buyPrice);
}

// Takes the price if the balance covers it, and tells whether it did. Exactly enough will do: 500
// coins pay a price of 500 and leave 0. A refusal takes nothing and shows the tooltip, which the
// next successful payment hides. Callers make their other checks first, since the coins are gone
// once this returns true.
bool GarageView::Pay(int price)
{
    const bool affordable = CoinCollector::Coin() >= price;
    carBuyToolTip->SetActive(!affordable);
    if (affordable)
        CoinCollector::SetCoin(CoinCollector::Coin() - price);
    return affordable;
}

void GarageView::OnPressedBuy()
{
    PlayerCarData record = ShownCar::Record();
    // The ownership check comes before Pay, so a car already collected costs nothing.
    if (record.isCollected() || !Pay(ShownCar::Preset().coinAmountForBuy))
        return;
    ++record.carCollectedAmount;
    ShownCar::Save(record);
    // Selecting it again makes it the last usable car.
    SpawnPoint::SetCurrentSelectedCarId(record.carId);
    // Hidden by hand, because EvaluateButtons runs only when the padlock's animation has ended.
    buyCarButton->SetActive(false);
    OpenPadlock();
}

void GarageView::OpenPadlock()
{
    ResetPadlock();
    padlockOpening = HubAnimations::Unlock(lockImage, unlockImage, PadlockTop, 0.5f).OnComplete(this, [this] {
        if (const auto sounds = SoundController::Instance())
            sounds->cashOutAudioSource->Play();
        FXController::Instance()->PlayBuyEffects();
        // The second tween takes over the handle from the finished first, so ResetPadlock can stop
        // whichever one is running.
        padlockOpening = Tween::LocalMoveY(unlockImage, PadlockBottom, 0.5f).OnComplete(this, [this] {
            ResetPadlock();
            EvaluateButtons();
        });
    });
}

void GarageView::ResetPadlock()
{
    // The tween is stopped first, or it would go on moving the images that are put back here.
    padlockOpening.Kill();
    lockImage->SetLocalPosition(PadlockRest);
    lockImage->SetLocalEulerAngles({});
    unlockImage->SetActive(false);
}

void GarageView::OnPressedUpgradeButton()
{
    PlayerCarData record = ShownCar::Record();
    // The button is gone from the stage game's own limit on; this guards only the balance table's, which is meant.
    if (!record.isCollected() || record.carLevel >= GameData::MaximumCarLevel() ||
        !Pay(GameData::GetCoinAmountThisLevel(record.carLevel)))
        return;
    // The price was looked up with the level before this step: a car at level 3 pays the amount
    // for 3 and is saved at 4.
    ++record.carLevel;
    ShownCar::Save(record);
    EvaluateButtons();
    SetInfo();
    FXController::Instance()->PlayUpgradeEffects();

    Object* button = upgradeButton->GetObject();
    // A punch still running is stopped and the scale put back to 0.9, so quick presses do not
    // start from a half-punched size.
    Tween::Kill(button);
    button->SetLocalScale(UpgradeButtonScale);
    Tween::PunchScale(button, 0.35f, 0.2f);
}

void GarageView::OnPressedWatchCoinAd()
{
    MenuPanel::Instance()->ShowRewardedAd(this, [this] { MakeCoinAnimation(ZorvathsProfile::CoinAdAmount); });
}

void GarageView::MakeCoinAnimation(int amount)
{
    CoinCollector::Instance()->AddCoin(amount, true);
    HubAnimations::FlyCoins(moneyIcon, MenuPanel::Instance()->child);
}
