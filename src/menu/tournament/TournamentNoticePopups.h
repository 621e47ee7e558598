#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>

class Label;
class TournamentMessageEventRibbon;
struct TournamentRankMessageData;

/// Tells the player that a tournament has ended.
class TournamentEndedPopup : public Component {
    COMPONENT(TournamentEndedPopup, Component)

public:
    /// Without a name the message names no tournament.
    void SetTournamentEndedPopup(const std::optional<std::string>& tournamentName = std::nullopt);
    void OnPressedOk();

    Ref<Label> tournamnetEndedMessageText;
};

/// The rank-update notice: the listed board entries with the prize of each place, closing by itself after 3 s.
class TournamentRankUpdateMessageEventPopup : public Component {
    COMPONENT(TournamentRankUpdateMessageEventPopup, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/TournamentRankUpdateMessageEventPopup";
    static constexpr float ShowSeconds = 3;

    void SetTournamentUpdateMessageEventPopup(std::shared_ptr<const TournamentRankMessageData> data);

    std::shared_ptr<const TournamentRankMessageData> tournamentRankMessageData;
    Ref<Object> parent;
    std::vector<Ref<Object>> garbage;
    Prefab<TournamentMessageEventRibbon> tournamentMessageEventRibbonPrefab;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine PassNextMessage();
};

/// Offers one diamond for a fill of the tournament's wallet, or the shop to a player without one. The swap itself
/// gives nothing while no tournament keeps a wallet.
class TournamentSwapDiamondWithCoinPopup : public Component {
    COMPONENT(TournamentSwapDiamondWithCoinPopup, Component)

public:
    void OnPressedSwap() {}
    void OnPressedGotoShop();

    Ref<Object> goToShopForDiamond;
    Ref<Object> swapuiGameObject;
    Ref<Label> swapMessageText;
    Ref<Label> CurrentDiamond;
    Ref<Label> coinText;
    Ref<Label> needDiaomondForSwapMssageText;

private:
    void OnEnable() override;
};
