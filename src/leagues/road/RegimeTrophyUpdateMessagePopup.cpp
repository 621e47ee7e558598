/*
 * Runs one step of a trophy gain as a notification. LevelXpMessage books the gain, and
 * RegimeTrophyUpdatedMessageEvent opens the popup with the step. The popup waits for the trophy
 * bar, lets it count and follows the event the bar raises: the count is over, or a gift point is
 * reached, which goes through the road or, in a legend level, pays itself. The endings meet in
 * Finish, which saves the trophies, keeps the rest for a next step and lets the next notification
 * in. The bar's events are static, so their handlers are removed when the popup is disabled.
 */
#include "leagues/road/RegimeTrophyUpdateMessagePopup.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/leagues/RegimeTrophyPreset.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "leagues/LevelMessages.h"
#include "leagues/ProgressRibbon.h"
#include "leagues/RegimeProfile.h"
#include "leagues/road/ProgressPopup.h"
#include "leagues/road/ProgressSeperator.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ProfileMessages.h"
#include "rewards/chests/LootProfile.h"
#include "shop/VipSubscriptionController.h"
#include "vehicles/sound/FillSoundController.h"

REFLECT(RegimeTrophyUpdateMessagePopup, OPTIONAL(progressRibbon, progressPopup, unlockSound))

namespace {

// The last level of the trophy table. A level above it, from 16 on, is a legend level and takes
// its points from GetLegendLevelRegimeTrophyDatas.
constexpr int LastTableLevel = 15;
// Seconds for which the filled mark on the bar is seen before the road opens.
constexpr float FullMarkDelay = 0.6f;
constexpr float LockPunch = 1.5f;
constexpr float LockStep = 0.25f;
constexpr float FreeLockFall = -150;
constexpr float VipLockFall = -100;
constexpr const char* OpenLockSprite = "Sprites/lock_opened";

// Null while there is no menu, so callers have to check it.
Ref<NotifyPopupController> NotifyPopup()
{
    const Ref<MenuController> menu = MenuController::Existing();
    return menu ? menu->notifyPopup : nullptr;
}

void SetNotifyBackground(bool enabled)
{
    if (const Ref<NotifyPopupController> popup = NotifyPopup())
        popup->SetBackgroundEnabled(enabled);
}

// Joins the rows into one list, so an index runs on across levels: after a first row of 4 points,
// index 5 is the second point of the second row.
std::vector<RTPair> PointsOf(const std::vector<RT>& rows)
{
    std::vector<RTPair> points;
    for (const RT& row : rows)
        points.insert(points.end(), row.rTPairs.begin(), row.rTPairs.end());
    return points;
}

void ClearRibbonEvents()
{
    ProgressRibbon::HandleLevelEndPointGift.Clear();
    ProgressRibbon::HandleLevelMidPointGift.Clear();
    ProgressRibbon::HandleNoEndPointOfLevel.Clear();
    ProgressRibbon::JustFilled.Clear();
}

} // namespace

// Lets a new gain join a step that has not ended. The step on screen goes first, otherwise the
// first queued one; false tells the caller that there is none. Just the rest grows, so the target
// the bar is counting to stays as it is.
bool RegimeTrophyUpdateMessagePopup::AddToStepUnderWay(int trophies)
{
    RegimeProgressData* step = nullptr;
    // OnDisable does not reset shown, so the active flag tells whether its step still runs. The
    // object's own flag is asked, because a popup under a hidden parent still has its step under
    // way.
    if (shown && shown->GetObject()->IsActiveSelf()) {
        step = &shown->regimeProgressData;
    } else {
        for (const NotifyController::Message& message : NotifyController::messages)
            if (const auto queued = std::dynamic_pointer_cast<RegimeTrophyUpdatedMessageEvent>(message)) {
                step = &queued->regimeProgressData;
                break;
            }
    }
    if (!step)
        return false;
    // A sum beyond the range stays at the limit; wrapped to a negative number, Finish would take
    // it for nothing left.
    step->remainingTrophy = MathExtentions::SaturatingAdd(step->remainingTrophy, trophies);
    return true;
}

void RegimeTrophyUpdateMessagePopup::OnEnable()
{
    shown = this;
    NotifyController::activateAcceptButton = true;
    // The background goes first: a step taken under another tab waits here for the home tab's bar.
    SetNotifyBackground(false);
    StartRoutine(StartToEventCoroutine());
}

void RegimeTrophyUpdateMessagePopup::OnDisable()
{
    // Lowered so that the loop in StartToEventCoroutine does not start the bar again for a step
    // that is gone.
    counting = false;
    ClearRibbonEvents();
}

// A visible bar must also be initialised before it can count. Bar and road are optional fields,
// and while either is missing the step keeps waiting.
bool RegimeTrophyUpdateMessagePopup::BarShown() const
{
    return progressRibbon && progressPopup && progressRibbon->IsInit &&
           progressRibbon->GetObject()->IsActiveInHierarchy();
}

Routine RegimeTrophyUpdateMessagePopup::StartToEventCoroutine()
{
    co_await Until([this] { return BarShown(); });
    StartToEvent();
    // A tab opened while the bar counts hides it, which ends its count; it counts on once the bar shows again, or the
    // step would never end and every notification behind it would wait.
    while (counting) {
        // Ends when the bar is hidden or the count is over; the flag, which the handlers lower,
        // tells the two apart.
        co_await Until([this] { return !counting || !BarShown(); });
        if (!counting)
            break;
        co_await Until([this] { return !counting || BarShown(); });
        // Tested again because this wait also ends when the count does. The bar gets the same goal
        // as before, so a restart adds nothing to the gain.
        if (counting)
            progressRibbon->HandleChangedRibbonValues(regimeProgressData.newTrophy);
    }
}

void RegimeTrophyUpdateMessagePopup::StartToEvent()
{
    SetNotifyBackground(false);
    ProgressRibbon::HandleLevelMidPointGift.Set(this, &RegimeTrophyUpdateMessagePopup::MidPointGift);
    ProgressRibbon::HandleLevelEndPointGift.Set(this, &RegimeTrophyUpdateMessagePopup::EndPointGift);
    ProgressRibbon::JustFilled.Set(this, [this] {
        counting = false;
        ProgressRibbon::JustFilled.Clear();
        Finish(Ending::JustFilled);
    });
    ProgressRibbon::HandleNoEndPointOfLevel.Set(this, [this] {
        counting = false;
        ProgressRibbon::HandleNoEndPointOfLevel.Clear();
        Finish(Ending::NoEndPointOfLevel);
    });
    // Raised before the call and after the handlers are set: the bar may raise an event within the
    // call, and its handler must find the flag up to lower it for good.
    counting = true;
    progressRibbon->HandleChangedRibbonValues(regimeProgressData.newTrophy);
}

// The value is the trophy count of the reached point, not an index. The handler is taken off at
// once, so a further mid point does not open the road a second time in this step.
void RegimeTrophyUpdateMessagePopup::MidPointGift(int value)
{
    counting = false;
    ProgressRibbon::HandleLevelMidPointGift.Clear();
    pointList = PointsOf(GameData::GetAllRegimeTrophyDatas());
    CheckSuprize(
        value, [this](int level, int current, int next) { OpenRoad(level, current, next, false); },
        [this] { Finish(Ending::GiftNotFound); });
}

void RegimeTrophyUpdateMessagePopup::EndPointGift(int value)
{
    counting = false;
    pointList = PointsOf(GameData::GetAllRegimeTrophyDatas());
    CheckSuprize(
        value, [this](int level, int current, int next) { OpenRoad(level, current, next, true); },
        [this] { Finish(Ending::GiftNotFound); });
}

// Finds the point whose gapValue is the given value, fills its mark on the bar and, after a delay,
// passes on the level and the two indices. Without such a point, the second callback runs at once.
void RegimeTrophyUpdateMessagePopup::CheckSuprize(int value, std::function<void(int, int, int)> completedHaveSuprize,
                                                  Action completedNoSuprize)
{
    const int current = regimeProgressData.currentPointIndex;
    int target = regimeProgressData.currentTargetIndex;
    const int level = progressRibbon->ViewLevel();
    // In the table, a step has a gift if it leads to a later point: from 3 to 4 it does, from 3 to
    // 3 it does not. A legend level is let through, since its target is worked out below.
    if (current >= target && level <= LastTableLevel) {
        completedNoSuprize();
        return;
    }
    const std::vector<RT> rows =
        level > LastTableLevel ? GameData::GetLegendLevelRegimeTrophyDatas(level) : GameData::GetAllRegimeTrophyDatas();
    for (const RT& row : rows) {
        const auto point = std::ranges::find(row.rTPairs, value, &RTPair::gapValue);
        if (point == row.rTPairs.end())
            continue;
        const int inRow = int(point - row.rTPairs.begin());
        // In a legend level the target is the point's place in its row, so the third point gives
        // 2. OpenRoad writes it into the step, from where PayLegendPrize takes it.
        if (level > LastTableLevel)
            target = inRow;
        // A row can have more points than the bar has views; such a point gets no mark, but its
        // gift goes on.
        if (inRow < int(progressRibbon->points.size()))
            if (const Ref<Object> full = progressRibbon->points[size_t(inRow)]->GetObject()->FindDescendant("Full"))
                full->SetActive(true);
        // Captured by value, because these locals are gone when the delay ends.
        StartRoutine(DeleyCoroutine(FullMarkDelay, [completedHaveSuprize, level, current, target] {
            completedHaveSuprize(level, current, target);
        }));
        return;
    }
    completedNoSuprize();
}

Routine RegimeTrophyUpdateMessagePopup::DeleyCoroutine(float time, Action completed)
{
    co_await Seconds(time);
    if (completed)
        completed();
}

void RegimeTrophyUpdateMessagePopup::OpenRoad(int /*viewLevel*/, int current, int next, bool endPoint)
{
    // Stays up until RoadViewCompleted takes it down, when the road has reached the point.
    progressPopup->blocker->SetActive(true);
    // Set before the road is shown, since its opening is what leads to this event.
    ProgressPopup::OnCompletedProgressView.Set(this, [this, endPoint] { RoadViewCompleted(endPoint); });
    if (!endPoint)
        if (const Ref<FillSoundController> sounds = FillSoundController::Instance())
            sounds->PlayProgressionSound();
    regimeProgressData.currentPointIndex = current;
    regimeProgressData.currentTargetIndex = next;
    regimeProgressData.isBattlePass = progressRibbon->ViewLevel() > LastTableLevel;
    // Hiding the road clears its step, so it is hidden first: its opening then runs again, open or not.
    progressPopup->SetActive(false);
    // The road gets a copy, so the fields above must be set before this line; a gain added to this
    // popup's step later does not reach it.
    progressPopup->regimeProgressData = regimeProgressData;
    progressPopup->SetActive(true);
}

void RegimeTrophyUpdateMessagePopup::RoadViewCompleted(bool endPoint)
{
    progressPopup->blocker->SetActive(false);
    progressPopup->closeProgressPopupButton->SetActive(true);
    ProgressPopup::OnCompletedProgressView.Clear();
    const bool legend = progressRibbon->ViewLevel() > LastTableLevel;
    // A legend level's gift pays itself: at its end at once, with the road left open.
    if (legend && endPoint) {
        PayLegendPrize(true);
        return;
    }

    // The index counts over the whole table. Without a separator there is nothing to unlock, but
    // the step still goes on below.
    const Ref<ProgressSeperator> seperator = progressPopup->SeperatorAt(regimeProgressData.currentTargetIndex);
    if (seperator) {
        seperator->normalProgressRewardClaim->SetActive(true);
        seperator->shineBg->SetActive(true);
        Unlock(seperator->normalLock, true);
        // A VIP member gets both claim buttons and both locks opened; for others the VIP side
        // stays locked and the marker shows whether this was an end point.
        if (VipSubscriptionController::isVip) {
            seperator->vipProgressRewardClaim->SetActive(true);
            Unlock(seperator->VIPLock, false);
        } else {
            seperator->newSeperator->SetSprite(endPoint ? seperator->newSeperatorActive
                                                        : seperator->newSeperatorInactive);
        }
    }
    // Inside a legend level the unlock is heard as the road goes, before the gift pays itself.
    if (legend) {
        progressPopup->SetActive(false);
        PayLegendPrize(false);
        return;
    }
    const bool vipMidPoint = !endPoint && VipSubscriptionController::isVip;
    // From here the step waits for the player. A settled claim and the closing of the road both
    // raise this event, so either one ends the step.
    ProgressPopup::OnProgressRewardGived.Set(this, [this, endPoint, vipMidPoint] {
        // A warning, not an error: the member's claim is expected, and a logged error would read as a fault.
        if (vipMidPoint)
            Log::Warning("On Progress Reward Gived");
        Finish(endPoint ? Ending::EndPointClaimed : Ending::MidPointClaimed);
    });
}

void RegimeTrophyUpdateMessagePopup::Unlock(const Ref<Image>& lock, bool free)
{
    if (!lock)
        return;
    lock->SetSprite(Assets::Load<Sprite>(OpenLockSprite));
    // Stops tweens still on this lock, so old and new ones do not pull it in different directions.
    Tween::KillOn(lock);
    if (free && unlockSound)
        unlockSound->Play();
    const Vec3 scale = lock->GetObject()->LocalScale();
    // Two yoyo loops take the lock to 1.5 times its size in 0.25 s and back in another 0.25 s. The
    // fall waits for the first loop and runs along with the second, so the lock is hidden after
    // about 0.5 s.
    Tween::Scale(lock, scale * LockPunch, LockStep).SetLoops(2, LoopType::Yoyo);
    Tween::LocalMoveY(lock, free ? FreeLockFall : VipLockFall, LockStep)
        .SetDelay(LockStep)
        .SetEase(Ease::Linear)
        .OnComplete(lock, [lock] { lock->SetActive(false); });
}

void RegimeTrophyUpdateMessagePopup::PayLegendPrize(bool endPoint)
{
    const int level = progressRibbon->ViewLevel();
    pointList = PointsOf(GameData::GetLegendLevelRegimeTrophyDatas(level));
    const int next = regimeProgressData.currentTargetIndex;
    const Ending ending = endPoint ? Ending::EndPointLegendPaid : Ending::MidPointLegendPaid;
    // An index outside the level, such as -1, or 5 in a list of five, has no point to pay, but the
    // step must still end or the notifications behind it would wait.
    if (next < 0 || next >= int(pointList.size())) {
        Finish(ending);
        return;
    }
    // The prize is passed as a pointer into pointList, a member, so it stays good after this
    // method returns, until the list is filled anew. The callback captures level and index but not
    // the popup, and so does not depend on it.
    RegimeProfile::GivePrize(
        &pointList[size_t(next)],
        [level, next](std::shared_ptr<CollectableGiftMessageEvent> notice) {
            RegimeTrophyPreset::SaveNewClaimProgress(notice->giftId);
            notice->rewardType = "PROGRESS";
            // A gift without chests is queued as a notice; one with chests is saved chest by chest
            // instead.
            if (notice->loots.empty()) {
                NotifyController::PlayerProfileEventListenerAddFirst(notice, true);
            } else {
                for (LootData& chest : notice->loots) {
                    chest.rewardType = "PROGRESS";
                    LootProfile::SaveGiftLoot(chest, true, true, true);
                }
            }
            if (level > LastTableLevel)
                PlayerProfile::SaveGivedIndexBattlePass(level, next);
        },
        level > LastTableLevel, true);
    // A point without a reward pays nothing and calls nothing back; the step ends all the same.
    Finish(ending);
}

// Ends the step for each ending, in a fixed order: close the road, save the trophies, redraw the
// bar, let the next notification in, then record the rest and the level reached.
void RegimeTrophyUpdateMessagePopup::Finish(Ending ending)
{
    // Copied first, since letting the next notification in may give this popup another step before
    // the rest is used below.
    const int rest = regimeProgressData.remainingTrophy;
    const std::string street = GameData::StreetRegimeId;
    const bool viaRoad = ending == Ending::MidPointClaimed || ending == Ending::EndPointClaimed;
    if (viaRoad) {
        // Cleared before the road is hidden, so that an event raised while it closes cannot end
        // the step twice.
        ProgressPopup::OnProgressRewardGived.Clear();
        progressPopup->SetActive(false);
    }

    // A gift that was not found saves nothing. A filled bar and a legend mid point save, but leave
    // the bar as it is drawn.
    const bool save = ending != Ending::GiftNotFound;
    const bool refresh = ending != Ending::JustFilled && ending != Ending::MidPointLegendPaid && save;
    const bool levelReached = ending == Ending::NoEndPointOfLevel || ending == Ending::EndPointClaimed ||
                              ending == Ending::EndPointLegendPaid;
    const bool justFilled = ending == Ending::JustFilled;

    if (save) {
        // With a newTrophy of 400 and a rest of 30, the profile now gets 400 and loses its stored
        // XP; the 30 are stored again further down.
        RegimeProfile::SaveRegimeTrophy(street, regimeProgressData.newTrophy);
        PlayerProfile::DeleteMemoryXp(street);
    }
    // Reads the profile back, so it must come after the save.
    if (refresh)
        progressRibbon->InitView(RegimeProfile::GetRegimeData(street));
    SetNotifyBackground(true);
    if (ending == Ending::GiftNotFound || rest <= 0)
        NotifyController::activateAcceptButton = false;
    // Moves the queue on; without a menu there is no queue, and the popup just hides itself.
    if (const Ref<NotifyPopupController> popup = NotifyPopup())
        popup->SkipNewNonCollectableMessage(GetObject(), false);
    else
        SetActive(false);
    if (!save)
        return;

    // Worked out from the saved trophies, and so also dependent on the save above.
    const int level = RegimeProfile::GetRegimeTrophyLevel(RegimeProfile::GetRegimeTrophy(street));
    if (levelReached)
        RegimeProfile::AddReachedLevel(street, level);
    if (!justFilled || rest > 0)
        PlayerProfile::SetMemoryXpOfRegime(street, rest);

    // A level won is saved when no trophies are left. If a step reaches level 4 with 30 left, 4 is
    // held in _leagueWinned; if the next step ends between points with nothing left, 4 is saved
    // and the field goes back to 0. A higher level reached in between replaces the held one.
    if (levelReached) {
        if (rest <= 0) {
            RegimeProfile::SaveLeagueWinned(level);
            _leagueWinned = 0;
        } else {
            _leagueWinned = level;
        }
    } else if (rest <= 0 && _leagueWinned != 0) {
        RegimeProfile::SaveLeagueWinned(_leagueWinned);
        _leagueWinned = 0;
    }
}

// The two notifications of a trophy gain.

void LevelXpMessage::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto& [regimeId, xp] = trophyPair;
    // The gain is added to the stored count, so 370 and a gain of 60 ask for 430. A gain of 0
    // books nothing and the queue just moves on.
    if (xp != 0)
        RegimeProfile::SetRegimeTrophy(regimeId, RegimeProfile::GetRegimeTrophy(regimeId) + xp, adFirst);
    adFirst = false;
    // The popup passes straight on to what waits, the step just queued among it; a popup hidden while it opens would
    // miss the wake of that very step.
    notifyPopup.SkipNewNonCollectableMessage(nullptr, false);
}

void RegimeTrophyUpdatedMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    // The popup is inactive until it is shown below, so the search has to include hidden objects.
    const auto view = notifyPopup.GetComponentInChildren<RegimeTrophyUpdateMessagePopup>(Hidden::Include);
    if (regimeProgressData.oldTrophy == regimeProgressData.newTrophy || !view) {
        notifyPopup.SkipNewNonCollectableMessage(nullptr, false);
        return;
    }
    notifyPopup.SetBackgroundEnabled(false);
    // The step is handed over before the popup is activated, because OnEnable starts the routine
    // that works with it.
    view->SetRegimeTrophyUpdateMessagePopup(regimeProgressData);
    view->SetActive(true);
}
