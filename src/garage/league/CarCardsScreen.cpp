/*
 * Draws the garage's car cards and keeps them in step with the player's car data. The grid creates
 * blank cards over several frames, then gives one to each street car in garage order and remembers
 * it by car id. Fill turns a record into a card: SetCarPreset lays down pictures, figures and
 * progress, and the calls after it settle the lock and the level-up marks, so their order matters.
 * A press travels back through the map and leaves the screen as a car id.
 */
#include "garage/league/CarCardsScreen.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "garage/PicturePaint.h"
#include "garage/league/GarageBadges.h"
#include "garage/league/LeagueRarityColors.h"
#include "garage/league/RarityMaterialHolder.h"
#include "menu/frame/MenuController.h"
#include "vehicles/physics/CarController.h"

#include <algorithm>
#include <fmt/format.h>

REFLECT(CarCard,
        FIELDS(carNameText, levelText, neededTopUpgradeCollectedText, collectedAmountAtThisLevelText, slash,
               onlyShopAvailable, speedText, accText, handlingText, unlockedText, speedExtraText, accExtraText,
               handlingExtraText, lockImage, sliderImage, levelUpImage, speedTab, accelerationTab, handlingTab,
               speedBarLevelUpImage, acceleraationLevelUpImage, handlingLevelUpImage, bossBg, normalBg,
               carbackgroundImage, carImage, newCarText, levelIcon, levelSlider),
        OPTIONAL(closeClick))

REFLECT(CarCardsScreen, FIELDS(carCadPrefab, collectedScrollParent, collectableScrollParent, collectableHeader),
        OPTIONAL(scrollParent))

namespace {

constexpr Color Green{0, 1, 0, 1};

float WheelRadius(const CarPreset& preset)
{
    // Takes the last wheel collider of the template car; the template must have at least one, as
    // back() on an empty list is undefined.
    return preset.TemplateCar().GetComponentsInChildren<WheelCollider>().back()->radius;
}

int Acceleration(float torque, float radius)
{
    // The fraction is dropped here, so the gain on a card, a difference of two such results,
    // agrees with the whole numbers shown.
    return int(GameData::GetCarAcceleration(torque, radius));
}

std::vector<std::string> StreetCarIds()
{
    std::vector<std::string> ids;
    for (const auto& regime : GameData::AllRegimes())
        if (regime->RegimeId() == GameData::StreetRegimeId)
            for (const auto& car : regime->m_AvailableCars)
                ids.push_back(car->m_CarId);
    return ids;
}

/// The name of the boss whose league gives this car.
std::string BossNameOf(const std::string& carId)
{
    for (const auto& league : GameData::GetLeagues()->BossLeagues())
        if (league->boss && league->boss->bossCar && league->boss->bossCar->m_CarId == carId)
            return league->boss->bossName;
    // No boss league gives this car, so the lock text ends up without a name.
    return {};
}

std::shared_ptr<Material> CardMaterial(size_t index)
{
    // Null without a menu or a holder; both callers then leave the background's material alone.
    const Ref<MenuController> menu = MenuController::Existing();
    return menu && menu->rarityMaterialHolder ? menu->rarityMaterialHolder->At(index) : nullptr;
}

} // namespace

// The card.

std::shared_ptr<Material> CarCard::PictureMaterial(const std::shared_ptr<CarPreset>& preset,
                                                   const PlayerCarData& record)
{
    return InterfacePaint(GameData::GetSpriteColor(preset, record));
}

void CarCard::SetCarPreset(const PlayerCarData& record, const std::shared_ptr<CarPreset>& preset)
{
    _playerCarData = cardData = record;
    bossBg->SetActive(record.isPlayerBossCar);
    normalBg->SetActive(!record.isPlayerBossCar);

    carImage->SetSprite(GameData::GetCarSprite(record.carId, record.currentSkinId));
    carImage->SetMaterial(PictureMaterial(preset, record));

    const int rarity = int(record.playerCarRaretiyValue());
    rarityColor = LeagueRarityColor(rarity);
    carbackgroundImage->SetColor(rarityColor);
    // Only rarities 0 to 3 have a material looked up here. Setting it also replaces the grey
    // background that an earlier fill may have left.
    if (rarity >= 0 && rarity <= 3)
        if (const auto material = CardMaterial(size_t(rarity)))
            normalBg->SetMaterial(material);

    levelText->SetText(std::to_string(record.CarLevelView()));
    carNameText->SetText(preset->m_carName);
    carNameText->SetColor(rarityColor);

    const CarConfig& config = preset->GetCarConfig();
    const float radius = WheelRadius(*preset);
    // Speed and acceleration both come from the torque at the car's level, so a level-up moves
    // both.
    const int torque = GameData::GetLevelTorque(config.MaxMotorTorque, record.carLevel);
    const int acceleration = Acceleration(float(torque), radius);
    const int speed = GameData::GetCarSpeed(float(torque), config.MaxRPM);
    handlingText->SetText(preset->GetUIHandlingLabelValue(record.carLevel));
    SetAccelerationTab(std::to_string(acceleration));
    SetSpeedTab(std::to_string(speed));
    handlingTab->SetFillAmount(preset->GetUIHandlingSliderValue(record.carLevel));

    const int collected = record.CollectedAmountAtThisLevel();
    const int needed = record.NeededCurrentLevelPassAmountOfCard();
    // With enough cards for the next level, the labels show what one more torque step would add: a
    // speed of 200 now and 206 then gives "+6". They are only switched on here; Fill turns them
    // off through CloseNextLevelState when the car cannot be upgraded.
    if (collected >= needed) {
        const float more = float(torque) + GainTorque;
        accExtraText->SetText(fmt::format("+{}", Acceleration(more, radius) - acceleration));
        speedExtraText->SetText(fmt::format("+{}", GameData::GetCarSpeed(more, config.MaxRPM) - speed));
        handlingExtraText->SetText("+" + preset->GetHandlingValueNextLevelWillAdd(record.carLevel));
        accExtraText->SetActive(true);
        speedExtraText->SetActive(true);
        handlingExtraText->SetActive(true);
    }

    // The slash label carries the whole progress text in both cases, "MAX LEVEL" or a fraction
    // such as "3/10". That is why the two amount labels are hidden at the top level and blank
    // below it.
    if (record.isMaximumLevelReached()) {
        neededTopUpgradeCollectedText->SetActive(false);
        collectedAmountAtThisLevelText->SetActive(false);
        slash->SetText("MAX LEVEL");
        levelSlider->SetValueWithoutNotify(1);
        RemoveLevelUp();
    } else {
        neededTopUpgradeCollectedText->SetActive(true);
        collectedAmountAtThisLevelText->SetActive(true);
        neededTopUpgradeCollectedText->SetText("");
        collectedAmountAtThisLevelText->SetText("");
        slash->SetText(fmt::format("{}{}{}", collected, "/", needed));
        levelSlider->SetValueWithoutNotify(float(collected) / float(needed));
    }

    // Without a single card such a car is marked as shop-only and locked. isBosCar is a separate
    // flag from isPlayerBossCar, which picks the background above and the lock text in Fill.
    if (record.isBosCar && record.carCollectedAmount == 0) {
        SetStateOnlyShopAvailable(true);
        lockImage->SetActive(true);
        SetLevelShown(false);
    } else {
        SetStateOnlyShopAvailable(false);
    }
}

void CarCard::SetLevelShown(bool shown)
{
    levelSlider->SetActive(shown);
    levelText->SetActive(shown);
    levelIcon->SetActive(shown);
}

// Serves both kinds of lock text. The label takes rarityColor, so SetCarPreset must have run on
// the card before; Fill keeps that order.
void CarCard::ShowLockText(const char* key, const std::string& name, bool isBoss)
{
    unlockedText->SetActive(true);
    LocalizationController::GetTranslateText(
        "UIPrefabs", key, [this, name](const std::string& text) { unlockedText->SetText(text + " " + name); });
    unlockedText->SetColor(rarityColor);
    lockImage->SetActive(true);
    MakeCardGray(carImage->OwnMaterial(), isBoss);
    SetLevelShown(false);
}

void CarCard::SetUnlockedText(const std::string& collectableLevelName)
{
    ShowLockText("CarCarPrefab_LevelUnclockedTExt", collectableLevelName, false);
}

void CarCard::SetBossCarUnlockedLevel(const std::string& bossNameBeat)
{
    ShowLockText("CarCarPrefab_BeatText", bossNameBeat, true);
}

void CarCard::RemoveUnLockedText()
{
    unlockedText->SetActive(false);
    lockImage->SetActive(false);
    SetLevelShown(true);
}

void CarCard::SetStateOnlyShopAvailable(bool state)
{
    // Switching off hides the label alone and leaves the materials as they are.
    onlyShopAvailable->SetActive(state);
    if (state)
        MakeCardGray(carImage->OwnMaterial(), false);
}

void CarCard::MakeCardGray(const std::shared_ptr<Material>& material, bool isBoss)
{
    // Background and picture turn grey independently: the background needs the menu's grey
    // material, the picture gets shader values. With a null picture material the background still
    // changes.
    if (const auto grey = CardMaterial(RarityMaterialHolder::GreyIndex))
        normalBg->SetMaterial(grey);
    if (!material)
        return;
    material->SetFloat("_Grayscale", 1);
    material->SetFloat("_ColorContrast", 1);
    material->SetFloat("_PostBrightness", 0.5f);
    material->SetFloat("_BaseContrast", isBoss ? 0.75f : 1);
}

void CarCard::SetLevelUp()
{
    levelUpImage->SetActive(true);
    sliderImage->SetColor(Green);
}

void CarCard::RemoveLevelUp()
{
    levelUpImage->SetActive(false);
    sliderImage->SetColor(Colors::White);
}

void CarCard::SetNextLevelState(int speed, int acceleration, float handling)
{
    speedBarLevelUpImage->SetActive(true);
    acceleraationLevelUpImage->SetActive(true);
    handlingLevelUpImage->SetActive(true);
    // Speed and acceleration arrive as plain figures and are scaled to a fill amount here;
    // handling already is one.
    speedBarLevelUpImage->SetFillAmount(float(speed) / FullSpeed);
    acceleraationLevelUpImage->SetFillAmount(float(acceleration) / FullAcceleration);
    handlingLevelUpImage->SetFillAmount(handling);
}

void CarCard::CloseNextLevelState()
{
    speedBarLevelUpImage->SetActive(false);
    acceleraationLevelUpImage->SetActive(false);
    handlingLevelUpImage->SetActive(false);
    // SetCarPreset may have switched these three labels on, so this has to run after it.
    speedExtraText->SetActive(false);
    accExtraText->SetActive(false);
    handlingExtraText->SetActive(false);
}

void CarCard::SetAsNew()
{
    newCarText->SetActive(true);
}

void CarCard::SetAsNotNew()
{
    newCarText->SetActive(false);
}

void CarCard::SetAccelerationTab(const std::string& carAcceleration)
{
    accText->SetText(carAcceleration);
    // The bar is read back from the text. atoi takes the leading digits and gives 0 for text that
    // does not begin with a number, which would empty the bar.
    accelerationTab->SetFillAmount(float(std::atoi(carAcceleration.c_str())) / FullAcceleration);
}

void CarCard::SetSpeedTab(const std::string& speed)
{
    speedText->SetText(speed);
    speedTab->SetFillAmount(float(std::atoi(speed.c_str())) / FullSpeed);
}

void CarCard::SetHandlingTab(float sliderValue)
{
    handlingTab->SetFillAmount(sliderValue);
}

void CarCard::OnPointerClick(const PointerEvent&)
{
    // With closeClick set the card is for display only.
    if (closeClick)
        return;
    OnPressedCarCard.SafeInvoke(Ref<CarCard>(this));
}

// The grid.

std::vector<PlayerCarData> CarCardsScreen::ShownCars()
{
    // The player's data may list cars outside the street regime; they are dropped before sorting,
    // so they get no card.
    const std::vector<std::string> ids = StreetCarIds();
    std::vector<PlayerCarData> cars = GameData::AllPlayerCarData();
    std::erase_if(cars, [&](const PlayerCarData& car) { return std::ranges::find(ids, car.carId) == ids.end(); });
    return GarageOrder(std::move(cars));
}

Routine CarCardsScreen::InitCarGarageScreen(std::function<void()> completed)
{
    // Makes blank cards only, one per frame to spread the cost. InitilizeCarCardsScreen must wait
    // for the end: with an empty pool it would still mark the grid as filled and hand out nothing.
    carCardsPrefabPoll.clear();
    for (size_t count = StreetCarIds().size(); count > 0; --count) {
        carCardsPrefabPoll.push_back(Instantiate(carCadPrefab, collectableScrollParent));
        co_await NextFrame();
    }
    // Set before the callback, so a callback that looks at the flag finds it true.
    isInit = true;
    if (completed)
        completed();
}

void CarCardsScreen::InitilizeCarCardsScreen()
{
    // Lets only the first call through, so the subscription and the handing out of cards happen
    // once.
    if (std::exchange(filled, true))
        return;
    PlayerProfile::OnPlayerCarDataChanged.Add(this, &CarCardsScreen::HandleChangeCarData);
    for (const PlayerCarData& car : ShownCars()) {
        if (carCardsPrefabPoll.empty())
            break;
        const Ref<CarCard> card = carCardsPrefabPoll.front();
        carCardsPrefabPoll.pop_front();
        Fill(card, car);
        carCardDictionary[car.carId] = card;
        card->OnPressedCarCard.Add(this, &CarCardsScreen::OnPressedCarCard);
        card->GetObject()->SetActive(true);
    }
}

void CarCardsScreen::Fill(const Ref<CarCard>& card, const PlayerCarData& record)
{
    // A car without a preset leaves its card untouched.
    const std::shared_ptr<CarPreset> preset = GameData::FindCar(record.carId);
    if (!preset)
        return;
    // The card moves between the two parents on a refill, so a car that gains its first card
    // changes section here.
    if (record.carCollectedAmount > 0) {
        card->GetObject()->SetParent(collectedScrollParent, false);
        if (record.IsNewCar())
            card->SetAsNew();
        else
            card->SetAsNotNew();
    } else {
        card->GetObject()->SetParent(collectableScrollParent, false);
        card->SetAsNotNew();
    }

    // Has to come before the lock and level-up calls below: it sets the colour that the lock text
    // uses and may switch on labels that CloseNextLevelState hides again.
    card->SetCarPreset(record, preset);

    const bool hasCards = record.carCollectedAmount > 0;
    // A car with cards is open. Without cards, a player boss car stays locked behind its boss even
    // when it is unlockable, an ordinary unlockable car is open, and any other car names the
    // trophy level that opens it.
    if (record.isUnlockable() || hasCards) {
        if (hasCards || !record.isPlayerBossCar)
            card->RemoveUnLockedText();
        else
            card->SetBossCarUnlockedLevel(BossNameOf(record.carId));
    } else if (record.isPlayerBossCar) {
        card->SetBossCarUnlockedLevel(BossNameOf(record.carId));
    } else {
        card->SetUnlockedText(GameData::GetRegimeTrophyNameFromLevel(record.collectableLevel));
    }

    // Repeats the lock from SetCarPreset, because RemoveUnLockedText above may just have hidden
    // the lock and shown the level parts of a shop-only car.
    if (record.isBosCar && !hasCards) {
        card->lockImage->SetActive(true);
        card->levelSlider->SetActive(false);
        card->levelText->SetActive(false);
        card->levelIcon->SetActive(false);
    }

    // 12 cards of 10 needed give 1.2 and qualify, 9 of 10 give 0.9 and do not. The top level is
    // ruled out separately, whatever the counts say.
    const bool upgradeable =
        float(record.CollectedAmountAtThisLevel()) / float(record.NeededCurrentLevelPassAmountOfCard()) >= 1 &&
        !record.isMaximumLevelReached();
    if (upgradeable) {
        card->SetLevelUp();
        const CarConfig& config = preset->GetCarConfig();
        // The preview uses the torque of the level above, so a car at level 4 shows the bars of
        // level 5.
        const float torque = float(GameData::GetLevelTorque(config.MaxMotorTorque, record.carLevel + 1));
        card->SetNextLevelState(GameData::GetCarSpeed(torque, config.MaxRPM),
                                Acceleration(torque, WheelRadius(*preset)),
                                preset->GetUIHandlingSliderValue(record.carLevel + 1));
    } else {
        card->RemoveLevelUp();
        card->CloseNextLevelState();
    }
}

void CarCardsScreen::UpdateCard(const std::string& carId)
{
    // The record is looked up afresh by id, so the card shows what GameData holds now; an id
    // without a card changes nothing.
    const auto card = carCardDictionary.find(carId);
    if (card == carCardDictionary.end())
        return;
    for (const PlayerCarData& car : GameData::AllPlayerCarData())
        if (car.carId == carId) {
            Fill(card->second, car);
            return;
        }
}

void CarCardsScreen::UpdateCards()
{
    // UpdateCard passes over cars without a card, such as those outside the street regime.
    for (const PlayerCarData& car : GameData::AllPlayerCarData())
        UpdateCard(car.carId);
}

void CarCardsScreen::CheckHeader()
{
    // Only active car cards under this parent keep the header up. Fill moves cards without
    // touching the header, so call this after a move.
    bool any = false;
    for (const Ref<Object>& child : collectableScrollParent->Children())
        any = any || (child->GetComponent<CarCard>() && child->IsActiveSelf());
    collectableHeader->SetActive(any);
}

void CarCardsScreen::OnPressedCarCard(Ref<CarCard> card)
{
    // Searched by value, since the map goes from car id to card and the event needs the id.
    for (const auto& [id, shown] : carCardDictionary)
        if (shown == card) {
            OnPresedCard.SafeInvoke(id);
            return;
        }
}

void CarCardsScreen::HandleChangeCarData(const PlayerCarData& playerCarData)
{
    // Only the id of the incoming record is used; the card is drawn from GameData, which must
    // already hold the change.
    if (carCardDictionary.contains(playerCarData.carId))
        UpdateCard(playerCarData.carId);
}

void CarCardsScreen::OnDestroy()
{
    // Takes back the subscription made in InitilizeCarCardsScreen, so no change is reported to a
    // destroyed screen.
    PlayerProfile::OnPlayerCarDataChanged.Remove(Ref<const Trackable>(this), &CarCardsScreen::HandleChangeCarData);
}
