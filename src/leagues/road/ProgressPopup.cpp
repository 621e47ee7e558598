/*
 * Shows the trophy road: evenly spaced reward points along a slider, with a legend ribbon beyond
 * the table levels. Init builds the points once and records each one's trophy value and slider
 * position, which the later methods use to place the bar and find points. Each opening then takes
 * one of three courses, chosen by regimeProgressData: browsing from home, playing a step after a
 * race, or playing a legend step. Claims go through PayClaim, which saves the claim before
 * granting the prize. Static events tell the rest of the game when a step or a claim is finished.
 * The helpers at the end centre a target in a scroll view and do not depend on the popup's state.
 */
#include "leagues/road/ProgressPopup.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/SetActiveIfBound.h"
#include "core/util/TimedCalls.h"
#include "data/GameData.h"
#include "engine/render/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "leagues/RegimeProfile.h"
#include "leagues/road/ProgressPopupVipGiftPoint.h"
#include "leagues/road/ProgressSeperator.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ShopMessages.h"
#include "shop/VipSubscriptionController.h"

#include <algorithm>
#include <cmath>

REFLECT(ProgressPopupVipRibbon, FIELDS(progressPopupVipGiftPoints, sliderImage))
REFLECT(ProgressPopup,
        FIELDS(progressSeperatorPrefab, ProgressPopupVipRibbon, trophySlider, helperSlider, helperSliderKeyPoint,
               scrollRect, contentTransform, trophSliderObjectParent, contentParent, lastAsphaltPathCompleted, vipBadge,
               blocker, scrollBlock, closeProgressPopupButton, activateVipNowButton, progressPopupCenteredPosition),
        OPTIONAL(kesit, mainBG), HANDLERS(OnPressedExitButton, HandlePressedActivateVipNowButton, OnPressedClose))

namespace {

constexpr int LastTableLevel = 15;
constexpr int LegendStart = 5000;
// One ribbon holds 500 trophies and five points, so each point stands for 100 trophies or a fifth
// of the fill.
constexpr int LegendSpan = 500;
constexpr int LegendPoints = 5;
constexpr float ScrollBlockSeconds = 2;
constexpr float EntranceSeconds = 0.5f;
constexpr Vec3 Shown{0, 10, 0};
// OnDisable parks the popup here, and the entrance tween of the next opening brings it from here
// to Shown.
constexpr Vec3 OutOfView{300, 1300, 12000};
constexpr Vec3 CentreMarker{0, 25, 0};
constexpr float CentringSeconds = 2;
// The delays of a race step add up: 2 seconds of waiting, 0.5 of sliding and 1 after arrival, so
// its completion event comes about 3.5 seconds after opening.
constexpr float SliderDelay = 2;
constexpr float SliderSeconds = 0.5f;
constexpr float AfterArrival = 1;
constexpr float LegendMark = 1.5f;
constexpr float LegendDone = 2;
constexpr Vec2 ShortBackground{1650, 1250};

bool Contains(const std::vector<std::string>& list, const std::string& id)
{
    return std::ranges::find(list, id) != list.end();
}

int StreetTrophies()
{
    return RegimeProfile::GetRegimeTrophy(GameData::StreetRegimeId);
}

// Lets callers switch a button that may be unbound without checking it first.
void SetActiveIfBound(const Ref<Button>& button, bool shown)
{
    if (button)
        button->SetActive(shown);
}

void SetActiveIfBound(const Ref<Image>& image, bool shown)
{
    if (image)
        image->SetActive(shown);
}

} // namespace

// The legend ribbon.

float ProgressPopupVipRibbon::LegendFill(int trophies)
{
    // Up to the last table level the ribbon has not been started, so it stays empty.
    if (GameData::GetLevelOfRegime(trophies) <= LastTableLevel)
        return 0;
    // The remainder restarts the bar with each span. At 5730 trophies, 730 % 500 leaves 230, which
    // gives 0.46; at 5500 the bar is back at 0.
    return float((trophies - LegendStart) % LegendSpan) / LegendSpan;
}

void ProgressPopupVipRibbon::OnEnable()
{
    const int trophies = StreetTrophies();
    int level = GameData::GetLevelOfRegime(trophies);
    const float fill = LegendFill(trophies);
    // A player still on the table levels sees the first legend level's rewards, level 16, beside
    // an empty bar.
    if (level <= LastTableLevel)
        level = LastTableLevel + 1;
    sliderImage->SetFillAmount(fill);
    const std::vector<RT> rows = GameData::GetLegendLevelRegimeTrophyDatas(level);
    if (!rows.empty())
        SetSliderValue(rows.front().rTPairs, level);
}

void ProgressPopupVipRibbon::SetSliderValue(const std::vector<RTPair>& rTPairs, int /*currentLevel*/)
{
    // Rewards and points are paired by index, so a differing count leaves the ribbon untouched
    // instead of reading past the shorter list.
    if (rTPairs.empty() || rTPairs.size() != progressPopupVipGiftPoints.size())
        return;
    for (size_t i = 0; i < rTPairs.size(); ++i) {
        progressPopupVipGiftPoints[i]->SetProgressPopupVipGiftPoint(rTPairs[i]);
        progressPopupVipGiftPoints[i]->claimed->SetActive(PlayerProfile::IsBattlePassGived(int(i)));
    }
}

void ProgressPopupVipRibbon::GiveReward(const RegimeProgressData& step, Action completed)
{
    // The index is copied out because the delayed call runs later, when the popup may already have
    // reset the step that this reference points to.
    const int index = step.currentTargetIndex;
    StartRoutine(DelayCoroutine(LegendMark, [this, index, completed] {
        // The fill runs up to and including the reached point: index 2 gives 3 / 5, or 0.6.
        sliderImage->SetFillAmount(float(index + 1) / LegendPoints);
        if (index >= 0 && index < int(progressPopupVipGiftPoints.size()))
            progressPopupVipGiftPoints[size_t(index)]->claimed->SetActive(true);
        if (completed)
            completed();
    }));
}

Routine ProgressPopupVipRibbon::DelayCoroutine(float time, Action completed)
{
    co_await Seconds(time);
    if (completed)
        completed();
}

// Building.

void ProgressPopup::OnWake()
{
    Init();
}

void ProgressPopup::Init()
{
    // Building twice would duplicate every separator and its entry in keyValuePairs.
    if (built)
        return;
    built = true;
    alRts = GameData::GetAllRegimeTrophyDatas();
    int count = 0;
    for (const RT& row : alRts)
        count += int(row.rTPairs.size());
    // Points are spaced evenly whatever their trophy values: a slider maximum of 1000 shared by 20
    // points gives steps of 50. With no points the gap is 0, which avoids dividing by zero.
    gapValue = count > 0 ? trophySlider->MaxValue() / float(count) : 0;
    _range.clear();

    int k = 0;
    for (const RT& row : alRts) {
        for (const RTPair& point : row.rTPairs) {
            // The road's start gets a separator of its own at slider value 0. It is left out of
            // keyValuePairs, so it takes no index and no claims.
            if (k == 0) {
                const Ref<ProgressSeperator> start = Instantiate(progressSeperatorPrefab, trophSliderObjectParent);
                start->SetActive(false);
                start->SetAsLevelStartPoint(row);
                helperSlider->SetValue(0);
                start->GetObject()->SetPosition(helperSliderKeyPoint->Position());
            }
            const Ref<ProgressSeperator> seperator = Instantiate(progressSeperatorPrefab, trophSliderObjectParent);
            seperator->SetActive(true);
            const float at = gapValue * float(k + 1);
            // The helper slider serves as a ruler: its value is set to the point's place, and the
            // position of its key point is then copied to the separator.
            helperSlider->SetValue(at);
            // Both lists grow in road order. SetSliderArtificalPosiition needs the trophy values
            // to rise along it, and a step's currentTargetIndex counts in the same order.
            _range.emplace_back(float(point.gapValue), at);
            seperator->GetObject()->SetPosition(helperSliderKeyPoint->Position());
            seperator->SetProgressSeperator(row, point);
            keyValuePairs.emplace_back(point, seperator);
            seperator->OnPressedVipClaim.Add(this, &ProgressPopup::HandleClaimedVip);
            seperator->OnPressedNormalClaim.Add(this, &ProgressPopup::HandleNormalClaim);
            ++k;
        }
    }

    const Ref<RectLayout> content = RectOf(contentParent);
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
    LayoutGroup::Rebuild(contentParent);

    if (mainBG && Display::HeightOverWidth() < ShortScreenRatio)
        RectOf(mainBG)->SetSizeDelta(ShortBackground);
}

Ref<ProgressSeperator> ProgressPopup::SeperatorAt(int index) const
{
    // An index outside the road gives null, which callers must check.
    return index >= 0 && index < int(keyValuePairs.size()) ? keyValuePairs[size_t(index)].second : nullptr;
}

// The slider.

void ProgressPopup::SetSliderState(float sliderState)
{
    trophySlider->SetValue(sliderState);
}

// Turns trophies into a slider position by walking to the first point at or above them and
// interpolating from the one before. With 100 trophies at position 50, 300 at position 100 and a
// gap of 50, 150 trophies give 50 + 50 * 50 / 200 = 62.5.
void ProgressPopup::SetSliderArtificalPosiition(float trophies, float& artificalPos) const
{
    float lower = 0, lowerAt = 0;
    for (const auto& [value, at] : _range) {
        if (value >= trophies) {
            // The span is zero only when the first point itself asks for 0 trophies; the position
            // then stays at the start.
            const float span = value - lower;
            artificalPos = lowerAt + (trophies - lower) * (span > 0 ? gapValue / span : 0);
            return;
        }
        lower = value;
        lowerAt = at;
    }
    // Past the last point the walk finds no upper bound; the bar is then full.
    artificalPos = trophySlider->MaxValue();
}

float ProgressPopup::SliderPositionOf(float trophies) const
{
    float position = 0;
    SetSliderArtificalPosiition(trophies, position);
    return position;
}

Routine ProgressPopup::EnableScroll()
{
    co_await Seconds(ScrollBlockSeconds);
    scrollBlock->SetActive(false);
}

Routine ProgressPopup::DelayEvent(float delaysecond, Action action)
{
    co_await Seconds(delaysecond);
    if (action)
        action();
}

// Opening.

void ProgressPopup::OnEnable()
{
    // Scrolling by hand is blocked at first, and EnableScroll lifts the block after its delay.
    scrollBlock->SetActive(true);
    StartRoutine(EnableScroll());
    const int trophies = StreetTrophies();

    // Cleared before the tween starts, because CentreOn waits for this flag before it moves the
    // content.
    entered = false;
    Tween::LocalMove(GetObject(), Shown, EntranceSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
        entered = true;
    });
    // This marker is the place in the view that CentreOn lines its target up with.
    progressPopupCenteredPosition->SetLocalPosition(CentreMarker);
    SetActiveIfBound(kesit, false);

    const int level = GameData::GetLevelOfRegime(trophies);
    lastAsphaltPathCompleted->SetActive(false);
    ProgressPopupVipRibbon->SetActive(true);
    if (level > LastTableLevel)
        lastAsphaltPathCompleted->SetActive(true);

    const bool vip = VipSubscriptionController::isVip;
    vipBadge->SetActive(vip);
    activateVipNowButton->SetActive(!vip);
    activateVipNowButton->SetInteractable(true);

    // The step has to be set before the popup is enabled, since its presence picks the mode here.
    // During a step the close button is hidden and the VIP button does not respond.
    if (!regimeProgressData) {
        HomeMode(trophies, level);
    } else {
        closeProgressPopupButton->SetActive(false);
        activateVipNowButton->SetInteractable(false);
        if (regimeProgressData->isBattlePass)
            LegendMode();
        else
            AfterRaceMode(trophies);
    }
    // Past the table there is no next point on the road to highlight.
    if (level <= LastTableLevel)
        HighlightNextPoint(trophies);
}

void ProgressPopup::OnDisable()
{
    // A centring tween left running would go on moving the content after the reset below.
    moveSequence.Kill();
    // The next opening starts again from the road's start.
    const Ref<RectLayout> content = RectOf(contentParent);
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
    SetActiveIfBound(kesit, true);
    // Without this the next opening would replay the finished step instead of showing the home
    // mode.
    regimeProgressData.reset();
    GetObject()->SetLocalPosition(OutOfView);
}

// Sets the buttons, locks and pictures of every point from the saved claims, the trophies and VIP
// membership. The normal and VIP rewards of a point have separate gift IDs, so one can be claimed
// while the other is still open.
void ProgressPopup::SetPointStates(int trophies, bool afterRace, bool legend)
{
    const std::vector<std::string> claimed = RegimeTrophyPreset::GetClaimedPrizes();
    const bool member = VipSubscriptionController::isVip;
    for (const auto& [point, seperator] : keyValuePairs) {
        const int value = point.gapValue;
        // After a race each point first returns to a plain locked state, which the checks below
        // then refine.
        if (afterRace) {
            SetActiveIfBound(seperator->normalProgressRewardClaim, false);
            SetActiveIfBound(seperator->vipProgressRewardClaim, false);
            seperator->shineBg->SetActive(false);
            SetActiveIfBound(seperator->normalLock, true);
            seperator->newXPImages->SetSprite(seperator->newXPImagesActive);
        }

        if (Contains(claimed, point.rtPairGiftId)) {
            SetActiveIfBound(seperator->normalProgressRewardClaim, false);
            seperator->ClaimedState(true);
            // In legend mode an unclaimed normal reward matches neither branch and keeps the state
            // it had.
            seperator->newXPImages->SetSprite(seperator->newXPImagesActive);
        } else if (!legend) {
            const bool reached = trophies >= value;
            SetActiveIfBound(seperator->normalProgressRewardClaim, reached);
            SetActiveIfBound(seperator->normalLock, !reached);
            seperator->newXPImages->SetSprite(afterRace && !reached ? seperator->newXPImagesActive
                                                                    : seperator->newXPImagesInactive);
        }

        if (Contains(claimed, point.vipRtPair.RtPairVipGiftId)) {
            if (!afterRace)
                SetActiveIfBound(seperator->vipProgressRewardClaim, false);
            SetActiveIfBound(seperator->VIPLock, false);
            seperator->vipclaimed->SetActive(true);
        } else {
            // A VIP reward needs membership as well as the trophies. Legend mode counts every
            // point as reached, so there membership alone opens it.
            const bool open = member && (legend || trophies >= value);
            SetActiveIfBound(seperator->vipProgressRewardClaim, open);
            SetActiveIfBound(seperator->VIPLock, !open);
        }
    }
}

void ProgressPopup::HomeMode(int trophies, int level)
{
    closeProgressPopupButton->SetActive(true);
    SetPointStates(trophies, false, false);

    Ref<Object> target;
    // A VIP member beyond the table is taken to the ribbon; everyone else is taken to a point on
    // the road.
    if (level > LastTableLevel && VipSubscriptionController::isVip) {
        target = ProgressPopupVipRibbon->GetObject();
    } else if (!keyValuePairs.empty()) {
        // Picks the point after the last one below the trophies. With points at 100, 200 and 300,
        // 150 trophies choose 200, and so do exactly 200. With none below it stays on the first
        // point, and with all below it ends on the last.
        size_t chosen = 0;
        bool previousBelow = false;
        for (size_t i = 0; i < keyValuePairs.size(); ++i) {
            const bool below = keyValuePairs[i].first.gapValue < trophies;
            if (below || previousBelow)
                chosen = i;
            previousBelow = below;
        }
        target = keyValuePairs[chosen].second->GetObject();
        if (chosen + 1 == keyValuePairs.size())
            lastAsphaltPathCompleted->SetActive(true);
    }
    if (target)
        CentreOn(target);

    const int maximum = int(trophySlider->MaxValue());
    trophySlider->SetValue(maximum < trophies ? float(maximum) : SliderPositionOf(float(trophies)));
}

// Starts the bar at the current trophies, then slides it to the point named by the step and
// reports completion a moment after it arrives.
void ProgressPopup::AfterRaceMode(int trophies)
{
    SetPointStates(trophies, true, false);
    const int maximum = int(trophySlider->MaxValue());
    trophySlider->SetValue(maximum < trophies ? float(maximum) : SliderPositionOf(float(trophies)));

    const int index = regimeProgressData->currentTargetIndex;
    const int count = int(keyValuePairs.size());
    const Ref<ProgressSeperator> target = SeperatorAt(index);
    if (!target)
        return;
    // The layout is brought up to date before CentreOn relies on where the points lie.
    LayoutGroup::Rebuild(contentParent);
    // The first two points and the last one are not centred. With 20 points, indices 2 to 18 are.
    if (index >= 2 && index <= count - 2)
        CentreOn(target->GetObject());

    // The index is known to be in range here, because SeperatorAt returned a separator for it.
    const float to = SliderPositionOf(float(keyValuePairs[size_t(index)].first.gapValue));
    const bool last = index == count - 1;
    Tween::SliderValue(trophySlider, to, SliderSeconds).SetDelay(SliderDelay).OnComplete(this, [this, last] {
        if (last)
            lastAsphaltPathCompleted->SetActive(true);
        // The event waits for the arrival pause, so listeners do not act while the bar is still
        // moving.
        Tween::DelayedCall(this, AfterArrival, [this] {
            OnCompletedProgressView.SafeInvoke();
            activateVipNowButton->SetInteractable(true);
        });
    });
}

void ProgressPopup::LegendMode()
{
    SetPointStates(StreetTrophies(), false, true);
    const Vec2 ribbon = InView(ProgressPopupVipRibbon->GetObject());
    const Ref<RectLayout> content = RectOf(contentTransform);
    // Subtracting the ribbon's offset within the view brings the ribbon to the view's origin at
    // once, with no tween.
    content->SetAnchoredPosition(content->AnchoredPosition() - ribbon);
    ProgressPopupVipRibbon->GiveReward(*regimeProgressData, [this] {
        StartRoutine(DelayEvent(LegendDone, [] { OnCompletedProgressView.SafeInvoke(); }));
    });
}

void ProgressPopup::HighlightNextPoint(int trophies)
{
    const bool step = regimeProgressData.has_value();
    // A step is judged by the trophies it leads to, not by the current count.
    const int value = step ? regimeProgressData->newTrophy : trophies;
    for (const auto& [point, seperator] : keyValuePairs) {
        // A point exactly at the value is handled differently in the two cases. A step to 300
        // highlights the point at 300, while at home 300 trophies count it as passed and highlight
        // the next one.
        if (step ? point.gapValue < value : point.gapValue <= value)
            continue;
        seperator->shineBg->SetActive(true);
        for (const Ref<Image>& lock : {seperator->normalLock, seperator->VIPLock})
            Tween::PunchRotation(lock, {0, 0, 30}, 0.5f, 5, 1).SetLoops(Tween::Forever, LoopType::Yoyo).SetDelay(1);
        return;
    }
}

// Converts a position into the scroll view's own space, so that objects under different parents
// can be compared.
Vec2 ProgressPopup::InView(const Ref<Object>& object) const
{
    return Vec2{scrollRect->GetObject()->InverseTransformPoint(object->Position())};
}

void ProgressPopup::CentreOn(Ref<Object> target)
{
    // The content moves only once the road has flown in.
    MonoBehaviourExtensions::MakeForStateCoroutine(this, [this, target] {
        // Nothing happens until the entrance tween has set the flag. Clearing it below makes the
        // move happen once per opening.
        if (!entered || !target)
            return;
        entered = false;
        // A point near either end comes only as far as the road reaches: its start stays on the view's bottom edge,
        // where the view would spring it back to after the tween, and its end on the top edge.
        const Ref<Object> view = scrollRect->GetObject();
        const Rect shown = RectOf(view)->LocalRect();
        const Rect road = ScrollToCenterHelper::TransformBoundsTo(contentTransform, view);
        // With the view from -500 to 500 and the road from -500 to 1500, the shift may run from
        // -1000 to 0. For a road shorter than the view, std::max keeps the bounds in the order
        // std::clamp needs, and the road's top goes to the view's top.
        const float lowest = shown.max.y - road.max.y, highest = std::max(lowest, shown.min.y - road.min.y);
        const float by = std::clamp(InView(progressPopupCenteredPosition).y - InView(target).y, lowest, highest);
        const Ref<RectLayout> content = RectOf(contentTransform);
        moveSequence = Tween::Sequence(this).Append(
            Tween::AnchoredMoveY(contentTransform, content->AnchoredPosition().y + by, CentringSeconds));
    });
}

// Claims.

void ProgressPopup::PayClaim(Ref<ProgressSeperator> progressSeperator, bool vip)
{
    // The pressed separator is matched by identity to recover the reward point it was built from.
    const auto found =
        std::ranges::find(keyValuePairs, progressSeperator, [](const auto& entry) { return entry.second; });
    // The event is raised even when nothing is paid, so listeners hear of the end of this press
    // too.
    if (found == keyValuePairs.end()) {
        OnProgressRewardGived.SafeInvoke();
        return;
    }
    const RTPair point = found->first;
    const std::string id = vip ? point.vipRtPair.RtPairVipGiftId : point.rtPairGiftId;
    // A gift ID already saved is not paid again; only the separator's look is refreshed.
    if (Contains(RegimeTrophyPreset::GetClaimedPrizes(), id)) {
        if (vip) {
            SetActiveIfBound(progressSeperator->vipProgressRewardClaim, false);
            SetActiveIfBound(progressSeperator->VIPLock, true);
        } else {
            SetActiveIfBound(progressSeperator->normalProgressRewardClaim, false);
            progressSeperator->shineBg->SetActive(false);
            SetActiveIfBound(progressSeperator->normalLock, true);
        }
        OnProgressRewardGived.SafeInvoke();
        return;
    }
    // Saved before the prize is granted, so a second press finds the ID claimed and stops at the
    // check above.
    RegimeTrophyPreset::SaveNewClaimProgress(id);
    if (vip) {
        SetActiveIfBound(progressSeperator->vipProgressRewardClaim, false);
        progressSeperator->vipclaimed->SetActive(true);
        SetActiveIfBound(progressSeperator->VIPLock, false);
    } else {
        SetActiveIfBound(progressSeperator->normalProgressRewardClaim, false);
        progressSeperator->shineBg->SetActive(false);
        SetActiveIfBound(progressSeperator->normalLock, true);
        progressSeperator->newXPImages->SetSprite(progressSeperator->newXPImagesActive);
        progressSeperator->ClaimedState(true);
    }
    RegimeProfile::GivePrize(
        &point,
        [](std::shared_ptr<CollectableGiftMessageEvent> notice) {
            // The notice is put at the front of the queue before the event is raised, so it is
            // already waiting when listeners react.
            NotifyController::PlayerProfileEventListenerAddFirst(std::move(notice), true);
            OnProgressRewardGived.SafeInvoke();
        },
        false, vip);
}

void ProgressPopup::HandleNormalClaim(Ref<ProgressSeperator> progressSeperator)
{
    PayClaim(progressSeperator, false);
}

void ProgressPopup::HandleClaimedVip(Ref<ProgressSeperator> progressSeperator)
{
    PayClaim(progressSeperator, true);
}

void ProgressPopup::OnPressedExitButton()
{
    // This only raises the event; hiding the popup is left to the caller, as OnPressedClose does.
    OnProgressRewardGived.SafeInvoke();
}

void ProgressPopup::OnPressedClose()
{
    OnPressedExitButton();
    SetActive(false);
}

void ProgressPopup::HandlePressedActivateVipNowButton()
{
    if (VipSubscriptionController::isVip)
        return;
    auto offer = std::make_shared<VipChanceFromProgressMessageEvent>();
    // During a step the popup stays active and the event lets its listeners carry on. From home no
    // one is waiting on a step, so the popup hides itself after queuing the offer.
    if (regimeProgressData) {
        NotifyController::PlayerProfileEventListenerAddFirst(offer, false);
        OnProgressRewardGived.SafeInvoke();
        return;
    }
    NotifyController::PlayerProfileEventListenerAddFirst(offer, true);
    SetActive(false);
}

// Centring in any scroll view.

namespace ScrollToCenterHelper {

namespace {

// Shared by all scroll views, so a new centring stops the previous one even if that was moving
// another view.
RoutineHandle running;

} // namespace

// Gives the bounds of the source's rectangle in the target's local space, going through world
// space. A missing object gives an empty rectangle.
Rect TransformBoundsTo(Ref<Object> source, Ref<Object> target)
{
    if (!source || !target)
        return {};
    const Rect local = RectOf(source)->LocalRect();
    const Vec2 corners[MaxCornersCount] = {
        local.min, {local.min.x, local.max.y}, local.max, {local.max.x, local.min.y}};
    // Starting from the infinities lets the first corner set both bounds. All four corners are
    // needed, because under rotation each of them can be the outermost.
    Vec2 low{INFINITY}, high{-INFINITY};
    for (const Vec2& corner : corners) {
        const Vec2 at{target->InverseTransformPoint(source->TransformPoint(Vec3{corner, 0}))};
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return {low, high};
}

// Converts a distance in the view's space into a share of the scrollable room. With content 3000
// high in a view of 1000, a distance of 500 is 500 / 2000 = 0.25.
float NormalizeScrollDistance(Ref<ScrollView> scrollRect, int axis, float distance)
{
    const Ref<Object> view = scrollRect->GetObject();
    const Rect content = TransformBoundsTo(scrollRect->Content()->GetObject(), view);
    const Rect viewBounds = RectOf(view)->LocalRect();
    const Vec2 contentSize = content.max - content.min, viewSize = viewBounds.max - viewBounds.min;
    // The rectangles are flat: along the depth there is nothing to scroll.
    if (axis == 2)
        return 0;
    if (axis != 0 && axis != 1) {
        Log::Error("The scroll axis {} is neither across, down nor deep", axis);
        return 0;
    }
    const float room = contentSize[axis] - viewSize[axis];
    // Content exactly as large as the view has no room to scroll, and dividing by it must be
    // avoided.
    return room != 0 ? distance / room : 0;
}

// Closes a fixed share of the remaining distance each frame, so the movement slows as it nears the
// goal. It ends when both positions round to the same thousandth, as 0.4996 and 0.5004 do, or when
// the time limit is reached.
Routine VerticalNormalizedPositionSmooth(Ref<ScrollView> scrollRect, float position)
{
    const float started = Time::RealNow();
    bool first = true;
    // The view is checked again after every frame, since it may have gone while the routine
    // waited.
    while (scrollRect) {
        Vec2 now = scrollRect->NormalizedPosition();
        if (!first && (std::nearbyint(now.y * 1000) == std::nearbyint(position * 1000) ||
                       Time::RealNow() - started >= MaxScrollTimeSec)) {
            // The last bit is set exactly, because the shrinking steps alone would only come close
            // to the goal.
            scrollRect->SetNormalizedPosition({now.x, position});
            co_return;
        }
        first = false;
        now.y += (position - now.y) * ScrollTimeStep;
        scrollRect->SetNormalizedPosition(now);
        co_await EndOfFrame();
    }
}

void ScrollToCenter(Ref<ScrollView> scrollRect, Ref<Object> target, Ref<Component> runner)
{
    const Ref<Object> view = scrollRect->GetObject();
    const Rect viewRect = RectOf(view)->LocalRect();
    const Rect targetBounds = TransformBoundsTo(target, view);
    // Positive when the target lies below the view's centre, in which case the normalized position
    // has to fall.
    const float distance = viewRect.Center().y - targetBounds.Center().y;
    const float normalized = NormalizeScrollDistance(scrollRect, 1, distance);
    // From 0.8, a normalized distance of 0.25 leads to 0.55. The clamp stops targets near an end
    // from asking for a place beyond the content.
    const float goal = std::clamp(scrollRect->NormalizedPosition().y - normalized, 0.f, 1.f);
    // Two routines running at once would pull the view towards different goals.
    running.Stop();
    running = runner->StartRoutine(VerticalNormalizedPositionSmooth(scrollRect, goal));
}

} // namespace ScrollToCenterHelper
