#pragma once

#include "core/profile/EndGameRewardData.h"
#include "rewards/visual/VisualRewardsManager.h"

struct PlayerBoosterData;

/// Pays a finished run's rewards in the menu, one kind after the other, each when its fly-in has landed. Every amount
/// reaches the profile in the same save as its removal from the stored record, so a game closed halfway pays the rest
/// at its next start, and nothing twice. A tap doubles the speed for the rest of it.
class EndGameRewardMessageEventView : public Component {
    COMPONENT(EndGameRewardMessageEventView, Component)

public:
    static constexpr char Path[] = "Popups/NotifyPopups/EndGameRewardMessageEventView";

    void SetEndGameRewardData(const EndGameRewardData& record) { currentEndGameRewardData = record; }
    /// The race's gem popup claimed the piggy bank, and its diamonds wait for this view.
    static bool PiggyBankDue();
    /// Queues the pay-out of what the stored record and the piggy bank hold, unless one is already waiting: what is
    /// added to a run after its settlement found nothing to pay would otherwise wait for the next start.
    static void QueuePayout();
    /// Ends the view's turn and shows the next notification.
    void PassOtherMessage();

    EndGameRewardData currentEndGameRewardData;
    RoutineHandle giveRewardCoroutine;
    /// The current fly-in has landed.
    bool contiune = false;
    bool fastAnim = false;
    /// How long a step waits for a fly-in that is already playing to end before it goes on without its own.
    float busyWait = 3;

private:
    using Kind = VisualRewardsManager::Kind;

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    Routine GiveReward();
    Routine GiveCoinsAndDiamonds();
    /// Adds each owed amount of `gains` to the booster's `count`: its uses or its cards.
    Routine GiveBoosters(EndGameRewardData::Amounts EndGameRewardData::*gains, int PlayerBoosterData::*count);
    Routine GiveCarCards();
    /// Plays the fly-in and waits for it to land. When no manager can play it, it goes on at once.
    Routine Animate(Kind kind, int amount, std::shared_ptr<Sprite> sprite, int iconCount,
                    std::shared_ptr<Material> material);
    void Store() const;

    bool passed = false;
};
