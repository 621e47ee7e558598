/*
 * Brings up the hub's front page whenever it is enabled: menu music, the level header, then a
 * routine that drives the car in. TakeArrival settles beforehand what follows the drive, and
 * BringCar uses that answer on both sides of its wait. BringCar and the boss button reach the
 * garage through MenuPanel and place the car through SpawnPoint without a null test, so both must
 * exist by then.
 */
#include "menu/hub/RaceView.h"

#include "core/profile/PlayerCityProfile.h"
#include "core/profile/ZorvathsProfile.h"
#include "data/GameData.h"
#include "data/content/BossScriptableObject.h"
#include "data/stages/CityScriptableObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "garage/GarageView.h"
#include "garage/ShownCar.h"
#include "menu/hub/LevelHeader.h"
#include "menu/hub/LevelProfile.h"
#include "menu/hub/MenuPanel.h"
#include "menu/hub/WelcomeGiftPopup.h"
#include "menu/splash/SplashManager.h"
#include "race/spawn/SpawnPoint.h"
#include "race/stage/StageController.h"
#include "race_ui/GameUiController.h"
#include "race_ui/cups/CupTab.h"
#include "vehicles/sound/MusicAmbientController.h"

REFLECT(RaceView, FIELDS(raceButton, blocker, levelHeader, raceViewGroup, initialPoint, awayPoint),
        OPTIONAL(CheckPointText), HANDLERS(HandlePressedRace, HandlePressedGoBossCarGarage))

namespace {

constexpr float SlideSeconds = 0.25f;
// Times both the veil's fade and the blocking of presses, so the two end together.
constexpr float DriveUpSeconds = 1;

} // namespace

void RaceView::OnEnable()
{
    StageController::InTutorial = false;
    if (const auto music = MusicAmbientController::Instance())
        music->PlayMenuMusic();
    if (ZorvathsProfile::IsOnboardingCompleted())
        GameUiController::Instance()->homeButton->SetActive(true);
    if (const auto splash = SplashManager::Instance())
        splash->Close();
    SetLevelHeader();
    StartRoutine(BringCar(TakeArrival()));
}

RaceView::Arrival RaceView::TakeArrival()
{
    // The gift outranks the other arrivals and returns before goGarage is touched, so a pending
    // garage request waits for the next showing. InOnboarding keeps a second popup from being made
    // while one is already up.
    if (ZorvathsProfile::IsWelcomeGiftDue() && !WelcomeGiftPopup::InOnboarding)
        return Arrival::WelcomeGift;
    // Read and cleared in one step, so one request opens the garage once.
    if (std::exchange(goGarage, false))
        return Arrival::Garage;
    return GarageView::MakeBossCarOpenedAnim ? Arrival::BossCarReveal : Arrival::Idle;
}

Routine RaceView::BringCar(Arrival arrival)
{
    const Ref<MenuPanel> hub = MenuPanel::Instance();
    hub->garageView->watchCoinAdButton->SetActive(arrival != Arrival::WelcomeGift);
    blocker->SetActive(true);
    // The drive up is the hub coming in: a key pressed meanwhile waits for its control, as it would on any screen that
    // slides in, rather than being lost on a screen that seems to stand still.
    if (const Ref<Image> veil = blocker->GetComponent<Image>())
        Tween::Fade(veil, veil->GetColor().a, DriveUpSeconds);
    SpawnPoint::Instance()->SpawnCar("menuspawn");
    Renderer::PrewarmShown();
    if (arrival == Arrival::BossCarReveal)
        ShownCar::ShowLock();

    co_await Seconds(DriveUpSeconds);
    blocker->SetActive(false);
    if (arrival == Arrival::WelcomeGift)
        hub->GetWelcomeGiftPopup()->SetActive(true);
    // Every arrival but Idle ends on the garage's stats page, the gift included, whose popup has
    // just been shown.
    if (arrival == Arrival::Idle)
        hub->garageView->SetEntrances(true);
    else
        hub->garageView->OnPressedStatsButton();
}

void RaceView::SetLevelHeader()
{
    const std::string bossId = LevelProfile::NextBeatBoss();
    // Hidden first, so that a redraw for a boss race carries no tab over from an earlier level.
    levelHeader->cupTab->SetActive(false);
    if (IsBossRaceNext()) {
        // Must run before the header is set, which reads the boss stage's difficulty from
        // currentMission.
        SetCurrentMisionInfo();
        const auto boss = GameData::GetBossScriptableObject(bossId);
        levelHeader->SetAsBossLevel("BEAT " + boss->bossName, currentMission.stageDifficulty, *boss);
        return;
    }
    const int cups = LevelProfile::CupCount();
    // With a boss left, cups can only be 1 to 3 here, since 4 would have taken the branch above.
    // One cup at level 5 gives a tab, at level 4 none. The boss test also keeps "completed" out of
    // the boss lookup.
    if (cups >= 1 && bossId != AllBossesBeaten && LevelProfile::CurrentLevel() >= FirstCupLevel)
        levelHeader->SetCupTab(cups, *GameData::GetBossScriptableObject(bossId));
    levelHeader->SetAsLevel(LevelTitle(), currentMission.stageDifficulty);
}

void RaceView::HandlePressedGoBossCarGarage()
{
    const std::string bossId = LevelProfile::NextBeatBoss();
    if (bossId == AllBossesBeaten)
        return;
    // SpawnCar is told only the place, so the car has to be selected before it.
    SpawnPoint::SetCurrentSelectedCarId(bossId);
    SpawnPoint::Instance()->SpawnCar("menuspawn");
    ShownCar::ShowLock();
    MenuPanel::Instance()->garageView->OnPressedStatsButton();
}

void RaceView::AnimateRaceView()
{
    SlideTo(initialPoint);
}

void RaceView::ResetAnim()
{
    SlideTo(awayPoint);
}

void RaceView::SlideTo(const Ref<Object>& point)
{
    // By the anchored place that the group shares with its points: a place in pixels would be left behind by a window
    // that changes its shape during the slide.
    Tween::AnchoredMove(raceViewGroup, RectOf(point)->AnchoredPosition(), SlideSeconds).SetEase(Ease::InOutQuad);
}

// The label is optional in the scene, hence the null test. It is hidden for a city without a
// player profile and otherwise left as it is.
void RaceView::SetCheckPointText(const CityScriptableObject& city)
{
    if (CheckPointText && !PlayerCityProfile::GetPlayerCityProfile(city.cityId))
        CheckPointText->SetActive(false);
}
