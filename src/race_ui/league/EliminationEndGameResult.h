#pragma once

#include "engine/scene/Component.h"

class BossCarTakePopup;
class BossDefeatedPopup;
class Button;
class Label;
class PlayerDefeatedPopup;
class SpechPopup;
struct BossScriptableObject;

/// The end of a boss league's elimination race. A win: the boss struck through, the boss's and the guide's words and
/// the boss's car to claim. A loss: the player struck out, the boss's taunt, the guide's word, then a retry of the same
/// race for diamonds or the way out. Only the race's XP is booked.
class EliminationEndGameResult : public Component {
    COMPONENT(EliminationEndGameResult, Component)

public:
    /// Real seconds before a paid retry reloads the race.
    static constexpr float ReloadDelay = 1;

    /// Called by the race controller right after showing the screen.
    void EliminationFinished(bool won);

    void OnPressedRetyButton();
    void OnPressedExitButton();

    void HandleBossDefeatedPopupCompleted();
    void HandlePlayerDefeatedCompleted();
    void HandleBossLoseSpechCompleted();
    void HandleBossWinSpechCompleted();
    void HandleClaimedBossCar();

    /// The player's finishing place; 1 for a win.
    inline static int resultPoll = 0;
    /// Empty until the race is decided.
    std::optional<bool> playerWon;

    Ref<BossDefeatedPopup> bossDefeatedPopup;
    Ref<PlayerDefeatedPopup> playerDefatedPopup;
    Ref<SpechPopup> spechPopup;
    Ref<BossCarTakePopup> bossCarTakePopup;
    Ref<Button> retyButton;
    Ref<Button> exitButton;
    Ref<Label> diamondAmount;
    Ref<Object> diamondTop;
    Ref<Object> pLSpawnPoint;
    /// The perfect-launch popup has been offered on this screen.
    bool addOpened = false;

private:
    void OnEnable() override;
    void OnDestroy() override;
    Routine Open();
    void ShowGuideWords(bool won);
    void SetButtonsInteractable(bool interactable);
    void PayAndReload();
    static const BossScriptableObject& Boss();

    bool opened = false;
    bool leaving = false;
};
