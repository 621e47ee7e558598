/*
 * Turns the stored membership into the shared isVip flag and queues the VIP reward messages that
 * have fallen due. StartSubscriptionEvents finds or makes the one controller and runs its check,
 * which settles the flag first and then compares the saved dates with the clock. A daily reward
 * that is not due yet starts a timer, and the timer runs the whole check again. The dates are kept
 * as text in the player's profile, and a missing or unreadable one is replaced by the current
 * time.
 */
#include "shop/VipSubscriptionController.h"

#include "core/profile/PlayerProfile.h"
#include "core/save/StoredValue.h"
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "leagues/RegimeProfile.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ShopMessages.h"
#include "services/clock/IndependentClock.h"

REFLECT(VipSubscriptionController)

namespace {

const StoredInt MembershipValue{VipSubscriptionController::MembershipKey, Storage::Mirrored};
constexpr char ObjectName[] = "VipSubscriptionController";

} // namespace

Ref<VipSubscriptionController> VipSubscriptionController::Instance()
{
    // The scene is searched, hidden objects included, before a new object is made, so a controller
    // that is merely not cached yet does not get a twin.
    if (!instance)
        instance = Scenes::Find<VipSubscriptionController>(Hidden::Include);
    if (!instance)
        instance = Object::Create(ObjectName)->AddComponent<VipSubscriptionController>();
    return instance;
}

void VipSubscriptionController::CreateVipSubscriptionController()
{
    if (const Ref<VipSubscriptionController> existing =
            instance ? instance : Scenes::Find<VipSubscriptionController>(Hidden::Include))
        Destroy(existing->GetObject());
    // The flag is static and would outlive the destroyed controller, so it is reset by hand. This
    // sets it directly and does not notify the listeners, as SetIsVip would.
    isVip = false;
    instance = Object::Create(ObjectName)->AddComponent<VipSubscriptionController>();
}

void VipSubscriptionController::OnWake()
{
    Scenes::KeepAcrossScenes(*GetObject());
}

VipSubscriptionController::Membership VipSubscriptionController::GetMembership()
{
    const int stored = MembershipValue.Get(0);
    // Only 1 and 2 count as a membership. Any other stored number, such as 3 or -1, reads as None
    // instead of being cast to a value the enum lacks.
    return stored == 1 || stored == 2 ? Membership(stored) : Membership::None;
}

void VipSubscriptionController::SetMembership(Membership membership)
{
    MembershipValue.Set(int(membership));
}

bool VipSubscriptionController::IsLevelReached()
{
    return RegimeProfile::PlayerLevel() > OfferLevel;
}

void VipSubscriptionController::SetIsVip(bool value)
{
    if (isVip == value)
        return;
    // Set before the event goes out, so a listener that reads isVip sees the new state. An
    // unchanged value returns earlier and reaches no listener.
    isVip = value;
    OnVipSubsciptionStateChanged.SafeInvoke(value);
}

void VipSubscriptionController::StartSubscriptionEvents(const Action& completedCheck)
{
    Instance()->Check(completedCheck);
}

void VipSubscriptionController::Check(const Action& completedCheck)
{
    const Membership membership = GetMembership();
    SetIsVip(membership != Membership::None);
    if (membership == Membership::None) {
        if (!showedVipSubscriptionMessageEvent && IsLevelReached())
            NotifyController::Append<VipChanceMessageEvent>();
        showedVipSubscriptionMessageEvent = true;
    } else {
        CheckDaily();
        if (membership == Membership::Renewing)
            CheckMonthly();
    }
    if (completedCheck)
        completedCheck();
}

void VipSubscriptionController::CheckDaily()
{
    const DateTime now = IndependentClock::Now();
    const auto last = DateTime::TryParse(PlayerProfile::GetLastVipDate());
    if (!last) {
        PlayerProfile::SetLastVipDate(now.ToString());
        return;
    }
    const double elapsed = (now - *last).TotalMinutes();
    if (elapsed >= DailyMinutes) {
        auto message = std::make_shared<GiveVipRewardMessageEvent>();
        message->givenTimeVip = now.ToString();
        NotifyController::PlayerProfileEventListener(std::move(message), true);
    } else if (DailyMinutes - elapsed > 0) {
        // The remaining minutes become seconds for the timer: 90 minutes left wait 5400 seconds.
        Recheck(float((DailyMinutes - elapsed) * 60));
    }
}

void VipSubscriptionController::CheckMonthly()
{
    const DateTime now = IndependentClock::Now();
    const auto cycle = DateTime::TryParse(PlayerProfile::GetVipCycle());
    if (!cycle) {
        PlayerProfile::SetVipCycle(now.ToString());
        return;
    }
    if ((now - *cycle).TotalMinutes() >= MonthlyMinutes) {
        auto message = std::make_shared<GiveMonthlyVipMessageEvent>();
        // The next cycle counts from the old start, not from now, so a player who returns some
        // days late does not push the later cycles back.
        message->vipCycleNumber = cycle->AddDays(MonthDays).ToString();
        NotifyController::PlayerProfileEventListener(std::move(message), true);
    }
}

void VipSubscriptionController::Recheck(float seconds)
{
    // Stops the earlier timer first, so repeated checks leave one wait running instead of a
    // growing number.
    pendingRecheck.Stop();
    pendingRecheck = StartRoutine(RecheckAfter(seconds));
}

Routine VipSubscriptionController::RecheckAfter(float seconds)
{
    co_await RealSeconds(seconds);
    StartSubscriptionEvents({});
}
