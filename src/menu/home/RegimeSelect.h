#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

class Button;
class CollectablesView;
class Image;
class LeagueSelectUi;
class PlayScreen;
struct LeagueData;
struct VersionData;

/// The home tab's league card with its arrows, and the home buttons around it, shown as the player's progress allows.
class RegimeSelect : public Component {
    COMPONENT(RegimeSelect, Component)

public:
    // Once in a run of the game.
    inline static bool isCheckhedApplicationVersion = false;
    /// The welcome chest has been offered in this run.
    inline static bool welcomeMessageAdded = false;
    inline static bool playButtonPressedAfter = false;

    /// Whether one of the live versions is newer than the running one; empty when a version does not read as a
    /// number.
    static std::optional<bool> IsNewerVersionLive(const VersionData& running, const std::vector<VersionData>& remote);
    /// The waiting coins after an ad has doubled a race's coins: twice the amount less the race's fee.
    static int DoubledCoins(int coinAmount, int lastFee) { return 2 * coinAmount - lastFee; }

    void OnPressedAcceptButton(bool passWihtLootstart);
    /// The set-up of the league last raced, normal or boss, without the race-type choice.
    void OnPressedQuickRaceButton();
    void OnPressedDoubleCoinButton();
    void OnPressedRightArrow();
    void OnPressedLeftArrow();
    void OnPressedBossEventsButton();
    void PressedLuckWheel();
    /// The tournament league's popup, wherever the loaded scenes hold it.
    void OnPressedTournamentLeague();
    void OnPressedTestButton();
    void SetStateAcceptButton(bool playButtonState);
    /// The onboarding's play: the tutorial race at once, else the set-up of the remembered normal league.
    void OnPressedTutorialAcceptButton();

    void CloseArrowButton();
    void OpenArrowButtons();
    void ClosePlayButton();
    void OpenPlayButton();
    void SetInteractableStateOfProgressButton(bool state);
    /// The play area, with the coins and stars waiting to be collected in its place.
    void EvaluateAcceptButton();
    void EvaluteMissionButton();
    void SetCompletedMissionWarning();
    void EvaluateDailyRewards();
    /// Which home buttons the player's progress shows.
    void CheckButtons();
    void SetCurrentRegime(std::shared_ptr<LeagueData> leagueData);
    /// Whether PLAY leads to the league, as the race set-up opens leagues: by the wins that open it, and before the
    /// first league race the league of the race after the lesson too. The card shows no other league as open.
    static bool IsOpenToPlay(const LeagueData& league);
    /// The league the card starts on: the one PLAY leads to.
    static std::shared_ptr<LeagueData> LeagueToPlay();

    Ref<Button> leftArrow;
    Ref<Button> rightArrow;
    Ref<Button> acceptButton;
    Ref<Button> _2xCoinButton;
    Ref<Button> luckyWheelButton;
    Ref<Button> missionsOpenButton;
    Ref<Button> tournamentButton;
    Ref<Button> tournamentLeagueButton;
    Ref<Button> dailyRewardButton;
    Ref<Button> VipButton;
    Ref<Button> progressButton;
    Ref<Button> secondProgressButton;
    Ref<Button> quickRaceButton;
    Ref<Image> crownImage;
    Ref<PlayScreen> playScreen;
    Ref<Object> kesit;
    /// The league on the card.
    std::shared_ptr<LeagueData> CurrentLeagueData;
    /// The coins and stars waiting to be collected, shown in the play area's place.
    Ref<::CollectablesView> CollectablesView;
    Ref<LeagueSelectUi> leagueSelectUi;

private:
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init();
    void OnRegimeUpdated();
    void ShowCrown(bool vip);
    void EvaluateTournamentMark();
    void CheckApplicationVersion();
    void OfferWelcomeChest();
    void HandleCollectAfterCoin2xAd();
    void OnAdCompletedSuccesfully();
    Ref<Object> PlayArea() const;
    void ShowCard(const std::shared_ptr<LeagueData>& league);
};
