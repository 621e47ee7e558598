#pragma once

#include "engine/scene/Template.h"
#include "rewards/cards/LootDataAdGift.h"

class Button;
class LootBoosterView;
class LootCarView;
class LootCoinView;
class LootCountableBoosterView;
class LootVisualView;
class RewardCardShuffle;

/// The four reward cards after a league race, from the fourth race on. The best reward is shown, the cards are dealt
/// and shuffled, one opens for free and each further one for a rewarded ad. What a card gives is drawn when it opens,
/// and booked at once into the run's pending rewards, which the menu pays.
class EndGameRewards : public Component {
    COMPONENT(EndGameRewards, Component)

public:
    static constexpr char RewardIndexKey[] = "RewardIndexFTL";
    static constexpr char AdPlace[] = "EndGameReward";

    /// The reward screens seen, counted from 1.
    static int GetRewardIndex();

    void OnPressedClaimButton(Ref<LootVisualView> card);
    void OnPressedClaimAd(Ref<LootVisualView> card);
    void CreateReward(Ref<LootVisualView> card, const LootDataAdGift& reward, bool isAd, bool isBestReward);
    LootDataAdGift GetOpenCardSection() const;
    LootDataAdGift GetFreeCardSection() const;
    LootDataAdGift GetRewardCardSection() const;
    void PressedDone();
    void DoneActivate();

    Prefab<LootCoinView> LootCoinViewPrefab, LootDiamondViewPrefab, LootPerfectLaunchView, LootInstantViewPrefab;
    Prefab<LootBoosterView> LootBoosterViewPrefab;
    Prefab<LootCarView> LootCarViewPrefab;
    Prefab<LootCountableBoosterView> LootCountableBoosterView;
    Ref<RewardCardShuffle> RewardCardShuffleManager;
    /// Where the four cards go.
    Ref<Object> parent;
    Ref<Button> doneButton;
    /// A rewarded card ad of this screen has paid: no offer and no interstitial follow.
    bool dontShowRewardedAd = false;
    /// In the order they were made; a card's place names its ad.
    std::vector<Ref<LootVisualView>> lootVisualViews;
    LootDataAdGift bestReward;
    int openedCard = 0;
    bool isFreeRewardGived = false;
    /// Raised once when done leaves the screen, before the interstitial scene loads.
    Event<> OnDone;

private:
    void OnStart() override;
    /// The view of the reward, made where the card lies; empty for a reward of nothing. A card view counts the cards of
    /// it already booked on this screen when `countBooked` is set; the best reward shown before the deal does not.
    Ref<LootVisualView> MakeView(const LootDataAdGift& reward, const Ref<Object>& at, bool countBooked);
    /// The view's own claim: at once for a free card, when its ad has paid for the others.
    void Claim(Ref<LootVisualView> card, Ref<LootVisualView> view, LootDataAdGift reward, bool isAd, bool isBestReward);
    void Reward(Ref<LootVisualView> card, Ref<LootVisualView> view, const LootDataAdGift& reward, bool isBestReward);
    static void Book(const LootDataAdGift& reward);
    void Finish();

    bool done = false;
};
