#pragma once

#include "engine/scene/Template.h"
#include "menu/frame/BaseScreen.h"

class Button;
class CurrentTournamentView;
class Label;
class PrizeRibbon;
class TournamentLeaderboard;
class TournamentSwapDiamondWithCoinPopup;

/// The running tournament's details as a tab of their own. The league reaches the tournament through its popup, so
/// nothing opens this tab; it shows the current tournament's view.
class TournamentScreen : public BaseScreen {
    COMPONENT(TournamentScreen, BaseScreen)

public:
    static constexpr float WarningSeconds = 2;

    void OpenScreen() override {}
    void CloseScreen() override {}
    MenuTab Tab() const override { return MenuTab::Tournament; }

    void ShowCurrentTournamentView();
    /// The leaderboard stays hidden behind the current tournament's view, as the popup shows the board.
    void ShowTournamentLeaderboard() { ShowCurrentTournamentView(); }
    void ExitFromTournamentScreen();
    void OnPressedBackButton() { ExitFromTournamentScreen(); }
    void StartTournamentRace();
    void JoinTournament() {}
    void OnPressedRaceButton() {}
    void OnPressedJoinButton() {}
    void SetWarningText(const std::string& message);
    void CloseWarning();

    Ref<::TournamentLeaderboard> TournamentLeaderboard;
    Ref<Label> WarningText;
    Ref<TournamentSwapDiamondWithCoinPopup> tournamentSwapDiamondWithCoinPopup;
    Ref<::CurrentTournamentView> CurrentTournamentView;

private:
    void OnEnable() override { ShowCurrentTournamentView(); }
    void OnDisable() override;
};

/// The running tournament's name, time and prizes, with its buttons.
class CurrentTournamentView : public Component {
    COMPONENT(CurrentTournamentView, Component)

public:
    void InitCurrentTournamentView() {}
    /// The join button, or the race and leaderboard buttons once joined.
    void EvaluateButtons();
    void CloseAllButton();

    Ref<Label> reaminingTime, tournamentNameText, tournamentTypeText, tournamentWalletText, completedRaceText,
        tracksText, carsText, tournamentInfo;
    Ref<Button> raceButton, showLeaderboardButton, leaderboardButton, tournamentInfoButton, joinButton;
    std::vector<Ref<PrizeRibbon>> prizeRibbons;
    Ref<Object> tournamentPanel;

private:
    /// The time left of the running version, as the popup counts it.
    void OnLateFrame() override;
};

/// One tournament of a list of them, for a title that runs several.
class TournamentView : public Component {
    COMPONENT(TournamentView, Component)

public:
    void SetStateRaceButton(bool state);
    void SetStateJoinButton(bool state);
    void SetTournamentView(const struct TournametData&) {}

    Ref<Label> tournamentName, tournamentFee, tournamentPrizeText, tournamentDueDate, usableCars, tracksText,
        tournamentResetTime, AtleastCoin, tournamentInfo, tournamentType, wallet, completedRace;
    Ref<Button> joinTournamentButton, raceTournametButton;
    bool dueDateActivated = false;
    std::vector<Ref<PrizeRibbon>> prizeRibbons;
};

/// The list of joinable tournaments.
class TournamentsView : public Component {
    COMPONENT(TournamentsView, Component)

public:
    Prefab<TournamentView> tournamentViewPrefab;
    std::vector<Ref<TournamentView>> AllTournamentView;
    std::map<std::string, Ref<TournamentView>> tournamentsPair;
    Ref<Object> JoinableTournamnetsParent;
};
