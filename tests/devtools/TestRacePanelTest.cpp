/*
 * Tests the developer's race panel from typing in its fields to the race it hands over, and the
 * rule that places cars beyond the grid. The panel has two pages: the race page takes track, laps
 * and racer count, and SetRacers moves on to one row per racer. The race button checks those rows,
 * passes them on through RaceSettings and RaceSetupSettings and stores them. A stored race steers
 * the next opening, so tests that need one write it before Open loads the menu.
 */
#include "devtools/RaceSetupUI.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "devtools/RacePairTest.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "race/flow/GameController.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race/setup/Racer.h"
#include "shop/AppPurchaseController.h"
#include "support/GameScreen.h"
#include "support/Harness.h"
#include "support/LeagueMenu.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

const Color Red{1, 0, 0, 1};

/// The typing of a developer: the field has the keyboard, takes the text and lets the keyboard go.
void Enter(const Ref<InputField>& field, const std::string& text)
{
    // The order matters: the text goes in while the field has focus, and letting go ends the edit,
    // after which the tests read the accepted or refused value.
    field->Focus();
    field->SetText(text);
    field->Unfocus();
}

bool IsRed(const Ref<InputField>& field)
{
    return field->GetComponent<Image>()->GetColor() == Red;
}

std::shared_ptr<RegimeSettings> Street()
{
    return GameData::AllRegimes().front();
}

/// A listed test version's menu, with the test panel opened from the developer sheet.
class TestRacePanel : public testing::Test, protected GameScreen {
protected:
    TestRacePanel()
    {
        AsAReturningPlayer();
        Preferences::SetInt("RACECOUNT", 2);
        AppPurchaseController::TestVersion = true;
    }

    Ref<RaceSetupUI> Open()
    {
        Scenes::LoadNow("MenuScene");
        RunFrames(3);
        Tap("DevButton");
        RunFrames(1);
        Tap("TestRaceButton");
        RunFrames(2);
        return Scenes::Find<RaceSetupUI>();
    }

    /// The race page filled in and its racers set.
    static void SetRacers(const Ref<RaceSetupUI>& panel, int laps, int racers)
    {
        // Both counts have to be in place before the button is pressed, because the rows are made
        // from them. Laps matter too: with 0 no row appears.
        Enter(panel->lapCountInputField, std::to_string(laps));
        Enter(panel->racerCountInputField, std::to_string(racers));
        panel->OnPressedSetRacersButton();
        RunFrames(1);
    }
};

TEST_F(TestRacePanel, OpensOnTheFirstRegimeWithTheDragTrackLastAndSetsDefaultRows)
{
    const Ref<RaceSetupUI> panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(Shows("PlayButton")) << "the panel takes the whole play tab";
    EXPECT_EQ(panel->regimeSelectDropDown->Options().front(), Street()->regimeName);
    std::vector<std::string> tracks;
    for (const auto& track : Street()->RegimeTracks)
        tracks.push_back(track->TrackName());
    // The drag track is loaded by path and comes after the regime's own tracks, so the dropdown
    // indices of those match their indices in RegimeTracks.
    tracks.push_back(Assets::Load<TrackPreset>(RaceSetupUI::DragTrackPath)->TrackName());
    EXPECT_THAT(panel->trackDropDown->Options(), ElementsAreArray(tracks));
    EXPECT_THAT(panel->raceModeDropDown->Options(), ElementsAre("Normal", "Drift"));

    SetRacers(panel, 2, 4);
    EXPECT_TRUE(panel->racerSetupParent->IsActiveSelf());
    EXPECT_FALSE(panel->raceSetupParent->IsActiveSelf());
    ASSERT_EQ(panel->rows.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(panel->rows[size_t(i)]->pollPosition, i + 1);
        EXPECT_EQ(panel->rows[size_t(i)]->carId, Street()->AvailableCars().front()->CarID());
        EXPECT_FALSE(panel->rows[size_t(i)]->UsesBoosters());
    }

    // The exit goes back a page, then leaves the panel for the play tab.
    Press(Key::Escape);
    RunFrames(1);
    EXPECT_TRUE(panel->raceSetupParent->IsActiveSelf());
    Press(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(panel->GetObject()->IsActiveSelf());
    EXPECT_TRUE(Shows("PlayButton"));
}

TEST_F(TestRacePanel, RefusesRacerCountsOutsideOneToTenAndWordsAndFlashesTheField)
{
    const Ref<RaceSetupUI> panel = Open();
    // A valid 5 goes in first, so that each refusal can be seen to keep the last accepted count.
    Enter(panel->racerCountInputField, "5");
    for (const char* refused : {"0", "-1", "11", "six"}) {
        LogCapture log;
        Enter(panel->racerCountInputField, refused);
        EXPECT_EQ(panel->racerCount, 5) << refused;
        EXPECT_TRUE(IsRed(panel->racerCountInputField)) << refused;
        // The log message is expected for numbers only. Making a std::string compares the
        // characters; two const char pointers would compare addresses.
        if (refused != std::string("six"))
            EXPECT_TRUE(log.Contains(std::string("Racer count cant be ") + refused));
        // The extra tenth of a second carries the wait past the flash, so the next refusal starts
        // from a field that is no longer red.
        RunSeconds(RaceSetupUI::FlashSeconds + 0.1f);
        EXPECT_FALSE(IsRed(panel->racerCountInputField)) << "the flash ends";
    }
    Enter(panel->racerCountInputField, "10");
    EXPECT_EQ(panel->racerCount, 10);

    // Without laps nothing is set up.
    Enter(panel->lapCountInputField, "0");
    panel->OnPressedSetRacersButton();
    EXPECT_TRUE(panel->rows.empty());
}

TEST_F(TestRacePanel, RefusesPolesOffTheGridAndRacesNoGridWithTwoEqualPoles)
{
    const Ref<RaceSetupUI> panel = Open();
    SetRacers(panel, 1, 3);
    const Ref<RacePairTest> second = panel->rows[1];
    for (const auto& [text, warning] : {std::pair{"0", "Enter Value 1 and 3"}, std::pair{"-1", "Enter Value 1 and 3"},
                                        std::pair{"4", "Enter Value 1 and 3"}, std::pair{"first", "Enter Numeric"}}) {
        LogCapture log;
        Enter(second->pollPositionInputField, text);
        EXPECT_EQ(second->pollPosition, 2) << text;
        EXPECT_TRUE(log.Contains(warning)) << text;
        EXPECT_TRUE(IsRed(second->pollPositionInputField)) << text;
    }

    // Pole 1 is within range but already belongs to the first row. The wait lets the earlier flash
    // run out, so the red seen below comes from the race button.
    Enter(second->pollPositionInputField, "1");
    RunSeconds(RaceSetupUI::FlashSeconds + 0.1f);
    // selectedLootInfo is static and may already hold a race, so it is compared with its earlier
    // value instead of null.
    const auto before = RaceSettings::selectedLootInfo;
    panel->OnPressedRaceButton();
    for (const Ref<RacePairTest>& row : panel->rows)
        EXPECT_TRUE(IsRed(row->pollPositionInputField));
    EXPECT_FALSE(RaceSettings::IsTest());
    EXPECT_EQ(RaceSettings::selectedLootInfo, before);
    EXPECT_FALSE(Preferences::HasKey("RaceSetup")) << "nothing is stored";
}

TEST_F(TestRacePanel, RaceHandsOverTheChosenTrackLapsAndRacersAndStoresThem)
{
    const Ref<RaceSetupUI> panel = Open();
    panel->trackDropDown->SetValue(1);
    SetRacers(panel, 3, 3);
    panel->rows[0]->abilityToggle->SetIsOn(true);
    panel->rows[1]->carNameDropDown->SetValue(2);
    // Poles go from 1, 2, 3 to 3, 2, 1. After the first of the two entries the first and third
    // rows both have 3, so an equal pole has to be allowed while typing and is judged when the
    // race button is pressed.
    Enter(panel->rows[0]->pollPositionInputField, "3");
    Enter(panel->rows[2]->pollPositionInputField, "1");
    panel->OnPressedRaceButton();

    ASSERT_TRUE(RaceSettings::selectedLootInfo);
    const RaceInfo& race = *RaceSettings::selectedLootInfo;
    const auto track = Street()->RegimeTracks.at(1);
    ASSERT_EQ(race.tracks.size(), 1u);
    EXPECT_EQ(race.tracks.front().key, track);
    EXPECT_EQ(race.tracks.front().value, 3);
    ASSERT_EQ(RaceSetupSettings::selectedTracks.size(), 1u);
    EXPECT_EQ(RaceSetupSettings::selectedTracks.front().key, track);
    EXPECT_EQ(RaceSettings::selectedLeague, GameData::GetLeagues()->NormalLeagues().front());
    EXPECT_TRUE(RaceSettings::IsTest());
    EXPECT_EQ(race.racerCount, 3);
    // The opponents leave out the player's row, so row n is opponentRacers[n - 1]: the car set on
    // row 1 is read from index 0, the pole set on row 2 from index 1.
    ASSERT_EQ(race.opponentRacers.size(), 2u);

    // The first row is the player, with exactly the three test boosters at their defaults.
    EXPECT_EQ(race.playerRace->pollPosition, 3);
    // The expected list follows the order of AllAbilities, and comparing vectors makes that order
    // count as well.
    std::vector<PlayerBoosterData> defaults;
    for (const auto& preset : GameData::AllAbilities())
        if (preset->AbilityId == "turbo_1" || preset->AbilityId == "slick_1" || preset->AbilityId == "sleep_1")
            defaults.push_back(preset->GetabilityDefaultValue());
    EXPECT_EQ(defaults.size(), 3u);
    EXPECT_EQ(race.playerRace->AbilityDatas, defaults);
    EXPECT_EQ(race.opponentRacers[0]->racerCar.racerCarId, Street()->AvailableCars().at(2)->CarID());
    EXPECT_EQ(race.opponentRacers[1]->pollPosition, 1);
    for (const auto& racer : race.GetAllRacers()) {
        EXPECT_EQ(racer->racerCar.carLevel, 1);
        EXPECT_NE(racer->racerCar.carConfig, nullptr);
    }
    EXPECT_TRUE(race.opponentRacers[0]->AbilityDatas.empty());

    EXPECT_EQ(Preferences::GetString("RaceSetup"), "YES");
    EXPECT_EQ(Preferences::GetString("TESTREGIMENAME"), Street()->regimeName);
    EXPECT_EQ(Preferences::GetString("TESTTRACKNAME"), track->TrackName());
    EXPECT_EQ(Preferences::GetInt("TESTLAPCOUNT"), 3);
    EXPECT_EQ(Preferences::GetInt("TESTRACERCOUNT"), 3);
    // The number at the end of a key is the row's index from 0, so this is the second row's car.
    EXPECT_EQ(Preferences::GetString("TESTRACERCAR1"), Street()->AvailableCars().at(2)->CarID());
    EXPECT_EQ(Preferences::GetInt("TESTPOLLPOSITON0"), 3);
    EXPECT_EQ(Preferences::GetInt("TESTABLILITCAR0"), 1);
    EXPECT_EQ(Preferences::GetInt("TESTABLILITCAR1"), 0);
}

TEST_F(TestRacePanel, ReopensOnTheSavedRaceAndFillsTheSavedRowsFirst)
{
    const auto& cars = Street()->AvailableCars();
    const auto track = Street()->RegimeTracks.at(2);
    // The third row's car has since left the regime.
    PlayerProfile::RaceSetupDataAdd({Street()->regimeName,
                                     track->TrackName(),
                                     4,
                                     3,
                                     {cars.at(1)->CarID(), cars.at(3)->CarID(), "gone"},
                                     {true, false, true},
                                     {3, 1, 2}});
    const Ref<RaceSetupUI> panel = Open();
    EXPECT_EQ(panel->selectedTrack, track);
    EXPECT_EQ(panel->lapCountInputField->Text(), "4");
    EXPECT_EQ(panel->racerCountInputField->Text(), "3");
    EXPECT_EQ(panel->raceLapCount, 4);

    // Five rows are asked for with three saved. The first three take the saved values and the
    // other two the defaults, poles 4 and 5. The saved poles 3, 1, 2 fill places 1 to 3, so the
    // defaults do not collide with them.
    SetRacers(panel, 4, 5);
    ASSERT_EQ(panel->rows.size(), 5u);
    struct Row {
        std::string car;
        bool boosters;
        int pole;
    };
    // The car id that is not in the regime gives way to the first car, while the boosters and pole
    // saved with it still apply.
    const std::vector<Row> expected{{cars.at(1)->CarID(), true, 3},
                                    {cars.at(3)->CarID(), false, 1},
                                    {cars.front()->CarID(), true, 2},
                                    {cars.front()->CarID(), false, 4},
                                    {cars.front()->CarID(), false, 5}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(panel->rows[i]->carId, expected[i].car) << "row " << i;
        EXPECT_EQ(panel->rows[i]->UsesBoosters(), expected[i].boosters) << "row " << i;
        EXPECT_EQ(panel->rows[i]->pollPosition, expected[i].pole) << "row " << i;
    }
}

TEST_F(TestRacePanel, ASavedRaceOfAnotherRegimeLeavesTheRowsAtTheirDefaults)
{
    // The saved poles 2, 1 and the boosters differ from the defaults, so a row that took them over
    // would be noticed.
    PlayerProfile::RaceSetupDataAdd({"DriftRegime", "Nowhere", 2, 2, {"s_1", "s_2"}, {true, true}, {2, 1}});
    const Ref<RaceSetupUI> panel = Open();
    SetRacers(panel, 1, 2);
    EXPECT_EQ(panel->rows[0]->pollPosition, 1);
    EXPECT_FALSE(panel->rows[0]->UsesBoosters());
}

TEST(TestRaceGrid, PutsPolesBeyondTheGridInRowsOfTheirOwnEightMetresApart)
{
    const Ref<Object> root = Object::Create("Track");
    const Ref<GameController> game = root->AddComponent<GameController>();
    // Order links a place to its pole: index 0 is pole 1 and index 5 is pole 6, the last one on
    // this grid.
    const std::vector<Vec3> grid{{0, 0, -6}, {-5, 0, -12}, {5, 0, -12}, {-10, 0, -18}, {10, 0, -18}, {0, 0, -24}};
    for (const Vec3& at : grid)
        game->CarPositions.emplace_back(Object::Create("Pole"))->SetPosition(at);

    EXPECT_EQ(game->PlaceOfPole(6).position, grid[5]);
    struct Case {
        int pole;
        Vec3 at;
    };
    // Beyond the grid each pole lies 8 further back than the one before, counted from the last at
    // -24, and takes its x from the grid again, starting at index 1. Pole 7 gets -24 - 8 = -32 and
    // x -5 from index 1; pole 10 gets -24 - 4 * 8 = -56 and x 10 from index 4.
    for (const Case& place :
         {Case{7, {-5, 0, -32}}, Case{8, {5, 0, -40}}, Case{9, {-10, 0, -48}}, Case{10, {10, 0, -56}}})
        EXPECT_EQ(game->PlaceOfPole(place.pole).position, place.at) << "pole " << place.pole;
    EXPECT_THROW(game->PlaceOfPole(0), std::out_of_range);
}

} // namespace
