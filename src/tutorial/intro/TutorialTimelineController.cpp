/*
 * Runs the turning points of the scripted race. `GetNameInput` freezes the scene until
 * `HideNameInput` lets it go on; `CarSelectionSignal` puts up the car choice, whose answer leads
 * through `HandleCarSelected`, `RaceEnd` and `GiveRewards` to the next race.
 * `OnSkipTutorialButton` clears the scene's actors, voice and music away. The steps write to
 * global state, such as the time scale, the volume, the shadow quality, the profile and the race
 * settings, so the order of the calls matters.
 */
#include "tutorial/intro/TutorialTimelineController.h"

#include "core/profile/EndGameRewardData.h"
#include "core/profile/PlayerProfile.h"
#include "core/settings/FrameRateController.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/racing/RegimeSettings.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/render/Quality.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "leagues/select/RaceTypeSelectionScreen.h"
#include "menu/loading/IntersitialScene.h"
#include "online/analytics/AnalyticController.h"
#include "race/flow/GameController.h"
#include "race/setup/RaceInfo.h"
#include "race/setup/RaceSettings.h"
#include "tutorial/firstcar/SelectYourFirstCarMessageEventView.h"
#include "tutorial/intro/DialogueSequencer.h"
#include "tutorial/intro/Tutorial.h"
#include "tutorial/intro/TutorialCamera.h"
#include "tutorial/intro/TutorialVoiceOver.h"
#include "vehicles/lighting/MobilePostTelressor.h"
#include "vehicles/physics/CarController.h"

REFLECT(TutorialTimelineController, FIELDS(selectionCanvas, nameInputBox, tutorialCamera, TutorialInstance, SkipButton),
        OPTIONAL(postProcessing, RuzoveTalk, EndDialogueSequencer, TutorialCanvas, TutorialMusic),
        HANDLERS(IncreaseShadowQuality, RevertShadowSettings, GetNameInput, CarSelectionSignal, OnSkipTutorialButton))

namespace {

constexpr const char* FirstCarChoice = "Popups/NotifyPopups/SelectYourFirstCarMessageEventView";

} // namespace

// The values are places counted from 0, so 3 for `s_14` means the fourth entry and needs a list of
// at least four skins.
int TutorialTimelineController::FirstCarSkinIndex(const std::string& carId)
{
    if (carId == "s_14")
        return 3;
    if (carId == "s_70")
        return 1;
    if (carId == "s_23")
        return 2;
    return -1;
}

void TutorialTimelineController::OnWake()
{
    FrameRateController::InitFrameRate();
    if (instance && instance.Get() != this) {
        Destroy(GetObject());
        return;
    }
    instance = this;
}

void TutorialTimelineController::OnDestroy()
{
    // A duplicate destroyed in `OnWake` also comes through here and must not clear the first one's
    // registration.
    if (instance.Get() == this)
        instance = nullptr;
}

void TutorialTimelineController::OnStart()
{
    StartStep();
    // The plate over the player's car shows the name that the box will offer.
    if (TutorialInstance->NamePlate)
        if (const Ref<Label> plate = TutorialInstance->NamePlate->GetComponentInChildren<Label>(Hidden::Include))
            plate->SetText(PlayerProfile::RealName());
}

// Shared by the start of the scene and by the skip, which takes the shadow part back right after.
void TutorialTimelineController::StartStep()
{
    SkipButton->SetActive(false);
    IncreaseShadowQuality();
}

// Trades reach for sharpness: shadows end at 50 instead of 120, at medium resolution instead of
// low. The settings are global and stay until `RevertShadowSettings`.
void TutorialTimelineController::IncreaseShadowQuality()
{
    Quality::shadowDistance = ShowShadowDistance;
    Quality::shadowResolution = ShadowResolution::Medium;
}

void TutorialTimelineController::RevertShadowSettings()
{
    Quality::shadowDistance = PlainShadowDistance;
    Quality::shadowResolution = ShadowResolution::Low;
}

void TutorialTimelineController::GetNameInput()
{
    AudioListener::SetVolume(0);
    // Scale 0 also halts the timeline, which adds up game time, so no later key fires while the
    // box is open.
    Time::SetScale(0);
    if (postProcessing)
        postProcessing->ToggleBlur(true);
    nameInputBox->SetActive(true);
}

// Undoes `GetNameInput` step by step and then offers the skip, which `StartStep` has kept hidden
// until the name is settled.
void TutorialTimelineController::HideNameInput()
{
    AudioListener::SetVolume(1);
    Time::SetScale(1);
    if (postProcessing)
        postProcessing->ToggleBlur(false);
    nameInputBox->SetActive(false);
    SkipButton->SetActive(true);
}

void TutorialTimelineController::CarSelectionSignal()
{
    // The old value decides: the first call goes on, and a repeated signal finds true and leaves.
    if (std::exchange(isTutorialFinished, true))
        return;
    // Once the choice is up there is nothing left to skip.
    SkipButton->SetActive(false);
    const auto view = Instantiate<SelectYourFirstCarMessageEventView>(FirstCarChoice, Placement(selectionCanvas));
    std::vector<PlayerCarData> firstCars;
    const std::vector<PlayerCarData> all = GameData::AllPlayerCarData();
    // Walks the ids rather than the car data, so the cars keep the order of `selectableThreeCars`;
    // an id without data is left out.
    for (const std::string& id : GameData::selectableThreeCars)
        if (const auto found = std::ranges::find(all, id, &PlayerCarData::carId); found != all.end())
            firstCars.push_back(*found);
    view->Set(firstCars);
    view->OnCarSelected.Add(this, &TutorialTimelineController::HandleCarSelected);
    view->SetActive(true);
}

void TutorialTimelineController::HandleCarSelected(const PlayerCarData& selected)
{
    // The view stays until the race's load takes it away: a second press of done grants nothing more.
    if (std::exchange(carChosen, true))
        return;
    // `selected` counts only here; the loop below gives a card and a skin to each of the three
    // alike.
    PlayerProfile::SetSelectedFirstCarId(selected.carId);
    const std::vector<std::string>& ids = GameData::selectableThreeCars;
    for (size_t i = 0; i < ids.size(); ++i) {
        // A copy of the stored data, so the changes below count only once `SavePlayerCarData`
        // writes them back.
        std::optional<PlayerCarData> car = PlayerProfile::GetPlayerCarData(ids[i]);
        if (!car)
            continue;
        car->carCollectedAmount += 1;
        const auto preset = GameData::FindCar(car->carId);
        const int skin = FirstCarSkinIndex(car->carId);
        // When the skin can't be given, the added card is still saved below.
        if (preset && skin >= 0 && skin < int(preset->carSkins.size())) {
            const std::string& skinId = preset->carSkins[size_t(skin)].skinId;
            car->openedSkinIds.push_back(skinId);
            car->currentSkinId = skinId;
        } else {
            Log::Error("Bug");
        }
        // The second argument is true for the last id only: with three ids, i = 2 gives 2 + 1 ==
        // 3.
        PlayerProfile::SavePlayerCarData(*car, i + 1 == ids.size());
    }
    PlayerProfile::SetShowSelectedFirstCar(false);
    RaceEnd();
}

void TutorialTimelineController::RaceEnd()
{
    if (RaceSettings::IsTutorial()) {
        PlayerProfile::SetShowSelectedFirstCar(false);
        PlayerProfile::SetShowRuzoveWelcomeMessage(false);
    }
    // Comes after the test above, since it ends with the tutorial flag switched off.
    GiveRewards();
    IntersitialScene::OnCompleted = nullptr;
    IntersitialScene::ShowAd = false;
    GameController::IsRaceAfterTutorial = true;
    RaceTypeSelectionScreen::StartRaceAfterTutorial();
}

void TutorialTimelineController::GiveRewards()
{
    EndGameRewardData reward;
    // Holds the answer for both tests below; the flag itself is cleared before the method ends.
    const bool tutorial = RaceSettings::IsTutorial();
    AnalyticController& analytics = *AnalyticController::Instance();
    if (tutorial) {
        PlayerProfile::SetPerfectLaunchBoosterCount(GivenBoosters);
        PlayerProfile::SetInstantBoosterCount(GivenBoosters);
        PlayerProfile::SetIsGameTutorialCompleted(true);
        if (RaceSettings::selectedLootInfo && RaceSettings::selectedLootInfo->playerRace) {
            RaceSettings::selectedLootInfo->playerRace->resultPoll = 1;
            RaceSettings::selectedLootInfo->playerRace->starCount = RewardStars;
        }
        analytics.FirstRaceTutorialEvent("Next");
        analytics.SendTutorialFinish("Race");
    }
    PlayerProfile::SetMemoryCoin(0);
    // The balance starts from 0; the 2000 coins go into `reward`, which is saved here but not
    // added to it.
    PlayerProfile::SetCoin(0);
    reward.starCount = RewardStars;
    reward.coinAmount = RewardCoins;
    PlayerProfile::SetCoinDouble(false);
    PlayerProfile::SetLastPlayedRegimeId(GameData::StreetRegimeId);
    if (tutorial && RaceSettings::selectedRegime)
        analytics.GAProgressionEventLevelCompleted(0, RaceSettings::selectedRegime->regimeName, 0);
    PlayerProfile::SetIsFirstOpenGame(false);
    RaceSettings::SetIsTutorial(false);
    PlayerProfile::SaveEndGameRewardData(reward);
}

void TutorialTimelineController::OnSkipTutorialButton()
{
    for (const Ref<Object>& hidden : {TutorialCanvas, TutorialMusic, RuzoveTalk})
        if (hidden)
            hidden->SetActive(false);
    if (const Ref<TutorialVoiceOver> voice = TutorialVoiceOver::Instance())
        voice->SetActive(false);
    if (EndDialogueSequencer)
        EndDialogueSequencer->SetEnabled(false);

    Tutorial& intro = *TutorialInstance;
    intro.IsPlaying = false;
    for (const Ref<Object>& hidden : {intro.Intro, intro.NamePlate, intro.ExplodingRelic, intro.TutorialCamera})
        if (hidden)
            hidden->SetActive(false);
    for (const Ref<CarController>& car :
         {intro.Relic, intro.CarZ, intro.Discipline, intro.Selam, intro.ThePlane, intro.Tank})
        if (car)
            car->SetActive(false);
    if (intro.FadeInOutImage)
        intro.FadeInOutImage->SetActive(false);

    // A slow-down under way would take time down again.
    Tween::Kill(TutorialInstance);
    Time::SetScale(1);
    if (intro.MusicAudioSource)
        intro.MusicAudioSource->SetPitch(1);
    AudioMixer::SetVolume("gamesound", 0);
    skipCheat = true;
    // `StartStep` hides the skip button but also sets the show's shadows, so the revert has to
    // follow it.
    StartStep();
    RevertShadowSettings();
}
