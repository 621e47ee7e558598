/*
 * Handles the choice between normal and boss leagues, and starts the race that follows the
 * tutorial. A press on either choice runs through Choose, which picks a league, stores it with the
 * street regime in RaceSettings and calls the menu's race set-up screen. StartRaceAfterTutorial
 * skips that screen and writes the same static settings itself, along with the track, car and
 * boosters, before it loads the scene. Both paths find the regime through StreetRegime, and
 * LeagueForFirstCar serves both the tutorial race and the test for an open league, so the two
 * agree on the league.
 */
#include "leagues/select/RaceTypeSelectionScreen.h"

#include "core/profile/PlayerCarData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "data/events/EventData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Guid.h"
#include "engine/base/Lists.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "leagues/LeaguesProfile.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/TopHeader.h"
#include "menu/loading/LoadingScreenUI.h"
#include "online/analytics/AnalyticController.h"
#include "online/analytics/RaceAnalyticData.h"
#include "race/setup/RaceProfile.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race/setup/WorldLoading.h"

#include <algorithm>

// The three FIELDS are dereferenced without a check and must be set. The OPTIONAL ones are tested
// before use and may stay empty.
REFLECT(RaceTypeSelectionScreen, FIELDS(lockObject, bossButtonImage, bossBGImage),
        OPTIONAL(padlock, leagueBGImage, lockedBGSprite, lockedButtonSprite, normalBGSprite, normalButtonBgSprite),
        HANDLERS(OnPressedLeaguesScreen, OnPressedBossScreen, OnPressedExitButton, OnPressedLockedBoss))

namespace {

/// The background of a screen less than twice as tall as wide, in interface units.
constexpr float SquareBackgroundSize = 2000;
/// The race after the tutorial: one lap of one track, from the middle of the grid, in the dry.
constexpr int SecondRaceLaps = 1;
// Written to RaceSetupSettings::polePosition as it stands.
constexpr int SecondRacePole = 3;
// An upper limit: a player who owns fewer suitable boosters starts with fewer.
constexpr int SecondRaceBoosters = 3;
/// Boosters below this level are the first ones a player has.
constexpr int FirstBoostersBelowLevel = 2;
// The number of entries in the race's weather list, which is filled with dry weather although the
// race has one track.
constexpr int SecondRaceWeathers = 3;
// The shake turns about the z axis alone, so the padlock stays flat on the screen.
constexpr float PadlockShakeDegrees = 18;
constexpr float PadlockShakeTime = 0.5f;

// Gives null when the game data holds no regime with the street id.
std::shared_ptr<RegimeSettings> StreetRegime()
{
    for (const auto& regime : GameData::AllRegimes())
        if (regime->regimeId == GameData::StreetRegimeId)
            return regime;
    return nullptr;
}

} // namespace

void RaceTypeSelectionScreen::OnEnable()
{
    // The level is read again each time the screen is enabled, so a level gained since the last
    // visit opens the boss choice here. Level 1 shows the lock, level 2 does not.
    const bool open = RegimeProfile::PlayerLevel() >= BossLeaguesFromLevel;
    lockObject->SetActive(!open);
    // A sprite that is not set leaves the image as it is, so a layout without a separate locked
    // look still works.
    if (const auto& look = open ? normalBGSprite : lockedBGSprite)
        bossBGImage->SetSprite(look);
    if (const auto& look = open ? normalButtonBgSprite : lockedButtonSprite)
        bossButtonImage->SetSprite(look);
    // Existing may give nothing, in which case the header is left alone.
    if (const Ref<MenuController> menu = MenuController::Existing()) {
        if (menu->topHeader && menu->topHeader->settingsButton)
            menu->topHeader->settingsButton->SetActive(false);
        // A popup left open would otherwise stay over this screen after its button has gone.
        if (menu->settingsPopupTransfom)
            menu->settingsPopupTransfom->SetActive(false);
    }
}

void RaceTypeSelectionScreen::OnDisable()
{
    // Undoes the hiding of the button in OnEnable, so the two must stay paired. The settings popup
    // stays closed.
    if (const Ref<MenuController> menu = MenuController::Existing())
        if (menu->topHeader && menu->topHeader->settingsButton)
            menu->topHeader->settingsButton->SetActive(true);
}

std::shared_ptr<LeagueData> RaceTypeSelectionScreen::Remembered(const std::vector<std::shared_ptr<LeagueData>>& leagues,
                                                                const std::string& leagueId)
{
    if (leagues.empty())
        return nullptr;
    // An id that is no longer in the list, or that was never saved, falls through to the first
    // league.
    const auto found = std::ranges::find(leagues, leagueId, &LeagueData::leagueId);
    return found != leagues.end() ? *found : leagues.front();
}

std::shared_ptr<LeagueData> RaceTypeSelectionScreen::NormalLeagueToRace()
{
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    const auto league = Remembered(normal, Leagues::GetLastLeagueId());
    // Remembered gives null for an empty list alone, so past this check front() below has an
    // element to return.
    if (!league)
        return league;
    return IsOpenToRace(*league) ? league : normal.front();
}

// Two ways in: the league counts as completed in the profile, or no race has been counted yet and
// it is the league that the first car leads to. With one race counted, the second way is shut.
bool RaceTypeSelectionScreen::IsOpenToRace(const LeagueData& league)
{
    if (LeaguesProfile::IsLeagueCompleted(league.leagueId))
        return true;
    // The race after the lesson is run in the first car's league, which stays open until a league race is run.
    if (PlayerProfile::RaceCount() > 0)
        return false;
    // The local copy keeps the iterator below valid until the return.
    const std::vector<PlayerCarData> cars = GameData::AllPlayerCarData();
    const auto car = std::ranges::find(cars, PlayerProfile::SelectedFirstCarId(), &PlayerCarData::carId);
    if (car == cars.end())
        return false;
    const auto first = LeagueForFirstCar(GameData::GetLeagues()->NormalLeagues(), *car);
    return first && first->leagueId == league.leagueId;
}

bool RaceTypeSelectionScreen::NeedsSquareBackground(int width, int height)
{
    // The division is between integers, so the limit is a ratio of 2, not 1: 1920 by 1080 gives 1
    // and is square, 2160 by 1080 gives 2 and is not. Testing the width first avoids a division by
    // zero.
    return width > 0 && height / width <= 1;
}

void RaceTypeSelectionScreen::Choose(bool boss)
{
    const Leagues& catalogue = *GameData::GetLeagues();
    const Leagues::List leagues = boss ? catalogue.BossLeagues() : catalogue.NormalLeagues();
    // The boss list takes the remembered league without a test for being open, while the normal
    // list goes through NormalLeagueToRace.
    const auto league = boss ? Remembered(leagues, Leagues::GetLastBossLeague()) : NormalLeagueToRace();
    if (!league)
        return;
    // Both selections are stored before the set-up screen is called, so what it reads from
    // RaceSettings already belongs to this press.
    RaceSettings::selectedLeague = league;
    RaceSettings::selectedRegime = StreetRegime();
    MenuController::Instance()->SetRaceSetupScreen(leagues, true);
    if (!leagueBGImage)
        return;
    leagueBGImage->SetSprite(Assets::Load<Sprite>(boss ? BossLeagueBackground : NormalLeagueBackground));
    if (NeedsSquareBackground(Display::Width(), Display::Height()))
        RectOf(leagueBGImage)->SetSizeDelta(Vec2{SquareBackgroundSize});
}

void RaceTypeSelectionScreen::OnPressedLeaguesScreen()
{
    Choose(false);
}

void RaceTypeSelectionScreen::OnPressedBossScreen()
{
    Choose(true);
}

void RaceTypeSelectionScreen::OnPressedLockedBoss()
{
    const Ref<Object> shaken = padlock ? padlock : lockObject;
    // Finishes a shake still running from an earlier press, so that quick presses do not pile one
    // shake on another.
    Tween::Complete(shaken);
    Tween::ShakeRotation(shaken, Vec3{0, 0, PadlockShakeDegrees}, PadlockShakeTime, 10);
    if (const Ref<AudioSource> shake = lockObject->GetComponent<AudioSource>())
        shake->Play();
}

void RaceTypeSelectionScreen::OnPressedExitButton()
{
    MenuController::Instance()->BackFromRaceTypeScreen();
}

std::shared_ptr<LeagueData>
RaceTypeSelectionScreen::LeagueForFirstCar(const std::vector<std::shared_ptr<LeagueData>>& normal,
                                           const PlayerCarData& car)
{
    const std::vector<CarType> types = car.CarTypes();
    const CarType first = types.empty() ? CarType::Race : types.front();
    // Street leads to the first league, off-road to the second, and the other types to the third.
    // A car without types counts as a race car.
    const size_t index = first == CarType::Street ? 0 : first == CarType::Offroad ? 1 : 2;
    // Must come before the subtraction below: size() is unsigned, and 0 - 1 would wrap to a huge
    // index.
    if (normal.empty())
        return nullptr;
    // A short list gives its last league: with two leagues, a race car's index 2 becomes 1.
    return normal.at(std::min(index, normal.size() - 1));
}

void RaceTypeSelectionScreen::StartRaceAfterTutorial()
{
    RaceSettings::SetIsTutorial(false);

    // This copy has to live as long as the iterator car, which is read until the car report near
    // the end.
    const std::vector<PlayerCarData> cars = GameData::AllPlayerCarData();
    const std::string chosen = PlayerProfile::SelectedFirstCarId();
    auto car = std::ranges::find(cars, chosen, &PlayerCarData::carId);
    if (car == cars.end())
        car = std::ranges::find(cars, GameData::selectableThreeCars.front(), &PlayerCarData::carId);
    if (car == cars.end())
        throw std::runtime_error("no first car to race after the tutorial");

    // The league is checked before the selections are written, so a throw here leaves the earlier
    // ones in place.
    const auto league = LeagueForFirstCar(GameData::GetLeagues()->NormalLeagues(), *car);
    if (!league || league->leagueTracks.empty())
        throw std::runtime_error("no normal league to race after the tutorial");
    const auto regime = StreetRegime();
    RaceSettings::selectedLeague = league;
    RaceSettings::selectedRegime = regime;
    // This first loot info supplies the racer count below. It is replaced once the set-up is
    // complete.
    RaceSettings::selectedLootInfo = RaceSettings::GetRaceLoot();

    RaceSetupSettings::acceptedRace = true;
    RaceSetupSettings::selectedRegime = regime;
    const std::vector<RaceTrack> tracks{RaceTrack{league->leagueTracks.front(), SecondRaceLaps}};
    RaceSettings::selectedLootInfo->tracks = tracks;
    RaceSetupSettings::selectedTracks = tracks;
    RaceSetupSettings::selectedCarId = car->carId;
    RaceSetupSettings::racerCount = RaceSettings::selectedLootInfo->racerCount;
    // One drift track is enough to make the whole race a drift race.
    RaceSetupSettings::raceMode =
        std::ranges::any_of(tracks, [](const RaceTrack& track) { return track.key->driftMode; }) ? RaceMode::Drift
                                                                                                 : RaceMode::Normal;
    RaceSetupSettings::polePosition = SecondRacePole;

    // The list is static and may still hold the boosters of an earlier set-up, which would count
    // towards the limit.
    RaceSetupSettings::selectedAbilityIds.clear();
    for (const auto& booster : GameData::AllAbilities()) {
        // Takes the first matches in catalogue order. With five owned boosters of levels 1, 2, 1,
        // 1 and 1, the first, third and fourth are taken and the fifth is not looked at.
        if (int(RaceSetupSettings::selectedAbilityIds.size()) == SecondRaceBoosters)
            break;
        if (booster->collectableLevel < FirstBoostersBelowLevel &&
            PlayerProfile::GetPlayerAbilityData(booster->AbilityId))
            RaceSetupSettings::selectedAbilityIds.push_back(booster->AbilityId);
    }

    // Taken before the race is built, which may move the player's pole.
    const RaceSetupSettingsData stored = RaceSetupSettings::GetRaceSetupSettingsCurrent();
    // Built from RaceSetupSettings, so the assignments above must be finished by now.
    RaceSettings::selectedLootInfo = RaceSetupSettings::GetSelectedLoot();
    // A reference into the object that selectedLootInfo holds: the changes below show through that
    // pointer, which must not be reassigned while race is in use.
    RaceInfo& race = *RaceSettings::selectedLootInfo;
    race.WeatherStates.assign(SecondRaceWeathers, WeatherState::Dry);
    race.SetRaceEventType(RaceEventType::NormalLeague);
    race.targetRaceCount = int(RaceSetupSettings::selectedTracks.size());
    race.CurrentTrack = RaceSetupSettings::selectedTracks.front();
    race.maxComboScore = RaceInfo::ComboScorePerTrack * int(RaceSetupSettings::selectedTracks.size());
    WorldLoading::SetRace(race);

    // A fresh identifier for the reports, not the catalogue's league id; the league itself goes
    // into selectedLeague.
    RaceAnalyticData::leagueId = Guid::New();
    RaceAnalyticData::currentRaceId = GameData::GetRaceId();
    RaceAnalyticData::selectedLeague = league;
    RaceAnalyticData::raceInfo = RaceSettings::selectedLootInfo;

    Leagues::SaveLastLeagueId(league->leagueId);
    RaceProfile::SaveRaceSetupSettings(stored, *league);
    // The function is static, so the reports that follow do not depend on a screen object that
    // loading might remove.
    LoadingScreenUI::LoadScene(race.CurrentTrack.key->TrackSceneName, regime->RegimeSceneName());

    std::vector<std::string> boosterNames;
    for (const auto& booster : GameData::AllAbilities())
        if (Lists::Contains(RaceSetupSettings::selectedAbilityIds, booster->AbilityId))
            boosterNames.push_back(booster->AbilityName);
    const Ref<AnalyticController> analytics = AnalyticController::Instance();
    analytics->GAProgressionEventLevelStart(RegimeProfile::PlayerLevel(), regime->regimeName);
    analytics->UsedBooster(league->LeagueName, boosterNames);
    // A car without a preset has no name to report, so its report is left out.
    if (const auto preset = GameData::FindCar(car->carId))
        analytics->UsedCar(league->LeagueName, preset->CarName());
    analytics->PlayedLeague(league->LeagueName);
    // No fee is taken for this race, yet it is reported as the entry's sink all the same.
    analytics->SpentCoinForBetStack(league->leagueFee);
}
