/*
 * Collects a race from the first page's controls, builds a RacePairTest row for each racer, then
 * turns both into a RaceInfo and hands it to the race through the static RaceSettings and
 * RaceSetupSettings. Showing the panel fills the lists and restores the saved composition. The
 * racers button checks the race and creates the rows; the race button needs those rows, demands
 * distinct grid positions, saves the composition and asks the play screen to go on.
 */
#include "devtools/RaceSetupUI.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Collections.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "data/events/EventData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "devtools/RacePairTest.h"
#include "engine/base/Guid.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/home/RegimeSelect.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"

#include <algorithm>

REFLECT(RaceSetupUI,
        FIELDS(raceSetupParent, regimeSelectDropDown, trackDropDown, raceModeDropDown, lapCountInputField,
               racerCountInputField, racerSetupParent, racerSortLayoutParent, racePairTestPrefab),
        OPTIONAL(playScreen), HANDLERS(OnPressedSetRacersButton, OnPressedRaceButton, OnPressedExitButton))

namespace {

const Color Refused{1, 0, 0, 1};

/// The field's look as authored, so that a flash returns to it.
struct FlashState {
    Ref<Image> background;
    Color authored;
    // Flashes of this image whose wait has not ended yet.
    int running = 0;
};

std::vector<FlashState>& Flashes()
{
    // One list serves all callers, because the flash functions are static and are used by the
    // panel and by its rows.
    static std::vector<FlashState> flashes;
    return flashes;
}

int IndexOf(const std::vector<std::string>& options, const std::string& text)
{
    const auto found = std::ranges::find(options, text);
    return found == options.end() ? -1 : int(found - options.begin());
}

} // namespace

std::optional<RaceTestSetupData> RaceSetupUI::GetRaceTestSetupData()
{
    return PlayerProfile::GetRaceSetupData();
}

void RaceSetupUI::Flash(Component& owner, const Ref<InputField>& field)
{
    if (!field)
        return;
    // The field's well is dark, so its edge turns red with it.
    for (const Ref<Image>& image : field->GetObject()->GetComponentsInChildren<Image>(Hidden::Include))
        FlashImage(owner, image);
}

// Only an image without an entry has its colour recorded. The entry stays after the flash, so a
// second flash during the first does not take the red for the authored colour.
void RaceSetupUI::FlashImage(Component& owner, const Ref<Image>& background)
{
    if (!background)
        return;
    auto& flashes = Flashes();
    // Entries whose image has been destroyed are dropped here, since the list outlives the scene's
    // objects.
    std::erase_if(flashes, [](const FlashState& flash) { return !flash.background; });
    auto state = std::ranges::find(flashes, background, &FlashState::background);
    if (state == flashes.end())
        state = flashes.insert(flashes.end(), FlashState{background, background->GetColor()});
    ++state->running;
    background->SetColor(Refused);
    // Each flash has its own wait; the field turns back when the last one ends.
    owner.CallAfter(FlashSeconds, [background] {
        // The entry is looked up afresh, because other flashes may have inserted or erased entries
        // during the wait and moved this one.
        auto& all = Flashes();
        const auto flash = std::ranges::find(all, background, &FlashState::background);
        if (flash == all.end() || !background)
            return;
        // Flashes at 0 and 0.5 seconds bring the count to 2. The first wait ends at 1 second and
        // leaves 1, so the field stays red; the second ends at 1.5 seconds, and the colour
        // returns.
        if (--flash->running == 0)
            background->SetColor(flash->authored);
    });
}

void RaceSetupUI::OnEnable()
{
    // The panel lies under the play tab that opens it.
    if (!playScreen)
        playScreen = GetObject()->GetComponentInParent<PlayScreen>();
    // The panel takes the whole tab: the carousel and its car give way until its exit brings them back.
    if (playScreen && playScreen->regimeSelect)
        playScreen->regimeSelect->SetActive(false);
    if (const Ref<MenuController> menu = MenuController::Existing())
        menu->BottomHeaderState(false);
    Fill();
    // The handlers are added on the first showing only; adding them at each showing would make one
    // edit run them several times.
    if (shownBefore)
        return;
    shownBefore = true;
    regimeSelectDropDown->OnValueChanged.Add(this, &RaceSetupUI::HandleRegimeChanged);
    trackDropDown->OnValueChanged.Add(this, &RaceSetupUI::HandleTrackChanged);
    lapCountInputField->OnEndEdit.Add(this, &RaceSetupUI::HandleLapCountEdited);
    racerCountInputField->OnEndEdit.Add(this, &RaceSetupUI::HandleRacerCountEdited);
    Fill();
    racerSetupParent->SetActive(false);
    raceSetupParent->SetActive(true);
}

// The order matters: the regime handler builds the track list, the track handler picks from it,
// and the saved composition comes last so that it overrides these defaults.
void RaceSetupUI::Fill()
{
    std::vector<std::string> regimes;
    for (const auto& regime : GameData::AllRegimes())
        regimes.push_back(regime->regimeName);
    regimeSelectDropDown->SetOptions(std::move(regimes));
    trackDropDown->ClearOptions();
    raceModeDropDown->SetOptions({"Normal", "Drift"});
    HandleRegimeChanged(regimeSelectDropDown->Value());
    HandleTrackChanged(trackDropDown->Value());
    RaceTestSetupData = GetRaceTestSetupData();
    if (RaceTestSetupData)
        Restore(*RaceTestSetupData);
}

void RaceSetupUI::HandleRegimeChanged(int index)
{
    const auto& regimes = GameData::AllRegimes();
    if (index < 0 || index >= int(regimes.size()))
        return;
    selectedRegime = regimes[size_t(index)];
    trackPresets = selectedRegime->RegimeTracks;
    // The drag track is offered with every regime, last.
    trackPresets.push_back(Assets::Load<TrackPreset>(DragTrackPath));
    std::vector<std::string> names;
    // A missing track still gets an empty name, which keeps option indexes equal to those of
    // trackPresets. With three regime tracks, the options 0 to 2 are theirs and 3 is the drag
    // track.
    for (const auto& track : trackPresets)
        names.push_back(track ? track->TrackName() : std::string());
    trackDropDown->SetOptions(std::move(names));
}

void RaceSetupUI::HandleTrackChanged(int index)
{
    if (selectedRegime && index >= 0 && index < int(trackPresets.size()))
        selectedTrack = trackPresets[size_t(index)];
}

// A composition without a regime name changes nothing. A regime or track name that is no longer
// offered leaves that dropdown's selection, and the rest is still restored.
void RaceSetupUI::Restore(const ::RaceTestSetupData& saved)
{
    if (saved.regimeName.empty())
        return;
    if (const int regime = IndexOf(regimeSelectDropDown->Options(), saved.regimeName); regime >= 0)
        regimeSelectDropDown->SetValueWithoutNotify(regime);
    // Rebuilds the track options for the restored regime, and so must run before the saved track's
    // name is looked up in them.
    HandleRegimeChanged(regimeSelectDropDown->Value());
    Log::Info("{}", trackDropDown->Options().size());
    for (const std::string& option : trackDropDown->Options())
        Log::Info("{}", option);
    if (const int track = IndexOf(trackDropDown->Options(), saved.trackName); track >= 0)
        trackDropDown->SetValueWithoutNotify(track);
    Log::Info("Drop Down Valoue{}", trackDropDown->Value());
    HandleTrackChanged(trackDropDown->Value());
    lapCountInputField->SetText(std::to_string(saved.lapCount));
    racerCountInputField->SetText(std::to_string(saved.racerCount));
    // Saved numbers go through the same handlers as typed ones, so a saved racer count outside 1
    // to 10 is refused here too.
    HandleLapCountEdited(lapCountInputField->Text());
    HandleRacerCountEdited(racerCountInputField->Text());
}

void RaceSetupUI::HandleLapCountEdited(std::string text)
{
    if (const std::optional<int> laps = Text::ParseInt(text)) {
        // Any whole number is taken here; zero and negative laps are stopped by the racers button.
        raceLapCount = *laps;
        return;
    }
    Log::Warning("Enter Numeric Value to Lap Count");
    Flash(*this, lapCountInputField);
}

void RaceSetupUI::HandleRacerCountEdited(std::string text)
{
    const std::optional<int> count = Text::ParseInt(text);
    if (!count) {
        Log::Warning("Enter Numeric Value to Racer Count");
        Flash(*this, racerCountInputField);
        return;
    }
    // A race needs its player, and the grid takes ten cars at most.
    if (*count < 1 || *count > MaxRacerCount) {
        Log::Warning("Racer count cant be {}", *count);
        Flash(*this, racerCountInputField);
        return;
    }
    // Reached only by a count from 1 to 10; after a refusal the earlier count stays in force.
    racerCount = *count;
}

void RaceSetupUI::OnPressedSetRacersButton()
{
    if (raceLapCount <= 0) {
        Log::Warning("Lap Count Cant be 0");
        return;
    }
    if (racerCount <= 0) {
        Log::Info("Racer Count cant be 0");
        return;
    }
    if (!selectedRegime)
        return;
    if (!selectedTrack) {
        Log::Info("Track cant be null");
        return;
    }
    const int index = trackDropDown->Value();
    // The track is read again from the dropdown, so that the race uses the one now shown. An index
    // outside the list gives null and stops before the old rows are touched.
    selectedTrack = index >= 0 && index < int(trackPresets.size()) ? trackPresets[size_t(index)] : nullptr;
    if (!selectedTrack) {
        Log::Info("Selected Track is null");
        return;
    }
    // Rows from an earlier visit to this page are destroyed, so the page holds exactly one row for
    // each racer.
    for (const Ref<RacePairTest>& row : rows)
        if (row)
            Destroy(row->GetObject());
    rows.clear();
    raceSetupParent->SetActive(false);
    racerSetupParent->SetActive(true);
    for (int i = 0; i < racerCount; ++i) {
        const Ref<RacePairTest> row = Instantiate(racePairTestPrefab, racerSortLayoutParent);
        // Each row's controls answer to names of their own.
        const std::string number = std::to_string(i + 1);
        row->GetObject()->SetName("TestRacer" + number);
        row->carNameDropDown->GetObject()->SetName("RacerCar" + number);
        row->pollPositionInputField->GetObject()->SetName("RacerPole" + number);
        row->abilityToggle->GetObject()->SetName("RacerBoosters" + number);
        // The rows start on positions 1, 2, 3 and so on, which already meets the race button's
        // demand for distinct positions.
        row->SetRacePairTest(selectedRegime, racerCount, i + 1);
        row->abilityToggle->SetIsOnWithoutNotify(false);
        row->SetActive(true);
        rows.push_back(row);
    }
    // Saved rows are used only with the regime they were saved for, as their cars were chosen from
    // that regime's list.
    if (!RaceTestSetupData || RaceTestSetupData->regimeName != selectedRegime->regimeName)
        return;
    const ::RaceTestSetupData& saved = *RaceTestSetupData;
    // Stops at the shortest of the three counts: with four rows now and two saved, the first two
    // are restored and the others keep their fresh values.
    for (int i = 0; i < racerCount && i < saved.racerCount && i < int(saved.carIds.size()); ++i)
        rows[size_t(i)]->SetAsId(saved.carIds[size_t(i)], ArrayExtensions::GetSafe(saved.abilityState, i),
                                 ArrayExtensions::GetSafe(saved.pollPositions, i));
}

void RaceSetupUI::OnPressedRaceButton()
{
    if (!selectedRegime) {
        Log::Warning("Regime is null");
        return;
    }
    if (rows.empty() || !selectedTrack)
        return;
    // Compares each pair of rows once. Every row's position lies between 1 and the number of rows,
    // so when no two are equal the grid is filled without a gap.
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i]->pollPosition == rows[j]->pollPosition) {
                // All rows flash, not just the two that clash.
                for (const Ref<RacePairTest>& row : rows)
                    row->FlashPollPosition();
                return;
            }

    RaceSettings::selectedRegime = selectedRegime;
    std::vector<PlayerBoosterData> boosters;
    // The boosters are taken at their default values and not from the player's profile, so the
    // test does not depend on what the player has collected.
    for (const auto& booster : GameData::AllAbilities())
        if (std::ranges::find(TestBoosterIds, booster->AbilityId) != std::end(TestBoosterIds))
            boosters.push_back(booster->GetabilityDefaultValue());
    Racers racers;
    for (const Ref<RacePairTest>& row : rows) {
        auto racer = std::make_shared<Racer>();
        racer->racerId = Guid::New();
        racer->pollPosition = row->pollPosition;
        if (row->UsesBoosters())
            racer->AbilityDatas = boosters;
        racer->racerCar.racerCarId = row->carId;
        // Keeps the address of the returned configuration, not a copy, so the racer shares it with
        // its source.
        racer->racerCar.carConfig = &RaceSettings::GetRacerCarConfig(row->carId);
        racer->racerCar.carLevel = 1;
        racers.push_back(racer);
    }

    auto race = std::make_shared<RaceInfo>();
    race->playerRace = racers.front();
    race->raceResultExperience = RaceSettings::GetRacersExperiences();
    race->racerCount = int(racers.size());
    // Each racer has just been given a fresh id, so comparing ids leaves out the player alone,
    // even when an opponent drives the same car.
    for (const auto& racer : racers)
        if (racer->racerId != race->playerRace->racerId)
            race->opponentRacers.push_back(racer);
    // The chosen track and laps are raced, in the first normal league, whatever set-up came before.
    const std::vector<RaceTrack> tracks{RaceTrack{selectedTrack, raceLapCount}};
    race->tracks = tracks;
    race->targetRaceCount = 1;
    race->SetRaceEventType(RaceEventType::NormalLeague);
    // The same choices are repeated in the static set-up, so that it agrees with the RaceInfo and
    // holds nothing from an earlier race.
    RaceSetupSettings::selectedTracks = tracks;
    RaceSetupSettings::selectedRegime = selectedRegime;
    RaceSetupSettings::racerCount = race->racerCount;
    RaceSetupSettings::selectedCarId = race->playerRace->racerCar.racerCarId;
    RaceSetupSettings::selectedAbilityIds.clear();
    for (const PlayerBoosterData& booster : race->playerRace->AbilityDatas)
        RaceSetupSettings::selectedAbilityIds.push_back(booster.boosterID);
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    // Without any normal league the league selected earlier stays.
    if (!normal.empty())
        RaceSettings::selectedLeague = normal.front();
    RaceSettings::selectedLootInfo = race;

    ::RaceTestSetupData composed{selectedRegime->regimeName, selectedTrack->TrackName(), raceLapCount, racerCount};
    // The three lists grow together in row order, so one index means the same racer in each, as
    // the restoring loop expects.
    for (const Ref<RacePairTest>& row : rows) {
        composed.carIds.push_back(row->carId);
        composed.abilityState.push_back(row->UsesBoosters());
        composed.pollPositions.push_back(row->pollPosition);
    }
    // The race is marked as a test before the play screen is asked to go on.
    RaceSettings::SetIsTest(true);
    PlayerProfile::RaceSetupDataAdd(composed);

    race->SetWeatherStates();
    race->SetRaceModes();
    if (playScreen)
        playScreen->AcceptLoot();
}

// Goes back one page at a time: from the rows to the race page, and from there out of the panel.
// The rows are not destroyed on the way back; the racers button replaces them.
void RaceSetupUI::OnPressedExitButton()
{
    if (racerSetupParent->IsActiveSelf()) {
        racerSetupParent->SetActive(false);
        raceSetupParent->SetActive(true);
        return;
    }
    if (playScreen)
        playScreen->SkipBackFromTest();
    // Hiding the object means that the next showing runs OnEnable again, which refills the lists
    // and reads the saved composition anew.
    GetObject()->SetActive(false);
}
