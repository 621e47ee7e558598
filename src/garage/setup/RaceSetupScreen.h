#pragma once

#include "engine/scene/Template.h"
#include "menu/frame/BaseScreen.h"

#include <functional>
#include <memory>
#include <vector>

class BetSelectTab;
class BoosterSelectTab;
class Button;
class Image;
class Label;
class LeaguesSelectionTab;
class Material;
class SelectedCarTab;
struct LeagueData;
struct Racer;

/// One track of the race info: its picture and name, in the single-race look with its laps or numbered among several.
class RaceInfoTabSlot : public Component {
    COMPONENT(RaceInfoTabSlot, Component)

public:
    void SetRaceInfoTabSlot(const std::shared_ptr<Material>& ligGradient, const std::string& trackName,
                            const std::shared_ptr<class Sprite>& icon, int laps, int raceNumber, bool raceOne);

    Ref<Label> trackNameText;
    Ref<Label> trackNameSingleText;
    Ref<Label> raceNumberText;
    Ref<Label> singleRaceType;
    Ref<Label> singleTourCount;
    Ref<Image> trackImage;
    Ref<Image> trackSingleImage;
    Ref<Image> singleBody;
    Ref<Object> header;
    Ref<Image> mainBG;
    Ref<Object> singleRaceDesign;
    /// The numbered look's picture and name.
    Ref<Object> multiRaceDesign;
};

/// The tracks of the race being set up.
class RaceInfoTab : public Component {
    COMPONENT(RaceInfoTab, Component)

public:
    void Set(const std::shared_ptr<Material>& ligGradient);

    Prefab<RaceInfoTabSlot> raceInfoTabSlotPrefab;
    std::vector<Ref<RaceInfoTabSlot>> raceInfoTabSlots;
    Ref<Object> tabSlotsParent;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Clear();
};

/// The race set-up: the league, the car and boosters, then OK to qualify.
class RaceSetupScreen : public BaseScreen {
    COMPONENT(RaceSetupScreen, BaseScreen)

public:
    static constexpr const char* NeedLeagueTypeCarPath = "Popups/MenuScenePopups/NeedLeagueTypeCarPopup";

    inline static bool goShowRom = false;
    inline static bool fromQuickRace = false;

    void OpenScreen() override {}
    void CloseScreen() override {}
    MenuTab Tab() const override { return MenuTab::RaceSetup; }

    void OnPressedOkButton();
    void NextButtonQualify();
    void LeagueChanged(const std::vector<std::shared_ptr<LeagueData>>& leagueDatas,
                       const std::function<void(bool)>& acceptButtonState);
    void SetUnlockedLevel(const std::shared_ptr<LeagueData>& leagueData);
    void SetUnOpenedLeagueView(const std::shared_ptr<LeagueData>& leagueData) { SetUnlockedLevel(leagueData); }
    void OnPressedCancelButton();
    void OnPressedAcceptRace();
    void OnPressedBackFromBet();
    void DisableButtons();
    void HandleCarSelectedPopup(const std::string& carId);
    void HandleBoosterSelectedPopup(const std::string& boosterId);
    static std::shared_ptr<Racer> GetBossRacer(const LeagueData& leagueData);
    static std::vector<std::string> GetBossBoosterIds();
    /// The boss on pole 1 and every other racer on a pole of its own.
    static void PlaceBossGrid();
    /// After the showroom every rival shows a name drawn anew from the rivals' pool, whose last name is never drawn.
    static void RenameOpponents();

    Ref<Button> acceptButton;
    Ref<Button> cancelButton;
    Ref<Button> backButton;
    Ref<Object> raceSetupParent;
    bool perfectPopup = true;
    Ref<Object> bossRaceInfoTab;
    Ref<RaceInfoTab> raceInfoTab;
    Ref<Object> OpenedElementsInLeagueTab;
    Ref<SelectedCarTab> selectedCarTab;
    Ref<BoosterSelectTab> boosterSelectedTab;
    Ref<BetSelectTab> betSelectTab;
    /// The carousel of leagues at the top of the set-up page.
    Ref<LeaguesSelectionTab> leagueSelectionTab;
    bool isFromShowRoomScreen = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Fills the carousel's calls back into this screen and shows it.
    void OpenCarousel();
    void Refill(const std::vector<std::shared_ptr<LeagueData>>& leagueDatas);
    Ref<class OpenedElementsInLeagueTab> LeagueInfo() const;
};

/// No owned car is of the league's types.
class NeedLeagueTypeCarPopup : public Component {
    COMPONENT(NeedLeagueTypeCarPopup, Component)

public:
    /// The shop, at whatever section was asked for last.
    void OnPressedGoShop();
    void OnPressedClose();

    Ref<Object> shopButton;
};
