#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

class Button;
class Image;
class Label;

/// One coin bracket of the stack table: the bracket and the stacks that a balance in it offers.
class BetStackProgressTab : public Component {
    COMPONENT(BetStackProgressTab, Component)

public:
    static constexpr Color Current{0, 0.6981f, 0, 1};
    static constexpr Color Default{0, 0, 0, 0.5f};
    /// The bracket that a table's coin amount stands for; empty for an amount the table does not know.
    static const char* BracketText(int playerCoin);

    void SetStack(int playerCoin, const std::vector<int>& stackCoins);
    void SetAsCurrentBet();
    void SetAsDefault();
    int TargetCoin() const { return targetCoin; }

    Ref<Label> playerCoin;
    std::vector<Ref<Label>> stackText;
    Ref<Image> betStackProgressTabBackgroundImage;

private:
    int targetCoin = 0;
};

/// The stack table: a row for each coin bracket of the balance, the player's lit.
class BetStackProgressPopup : public Component {
    COMPONENT(BetStackProgressPopup, Component)

public:
    /// The row of the player's balance: the last whose bound it reaches, else the first; -1 without rows.
    static int CurrentRow(const std::vector<int>& bounds, int coins);

    void OnPressedClose();
    const std::vector<Ref<BetStackProgressTab>>& Rows() const { return betStackProgressTabs; }

    Ref<Object> scrollParent;
    Prefab<BetStackProgressTab> BetStackProgressTab;
    Ref<Button> exitButton;

private:
    void OnWake() override;
    void OnEnable() override;

    std::vector<Ref<::BetStackProgressTab>> betStackProgressTabs;
};
