/*
 * Fills three pieces of the grid's interface: the row of one racer, the card with that racer's
 * details, and a stake button. A row keeps the racer given to SetSortRibbon and hands it on
 * through OnPressedSortRibbon when pressed; SetSortCarInfo draws a racer on the card without
 * storing it. Both take pictures and paint from GameData and RaceSetupRules by car, skin and
 * colour id, so a car looks alike in the two places. Translated texts arrive through callbacks,
 * which hold their own copy of the label they write to.
 */
#include "garage/setup/SortRibbon.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "core/sound/SoundController.h"
#include "core/util/SetActiveIfBound.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "data/content/PerkScriptableObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/setup/RaceSetupRules.h"
#include "leagues/RegimeProfile.h"
#include "online/leaderboards/LeaderboardRacerInfo.h"
#include "online/names/SwearWordCensorer.h"
#include "race/setup/Racer.h"

// Names under OPTIONAL may be left unbound in a scene, so the code tests them before use. Those
// under FIELDS are used without a test and must be bound.
REFLECT(SortRibbon, FIELDS(playerNameText, carImage, slotImage),
        OPTIONAL(stackEarning, flagImage, playerBackgroundImage, speedUp, speedDown), HANDLERS(OnPressed))
REFLECT(SortCarInfo, FIELDS(carTopSpeedText, carAccelerationText, carHandlingText, carName, carLevel, playerName),
        OPTIONAL(racerLevelText, racerTrophyText, perkInfo, boostersNames, carImage, racerFlag, rarityHeader,
                 speedSlider, accelerationSlider, handlingSlider, perkImage, perkInfoImage, boosterImages,
                 perkInfoBalon, perkButton),
        HANDLERS(OnPressed, OnPressedPerKInfo))
REFLECT(StackView, OPTIONAL(stackCoinText, backgroundImage), HANDLERS(OnPressed))

namespace {

// Added to the audio source's current pitch at each tick, so four ticks raise a pitch of 1.0 to
// 1.1.
constexpr float PitchStep = 0.025f;

// Writes the translated word and the level into the label, so "Level" and 7 give "Level 7". Only
// the bare number is returned, since the word is known first inside the callback.
std::string LevelTitle(int level, const Ref<Label>& label)
{
    const std::string number = std::to_string(level);
    LocalizationController::GetTranslateText("MainMenuScene", "GarageBoosterPopup_LevelTitle",
                                             [label, number](const std::string& text) {
                                                 if (label)
                                                     label->SetText(text + " " + number);
                                             });
    return number;
}

} // namespace

// One booster has its title under a plural key: "Shockwave" gives "Shockwave_Titles", while a name
// such as "Abc" gives "Abc_Title".
std::string BoosterTitleKey(const std::string& boosterName)
{
    return boosterName + (boosterName == "Shockwave" ? "_Titles" : "_Title");
}

// A press does nothing while the row is locked by unTouchable or has no racer yet, so listeners
// are not handed a null racer.
void SortRibbon::OnPressed()
{
    if (unTouchable || !racer)
        return;
    OnPressedSortRibbon.SafeInvoke(racer);
}

// The racer must not be null, because it is read straight after being stored. The row shares
// ownership, which keeps the racer alive for a later press.
void SortRibbon::SetSortRibbon(std::shared_ptr<Racer> shown)
{
    racer = std::move(shown);
    const auto& info = racer->leaderboardRacerInfo;
    // The player's own racer carries no shown name of its own.
    std::string name = info ? info->racerName : GameData::GetDisplayName(PlayerProfile::NickNameWithId());
    // The fallback is put in before censoring, so the label gets some name even when the profile
    // or the leaderboard entry gives an empty one.
    if (name.empty())
        name = "YOU";
    playerNameText->SetText(SwearWordCensorer::Censor(name));
    if (flagImage && info)
        flagImage->SetSprite(GameData::GetFlagSprite(info->flag));
    const auto& skin = racer->racerCar.raceCarSkinSettings;
    carImage->SetSprite(GameData::GetCarSprite(racer->racerCar.racerCarId, skin.skinId));
    carImage->SetMaterial(RaceSetupRules::RacerPicturePaint(racer->racerCar.racerCarId, skin.skinId, skin.colorId));
    // StartReadyFill hides the car and the name, so a row that is filled after its empty look has
    // to show them again.
    carImage->SetActive(true);
    playerNameText->SetActive(true);
}

void SortRibbon::StartReadyFill()
{
    carImage->SetActive(false);
    SetActiveIfBound(flagImage, false);
    playerNameText->SetActive(false);
    SetActiveIfBound(playerBackgroundImage, false);
}

// The level is written into the stackEarning label, which CloseStackEarning hides again. A row
// without that label shows no level.
void SortRibbon::SetLevelOfRacerCar(int Level)
{
    if (!stackEarning)
        return;
    stackEarning->SetActive(true);
    LevelTitle(Level, stackEarning);
}

void SortRibbon::CloseStackEarning()
{
    SetActiveIfBound(stackEarning, false);
}

void SortRibbon::SetAsSlotSelected()
{
    slotImage->SetActive(true);
    if (const Ref<SoundController> sounds = SoundController::Instance(); sounds && sounds->poleAudioSource) {
        // The step builds on whatever pitch the shared source has now, so the rise carries on from
        // row to row and not within one row alone.
        sounds->poleAudioSource->SetPitch(sounds->poleAudioSource->Pitch() + PitchStep);
        sounds->poleAudioSource->Play();
    }
}

void SortRibbon::SetAsSlotNotSelected()
{
    slotImage->SetActive(false);
}

// The two arrows exclude each other: each setter turns one on and the other off, and
// CloseDownAndUp clears both for a row with no comparison.
void SortRibbon::SetAsSpeedUp()
{
    SetActiveIfBound(speedUp, true);
    SetActiveIfBound(speedDown, false);
}

void SortRibbon::SetAsSpeedDown()
{
    SetActiveIfBound(speedUp, false);
    SetActiveIfBound(speedDown, true);
}

void SortRibbon::CloseDownAndUp()
{
    SetActiveIfBound(speedUp, false);
    SetActiveIfBound(speedDown, false);
}

void SortCarInfo::OnPressed()
{
    SetActive(false);
}

// Draws the whole card from one racer, which must not be null. The car's preset may be missing, so
// each use of it is tested, and the car id then stands in for the name.
void SortCarInfo::SetSortCarInfo(const std::shared_ptr<Racer>& racer)
{
    const RacerCar& car = racer->racerCar;
    const std::shared_ptr<CarPreset> preset = GameData::FindCar(car.racerCarId);
    const int level = car.carLevel;
    LevelTitle(level, carLevel);
    carName->SetText(preset ? preset->CarName() : car.racerCarId);
    if (const auto& info = racer->leaderboardRacerInfo) {
        if (racerFlag)
            racerFlag->SetSprite(GameData::GetFlagSprite(info->flag));
        if (racerTrophyText)
            racerTrophyText->SetText(std::to_string(info->trophy));
        // The level is worked out from the trophies and not stored with the racer.
        if (racerLevelText)
            racerLevelText->SetText(std::to_string(RegimeProfile::GetRegimeTrophyLevel(info->trophy)));
        playerName->SetText(info->racerName);
    }
    if (carImage) {
        const auto& skin = car.raceCarSkinSettings;
        carImage->SetSprite(GameData::GetCarSprite(car.racerCarId, skin.skinId));
        carImage->SetMaterial(RaceSetupRules::RacerPicturePaint(car.racerCarId, skin.skinId, skin.colorId));
    }
    // A car without a perk of its own shows none.
    const PerkScriptableObject* perk = nullptr;
    // Only the first default perk id counts. If no known perk has that id, perk stays null and the
    // button is hidden just as for a car without perks.
    if (preset && !preset->DefaultPerkIds().empty())
        for (const auto& candidate : GameData::GetAllPerks())
            if (candidate->perkId == preset->DefaultPerkIds().front())
                perk = candidate.get();
    SetActiveIfBound(perkButton, perk != nullptr);
    if (perk) {
        for (const Ref<Image>& image : {perkImage, perkInfoImage})
            if (image)
                image->SetSprite(perk->perkSprite);
        if (perkInfo)
            LocalizationController::GetTranslateText(
                "Perks", perk->perkId, [label = perkInfo](const std::string& text) { label->SetText(text); });
    }
    if (rarityHeader && preset)
        rarityHeader->SetColor(GameData::GetCarRaretyColor(static_cast<int>(preset->carRarity)));
    const CarStats stats = RaceSetupRules::StatsOf(car.racerCarId, level, car.carConfig);
    SetSpeedTab(std::to_string(stats.speed));
    SetAccelerationTab(std::to_string(stats.acceleration));
    // The handling label takes ready text from the stats, and the bar takes its own fraction.
    // Speed and acceleration instead derive the bar from the number shown.
    carHandlingText->SetText(stats.handling);
    SetHandlingTab(stats.handlingSlider);
    // The card has a line for each of three boosters; more are not shown.
    for (size_t i = 0; i < boosterImages.size() || i < boostersNames.size(); ++i) {
        const bool shown = i < racer->AbilityDatas.size();
        if (i < boosterImages.size())
            boosterImages[i]->SetActive(shown);
        if (i < boostersNames.size())
            boostersNames[i]->SetActive(shown);
        if (!shown)
            continue;
        const PlayerBoosterData& booster = racer->AbilityDatas[i];
        // This preset is the booster's and shadows the car's preset of the same name inside the
        // loop.
        if (i < boosterImages.size())
            for (const auto& preset : GameData::AllAbilities())
                if (preset->AbilityId == booster.boosterID)
                    boosterImages[i]->SetSprite(preset->abilitySprite);
        CheckBoosterName(booster.boosterName, static_cast<int>(i));
    }
}

// The bar is read back from the text: "150" fills 150 / SpeedBarTop. Text that does not start with
// a number counts as 0.
void SortCarInfo::SetSpeedTab(const std::string& text)
{
    carTopSpeedText->SetText(text);
    if (speedSlider)
        speedSlider->SetFillAmount(float(std::atoi(text.c_str())) / RaceSetupRules::SpeedBarTop);
}

void SortCarInfo::SetAccelerationTab(const std::string& text)
{
    carAccelerationText->SetText(text);
    if (accelerationSlider)
        accelerationSlider->SetFillAmount(float(std::atoi(text.c_str())) / RaceSetupRules::AccelerationBarTop);
}

void SortCarInfo::SetHandlingTab(float sliderValue)
{
    if (handlingSlider)
        handlingSlider->SetFillAmount(sliderValue);
}

void SortCarInfo::CheckBoosterName(const std::string& boosterName, int index)
{
    // The negative test comes first, and the size is cast to int so that the comparison stays
    // signed.
    if (index < 0 || index >= static_cast<int>(boostersNames.size()))
        return;
    LocalizationController::GetTranslateText(
        "Abilities", BoosterTitleKey(boosterName),
        [label = boostersNames[index]](const std::string& text) { label->SetText(text); });
}

void SortCarInfo::OnPressedPerKInfo()
{
    if (!perkInfoBalon)
        return;
    perkInfoBalon->SetActive(true);
    // The balloon starts from nothing, so it grows to full size over half a second even if an
    // earlier press left it open.
    perkInfoBalon->SetLocalScale(0);
    Tween::Scale(perkInfoBalon, 1, 0.5f);
    CallAfter(3, [this] {
        Tween::Scale(perkInfoBalon, 0, 0.5f);
        perkInfoBalon->SetActive(false);
    });
}

// Drops the pending hide and the running tween with the card, so neither acts on the balloon after
// the card is closed, and the card reopens with it hidden.
void SortCarInfo::OnDisable()
{
    CancelCalls();
    if (perkInfoBalon) {
        Tween::Kill(perkInfoBalon);
        perkInfoBalon->SetActive(false);
    }
}

void StackView::OnPressed()
{
    OnStackPressed.SafeInvoke(Ref<StackView>(this));
    if (const Ref<SoundController> sounds = SoundController::Instance())
        sounds->OnPressedButton();
}

void StackView::SetAsSelected()
{
    // The colour tints the background: green marks the chosen stake, and white in SetAsDeselected
    // brings back the picture's own colours.
    if (backgroundImage)
        backgroundImage->SetColor(Color(0, 1, 0, 1));
}

void StackView::SetAsDeselected()
{
    if (backgroundImage)
        backgroundImage->SetColor(Color(1, 1, 1, 1));
}

void StackView::SetStack(int v)
{
    if (stackCoinText)
        stackCoinText->SetText(std::to_string(v));
}
