#pragma once

#include "menu/frame/BaseScreen.h"

#include <memory>

class Image;
class RegimeSelect;
struct LeagueData;

/// The home tab: the league card with the player's car, the home buttons and, when a tab is shown, the notifications.
class PlayScreen : public BaseScreen {
    COMPONENT(PlayScreen, BaseScreen)

public:
    static constexpr const char* NormalLeagueBackground = "Sprites/NormalLigBG";
    static constexpr const char* BossLeagueBackground = "Sprites/BossLigBG";
    /// Play leads to the race setup.
    static constexpr bool raceRoadOpen = true;

    void OpenScreen() override {}
    void CloseScreen() override {}
    MenuTab Tab() const override { return MenuTab::Play; }

    /// Leaves the developers' test mode.
    void Init();
    /// The sign that a free spin is ready.
    void EvaluateLuckyWheel();
    void SkipRaceSetupScreen();
    void SkipRaceSetupScreenWithTargetLeague(bool isBossLeague, std::shared_ptr<LeagueData> targetLeague);
    void SkipBackFromLootsScreen();
    void SkipTestScreen();
    void SkipBackFromTest();
    void AcceptLoot();
    void CloseAll() {}

    Ref<RegimeSelect> regimeSelect;
    Ref<Object> raceSetupUi;
    Ref<Image> leagueBGImage;
    Ref<Object> luckyWheelSign;

private:
    void OnEnable() override;
};
