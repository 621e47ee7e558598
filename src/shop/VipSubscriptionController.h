#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

/// The VIP membership: whether the player is a member, and the daily and monthly rewards and the once-a-run offer that
/// it turns into menu notices. One lives across scenes; the start scene makes it anew at each start.
class VipSubscriptionController : public Component {
    COMPONENT(VipSubscriptionController, Component)

public:
    static constexpr float DailyMinutes = 1440;
    static constexpr float MonthlyMinutes = 43200;
    static constexpr int MonthDays = 30;
    /// The offer is made above this street level.
    static constexpr int OfferLevel = 2;
    static constexpr char MembershipKey[] = "VipMembership";

    enum class Membership { None = 0, Renewing = 1, CancelledRunning = 2 };

    inline static Event<bool> OnVipSubsciptionStateChanged;

    /// Found among the loaded objects, or made.
    static Ref<VipSubscriptionController> Instance();
    /// Destroys any controller there is and makes a fresh one: not a member, the offer not yet made.
    static void CreateVipSubscriptionController();

    /// Stored and mirrored to the backend.
    static Membership GetMembership();
    static void SetMembership(Membership membership);
    static bool IsLevelReached();

    /// The player's VIP membership runs; one flag for the run, as there is one controller.
    inline static bool isVip = false;

    bool IsVip() const { return isVip; }
    void SetIsVip(bool value);
    /// Brings IsVip in line with the membership, queues what is due, then calls `completedCheck`.
    static void StartSubscriptionEvents(const Action& completedCheck);
    /// Checks again after that many real seconds, in place of any check already waiting.
    void Recheck(float seconds);

private:
    void OnWake() override;
    void Check(const Action& completedCheck);
    void CheckDaily();
    void CheckMonthly();
    Routine RecheckAfter(float seconds);

    inline static Ref<VipSubscriptionController> instance;
    bool showedVipSubscriptionMessageEvent = false;
    RoutineHandle pendingRecheck;
};
