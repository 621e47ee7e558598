/*
 * Turns a chosen live event into a race that is ready to load. SetEventStartScreen keeps a copy of
 * the event, SetLeagueEvent finds the league for its car type, and SetRaceSetupSettings picks car,
 * track and boosters and builds the grid. The result goes into the shared static state of
 * RaceSettings, RaceSetupSettings, WorldLoading and RaceAnalyticData, which the later steps read
 * back. From the qualifying tab the player can re-roll the grid, go back, or accept, which runs
 * AcceptRoutine to record the race and load the scene. OnEnable and OnDisable must stay mirror
 * images, since they add and remove the handlers that link the tabs, the showroom and the booster
 * popup.
 */
#include "events/EventStartScreen.h"

#include "core/profile/PlayerProfile.h"
#include "core/sound/SoundController.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/boosters/BoosterTimers.h"
#include "data/events/EventData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "engine/base/Guid.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "events/EventProfile.h"
#include "events/EventRaceProfile.h"
#include "events/remote/EventRemoteController.h"
#include "events/screen/EventScreen.h"
#include "events/screen/EventScreenManager.h"
#include "garage/league/GarageBoosterPopup.h"
#include "garage/setup/BetSelectTab.h"
#include "garage/setup/BoosterSelectTab.h"
#include "garage/setup/SelectedCarTab.h"
#include "garage/showroom/ShowRoomScreen.h"
#include "menu/frame/BottomHeader.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/TopHeader.h"
#include "menu/loading/LoadingScreenUI.h"
#include "online/analytics/RaceAnalyticData.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race/setup/WorldLoading.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "race_ui/results/EndGameResultObserver.h"

#include <algorithm>
#include <numeric>

// garageCarPopup may stay unset; the code then looks for the menu's own showroom.
REFLECT(EventStartScreen, FIELDS(BetSelectTab, selectedCarTab, boosterSelectedTab), OPTIONAL(garageCarPopup),
        HANDLERS(OnPressedClose, OnPressedBackButtonFromBet, OnPressedAcceptLeagueRace, OnPressedQualifyAgainButton))

namespace {

// Seconds between the accept and the hiding of the screen.
constexpr float AcceptDelay = 1.2f;
constexpr size_t BoosterSlots = 3;

// A nullopt marks an event that this screen cannot start; the callers log it and leave the race
// setup as it was.
std::optional<CarType> EventCarType(RaceEventType type)
{
    switch (type) {
    case RaceEventType::RaceTypeEvent: return CarType::Race;
    case RaceEventType::StreetTypeEvent: return CarType::Street;
    case RaceEventType::DriftTypeEvent: return CarType::Drift;
    case RaceEventType::OffroadTypeEvent: return CarType::Offroad;
    default: return std::nullopt;
    }
}

/// The player's collected boosters, lowest card level first: the three that a race starts with when none are saved.
std::vector<std::string> DefaultBoosters()
{
    std::vector<PlayerBoosterData> owned;
    for (const auto& preset : GameData::AllAbilities())
        if (const auto booster = PlayerProfile::GetPlayerAbilityData(preset->AbilityId);
            booster && booster->abilityCollected > 0)
            owned.push_back(*booster);
    // Stable, so boosters of equal level keep the order of GameData::AllAbilities and the same
    // three come out each time.
    std::ranges::stable_sort(owned, {}, &PlayerBoosterData::collectableLevel);
    std::vector<std::string> ids;
    for (size_t i = 0; i < owned.size() && i < BoosterSlots; ++i)
        ids.push_back(owned[i].boosterID);
    return ids;
}

// Null for an unknown id, which ChooseBoosters takes as a sign that the saved choice can no longer
// be used.
std::shared_ptr<BoosterPreset> FindBooster(const std::string& id)
{
    for (const auto& preset : GameData::AllAbilities())
        if (preset->AbilityId == id)
            return preset;
    return nullptr;
}

// Without a menu, or without an events screen in it, nothing happens.
void OpenEventsTab()
{
    const Ref<MenuController> menu = MenuController::Existing();
    if (!menu)
        return;
    if (const Ref<EventScreen> events = menu->FindScreen<EventScreen>())
        menu->OpenScreen(events);
}

void SetBars(bool shown)
{
    if (const Ref<MenuController> menu = MenuController::Existing()) {
        if (menu->bottomHeader)
            menu->bottomHeader->SetActive(shown);
        if (menu->topHeader)
            menu->topHeader->SetActive(shown);
    }
}

} // namespace

// Settles the race's boosters in two steps: the saved choice, or the defaults when it is
// incomplete, and then a substitute for each counted booster that has run out.
// SetRaceSetupSettings reads the result from selectedAbilityIds.
void EventStartScreen::ChooseBoosters()
{
    std::vector<std::string> ids = RaceSetupSettings::GetUsedBoosters();
    // Empty slots go before the count is taken: "a", "", "b" holds two boosters and is replaced as
    // a whole by the defaults.
    std::erase(ids, std::string());
    if (ids.size() <= 2 ||
        !std::ranges::all_of(ids, [](const std::string& id) { return FindBooster(id) != nullptr; })) {
        // A player with few collected boosters gets fewer than three here, so the code below must
        // not count on three.
        ids = DefaultBoosters();
        RaceSetupSettings::SaveUsedBoosters(ids);
    }
    for (std::string& id : ids) {
        const auto preset = FindBooster(id);
        const auto record = PlayerProfile::GetPlayerAbilityData(id);
        // A booster that is not counted never runs out. A counted one without a player record is
        // treated like one with nothing left.
        if (!preset || !preset->countedBooster || (record && record->remainingAmount >= 1))
            continue;
        for (const auto& other : GameData::AllAbilities())
            if (!other->countedBooster && !Lists::Contains(ids, other->AbilityId)) {
                // Written into ids at once, so the next exhausted booster sees this one as taken
                // and cannot become its double. If no free booster is found, the exhausted one
                // stays.
                id = other->AbilityId;
                break;
            }
    }
    RaceSetupSettings::SaveUsedBoosters(ids);
    RaceSetupSettings::selectedAbilityIds = ids;
}

void EventStartScreen::SetEventStartScreen(const EventData& eventData)
{
    // Kept before the type test, so an event without a car type still becomes the target that the
    // back button hands on.
    targetEvent = std::make_shared<EventData>(eventData);
    if (!EventCarType(eventData._raceEventType)) {
        Log::Warning("Other Event Next will be Version...");
        return;
    }
    SetLeagueEvent(eventData);
}

// Takes the first event league that races the event's car type. The type is tested again because
// this method can also be called directly.
void EventStartScreen::SetLeagueEvent(const EventData& eventData)
{
    const auto type = EventCarType(eventData._raceEventType);
    if (!type) {
        Log::Warning("Null");
        return;
    }
    for (const auto& league : GameData::GetLeagues()->EventLeagues())
        if (Lists::Contains(league->leagueCarTypes, *type)) {
            targetEventLeagueData = league;
            // The event is hung on the shared league object. AcceptRoutine finds it there, through
            // RaceSettings::selectedLeague, to count the play.
            league->eventOfLeague = targetEvent ? targetEvent : std::make_shared<EventData>(eventData);
            SetRaceSetupSettings(eventData, league);
            return;
        }
    Log::Warning("No event league races {} cars", EnumName(*type));
}

// Builds the race from scratch, and runs again whenever the player changes the car. The order
// matters: car and track come before the race info, the boosters before the limitless list, and
// the tabs are shown last, once the shared state is complete.
void EventStartScreen::SetRaceSetupSettings(const EventData& eventData, const std::shared_ptr<LeagueData>& leagueData)
{
    const LeagueData& league = *leagueData;
    RaceSettings::SetIsTutorial(false);
    const EventProfileData profile = EventProfile::GetEventProfileData(eventData);

    // A car is eligible when it is owned and shares at least one type with the league, so a car of
    // types Race and Street may enter a Street league.
    std::vector<PlayerCarData> eligible;
    for (const PlayerCarData& car : GameData::AllPlayerCarData())
        if (car.carCollectedAmount > 0 && std::ranges::any_of(car.CarTypes(), [&](CarType type) {
                return Lists::Contains(league.leagueCarTypes, type);
            }))
            eligible.push_back(car);
    if (eligible.empty()) {
        Log::Warning("No Car Types");
        return;
    }
    // The car last used in this league is kept if it is still eligible; otherwise the first
    // eligible car is taken. SetNewCarOnEvent relies on this to bring in its choice.
    const std::string last = EventRaceProfile::GetLastCarIdOnEventLeague(league.leagueId);
    const auto lastCar = std::ranges::find(eligible, last, &PlayerCarData::carId);
    std::string carId = lastCar != eligible.end() ? last : eligible.front().carId;
    if (!PlayerProfile::GetPlayerCarData(carId))
        carId = GameData::selectableThreeCars.front();

    RaceSettings::selectedLeague = leagueData;
    for (const auto& regime : GameData::AllRegimes())
        if (regime->regimeId == GameData::StreetRegimeId)
            RaceSettings::selectedRegime = regime;
    RaceSetupSettings::selectedRegime = RaceSettings::selectedRegime;
    RaceSetupSettings::acceptedRace = true;

    const auto& tracks = league.leagueTracks;
    if (tracks.empty()) {
        Log::Warning("The event league {} has no tracks", league.leagueId);
        return;
    }
    // Range leaves out its upper bound, so the size is passed as it is. The empty list has to be
    // turned away before this.
    const auto& track = tracks[size_t(Random::Range(0, int(tracks.size())))];
    // At least one lap, even for a track whose minimum is 0. The list holds a single track, so
    // targetRaceCount becomes 1.
    RaceSetupSettings::selectedTracks = {{track, std::max(track->minumumLapCount, 1)}};
    // The track decides the mode, not the event type.
    RaceSetupSettings::raceMode = track->driftMode ? RaceMode::Drift : RaceMode::Normal;
    RaceSetupSettings::selectedCarId = carId;
    ChooseBoosters();

    PlayerCarAbilityViewController::limitlessInstant = InsantPerfectTimingProfile::IsInstantHaveTime();
    PlayerCarAbilityViewController::limitlessPerfect = InsantPerfectTimingProfile::IsPerfectHaveTime();
    auto& limitless = PlayerCarAbilityViewController::limitlessCountableBoosters;
    // The list is static and would otherwise keep the boosters of an earlier race.
    limitless.clear();
    for (const std::string& id : RaceSetupSettings::selectedAbilityIds)
        if (const auto preset = FindBooster(id);
            preset && preset->countedBooster && CountableBoosterTimingProfile::IsBoosterHaveTime(id))
            limitless.push_back(id);

    // The grid: the player and at most five rivals, as every race of the league has it.
    auto race = RaceSetupSettings::GetEventSelectedLoot(league);
    race->tracks = RaceSetupSettings::selectedTracks;
    // The rivals and the player: five rivals make six racers.
    race->racerCount = int(race->opponentRacers.size()) + 1;
    RaceSetupSettings::racerCount = race->racerCount;
    race->targetRaceCount = int(RaceSetupSettings::selectedTracks.size());
    race->SetRaceEventType(eventData._raceEventType);
    race->CurrentTrack = RaceSetupSettings::selectedTracks.front();
    // The very object that the later button handlers change: a new qualifying edits its pole
    // positions, and AcceptRoutine prepares it for loading.
    RaceSettings::selectedLootInfo = race;
    WorldLoading::RegimeSettings = RaceSettings::selectedRegime;
    WorldLoading::LoadingTrack = track;

    // A fresh id for each build, so a change of car starts a new one.
    RaceAnalyticData::leagueId = Guid::New();
    RaceAnalyticData::currentRaceId = GameData::GetRaceId();
    RaceAnalyticData::selectedLeague = leagueData;
    RaceAnalyticData::raceInfo = race;
    // A copy of the player's place on the grid. OnPressedQualifyAgainButton changes both and has
    // to keep them equal.
    RaceSetupSettings::polePosition = race->playerRace->pollPosition;

    // Cleared before adding, since this method runs again for a new car and a second registration
    // would run the handlers twice per press. Clear also drops handlers that others have put on
    // these buttons.
    BetSelectTab->PressedQualifyAgain.Clear();
    BetSelectTab->PressedQualifyAgain.Add(this, &EventStartScreen::OnPressedQualifyAgainButton);
    BetSelectTab->backButton->OnClick.Clear();
    BetSelectTab->backButton->OnClick.Add(this, &EventStartScreen::OnPressedBackButtonFromBet);
    BetSelectTab->betAcceptButton->OnClick.Clear();
    BetSelectTab->betAcceptButton->OnClick.Add(this, &EventStartScreen::OnPressedAcceptLeagueRace);
    if (BetSelectTab->selectedCarTab)
        BetSelectTab->selectedCarTab->baseScreen = Ref<BaseScreen>(this);
    // Shown afresh, so that the choosers show the car and boosters and the grid rolls for the new race.
    for (const Ref<Object>& part :
         {selectedCarTab->GetObject(), boosterSelectedTab->GetObject(), BetSelectTab->GetObject()}) {
        part->SetActive(false);
        part->SetActive(true);
    }
}

void EventStartScreen::SetNewCarOnEvent(const std::string& currentId)
{
    if (!targetEvent || !targetEventLeagueData) {
        Log::Error("This is bug");
        return;
    }
    // Saved before the rebuild, because SetRaceSetupSettings learns the chosen car from this
    // record.
    EventRaceProfile::SetLastCarIdOnEventLeague(currentId, targetEventLeagueData->leagueId);
    // Passes a copy: SetEventStartScreen takes a reference and replaces targetEvent, which could
    // free the event while it is still being read.
    SetEventStartScreen(EventData(*targetEvent));
}

void EventStartScreen::OnPressedClose()
{
    OpenEventsTab();
}

void EventStartScreen::OnPressedBackButtonFromBet()
{
    // The event is handed over before the tab opens, so that it is already in place when the
    // events screen comes up.
    if (const Ref<EventScreenManager> manager = EventScreenManager::Instance(); manager && targetEvent)
        manager->targetEventForOpenEventDetails = std::make_shared<EventData>(*targetEvent);
    OpenEventsTab();
}

void EventStartScreen::OnPressedAcceptLeagueRace()
{
    StartRoutine(AcceptRoutine());
}

// Moves the player one place forward, deals the remaining places to the rivals at random, saves
// the grid and lets the tab play the new draw.
void EventStartScreen::OnPressedQualifyAgainButton()
{
    const std::shared_ptr<RaceInfo> race = RaceSettings::selectedLootInfo;
    if (!race || !race->playerRace || !targetEvent)
        return;
    BetSelectTab->ActivateSortRibbons();
    if (BetSelectTab->qualified)
        BetSelectTab->qualified->SetActive(true);
    if (BetSelectTab->qualifyingTextAnimated)
        BetSelectTab->qualifyingTextAnimated->SetActive(true);

    Racer& player = *race->playerRace;
    // Read before the places are assigned anew, so that the new place counts from the old one: 4
    // becomes 3, 2 becomes 1, and 1 stays 1.
    const int before = player.pollPosition;
    RaceSetupSettings::AssignPollPositions(race->GetAllRacers());
    player.pollPosition = before < 2 ? 1 : before - 1;
    // Only the grid's own places, so that the six rows hold every racer.
    std::vector<int> poles(race->opponentRacers.size() + 1);
    std::iota(poles.begin(), poles.end(), 1);
    // With six racers and the player on 3, this leaves 1, 2, 4, 5 and 6: one place for each of the
    // five rivals, with no place given twice.
    std::erase(poles, player.pollPosition);
    // A Fisher-Yates shuffle from the back. Range leaves out i, so index i - 1 is the highest
    // drawn and a place may also stay where it is.
    for (size_t i = poles.size(); i > 1; --i)
        std::swap(poles[i - 1], poles[size_t(Random::Range(0, int(i)))]);
    for (size_t i = 0; i < race->opponentRacers.size(); ++i)
        race->opponentRacers[i]->pollPosition = poles[i];

    RaceSetupSettings::polePosition = player.pollPosition;
    // Stored under the event and the player's car; AcceptRoutine removes the entry when the race
    // starts.
    EventRaceProfile::SaveEventRacerData(race->opponentRacers, targetEvent->_eventId, player.racerCar.racerCarId);
    // Both buttons go before the draw starts, so neither can be pressed while it runs.
    BetSelectTab->betAcceptButton->SetActive(false);
    BetSelectTab->qualifyAgain->SetActive(false);
    ++BetSelectTab->normalQualifyCount;
    BetSelectTab->StartRoutine(BetSelectTab->SlotCoroutine());
}

// Locks the tab, waits, then records the started race and loads it. It needs a race that
// SetRaceSetupSettings has built to the end, since it reads selectedLootInfo, the selected tracks
// and the regime.
Routine EventStartScreen::AcceptRoutine()
{
    if (BetSelectTab->mask)
        BetSelectTab->mask->SetActive(true);
    // The buttons are hidden before the wait; a second accept during the delay would count the
    // race twice.
    BetSelectTab->betAcceptButton->SetActive(false);
    BetSelectTab->backButton->SetActive(false);
    BetSelectTab->qualifyAgain->SetActive(false);
    BetSelectTab->betAcceptButton->SetInteractable(false);
    co_await Seconds(AcceptDelay);

    // No further wait follows, so the remaining steps run in one go although the screen is now
    // off.
    GetObject()->SetActive(false);
    const std::shared_ptr<LeagueData> league = RaceSettings::selectedLeague;
    if (league && league->eventOfLeague)
        EventRemoteController::SetPlayedCountOfEvent(*league->eventOfLeague);
    if (targetEvent) {
        EventProfileData profile = EventProfile::GetEventProfileData(*targetEvent);
        // The count rises only for a player who has racer data in this event. The profile is saved
        // either way.
        if (profile.playerEventRacerData)
            ++profile.playerEventRacerData->raceCount;
        EventProfile::SaveEventProfileData(profile);
        // The grid saved for this event and car is spent once the race starts.
        EventRaceProfile::RemoveEventRacerData(profile.eventId, RaceSetupSettings::selectedCarId);
    }
    RaceInfo& race = *RaceSettings::selectedLootInfo;
    race.completedRaceCount = 0;
    race.targetRaceCount = int(RaceSetupSettings::selectedTracks.size());
    race.SetWeatherStates();
    race.SetRaceModes();
    if (const Ref<SoundController> sound = SoundController::Instance())
        sound->SetGameMusicState(false);
    race.maxComboScore = RaceInfo::ComboScorePerTrack * int(RaceSetupSettings::selectedTracks.size());
    // The loading info counts races from 1, while completedRaceCount has just been set to 0.
    WorldLoading::raceLoadingInfo = {race.CurrentTrack.key->m_TrackName, race.completedRaceCount + 1};
    // The guide's word after the race counts this race's boosters only.
    EndGameResultObserver::Reset();
    // Straight to the track and its race interface, behind the loading screen: an event race takes no fee, and the
    // car's count of league races is not this one's.
    LoadingScreenUI::LoadScene(race.CurrentTrack.key->TrackSceneName, RaceSettings::selectedRegime->RegimeSceneName());
}

void EventStartScreen::HandleCarSelectedPopup(std::string carId)
{
    const auto car = PlayerProfile::GetPlayerCarData(carId);
    if (!car) {
        Log::Warning("Player Car Data bulunamadı");
        return;
    }
    PlayerProfile::RemoveNewCar(carId);
    // Read again after RemoveNewCar, so that the save does not write back the copy taken before
    // it.
    if (const auto saved = PlayerProfile::GetPlayerCarData(carId))
        PlayerProfile::SavePlayerCarData(*saved, true);
    selectedCarTab->SetCurrentSelectedCarTab(*car);
    selectedCarTab->UpdateCarView(carId);
    // The showroom set in the scene has priority over the menu's. Without either, the car tab has
    // still been updated and just the popup is missing.
    Ref<ShowRoomScreen> showroom = garageCarPopup;
    if (!showroom)
        if (const Ref<MenuController> menu = MenuController::Existing())
            showroom = menu->FindScreen<ShowRoomScreen>();
    if (!showroom)
        return;
    // These values are set before the showroom is activated, so that it finds them when it
    // appears.
    showroom->openCoin = true;
    showroom->fromBetSelectFirstCar = carId;
    showroom->SetPopupCar(*car);
    showroom->SetActive(true);
}

void EventStartScreen::HandleBoosterSelectedPopup(std::string boosterId)
{
    boosterSelectedTab->ShowBoosterPopup(boosterId);
}

// Each handler added here has its removal in OnDisable. Without it, hiding and showing the screen
// would stack handlers and answer one press several times.
void EventStartScreen::OnEnable()
{
    SetBars(false);
    goShowRoom = false;
    if (!selectedCarTab || !boosterSelectedTab)
        return;
    selectedCarTab->OpenCarPopup.Add(this, &EventStartScreen::HandleCarSelectedPopup);
    boosterSelectedTab->OpenBoosterPopup.Add(this, &EventStartScreen::HandleBoosterSelectedPopup);
    Ref<ShowRoomScreen> showroom = garageCarPopup;
    if (const Ref<MenuController> menu = MenuController::Existing()) {
        if (!showroom)
            showroom = menu->FindScreen<ShowRoomScreen>();
        // Registered under this screen, so RemoveAll(this) finds the lambda again. The tab is
        // tested at call time because it may be gone by then.
        if (menu->garageBoosterPopup)
            menu->garageBoosterPopup->UpdatedCard.Add(this, [this](const std::string& id) {
                if (boosterSelectedTab)
                    boosterSelectedTab->UpdateBoosterView(id);
            });
    }
    // The owner here is the car tab, not this screen, so the removal has to name the tab as well.
    if (showroom)
        showroom->UpdatedCarCard.Add(selectedCarTab, &SelectedCarTab::UpdateCurrentCarView);
    selectedCarTab->baseScreen = Ref<BaseScreen>(this);
}

void EventStartScreen::OnDisable()
{
    if (selectedCarTab)
        selectedCarTab->OpenCarPopup.RemoveAll(this);
    if (boosterSelectedTab)
        boosterSelectedTab->OpenBoosterPopup.RemoveAll(this);
    if (const Ref<MenuController> menu = MenuController::Existing()) {
        if (menu->garageBoosterPopup)
            menu->garageBoosterPopup->UpdatedCard.RemoveAll(this);
        // The same choice as in OnEnable, so the handler is taken from the showroom that received
        // it.
        Ref<ShowRoomScreen> showroom = garageCarPopup ? garageCarPopup : menu->FindScreen<ShowRoomScreen>();
        if (showroom && selectedCarTab)
            showroom->UpdatedCarCard.RemoveAll(&*selectedCarTab);
    }
    // The qualifying tab is switched off along with this screen; SetRaceSetupSettings turns it on
    // again for the next race.
    if (BetSelectTab)
        BetSelectTab->SetActive(false);
}
