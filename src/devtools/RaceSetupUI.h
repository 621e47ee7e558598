#pragma once

#include "devtools/RaceTestSetupData.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <vector>

class Dropdown;
class Image;
class InputField;
class PlayScreen;
class RacePairTest;
struct RegimeSettings;
struct TrackPreset;

/// The developers' test race, composed by hand on two pages: the race (regime, track, mode, laps, racer count), then
/// one row per racer. The last composition is kept in the local store and offered again. Every refusal goes to the
/// log, and the offending field flashes red.
class RaceSetupUI : public Component {
    COMPONENT(RaceSetupUI, Component)

public:
    static constexpr const char* DragTrackPath = "Balance/Tracks/DragTrack";
    static constexpr int MaxRacerCount = 10;
    static constexpr float FlashSeconds = 1;
    /// The boosters of a racer whose toggle is on.
    static constexpr const char* TestBoosterIds[] = {"turbo_1", "slick_1", "sleep_1"};

    void OnPressedSetRacersButton();
    void OnPressedRaceButton();
    void OnPressedExitButton();

    static std::optional<::RaceTestSetupData> GetRaceTestSetupData();
    /// Turns the field red for FlashSeconds, on a routine of `owner`.
    static void Flash(Component& owner, const Ref<InputField>& field);
    static void FlashImage(Component& owner, const Ref<Image>& image);

    Ref<PlayScreen> playScreen;
    Ref<Object> raceSetupParent;
    Ref<Dropdown> regimeSelectDropDown;
    Ref<Dropdown> trackDropDown;
    Ref<Dropdown> raceModeDropDown;
    Ref<InputField> lapCountInputField;
    Ref<InputField> racerCountInputField;
    Ref<Object> racerSetupParent;
    Ref<Object> racerSortLayoutParent;
    Prefab<RacePairTest> racePairTestPrefab;

    std::shared_ptr<RegimeSettings> selectedRegime;
    std::shared_ptr<TrackPreset> selectedTrack;
    int raceLapCount = 0;
    int racerCount = 0;
    std::vector<std::shared_ptr<TrackPreset>> trackPresets;
    /// The saved composition, read when the panel was shown.
    std::optional<::RaceTestSetupData> RaceTestSetupData;
    std::vector<Ref<RacePairTest>> rows;

private:
    void OnEnable() override;
    void Fill();
    void HandleRegimeChanged(int index);
    void HandleTrackChanged(int index);
    void HandleLapCountEdited(std::string text);
    void HandleRacerCountEdited(std::string text);
    void Restore(const ::RaceTestSetupData& saved);

    bool shownBefore = false;
};
