/*
 * Shows the selected car's figures and decides which buttons it gets. SetInfo fills the stars and
 * stat bars, while EvaluateBuyButton splits into an owned car, which can be raced and upgraded,
 * and a locked one, which is for sale or held by a boss. MakeBossCarOpenedAnim holds a beaten
 * boss's car back for one more look, so that RevealBossCar can play before the car is offered.
 */
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/GarageView.h"
#include "garage/LockedCarVisualManager.h"
#include "garage/ShownCar.h"
#include "menu/hub/LevelProfile.h"
#include "menu/hub/RaceView.h"
#include "menu/hub/WelcomeGiftPopup.h"
#include "vehicles/physics/CarController.h"

namespace {

/// The figures that fill a bar.
constexpr float FullSpeed = 500;
constexpr float FullAcceleration = 700;
constexpr float RevealSeconds = 2;

void ShowStat(const Ref<Image>& bar, float share, const Ref<Label>& label, std::string figure)
{
    // Quick browsing can restart a bar in mid-animation, so the old tweens are ended first. White
    // is set again because a tint cut short would leave the bar partly green; the two yoyo loops
    // go to green and back.
    Tween::Kill(label);
    Tween::TypeText(label, std::move(figure), 0.5f);
    Tween::Kill(bar);
    bar->SetColor(Colors::White);
    Tween::Fill(bar, share, 1);
    Tween::Tint(bar, Colors::Green, 0.25f).SetEase(Ease::Flash).SetLoops(2, LoopType::Yoyo);
}

} // namespace

const std::vector<CarColor>& GarageView::GetCurrentCarColorPreset()
{
    return ShownCar::Preset().carColors;
}

const std::vector<CarSkin>& GarageView::GetCurrentSelectedCarSkins()
{
    return ShownCar::Preset().carSkins;
}

bool GarageView::IsCarLocked()
{
    return !ShownCar::Record().isCollected();
}

bool GarageView::IsBossBeat(const std::string& carId)
{
    const auto& bosses = RaceView::allBossIds;
    // Bosses listed before the next one to beat count as beaten: with A, B, C and C next, A and B
    // are beaten and C is not. An id outside the list is never beaten, and if the next boss is not
    // listed, every listed one is.
    return std::ranges::find(bosses, carId) < std::ranges::find(bosses, LevelProfile::NextBeatBoss());
}

void GarageView::SetInfo()
{
    const CarPreset& preset = ShownCar::Preset();
    const int level = ShownCar::Record().carLevel;
    carName->SetText(preset.m_carName);
    for (size_t i = 0; i < listOfStar.size(); ++i)
        listOfStar[i]->SetActive(int(i) < level - 1);

    const CarConfig& config = preset.GetCarConfig();
    const float torque = float(GameData::GetLevelTorque(config.MaxMotorTorque, level));
    // Takes the last wheel found, so the template car needs at least one WheelCollider.
    const float wheelRadius = preset.TemplateCar().GetComponentsInChildren<WheelCollider>().back()->radius;
    const int speed = GameData::GetCarSpeed(torque, config.MaxRPM);
    const int acceleration = int(GameData::GetCarAcceleration(torque, wheelRadius));
    // A speed of 250 fills half its bar, as an acceleration of 350 does the next. Handling gets
    // both its share and its text from the preset.
    ShowStat(speedSlider, float(speed) / FullSpeed, speedText, std::to_string(speed));
    ShowStat(accelerationSlider, float(acceleration) / FullAcceleration, accelerationText,
             std::to_string(acceleration));
    ShowStat(handleSlider, preset.GetUIHandlingSliderValue(level), handlingText, preset.GetUIHandlingLabelValue(level));
}

void GarageView::EvaluateButtons()
{
    carNameparent->SetActive(true);
    leftButton->SetActive(true);
    rightButton->SetActive(true);
    EvaluateBuyButton();
}

void GarageView::EvaluateBuyButton()
{
    const PlayerCarData record = ShownCar::Record();
    const bool owned = record.isCollected();
    fastRaceButton->SetActive(owned && !WelcomeGiftPopup::InOnboarding);
    upgradeButton->SetActive(owned && record.carLevel < GameData::ZorvathCarMaximumLevel());
    garageIcon->SetActive(owned);
    lockImage->SetActive(!owned);
    // SetCarStates switches this parent with the garage, so here it tells whether the garage is
    // open.
    SetCustomPanel(owned && carGarageButtonParent->IsActiveSelf());
    if (owned)
        OfferOwnedCar(record.carLevel);
    else
        OfferLockedCar(ShownCar::Preset());
    // Cleared after the offer has read it, so a reveal starts once and its own later call here
    // finds the flag down.
    MakeBossCarOpenedAnim = false;
}

void GarageView::OfferOwnedCar(int carLevel)
{
    raceView->raceButton->SetActive(true);
    beatBossForCarText->SetActive(false);
    buyCarButton->SetActive(false);
    upgradePrice.amount = GameData::GetCoinAmountThisLevel(carLevel);
    ShowPrice(*upgradeButton, *upgradePriceText, upgradePrice);
}

void GarageView::OfferLockedCar(const CarPreset& preset)
{
    // A boss's car stays held until the boss is beaten, and also while its reveal is pending. With
    // the boss beaten and the flag set, the lock and text show first; the second evaluation, with
    // the flag cleared, brings the buy button.
    const bool heldByBoss = preset.isPlayerBossCar && (MakeBossCarOpenedAnim || !IsBossBeat(preset.m_CarId));
    buyPrice.amount = preset.coinAmountForBuy;
    ShowPrice(*buyCarButton, *carPriceText, buyPrice);
    buyCarButton->SetActive(!heldByBoss);
    beatBossForCarText->SetActive(heldByBoss);
    if (!heldByBoss)
        return;

    ShownCar::ShowLock();
    beatBossForCarText->SetText("Beat  " + GameData::GetBossScriptableObject(preset.m_CarId)->bossName);
    if (MakeBossCarOpenedAnim)
        StartRoutine(RevealBossCar());
}

Routine GarageView::RevealBossCar()
{
    // Keeps the player on this car during the wait, since the steps after it act on whichever car
    // is then selected.
    SetNavigable(false);
    co_await Seconds(RevealSeconds);
    SetNavigable(true);
    EvaluateBuyButton();
    if (const auto lock = ShownCar::Lock())
        lock->RevealCar();
}
