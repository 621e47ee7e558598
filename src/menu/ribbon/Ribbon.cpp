/*
 * Shows a trophy standing as labels and a bar, either at once through InitView or by counting
 * there frame by frame. The labels themselves hold the count's state: each step parses the number
 * shown, moves it by one and writes it back. A new count therefore carries on from whatever is on
 * screen, and anything that writes these labels must stop the running count first.
 */
#include "menu/ribbon/Ribbon.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "leagues/RegimeData.h"
#include "leagues/RegimeProfile.h"

#include <algorithm>

REFLECT(Ribbon,
        FIELDS(playerNameText, currentLevelText, regimeTrophyName, currentLevelPercentage,
               curretnLevelMaxXpPercentageText, sumLevelPercentage, maximumLevelPercentage, levelSlider),
        OPTIONAL(slash, maxLevelText, lootButton, lootText), HANDLERS(OnPressedLootButton, SetLootText))

namespace {

int ParsedLabel(const Ref<Label>& label)
{
    // Text that doesn't parse as a number counts as 0, so a count can start from an unfilled
    // label.
    return Text::ParseInt(label->Text()).value_or(0);
}

void SetNumber(const Ref<Label>& label, int value)
{
    label->SetText(std::to_string(value));
}

} // namespace

// With value 3, target 10 and interpolation 5 the results are 8, 9, 10, since 13 would pass the
// target. From 12 the same call gives 7. The counting loops wait for exact equality, so they rely
// on an interpolation of 1.
int Ribbon::RibbonLerp(int value, int target, int interpolation)
{
    if (value < target)
        return value + interpolation <= target ? value + interpolation : value + 1;
    if (value > target)
        return value - interpolation;
    return value;
}

int Ribbon::ViewLevel() const
{
    return ParsedLabel(currentLevelText);
}

int Ribbon::ViewLevelPercentage() const
{
    return ParsedLabel(currentLevelPercentage);
}

int Ribbon::ViewLevelMaxPercentage() const
{
    return ParsedLabel(curretnLevelMaxXpPercentageText);
}

int Ribbon::ViewPercentage() const
{
    return ParsedLabel(sumLevelPercentage);
}

int Ribbon::MaximumLevelPercentage() const
{
    return ParsedLabel(maximumLevelPercentage);
}

float Ribbon::ViewSliderValue() const
{
    const int span = ViewLevelMaxPercentage();
    // A span of 0, which an unparsable label also gives, yields an empty bar instead of a division
    // by zero. 30 points of 120 give 0.25.
    return span != 0 ? float(ViewLevelPercentage()) / float(span) : 0;
}

void Ribbon::OnWake()
{
    UpdateNickName();
    PlayerProfile::OnNickNameChanged.Add(this, &Ribbon::UpdateNickName);
}

void Ribbon::OnDestroy()
{
    // Pairs with the Add in OnWake, so the static event doesn't keep a handler for a destroyed
    // ribbon.
    PlayerProfile::OnNickNameChanged.RemoveAll(this);
}

void Ribbon::UpdateNickName()
{
    playerNameText->SetText(PlayerProfile::CencoredRealName());
}

void Ribbon::InitView(const RegimeData& currentRegimeData)
{
    // A count still running would go on stepping the labels written below.
    counting.Stop();
    const int trophy = currentRegimeData.regimeTrophy;
    const int level = RegimeProfile::GetRegimeTrophyLevel(trophy);
    const int inLevel = RegimeProfile::RegimeTrophyLevelPercentage(trophy);
    const int span = RegimeProfile::RegimeTrophyLevelMaxPercentage(trophy);
    SetNumber(currentLevelText, level);
    regimeTrophyName->SetText(RegimeProfile::GetRegimeTrophyName(trophy));
    if (slash)
        slash->SetActive(true);
    maximumLevelPercentage->GetObject()->SetActive(true);
    sumLevelPercentage->GetObject()->SetActive(true);
    SetNumber(sumLevelPercentage, trophy);
    SetNumber(maximumLevelPercentage, GameData::GetSumOfLevelPercentage(level));
    levelSlider->SetValue(std::clamp(span != 0 ? float(inLevel) / float(span) : 0, 0.0f, 1.0f));
    SetNumber(currentLevelPercentage, inLevel);
    SetNumber(curretnLevelMaxXpPercentageText, span);
}

void Ribbon::HandleChangedRibbonValues(const RegimeData& changedRegimeData)
{
    // A hidden ribbon drops the change and keeps its old numbers until the next InitView or a
    // later change while shown.
    if (!GetObject()->IsActiveInHierarchy())
        return;
    // Two counts at once would both step the same labels.
    counting.Stop();
    counting = StartRoutine(Count(changedRegimeData));
}

void Ribbon::ShowLevel(int level)
{
    SetNumber(currentLevelText, level);
    regimeTrophyName->SetText(GameData::GetRegimeTrophyNameFromLevel(level));
    SetNumber(curretnLevelMaxXpPercentageText, GameData::GetLevelMaxPercentageOfRegimeLevel(level));
    SetNumber(maximumLevelPercentage, GameData::GetSumOfLevelPercentage(level));
}

int Ribbon::StepPoints(int goal, int trophy)
{
    const int points = RibbonLerp(ViewLevelPercentage(), goal, 1);
    SetNumber(currentLevelPercentage, points);
    SetNumber(sumLevelPercentage, RibbonLerp(ViewPercentage(), trophy, 1));
    // The bar is computed from the points label, so it has to be read after that label is written.
    const float bar = ViewSliderValue();
    levelSlider->SetValue(goal >= points ? std::clamp(bar, 0.0f, 1.0f) : bar);
    return points;
}

// The target is taken by value because the routine runs on over many frames, after the caller's
// reference may have ended.
Routine Ribbon::Count(RegimeData target)
{
    const int trophy = target.regimeTrophy;
    const int level = RegimeProfile::GetRegimeTrophyLevel(trophy);
    const int inLevel = RegimeProfile::RegimeTrophyLevelPercentage(trophy);

    if (ViewLevel() == level) {
        // For a negative standing the bar is set full here, and the loop below leaves it alone.
        if (inLevel < 0)
            levelSlider->SetValue(1);
        while (ViewLevelPercentage() != inLevel) {
            SetNumber(currentLevelPercentage, RibbonLerp(ViewLevelPercentage(), inLevel, 1));
            SetNumber(sumLevelPercentage, RibbonLerp(ViewPercentage(), trophy, 1));
            if (inLevel > 0)
                levelSlider->SetValue(std::clamp(ViewSliderValue(), 0.0f, 1.0f));
            co_await NextFrame();
        }
        co_return;
    }

    // Rising fills each level to its maximum before moving on. From level 2 with 90 of 100 points
    // to level 3 with 20, it takes 10 frames to reach 100, resets to 0, then takes 20 more.
    if (ViewLevel() < level) {
        while (ViewLevel() < level) {
            const int goal = GameData::GetLevelMaxPercentageOfRegimeLevel(ViewLevel());
            while (ViewLevelPercentage() != goal) {
                StepPoints(goal, trophy);
                co_await NextFrame();
            }
            // Writing the level label is what advances the outer loop, which reads it back through
            // ViewLevel.
            ShowLevel(ViewLevel() + 1);
            SetNumber(currentLevelPercentage, 0);
            levelSlider->SetValue(0);
        }
        while (ViewLevelPercentage() != inLevel) {
            StepPoints(inLevel, trophy);
            co_await NextFrame();
        }
        ShowLevel(level);
        co_return;
    }

    while (ViewLevel() > level) {
        if (ViewLevel() == RegimeData::RegimeMaximumLevel) {
            // Leaving the highest level: the bar takes the new standing's span and counts towards the total.
            if (maxLevelText)
                maxLevelText->SetActive(false);
            ShowLevel(ViewLevel() - 1);
            const int span = RegimeProfile::RegimeTrophyLevelMaxPercentage(trophy);
            SetNumber(currentLevelPercentage, span);
            SetNumber(curretnLevelMaxXpPercentageText, span);
            SetNumber(sumLevelPercentage, GameData::GetSumOfLevelPercentage(ViewLevel()));
            while (ViewLevelPercentage() != trophy) {
                StepPoints(trophy, trophy);
                co_await NextFrame();
            }
            // The level is tested again, so a fall of several levels goes on through the ordinary
            // branch below.
            continue;
        }
        while (ViewLevelPercentage() != 0) {
            // StepPoints does the counting inside the log call's argument; removing this line
            // would leave the loop without progress.
            Log::Debug("ribbon counts down to {}", StepPoints(0, trophy));
            co_await NextFrame();
        }
        ShowLevel(ViewLevel() - 1);
        levelSlider->SetValue(0);
    }
    // The level fallen to starts full and counts down. From level 4 with 5 points to level 3 with
    // 60 of 100, it takes 5 frames to reach 0, then 40 from 100 to 60.
    SetNumber(currentLevelPercentage, GameData::GetLevelMaxPercentageOfRegimeLevel(level));
    while (ViewLevelPercentage() != inLevel) {
        Log::Debug("ribbon counts down to {}", StepPoints(inLevel, trophy));
        co_await NextFrame();
    }
}
