#pragma once

#include "menu/frame/BaseScreen.h"

class Button;
class CoinScoresView;
class Image;
class Sprite;
class TrophyScoresView;

/// The leaderboard tab: the trophy board or the coin board, one at a time, the trophy board first.
class LeaderboardScreen : public BaseScreen {
    COMPONENT(LeaderboardScreen, BaseScreen)

public:
    void OpenScreen() override {}
    void CloseScreen() override {}

    void OnPressedTrophyButton();
    void OnPressedProfitButton();

    std::shared_ptr<Sprite> trophyActive, trophyDeactive, profitActive, profitDeactive;
    Ref<Button> trophyButton;
    Ref<Button> profitButton;
    Ref<TrophyScoresView> playerScoresView;
    Ref<CoinScoresView> coinScoresView;

private:
    void OnEnable() override { OnPressedTrophyButton(); }
    void Select(bool trophies);
};
