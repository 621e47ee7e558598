#pragma once

#include "core/util/SeriazablePair.h"
#include "data/chests/ChestType.h"
#include "engine/scene/Component.h"
#include "services/backend/BackendTypes.h"

class Button;
class Label;
struct TournamentResult;

/// What both tournament popups do: the player's rank, the prize shown (of the current place, or after a reset the one
/// won), the countdown, and the claim, which grants the won prize once and joins the next version. Closing one that
/// has nothing to claim joins the next version too.
class TournamentPopupBase : public Component {
    COMPONENT(TournamentPopupBase, Component)

public:
    static constexpr int LowestChestLevel = 1;
    static constexpr int HighestChestLevel = 15;
    static constexpr float LoadingBarSeconds = 2;
    static constexpr float RefreshAfterClaim = 3;
    static constexpr const char* RewardType = "TOURNAMENT";

    void Init();
    void SetTournamentResult(const TournamentResult& result);
    static bool IsPrize(const TournamentResult& tournamentResult);
    void SetRank();
    void OnPressedClaimButton();
    /// "{0}H:{1}M:{2}S" of the hours within the day, minutes and seconds, without leading zeros.
    static std::string CountdownText(int seconds);

    std::vector<SeriazablePair<ChestType, Ref<Object>>> seriazablePairsGiftLootTypes;
    Event<> OnClosed;
    Event<> OnClaimed;
    Ref<Label> ShopPackLoot;
    Ref<Label> ShopPackCoin;
    Ref<Label> ShopPackDiamond;
    Ref<Label> noReward;
    Ref<Label> remaingTime;
    Ref<Label> rankText;
    Ref<Button> claimButton;
    /// A copy shown by the notification popup.
    bool addOpenTournamentPopup = false;
    /// The copy shown after a claim.
    bool waitForClaim = false;
    bool newTournamentJoin = false;

protected:
    virtual void InitBoard() = 0;
    /// What the popup does beside Init when it shows.
    virtual void OnShown() {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void GrantPrize(const TournamentResult& prize) const;
};
