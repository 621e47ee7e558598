/*
 * Runs the queue of steps in one coroutine, PlayRest, which awaits a routine for each step: a
 * pop-in tween or a counting number. The position is kept in index and not in the coroutine, so
 * PlayRest can be started afresh after a skip or a new showing and go on from the step it had
 * reached. When the queue is done, isCounting drops and OnAnimationCompleted fires.
 */
#include "race_ui/results/StatisticAnimationGroupController.h"

#include "core/util/ActionExtentions.h"
#include "core/util/Numbers.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "race_ui/results/StatisticsPanel.h"

REFLECT(StatisticAnimationGroupController, FIELDS(popSource, tickSource), HANDLERS(SkipAnimation))

namespace {

constexpr float SecondsBetweenTicks = 0.07f;

// With a target of 5, a value of 3 shows as a red 3/5 and turns green at 5.
void ShowCount(const StatisticAnimationItem& item, int value)
{
    if (item.singularText)
        item.text->SetText(WithThousands(value));
    else
        item.text->SetText(
            fmt::format("<color={}>{}</color>/{}", value >= item.target ? "green" : "red", value, item.target));
}

} // namespace

void StatisticAnimationGroupController::StartAnimations()
{
    index = 0;
    isCounting = true;
    isSkipping = false;
    StopAllRoutines();
    StartRoutine(PlayRest());
}

void StatisticAnimationGroupController::OnEnable()
{
    if (isCounting)
        StartRoutine(PlayRest());
}

// The running routine has to stop first, or two would advance the same index. The step it was in
// is played again, this time straight to its end.
void StatisticAnimationGroupController::SkipAnimation()
{
    StopAllRoutines();
    // With nothing left to count, a press just brings up the continue button.
    if (!isCounting)
        return StatisticsPanel->OfferContinue();
    isSkipping = true;
    StartRoutine(PlayRest());
}

Routine StatisticAnimationGroupController::PlayRest()
{
    for (; index < animationsOueue.size(); ++index) {
        if (animationsOueue[index].statisticAnimationType ==
            StatisticAnimationItem::StatisticAnimationType::IncreaseText)
            co_await PlayIncreaseAnim(animationsOueue[index]);
        else
            co_await PlayAuthoredTween(animationsOueue[index]);
        if (StatisticsPanel->IsShareButton)
            StatisticsPanel->shareButton->SetActive(true);
    }
    isCounting = false;
    OnAnimationCompleted.SafeInvoke();
}

Routine StatisticAnimationGroupController::PlayAuthoredTween(StatisticAnimationItem item)
{
    const auto animation = item.group->GetComponent<TweenAnimation>();
    item.group->SetActive(true);
    animation->Play();
    if (isSkipping) {
        animation->Complete();
        co_return;
    }
    popSource->Play();
    co_await Seconds(animation->duration);
}

Routine StatisticAnimationGroupController::PlayIncreaseAnim(StatisticAnimationItem item)
{
    // Takes its step by value, so the queue may grow while the count is suspended.
    if (!isSkipping) {
        co_await Seconds(item.delay);
        int heard = item.initial;
        float nextTick = 0;
        for (float time = 0; time < item.duration; time += Time::Delta()) {
            // From 0 to 10 in 0.8 seconds, the value at 0.4 seconds is 5.
            const int value = int(Math::Lerp(float(item.initial), float(item.score), time / item.duration));
            ShowCount(item, value);
            // A tick needs both a changed value and 0.07 seconds since the last one, so fast
            // counts don't run into a buzz.
            if (value != heard && time >= nextTick) {
                tickSource->Play();
                heard = value;
                nextTick = time + SecondsBetweenTicks;
            }
            co_await NextFrame();
        }
    }
    // The loop ends before time reaches the duration, so the exact score is written here. A
    // skipped step does no more than this and its callback.
    ShowCount(item, item.score);
    ActionExtentions::SafeInvoke(item.OnAnimationCompleted);
}
