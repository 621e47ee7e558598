/*
 * Shows the player's trophy standing and animates it from the shown total to a new one. InitView
 * writes the labels, lays out the gift points and sets the racer-pass bar;
 * HandleChangedRibbonValues later starts Count, which picks a routine by comparing the level label
 * with the new level. The labels are the state of the count, so InitView has to fill them before a
 * count can start from the right numbers. The racer-pass limits are shared as well:
 * LocateGiftPoints and SetRacerPassSlider write them, and FillRacerPassBar reads them while
 * counting.
 */
#include "leagues/ProgressRibbon.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/TimedCalls.h"
#include "data/GameData.h"
#include "data/leagues/RegimeTrophyPreset.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "leagues/RegimeData.h"
#include "leagues/RegimeProfile.h"
#include "leagues/road/ProgressRewardView.h"
#include "online/names/SwearWordCensorer.h"
#include "shop/VipSubscriptionController.h"
#include "vehicles/effects/ProgressFillFX.h"
#include "vehicles/sound/FillSoundController.h"

#include <algorithm>

REFLECT(ProgressRibbon,
        FIELDS(playerNameText, currentLevelText, curretnLevelMaxXpPercentageText, currentLevelPercentage,
               sumLevelPercentage, maximumLevelPercentage, regimeTrophyName, slash, plusXPText, bigGiftPointPrefab,
               littleGiftPointPrefab, secondSliderHandle, regimeTrophyImage, normalSprite, legendSprite, vipSlider,
               flagImage, levelSlider, secondHelperSlider, viprewardParent),
        OPTIONAL(claimNotification, sliderColorAnimation, progressFillFX, confettiParticle),
        HANDLERS(ShowNotification, CloseShowClaimNotification))

namespace {

// Levels up to this one find their gift points in the full table; a higher one is a legend level,
// whose rows are fetched by level.
constexpr int LastTableLevel = RegimeData::RegimeMaximumLevel;
/// A legend level is 500 trophies wide, with its five gift points at every 100.
constexpr int LegendLevelSpan = 500;
constexpr int LegendPointGap = 100;
constexpr float CountStartSeconds = 0.5f;
constexpr float FillSoundRampSeconds = 3;
constexpr float LateRewardSeconds = 3;
constexpr float NoticeScaleSeconds = 0.25f;
constexpr float NoticeSeconds = 4;
constexpr float RewardViewScale = 0.2f;

// A label whose text is not a number reads as 0.
int ParsedLabel(const Ref<Label>& label)
{
    return Text::ParseInt(label->Text()).value_or(0);
}

// Not clamped: 50 of 200 gives 0.25, but a part below 0 or above the whole leaves the range 0 to
// 1. An empty span gives 0 instead of dividing by zero.
float Share(int part, int whole)
{
    return whole != 0 ? float(part) / float(whole) : 0;
}

// The pointer leads into the given vector, so it is valid just as long as that vector lives
// unchanged.
const RT* FindRow(const std::vector<RT>& rows, int levelValue)
{
    const auto row = std::ranges::find(rows, levelValue, &RT::levelValue);
    return row != rows.end() ? &*row : nullptr;
}

// Sorts pointers and not the points, so the row keeps its stored order; the result must not
// outlive the row.
std::vector<const RTPair*> Ascending(const RT& row)
{
    std::vector<const RTPair*> sorted;
    for (const RTPair& point : row.rTPairs)
        sorted.push_back(&point);
    std::ranges::stable_sort(sorted, {}, &RTPair::gapValue);
    return sorted;
}

/// The first point, by ascending value, at or above the trophies and not at `lower`.
const RTPair* NextPoint(const RT& row, int trophy, int lower)
{
    // With points at 100, 200 and 300, 200 trophies and a lower of 200, the point at 200 is passed
    // over and 300 returned; otherwise the segment would have no length.
    for (const RTPair* point : Ascending(row))
        if (point->gapValue >= trophy && point->gapValue != lower)
            return point;
    return nullptr;
}

bool IsPoint(const std::vector<int>& pointValues, int trophies)
{
    return std::ranges::find(pointValues, trophies) != pointValues.end();
}

void ShowFull(const Ref<Image>& point, bool full)
{
    const Ref<Object> mark = point->GetObject()->FindDescendant("Full");
    mark->SetActive(full);
    // Stopped after the activation, so that a sound which starts with the mark is not heard for
    // points that are merely laid out.
    if (full)
        if (const auto sound = mark->GetComponent<AudioSource>())
            sound->Stop();
}

} // namespace

int ProgressRibbon::RibbonLerp(int value, int target, int interpolation)
{
    // Going from 3 to 10 by 5 gives 8, then 9 and 10: a stride that would overshoot becomes single
    // steps, so a loop that waits for equality does end.
    if (value < target)
        return value + interpolation <= target ? value + interpolation : value + 1;
    if (value > target)
        return value - interpolation >= target ? value - interpolation : value - 1;
    return value;
}

int ProgressRibbon::ViewPercentage() const
{
    return ParsedLabel(sumLevelPercentage);
}

int ProgressRibbon::MaximumLevelPercentage() const
{
    return ParsedLabel(maximumLevelPercentage);
}

int ProgressRibbon::ViewLevelPercentage() const
{
    return ParsedLabel(currentLevelPercentage);
}

int ProgressRibbon::ViewLevelMaxPercentage() const
{
    return ParsedLabel(curretnLevelMaxXpPercentageText);
}

int ProgressRibbon::ViewLevel() const
{
    return ParsedLabel(currentLevelText);
}

float ProgressRibbon::ViewSliderValue() const
{
    return Share(ViewLevelPercentage(), ViewLevelMaxPercentage());
}

void ProgressRibbon::OnStart()
{
    // The censored name is stored first because SetPlayerNameText reads it back from the profile.
    PlayerProfile::SetCencoredRealName(SwearWordCensorer::Censor(PlayerProfile::RealName()));
    SetPlayerNameText();
    PlayerProfile::OnNickNameChanged.Add(this, &ProgressRibbon::UpdateNickName);
    HandleFlagChanged();
    // Until this is set, OnEnable leaves the flag picture to OnStart.
    nameShown = true;
    // Until the home tab fills it, the bar shows the stored standing rather than its authored numbers.
    if (!IsInit)
        InitView(RegimeProfile::GetRegimeData(GameData::StreetRegimeId));
}

void ProgressRibbon::OnEnable()
{
    // Flag changes are followed just while the ribbon is enabled; the refresh below catches up on
    // one made in between.
    PlayerProfile::OnFlagChange.Add(this, &ProgressRibbon::HandleFlagChanged);
    if (nameShown)
        HandleFlagChanged();
}

void ProgressRibbon::OnDisable()
{
    // Lets the first count after the next enabling show the gain label again.
    plusXpFirstTime = false;
    PlayerProfile::OnFlagChange.RemoveAll(this);
}

void ProgressRibbon::OnDestroy()
{
    IsInit = false;
    // This flag is static and outlives the ribbon; clearing it lets the next ribbon take a place
    // for the notice.
    isShowClaimNotification = false;
    if (claimNotification)
        claimNotification->SetActive(false);
    PlayerProfile::OnNickNameChanged.RemoveAll(this);
}

void ProgressRibbon::SetPlayerNameText()
{
    playerNameText->SetText(PlayerProfile::CencoredRealName());
}

void ProgressRibbon::UpdateNickName()
{
    SetPlayerNameText();
}

void ProgressRibbon::HandleFlagChanged()
{
    flagImage->SetSprite(GameData::GetFlagSprite(PlayerProfile::FlagName()));
}

void ProgressRibbon::UpdatedProgressGift()
{
    LocateGiftPoints(RegimeProfile::PlayerLevel());
}

void ProgressRibbon::InitView(const RegimeData& currentRegimeData)
{
    const int trophy = currentRegimeData.regimeTrophy;
    const int level = RegimeProfile::GetRegimeTrophyLevel(trophy);
    const int inLevel = RegimeProfile::RegimeTrophyLevelPercentage(trophy);
    const int span = RegimeProfile::RegimeTrophyLevelMaxPercentage(trophy);
    currentLevelText->SetText(std::to_string(level));
    regimeTrophyName->SetText(RegimeProfile::GetRegimeTrophyName(trophy));
    slash->SetActive(true);
    maximumLevelPercentage->GetObject()->SetActive(true);
    sumLevelPercentage->GetObject()->SetActive(true);
    sumLevelPercentage->SetText(std::to_string(trophy));
    maximumLevelPercentage->SetText(std::to_string(GameData::GetSumOfLevelPercentage(level)));
    levelSlider->SetValue(std::clamp(Share(inLevel, span), 0.0f, 1.0f));
    currentLevelPercentage->SetText(std::to_string(inLevel));
    curretnLevelMaxXpPercentageText->SetText(std::to_string(span));
    LocateGiftPoints(level);
    // Comes after LocateGiftPoints because both can write the racer-pass fill, limits and reward,
    // and the values for the given trophies are to remain.
    SetRacerPassSlider(trophy, false);
    IsInit = true;
}

Vec3 ProgressRibbon::GetSliderPoint(float gapPercentage, float levelMaxPercentage)
{
    // Moves the helper slider and reads where its handle lands. LocateGiftPoints calls this for
    // that side effect and takes the slider's value afterwards.
    secondHelperSlider->SetValue(levelMaxPercentage != 0 ? gapPercentage / levelMaxPercentage : 0);
    return secondSliderHandle->GetObject()->Position();
}

// Rebuilds the points from nothing for the given level, but takes the trophies from the profile
// and not from the labels, so during a count the two can differ. For a table level it also
// rewrites the racer-pass fill, limits and reward if there is a next point.
void ProgressRibbon::LocateGiftPoints(int currentLevel)
{
    for (const Ref<Image>& point : points)
        if (point)
            Destroy(point->GetObject());
    points.clear();
    const int trophy = RegimeProfile::GetRegimeTrophy(GameData::StreetRegimeId);
    const Ref<Object> track = levelSlider->GetObject();

    // A point keeps its share of the bar through a change of screen size.
    const auto place = [&](size_t index, size_t count, int gap, int span) {
        // The last point in stored order gets the big picture, the others the little one.
        const auto& prefab = index + 1 == count ? bigGiftPointPrefab : littleGiftPointPrefab;
        const Ref<Image> point = Instantiate(prefab, track);
        GetSliderPoint(float(gap), float(span));
        const float share = secondHelperSlider->NormalizedValue();
        RectLayout& rect = *RectOf(point->GetObject());
        rect.SetAnchors({share, 0.5f}, {share, 0.5f});
        rect.SetAnchoredPosition({0, 0});
        point->GetObject()->SetActive(true);
        points.push_back(point);
        return point;
    };

    if (currentLevel > LastTableLevel) {
        const std::vector<RT> legend = GameData::GetLegendLevelRegimeTrophyDatas(currentLevel);
        // Gives row something to refer to when there is no legend data; no point is laid out then.
        const std::vector<RTPair> none;
        const std::vector<RTPair>& row = legend.empty() ? none : legend.front().rTPairs;
        // The second point has i = 1 and stands at 200 of 500, a share of 0.4.
        for (size_t i = 0; i < row.size(); ++i)
            ShowFull(place(i, row.size(), int(i + 1) * LegendPointGap, LegendLevelSpan),
                     PlayerProfile::IsBattlePassGived(int(i)));
    } else if (const std::vector<RT>& rows = GameData::GetAllRegimeTrophyDatas();
               const RT* row = FindRow(rows, currentLevel)) {
        const RT* previous = FindRow(rows, currentLevel - 1);
        int lower = currentLevel == 1 || !previous ? 0 : previous->minValue;
        for (const RTPair* point : Ascending(*row))
            if (point->gapValue <= trophy) {
                lower = point->gapValue;
                break;
            }
        if (const RTPair* next = NextPoint(*row, trophy, lower)) {
            vipSlider->SetFillAmount(Share(trophy - lower, next->gapValue - lower));
            SetSpriteOfRacerPass(*next);
            minValueOfRacerPassSlider = lower;
            maxValueOfRacerPassSlider = next->gapValue;
        }
        // The previous row's minValue is where this level starts and the row's own is where it
        // ends: with 300 and 500, a point at 350 lies at 50 of 200, a quarter along the bar.
        const int levelStart = previous ? previous->minValue : 0;
        for (size_t i = 0; i < row->rTPairs.size(); ++i)
            place(i, row->rTPairs.size(), row->rTPairs[i].gapValue - levelStart, row->minValue - levelStart);
        if (!isShowClaimNotification) {
            // Set even when no point qualifies; the place then stays empty and ShowNotification
            // does nothing.
            isShowClaimNotification = true;
            for (const Ref<Image>& point : points)
                if (!point->GetObject()->FindDescendant("Full")->IsActiveSelf()) {
                    claimNotificationPos = point->GetObject()->Position();
                    break;
                }
        }
    }
    regimeTrophyImage->SetSprite(currentLevel <= LastTableLevel ? normalSprite : legendSprite);
}

void ProgressRibbon::SetRacerPassSlider(int regimeTrophy, bool makeLateSprite)
{
    const int level = RegimeProfile::GetRegimeTrophyLevel(regimeTrophy);
    const std::vector<RT> rows =
        level > LastTableLevel ? GameData::GetLegendLevelRegimeTrophyDatas(level) : GameData::GetAllRegimeTrophyDatas();
    const RT* row = FindRow(rows, level);
    if (!row)
        return;
    // Finds the highest point at or below the trophies, whatever the stored order. With points at
    // 200, 300 and 400, 250 trophies give a lower of 200, a next of 300 and a fill of 50 / 100; at
    // exactly 300 the segment becomes 300 to 400 and the fill 0.
    std::optional<int> lower;
    for (const RTPair& point : row->rTPairs)
        if (point.gapValue <= regimeTrophy && (!lower || point.gapValue > *lower))
            lower = point.gapValue;
    if (!lower) {
        const RT* previous = FindRow(rows, level - 1);
        // No point of the level is passed yet, so the bar starts where the level does. The legend
        // test precedes the one for a previous row, so a legend level uses its needed trophies in
        // any case.
        lower = level == 1               ? 0
                : level > LastTableLevel ? RegimeProfile::GetNeededTrophyForThisLevel(level)
                : previous               ? previous->minValue
                                         : 0;
    }
    // A row with no point at or above the trophies has no end for the bar: it keeps what it shows.
    const RTPair* next = NextPoint(*row, regimeTrophy, *lower);
    if (!next)
        return;
    vipSlider->SetFillAmount(Share(regimeTrophy - *lower, next->gapValue - *lower));
    if (makeLateSprite) {
        // Copied because next points into the local rows, which are gone by the time the delayed
        // call runs.
        const RTPair reward = *next;
        MonoBehaviourExtensions::MakeWaitCoroutine(this, LateRewardSeconds,
                                                   [this, reward] { SetSpriteOfRacerPass(reward); });
    } else {
        SetSpriteOfRacerPass(*next);
    }
    // The limits change at once even when the picture waits, so a running count already fills the
    // new segment.
    minValueOfRacerPassSlider = *lower;
    maxValueOfRacerPassSlider = next->gapValue;
}

void ProgressRibbon::SetSpriteOfRacerPass(const RTPair& rTPair)
{
    if (rewardView)
        Destroy(rewardView);
    // The old view is destroyed first, so the place holds one at a time; if no new one is made, it
    // stays empty.
    rewardView = VipSubscriptionController::isVip ? ProgressRewardView::CreateVip(rTPair.vipRtPair, viprewardParent)
                                                  : ProgressRewardView::CreateFree(rTPair, viprewardParent);
    if (!rewardView)
        return;
    if (const auto amount = rewardView->FindDescendant("AmountText"))
        amount->SetActive(false);
    // Unlike AmountText, this child is used unchecked and has to exist in the view.
    rewardView->FindDescendant("LootRewardBG")->SetActive(false);
    // In the middle of its place.
    RectOf(rewardView)->SetAnchoredPosition({0, 0});
    rewardView->SetLocalScale(Vec3{RewardViewScale});
}

void ProgressRibbon::ShowNotification()
{
    if (!claimNotification || !claimNotificationPos)
        return;
    claimNotification->SetPosition(*claimNotificationPos);
    // Closing leaves the scale at 0, so the notice has to grow back as well as be activated.
    Tween::Scale(claimNotification, 1, NoticeScaleSeconds);
    claimNotification->SetActive(true);
    if (const auto animation = claimNotification->GetComponent<TweenAnimation>())
        animation->Play();
    CallAfter(NoticeSeconds, [this] { CloseShowClaimNotification(); });
}

void ProgressRibbon::CloseShowClaimNotification()
{
    if (!claimNotification)
        return;
    if (const auto animation = claimNotification->GetComponent<TweenAnimation>())
        animation->Stop();
    const Ref<Object> notice = claimNotification;
    // Deactivated once the shrinking is over; the reference is tested because the notice may be
    // destroyed by then.
    Tween::Scale(notice, 0, NoticeScaleSeconds).OnComplete(this, [notice] {
        if (notice)
            notice->SetActive(false);
    });
}

void ProgressRibbon::HandleChangedRibbonValues(int trophy)
{
    // No count means no event either, so a caller must not wait for one while the bar is hidden.
    if (!GetObject()->IsActiveInHierarchy())
        return;
    if (!plusXpFirstTime) {
        plusXpFirstTime = true;
        // plusXP has to be set before this call, as the label takes it once per enabling.
        plusXPText->SetText("+" + std::to_string(plusXP));
        plusXPText->GetObject()->SetActive(true);
    }
    StartRoutine(Count(trophy));
}

Routine ProgressRibbon::Count(int trophy)
{
    const int inLevel = RegimeProfile::RegimeTrophyLevelPercentage(trophy);
    const int level = RegimeProfile::GetRegimeTrophyLevel(trophy);
    if (progressFillFX) {
        // Switching it off and on starts the effect anew if it was still active.
        progressFillFX->GetObject()->SetActive(false);
        progressFillFX->GetObject()->SetActive(true);
    }
    if (sliderColorAnimation)
        sliderColorAnimation->Play();
    std::vector<int> pointValues;
    for (const RT& row : GameData::GetAllRegimeTrophyDatas())
        for (const RTPair& point : row.rTPairs)
            pointValues.push_back(point.gapValue);
    co_await Seconds(CountStartSeconds);

    if (const auto sounds = FillSoundController::Instance())
        sounds->PlayFillSound(FillSoundRampSeconds);
    if (level > LastTableLevel) {
        // Near its ends a legend count can touch a neighbouring level, so the points on both sides
        // are collected in place of the table's.
        pointValues.clear();
        for (const int near : {level, level - 1, level + 1})
            for (const RT& row : GameData::GetLegendLevelRegimeTrophyDatas(near))
                for (const RTPair& point : row.rTPairs) {
                    pointValues.push_back(point.gapValue);
                    Log::Debug("{} ", point.gapValue);
                }
    }

    // The level label decides: showing 4 with a new level of 5 counts up, showing 6 counts down.
    if (ViewLevel() == level)
        co_await CountInsideTheLevel(trophy, inLevel, std::move(pointValues));
    else if (ViewLevel() < level)
        co_await CountUpALevel(trophy, std::move(pointValues));
    else
        co_await CountDown(trophy, level, inLevel);

    if (sliderColorAnimation)
        sliderColorAnimation->Stop();
    if (const auto sounds = FillSoundController::Instance())
        sounds->StopFillSound();
    co_await NextFrame();
}

int ProgressRibbon::StepTowards(int inLevelTarget, int trophy, bool clampBar)
{
    // The two numbers move side by side, say 40 to 41 inside the level and 340 to 341 in total.
    // One that has reached its target stays there while the other goes on.
    currentLevelPercentage->SetText(std::to_string(RibbonLerp(ViewLevelPercentage(), inLevelTarget, 1)));
    const int shown = RibbonLerp(ViewPercentage(), trophy, 1);
    sumLevelPercentage->SetText(std::to_string(shown));
    FillRacerPassBar(shown);
    const float bar = ViewSliderValue();
    levelSlider->SetValue(clampBar ? std::clamp(bar, 0.0f, 1.0f) : bar);
    return shown;
}

void ProgressRibbon::FillRacerPassBar(int shownTrophies)
{
    // With limits of 200 and 300, a total of 250 fills half the bar; equal limits, as before any
    // are set, give 0.
    vipSlider->SetFillAmount(
        Share(shownTrophies - minValueOfRacerPassSlider, maxValueOfRacerPassSlider - minValueOfRacerPassSlider));
}

void ProgressRibbon::PlayConfetti()
{
    if (confettiParticle)
        confettiParticle->Play();
    if (const auto sounds = FillSoundController::Instance())
        sounds->PlayConfettiSound();
}

void ProgressRibbon::RunFillEffect(Action completed)
{
    // Without an effect the callback still comes, a second later, so the outcome of the count is
    // reported either way.
    if (!progressFillFX) {
        CallAfter(1, std::move(completed));
        return;
    }
    progressFillFX->GetObject()->SetActive(true);
    // The callback holds its own reference to the effect and does not touch the ribbon; completed
    // runs even if the effect is gone.
    progressFillFX->MakeParticle([fx = progressFillFX, completed = std::move(completed)] {
        if (fx)
            fx->Close();
        completed();
    });
}

// Moves in either direction until the inside count is reached, without stopping at a point. From
// 298 to 302 with a point at 300, the frame that shows 300 plays the confetti and opens the next
// racer-pass segment, then 301 and 302 follow. The starting total is not tested, so moving off a
// point does not celebrate it again.
Routine ProgressRibbon::CountInsideTheLevel(int trophy, int inLevel, std::vector<int> pointValues)
{
    if (inLevel < 0)
        levelSlider->SetValue(1);
    bool gift = false;
    while (ViewLevelPercentage() != inLevel) {
        currentLevelPercentage->SetText(std::to_string(RibbonLerp(ViewLevelPercentage(), inLevel, 1)));
        const int shown = RibbonLerp(ViewPercentage(), trophy, 1);
        sumLevelPercentage->SetText(std::to_string(shown));
        FillRacerPassBar(shown);
        // For a target of 0 or less the level bar is left alone, so the full bar set above for a
        // negative one remains.
        if (inLevel > 0)
            levelSlider->SetValue(std::clamp(ViewSliderValue(), 0.0f, 1.0f));
        if (IsPoint(pointValues, shown)) {
            PlayConfetti();
            SetRacerPassSlider(shown, true);
            if (ViewLevel() <= LastTableLevel) {
                gift = true;
                RunFillEffect([shown] { HandleLevelMidPointGift.SafeInvoke(shown); });
            } else if (VipSubscriptionController::isVip) {
                gift = true;
                if (progressFillFX)
                    progressFillFX->GetObject()->SetActive(true);
                HandleLevelMidPointGift.SafeInvoke(shown);
                RunFillEffect([shown] { HandleLevelMidPointGift.SafeInvoke(shown); });
            }
        }
        co_await NextFrame();
    }
    // A legend level without VIP plays the confetti but leaves gift false, so it ends with
    // JustFilled as a count without points does.
    if (!gift)
        JustFilled.SafeInvoke();
}

// The inside count heads for the end of the shown level while the total heads for the new
// trophies. From 490 to 520 with a point at 500, it stops at 500 and reports that number after the
// effect; the other 20 are not counted here. A legend level without VIP runs on to 520 and reports
// no end point.
Routine ProgressRibbon::CountUpALevel(int trophy, std::vector<int> pointValues)
{
    regimeTrophyName->SetText(GameData::GetRegimeTrophyNameFromLevel(ViewLevel()));
    const int span = GameData::GetLevelMaxPercentageOfRegimeLevel(ViewLevel());
    std::optional<int> stoppedOn;
    while (ViewPercentage() != trophy) {
        const int shown = StepTowards(span, trophy, true);
        // Waiting before the test leaves the point's number on show for a frame before the
        // confetti.
        co_await NextFrame();
        if (IsPoint(pointValues, shown)) {
            PlayConfetti();
            SetRacerPassSlider(shown, true);
            if (ViewLevel() <= LastTableLevel || VipSubscriptionController::isVip) {
                stoppedOn = shown;
                break;
            }
        }
    }
    // The level number stays: whoever counted initialises the bar again.
    if (stoppedOn)
        RunFillEffect([value = *stoppedOn] { HandleLevelEndPointGift.SafeInvoke(value); });
    else
        HandleNoEndPointOfLevel.SafeInvoke();
}

void ProgressRibbon::ShowLevel(int level)
{
    currentLevelText->SetText(std::to_string(level));
    regimeTrophyName->SetText(GameData::GetRegimeTrophyNameFromLevel(level));
    // This label is the divisor in ViewSliderValue, so it has to change with the level, or the bar
    // would be measured against the old span.
    curretnLevelMaxXpPercentageText->SetText(std::to_string(GameData::GetLevelMaxPercentageOfRegimeLevel(level)));
}

// Drains the shown level to 0, then enters the new one from its top. Falling from 220 to 180,
// where the upper level starts at 200 and the lower spans 100, the inside count goes from 20 to 0,
// jumps to 100 and ends at 80, while the total runs through 200 to 180.
Routine ProgressRibbon::CountDown(int trophy, int level, int inLevel)
{
    while (ViewLevel() > level) {
        while (ViewLevelPercentage() > 0) {
            StepTowards(0, trophy, false);
            Log::Debug("trophy bar counts down to {}", ViewLevelPercentage());
            co_await NextFrame();
        }
        // The inside count is 0 by now, so if the drop covers several levels, the further ones
        // pass without a frame of their own.
        const int lower = ViewLevel() - 1;
        ShowLevel(lower);
        levelSlider->SetValue(0);
        maximumLevelPercentage->SetText(std::to_string(GameData::GetSumOfLevelPercentage(lower)));
        LocateGiftPoints(lower);
    }
    // Set to the full span so that the loop below counts downwards; from 0 it would climb to the
    // target instead.
    currentLevelPercentage->SetText(std::to_string(GameData::GetLevelMaxPercentageOfRegimeLevel(level)));
    regimeTrophyName->SetText(GameData::GetRegimeTrophyNameFromLevel(level));
    while (ViewLevelPercentage() != inLevel) {
        StepTowards(inLevel, trophy, true);
        co_await NextFrame();
    }
    ShowLevel(level);
    LocateGiftPoints(level);
    // Whoever waits for the count to stop hears of it after a drop as well.
    JustFilled.SafeInvoke();
}
