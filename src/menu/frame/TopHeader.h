#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

class Button;
class Label;
class TopButton;

/// The bar across the top of the menu: the balances, the cloud-sync button while logged out, the coin swap and the
/// settings. It reads the profile and never writes it.
class TopHeader : public Component {
    COMPONENT(TopHeader, Component)

public:
    /// From this street trophy level on, the trophy road's indicator gives way to the level-15 text.
    static constexpr int LegendTrophyLevel = 16;

    void OnpressedSettingsButton();
    void OnPressedSwapButton();
    void OnPressedDiamondAdd() {}
    /// Shows the sync button only while there is no backend login.
    void ChangeInternetConnectivityStatus();
    void InitiliazeHeader();
    /// Probes the connection and answers whether it was reached.
    void CheckInternetConnectivty(std::function<void(bool)> state);

    // The developers' buttons, shown on test versions only (TopHeaderDeveloper.cpp).

    /// Riches, every card at its cap and the whole trophy road queued.
    void MakeFullGame();
    void GiveStarLoot();
    void OnPressedLevelUp();
    void OnPressedLevelDown();
    void OnPressedCoin();
    void OnPressedStar();
    void RaceCompleted();
    /// Empties the local store; the cloud copy stays.
    void OnPressedReset();

    int levelUpValue = 250;
    int levelDownValue = -250;
    int targetLeagueLevel = 1;

    std::vector<Ref<TopButton>> topButtonTypes;
    Ref<Button> syncGamebutton;
    Ref<Button> settingsButton;
    Ref<Button> swapDiamondButton;
    Ref<Button> shopCoinButton;
    Ref<Button> betStackPopupOpen;
    Ref<Object> battlePassText;
    Ref<Object> battlePassSlider;
    Ref<Object> battlePassConfeti;
    Ref<Object> battlePassLevel15Text;
    /// The player's strip under the bar.
    Ref<Object> profileBar;

private:
    void OnEnable() override;
};
